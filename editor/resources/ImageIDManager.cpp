#include "ImageIDManager.h"

namespace qev
{

ImageIDManager::ImageIDManager() : IDManager(-78, 765, KIND_IMAGE) {}

ImageIDManager::~ImageIDManager() = default;

int ImageIDManager::GetPropertiesClassVersion() const
{
    return 3;
}

} // namespace qev
