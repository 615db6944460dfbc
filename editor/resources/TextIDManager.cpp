#include "TextIDManager.h"

namespace qev
{

TextIDManager::TextIDManager() : IDManager(-1, 926, KIND_TEXT) {}

TextIDManager::~TextIDManager() = default;

} // namespace qev
