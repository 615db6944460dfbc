#ifndef TIMELINEBAR_H
#define TIMELINEBAR_H

#include "AnimationModifierObserver.h"
#include "CGUICompositeObject.h"
#include "ObserverList.h"
#include "Qo_String.h"
#include "TimelineRangeObserver.h"

#include <vector>

class CGUIBaseTextField;
class CGUIButton;
class CGUIGeometryObject;

namespace qev
{

class AnimationModifier;
class TimelineBarObserver;
class TimelineRange;

// The bar of one animation on the timeline: a transparent composite as wide
// as the whole scrollable timeline, whose parts sit at the pixel positions
// of the animation's times: the body from start to finish with the duration
// written across it, a grab handle at either end and a toggle that unfolds
// one line per animated attribute. Pressing the body and dragging moves the
// selected animations (the selection moves them; the bar only asks), on the
// range's snap grid unless Alt is held; dragging a handle stretches that end
// of every selected bar, and past the other end the handles swap roles. It
// observes the modifier and the range and leaves both when it goes, so it
// must go before them. GUI thread only.
class TimelineBar : public AnimationModifierObserver, public TimelineRangeObserver, public CGUICompositeObject
{
public:
    static constexpr float HANDLE_WIDTH = 10.0f;
    static constexpr float BAR_HEIGHT = 50.0f;
    static constexpr float LINE_HEIGHT = 20.0f;
    static constexpr float WIDE_HANDLE_HEIGHT = 50.0f;
    static constexpr float NARROW_HANDLE_HEIGHT = 20.0f;
    // A span narrower than this is drawn this wide, centred on its start.
    static constexpr float MINIMUM_BODY_WIDTH = 3.0f;
    static constexpr float LINE_WIDTH = 200.0f;
    static constexpr Qo_UInt32 BODY_COLOR = 0xFF2222AA;
    static constexpr Qo_UInt32 EVEN_LINE_COLOR = 0xFF222277;
    static constexpr Qo_UInt32 ODD_LINE_COLOR = 0xFF222266;
    // The modifier keys of the pointer events.
    static constexpr int SHIFT = 1;
    static constexpr int CONTROL = 2;
    static constexpr int ALT = 4;

    TimelineBar(AnimationModifier* pModifier, TimelineRange* pRange, CGUICompositeObject* pParent, float fX,
                float fY, float fWidth, float fHeight, ObjectHandle_t objectID);
    TimelineBar(const TimelineBar&) = delete;
    TimelineBar& operator=(const TimelineBar&) = delete;
    ~TimelineBar() override;

    // --- what the modifier and the range tell --------------------------------

    // New start or target values: the attribute lines show them.
    void OnValuesChanged(AnimationModifier* pModifier) override;
    void OnMoveRequested(AnimationModifier* pModifier, const int& delta) override;
    void OnModifierReloaded(AnimationModifier* pModifier) override;
    void OnTotalLengthChanged() override;
    void OnVisibleRangeChanged() override;

    // --- the bar's own ---------------------------------------------------------

    // Brings the parts to the animation's times. (Not CGUIObject's
    // UpdateGeometry, which the framework's refresh calls.)
    virtual void UpdateGeometry();
    // The span's length, as "500ms".
    virtual void UpdateDurationText();
    // The body, the handles, the toggle and the duration; the constructor
    // calls it once.
    virtual void CreateParts();

    // --- pointer ----------------------------------------------------------------

    // The toggle folds or unfolds the attribute lines; always handled.
    bool DoClick(const float& fX, const float& fY) override;
    // With Shift or Control only reports the press. Otherwise a bar that is
    // not selected, or a press beside its body and handles, is reported; a
    // press on a handle begins stretching that end of every selected bar, a
    // press on the body begins moving. Not handled: the row goes on with it.
    bool DoButtonDown(const float& fX, const float& fY) override;
    // Stretches or moves, as the press began; not handled otherwise.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    // The stretched and moved animations tell that their timing changed;
    // then the observers hear that the drag finished. Not handled.
    bool DoDragEnd(const float& fX, const float& fY) override;
    // The resize cursor over a handle, else the arrow; handled.
    bool DoMouseEnter(const float& fX, const float& fY) override;
    bool DoMouseLeave(const float& fX, const float& fY) override;
    bool DoMouseMove(const float& fX, const float& fY) override;
    void SetWidth(const float& fWidth) override;

    // --- set-up and state --------------------------------------------------------

    // Not owned.
    void AddObserver(TimelineBarObserver* pObserver);
    // The timeline list's list, shared by every bar; not owned, may be null.
    void SetSelectedBars(std::vector<TimelineBar*>* pSelectedBars) { m_pSelectedBars = pSelectedBars; }
    std::vector<TimelineBar*>* GetSelectedBars() const { return m_pSelectedBars; }
    // The end that follows the pointer while the user draws a new animation,
    // from where it is now; the other end stands. A bar outside the selected
    // bars stretches alone.
    void BeginStartResize();
    void BeginFinishResize();
    bool IsResizingStart() const { return m_bResizingStart; }
    bool IsResizingFinish() const { return m_bResizingFinish; }
    bool IsMoving() const { return m_bMoving; }
    bool IsUnfolded() const { return m_bUnfolded; }
    bool IsPressedInBody() const { return m_bPressedInBody; }
    int GetMoveRemainder() const { return m_iMoveRemainder; }
    unsigned GetReferenceTime() const { return m_uiReferenceTime; }
    // The height the bar needs: the bar and its attribute lines (0 until the
    // toggle was first used).
    float GetWantedHeight() const { return m_fWantedHeight; }
    // The modifier's description of its animation, for the row's tool tip.
    Qo_String GetInfoText() const;
    AnimationModifier* GetModifier() const { return m_pModifier; }
    TimelineRange* GetRange() const { return m_pRange; }

    // Moves the stretched end of every selected bar by the milliseconds,
    // none of them before 0, each onto its range's grid unless Alt is held.
    void ResizeSelected(int iDelta);

    CGUIGeometryObject* GetBody() const { return m_pBody; }
    CGUIButton* GetStartHandle() const { return m_pStartHandle; }
    CGUIButton* GetFinishHandle() const { return m_pFinishHandle; }
    CGUIButton* GetAttributeToggle() const { return m_pAttributeToggle; }
    CGUICompositeObject* GetDurationLabel() const { return m_pDurationLabel; }
    CGUIBaseTextField* GetDurationText() const { return m_pDurationText; }
    const std::vector<CGUICompositeObject*>& GetAttributeLines() const { return m_AttributeLines; }

protected:
    // The pixel offset of the time from the bar's left edge: the bar spans
    // the range's scrollable length from its origin.
    float XOf(unsigned uiTime) const;
    // The time at a pixel offset from the bar's left edge.
    unsigned TimeAtOffset(float fOffset) const;
    // Destroys a part and forgets it.
    template <typename TPart>
    static void DestroyPart(TPart*& pPart)
    {
        TPart* pOld = pPart;
        pPart = nullptr;
        delete pOld;
    }

    AnimationModifier* m_pModifier;
    CGUIGeometryObject* m_pBody;
    CGUIButton* m_pStartHandle;
    CGUIButton* m_pFinishHandle;
    CGUIButton* m_pAttributeToggle;
    std::vector<CGUICompositeObject*> m_AttributeLines;
    CGUICompositeObject* m_pDurationLabel;
    CGUIBaseTextField* m_pDurationText;
    float m_fHandleWidth;
    float m_fBarHeight;
    float m_fLineHeight;
    float m_fWideHandleHeight;
    float m_fNarrowHandleHeight;
    bool m_bResizingFinish;
    bool m_bResizingStart;
    bool m_bMoving;
    bool m_bPressedInBody;
    bool m_bUnfolded;
    TimelineRange* m_pRange;
    int m_iMoveRemainder;
    ObserverList<TimelineBarObserver> m_Observers;
    float m_fWantedHeight;
    std::vector<TimelineBar*>* m_pSelectedBars;
    unsigned m_uiReferenceTime;

private:
    // The bars a press, a stretch or a drag end acts on: the selected bars,
    // or this bar alone while it is not among them.
    std::vector<TimelineBar*> ActedOnBars() const;
    bool IsSelectedBar() const;
    // One line per attribute entry of the animation, below the bar.
    void BuildAttributeLines();
    void RemoveAttributeLines();
    // The bar and its lines; the observers hear of a change.
    void UpdateWantedHeight();
    void UpdateMouseCursor(float fX, float fY) const;
    // The end being stretched goes to the time; past the other end the
    // other end stops there and the roles swap.
    void SetStartClamped(unsigned uiTime);
    void SetFinishClamped(unsigned uiTime);
    static int CurrentModifierKeys();
};

} // namespace qev

#endif
