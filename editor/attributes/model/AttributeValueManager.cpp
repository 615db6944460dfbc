/*
 * Looks up help texts and limits in a map of maps, first by group tag, then by attribute tag.
 * AddMapping fills it, and both getters share Find, whose null result they turn into false before
 * touching any output.
 */
#include "AttributeValueManager.h"

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"

void qev::AttributeValueManager::AddMapping(const Qo_String& groupTag, const Qo_String& attributeTag,
                                            const Qo_String& description, const int& minimum, const int& maximum)
{
    // The index operator creates the group on first use, and from then on Contains answers true
    // for it.
    std::map<Qo_String, Entry>& group = m_Groups[groupTag];
    // The emplace does not overwrite: a second call for a pair logs and returns normally, and its
    // new limits are dropped.
    if (!group.emplace(attributeTag, Entry{description, minimum, maximum}).second)
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ", "AttributeValueManager::AddMapping: Mapping already exists.\n", "", "");
}

const qev::AttributeValueManager::Entry* qev::AttributeValueManager::Find(const Qo_String& groupTag,
                                                                          const Qo_String& attributeTag) const
{
    const auto group = m_Groups.find(groupTag);
    if (group == m_Groups.end())
        return nullptr;
    const auto entry = group->second.find(attributeTag);
    // The pointer leads into a map node, which later insertions do not move.
    return entry != group->second.end() ? &entry->second : nullptr;
}

bool qev::AttributeValueManager::GetDescription(const Qo_String& groupTag, const Qo_String& attributeTag,
                                                Qo_String& description) const
{
    const Entry* pEntry = Find(groupTag, attributeTag);
    if (pEntry == nullptr)
        return false;
    description = pEntry->description;
    return true;
}

bool qev::AttributeValueManager::GetLimits(const Qo_String& groupTag, const Qo_String& attributeTag, int& minimum,
                                           int& maximum) const
{
    const Entry* pEntry = Find(groupTag, attributeTag);
    if (pEntry == nullptr)
        return false;
    minimum = pEntry->minimum;
    maximum = pEntry->maximum;
    return true;
}

bool qev::AttributeValueManager::Contains(const Qo_String& groupTag) const
{
    return m_Groups.find(groupTag) != m_Groups.end();
}
