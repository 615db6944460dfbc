#ifndef ANIMATIONCACHE_H
#define ANIMATIONCACHE_H

#include "AttributeReceiver.h"
#include "AttributeRecord.h"

#include <string>

class CGUIAnimation;

namespace qev
{

// Keeps one animation as XML text without line breaks and makes a new
// animation from it as often as asked.
class AnimationCache : public AttributeReceiver
{
public:
    AnimationCache();
    AnimationCache(const AnimationCache&) = delete;
    AnimationCache& operator=(const AnimationCache&) = delete;
    ~AnimationCache() override;

    void SetAttribute(const Qo_String& tag, const Qo_String& value, int type) override;

    // Replaces the cached text with the animation's; what could not be
    // written is logged and the text holds what was.
    void Duplicate(CGUIAnimation* pAnimation);
    // A new animation owned by the caller; null when nothing is cached or
    // the text cannot be read (logged).
    CGUIAnimation* CreateObject() const;

    const std::string& GetText() const { return m_Text; }

private:
    AttributeVector m_Records;
    std::string m_Text;
};

} // namespace qev

#endif
