#ifndef CGUITRANSITIONPUSH_H
#define CGUITRANSITIONPUSH_H

#include "CGUITransitionBase.h"

// The destination pushes the source out: both move together by one width or
// height, the destination coming in on the side the push starts from.
class CGUITransitionPush : public CGUITransitionBase
{
public:
    enum Subtype_t
    {
        PUSH_FROM_LEFT = 0,
        PUSH_FROM_RIGHT = 1,
        PUSH_FROM_TOP = 2,
        PUSH_FROM_BOTTOM = 3
    };

    CGUITransitionPush(const unsigned& uiDuration, const int& iSubtype, const int& iEasingType,
                       const bool& bDeleteSelf);
    ~CGUITransitionPush() override;

    void PrepareTransition() override;
    // The source goes back to where it started.
    void FinishTransition() override;
    void DoTransition(const float& fRatio) override;

private:
    int m_iSubtype;
    float m_fOriginX;
    float m_fOriginY;
    int m_iEasingType;
};

#endif // CGUITRANSITIONPUSH_H
