/*
 * Turns an animation into text and back by passing the framework's stream writer and animation
 * factory as callbacks to the base class's Store and Load.
 */
#include "AnimationCache.h"

#include "CGUIAnimation.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamWriter.h"

namespace qev
{

AnimationCache::AnimationCache() : XmlCopyCache("AnimationCache")
{
}

AnimationCache::~AnimationCache() = default;

void AnimationCache::Duplicate(CGUIAnimation* pAnimation)
{
    Store([pAnimation] { CGUIStreamWriter::GetInstance()->WriteGUIAnimation(pAnimation); });
}

CGUIAnimation* AnimationCache::CreateObject() const
{
    // Stays null if Load does not run the callback or the read throws before the assignment.
    CGUIAnimation* pAnimation = nullptr;
    Load([&pAnimation] {
        pAnimation = CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadAnimationFromStream();
    });
    return pAnimation;
}

} // namespace qev
