#ifndef ANIMATIONTIMELINEROW_H
#define ANIMATIONTIMELINEROW_H

#include "AnimationListViewRow.h"
#include "AnimationModifierObserver.h"
#include "Qo_String.h"
#include "TimelineBarObserver.h"
#include "TimelineRangeObserver.h"

#include <vector>

class CGUIGeometryObject;

namespace qev
{

class AnimationModifier;
class TimelineBar;
class TimelineOverlapBar;
class TimelineRange;

// The row of one animation in the animation editor's timeline list: it shows
// the animation as a bar on the timeline, lets the user draw the bar by a
// click or a drag on an empty row, marks where the other animations of the
// chain overlap it and passes its bar's news on to its own row observers.
// Its children cover it (background, the bar's area, the overlap marks'
// area), so the pointer reaches the row through them and the row hands it to
// its bar. The row owns neither the animation nor the range; it must go
// before them, and leaves them when it goes.
class AnimationTimelineRow : public AnimationListViewRow,
                             public AnimationModifierObserver,
                             public TimelineRangeObserver,
                             public TimelineBarObserver
{
public:
    // Length in milliseconds of a bar drawn by a click.
    static constexpr unsigned DEFAULT_LENGTH = 200;
    static constexpr float MINIMUM_HEIGHT = 50.0f;
    static constexpr Qo_UInt32 NORMAL_COLOR = 0x44AAAAAA;
    static constexpr Qo_UInt32 HIGHLIGHT_COLOR = 0xAAAAAAAA;

    // Without a modifier the row stays empty and draws nothing.
    AnimationTimelineRow(AnimationModifier* pModifier, TimelineRange* pRange, CGUICompositeObject* pParent,
                         const float& fX, const float& fY, const float& fWidth, const float& fHeight,
                         const ObjectHandle_t& objectID);
    AnimationTimelineRow(const AnimationTimelineRow&) = delete;
    AnimationTimelineRow& operator=(const AnimationTimelineRow&) = delete;
    ~AnimationTimelineRow() override;

    // On an empty row a click draws a bar of DEFAULT_LENGTH from the time
    // under the pointer, and the animation tells that its span changed; then
    // the row observers hear of the click. With a bar that takes the click,
    // nothing more.
    bool DoClick(const float& fX, const float& fY) override;
    // To the bar when there is one; always handled.
    bool DoButtonDown(const float& fX, const float& fY) override;
    // On an empty row a drag draws a bar of no length at the time under the
    // pointer whose start (leftwards) or finish (rightwards) follows the
    // pointer; the drag goes to the bar, whose answer counts.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    // To the bar, whose answer counts; not handled without bar.
    bool DoDragEnd(const float& fX, const float& fY) override;
    bool DoMouseEnter(const float& fX, const float& fY) override;
    bool DoMouseLeave(const float& fX, const float& fY) override;
    bool DoMouseMove(const float& fX, const float& fY) override;

    // The normal look, and the flag cleared.
    void Deselect() override;
    // What the bar needs, at least MINIMUM_HEIGHT.
    float GetPreferredHeight() override;
    void SetNormalColor();
    void SetHighlightColor();
    bool IsRowOf(const AnimationModifier* pModifier) const { return pModifier == m_pModifier; }

    AnimationModifier* GetModifier() const { return m_pModifier; }
    // The animation's bar; none on an empty row.
    TimelineBar* GetBar() const { return m_pBar; }
    const std::vector<TimelineOverlapBar*>& GetOverlapBars() const { return m_OverlapBars; }
    // The bar's description of its animation (duration, animated object,
    // attributes and easing); empty without bar.
    Qo_String GetToolTipText() const;

    // A mark for where the other modifier's animation overlaps this one,
    // covering the row.
    void AddOverlapBar(AnimationModifier* pOtherModifier);
    // Every mark made for the modifier goes.
    void RemoveOverlapBars(const AnimationModifier* pOtherModifier);
    // The timeline list's list of selected bars, handed to every bar the row
    // makes; not owned. A bar the row replaces or deletes leaves it, and a
    // replaced bar's place goes to its successor.
    void SetSharedList(std::vector<TimelineBar*>* pSharedList);

    // The time in milliseconds under the absolute x position, mapped as the
    // bars map it: the row spans the scrollable timeline.
    unsigned TimeAt(const float& fX) const;

    // The animation was removed: the bar goes.
    void OnAnimationRemoved(AnimationModifier* pModifier) override;
    // New start or target values: an animation with a finish time gets a bar
    // when it has none, and the bar follows.
    void OnValuesChanged(AnimationModifier* pModifier) override;
    // The animation was read anew: a new bar, and every mark follows.
    void OnModifierReloaded(AnimationModifier* pModifier) override;

    // The bar's news to the row observers: its height as the row's size, a
    // press as a click on the row, a finished drag as an edit of the row.
    void OnBarHeightChanged(TimelineBar* pBar) override;
    void OnBarPressed(TimelineBar* pBar) override;
    void OnBarDragFinished(TimelineBar* pBar) override;

private:
    // A bar for the modifier's animation (a fixed-width one for a trigger)
    // with the span, set as the row's bar.
    void CreateBar(unsigned uiStart, unsigned uiFinish);
    // The previous bar goes; the row observes the new one and wants its size
    // checked.
    void SetBar(TimelineBar* pBar);
    // Deletes the current bar; in the shared list its place goes to the
    // successor, or is given up without one.
    void DeleteBar(TimelineBar* pSuccessor);

    AnimationModifier* m_pModifier;
    CGUIGeometryObject* m_pBackground;
    CGUICompositeObject* m_pBarArea;
    CGUICompositeObject* m_pOverlapArea;
    TimelineBar* m_pBar;
    std::vector<TimelineOverlapBar*> m_OverlapBars;
    TimelineRange* m_pRange;
    std::vector<TimelineBar*>* m_pSharedList;
};

} // namespace qev

#endif
