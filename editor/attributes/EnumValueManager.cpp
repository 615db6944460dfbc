/*
 * Keeps one map per key from value text to name. AddMapping fills it, and GetValue searches it
 * backwards, from name to value text, logging before it throws. Contains lets a caller test a key
 * without that exception.
 */
#include "EnumValueManager.h"

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "MapNotAvailableException.h"
#include "MappingNotAvailableException.h"
#include "Qo_Format.h"

namespace qev
{

namespace
{
void LogError(const Qo_String& message)
{
    const Qo_String none;
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, none, none);
}
} // namespace

void EnumValueManager::AddMapping(const Qo_String& key, unsigned value, const Qo_String& name, bool bBuiltIn)
{
    auto found = m_Enumerations.find(key);
    if (found == m_Enumerations.end())
    {
        found = m_Enumerations.emplace(key, Enumeration_t()).first;
        // Set only on creation; later calls for the same key leave the flag as it is.
        found->second.bBuiltIn = bBuiltIn;
    }
    char text[16];
    // The cast makes values above INT_MAX negative: 4294967295 is stored as "-1".
    Qo_Snprintf(text, sizeof(text), "%d", static_cast<int>(value));
    found->second.values.emplace(Qo_String(text), name);
}

bool EnumValueManager::Contains(const Qo_String& key) const
{
    return m_Enumerations.find(key) != m_Enumerations.end();
}

Qo_String EnumValueManager::GetValue(const Qo_String& key, const Qo_String& name) const
{
    const auto found = m_Enumerations.find(key);
    if (found == m_Enumerations.end())
    {
        LogError(Qo_String("EnumValueManager::GetValue: Map with key ") + key + " does not exist.\n");
        throw MapNotAvailableException();
    }
    // The map is ordered by value text, not by name, so finding a name takes a linear scan.
    for (const auto& entry : found->second.values)
    {
        if (entry.second == name)
            return entry.first;
    }
    LogError(Qo_String("EnumValueManager::GetValue: Value ") + name + " does not exist.\n");
    throw MappingNotAvailableException();
}

} // namespace qev
