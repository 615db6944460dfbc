#include "SoundIDManager.h"

namespace qev
{

SoundIDManager::SoundIDManager() : IDManager(-1, 2, KIND_SOUND) {}

SoundIDManager::~SoundIDManager() = default;

int SoundIDManager::GetPropertiesClassVersion() const
{
    return 2;
}

} // namespace qev
