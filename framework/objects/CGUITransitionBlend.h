#ifndef CGUITRANSITIONBLEND_H
#define CGUITRANSITIONBLEND_H

#include "CGUIRect.h"
#include "CGUITransitionBase.h"

// The source fades out and the destination fades in (both at once or one
// after the other), or the source shrinks or grows while the destination
// grows from its centre. With the use-planes flag both dialogs are rendered
// once into their own bitmap planes and faded through the planes' colour
// factors; the simple subtypes fade the objects' own alpha instead.
class CGUITransitionBlend : public CGUITransitionBase
{
public:
    enum Subtype_t
    {
        BLEND_ONLY = 0,
        BLEND_FADE = 1,
        BLEND_AND_SHRINK = 2,
        BLEND_AND_ZOOM = 3,
        BLEND_ONLY_SIMPLE = 4,
        BLEND_FADE_SIMPLE = 5
    };

    CGUITransitionBlend(const unsigned& uiDuration, const int& iSubtype, const int& iEasingType,
                        const bool& bDeleteSelf);
    ~CGUITransitionBlend() override;

    void PrepareTransition() override;
    void FinishTransition() override;
    void DoTransition(const float& fRatio) override;

    bool GetUsePlanes() const { return m_bUsePlanes; }

private:
    // Alpha 0 to 255, through the own plane or the object's alpha.
    void ApplyAlpha(CGUIObject* pObject, const float& fAlpha) const;
    // The object at the eased share of its remembered rectangle, centred in
    // it.
    static void ScaleInRect(CGUIObject* pObject, const CGUIRect& rect, const float& fWidth, const float& fHeight);

    int m_iSubtype;
    int m_iEasingType;
    bool m_bUsePlanes;
    CGUIRect m_SourceRect;
    CGUIRect m_DestinationRect;
};

#endif // CGUITRANSITIONBLEND_H
