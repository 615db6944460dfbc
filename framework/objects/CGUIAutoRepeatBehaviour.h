#ifndef CGUIAUTOREPEATBEHAVIOUR_H
#define CGUIAUTOREPEATBEHAVIOUR_H

#include <cstddef>
#include <vector>

#include "CGUIAnimatable.h"
#include "CGUIBehaviourDecorator.h"

// Repeats clicks on its object while the button is held: after the initial
// delay (or with the event handler's long click) the object gets a click
// every interval; optional phases change the interval the longer the button
// stays down. The click that ends a repetition is consumed, so the object
// sees only the repeated ones.
class CGUIAutoRepeatBehaviour : public CGUIBehaviourDecorator, public CGUIAnimatable
{
public:
    CGUIAutoRepeatBehaviour();
    ~CGUIAutoRepeatBehaviour() override;

    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoLongClick(const float& fX, const float& fY) override;
    bool DoButtonUp(const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    // True (consumed) for the click that follows a repetition.
    bool DoClick(const float& fX, const float& fY) override;

    // The timer: enters repetition after the initial delay, then clicks.
    void DoAnimate(const float& factor) override;

    // Refuses a negative "RepeatPhases"; the block is taken over only once
    // it was read in full, and leaves the behaviour idle.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

private:
    enum State_t
    {
        STATE_IDLE = 0,
        STATE_WAITING = 1,
        STATE_REPEATING = 2
    };

    void StartRepeating(unsigned uiInterval);
    void StopRepeating();

    bool m_bUseLongClick;
    unsigned m_uiInitialDelay;
    unsigned m_uiInterval;
    int m_iState;
    unsigned m_uiPhaseIndex;
    unsigned m_uiPhaseStart;
    // One entry per phase in each; their common size is the phase count.
    std::vector<unsigned> m_PhaseStartTimes;
    std::vector<unsigned> m_PhaseIntervals;
    bool m_bSuppressClick;
};

#endif // CGUIAUTOREPEATBEHAVIOUR_H
