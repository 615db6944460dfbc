#ifndef ANIMATIONLISTVIEWROW_H
#define ANIMATIONLISTVIEWROW_H

#include "CGUICompositeObject.h"
#include "ObserverList.h"

namespace qev
{

class AnimationListViewRowObserver;

// The base of every row of the animation editor's lists (chains, animations,
// timeline): it tells its row observers when it was clicked, when what it
// shows was edited and when it wants another height, and keeps whether it is
// selected. A click on a row always counts as handled. GUI thread only.
class AnimationListViewRow : public CGUICompositeObject
{
public:
    AnimationListViewRow(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& objectID);
    AnimationListViewRow(const AnimationListViewRow&) = delete;
    AnimationListViewRow& operator=(const AnimationListViewRow&) = delete;
    ~AnimationListViewRow() override;

    // Every row observer hears OnRowClicked; handled.
    bool DoClick(const float& fX, const float& fY) override;

    // Stores the flag; rows that show it extend this. Clearing goes through
    // Deselect.
    virtual void SetSelected(bool bSelected);
    virtual bool IsSelected() const;
    // Resets the row's look and clears the flag.
    virtual void Deselect() = 0;
    // The height the row asks its list for; 0 here.
    virtual float GetPreferredHeight();

    // Not owned; appended without a duplicate check.
    void AddObserver(AnimationListViewRowObserver* pObserver);
    // The first registration goes.
    void RemoveObserver(AnimationListViewRowObserver* pObserver);
    void NotifyRowClicked();
    void NotifyRowContentChanged();
    void NotifyRowSizeChanged();
    void NotifyRowRenamed(const Qo_String& oldName);

protected:
    // For rows whose Deselect clears the flag after resetting their look.
    void ClearSelectedFlag() { m_bSelected = false; }

private:
    ObserverList<AnimationListViewRowObserver> m_Observers;
    bool m_bSelected;
};

} // namespace qev

#endif
