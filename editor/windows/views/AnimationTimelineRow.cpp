#include "AnimationTimelineRow.h"

#include "AnimationModifier.h"

qev::AnimationTimelineRow::AnimationTimelineRow(AnimationModifier* pModifier, CGUICompositeObject* pParent,
                                                const float& fX, const float& fY, const float& fWidth,
                                                const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pModifier(pModifier)
{
}

qev::AnimationTimelineRow::~AnimationTimelineRow() = default;

Qo_String qev::AnimationTimelineRow::GetToolTipText() const
{
    return m_pModifier != nullptr ? m_pModifier->GetInfoText() : Qo_String();
}
