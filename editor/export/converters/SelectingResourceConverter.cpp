/*
 * Keeps the map from format code to converter in which a subclass finds the one for a file;
 * register converters before calling SetParameter, because one added later does not receive the
 * earlier values.
 */
#include "SelectingResourceConverter.h"

namespace qev
{

SelectingResourceConverter::~SelectingResourceConverter() = default;

void SelectingResourceConverter::SetParameter(Qo_UInt32 uiCode, const CGUIValue& value)
{
    for (const auto& entry : m_Converters)
        entry.second->SetParameter(uiCode, value);
}

void SelectingResourceConverter::RegisterConverter(Qo_UInt32 uiFormat, ResourceConverter* pConverter)
{
    m_Converters.emplace(uiFormat, pConverter);
}

ResourceConverter* SelectingResourceConverter::FindConverter(Qo_UInt32 uiFormat) const
{
    const auto found = m_Converters.find(uiFormat);
    return found == m_Converters.end() ? nullptr : found->second;
}

} // namespace qev
