#include "FontIDManager.h"

namespace qev
{

FontIDManager::FontIDManager() : IDManager(-3, 7, KIND_FONT) {}

FontIDManager::~FontIDManager() = default;

} // namespace qev
