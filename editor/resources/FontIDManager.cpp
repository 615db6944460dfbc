#include "FontIDManager.h"

namespace qev
{

FontIDManager::FontIDManager() : IDManager(-3, 7, KIND_FONT) {}

FontIDManager::~FontIDManager() = default;

int FontIDManager::GetPropertiesClassVersion() const
{
    return 3;
}

} // namespace qev
