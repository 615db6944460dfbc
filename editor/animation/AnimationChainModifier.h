#ifndef ANIMATIONCHAINMODIFIER_H
#define ANIMATIONCHAINMODIFIER_H

#include "AnimationModifierObserver.h"
#include "CGUIObject.h"

#include <vector>

class CGUIAnimationChain;

namespace qev
{

class AnimationModifier;

// The editor's handle on one framework animation chain: the chain ID it was
// made with (so that it finds its chain when the chains are read after it),
// the framework chain once it has one, and the animation modifiers of the
// chain in display order, which it owns. The framework chain belongs to the
// animation handler and is never deleted here. An object without parent,
// size or object ID. GUI thread only.
class AnimationChainModifier : public CGUIObject, public AnimationModifierObserver
{
public:
    explicit AnimationChainModifier(const int& iChainID);
    AnimationChainModifier(const AnimationChainModifier&) = delete;
    AnimationChainModifier& operator=(const AnimationChainModifier&) = delete;
    // Deletes the modifiers still held, so that none outlives the chain
    // modifier that owns it; the framework chain stays.
    ~AnimationChainModifier() override;

    int GetChainID() const { return m_iChainID; }
    void SetAnimationChain(CGUIAnimationChain* pChain) { m_pChain = pChain; }
    CGUIAnimationChain* GetAnimationChain() const { return m_pChain; }

    // Appends the modifier, which it owns from now on, and observes it. The
    // framework chain is rebuilt by RebuildChain.
    void AddModifier(AnimationModifier* pModifier);
    // Stops observing the first occurrence, takes it out, deletes it and
    // rebuilds the chain. A modifier not held is ignored and not deleted.
    void RemoveModifier(AnimationModifier* pModifier);
    // The zero-based index of the first occurrence; the number of modifiers
    // when it is not held.
    unsigned IndexOf(const AnimationModifier* pModifier) const;
    // Null at or past the number of modifiers.
    AnimationModifier* GetModifier(unsigned uiIndex) const;
    unsigned GetNumberOfModifiers() const { return static_cast<unsigned>(m_Modifiers.size()); }
    const std::vector<AnimationModifier*>& GetModifiers() const { return m_Modifiers; }

    // Empties the framework chain and adds the bound animation of every
    // modifier with its start time, in modifier order; nothing without a
    // chain. Returns the number of modifiers.
    unsigned RebuildChain();

    // New values or a reloaded animation rebuild the chain.
    void OnValuesChanged(AnimationModifier* pModifier) override;
    void OnModifierReloaded(AnimationModifier* pModifier) override;

private:
    int m_iChainID;
    CGUIAnimationChain* m_pChain;
    std::vector<AnimationModifier*> m_Modifiers;
};

} // namespace qev

#endif
