#ifndef ANIMATIONATTRIBUTEMANAGER_H
#define ANIMATIONATTRIBUTEMANAGER_H

#include "ExtensionAttributeManager.h"

class CGUIAnimation;

namespace qev
{

// The animation classes.
class AnimationAttributeManager : public ExtensionAttributeManager
{
public:
    // Registers an animation class; the prototype (may be null) stays the
    // caller's. A second registration of the ID keeps the first.
    bool AddAnimation(const int& classID, const Qo_String& name, CGUIAnimation* pPrototype);

    using ExtensionAttributeManager::GetAttributeVector;
    // The class's default records with their common animation block (from
    // "GUIAnimation" to "/GUIAnimation") taken from the current records, so
    // that timing and target survive a change of the animation class. Without
    // such a block in either vector the default records as they are.
    AttributeVector GetAttributeVector(const int& classID, const AttributeVector& current) const;
};

} // namespace qev

#endif
