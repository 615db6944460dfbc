#ifndef CGUIANIMATION_H
#define CGUIANIMATION_H

#include "CGUIAnimatable.h"
#include "CGUIAnimatedAttribute.h"
#include "CGUIAnimationObserver.h"
#include "CGUIStreamableObject.h"
#include "ObjectHandle_t.h"
#include "Qo_TListDoubleLinked.h"

class CGUIObject;

// The base of every animation: it changes attributes of one object (the
// animated object) over its duration, driven by the framework timer every
// step time. It keeps the timing, the animated attributes, the object and
// the observers; the kinds decide in Animate what a step does.
//
// Every animation registers itself with the animation handler in its
// constructor and receives a unique ID there; an animation with ID 0 neither
// starts nor stops. It never deletes its object or its observers.
class CGUIAnimation : public CGUIAnimatable, public CGUIStreamableObject
{
public:
    // Streaming constructor: everything zero or false, no object.
    CGUIAnimation();
    CGUIAnimation(CGUIObject* pObject, const unsigned& uiDuration, const unsigned& uiStepTime,
                  const bool& bDeleteAfterFinish);
    CGUIAnimation(const CGUIAnimation&) = delete;
    CGUIAnimation& operator=(const CGUIAnimation&) = delete;

    // --- virtual operations, in their fixed order ---------------------------

    // A running animation is taken off the timer and its observers hear
    // "stopped"; then every observer hears "deleted" and the animation
    // leaves the handler.
    ~CGUIAnimation() override;
    // The timer's call: one step with the time since the start; at the end of
    // the duration the animation stops, finishes and, when asked to, is
    // deleted. The factor is not used.
    void DoAnimate(const float& fFactor) override;
    void StartAnimation() override;
    void StopAnimation() override;
    bool IsAnimating() const override;
    // One step at the given milliseconds since the start.
    virtual void Animate(const unsigned& uiElapsed) = 0;
    // Runs at the start, before the start time is taken; nothing here.
    virtual void PrepareAnimation();
    // Tells the observers in list order; kinds that react to their own status
    // extend this and call it afterwards.
    virtual void NotifyObservers(const AnimationStatus_t& status);

    // The animation part of every kind's block, from its "ClassVersion" on.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    // --- attributes ---------------------------------------------------------

    void AddAnimatedAttribute(const CGUIAnimatedAttribute& attribute);
    // The entry at the 0-based index; throws (the int 0) past the end.
    CGUIAnimatedAttribute& GetAnimatedAttribute(const unsigned& uiIndex);
    unsigned GetNofAnimatedAttributes() const;
    void ClearAnimatedAttributes();

    // --- timing, identity, object -------------------------------------------

    unsigned GetDuration() const { return m_uiDuration; }
    void SetDuration(const unsigned& uiDuration) { m_uiDuration = uiDuration; }
    unsigned GetStepTime() const { return m_uiStepTime; }
    void SetStepTime(const unsigned& uiStepTime) { m_uiStepTime = uiStepTime; }
    unsigned GetStartTime() const { return m_uiStartTime; }
    int GetAnimationID() const { return m_iAnimationID; }
    // Only the handler changes IDs, so that they stay unique.
    void SetAnimationID(const int& iAnimationID) { m_iAnimationID = iAnimationID; }
    bool GetDeleteAfterFinish() const { return m_bDeleteAfterFinish; }
    void SetDeleteAfterFinish(const bool& bDelete) { m_bDeleteAfterFinish = bDelete; }

    CGUIObject* GetAnimatedObject() const { return m_pAnimatedObject; }
    void SetAnimatedObject(CGUIObject* pObject) { m_pAnimatedObject = pObject; }
    ObjectHandle_t GetAnimatedObjectID() const { return m_AnimatedObjectID; }
    void SetAnimatedObjectID(const ObjectHandle_t& objectID) { m_AnimatedObjectID = objectID; }
    // With an object ID set, looks the object up again on the application's
    // root object when the pointer is null or names another object.
    void ResolveAnimatedObject();

    // --- observers ----------------------------------------------------------

    // At the front of the list, unless it is in it already.
    void AddObserver(CGUIAnimationObserver* pObserver);
    void RemoveObserver(CGUIAnimationObserver* pObserver);
    bool HasObserver(const CGUIAnimationObserver* pObserver) const;

protected:
    // The entry's curve at the elapsed time, from its start to its target
    // value over the duration.
    float EaseEntry(const CGUIAnimatedAttribute& entry, const unsigned& uiElapsed) const;
    // Sets property 0 x, 1 y, 2 width, 3 height or 4 alpha (the value
    // truncated, its low 8 bits); other targets and a null object: nothing.
    static void ApplyToObject(CGUIObject* pObject, const int& iTargetAttribute, const float& fValue);
    // Every entry with a curve (easing type not 0) applied at the elapsed
    // time to the property its target attribute names.
    void ApplyEasedEntries(const unsigned& uiElapsed);

    // The frame of every kind's block: the class header (with the class ID
    // only when asked), the animation part, the kind's comment tag; and the
    // closing tags. Reading checks the version and returns it.
    void WriteKindHeader(const bool& bWriteClassID, const int& iClassID, const unsigned& uiVersion);
    void WriteKindFooter(const bool& bWriteClassID);
    unsigned ReadKindHeader(const unsigned& uiCurrentVersion, const unsigned& uiOldestVersion);
    void ReadKindFooter();
    // An entry's "EasingType" and its start and target value under the tags.
    static void WriteEntryValues(const CGUIAnimatedAttribute& entry, const char* pcStartTag, const char* pcTargetTag);
    static CGUIAnimatedAttribute ReadEntryValues(const int& iTargetAttribute, const char* pcStartTag,
                                                 const char* pcTargetTag);
    // The same inside the entry's own group tag and its closing tag.
    static void WriteEntryGroup(const CGUIAnimatedAttribute& entry, const char* pcGroupTag, const char* pcGroupEndTag,
                                const char* pcStartTag, const char* pcTargetTag);
    static CGUIAnimatedAttribute ReadEntryGroup(const int& iTargetAttribute, const char* pcGroupTag,
                                                const char* pcGroupEndTag, const char* pcStartTag,
                                                const char* pcTargetTag);
    // Two entries of the older layouts, where each value has a tag of its
    // own: apcTags holds each entry's easing, start and target tag. With
    // bByValue both easing types come first, then both start values, then
    // both target values; else each entry's three values in turn.
    static void ReadTaggedEntryPair(const int& iFirstTarget, const int& iSecondTarget,
                                    const char* const apcTags[2][3], bool bByValue, CGUIAnimatedAttribute& first,
                                    CGUIAnimatedAttribute& second);

    Qo_TListDoubleLinked<CGUIAnimatedAttribute>* m_pAnimatedAttributes;
    int m_iAnimationID;
    unsigned m_uiDuration;
    unsigned m_uiStepTime;
    unsigned m_uiStartTime;
    ObjectHandle_t m_AnimatedObjectID;
    CGUIObject* m_pAnimatedObject;
    Qo_TListDoubleLinked<CGUIAnimationObserver*> m_Observers;
    bool m_bDeleteAfterFinish;

private:
    // Only the base part: in the destructor the kind's part is gone already.
    void NotifyObserversOfBase(const AnimationStatus_t& status);
    // Registers the new animation with the handler, which sets the ID.
    void Register();
};

#endif // CGUIANIMATION_H
