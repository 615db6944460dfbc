#ifndef ANIMATIONSTATECACHE_H
#define ANIMATIONSTATECACHE_H

#include "XmlCopyCache.h"

namespace qev
{

class AnimationIDManager;

// The whole state of the project's animation chains as XML text: the
// framework's animations and chains and the chains' IDs with their
// animations, every number as it was. The undo history keeps one before and
// one after each edit of the animation editor. Never throws; failures are
// logged.
class AnimationStateCache : public XmlCopyCache
{
public:
    AnimationStateCache();
    ~AnimationStateCache() override;

    // The manager's state now replaces the one kept.
    void Duplicate(AnimationIDManager& manager);
    // The manager's chains become the kept ones; false (logged) when nothing
    // is kept or the text cannot be read.
    bool Restore(AnimationIDManager& manager) const;
    bool IsSameAs(const AnimationStateCache& other) const { return GetText() == other.GetText(); }
};

} // namespace qev

#endif
