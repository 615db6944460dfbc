/*
 * Keeps the state an animation ID manager writes of its chains as text in the base class and has a
 * manager read it back from there.
 */
#include "AnimationStateCache.h"

#include "AnimationIDManager.h"

namespace qev
{

AnimationStateCache::AnimationStateCache() : XmlCopyCache("AnimationStateCache")
{
}

AnimationStateCache::~AnimationStateCache() = default;

void AnimationStateCache::Duplicate(AnimationIDManager& manager)
{
    Store([&manager] { manager.WriteChainState(); });
}

bool AnimationStateCache::Restore(AnimationIDManager& manager) const
{
    return Load([&manager] { manager.ReadChainState(); });
}

} // namespace qev
