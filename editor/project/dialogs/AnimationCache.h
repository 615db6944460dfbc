#ifndef ANIMATIONCACHE_H
#define ANIMATIONCACHE_H

#include "XmlCopyCache.h"

class CGUIAnimation;

namespace qev
{

// Keeps one animation as XML text without line breaks and makes a new
// animation from it as often as asked.
class AnimationCache : public XmlCopyCache
{
public:
    AnimationCache();
    ~AnimationCache() override;

    // Replaces the cached text with the animation's; what could not be
    // written is logged and the text holds what was.
    void Duplicate(CGUIAnimation* pAnimation);
    // A new animation owned by the caller; null when nothing is cached or
    // the text cannot be read (logged).
    CGUIAnimation* CreateObject() const;
};

} // namespace qev

#endif
