#ifndef CGUIANIMATIONHANDLER_H
#define CGUIANIMATIONHANDLER_H

#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"

class CGUIAnimation;
class CGUIAnimationChain;
class CGUIAnimationObserver;
class CGUIObject;

// The process-wide registry of every animation and every animation chain.
// Both register themselves in their constructors and get a unique ID here,
// by which commands, chains and the editor find them. The handler reads and
// writes the animations file (the exported animations and chains) and
// deletes whatever is left when it goes. One instance lives in the component
// registry; everything runs on the GUI thread.
class CGUIAnimationHandler
{
public:
    // The step time of animations that start with step time 0 unless the
    // handler says otherwise.
    static constexpr unsigned DEFAULT_STEP_TIME = 20;

    // Creates the handler and stores it in the component registry.
    static void CreateInstance();

    CGUIAnimationHandler();
    CGUIAnimationHandler(const CGUIAnimationHandler&) = delete;
    CGUIAnimationHandler& operator=(const CGUIAnimationHandler&) = delete;
    // Deletes every animation and chain still registered.
    ~CGUIAnimationHandler();

    // --- registration -------------------------------------------------------

    // Gives the animation a free ID and registers it; returns the ID (0 for
    // null).
    unsigned AddAnimation(CGUIAnimation* pAnimation);
    // Registers the animation under the ID it holds; another animation with
    // that ID is a logged collision and nothing is added.
    void AddAnimationInternal(CGUIAnimation* pAnimation);
    int AddAnimationChain(CGUIAnimationChain* pChain);
    // Any registered chain with the chain's ID, also the chain itself, is a
    // logged collision.
    void AddAnimationChainInternal(CGUIAnimationChain* pChain);

    // The first registered entry with the ID, or null.
    CGUIAnimation* GetAnimation(const int& iAnimationID) const;
    // Unlink without deleting (the destructors call these).
    void RemoveAnimation(CGUIAnimation* pAnimation);
    void RemoveAnimationChain(CGUIAnimationChain* pChain);
    // Unlinks and deletes; false when the animation is not registered.
    bool DeleteAnimation(CGUIAnimation* pAnimation);
    void DeleteAllAnimations();
    void DeleteAllAnimationChains();
    // All animations, then all chains.
    void DeleteAll();

    // Takes the observer off every registered animation.
    void RemoveObserver(CGUIAnimationObserver* pObserver);
    // The object is being destroyed: by the deletion mode, 1 deletes its
    // animations, 0 stops them and forgets the object, other modes do
    // nothing.
    void OnObjectDeleted(CGUIObject* pObject);

    void StartAnimationChain(const int& iChainID);
    void StopAnimationChain(const int& iChainID);
    void StopAllAnimationChains();

    // --- the animations file ------------------------------------------------

    // Reads an animations file with the current reader; never throws: false
    // after a log line when the file cannot be read.
    bool ReadAnimationsFromFile(const Qo_String& fileName);
    // One "Animations" block from the current reader.
    void ReadAnimationsFromStream();

    // The step time of animations that start with step time 0.
    unsigned GetDefaultStepTime() const { return m_uiDefaultStepTime; }

    const Qo_TListDoubleLinked<CGUIAnimation*>& GetAnimationList() const { return m_Animations; }
    const Qo_TListDoubleLinked<CGUIAnimationChain*>& GetAnimationChainList() const { return m_AnimationChains; }

#ifndef VELTRA_PLAYER_BUILD
    // The editor's part: IDs without registration, lookups and deletions by
    // ID, the deletion mode, chain IDs and writing the animations file.
    void AssignFreeAnimationID(CGUIAnimation* pAnimation);
    void AssignFreeAnimationChainID(CGUIAnimationChain* pChain);
    CGUIAnimationChain* GetAnimationChain(const int& iChainID) const;
    bool DeleteAnimation(const int& iAnimationID);
    void SetObjectDeletionMode(const int& iMode) { m_iObjectDeletionMode = iMode; }
    // Keeps the old ID (after a log line) when another chain holds the new
    // one.
    void SetID(CGUIAnimationChain* pChain, const int& iChainID);
    // False (and no file) when nothing is registered; throws CGUIException
    // when the file cannot be written.
    bool WriteAnimationsToFile(const Qo_String& fileName);
    // One "Animations" block (file header version 1) to the current writer.
    void WriteAnimationsToStream();
#endif

private:
    // A free ID for the list: 1 for an empty list, else the first number from
    // the last entry's ID upwards that no entry holds.
    template <typename TEntry>
    static int FindFreeID(const Qo_TListDoubleLinked<TEntry*>& list);
    CGUIAnimationChain* FindAnimationChain(const int& iChainID) const;

    Qo_TListDoubleLinked<CGUIAnimation*> m_Animations;
    Qo_TListDoubleLinked<CGUIAnimationChain*> m_AnimationChains;
    int m_iObjectDeletionMode;
    unsigned m_uiDefaultStepTime;
};

#endif // CGUIANIMATIONHANDLER_H
