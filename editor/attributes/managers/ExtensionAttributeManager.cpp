/*
 * Registers classes by ID, each with a name and the attribute records its prototype writes when
 * streamed once at registration. Later lookups return copies of those records, so the prototype is
 * not needed again. Lookups by ID or name log and throw when nothing matches, while FindName just
 * reports false.
 */
#include "ExtensionAttributeManager.h"

#include "CGUIComponentRegistry.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "CGUIStreamableObject.h"
#include "CommonHelpers.h"
#include "EditorStreamWriter.h"
#include "IllegalExtensionIDException.h"
#include "IllegalExtensionNameException.h"
#include "Qo_Format.h"

#include <algorithm>


void qev::ExtensionAttributeManager::AttributeVectorStreamer::SetAttribute(const Qo_String& tag,
                                                                          const Qo_String& value, int type)
{
    m_Records.push_back(AttributeRecord{tag, value, type, -1});
}

qev::ExtensionAttributeManager::~ExtensionAttributeManager() = default;

bool qev::ExtensionAttributeManager::AddExtension(const int& classID, const Qo_String& name,
                                                  CGUIStreamableObject* pPrototype, const bool& bReportDuplicate)
{
    const auto inserted = m_Entries.emplace(classID, Entry{name, AttributeVector()});
    if (!inserted.second)
    {
        // A quiet duplicate counts as success, yet the first name and records stay and the new
        // prototype is not streamed.
        if (!bReportDuplicate)
            return true;
        char hex[16];
        Qo_Snprintf(hex, sizeof(hex), "0x%X", static_cast<unsigned>(classID));
        LogError(Qo_String("ExtensionAttributeManager::AddExtension: ID already exists. (") + hex + " " + name +
                 ")\n");
        return false;
    }
    if (pPrototype != nullptr)
    {
        AttributeVectorStreamer streamer;
        {
            // The inner scope ends the writer before the records are read, and the streamer it
            // points to outlives it.
            EditorStreamWriter writer(&streamer);
            pPrototype->WriteToStream(false);
        }
        inserted.first->second.prototype = streamer.GetAttributeVector();
    }
    return true;
}

qev::AttributeVector qev::ExtensionAttributeManager::GetAttributeVector(const int& classID) const
{
    const auto found = m_Entries.find(classID);
    if (found == m_Entries.end())
    {
        LogError(Qo_String("ExtensionAttributeManager::GetAttributeVector: ID ") + Qo_String(classID) +
                 " not registered.\n");
        throw IllegalExtensionIDException();
    }
    return found->second.prototype;
}

int qev::ExtensionAttributeManager::GetName(const Qo_String& name) const
{
    // Despite its name the method returns the ID; entries are visited in ID order, so the lowest
    // ID wins when names repeat.
    for (const auto& entry : m_Entries)
    {
        if (entry.second.name == name)
            return entry.first;
    }
    LogError(Qo_String("ExtensionAttributeManager::GetName: Name ") + name + " not found.\n");
    throw IllegalExtensionNameException();
}

bool qev::ExtensionAttributeManager::FindName(const Qo_String& idText, Qo_String& name) const
{
    const auto found = m_Entries.find(CommonHelpers::StringToInt(idText));
    if (found == m_Entries.end())
        return false;
    // Written only on a match; otherwise the caller's string keeps its content.
    name = found->second.name;
    return true;
}

void qev::ExtensionAttributeManager::GetNames(std::vector<Qo_String>& names) const
{
    for (const auto& entry : m_Entries)
        names.push_back(entry.second.name);
}

void qev::ExtensionAttributeManager::GetSortedNames(std::vector<Qo_String>& names) const
{
    // The whole list is sorted, names the caller passed in included.
    GetNames(names);
    // The name of ID 0 is taken out before sorting and put back in front. With 0 = "M", 1 = "Z"
    // and 2 = "A" the result is M, A, Z.
    const auto none = m_Entries.find(0);
    if (none != m_Entries.end())
    {
        const auto first = std::find(names.begin(), names.end(), none->second.name);
        if (first != names.end())
            names.erase(first);
    }
    std::sort(names.begin(), names.end());
    if (none != m_Entries.end())
        names.insert(names.begin(), none->second.name);
}

void qev::ExtensionAttributeManager::RemoveCustomExtensions()
{
    // Erases from the first ID above 0, so ID 0 and negative IDs stay. IDs are signed: one with
    // the top bit set, such as 0x80000001, is negative and survives.
    m_Entries.erase(m_Entries.upper_bound(0), m_Entries.end());
}

void qev::ExtensionAttributeManager::Clear()
{
    m_Entries.clear();
}
