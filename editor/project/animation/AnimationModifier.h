#ifndef ANIMATIONMODIFIER_H
#define ANIMATIONMODIFIER_H

#include "AnimationCache.h"
#include "CGUIAnimationObserver.h"
#include "CGUIObject.h"
#include "ObserverList.h"
#include "Qo_String.h"
#include "TickObserver.h"

class CGUIAnimation;
class CGUICompositeObject;

namespace qev
{

class AnimationModifierObserver;

// The editor's handle on one framework animation placed on the timeline of
// an animation chain: its display name, its start and finish time on the
// chain's timeline (milliseconds, start never after finish; the animation's
// duration is always finish - start) and the animation's ID in the
// framework's animation handler, which is what the project stores. The
// animation itself belongs to the handler; the modifier is bound to it while
// it exists, keeps a copy of it for recovery and forgets it when it is
// destroyed. Told a time within its span, it shows the animation at that
// time. The modifier is an object of zero size and object ID 0 that no
// dialog holds, so that the attribute window can edit it through its object
// form. GUI thread only.
class AnimationModifier : public CGUIObject, public TickObserver, public CGUIAnimationObserver
{
public:
    explicit AnimationModifier(CGUICompositeObject* pParent);
    AnimationModifier(const AnimationModifier&) = delete;
    AnimationModifier& operator=(const AnimationModifier&) = delete;
    // Neither deletes nor changes the animation.
    ~AnimationModifier() override;

    // The object form: "ClassVersion" 2, "AnimationOffset" (the start time)
    // and the animation's block (an empty one while unbound); with the class
    // ID the block is a plain object's ("GUIObject", "ControlClassID" -22), so
    // no factory makes a modifier of it. Writing resolves the binding first.
    void WriteToStream(const bool& bWriteClassID) override;
    // Reads the object form back (the class ID consumed): the animation of
    // the stream, or a copy of the cached one when the stream holds none,
    // replaces the bound animation, which is deleted, and takes the span
    // from the offset and its duration. When the new animation cannot be
    // read, the old one stays bound and the error goes on. The observers
    // hear OnModifierReloaded in any case.
    void ReadFromStream() override;

    // --- timing -------------------------------------------------------------

    // False, changing nothing, when start lies after finish. A bound
    // animation's duration becomes finish - start and the copy is renewed.
    virtual bool SetStartAndFinishTime(const unsigned& uiStart, const unsigned& uiFinish);
    // False, changing nothing, past the finish (or before the start).
    virtual bool SetStartTime(const unsigned& uiStart);
    virtual bool SetFinishTime(const unsigned& uiFinish);
    // Strictly between start and finish.
    virtual bool IsTimeWithin(const unsigned& uiTime);
    virtual const unsigned& GetStartTime() const;
    virtual const unsigned& GetFinishTime() const;
    // Moves the span, keeping its length; false, moving nothing, when either
    // end would lie before 0.
    bool MoveBy(const int& iDelta);

    // --- binding ------------------------------------------------------------

    // Stores the ID and binds the modifier to the handler's first animation
    // of that ID (the copy renewed); without one it stays unbound and keeps
    // the ID, so that a later look-up can still find the animation. The
    // animation bound so far is neither deleted nor changed.
    void SetAnimationID(int iAnimationID);
    int GetAnimationID() const { return m_iAnimationID; }
    // The bound animation, or null.
    CGUIAnimation* GetAnimation() const { return m_pAnimation; }
    // An unbound modifier looks its ID up again; a bound animation finds its
    // animated object again.
    void ResolveAnimation();
    // The bound animation leaves the handler and is deleted; the ID stays.
    void DeleteAnimation();

    // --- the animated object ------------------------------------------------

    // The animation drives the object of the ID (found in the editor's
    // tree); the observers hear OnAnimatedObjectConnected. Nothing while
    // unbound.
    void SetAnimatedObject(int iObjectID);
    // The animation drives no object; OnAnimatedObjectDisconnected.
    void DisconnectAnimatedObject();
    bool HasAnimatedObject() const;
    // The animated object's current x, y, width, height or alpha become the
    // start (or target) values of the animation's entries; the observers
    // hear OnValuesChanged. Nothing while unbound, without entries or when
    // the object is not in the editor's tree.
    void ApplyStartValues();
    void ApplyTargetValues();

    // --- playback -----------------------------------------------------------

    // Shows the animation at the time since the modifier's start, on the
    // animation's step grid. Nothing while unbound or without object.
    void OnTick(const unsigned& uiElapsed) override;
    void StopAnimation();
    // A deleted animation unbinds the modifier; other news changes nothing.
    void OnAnimationStatusChanged(const AnimationStatus_t& status, CGUIAnimation* pAnimation) override;

    // --- name and description -----------------------------------------------

    Qo_String GetName() const { return m_Name; }
    void SetName(const Qo_String& name) { m_Name = name; }
    // What the tool tip of the animation's timeline row tells: the duration,
    // the name of the animated object and, per animated attribute, its
    // target, easing and start and target value. Empty while unbound. The
    // project's object IDs and the attribute vocabulary's enumerations name
    // them; a target or easing the vocabulary lacks throws its exception.
    Qo_String GetInfoText() const;

    // --- observers ----------------------------------------------------------

    // Appended without a duplicate check; not owned. The notifications
    // stay sound while observers come or go from inside them: one removed is
    // not called, one added only from the next notification on.
    void AddObserver(AnimationModifierObserver* pObserver);
    // The first registration of the observer goes.
    void RemoveObserver(AnimationModifierObserver* pObserver);
    // A bar was dragged by the milliseconds: OnMoveRequested to every
    // observer, or to every one but the sender.
    void NotifyMoveRequested(const int& iDelta);
    void NotifyMoveRequestedExcept(const AnimationModifierObserver* pSender, const int& iDelta);
    void NotifyMoveFinished();
    // OnTimingChanged to every observer: the span was changed and the change
    // is complete (a bar was drawn, moved or stretched).
    void NotifyTimingChanged();

    // --- the project's and the copy buffer's forms --------------------------

    // The block the project's animation file keeps for the modifier:
    // "AnimationModifier" with "Name", "AnimationID", "StartTime",
    // "FinishTime" and "/AnimationModifier". Writing resolves the binding
    // first; reading binds to the animation of the ID read and ignores a
    // start after the finish. Stream errors reach the caller.
    void WriteModifierBlock();
    void ReadModifierBlock();
    // The animation's block followed by the modifier block. Reading makes
    // the animation anew, under an ID no other animation holds, and binds
    // the modifier to it with the block's name and span; the copied
    // animation is not touched. Without an animation in the stream the block
    // is read as ReadModifierBlock reads it.
    void WriteWithAnimation();
    void ReadWithAnimation();

private:
    // The fields of a modifier block, read before any is applied.
    struct Block_t
    {
        Qo_String name;
        int iAnimationID;
        unsigned uiStart;
        unsigned uiFinish;
    };
    static Block_t ReadBlock();

    // Points to the animation and observes it (once).
    void Bind(CGUIAnimation* pAnimation);
    // Binds an animation just made, by pointer (its ID may still be shared
    // with the one it replaces), and keeps its copy.
    void BindNew(CGUIAnimation* pAnimation);
    // The duration follows the span and the copy is renewed.
    void AfterTimingChange();
    void ApplyObjectValues(bool bTargetValues);
    // Ends observing the bound animation, deletes it and unbinds.
    void DropAnimation();

    unsigned m_uiStartTime;
    unsigned m_uiFinishTime;
    Qo_String m_Name;
    ObserverList<AnimationModifierObserver> m_Observers;
    int m_iAnimationID;
    CGUIAnimation* m_pAnimation;
    AnimationCache m_Cache;
};

} // namespace qev

#endif
