#ifndef ANIMATIONMODIFIER_H
#define ANIMATIONMODIFIER_H

#include "CGUIAnimationObserver.h"
#include "CGUIObject.h"
#include "ObserverList.h"
#include "Qo_String.h"

class CGUIAnimation;
class CGUICompositeObject;

namespace qev
{

class AnimationModifierObserver;

// The editor's handle on one framework animation placed on the timeline of
// an animation chain: its display name, its start and finish time on the
// chain's timeline (milliseconds, start never after finish) and the
// animation's ID in the framework's animation handler, which is what the
// project stores. The animation itself belongs to the handler; the modifier
// is bound to it while it exists and forgets it when it is destroyed. The
// modifier is an object of zero size and object ID 0 that no dialog holds.
// GUI thread only.
class AnimationModifier : public CGUIObject, public CGUIAnimationObserver
{
public:
    explicit AnimationModifier(CGUICompositeObject* pParent);
    AnimationModifier(const AnimationModifier&) = delete;
    AnimationModifier& operator=(const AnimationModifier&) = delete;
    ~AnimationModifier() override;

    // False, changing nothing, when start lies after finish. A bound
    // animation's duration becomes finish - start.
    virtual bool SetStartAndFinishTime(const unsigned& uiStart, const unsigned& uiFinish);
    virtual const unsigned& GetStartTime() const;
    virtual const unsigned& GetFinishTime() const;

    // Stores the ID and binds the modifier to the handler's first animation
    // of that ID; without one it stays unbound and keeps the ID, so that a
    // later look-up can still find the animation.
    void SetAnimationID(int iAnimationID);
    int GetAnimationID() const { return m_iAnimationID; }
    // The bound animation, or null.
    CGUIAnimation* GetAnimation() const { return m_pAnimation; }
    // An unbound modifier looks its ID up again; a bound animation finds its
    // animated object again.
    void ResolveAnimation();

    Qo_String GetName() const { return m_Name; }
    void SetName(const Qo_String& name) { m_Name = name; }
    // What the tool tip of the animation's timeline row tells: the duration,
    // the name of the animated object and, per animated attribute, its
    // target, easing and start and target value. Empty while unbound. The
    // project's object IDs and the attribute vocabulary's enumerations name
    // them; a target or easing the vocabulary lacks throws its exception.
    Qo_String GetInfoText() const;

    // Appended without a duplicate check; not owned. The notifications
    // stay sound while observers come or go from inside them: one removed is
    // not called, one added only from the next notification on.
    void AddObserver(AnimationModifierObserver* pObserver);
    // The first registration of the observer goes.
    void RemoveObserver(AnimationModifierObserver* pObserver);
    // OnTimingChanged to every observer: the span was changed and the change
    // is complete (a bar was drawn, moved or stretched).
    void NotifyTimingChanged();

    // The block the project's animation file keeps for the modifier:
    // "AnimationModifier" with "Name", "AnimationID", "StartTime",
    // "FinishTime" and "/AnimationModifier". Writing resolves the binding
    // first; reading binds to the animation of the ID read and ignores a
    // start after the finish. Stream errors reach the caller.
    void WriteModifierBlock();
    void ReadModifierBlock();

    // A deleted animation unbinds the modifier; other news changes nothing.
    void OnAnimationStatusChanged(const AnimationStatus_t& status, CGUIAnimation* pAnimation) override;

private:
    void Bind(CGUIAnimation* pAnimation);

    unsigned m_uiStartTime;
    unsigned m_uiFinishTime;
    Qo_String m_Name;
    ObserverList<AnimationModifierObserver> m_Observers;
    int m_iAnimationID;
    CGUIAnimation* m_pAnimation;
};

} // namespace qev

#endif
