/*
 * Ties the shared ID bookkeeping to animations; the 0 passed on makes 1 the first project ID.
 */
#include "AnimationIDManager.h"

namespace qev
{

AnimationIDManager::AnimationIDManager() : IDManager(-1, 0, KIND_ANIMATION) {}

AnimationIDManager::~AnimationIDManager() = default;

int AnimationIDManager::GetPropertiesClassVersion() const
{
    return 1;
}

} // namespace qev
