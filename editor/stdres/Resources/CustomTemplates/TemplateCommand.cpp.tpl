#include "<*>COMMAND_CLASS_NAME<*>.h"

#include "CustomExtensionFactory.h"

#include <new>

namespace
{
CGUICommand* Create<*>COMMAND_CLASS_NAME<*>()
{
    return new (std::nothrow) <*>COMMAND_CLASS_NAME<*>();
}

// Registered when the program starts, so that the factory builds the
// command wherever a dialog names its class ID.
const bool s_b<*>COMMAND_CLASS_NAME<*>Registered = CustomExtensionFactory::GetInstance()->AddCommandEntry(
    CustomExtensionFactory::CommandEntry_t{<*>COMMAND_CLASS_ID_NAME<*>, "<*>COMMAND_CLASS_NAME<*>",
                                           &Create<*>COMMAND_CLASS_NAME<*>});
} // namespace

<*>COMMAND_CLASS_NAME<*>::<*>COMMAND_CLASS_NAME<*>() : CGUICommand(0, 0, true)
{
    SetTagName("<*>COMMAND_CLASS_NAME<*>");
}

<*>COMMAND_CLASS_NAME<*>::~<*>COMMAND_CLASS_NAME<*>() = default;

void <*>COMMAND_CLASS_NAME<*>::ReadFromStream()
{
    ReadAndCheckClassVersion(<*>COMMAND_CLASS_VERSION_NAME<*>, <*>COMMAND_CLASS_VERSION_NAME<*>);
    CGUICommand::ReadFromStream();
}

void <*>COMMAND_CLASS_NAME<*>::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "CommandClassID", <*>COMMAND_CLASS_ID_NAME<*>, <*>COMMAND_CLASS_VERSION_NAME<*>);
    CGUICommand::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}

void <*>COMMAND_CLASS_NAME<*>::Do()
{
}
