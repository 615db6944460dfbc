#include "TimelineBar.h"

#include "AnimationModifier.h"
#include "TimelineRange.h"

namespace qev
{

TimelineBar::TimelineBar(AnimationModifier* pModifier, TimelineRange* pRange, CGUICompositeObject* pParent, float fX,
                         float fY, float fWidth, float fHeight, ObjectHandle_t objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pModifier(pModifier), m_pRange(pRange),
      m_pSelectedBars(nullptr), m_fWantedHeight(0.0f), m_bResizingFinish(false), m_bResizingStart(false)
{
    if (m_pRange != nullptr)
        m_pRange->AddObserver(this);
    if (m_pModifier != nullptr)
        m_pModifier->AddObserver(this);
}

TimelineBar::~TimelineBar()
{
    if (m_pModifier != nullptr)
        m_pModifier->RemoveObserver(this);
    if (m_pRange != nullptr)
        m_pRange->RemoveObserver(this);
}

void TimelineBar::UpdateGeometry()
{
}

void TimelineBar::AddObserver(TimelineBarObserver* pObserver)
{
    m_Observers.Add(pObserver);
}

void TimelineBar::BeginStartResize()
{
    m_bResizingStart = true;
    m_bResizingFinish = false;
}

void TimelineBar::BeginFinishResize()
{
    m_bResizingFinish = true;
    m_bResizingStart = false;
}

Qo_String TimelineBar::GetInfoText() const
{
    return m_pModifier != nullptr ? m_pModifier->GetInfoText() : Qo_String();
}

} // namespace qev
