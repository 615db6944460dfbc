#ifndef TIMELINEBAR_H
#define TIMELINEBAR_H

#include "AnimationModifierObserver.h"
#include "CGUICompositeObject.h"
#include "ObserverList.h"
#include "Qo_String.h"
#include "TimelineRangeObserver.h"

#include <vector>

namespace qev
{

class AnimationModifier;
class TimelineBarObserver;
class TimelineRange;

// The bar of one animation on the timeline: a transparent composite as wide
// as the whole scrollable timeline, whose parts sit at the pixel positions
// of the animation's times. So far it holds its animation, the range, its
// observers, the timeline list's shared list of selected bars and its resize
// state, and describes its animation; it draws and drags nothing yet. It
// observes the modifier and the range and leaves both when it goes, so it
// must go before them. GUI thread only.
class TimelineBar : public AnimationModifierObserver, public TimelineRangeObserver, public CGUICompositeObject
{
public:
    TimelineBar(AnimationModifier* pModifier, TimelineRange* pRange, CGUICompositeObject* pParent, float fX,
                float fY, float fWidth, float fHeight, ObjectHandle_t objectID);
    TimelineBar(const TimelineBar&) = delete;
    TimelineBar& operator=(const TimelineBar&) = delete;
    ~TimelineBar() override;

    // Brings the parts to the animation's times; nothing to place so far.
    // (Not CGUIObject::UpdateGeometry, which the framework's refresh calls.)
    virtual void UpdateGeometry();

    // Not owned.
    void AddObserver(TimelineBarObserver* pObserver);
    // The timeline list's list, shared by every bar; not owned, may be null.
    void SetSelectedBars(std::vector<TimelineBar*>* pSelectedBars) { m_pSelectedBars = pSelectedBars; }
    std::vector<TimelineBar*>* GetSelectedBars() const { return m_pSelectedBars; }
    // The end that follows the pointer while the user draws a new animation;
    // the other end stands.
    void BeginStartResize();
    void BeginFinishResize();
    bool IsResizingStart() const { return m_bResizingStart; }
    bool IsResizingFinish() const { return m_bResizingFinish; }
    // The height the bar needs.
    float GetWantedHeight() const { return m_fWantedHeight; }
    // The modifier's description of its animation, for the row's tool tip.
    Qo_String GetInfoText() const;
    AnimationModifier* GetModifier() const { return m_pModifier; }
    TimelineRange* GetRange() const { return m_pRange; }

protected:
    AnimationModifier* m_pModifier;
    TimelineRange* m_pRange;
    ObserverList<TimelineBarObserver> m_Observers;
    std::vector<TimelineBar*>* m_pSelectedBars;
    float m_fWantedHeight;
    bool m_bResizingFinish;
    bool m_bResizingStart;
};

} // namespace qev

#endif
