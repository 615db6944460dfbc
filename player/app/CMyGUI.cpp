/*
 * Gives the application its hook for functions called by name: the call is matched against the
 * known name, and either way ends as a trace line.
 */
#include "CMyGUI.h"

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "CGUIValue.h"

CMyGUI::CMyGUI(const float& fX, const float& fY, const float& fWidth, const float& fHeight,
               const ObjectHandle_t& objectID)
    : NRavelrun::CRavelrunGUI(fX, fY, fWidth, fHeight, objectID)
{
}

CMyGUI::~CMyGUI() = default;

void CMyGUI::CallApplicationAPI(const Qo_String& apiName, const Qo_String& parameter)
{
    CGUITrace* pTrace = CGUIComponentRegistry::GetInstance()->GetTrace();
    // A match must return early, because the code below treats whatever reaches it as an unknown
    // name.
    if (CGUIValue(apiName, CGUIValue::STRING) == CGUIValue(Qo_String("Example"), CGUIValue::STRING))
    {
        pTrace->Log("INFO: ", " CallApplicationAPI called with API: Example \n", "", "");
        return;
    }
    pTrace->Log("INFO: ",
                Qo_String(" CallApplicationAPI called with unknown API: ") + apiName + " and Param: " + parameter +
                    "\n",
                "", "");
}
