#ifndef IDSETMANAGER_H
#define IDSETMANAGER_H

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "IDManager.h"
#include "IDNotFoundException.h"
#include "IllegalResourceIDException.h"
#include "InvalidIDException.h"
#include "InvalidSetNameException.h"
#include "NotEnoughSetsException.h"
#include "Qo_String.h"

#include <map>
#include <vector>

namespace qev
{

// An ID manager whose project IDs carry one record of type T in each of
// several named resource sets, one of them active. Every set holds a record
// under the name of every project ID and nothing else; the active set's
// records are the ones handed to the framework. There is always at least one
// set; a fresh or reset manager has the one empty set "Default". A refused
// operation is logged and changes nothing. GUI thread only.
template <typename T>
class IDSetManager : public IDManager
{
public:
    // ID name to record, in the framework's string order.
    using PropertyMap_t = std::map<Qo_String, T>;

    IDSetManager(int lowestID, int userStartTagID, IDManagerKind_t kind);

    // The project IDs go (the observers are told), and the sets with them:
    // only an empty, active "Default" stays.
    void Reset() override;
    // The ID's record of every set, in set-name order.
    void WriteSubclassSpecificData(const IDTableEntry_t& entry) override;
    // The set names, then the ID list. The kinds write their record class
    // version before this.
    void WriteClassData() override;
    // Reads the ID's record of every set, in set-name order.
    void ReadSubclassSpecificData(int id, int version) override;
    // The file's sets replace every set (the project IDs go first); the
    // active set name stays as it was, and the next selection also loads the
    // resources.
    int ReadClassData(int version) override;
    ~IDSetManager() override;
    // Hands every record of the set to the framework under its ID; with
    // bRequest the resources are also loaded.
    virtual void ActivateSet(PropertyMap_t& set, const bool& bRequest) = 0;

    // A new set: copies of the source set's records, or default records for
    // an empty source. An empty name or one in use is false; a source that
    // names no set throws InvalidSetNameException. The active set stays.
    bool AddSet(const Qo_String& name, const Qo_String& source);
    // Removing the active set first selects the first other set in name
    // order; the observers are told while the set still exists. An unknown
    // name throws InvalidSetNameException, the last set
    // NotEnoughSetsException.
    void RemoveSet(const Qo_String& name);
    // The active set stays active under its new name. Equal or empty names
    // are false; a new name in use or an unknown old name throws
    // InvalidSetNameException.
    bool RenameSet(const Qo_String& oldName, const Qo_String& newName);
    // Makes the set active and hands its records to the framework; the
    // active set again does nothing, except for the first selection after a
    // project file was read, which also loads the resources. An unknown name
    // throws InvalidSetNameException. Nobody is told.
    void SelectSet(const Qo_String& name);
    bool HasSet(const Qo_String& name) const;
    // An unknown name throws InvalidSetNameException.
    PropertyMap_t& GetPropertyMap(const Qo_String& name);
    unsigned GetNumberOfSets() const { return static_cast<unsigned>(m_Sets.size()); }
    Qo_String GetActiveSetName() const override { return m_ActiveSetName; }
    std::vector<Qo_String> GetSetNames() const override
    {
        std::vector<Qo_String> names;
        for (const auto& set : m_Sets)
            names.push_back(set.first);
        return names;
    }

    // Standard IDs have no records; they are added as in every ID manager.
    using IDManager::AddID;
    // Adds the ID with notification (its refusal leaves the sets alone), then
    // the same record under its name in every set.
    void AddID(int id, const Qo_String& name, const T& record);
    // Replaces the record in the active set only and tells the observers.
    bool ChangeText(const Qo_String& idName, const T& record);
    // A copy of the record in the active set; a name without one throws
    // InvalidIDException.
    T GetIDProperties(const Qo_String& idName) const;
    // The records of every set move to the new name, then the ID itself is
    // renamed. A set without a record under the current name throws
    // InvalidIDException before anything changes.
    bool RenameID(int id, const Qo_String& newName) override;

protected:
    // Leaves no set but an empty active "Default".
    void ResetSets();

    // For kinds whose project IDs are dynamic slots of a framework table.
    // Hands every project ID to freeSlot(id).
    template <typename FreeSlot>
    void FreeUserSlots(FreeSlot freeSlot);
    // The class data of a file: the slots of the IDs held are freed first,
    // so that the file's IDs can take their numbers; then takeSlots(count)
    // takes one slot per ID read, also for those read before a failure, so
    // that each ID keeps a slot of its own.
    template <typename FreeSlot, typename TakeSlots>
    int ReadClassDataIntoSlots(int version, FreeSlot freeSlot, TakeSlots takeSlots);
    // Adds a standard ID with notification; an ID at or above the user start
    // tag logs the refusal and throws IllegalResourceIDException, adding
    // nothing.
    void AddStandardID(int id, const Qo_String& name, const char* refusal);
    // Adds the project ID in the slot taken for it, with its record in every
    // set; a refused name frees the slot with freeSlot(id) before the
    // IllegalResourceIDException leaves.
    template <typename FreeSlot>
    void AddIDInSlot(int id, const Qo_String& name, const T& record, FreeSlot freeSlot);
    // Removes a project ID with its records in every set and hands its
    // number to freeSlot. A standard ID or an unknown name is logged, also
    // as "<operation>: Caught an exception. Wrong ID?", and false, changing
    // nothing.
    template <typename FreeSlot>
    bool RemoveUserIDWithSlot(const Qo_String& name, const char* operation, FreeSlot freeSlot);
    // Logs "No set" + lead + the quoted name and throws
    // InvalidSetNameException.
    [[noreturn]] void ThrowUnknownSet(const char* operation, const Qo_String& name, const char* lead) const;

    std::map<Qo_String, PropertyMap_t> m_Sets;
    Qo_String m_ActiveSetName;
    // Set when a project file replaced the sets, until the next selection.
    bool m_bActivationPending;
};

// --- definitions -------------------------------------------------------------

template <typename T>
IDSetManager<T>::IDSetManager(int lowestID, int userStartTagID, IDManagerKind_t kind)
    : IDManager(lowestID, userStartTagID, kind), m_bActivationPending(false)
{
    ResetSets();
}

template <typename T>
IDSetManager<T>::~IDSetManager() = default;

template <typename T>
void IDSetManager<T>::ResetSets()
{
    m_Sets.clear();
    m_ActiveSetName = Qo_String("Default");
    m_Sets[m_ActiveSetName];
    m_bActivationPending = false;
}

template <typename T>
void IDSetManager<T>::Reset()
{
    IDManager::Reset();
    ResetSets();
}

template <typename T>
void IDSetManager<T>::WriteSubclassSpecificData(const IDTableEntry_t& entry)
{
    for (auto& set : m_Sets)
    {
        const auto record = set.second.find(entry.second.name);
        if (record != set.second.end())
            record->second.WriteToStream();
        else
            T().WriteToStream();
    }
}

template <typename T>
void IDSetManager<T>::WriteClassData()
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteInt(static_cast<int32_t>(m_Sets.size()), "NumberOfSets");
    for (const auto& set : m_Sets)
    {
        pWriter->WriteCommentTag("ResourcePropertySet");
        pWriter->WriteString(set.first, "SetName");
        pWriter->WriteCommentTag("/ResourcePropertySet");
    }
    IDManager::WriteClassData();
}

template <typename T>
void IDSetManager<T>::ReadSubclassSpecificData(int id, int version)
{
    const Qo_String name = GetIDName(id);
    for (auto& set : m_Sets)
        set.second[name].ReadFromStream(version);
}

template <typename T>
int IDSetManager<T>::ReadClassData(int version)
{
    IDManager::Reset();
    m_Sets.clear();
    m_bActivationPending = true;
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const int count = pReader->ReadInt("NumberOfSets");
    CheckCount(count, "NumberOfSets");
    for (int i = 0; i < count; ++i)
    {
        pReader->DeleteCommentTag("ResourcePropertySet");
        m_Sets[pReader->ReadString("SetName")];
        pReader->DeleteCommentTag("/ResourcePropertySet");
    }
    return IDManager::ReadClassData(version);
}

template <typename T>
template <typename FreeSlot>
void IDSetManager<T>::FreeUserSlots(FreeSlot freeSlot)
{
    std::vector<Qo_String> names;
    GetIDNamesByID(names);
    for (const Qo_String& name : names)
    {
        const int id = GetID(name, false);
        if (id > GetUserStartTagID())
            freeSlot(id);
    }
}

template <typename T>
template <typename FreeSlot, typename TakeSlots>
int IDSetManager<T>::ReadClassDataIntoSlots(int version, FreeSlot freeSlot, TakeSlots takeSlots)
{
    FreeUserSlots(freeSlot);
    int count = 0;
    try
    {
        count = IDSetManager<T>::ReadClassData(version);
    }
    catch (...)
    {
        takeSlots(GetNumberOfUserIDs());
        throw;
    }
    takeSlots(static_cast<unsigned>(count));
    return count;
}

template <typename T>
void IDSetManager<T>::AddStandardID(int id, const Qo_String& name, const char* refusal)
{
    if (id >= GetUserStartTagID())
    {
        LogError(Qo_String(refusal));
        throw IllegalResourceIDException();
    }
    IDManager::AddID(id, name, true);
}

template <typename T>
template <typename FreeSlot>
void IDSetManager<T>::AddIDInSlot(int id, const Qo_String& name, const T& record, FreeSlot freeSlot)
{
    try
    {
        AddID(id, name, record);
    }
    catch (IllegalResourceIDException&)
    {
        freeSlot(id);
        throw;
    }
}

template <typename T>
template <typename FreeSlot>
bool IDSetManager<T>::RemoveUserIDWithSlot(const Qo_String& name, const char* operation, FreeSlot freeSlot)
{
    try
    {
        const int id = RemoveID(name, true);
        for (auto& set : m_Sets)
            set.second.erase(name);
        freeSlot(id);
    }
    catch (IDNotFoundException&)
    {
        LogError(Qo_String(operation) + ": Caught an exception. Wrong ID?\n");
        return false;
    }
    catch (IllegalResourceIDException&)
    {
        LogError(Qo_String(operation) + ": Caught an exception. Wrong ID?\n");
        return false;
    }
    return true;
}

template <typename T>
void IDSetManager<T>::ThrowUnknownSet(const char* operation, const Qo_String& name, const char* lead) const
{
    LogError(Qo_String("IDSetManager::") + operation + ": No set" + lead + "'" + name + "' found.\n");
    throw InvalidSetNameException();
}

template <typename T>
bool IDSetManager<T>::AddSet(const Qo_String& name, const Qo_String& source)
{
    if (name.IsEmpty())
    {
        LogError(Qo_String("IDSetManager::AddSet: Set names must not be empty strings.\n"));
        return false;
    }
    if (HasSet(name))
    {
        LogError(Qo_String("IDSetManager::AddSet: A set named '") + name + "' already exists.\n");
        return false;
    }
    if (source.IsEmpty())
    {
        PropertyMap_t defaults;
        for (const auto& record : m_Sets[m_ActiveSetName])
            defaults.emplace(record.first, T());
        m_Sets.emplace(name, std::move(defaults));
    }
    else
    {
        const auto found = m_Sets.find(source);
        if (found == m_Sets.end())
            ThrowUnknownSet("AddSet", source, " named ");
        PropertyMap_t copy = found->second;
        m_Sets.emplace(name, std::move(copy));
    }
    NotifyObservers(CHANGE_SET_ADDED);
    return true;
}

template <typename T>
void IDSetManager<T>::RemoveSet(const Qo_String& name)
{
    const auto found = m_Sets.find(name);
    if (found == m_Sets.end())
        ThrowUnknownSet("RemoveSet", name, " named ");
    if (m_Sets.size() == 1)
    {
        LogError(Qo_String("IDSetManager::RemoveSet: Only one ID set currently exists. Removing nothing.\n"));
        throw NotEnoughSetsException();
    }
    if (name == m_ActiveSetName)
    {
        auto successor = m_Sets.begin();
        if (successor->first == name)
            ++successor;
        SelectSet(successor->first);
    }
    NotifyObservers(CHANGE_SET_REMOVED);
    m_Sets.erase(name);
}

template <typename T>
bool IDSetManager<T>::RenameSet(const Qo_String& oldName, const Qo_String& newName)
{
    if (oldName == newName)
    {
        LogError(Qo_String("IDSetManager::RenameSet: Same old and new names ('") + oldName + "').\n");
        return false;
    }
    if (oldName.IsEmpty() || newName.IsEmpty())
    {
        LogError(Qo_String("IDSetManager::RenameSet: Set names must not be empty strings.\n"));
        return false;
    }
    if (HasSet(newName))
    {
        LogError(Qo_String("IDSetManager::RenameSet: A set named '") + newName + "' already exists.\n");
        throw InvalidSetNameException();
    }
    const auto found = m_Sets.find(oldName);
    if (found == m_Sets.end())
        ThrowUnknownSet("RenameSet", oldName, " named ");
    PropertyMap_t records = std::move(found->second);
    m_Sets.erase(found);
    m_Sets.emplace(newName, std::move(records));
    if (m_ActiveSetName == oldName)
        m_ActiveSetName = newName;
    NotifyObservers(CHANGE_SET_RENAMED);
    return true;
}

template <typename T>
void IDSetManager<T>::SelectSet(const Qo_String& name)
{
    if (name == m_ActiveSetName && !m_bActivationPending)
        return;
    const auto found = m_Sets.find(name);
    if (found == m_Sets.end())
        ThrowUnknownSet("SelectSet", name, " named ");
    m_ActiveSetName = name;
    const bool bRequest = m_bActivationPending;
    ActivateSet(found->second, bRequest);
    m_bActivationPending = false;
}

template <typename T>
bool IDSetManager<T>::HasSet(const Qo_String& name) const
{
    return m_Sets.find(name) != m_Sets.end();
}

template <typename T>
typename IDSetManager<T>::PropertyMap_t& IDSetManager<T>::GetPropertyMap(const Qo_String& name)
{
    const auto found = m_Sets.find(name);
    if (found == m_Sets.end())
        ThrowUnknownSet("GetPropertyMap", name, " with name ");
    return found->second;
}

template <typename T>
void IDSetManager<T>::AddID(int id, const Qo_String& name, const T& record)
{
    IDManager::AddID(id, name, true);
    for (auto& set : m_Sets)
        set.second[name] = record;
}

template <typename T>
bool IDSetManager<T>::ChangeText(const Qo_String& idName, const T& record)
{
    const auto active = m_Sets.find(m_ActiveSetName);
    if (active == m_Sets.end())
    {
        LogError(Qo_String("IDSetManager::ChangeText: Active set name invalid.\n"));
        throw InvalidSetNameException();
    }
    active->second[idName] = record;
    NotifyObservers(CHANGE_ID_MODIFIED);
    return true;
}

template <typename T>
T IDSetManager<T>::GetIDProperties(const Qo_String& idName) const
{
    const auto active = m_Sets.find(m_ActiveSetName);
    if (active == m_Sets.end())
    {
        LogError(Qo_String("IDSetManager::GetIDProperties: Active set name invalid.\n"));
        throw InvalidSetNameException();
    }
    const auto record = active->second.find(idName);
    if (record == active->second.end())
    {
        LogError(Qo_String("IDSetManager::GetIDProperties: Unknown ID '") + idName + "'\n");
        throw InvalidIDException();
    }
    return record->second;
}

template <typename T>
bool IDSetManager<T>::RenameID(int id, const Qo_String& newName)
{
    if (!CheckRename(id, newName))
        return false;
    const Qo_String oldName = GetIDName(id);
    // Every set is checked before any changes, so that the sets never
    // disagree about the ID's name.
    for (const auto& set : m_Sets)
    {
        if (set.second.find(oldName) == set.second.end())
        {
            LogError(Qo_String("IDSetManager::GetIDProperties: Unknown ID '") + oldName + "'\n");
            throw InvalidIDException();
        }
    }
    for (auto& set : m_Sets)
    {
        auto record = set.second.find(oldName);
        T copy;
        copy = record->second;
        set.second.erase(record);
        set.second[newName] = copy;
    }
    return IDManager::RenameID(id, newName);
}

} // namespace qev

#endif
