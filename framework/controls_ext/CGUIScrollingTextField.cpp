/*
 * Turns the label of an ordinary text field into a scrolling one and otherwise leaves the work to
 * the base class. Both constructors end in ConvertLabel, which swaps the label; reading a stream
 * only resets the rotation of the label that results.
 */
#include "CGUIScrollingTextField.h"

#include "CGUIScrollingText.h"
#include "ControlClassID.h"
#include "Qo_String.h"

namespace
{
constexpr uint32_t SCROLLING_TEXTFIELD_CLASS_VERSION = 4;
constexpr uint32_t SCROLLING_TEXTFIELD_OLDEST_VERSION = 4;
} // namespace

CGUIScrollingTextField::CGUIScrollingTextField() : CGUITextField()
{
    ConvertLabel();
}

CGUIScrollingTextField::CGUIScrollingTextField(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                               const float& fWidth, const float& fHeight, const Qo_String& text,
                                               bool bMultiLine, bool, bool, int, int,
                                               ImageResource_t backgroundImage, const ObjectHandle_t& objectID)
    : CGUITextField(pParent, fX, fY, fWidth, fHeight, text, backgroundImage, objectID)
{
    // Set before the conversion, because the scrolling label is built as a copy of this one.
    if (GetLabel() != nullptr)
        GetLabel()->SetSingleLine(!bMultiLine);
    ConvertLabel();
}

CGUIScrollingTextField::~CGUIScrollingTextField() = default;

void CGUIScrollingTextField::ConvertLabel()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIScrollingTextField");
    SetClassTagName(ClassTagName);
    if (GetLabel() == nullptr)
        return;
    // The copy must be complete before SetTextObject puts it in the place of the label it was made
    // from.
    auto* pScrolling = new CGUIScrollingText(*GetLabel());
    SetTextObject(pScrolling);
    pScrolling->SetRotation(0);
}

void CGUIScrollingTextField::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_SCROLLING_TEXTFIELD, SCROLLING_TEXTFIELD_CLASS_VERSION);
    CGUITextField::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}

void CGUIScrollingTextField::ReadFromStream()
{
    ReadAndCheckClassVersion(SCROLLING_TEXTFIELD_CLASS_VERSION, SCROLLING_TEXTFIELD_OLDEST_VERSION);
    CGUITextField::ReadFromStream();
    // Repeats what ConvertLabel does, since the base has just read its block and a rotation from
    // the stream must not remain.
    if (GetLabel() != nullptr)
        GetLabel()->SetRotation(0);
}
