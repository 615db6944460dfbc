#ifndef ANIMATIONRECORDER_H
#define ANIMATIONRECORDER_H

#include "TickObserver.h"

class CGUIObject;

namespace qev
{

class AnimationChainModifier;
class AnimationCmdExecutor;
class AnimationModifier;

// Turns what the user does to one object while recording into animations:
// told every new timeline time, it cuts the recording into segments of the
// interval, each a new framework animation of the object's x, y, width,
// height and alpha from its values at the segment's start to those at the
// cut, eased linearly, and queues each finished segment for appending to
// the chain. The segments tile the timeline from the first tick in steps of
// the interval; the last one ends at the last tick. A pending segment is
// owned here until its append command is queued. GUI thread only.
class AnimationRecorder : public TickObserver
{
public:
    static constexpr unsigned NO_TICK = 0xFFFFFFFF;
    static constexpr unsigned DEFAULT_INTERVAL = 500;

    AnimationRecorder();
    AnimationRecorder(const AnimationRecorder&) = delete;
    AnimationRecorder& operator=(const AnimationRecorder&) = delete;
    // A pending segment goes, with its animation.
    ~AnimationRecorder();

    // Receives the appends; not owned.
    void SetExecutor(AnimationCmdExecutor* pExecutor) { m_pExecutor = pExecutor; }
    // Taken only while not recording: a running recording keeps its
    // interval.
    void SetInterval(unsigned uiInterval);
    unsigned GetInterval() const { return m_uiInterval; }
    bool IsRecording() const { return m_bRecording; }

    // Records the object into the chain (neither owned) from the next tick
    // on; a pending segment goes, with its animation.
    void BeginRecording(AnimationChainModifier* pChain, CGUIObject* pObject);
    // As BeginRecording with the same chain and object: after the time
    // jumped back.
    void Restart();
    // Closes the pending segment at the last tick's time.
    void EndRecording();

    // Opens a segment when none is pending; cuts when the time since the
    // last cut reached the interval, and opens the next segment where the
    // cut one ends.
    void OnTick(const unsigned& uiTime) override;

    // A new segment of length 0 at the time, holding the object's current
    // values as its start values.
    void StartSegment(unsigned uiTime);
    // Ends the pending segment at its start plus the interval (fixed
    // length) or at the time, takes the object's current values as its
    // target values and queues its append. The segment's finish time; 0
    // without a pending segment.
    unsigned FinishSegment(unsigned uiTime, bool bFixedLength);

    AnimationModifier* GetSegment() const { return m_pSegment; }
    AnimationChainModifier* GetChain() const { return m_pChain; }
    CGUIObject* GetObject() const { return m_pObject; }
    unsigned GetAccumulatedTime() const { return m_uiAccumulatedTime; }
    unsigned GetLastTickTime() const { return m_uiLastTickTime; }

private:
    // Deletes the pending segment and its framework animation.
    void DropSegment();

    unsigned m_uiAccumulatedTime;
    unsigned m_uiLastTickTime;
    AnimationCmdExecutor* m_pExecutor;
    AnimationModifier* m_pSegment;
    AnimationChainModifier* m_pChain;
    CGUIObject* m_pObject;
    bool m_bRecording;
    unsigned m_uiInterval;
};

} // namespace qev

#endif
