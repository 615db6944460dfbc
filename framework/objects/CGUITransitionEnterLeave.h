#ifndef CGUITRANSITIONENTERLEAVE_H
#define CGUITRANSITIONENTERLEAVE_H

#include "CGUITransitionBase.h"

// The destination slides in over the source from one side, or the source
// slides out to one side and uncovers the destination.
class CGUITransitionEnterLeave : public CGUITransitionBase
{
public:
    enum Subtype_t
    {
        ENTER_FROM_LEFT = 0,
        ENTER_FROM_RIGHT = 1,
        ENTER_FROM_TOP = 2,
        ENTER_FROM_BOTTOM = 3,
        LEAVE_TO_LEFT = 4,
        LEAVE_TO_RIGHT = 5,
        LEAVE_TO_TOP = 6,
        LEAVE_TO_BOTTOM = 7
    };

    CGUITransitionEnterLeave(const unsigned& uiDuration, const int& iSubtype, const int& iEasingType,
                             const bool& bDeleteSelf);
    ~CGUITransitionEnterLeave() override;

    void PrepareTransition() override;
    void FinishTransition() override;
    void DoTransition(const float& fRatio) override;

private:
    int m_iSubtype;
    float m_fOriginX;
    float m_fOriginY;
    int m_iEasingType;
};

#endif // CGUITRANSITIONENTERLEAVE_H
