#include "TimelineOverlapBar.h"

#include "AnimationModifier.h"
#include "TimelineRange.h"

namespace qev
{

TimelineOverlapBar::TimelineOverlapBar(AnimationModifier* pOwnModifier, TimelineRange* pRange,
                                       AnimationModifier* pOtherModifier, CGUICompositeObject* pParent, float fX,
                                       float fY, float fWidth, float fHeight)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, 0), m_pOwnModifier(pOwnModifier),
      m_pOtherModifier(pOtherModifier), m_pRange(pRange)
{
    for (AnimationModifier* pModifier : {m_pOwnModifier, m_pOtherModifier})
    {
        if (pModifier != nullptr)
            pModifier->AddObserver(this);
    }
    if (m_pRange != nullptr)
        m_pRange->AddObserver(this);
    Update();
}

TimelineOverlapBar::~TimelineOverlapBar()
{
    for (AnimationModifier* pModifier : {m_pOwnModifier, m_pOtherModifier})
    {
        if (pModifier != nullptr)
            pModifier->RemoveObserver(this);
    }
    if (m_pRange != nullptr)
        m_pRange->RemoveObserver(this);
}

void TimelineOverlapBar::Update()
{
}

} // namespace qev
