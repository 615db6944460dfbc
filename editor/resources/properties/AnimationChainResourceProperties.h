#ifndef ANIMATIONCHAINRESOURCEPROPERTIES_H
#define ANIMATIONCHAINRESOURCEPROPERTIES_H

#include "BaseResourceProperties.h"

namespace qev
{

class AnimationChainModifier;

// One animation chain ID's record: the editor's wrapper of the chain, or
// none. The record does not own it, and streams nothing itself: the
// animation ID manager writes and reads the chain.
class AnimationChainResourceProperties : public BaseResourceProperties
{
public:
    AnimationChainResourceProperties() = default;
    explicit AnimationChainResourceProperties(AnimationChainModifier* pChainModifier)
        : m_pChainModifier(pChainModifier)
    {
    }
    AnimationChainResourceProperties(const AnimationChainResourceProperties&) = default;
    AnimationChainResourceProperties& operator=(const AnimationChainResourceProperties&) = default;
    ~AnimationChainResourceProperties() = default;

    void ReadFromStream(int version) override;
    void WriteToStream() override;

    AnimationChainModifier* GetChainModifier() const { return m_pChainModifier; }
    void SetChainModifier(AnimationChainModifier* pChainModifier) { m_pChainModifier = pChainModifier; }

private:
    AnimationChainModifier* m_pChainModifier = nullptr;
};

} // namespace qev

#endif
