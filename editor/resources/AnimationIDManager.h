#ifndef ANIMATIONIDMANAGER_H
#define ANIMATIONIDMANAGER_H

#include "IDManager.h"

namespace qev
{

// The IDs of the project's animations; the first one the project may use is 1.
class AnimationIDManager : public IDManager
{
public:
    AnimationIDManager();
    ~AnimationIDManager() override;

    int GetPropertiesClassVersion() const override;
};

} // namespace qev

#endif
