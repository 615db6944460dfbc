#include "TextIDManager.h"

namespace qev
{

TextIDManager::TextIDManager() : IDManager(-1, 926, KIND_TEXT) {}

TextIDManager::~TextIDManager() = default;

int TextIDManager::GetPropertiesClassVersion() const
{
    return 1;
}

} // namespace qev
