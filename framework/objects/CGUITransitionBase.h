#ifndef CGUITRANSITIONBASE_H
#define CGUITRANSITIONBASE_H

#include "CGUIObject.h"
#include "CSafeGUIObjectPtr.h"
#include "Qo_TListDoubleLinked.h"

// Replaces one dialog (the source) by another (the destination) with a
// visual effect. A transition is an object that never joins the object tree:
// it drives itself on the timer at its frame rate, locks the input while it
// runs and at its end deletes or hides the source and, when asked to, itself.
// Subclasses give the effect through the three operations below, which only
// this base calls. Either dialog may be missing; a dialog that is deleted
// while its transition runs ends that transition at once.
class CGUITransitionBase : public CGUIObject
{
public:
    CGUITransitionBase(const unsigned& uiDuration, const bool& bDeleteSelf);
    // A transition that is still running lets go of the input lock and of
    // its dialogs.
    ~CGUITransitionBase() override;

    void DoAnimate(const float& factor) override;
    // A transition is started only through StartTransition and ends only at
    // its end.
    void StartAnimation() override;
    void StopAnimation() override;
    bool IsAnimating() const override;

    // --- new virtual operations, in their fixed order -----------------------

    virtual void PrepareTransition() = 0;
    virtual void FinishTransition() = 0;
    // ratio runs from 0 to 1 over the duration.
    virtual void DoTransition(const float& fRatio) = 0;

    // Refused (with a log line) when the source or the destination is part of
    // a running transition already.
    void StartTransition(CGUIObject* pSource, CGUIObject* pDestination, const bool& bDeleteSource);

    // True while the object is the source or destination of a running
    // transition.
    static bool IsInTransition(const CGUIObject* pObject);

    unsigned GetFrameRate() const { return m_uiFrameRate; }
    // 1000 / frame rate ms, never 0.
    unsigned GetStepInterval() const;
    unsigned GetDuration() const { return m_uiDuration; }
    float GetElapsed() const { return m_fElapsed; }
    bool IsRunning() const { return m_bRunning; }

protected:
    CGUIObject* GetSource() const { return m_Source.Get(); }
    CGUIObject* GetDestination() const { return m_Destination.Get(); }
    // The size the effects move by: the source's, or the application
    // object's when there is no source.
    float GetTransitionWidth() const;
    float GetTransitionHeight() const;
    // The easing curve at the ratio's time into the duration, from fStart by
    // fChange; fDuration 0 stands for the whole duration.
    float Ease(const int& iEasingType, const float& fRatio, const float& fStart, const float& fChange) const;
    float EaseOver(const int& iEasingType, const float& fTime, const float& fStart, const float& fChange,
                   const float& fDuration) const;
    // Steps per second; 0 is taken as 1.
    void SetFrameRate(const unsigned& uiFrameRate);

private:
    // The end of a run: the last step, the finish, the input unlocked, the
    // dialogs out of the list, the source deleted or hidden and, with delete
    // self, the transition deleted.
    void EndTransition();
    // Takes the listed dialogs out of the list of objects in transition.
    void Unlist();
    // Entries of dialogs deleted while their transition runs leave the list
    // as soon as anyone asks it.
    static void DropDeletedEntries();

    static Qo_TListDoubleLinked<CGUIObject*>& ObjectsInTransition();
    static Qo_TListDoubleLinked<CGUITransitionBase*>& RunningTransitions();

    CSafeGUIObjectPtr m_Source;
    CSafeGUIObjectPtr m_Destination;
    // The addresses this transition put into the list, kept apart from the
    // safe pointers so that they can be taken out after their object went.
    CGUIObject* m_pListedSource;
    CGUIObject* m_pListedDestination;
    unsigned m_uiFrameRate;
    float m_fElapsed;
    unsigned m_uiDuration;
    bool m_bDeleteSource;
    bool m_bDeleteSelf;
    bool m_bRunning;
};

#endif // CGUITRANSITIONBASE_H
