/*
 * Holds the ordered modifiers of a chain and mirrors them into the framework chain. Removals and
 * modifier notifications end in RebuildChain, which writes the whole list anew instead of patching
 * single entries; adding does not, so the caller rebuilds after its last AddModifier.
 */
#include "AnimationChainModifier.h"

#include "AnimationModifier.h"
#include "CGUIAnimationChain.h"

#include <algorithm>

namespace qev
{

AnimationChainModifier::AnimationChainModifier(const int& iChainID)
    : CGUIObject(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0), m_iChainID(iChainID), m_pChain(nullptr)
{
}

AnimationChainModifier::~AnimationChainModifier()
{
    for (AnimationModifier* pModifier : m_Modifiers)
        delete pModifier;
}

void AnimationChainModifier::AddModifier(AnimationModifier* pModifier)
{
    pModifier->AddObserver(this);
    m_Modifiers.push_back(pModifier);
}

void AnimationChainModifier::RemoveModifier(AnimationModifier* pModifier)
{
    const auto found = std::find(m_Modifiers.begin(), m_Modifiers.end(), pModifier);
    if (found == m_Modifiers.end())
        return;
    pModifier->RemoveObserver(this);
    // Erased before the rebuild, which would otherwise read the deleted modifier.
    m_Modifiers.erase(found);
    delete pModifier;
    RebuildChain();
}

unsigned AnimationChainModifier::IndexOf(const AnimationModifier* pModifier) const
{
    // With three modifiers held, an unknown one gives 3, for which GetModifier returns null.
    return static_cast<unsigned>(std::find(m_Modifiers.begin(), m_Modifiers.end(), pModifier) - m_Modifiers.begin());
}

AnimationModifier* AnimationChainModifier::GetModifier(unsigned uiIndex) const
{
    return uiIndex < m_Modifiers.size() ? m_Modifiers[uiIndex] : nullptr;
}

unsigned AnimationChainModifier::RebuildChain()
{
    if (m_pChain != nullptr)
    {
        // Without emptying first, rebuilding a chain of two would leave four entries.
        m_pChain->RemoveAllAnimations();
        for (AnimationModifier* pModifier : m_Modifiers)
            m_pChain->AddAnimation(pModifier->GetAnimation(), pModifier->GetStartTime());
    }
    return GetNumberOfModifiers();
}

void AnimationChainModifier::OnValuesChanged(AnimationModifier* /*pModifier*/)
{
    RebuildChain();
}

void AnimationChainModifier::OnModifierReloaded(AnimationModifier* /*pModifier*/)
{
    RebuildChain();
}

} // namespace qev
