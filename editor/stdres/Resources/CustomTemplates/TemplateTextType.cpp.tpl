#include "<*>TEXTTYPE_CLASS_NAME<*>.h"

#include "CustomExtensionFactory.h"

#include <new>

namespace
{
CGUIText* Create<*>TEXTTYPE_CLASS_NAME<*>()
{
    return new (std::nothrow) <*>TEXTTYPE_CLASS_NAME<*>();
}

// Registered when the program starts, so that the factory builds the text
// wherever a dialog names its text type ID.
const bool s_b<*>TEXTTYPE_CLASS_NAME<*>Registered = CustomExtensionFactory::GetInstance()->AddTextEntry(
    CustomExtensionFactory::TextEntry_t{<*>TEXTTYPE_CLASS_ID_NAME<*>, "<*>TEXTTYPE_CLASS_NAME<*>",
                                        &Create<*>TEXTTYPE_CLASS_NAME<*>});
} // namespace

<*>TEXTTYPE_CLASS_NAME<*>::<*>TEXTTYPE_CLASS_NAME<*>() : CGUIText(nullptr, Qo_String(), 0.0f, 0.0f, true)
{
    SetTagName("<*>TEXTTYPE_CLASS_NAME<*>");
}

<*>TEXTTYPE_CLASS_NAME<*>::~<*>TEXTTYPE_CLASS_NAME<*>() = default;

void <*>TEXTTYPE_CLASS_NAME<*>::ReadFromStream()
{
    ReadAndCheckClassVersion(<*>TEXTTYPE_CLASS_VERSION_NAME<*>, <*>TEXTTYPE_CLASS_VERSION_NAME<*>);
    CGUIText::ReadFromStream();
}

void <*>TEXTTYPE_CLASS_NAME<*>::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "TextTypeID", <*>TEXTTYPE_CLASS_ID_NAME<*>, <*>TEXTTYPE_CLASS_VERSION_NAME<*>);
    CGUIText::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}
