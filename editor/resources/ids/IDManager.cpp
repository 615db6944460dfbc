/*
 * Holds one kind's IDs by number and by name, and moves them to and from the ID file and into a C
 * header. ReadIDs and WriteIDs bind the shared stream reader or writer to the file, handle root
 * tags and version, and leave the entries to ReadClassData and WriteClassData, which call a hook
 * for each entry's own data. Both directions must keep the same order of tags. Changes of the
 * table keep both maps in step and mark the unused-number counts stale, except a rename, which
 * moves no number.
 */
#include "ResourceProject.h"
#include "IDManager.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITrace.h"
#include "CommonHelpers.h"
#include "IDManagerObserver.h"
#include "IDNotFoundException.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamingException.h"
#include "IllegalResourceIDException.h"
#include "MemFile.h"

#include <algorithm>

namespace qev
{

namespace
{
const char* const ID_MANAGER_CLASS_VERSION_TAG = "IDManagerClassVersion";
constexpr int ID_MANAGER_CLASS_VERSION = 1;
// The log text in ReadIDs spells out this 20 as well and must change with it.
constexpr int OLDEST_FILE_VERSION = 20;

// The workspace's files are memory files, which know their names.
Qo_String FileNameOf(Qo_File* pFile)
{
    const MemFile* pMemFile = dynamic_cast<const MemFile*>(pFile);
    return pMemFile != nullptr ? pMemFile->GetName() : Qo_String();
}

// Unbinds the writer however the writing ends; the file is left at its start.
class BoundWriter
{
public:
    BoundWriter(CGUIStreamWriter* pWriter, Qo_File* pFile) : m_pWriter(pWriter), m_pFile(pFile)
    {
        m_pFile->Seek(0, Qo_File::SEEK_FROM_BEGIN);
        m_pWriter->SetStreamingFile(m_pFile);
    }
    // Runs during unwinding too, so a throw out of WriteClassData does not leave the shared writer
    // bound to this file.
    ~BoundWriter()
    {
        m_pFile->Seek(0, Qo_File::SEEK_FROM_BEGIN);
        m_pWriter->SetStreamingFile(nullptr);
    }
    BoundWriter(const BoundWriter&) = delete;
    BoundWriter& operator=(const BoundWriter&) = delete;

private:
    CGUIStreamWriter* m_pWriter;
    Qo_File* m_pFile;
};

// The same for the reader.
class BoundReader
{
public:
    BoundReader(CGUIStreamReader* pReader, Qo_File* pFile) : m_pReader(pReader), m_pFile(pFile)
    {
        m_pFile->Seek(0, Qo_File::SEEK_FROM_BEGIN);
        m_pReader->SetStreamingFile(m_pFile);
    }
    // In ReadIDs this runs before the catch block, so the line number for an exception has to be
    // read where it is thrown.
    ~BoundReader()
    {
        m_pReader->ClearStreamingFile();
        m_pFile->Seek(0, Qo_File::SEEK_FROM_BEGIN);
    }
    BoundReader(const BoundReader&) = delete;
    BoundReader& operator=(const BoundReader&) = delete;

private:
    CGUIStreamReader* m_pReader;
    Qo_File* m_pFile;
};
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

ResourceProject* IDManager::FindOpenWorkspace()
{
    return ResourceProject::Find();
}

bool IDManager::ReplacesDuplicateFiles()
{
    const ResourceProject* pWorkspace = FindOpenWorkspace();
    return pWorkspace != nullptr && pWorkspace->ReplacesDuplicateFiles();
}

// Stops a negative count before it reaches a loop; 0 passes and means no entries. The exception
// leaves here with an empty file name, which the handler in ReadIDs fills in.
void IDManager::CheckCount(int count, const char* tag)
{
    if (count >= 0)
        return;
    const CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    LogError(Qo_String("IDManager::ReadIDs: Invalid ") + tag + " " + Qo_String(count) + ".\n");
    throw CGUIStreamingException(Qo_String(), static_cast<int>(pReader->GetLineNumber()), Qo_String(tag),
                                 Qo_String());
}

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
    // Starts past the tag, which is itself a standard ID. erase returns the next entry, so the
    // loop header does not advance.
    for (auto entry = m_IDs.upper_bound(m_UserStartTagID); entry != m_IDs.end();)
    {
        m_Names.erase(entry->second.name);
        entry = m_IDs.erase(entry);
    }
    m_HighestIDSeen = m_UserStartTagID;
    m_bUnusedIDCountsStale = true;
    NotifyObservers(CHANGE_ID_REMOVED);
}

// Writes header comment, root tag, version, entries and closing root tag, the order in which
// ReadIDs takes them off again. A null file is logged and skipped without a throw.
void IDManager::WriteIDs(Qo_File* pFile, const Qo_String& rootTag, const Qo_String& headerComment)
{
    if (pFile == nullptr)
    {
        LogError(Qo_String("IDManager::WriteIDs: pkFile = NULL! \n"));
        return;
    }
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    const BoundWriter bound(pWriter, pFile);
    pWriter->WriteCommentTag(headerComment);
    pWriter->WriteCommentTag(rootTag);
    pWriter->WriteStreamingFileHeader(FILE_VERSION);
    WriteClassData();
    pWriter->WriteCommentTag(Qo_String("/") + rootTag);
}

// Adds the file's IDs to the table, which is not cleared first: a name it still holds makes AddID
// throw, so a reload needs Reset before it. A throw midway leaves the entries read so far in the
// table.
void IDManager::ReadIDs(Qo_File* pFile, const Qo_String& rootTag, const Qo_String& headerComment)
{
    if (pFile == nullptr)
    {
        LogError(Qo_String("IDManager::ReadIDs: pkFile = NULL! \n"));
        return;
    }
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    try
    {
        const BoundReader bound(pReader, pFile);
        pReader->DeleteCommentTag(headerComment);
        pReader->DeleteCommentTag(rootTag);
        const int version = pReader->ReadStreamingFileHeader();
        // A newer version is logged and reading goes on, with the version handed down to
        // ReadClassData; one below the oldest supported ends it. So 20 is read and 19 throws.
        if (version > FILE_VERSION)
            LogError(Qo_String("IDManager::ReadIDs: Incompatible file version. Current version: ") +
                     Qo_String(FILE_VERSION) + ", read version: " + Qo_String(version) + ".\n");
        if (version < OLDEST_FILE_VERSION)
        {
            LogError(Qo_String("IDManager::ReadIDs: Incompatible file version in: '") + FileNameOf(pFile) +
                     "'.\nVersions before 20 are not supported anymore. Current version is " +
                     Qo_String(FILE_VERSION) + ", read version is " + Qo_String(version) + ".\n" +
                     "To solve this problem, please run the QEV converter.\n");
            throw CGUIStreamingException(Qo_String(), static_cast<int>(pReader->GetLineNumber()), Qo_String(),
                                         Qo_String());
        }
        ReadClassData(version);
        pReader->DeleteCommentTag(Qo_String("/") + rootTag);
    }
    catch (CGUIStreamingException& exception)
    {
        // The code that throws knows the line but not the file. The bare throw passes on the same
        // exception object, now with its file name.
        exception.SetFileName(FileNameOf(pFile));
        throw;
    }
}

// Collects one entry per project ID and writes the file last, so a clash throws before the path is
// touched. An ID named "My ID" with the arguments "4, 2" becomes the entry "My_ID, 4, 2".
void IDManager::WriteHeader(const Qo_String& path, const char* guardMacro, const char* tableMacro,
                            IDHeaderWriter::Layout_t layout,
                            const std::function<Qo_String(const IDTableEntry_t&)>& arguments) const
{
    IDHeaderWriter writer(guardMacro, tableMacro, layout);
    // The exported numbers follow the entry order, so no entry may be left
    // out: a name that the target code could not tell from another stops the
    // header instead.
    std::map<Qo_String, Qo_String> namesByIdentifier;
    for (auto entry = m_IDs.upper_bound(m_UserStartTagID); entry != m_IDs.end(); ++entry)
    {
        const Qo_String& name = entry->second.name;
        const Qo_String identifier = IDHeaderWriter::ToIdentifier(name);
        // emplace keeps the earlier pair when the identifier is taken, which gives the log both
        // names: A-B and A.B both become A_B.
        const auto taken = namesByIdentifier.emplace(identifier, name);
        if (!taken.second)
        {
            LogError(Qo_String("IDManager::WriteHeaderFile: The IDs '") + taken.first->second + "' and '" + name +
                     "' both become '" + identifier + "'.\n");
            throw IllegalResourceIDException();
        }
        const Qo_String more = arguments(*entry);
        writer.AddEntry(more.IsEmpty() ? identifier : identifier + ", " + more);
    }
    writer.Write(path);
}

// For tables whose entries are the identifier alone: the empty text makes the other overload leave
// out the comma.
void IDManager::WriteHeader(const Qo_String& path, const char* guardMacro, const char* tableMacro) const
{
    WriteHeader(path, guardMacro, tableMacro, IDHeaderWriter::LAYOUT_LIST,
                [](const IDTableEntry_t&) { return Qo_String(); });
}

// Without an override, the IDContent tags enclose nothing.
void IDManager::WriteSubclassSpecificData(const IDTableEntry_t& /*entry*/) {}

// The count and the loop both start past the user start tag and must go on covering the same IDs,
// since ReadClassData reads as many entries as the count says. Ascending order matters too: the
// numbers are not written here, so the order is what survives.
void IDManager::WriteClassData()
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteInt(ID_MANAGER_CLASS_VERSION, ID_MANAGER_CLASS_VERSION_TAG);
    pWriter->WriteInt(static_cast<int32_t>(GetNumberOfUserIDs()), "NumberOfIDs");
    pWriter->WriteCommentTag("IDnames");
    for (auto entry = m_IDs.upper_bound(m_UserStartTagID); entry != m_IDs.end(); ++entry)
    {
        pWriter->WriteString(entry->second.name, "ID");
        pWriter->WriteCommentTag("IDContent");
        WriteSubclassSpecificData(*entry);
        pWriter->WriteCommentTag("/IDContent");
    }
    pWriter->WriteCommentTag("/IDnames");
}

// An override must read just what WriteSubclassSpecificData wrote, or the closing IDContent tag is
// not next in the file.
void IDManager::ReadSubclassSpecificData(int /*id*/, int /*version*/) {}

int IDManager::ReadClassData(int version)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The value is not used, but reading it moves the reader on to the count.
    pReader->ReadInt(ID_MANAGER_CLASS_VERSION_TAG);
    const int count = pReader->ReadInt("NumberOfIDs");
    CheckCount(count, "NumberOfIDs");
    pReader->DeleteCommentTag("IDnames");
    for (int i = 1; i <= count; ++i)
    {
        const Qo_String name = pReader->ReadString("ID");
        // Renumbered densely, whatever numbers the IDs had when written.
        const int id = DenseID(i - 1);
        // Added before the hook runs, so ReadSubclassSpecificData finds the ID in the table.
        // Observers are not told of single entries.
        AddID(id, name, false);
        pReader->DeleteCommentTag("IDContent");
        ReadSubclassSpecificData(id, version);
        pReader->DeleteCommentTag("/IDContent");
    }
    pReader->DeleteCommentTag("/IDnames");
    return count;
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
    // Stays up when the ID is removed, so the freed number goes on counting as a gap; Reset brings
    // it down.
    m_HighestIDSeen = std::max(m_HighestIDSeen, id);
    m_bUnusedIDCountsStale = true;
    if (bNotify)
        NotifyObservers(CHANGE_ID_ADDED);
}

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

// A failed test does not end the check, so a bad form, an unknown ID and a name in use are each
// logged in one call.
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

// Changes both maps, then has the dialogs written, then tells the observers, so the table holds
// the new name by the time either step runs. The usage count starts over at 0.
bool IDManager::RenameID(int id, const Qo_String& newName)
{
    if (!CheckRename(id, newName))
        return false;
    IDEntry_t& entry = m_IDs[id];
    m_Names.erase(entry.name);
    m_Names[newName] = id;
    entry = IDEntry_t{newName, 0};
    // The stored dialogs refer to IDs by name.
    if (ResourceProject* pWorkspace = FindOpenWorkspace())
        pWorkspace->WriteDialogsBack();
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

// Tells an unknown name apart from one whose ID is 0, which GetID without bMustExist cannot; id
// stays as it was on a miss.
bool IDManager::FindID(const Qo_String& name, int& id) const
{
    const auto found = m_Names.find(name);
    if (found == m_Names.end())
        return false;
    id = found->second;
    return true;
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

// Counts the free project numbers up to and including id, from a table rebuilt at the first query
// after a change. With a start tag of 58 and IDs 59 and 62, the table holds 0, 1, 2, 2 for 59 to
// 62; 61 gives 2, and 65 gives 2 plus the 3 numbers past 62, so 5.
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

// The name of ID 0 is taken out, the rest sorted, and the name put back in front, whatever would
// sort before it. GetIDNamesByID appends, so names already in the vector are sorted along.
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
    // Keeps an observer from being entered twice and then called twice for each change.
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
    // The next node is read after the callback returns, so the callback must leave its own node in
    // the list.
    for (auto* pNode = m_Observers.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pNode->m_Element->OnIDManagerChanged(m_Kind, change);
}

} // namespace qev
