#include "AnimationIDManager.h"

namespace qev
{

AnimationIDManager::AnimationIDManager() : IDManager(-1, 0, KIND_ANIMATION) {}

AnimationIDManager::~AnimationIDManager() = default;

} // namespace qev
