#include "<*>BEHAVIOUR_CLASS_NAME<*>.h"

#include "CustomExtensionFactory.h"

#include <new>

namespace
{
CGUIBehaviourDecorator* Create<*>BEHAVIOUR_CLASS_NAME<*>()
{
    return new (std::nothrow) <*>BEHAVIOUR_CLASS_NAME<*>();
}

// Registered when the program starts, so that the factory builds the
// behaviour wherever a dialog names its class ID.
const bool s_b<*>BEHAVIOUR_CLASS_NAME<*>Registered = CustomExtensionFactory::GetInstance()->AddBehaviourEntry(
    CustomExtensionFactory::BehaviourEntry_t{<*>BEHAVIOUR_CLASS_ID_NAME<*>, "<*>BEHAVIOUR_CLASS_NAME<*>",
                                             &Create<*>BEHAVIOUR_CLASS_NAME<*>});
} // namespace

<*>BEHAVIOUR_CLASS_NAME<*>::<*>BEHAVIOUR_CLASS_NAME<*>() : CGUIBehaviourDecorator(nullptr)
{
    SetTagName("<*>BEHAVIOUR_CLASS_NAME<*>");
}

<*>BEHAVIOUR_CLASS_NAME<*>::~<*>BEHAVIOUR_CLASS_NAME<*>() = default;

void <*>BEHAVIOUR_CLASS_NAME<*>::ReadFromStream()
{
    ReadAndCheckClassVersion(<*>BEHAVIOUR_CLASS_VERSION_NAME<*>, <*>BEHAVIOUR_CLASS_VERSION_NAME<*>);
}

void <*>BEHAVIOUR_CLASS_NAME<*>::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "BehaviourClassID", <*>BEHAVIOUR_CLASS_ID_NAME<*>, <*>BEHAVIOUR_CLASS_VERSION_NAME<*>);
    WriteClassFooter(bWriteClassID);
}

bool <*>BEHAVIOUR_CLASS_NAME<*>::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    return false;
}
