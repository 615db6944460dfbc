#ifndef CGUIOBJECTVISUALSBEHAVIOUR_H
#define CGUIOBJECTVISUALSBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"
#include "ObjectHandle_t.h"
#include "Qo_Types.h"

// A click sets the position, the size and/or the alpha of another object,
// each only when its group is active.
class CGUIObjectVisualsBehaviour : public CGUIBehaviourDecorator
{
public:
    CGUIObjectVisualsBehaviour();
    ~CGUIObjectVisualsBehaviour() override;

    // Nothing without a target ID or when no such object exists.
    bool DoClick(const float& fX, const float& fY) override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

private:
    ObjectHandle_t m_TargetObjectID;
    bool m_bPositionActive;
    float m_fTargetX;
    float m_fTargetY;
    bool m_bSizeActive;
    float m_fTargetWidth;
    float m_fTargetHeight;
    bool m_bAlphaActive;
    Qo_UByte m_ubTargetAlpha;
};

#endif // CGUIOBJECTVISUALSBEHAVIOUR_H
