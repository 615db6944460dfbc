/*
 * Loads a standard text and then replaces its size, colour and alignment, so that these come from
 * this code and from the owner. The factory is told of the type during static initialisation and
 * gets a creation function for it.
 */
#include "ExampleTextType.h"

#include "CGUIObject.h"
#include "CustomExtensionFactory.h"

#include <new>

namespace
{
const Qo_UInt32 EXAMPLE_TEXT_TYPE_VERSION = 1;
const Qo_UInt32 TEXT_COLOR = 0xFFFF0000u;

CGUIText* CreateExampleTextType()
{
    return new (std::nothrow) ExampleTextType();
}

const bool s_bExampleTextTypeRegistered = CustomExtensionFactory::GetInstance()->AddTextEntry(
    CustomExtensionFactory::TextEntry_t{ExampleTextType::CLASS_ID, "Custom Texttype", &CreateExampleTextType});
} // namespace

ExampleTextType::ExampleTextType() : CGUIText(nullptr, Qo_String("sample text"), 0.0f, 0.0f, true)
{
    SetTagName("ExampleTextType");
}

ExampleTextType::~ExampleTextType() = default;

void ExampleTextType::ReadFromStream()
{
    ReadAndCheckClassVersion(EXAMPLE_TEXT_TYPE_VERSION, EXAMPLE_TEXT_TYPE_VERSION);
    CGUIText::ReadFromStream();
    const CGUIObject* pOwner = GetOwner();
    if (pOwner != nullptr)
    {
        SetTextWidth(pOwner->GetWidth());
        SetTextHeight(pOwner->GetHeight());
    }
    // Set after the base has read its fields, or the stream's values would replace these.
    SetTextColorStandard(TEXT_COLOR);
    SetHorizontalAlignment(H_CENTERED);
    SetVerticalAlignment(V_CENTERED);
}

void ExampleTextType::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "TextTypeID", CLASS_ID, EXAMPLE_TEXT_TYPE_VERSION);
    // False, since the header above has already dealt with the class ID.
    CGUIText::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}
