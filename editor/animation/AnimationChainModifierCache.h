#ifndef ANIMATIONCHAINMODIFIERCACHE_H
#define ANIMATIONCHAINMODIFIERCACHE_H

#include "Qo_String.h"
#include "XmlCopyCache.h"

namespace qev
{

class AnimationChainModifier;

// The animation editor's copy buffer for one animation chain: copying keeps
// the chain with all its animations as XML text, and the chain's ID name;
// every paste makes a new chain modifier with a new framework chain and new
// animations from it. Never throws; failures are logged.
class AnimationChainModifierCache : public XmlCopyCache
{
public:
    AnimationChainModifierCache();
    ~AnimationChainModifierCache() override;

    // The copy of the chain and the name replace the ones kept.
    void Duplicate(const Qo_String& name, AnimationChainModifier* pChain);
    Qo_String GetName() const { return m_Name; }
    // A new chain modifier, owned by the caller, with a new framework chain
    // under a chain ID of its own and new animations; as far as it could be
    // read when the text is broken; null while nothing is kept.
    AnimationChainModifier* CreateChainModifier() const;

private:
    Qo_String m_Name;
};

} // namespace qev

#endif
