#include "<*>CONTROL_CLASS_NAME<*>.h"

#include "CustomExtensionFactory.h"

#include <new>

namespace
{
CGUIObject* Create<*>CONTROL_CLASS_NAME<*>()
{
    return new (std::nothrow) <*>CONTROL_CLASS_NAME<*>();
}

// Registered when the program starts, so that the factory builds the
// control wherever a dialog names its class ID.
const bool s_b<*>CONTROL_CLASS_NAME<*>Registered = CustomExtensionFactory::GetInstance()->AddControlEntry(
    CustomExtensionFactory::ControlEntry_t{<*>CONTROL_CLASS_ID_NAME<*>, "<*>CONTROL_CLASS_NAME<*>",
                                           &Create<*>CONTROL_CLASS_NAME<*>});
} // namespace

<*>CONTROL_CLASS_NAME<*>::<*>CONTROL_CLASS_NAME<*>()
    : CGUIObject(nullptr, 0.0f, 0.0f, 100.0f, 100.0f, ObjectHandle_t(0))
{
    SetTagName("<*>CONTROL_CLASS_NAME<*>");
}

<*>CONTROL_CLASS_NAME<*>::~<*>CONTROL_CLASS_NAME<*>() = default;

void <*>CONTROL_CLASS_NAME<*>::ReadFromStream()
{
    ReadAndCheckClassVersion(<*>CONTROL_CLASS_VERSION_NAME<*>, <*>CONTROL_CLASS_VERSION_NAME<*>);
    CGUIObject::ReadFromStream();
}

void <*>CONTROL_CLASS_NAME<*>::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", <*>CONTROL_CLASS_ID_NAME<*>, <*>CONTROL_CLASS_VERSION_NAME<*>);
    CGUIObject::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}

bool <*>CONTROL_CLASS_NAME<*>::DoDraw()
{
    return CGUIObject::DoDraw();
}
