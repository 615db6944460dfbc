#ifndef TIMELINERULER_H
#define TIMELINERULER_H

#include "CGUIObject.h"

#include <vector>

class CGUIText;

namespace qev
{

// The time scale across the top of the animation editor's timeline: a tick
// for every step of the visible window, every fifth one longer and labelled
// with its time in milliseconds. The step is the member of 20, 100, 500,
// 2500, ... nearest to the time that 30 pixels cover, so the ticks stay
// about that far apart at any zoom. It owns its labels. GUI thread only.
class TimelineRuler : public CGUIObject
{
public:
    static constexpr float TARGET_SPACING = 30.0f;
    static constexpr float BASE_STEP = 20.0f;
    static constexpr float LONG_TICK_LENGTH = 8.0f;
    static constexpr float SHORT_TICK_LENGTH = 5.0f;
    static constexpr unsigned TICKS_PER_LABEL = 5;
    static constexpr Qo_Int32 LABEL_FONT = 4;
    static constexpr Qo_UInt32 LABEL_COLOR = 0xFFC0C0C0;
    static constexpr Qo_UInt32 TICK_COLOR = 0xFF7E7E7E;

    TimelineRuler(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight,
                  ObjectHandle_t objectID);
    TimelineRuler(const TimelineRuler&) = delete;
    TimelineRuler& operator=(const TimelineRuler&) = delete;
    // Destroys the labels.
    ~TimelineRuler() override;

    // The ticks and labels of the window from start to end (ms) across the
    // ruler's width. A window without length, or a ruler without width,
    // shows no ticks and no labels and keeps the step it had.
    void SetRange(const unsigned& uiStart, const unsigned& uiEnd);
    // The time between two ticks, ms; 0 until the first window.
    unsigned GetTickStep() const { return m_uiTickStep; }
    float GetTickSpacing() const { return m_fTickSpacing; }
    float GetFirstTickOffset() const { return m_fFirstTickOffset; }
    // In their order from the left.
    const std::vector<CGUIText*>& GetLabels() const { return m_Labels; }

    bool DoDraw() override;

private:
    // As many labels as there are long ticks in the window: new ones at the
    // end, surplus ones taken from the front.
    void MatchLabelCount(unsigned uiCount);
    void PlaceLabels();

    float m_fTickSpacing;
    float m_fTargetSpacing;
    float m_fBaseStep;
    unsigned m_uiTickStep;
    float m_fFirstTickOffset;
    unsigned m_uiVisibleStart;
    unsigned m_uiVisibleEnd;
    float m_fLongTickLength;
    float m_fShortTickLength;
    std::vector<CGUIText*> m_Labels;
};

} // namespace qev

#endif
