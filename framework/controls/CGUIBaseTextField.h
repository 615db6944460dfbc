#ifndef CGUIBASETEXTFIELD_H
#define CGUIBASETEXTFIELD_H

#include "CGUIColorPropertyObserver.h"
#include "CGUIObject.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>

class CGUIText;
class CGUIValue;

// The plain labelled control: one text over an optional solid background
// colour (colour slot 0). The label lies at the field's top-left corner and
// covers the field, and it grows and shrinks with it. It takes no focus.
class CGUIBaseTextField : public CGUIObject, public CGUIColorPropertyObserver
{
  public:
    enum ColorSlot_t
    {
        BACKGROUND_COLOR = 0
    };

    CGUIBaseTextField(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const Qo_String& text, bool bMultiLine, Qo_UInt32 uiBackgroundColor,
                      const ObjectHandle_t& objectID);
    // The label shows the text of the ID.
    CGUIBaseTextField(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, int iTextID, bool bMultiLine, Qo_UInt32 uiBackgroundColor,
                      const ObjectHandle_t& objectID);
    CGUIBaseTextField(CGUICompositeObject* pParent, const CGUIRect& rect, const Qo_String& text, bool bMultiLine,
                      Qo_UInt32 uiBackgroundColor, const ObjectHandle_t& objectID);
    // For streaming: no label, a transparent background.
    CGUIBaseTextField();
    CGUIBaseTextField(const CGUIBaseTextField&) = delete;
    // The object's assignment, then CopyAttributes.
    CGUIBaseTextField& operator=(const CGUIBaseTextField& other);

    ~CGUIBaseTextField() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // The label's size changes by what the field's does.
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // The background where it is not fully transparent, then the label.
    bool DoDraw() override;
    // The label shows the value's text; the value then goes to the data
    // pool. True.
    bool SetValue(const CGUIValue& value) override;

    CGUIText* GetLabel() const { return m_pLabel.get(); }
    // A missing label is created single-line at (0, 0).
    void SetLabel(const Qo_String& text);
    // An ID the localisation table does not hold is logged and used anyway,
    // so the table's fallback text shows.
    void SetLabel(int iTextID);
    // The field takes the text (null: no label) and owns it; the old label
    // is deleted.
    void SetTextObject(CGUIText* pText);

    void SetBackgroundColor(Qo_UInt32 uiColor);
    void SetBackgroundColorProperty(Qo_Int32 iPropertyID);
    Qo_UInt32 GetBackgroundColor() const { return GetColor(BACKGROUND_COLOR); }

    // The source's current background colour (as a fixed colour) and a copy
    // of its label; without a source label the own one goes. A clone that
    // cannot be made is logged and thrown as CGUIException.
    void CopyAttributes(const CGUIBaseTextField& source);

  private:
    void Init(Qo_UInt32 uiBackgroundColor);
    void InvalidateLabel();

    std::unique_ptr<CGUIText> m_pLabel;
};

#endif // CGUIBASETEXTFIELD_H
