#include "StandardCommandSupport.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"

namespace StandardCommandSupport
{
CGUIObject* FindObject(const ObjectHandle_t& objectID)
{
    CGUI* pApplication = CGUI::GetInstance();
    if (objectID == 0 || pApplication == nullptr)
        return nullptr;
    return pApplication->GetObjectByID(objectID, false);
}

void LogError(const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, Qo_String(), Qo_String());
}
} // namespace StandardCommandSupport
