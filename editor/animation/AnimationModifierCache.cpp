/*
 * Copies a modifier by having it write itself, with its animation, into the text kept by the base
 * class, and pastes by letting a new modifier read that text.
 */
#include "AnimationModifierCache.h"

#include "AnimationModifier.h"

namespace qev
{

AnimationModifierCache::AnimationModifierCache() : XmlCopyCache("AnimationModifierCache")
{
}

AnimationModifierCache::~AnimationModifierCache() = default;

void AnimationModifierCache::Duplicate(AnimationModifier* pModifier)
{
    Store([pModifier] {
        if (pModifier != nullptr)
            pModifier->WriteWithAnimation();
    });
}

AnimationModifier* AnimationModifierCache::CreateModifier() const
{
    if (GetText().empty())
        return nullptr;
    auto* pModifier = new AnimationModifier(nullptr);
    // The result of Load is not consulted: broken text still yields a modifier.
    Load([pModifier] { pModifier->ReadWithAnimation(); });
    return pModifier;
}

} // namespace qev
