/*
 * Keeps one kind's IDs in two maps that mirror each other, by number and by name, so AddID,
 * RemoveID, RenameID and Reset change both together. These changes end by telling the observers,
 * in AddID and RemoveID if the caller's flag asks for it. AddID, RemoveID and Reset also mark the
 * table of unused numbers stale, and GetNumberOfUnusedIDsBelow rebuilds it at the next query. A
 * rename moves no number, so it leaves that table alone but has the open dialogs written before
 * the observers hear of it.
 */
#include "IDManager.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "CommonHelpers.h"
#include "IDManagerObserver.h"
#include "IDNotFoundException.h"
#include "IllegalResourceIDException.h"
#include "MyGUI.h"
#include "Workspace.h"

#include <algorithm>

namespace qev
{

namespace
{
// The stored dialogs refer to IDs by name; without an application object
// there are no dialogs to write.
void FlushOpenDialogs()
{
    // A missing CGUI instance and one that is no MyGUI both give null here, since dynamic_cast
    // passes null through.
    MyGUI* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pApplication != nullptr && pApplication->GetWorkspace() != nullptr)
        pApplication->GetWorkspace()->FlushDialogsToMemFiles();
}
} // namespace

void IDManager::Log(const char* prefix, const Qo_String& message)
{
    const Qo_String none;
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String(prefix), message, none, none);
}

void IDManager::LogError(const Qo_String& message)
{
    Log("ERROR: ", message);
}

// The 256 counts are not read: m_HighestIDSeen starts at the user start tag, so
// GetNumberOfUnusedIDsBelow answers without the table until a change marks it stale.
IDManager::IDManager(int lowestID, int userStartTagID, IDManagerKind_t kind)
    : m_UnusedIDCounts(256, 0), m_Kind(kind), m_LowestID(lowestID), m_UserStartTagID(userStartTagID),
      m_HighestIDSeen(userStartTagID), m_bUnusedIDCountsStale(false)
{
}

IDManager::~IDManager()
{
    m_Observers.RemoveAll();
}

void IDManager::Reset()
{
    // upper_bound starts past the start tag, so the tag's own ID stays. The name goes first, as it
    // is read from the entry that is erased next.
    for (auto entry = m_IDs.upper_bound(m_UserStartTagID); entry != m_IDs.end();)
    {
        m_Names.erase(entry->second.name);
        entry = m_IDs.erase(entry);
    }
    m_HighestIDSeen = m_UserStartTagID;
    m_bUnusedIDCountsStale = true;
    NotifyObservers(CHANGE_ID_REMOVED);
}

int IDManager::GetHighestID() const
{
    return m_IDs.empty() ? m_LowestID : m_IDs.rbegin()->first;
}

unsigned IDManager::GetNumberOfUserIDs() const
{
    return static_cast<unsigned>(std::distance(m_IDs.upper_bound(m_UserStartTagID), m_IDs.end()));
}

void IDManager::AddID(int id, const Qo_String& name, const bool& bNotify)
{
    // Both tests come before the first change, so a throw leaves the two maps matching.
    if (HasID(id))
    {
        LogError(Qo_String("IDManager::AddID: ID ") + Qo_String(id) + " already exists.\n");
        throw IllegalResourceIDException();
    }
    if (HasName(name))
    {
        LogError(Qo_String("IDManager::AddID: ID ") + name + " already exists.\n");
        throw IllegalResourceIDException();
    }
    m_IDs[id] = IDEntry_t{name, 0};
    m_Names[name] = id;
    // Removing an ID does not lower this mark, so numbers freed at the top still count as gaps
    // until Reset.
    m_HighestIDSeen = std::max(m_HighestIDSeen, id);
    m_bUnusedIDCountsStale = true;
    if (bNotify)
        NotifyObservers(CHANGE_ID_ADDED);
}

// Looks the name up in both maps and throws IDNotFoundException for an unknown one,
// IllegalResourceIDException for a standard ID. With a start tag of 904, the name of 904 is
// refused and that of 905 is removed.
int IDManager::RemoveID(const Qo_String& name, const bool& bNotify)
{
    const auto named = m_Names.find(name);
    const auto entry = named != m_Names.end() ? m_IDs.find(named->second) : m_IDs.end();
    if (entry == m_IDs.end())
    {
        LogError(Qo_String("IDManager::RemoveID: No ID ") + name + " found.\n");
        throw IDNotFoundException();
    }
    if (entry->first <= m_UserStartTagID)
    {
        LogError(Qo_String("IDManager::RemoveID: ID ") + name + " is not an application ID.\n");
        throw IllegalResourceIDException();
    }
    const int id = entry->first;
    m_Names.erase(named);
    m_IDs.erase(entry);
    m_bUnusedIDCountsStale = true;
    if (bNotify)
        NotifyObservers(CHANGE_ID_REMOVED);
    return id;
}

// Runs all three tests without stopping at the first failure, so one call logs each reason. An
// ID's present name counts as in use, so renaming it to itself is refused.
bool IDManager::CheckRename(int id, const Qo_String& newName) const
{
    bool bResult = true;
    if (!CommonHelpers::IsValidCIdentifier(newName))
    {
        Log("INFO: ", Qo_String("IDManager::RenameID: ID ") + newName + " is not a valid C Identifier!\n");
        bResult = false;
    }
    if (!HasID(id))
    {
        Log("INFO: ", Qo_String("IDManager::RenameID: ID ") + Qo_String(id) + " does not exist.\n");
        bResult = false;
    }
    if (HasName(newName))
    {
        Log("INFO: ", Qo_String("IDManager::RenameID: ID ") + newName + " already exists.\n");
        return false;
    }
    return bResult;
}

bool IDManager::RenameID(int id, const Qo_String& newName)
{
    if (!CheckRename(id, newName))
        return false;
    // CheckRename has made sure that the ID exists; otherwise operator[] would add an empty entry.
    IDEntry_t& entry = m_IDs[id];
    // The old name must leave m_Names while the entry still holds it. The new entry starts with a
    // usage count of 0.
    m_Names.erase(entry.name);
    m_Names[newName] = id;
    entry = IDEntry_t{newName, 0};
    FlushOpenDialogs();
    NotifyObservers(CHANGE_ID_MODIFIED);
    return true;
}

int IDManager::GetID(const Qo_String& name, bool bMustExist) const
{
    const auto found = m_Names.find(name);
    if (found != m_Names.end())
        return found->second;
    if (bMustExist)
    {
        LogError(Qo_String("IDManager::GetID: No ID for name '") + name + "' found.\n");
        throw IDNotFoundException();
    }
    return 0;
}

bool IDManager::HasID(int id) const
{
    return m_IDs.find(id) != m_IDs.end();
}

bool IDManager::HasName(const Qo_String& name) const
{
    return m_Names.find(name) != m_Names.end();
}

Qo_String IDManager::GetIDName(int id) const
{
    const auto found = m_IDs.find(id);
    return found != m_IDs.end() ? found->second.name : Qo_String();
}

Qo_String IDManager::GetIDName(const Qo_String& idText) const
{
    return GetIDName(CommonHelpers::StringToInt(idText));
}

// Counts the free project numbers up to and including id. With a start tag of 904 and IDs 905 and
// 907, the table holds 0, 1, 1 for 905 to 907; 906 gives 1, and 910 gives 1 plus the 3 numbers
// past 907, so 4.
int IDManager::GetNumberOfUnusedIDsBelow(int id)
{
    if (m_bUnusedIDCountsStale)
    {
        m_UnusedIDCounts.assign(static_cast<size_t>(m_HighestIDSeen - m_UserStartTagID), 0);
        int count = 0;
        for (int n = m_UserStartTagID + 1; n <= m_HighestIDSeen; ++n)
        {
            if (!HasID(n))
                ++count;
            m_UnusedIDCounts[static_cast<size_t>(n - m_UserStartTagID - 1)] = count;
        }
        m_bUnusedIDCountsStale = false;
    }
    // Outside the project's range the table has no entry: nothing lies below
    // a standard ID, and past the highest ID seen every number is a gap.
    if (id <= m_UserStartTagID)
        return 0;
    if (id > m_HighestIDSeen)
    {
        const int atHighest =
            m_HighestIDSeen > m_UserStartTagID ? m_UnusedIDCounts[static_cast<size_t>(m_HighestIDSeen - m_UserStartTagID - 1)] : 0;
        return atHighest + (id - m_HighestIDSeen);
    }
    return m_UnusedIDCounts[static_cast<size_t>(id - m_UserStartTagID - 1)];
}

// Puts the name of ID 0 first and the rest in sorted order. The vector is appended to, not
// cleared, so what the caller left in it is sorted along.
void IDManager::GetAllIDNames(std::vector<Qo_String>& names) const
{
    GetIDNamesByID(names);
    const Qo_String dummy = GetIDName(0);
    const auto first = std::find(names.begin(), names.end(), dummy);
    if (first != names.end())
        names.erase(first);
    std::sort(names.begin(), names.end());
    names.insert(names.begin(), dummy);
}

bool IDManager::GetIDNamesByID(std::vector<Qo_String>& names) const
{
    for (const auto& entry : m_IDs)
        names.push_back(entry.second.name);
    return true;
}

int IDManager::GetReferenceCount(int id) const
{
    const auto found = m_IDs.find(id);
    return found != m_IDs.end() ? found->second.referenceCount : -1;
}

bool IDManager::IncrementReferenceCount(int id)
{
    const auto found = m_IDs.find(id);
    if (found == m_IDs.end())
        return false;
    ++found->second.referenceCount;
    return true;
}

void IDManager::ResetReferenceCounts()
{
    for (auto& entry : m_IDs)
        entry.second.referenceCount = 0;
}

void IDManager::AddObserver(IDManagerObserver* pObserver)
{
    // An observer entered twice would be told twice of each change.
    for (auto* pNode = m_Observers.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == pObserver)
            return;
    }
    m_Observers.AddAtBegin(pObserver);
}

void IDManager::RemoveObserver(IDManagerObserver* pObserver)
{
    m_Observers.Remove(pObserver);
}

void IDManager::NotifyObservers(IDManagerChange_t change)
{
    for (auto* pNode = m_Observers.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pNode->m_Element->OnIDManagerChanged(m_Kind, change);
}

} // namespace qev
