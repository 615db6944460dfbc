#ifndef CGUIBLENDBUTTON_H
#define CGUIBLENDBUTTON_H

#include "CGUIButton.h"

// A button whose state images fade into each other: when the state image
// changes, the new one fades in over the blend duration while the previous
// one stays underneath or, with cross-fade, fades out. Everything else is
// the button's. It only refers to the images the button holds.
class CGUIBlendButton : public CGUIButton
{
public:
    // For streaming.
    CGUIBlendButton();
    CGUIBlendButton(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const Qo_String& label, NSmartPtr::SharedPtr<CGUICommand> pCommand,
                    const ObjectHandle_t& objectID);
    // Leaves the timer.
    ~CGUIBlendButton() override;

    // Every version up to 2; before 2 the blend fields come first.
    void ReadFromStream() override;
    // Version 2.
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoDraw() override;
    // One step of the fade.
    void DoAnimate(const float& fFactor) override;

    void SetBlendDuration(Qo_UInt32 uiDuration) { m_uiBlendDuration = uiDuration; }
    Qo_UInt32 GetBlendDuration() const { return m_uiBlendDuration; }
    void SetCrossFade(bool bCrossFade) { m_bCrossFade = bCrossFade; }
    bool GetCrossFade() const { return m_bCrossFade; }
    float GetBlendTime() const { return m_fBlendTime; }

private:
    void InitBlend();
    ImageResource_t ChosenImage() const;
    // The alpha of the current image.
    Qo_UByte CurrentAlpha() const;
    void DrawImage(ImageResource_t id, Qo_UByte ubAlpha, const CGUIRect& area, float fWidth, float fHeight) const;

    ImageResource_t m_PreviousImage;
    ImageResource_t m_CurrentImage;
    float m_fBlendTime;
    Qo_UInt32 m_uiBlendDuration;
    bool m_bCrossFade;
};

#endif // CGUIBLENDBUTTON_H
