#ifndef ANIMATIONMODIFIERCACHE_H
#define ANIMATIONMODIFIERCACHE_H

#include "XmlCopyCache.h"

namespace qev
{

class AnimationModifier;

// The animation editor's copy buffer for one animation: copying keeps the
// modifier with its animation as XML text; every paste makes a new modifier
// with a new animation of its own from it. Never throws; failures are
// logged.
class AnimationModifierCache : public XmlCopyCache
{
public:
    AnimationModifierCache();
    ~AnimationModifierCache() override;

    // The copy of the modifier replaces the one kept; null keeps nothing.
    void Duplicate(AnimationModifier* pModifier);
    // A new modifier without parent, owned by the caller, bound to a new
    // animation under an ID of its own; as far as it could be read when the
    // text is broken; null while nothing is kept.
    AnimationModifier* CreateModifier() const;
};

} // namespace qev

#endif
