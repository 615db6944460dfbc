/*
 * Keeps a chain as the text its own XML writer produces inside Store, and rebuilds it by running
 * the matching reader inside Load on a fresh AnimationChainModifier.
 */
#include "AnimationChainModifierCache.h"

#include "AnimationChainModifier.h"

namespace qev
{

AnimationChainModifierCache::AnimationChainModifierCache() : XmlCopyCache("AnimationChainModifierCache")
{
}

AnimationChainModifierCache::~AnimationChainModifierCache() = default;

void AnimationChainModifierCache::Duplicate(const Qo_String& name, AnimationChainModifier* pChain)
{
    // A null chain writes nothing, yet the name is still replaced.
    Store([pChain] {
        if (pChain != nullptr)
            pChain->WriteWithAnimations();
    });
    m_Name = name;
}

AnimationChainModifier* AnimationChainModifierCache::CreateChainModifier() const
{
    if (GetText().empty())
        return nullptr;
    auto* pChain = new AnimationChainModifier(0);
    Load([pChain] { pChain->ReadWithAnimations(); });
    return pChain;
}

} // namespace qev
