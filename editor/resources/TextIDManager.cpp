/*
 * Sets the number range of the text IDs and keeps two font names, picked by type.
 */
#include "TextIDManager.h"

namespace qev
{

TextIDManager::TextIDManager() : IDManager(-1, 926, KIND_TEXT) {}

TextIDManager::~TextIDManager() = default;

int TextIDManager::GetPropertiesClassVersion() const
{
    return 1;
}

void TextIDManager::SetActiveFont(int type, const Qo_String& fontName)
{
    // The type is the array index, so 2 or -1 must not get through.
    if (type == 0 || type == 1)
        m_ActiveFonts[type] = fontName;
}

Qo_String TextIDManager::GetActiveFont(int type) const
{
    return type == 0 || type == 1 ? m_ActiveFonts[type] : Qo_String();
}

} // namespace qev
