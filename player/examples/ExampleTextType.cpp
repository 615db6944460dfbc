#include "ExampleTextType.h"

#include "CGUIObject.h"
#include "CustomExtensionFactory.h"

#include <new>

namespace
{
const Qo_UInt32 CLASS_VERSION = 1;
const Qo_UInt32 TEXT_COLOR = 0xFFFF0000u;

CGUIText* Create()
{
    return new (std::nothrow) ExampleTextType();
}

const bool s_bRegistered = CustomExtensionFactory::GetInstance()->AddTextEntry(
    CustomExtensionFactory::TextEntry_t{ExampleTextType::CLASS_ID, "Custom Texttype", &Create});
} // namespace

ExampleTextType::ExampleTextType() : CGUIText(nullptr, Qo_String("sample text"), 0.0f, 0.0f, true)
{
    SetTagName("ExampleTextType");
}

ExampleTextType::~ExampleTextType() = default;

void ExampleTextType::ReadFromStream()
{
    ReadAndCheckClassVersion(CLASS_VERSION, CLASS_VERSION);
    CGUIText::ReadFromStream();
    const CGUIObject* pOwner = GetOwner();
    if (pOwner != nullptr)
    {
        SetTextWidth(pOwner->GetWidth());
        SetTextHeight(pOwner->GetHeight());
    }
    SetTextColorStandard(TEXT_COLOR);
    SetHorizontalAlignment(H_CENTERED);
    SetVerticalAlignment(V_CENTERED);
}

void ExampleTextType::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "TextTypeID", CLASS_ID, CLASS_VERSION);
    CGUIText::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}
