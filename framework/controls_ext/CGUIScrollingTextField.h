#ifndef CGUISCROLLINGTEXTFIELD_H
#define CGUISCROLLINGTEXTFIELD_H

#include "CGUITextField.h"
#include "ImageResource_t.h"
#include "ObjectHandle_t.h"

class Qo_String;

// A text field whose label is a scrolling text, so that a label longer than
// the field moves through it under the label's own scrolling condition. It
// draws as the text field does and adds no fields; its label, when it has
// one, is a scrolling text with rotation 0.
class CGUIScrollingTextField : public CGUITextField
{
public:
    // For streaming.
    CGUIScrollingTextField();
    // The two flags and two numbers after the multi-line flag are taken and
    // not used; the label scrolls with the scrolling text's defaults until
    // code sets it otherwise.
    CGUIScrollingTextField(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const Qo_String& text, bool bMultiLine, bool bUnused1,
                           bool bUnused2, int iUnused1, int iUnused2, ImageResource_t backgroundImage,
                           const ObjectHandle_t& objectID);
    CGUIScrollingTextField(const CGUIScrollingTextField&) = delete;
    CGUIScrollingTextField& operator=(const CGUIScrollingTextField&) = delete;
    ~CGUIScrollingTextField() override;

    // Only the current version; the label read gets rotation 0.
    void ReadFromStream() override;
    // No group of its own: the text field's block under this class's ID.
    void WriteToStream(const bool& bWriteClassID) override;

private:
    // Replaces the label by a scrolling copy of it.
    void ConvertLabel();
};

#endif // CGUISCROLLINGTEXTFIELD_H
