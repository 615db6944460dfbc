#ifndef CGUIICONBUTTON_H
#define CGUIICONBUTTON_H

#include "CGUIButton.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"
#include "Qo_Types.h"

// A button with five state icons drawn over it (and over its label) at a
// fixed position, unscaled, with the icon alpha.
class CGUIIconButton : public CGUIButton
{
public:
    CGUIIconButton(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const float& fIconX, const float& fIconY, const Qo_String& label,
                   NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID);
    CGUIIconButton(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const float& fIconX, const float& fIconY, int iLabelTextID,
                   NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID);
    CGUIIconButton(CGUICompositeObject* pParent, const CGUIRect& rect, const float& fIconX, const float& fIconY,
                   const Qo_String& label, NSmartPtr::SharedPtr<CGUICommand> pCommand,
                   const ObjectHandle_t& objectID);
    // For streaming.
    CGUIIconButton();

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoDraw() override;

    // Each changed icon is freed and the new one requested; nothing is
    // repainted.
    void SetIcons(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                  ImageResource_t grayedOut, ImageResource_t focussed);
    void GetIcons(ImageResource_t& normal, ImageResource_t& pressed, ImageResource_t& highlighted,
                  ImageResource_t& grayedOut, ImageResource_t& focussed) const;
    // Relative to the button's top-left corner.
    void SetIconPos(float fX, float fY);
    float GetIconX() const { return m_fIconX; }
    float GetIconY() const { return m_fIconY; }
    Qo_UByte GetIconAlpha() const { return m_ubIconAlpha; }

private:
    void InitIcons(float fIconX, float fIconY);

    // By the button's state-image index.
    CGUIRequestedImage m_Icons[STATE_IMAGE_COUNT];
    float m_fIconX;
    float m_fIconY;
    Qo_UByte m_ubIconAlpha;
};

#endif // CGUIICONBUTTON_H
