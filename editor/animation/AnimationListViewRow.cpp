/*
 * Passes a row's clicks, edits, renames and height changes to its registered observers, handing
 * over the row itself so that one list can observe many rows and tell them apart.
 */
#include "AnimationListViewRow.h"

#include "AnimationListViewRowObserver.h"

namespace qev
{

AnimationListViewRow::AnimationListViewRow(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                           const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_bSelected(false)
{
}

AnimationListViewRow::~AnimationListViewRow() = default;

bool AnimationListViewRow::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    NotifyRowClicked();
    return true;
}

void AnimationListViewRow::SetSelected(bool bSelected)
{
    // Tells no observer, so this base version can be called from inside OnRowClicked without
    // setting off another notification.
    m_bSelected = bSelected;
}

bool AnimationListViewRow::IsSelected() const
{
    return m_bSelected;
}

float AnimationListViewRow::GetPreferredHeight()
{
    return 0.0f;
}

void AnimationListViewRow::AddObserver(AnimationListViewRowObserver* pObserver)
{
    m_Observers.Add(pObserver);
}

void AnimationListViewRow::RemoveObserver(AnimationListViewRowObserver* pObserver)
{
    // An observer added twice hears each event twice, and after one removal it still hears it
    // once.
    m_Observers.Remove(pObserver);
}

void AnimationListViewRow::NotifyRowClicked()
{
    m_Observers.ForEach([this](AnimationListViewRowObserver& observer) { observer.OnRowClicked(this); });
}

void AnimationListViewRow::NotifyRowContentChanged()
{
    m_Observers.ForEach([this](AnimationListViewRowObserver& observer) { observer.OnRowContentChanged(this); });
}

void AnimationListViewRow::NotifyRowRenamed(const Qo_String& oldName)
{
    // The old name travels by reference, so an observer that needs it after OnRowRenamed returns
    // must keep its own copy.
    m_Observers.ForEach(
        [this, &oldName](AnimationListViewRowObserver& observer) { observer.OnRowRenamed(this, oldName); });
}

void AnimationListViewRow::NotifyRowSizeChanged()
{
    m_Observers.ForEach([this](AnimationListViewRowObserver& observer) { observer.OnRowSizeChanged(this); });
}

} // namespace qev
