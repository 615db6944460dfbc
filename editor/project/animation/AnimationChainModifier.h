#ifndef ANIMATIONCHAINMODIFIER_H
#define ANIMATIONCHAINMODIFIER_H

#include "AnimationModifierObserver.h"
#include "CGUIObject.h"
#include "ObserverList.h"

#include <vector>

class CGUIAnimationChain;

namespace qev
{

class AnimationChainModifierObserver;
class AnimationModifier;

// The editor's handle on one framework animation chain: the chain ID it was
// made with (so that it finds its chain when the chains are read after it),
// the framework chain once it has one, and the animation modifiers of the
// chain in display order, which it owns. It keeps the framework chain's
// animations and start times in step with the modifiers and streams the
// chain with its animations for the copy buffer. The framework chain belongs
// to the animation handler and is deleted here only when a copy read into
// this chain modifier replaces it. An object without parent, size or object
// ID. GUI thread only.
class AnimationChainModifier : public CGUIObject, public AnimationModifierObserver
{
public:
    explicit AnimationChainModifier(const int& iChainID);
    AnimationChainModifier(const AnimationChainModifier&) = delete;
    AnimationChainModifier& operator=(const AnimationChainModifier&) = delete;
    // The observers hear OnChainModifierDeleted first. Deletes the modifiers
    // still held, so that none outlives the chain modifier that owns it; the
    // framework chain stays.
    ~AnimationChainModifier() override;

    // The object form: "ClassVersion" 2 and the chain's own block (with the
    // class ID a plain object's, "GUIObject" and "ControlClassID" -22). The
    // modifiers are not part of it.
    void WriteToStream(const bool& bWriteClassID) override;
    // The chain reads itself and its ID becomes the chain modifier's; the
    // observers hear OnChainChanged. Stream errors reach the caller.
    void ReadFromStream() override;

    int GetChainID() const { return m_iChainID; }
    void SetAnimationChain(CGUIAnimationChain* pChain) { m_pChain = pChain; }
    CGUIAnimationChain* GetAnimationChain() const { return m_pChain; }

    // Appends the modifier, which it owns from now on, and observes it. The
    // framework chain is rebuilt by RebuildChain.
    void AddModifier(AnimationModifier* pModifier);
    // Stops observing the first occurrence, takes it out, deletes it and
    // rebuilds the chain. A modifier not held is ignored and not deleted.
    void RemoveModifier(AnimationModifier* pModifier);
    // The same animations in the given order (the user reordered the rows);
    // nothing unless it holds exactly the chain's animations.
    void SetModifierOrder(const std::vector<AnimationModifier*>& modifiers);
    // The zero-based index of the first occurrence; the number of modifiers
    // when it is not held.
    unsigned IndexOf(const AnimationModifier* pModifier) const;
    // Null at or past the number of modifiers.
    AnimationModifier* GetModifier(unsigned uiIndex) const;
    unsigned GetNumberOfModifiers() const { return static_cast<unsigned>(m_Modifiers.size()); }
    const std::vector<AnimationModifier*>& GetModifiers() const { return m_Modifiers; }

    // Not owned.
    void AddObserver(AnimationChainModifierObserver* pObserver);
    // The first registration goes.
    void RemoveObserver(AnimationChainModifierObserver* pObserver);
    // OnChainChanged to every observer: a property of the framework chain was
    // changed.
    void NotifyChainChanged();

    // Empties the framework chain and adds the bound animation of every
    // modifier with its start time, in modifier order; nothing without a
    // chain. Returns the number of modifiers.
    unsigned RebuildChain();

    // New values or a reloaded animation rebuild the chain.
    void OnValuesChanged(AnimationModifier* pModifier) override;
    void OnModifierReloaded(AnimationModifier* pModifier) override;
    // The chain's entries of the modifier's animation start at its start
    // time; their order stays.
    void OnTimingChanged(AnimationModifier* pModifier) override;

    // The copy form: "IsValid", the chain's block, "AnimationCount" and every
    // modifier's copy form. Reading makes a new framework chain under a chain
    // ID of its own, whose animations are the modifiers' new ones; "IsValid"
    // false leaves everything as it is. Stream errors reach the caller.
    void WriteWithAnimations();
    void ReadWithAnimations();

private:
    int m_iChainID;
    CGUIAnimationChain* m_pChain;
    std::vector<AnimationModifier*> m_Modifiers;
    ObserverList<AnimationChainModifierObserver> m_Observers;
};

} // namespace qev

#endif
