#ifndef RULER_H
#define RULER_H

#include "CGUIObject.h"
#include "CGUIObserver.h"
#include "CFntWrap.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

class CGUIText;

namespace qev
{

// One of the two scales along the canvas of the workspace window: a strip
// with a tick every tick spacing, a long tick every fifth, a number every
// tenth and a marker line that follows the pointer while it moves over the
// canvas (the selection pane moves it). It observes a scroll bar of the
// canvas scroll view and shifts its scale by the scroll position. Passive:
// it takes no input and never the focus.
class Ruler : public CGUIObject, public CGUIObserver
{
public:
    static constexpr Qo_UInt32 BACKGROUND_COLOR = 0xFF585858u;
    static constexpr Qo_UInt32 LABEL_COLOR = 0xFFC0C0C0u;
    static constexpr Qo_UInt32 LINE_COLOR = 0xFF7E7E7Eu;
    // The canvas scroll view whose scrolled content the scale covers.
    static constexpr ObjectHandle_t CANVAS_SCROLL_VIEW_ID = 72;
    static constexpr float LONG_TICK_LENGTH = 8.0f;
    static constexpr float SHORT_TICK_LENGTH = 5.0f;

    // bHorizontal: the ruler along the top edge; else the one along the
    // left edge.
    Ruler(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth, const float& fHeight,
          bool bHorizontal, const float& fTickSpacing, const ObjectHandle_t& objectID);
    ~Ruler() override;

    // A horizontal ruler builds its labels anew when the content it covers
    // changes its number of ten-tick intervals; a vertical one moves them
    // to its right edge.
    void SetWidth(const float& fWidth) override;
    // The same with the roles of the two rulers swapped.
    void SetHeight(const float& fHeight) override;
    bool DoDraw() override;

    // The scroll position along the ruler's axis: the scale follows it.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

    // Along the ruler's axis, relative to its own origin. Repaints only
    // when the value changes.
    void SetMarkerPosition(float fPosition);
    float GetMarkerPosition() const { return m_fMarkerPosition; }
    // Repaints only when the flag changes.
    void ShowMarker(bool bShow);
    bool IsMarkerShown() const { return m_bMarkerVisible; }

    bool IsHorizontal() const { return m_bHorizontal; }
    float GetTickSpacing() const { return m_fTickSpacing; }
    // The scroll position of the canvas along the ruler's axis.
    float GetOffset() const { return m_fOffset; }
    // The numbers, in scale order; owned by the ruler.
    const Qo_TListDoubleLinked<CGUIText*>& GetLabels() const { return m_Labels; }
    FontResource_t GetFont() const { return m_Font; }

    // One label per full ten-tick interval of the canvas scroll view's
    // scrolled content (the ruler's own length without it): labels are
    // appended or taken from the end until the count fits.
    void UpdateLabels();
    // Each number centred over its long tick, shifted by the offset.
    void PositionLabels();

private:
    void DrawTicks(const CGUIRect& area) const;
    void StyleLabels(unsigned uiFirst);
    // Full ten-tick intervals in the length.
    unsigned LabelCountFor(float fLength) const;
    // Numbers k from the present count + 1 to uiCount, unstyled.
    void AppendLabels(unsigned uiCount);
    // Deletes the labels from the end until uiCount remain.
    void DeleteLabelsFrom(unsigned uiCount);
    // The labels fit again when their count changes with the new length.
    void MatchLabelCount(float fLength);

    Qo_UInt32 m_uiBackgroundColor;
    Qo_UInt32 m_uiLabelColor;
    Qo_UInt32 m_uiLineColor;
    float m_fLongTickLength;
    float m_fShortTickLength;
    float m_fTickSpacing;
    bool m_bHorizontal;
    bool m_bMarkerVisible;
    float m_fMarkerPosition;
    Qo_TListDoubleLinked<CGUIText*> m_Labels;
    FontResource_t m_Font;
    Qo_Int32 m_iLabelFactor;
    float m_fOffset;
};

} // namespace qev

#endif
