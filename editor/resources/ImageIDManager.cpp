#include "ImageIDManager.h"

namespace qev
{

ImageIDManager::ImageIDManager() : IDManager(-78, 765, KIND_IMAGE) {}

ImageIDManager::~ImageIDManager() = default;

} // namespace qev
