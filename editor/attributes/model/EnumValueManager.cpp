/*
 * Maps value texts to names within enumerations that are themselves found by key. AddMapping
 * builds both levels, and the throwing lookups share Find, which takes the two halves of the log
 * line from its caller. HasMapping and Contains search for themselves, so a caller can test first
 * without a log entry or an exception.
 */
#include "EnumValueManager.h"

#include "CGUIComponentRegistry.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "MapNotAvailableException.h"
#include "MappingNotAvailableException.h"


// The value becomes text before it is stored: 4294967295 is cast to -1 and filed under "-1", so a
// lookup for "4294967295" misses it.
void qev::EnumValueManager::AddMapping(const Qo_String& key, unsigned value, const Qo_String& name, Qo_UByte builtIn)
{
    auto found = m_Enumerations.find(key);
    if (found == m_Enumerations.end())
    {
        Enumeration enumeration;
        enumeration.builtIn = builtIn;
        // The new enumeration is still empty here; the iterator then serves the common insertion
        // below for new and existing keys alike.
        found = m_Enumerations.emplace(key, enumeration).first;
    }
    // "%d" also for the unsigned value: values above 2147483647 read as
    // negative, as the attributes write them.
    found->second.values.emplace(Qo_String(static_cast<int>(value)), name);
}

const qev::EnumValueManager::Enumeration& qev::EnumValueManager::Find(const Qo_String& key, const char* missingPrefix,
                                                                      const char* missingSuffix) const
{
    const auto found = m_Enumerations.find(key);
    if (found == m_Enumerations.end())
    {
        LogError(Qo_String(missingPrefix) + key + missingSuffix);
        throw MapNotAvailableException();
    }
    return found->second;
}

qev::EnumValueManager::EnumMap_t& qev::EnumValueManager::GetEnumMap(const Qo_String& key)
{
    // Find is const, while callers of this getter may edit the map. The cast is sound because this
    // method is not const itself.
    return const_cast<Enumeration&>(
               Find(key, "EnumValueManager::GetEnumMap: Map with tag ", " not available.\n"))
        .values;
}

const qev::EnumValueManager::EnumMap_t& qev::EnumValueManager::GetConstEnumMap(const Qo_String& key) const
{
    return Find(key, "EnumValueManager::GetConstEnumMap: Map with tag ", " not available.\n").values;
}

Qo_String qev::EnumValueManager::GetName(const Qo_String& key, const Qo_String& valueText) const
{
    const EnumMap_t& values = Find(key, "EnumValueManager::GetName: Map with key ", " does not exist.\n").values;
    const auto found = values.find(valueText);
    if (found == values.end())
    {
        LogError(Qo_String("EnumValueManager::GetName: No mapping available for value ") + valueText + ".\n");
        throw MappingNotAvailableException();
    }
    return found->second;
}

Qo_String qev::EnumValueManager::GetValue(const Qo_String& key, const Qo_String& name) const
{
    const EnumMap_t& values = Find(key, "EnumValueManager::GetValue: Map with key ", " does not exist.\n").values;
    // The map is ordered by value text, so a name needs a walk through the entries. If 2 and 10
    // share a name, the result is "10", since that text sorts before "2".
    for (const auto& entry : values)
    {
        if (entry.second == name)
            return entry.first;
    }
    LogError(Qo_String("EnumValueManager::GetValue: Value ") + name + " does not exist.\n");
    throw MappingNotAvailableException();
}

bool qev::EnumValueManager::GetStringValues(const Qo_String& key, std::vector<Qo_String>& names) const
{
    const EnumMap_t& values =
        Find(key, "EnumValueManager::GetStringValues: Map with key ", " does not exist.\n").values;
    for (const auto& entry : values)
        names.push_back(entry.second);
    return true;
}

bool qev::EnumValueManager::HasMapping(const Qo_String& key, const Qo_String& valueText) const
{
    const auto found = m_Enumerations.find(key);
    // The end test must come first, as the second half dereferences the iterator.
    return found != m_Enumerations.end() && found->second.values.find(valueText) != found->second.values.end();
}

bool qev::EnumValueManager::Contains(const Qo_String& key) const
{
    return m_Enumerations.find(key) != m_Enumerations.end();
}

void qev::EnumValueManager::RemoveCustomMappings()
{
    // The flag belongs to the whole enumeration and comes from the first AddMapping for its key,
    // so the values go or stay together.
    std::erase_if(m_Enumerations, [](const auto& entry) { return entry.second.builtIn == 0; });
}
