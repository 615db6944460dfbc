#ifndef RULER_H
#define RULER_H

#include "CGUIObject.h"
#include "Qo_Types.h"

namespace qev
{

// One of the two scales along the canvas of the workspace window: a strip
// with a tick every tick spacing, a long tick every fifth, and a marker line
// that follows the pointer while it moves over the canvas (the selection
// pane moves it). Passive: it takes no input and never the focus.
class Ruler : public CGUIObject
{
public:
    static constexpr Qo_UInt32 BACKGROUND_COLOR = 0xFF585858u;
    static constexpr Qo_UInt32 LINE_COLOR = 0xFF7E7E7Eu;
    static constexpr float LONG_TICK_LENGTH = 8.0f;
    static constexpr float SHORT_TICK_LENGTH = 5.0f;

    // bHorizontal: the ruler along the top edge; else the one along the
    // left edge.
    Ruler(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth, const float& fHeight,
          bool bHorizontal, const float& fTickSpacing, const ObjectHandle_t& objectID);
    ~Ruler() override;

    bool DoDraw() override;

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

private:
    void DrawTicks(const CGUIRect& area) const;

    Qo_UInt32 m_uiBackgroundColor;
    Qo_UInt32 m_uiLineColor;
    float m_fLongTickLength;
    float m_fShortTickLength;
    float m_fTickSpacing;
    bool m_bHorizontal;
    bool m_bMarkerVisible;
    float m_fMarkerPosition;
    float m_fOffset;
};

} // namespace qev

#endif
