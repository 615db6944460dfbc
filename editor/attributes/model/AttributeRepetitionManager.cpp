/*
 * Stores runs of records in a map keyed by count tag. Add fills it, and both getters go through
 * Find, so a tag without a group is logged and thrown alike, only under a different operation
 * name. The getters return references into the map, which end when RemoveCustomGroups erases the
 * group.
 */
#include "AttributeRepetitionManager.h"

#include "CGUIComponentRegistry.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "IllegalCountTagException.h"


void qev::AttributeRepetitionManager::Add(const Qo_String& countTag, const AttributeVector& preamble,
                                          const AttributeVector& attributes, const bool& builtIn)
{
    // This comes before the duplicate check, so an entry without records under a tag already in
    // use returns quietly instead of throwing. An empty preamble is accepted.
    if (countTag.IsEmpty() || attributes.empty())
        return;
    // The emplace below would quietly keep the old group, so a duplicate has to be caught here.
    if (Contains(countTag))
    {
        LogError(Qo_String("AttributeRepetitionManager::Add: An attribute repetition with the count tag '") + countTag +
                 "' already exists.\n");
        throw IllegalCountTagException(countTag);
    }
    m_Groups.emplace(countTag, Group{preamble, attributes, static_cast<Qo_UByte>(builtIn ? 1 : 0)});
}

const qev::AttributeRepetitionManager::Group& qev::AttributeRepetitionManager::Find(const Qo_String& countTag,
                                                                                    const char* operation) const
{
    const auto found = m_Groups.find(countTag);
    if (found == m_Groups.end())
    {
        LogError(Qo_String(operation) + ": Count tag '" + countTag + "' not found.\n");
        throw IllegalCountTagException(countTag);
    }
    return found->second;
}

const qev::AttributeVector& qev::AttributeRepetitionManager::GetAttributes(const Qo_String& countTag) const
{
    return Find(countTag, "AttributeRepetitionManager::GetAttributes").attributes;
}

const qev::AttributeVector& qev::AttributeRepetitionManager::GetPreamble(const Qo_String& countTag) const
{
    return Find(countTag, "AttributeRepetitionManager::GetPreamble").preamble;
}

bool qev::AttributeRepetitionManager::Contains(const Qo_String& countTag) const
{
    return m_Groups.find(countTag) != m_Groups.end();
}

void qev::AttributeRepetitionManager::RemoveCustomGroups()
{
    std::erase_if(m_Groups, [](const auto& entry) { return entry.second.builtIn == 0; });
}
