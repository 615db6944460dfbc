#ifndef CGUICOMBOBOXHEADER_H
#define CGUICOMBOBOXHEADER_H

#include "CGUICompositeObject.h"
#include "ImageResource_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUIButton;
class CGUIInputField;
class CGUIText;

// The visible part of a closed combo box: an input field (child 0) with the
// drop-down button (child 1) at its right end. The header keeps both parts
// as high as itself and the button at the right edge.
class CGUIComboBoxHeader : public CGUICompositeObject
{
public:
    CGUIComboBoxHeader(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const Qo_String& text, const float& fButtonWidth,
                       const ObjectHandle_t& objectID);
    // For streaming: the parts come with the children.
    CGUIComboBoxHeader();
    CGUIComboBoxHeader(const CGUIComboBoxHeader&) = delete;
    CGUIComboBoxHeader& operator=(const CGUIComboBoxHeader&) = delete;

    ~CGUIComboBoxHeader() override;
    // Version 2 only; the parts are found again by child index and type.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // The input field takes the width beside the button.
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // The header itself never takes the focus: the flag is the input
    // field's; clearing it also keeps the field's edit from taking the focus.
    void SetFocussable(const bool& bFocussable) override;
    // Removing a part leaves the header without it.
    bool RemoveObject(CGUIObject* pObject) override;

    // --- new virtual operation ---------------------------------------------

    // The input field shows the text.
    virtual void SetText(const Qo_String& text);

    // Empty without input field.
    Qo_String GetText() const;
    // The input field's text; null without input field.
    CGUIText* GetTextObject() const;
    // Normal, pressed, highlighted, grayed out, focussed, to the button.
    void SetButtonImages(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                         ImageResource_t grayedOut, ImageResource_t focussed);
    // The frame images of the input field.
    void SetInputFieldImages(ImageResource_t normal, ImageResource_t highlighted, ImageResource_t focussed,
                             ImageResource_t grayedOut);
    void SetEditMargins(float fLeft, float fRight, float fTop, float fBottom);
    // The selection colour of the input field's editable text.
    void SetEditColor(Qo_UInt32 uiColor);

    CGUIInputField* GetInputField() const { return m_pInputField; }
    CGUIButton* GetButton() const { return m_pButton; }

private:
    // The class's tag name: one text for every place that names the object by its class.
    static const Qo_String& SharedClassTagName();

    CGUIInputField* m_pInputField;
    CGUIButton* m_pButton;
};

#endif // CGUICOMBOBOXHEADER_H
