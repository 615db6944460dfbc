/*
 * Replaces and removes several files of one project folder as a unit, so that a save cut short can
 * be finished or dropped later. Stage writes new bytes beside their targets and StageRemoval notes
 * files to go, both as entries in m_Entries. Commit writes those entries to a journal, carries
 * them out and deletes the journal. Until the journal is in place the targets are unchanged and
 * the destructor drops the staged files; from then on Recover can replay the entries from disk.
 * Compose and Parse are the two sides of the journal's text format.
 */
#include "ProjectSaveJournal.h"

#include "CGUIServices.h"
#include "CGUITrace.h"
#include "DiskFullException.h"
#include "EditorTexts.h"
#include "FileNotWritableException.h"
#include "Qo_FileSystem.h"
#include "Qo_PlatformFile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <utility>

namespace qev
{

namespace
{
// The journal's first and last lines: a journal without both is not whole.
const char* const JOURNAL_HEAD = "QEV save journal 1";
const char* const JOURNAL_END = "end";
// A journal names a few hundred files: a much larger one is no journal.
constexpr unsigned JOURNAL_SIZE_LIMIT = 16 * 1024 * 1024;

// The innermost living journal. Each one remembers its predecessor in m_pOuter, so journals must
// end in the reverse order of their creation.
ProjectSaveJournal* s_pCurrent = nullptr;
// Runs before the disk steps of a save; an exception it throws leaves the save at exactly that
// point.
std::function<void()> s_StepHook;

std::string Utf8Of(const Qo_String& text)
{
    const std::unique_ptr<char[]> pText(text.ToUTF8Copy());
    return pText != nullptr ? std::string(pText.get()) : std::string();
}

// Brings the folder into the form that IsJournalFile compares with: "C:\proj" becomes "C:/proj/".
// An empty folder stays empty instead of turning into the root "/".
std::string FolderWithSlash(const Qo_String& folder)
{
    std::string path = Utf8Of(folder);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// A name of the folder's own that the journal may carry: no folder part, no
// tab or line break, none of the save's own files.
bool IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\t\r\n") == std::string::npos &&
           !StartsWith(name, ProjectSaveJournal::STAGED_PREFIX) && name != ProjectSaveJournal::JOURNAL_NAME;
}

// The bare prefix is refused, and so is a separator, which keeps the name inside the folder it is
// joined to.
bool IsStagedName(const std::string& name)
{
    return name.size() > std::strlen(ProjectSaveJournal::STAGED_PREFIX) &&
           StartsWith(name, ProjectSaveJournal::STAGED_PREFIX) && name.find_first_of("/\\\t\r\n") == std::string::npos;
}

bool IsFile(const std::string& path)
{
    Qo_FindData_t data;
    return Qo_FindEntry(path.c_str(), data) && (data.attributes & QO_FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void LogFailure(const std::string& what, const std::string& path)
{
    LogError(Qo_String("ProjectSaveJournal: Could not ") + Qo_String(what.c_str(), 0, Qo_String::ENCODING_UTF8) +
             " '" + Qo_String(path.c_str(), 0, Qo_String::ENCODING_UTF8) + "'.\n");
}

// The journal's text, or false when it cannot be read or is too large. A
// pipe or a device in its place is refused, never waited on.
bool ReadJournal(const std::string& path, std::string& text)
{
    Qo_PlatformFile in(path.c_str(), Qo_File::MODE_READ);
    if (!in.IsOpen())
        return false;
    const unsigned size = in.GetFileSize();
    if (size > JOURNAL_SIZE_LIMIT)
        return false;
    text.resize(size);
    // Cut to the bytes really read, so that a short read shows as a size difference in the return
    // below.
    text.resize(size == 0 ? 0 : in.Read(text.data(), size));
    return text.size() == size;
}
} // namespace

// --- the journal's text ----------------------------------------------------------------

std::string ProjectSaveJournal::Compose(const std::vector<Entry_t>& entries)
{
    // Replacing a.xml and removing b.xml gives four lines: the head, "rename" with the staged name
    // and a.xml, "remove" with b.xml, and the end line. Tabs separate the fields, which is why
    // IsPlainName refuses them in names.
    std::string text = std::string(JOURNAL_HEAD) + "\n";
    for (const Entry_t& entry : entries)
    {
        if (entry.bRemove)
            text += "remove\t" + entry.target + "\n";
        else
            text += "rename\t" + entry.staged + "\t" + entry.target + "\n";
    }
    return text + JOURNAL_END + "\n";
}

// On false the entries may hold those parsed before the bad line, so they count only when the
// result is true.
bool ProjectSaveJournal::Parse(const std::string& text, std::vector<Entry_t>& entries)
{
    entries.clear();
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != JOURNAL_HEAD)
        return false;
    bool bEnded = false;
    while (std::getline(lines, line))
    {
        // Even an empty line after the end line makes the journal invalid.
        if (bEnded)
            return false;
        if (line == JOURNAL_END)
        {
            bEnded = true;
            continue;
        }
        Entry_t entry;
        const size_t first = line.find('\t');
        if (first == std::string::npos)
            return false;
        const std::string kind = line.substr(0, first);
        const std::string rest = line.substr(first + 1);
        if (kind == "remove")
        {
            entry.bRemove = true;
            entry.target = rest;
        }
        else if (kind == "rename")
        {
            // Only the first two tabs of a line separate fields; a third would land in the target,
            // where IsPlainName refuses it.
            const size_t second = rest.find('\t');
            if (second == std::string::npos)
                return false;
            entry.staged = rest.substr(0, second);
            entry.target = rest.substr(second + 1);
            if (!IsStagedName(entry.staged))
                return false;
        }
        else
            return false;
        // Recover joins this name to the folder and deletes or overwrites what is there, so it
        // must not lead out of the folder.
        if (!IsPlainName(entry.target))
            return false;
        entries.push_back(std::move(entry));
    }
    // A cut journal lacks its last line and its last line break.
    return bEnded && !text.empty() && text.back() == '\n';
}

// --- recovery --------------------------------------------------------------------------

ProjectSaveJournal::Recovery_t ProjectSaveJournal::Recover(const Qo_String& projectFolder)
{
    const std::string folder = FolderWithSlash(projectFolder);
    // With an empty folder the paths below would be relative to the current directory.
    if (folder.empty())
        return RECOVERY_NONE;
    Recovery_t outcome = RECOVERY_NONE;
    const std::string journalPath = folder + JOURNAL_NAME;
    if (IsFile(journalPath))
    {
        std::string text;
        std::vector<Entry_t> entries;
        if (ReadJournal(journalPath, text) && Parse(text, entries))
        {
            // Every staged file was whole before the journal was written: a
            // staged file that is gone was put in its place already.
            for (const Entry_t& entry : entries)
            {
                const std::string target = folder + entry.target;
                if (entry.bRemove)
                {
                    // A target that is already gone counts as removed, so a replay can pass over
                    // what the interrupted save had done.
                    if (IsFile(target) && !Qo_DeleteFile(target.c_str()))
                        LogFailure("remove", target);
                    continue;
                }
                const std::string staged = folder + entry.staged;
                if (IsFile(staged) && !Qo_PutFileInPlace(staged.c_str(), target.c_str()))
                    LogFailure("put in place", target);
            }
            outcome = RECOVERY_FINISHED;
        }
        else
            outcome = RECOVERY_UNREADABLE;
        // Synced before the journal is deleted, so that the journal does not vanish from the disk
        // ahead of the changes it describes.
        Qo_SyncFolder(folder.c_str());
        if (!Qo_DeleteFile(journalPath.c_str()))
            LogFailure("remove", journalPath);
    }
    // What no journal names is a save's stray: the old files stay.
    std::vector<Qo_FindData_t> found;
    // Searched only after the replay, because files the journal put in place no longer carry the
    // prefix by then.
    Qo_FindEntries((folder + STAGED_PREFIX + "*").c_str(), found);
    for (const Qo_FindData_t& entry : found)
    {
        if (!IsStagedName(entry.name) || (entry.attributes & QO_FILE_ATTRIBUTE_DIRECTORY) != 0)
            continue;
        if (Qo_DeleteFile((folder + entry.name).c_str()))
        {
            // A journal's outcome, finished or unreadable, takes precedence over dropped strays.
            if (outcome == RECOVERY_NONE)
                outcome = RECOVERY_DROPPED;
        }
        else
            LogFailure("remove", folder + entry.name);
    }
    Qo_SyncFolder(folder.c_str());
    return outcome;
}

Qo_String ProjectSaveJournal::Describe(Recovery_t outcome)
{
    switch (outcome)
    {
    case RECOVERY_FINISHED:
        return qev::EditorText(qev::EditorTextID::SAVE_RECOVERY_FINISHED);
    case RECOVERY_DROPPED:
        return qev::EditorText(qev::EditorTextID::SAVE_RECOVERY_DROPPED);
    case RECOVERY_UNREADABLE:
        return qev::EditorText(qev::EditorTextID::SAVE_RECOVERY_UNREADABLE);
    // RECOVERY_NONE ends here: an empty text means there is nothing to tell.
    default:
        return Qo_String();
    }
}

// --- one save --------------------------------------------------------------------------

ProjectSaveJournal::ProjectSaveJournal(const Qo_String& projectFolder)
    : m_Folder(FolderWithSlash(projectFolder)), m_bJournalWritten(false), m_bDone(false), m_pOuter(s_pCurrent)
{
    s_pCurrent = this;
}

ProjectSaveJournal::~ProjectSaveJournal()
{
    s_pCurrent = m_pOuter;
    // Once the journal is written the staged files belong to it: after a commit that failed
    // midway, Recover still needs them.
    if (!m_bJournalWritten)
        DropStaged();
}

ProjectSaveJournal* ProjectSaveJournal::Current()
{
    return s_pCurrent;
}

void ProjectSaveJournal::SetStepHook(std::function<void()> hook)
{
    s_StepHook = std::move(hook);
}

void ProjectSaveJournal::Step() const
{
    if (s_StepHook)
        s_StepHook();
}

bool ProjectSaveJournal::IsJournalFile(const std::string& systemPath, std::string& name) const
{
    // The path is compared byte for byte and needs forward slashes. With the folder "/p/",
    // "/p/a.xml" gives "a.xml", while "/p/sub/a.xml" gives "sub/a.xml", which IsPlainName refuses.
    // Once the journal is written no further file is taken, since the journal would not name it.
    if (m_Folder.empty() || m_bJournalWritten || systemPath.size() <= m_Folder.size() ||
        systemPath.compare(0, m_Folder.size(), m_Folder) != 0)
        return false;
    name = systemPath.substr(m_Folder.size());
    // A link keeps pointing at its file: it is replaced on its own.
    return IsPlainName(name) && !Qo_IsSymbolicLink(systemPath.c_str());
}

ProjectSaveJournal::Staging_t ProjectSaveJournal::Stage(const std::string& systemPath, const void* pBytes, size_t size)
{
    std::string name;
    if (!IsJournalFile(systemPath, name))
        return STAGING_NOT_TAKEN;
    Step();
    std::string staged;
    // Written before the older entry for the target is dropped: if this fails, the earlier staged
    // bytes and their entry remain.
    if (!Qo_WriteFileBeside(systemPath.c_str(), STAGED_PREFIX, pBytes, size, staged))
        return STAGING_FAILED;
    // Entries hold bare names, as Parse demands. Without a slash rfind gives npos, and adding 1
    // wraps to 0, which keeps the whole text.
    const std::string stagedName = staged.substr(staged.rfind('/') + 1);
    // A file written twice in one save keeps its last bytes; a file that was
    // to go stays.
    for (auto it = m_Entries.begin(); it != m_Entries.end();)
    {
        if (it->target != name)
        {
            ++it;
            continue;
        }
        if (!it->bRemove)
            Qo_DeleteFile((m_Folder + it->staged).c_str());
        it = m_Entries.erase(it);
    }
    // The loop above removed other entries for this target, so it has one entry and the order of
    // entries does not matter.
    m_Entries.push_back(Entry_t{false, stagedName, name});
    return STAGING_DONE;
}

bool ProjectSaveJournal::StageRemoval(const std::string& systemPath)
{
    std::string name;
    if (!IsJournalFile(systemPath, name))
        return false;
    for (const Entry_t& entry : m_Entries)
        if (entry.target == name)
            return true;
    m_Entries.push_back(Entry_t{true, std::string(), name});
    return true;
}

void ProjectSaveJournal::DropStaged()
{
    for (const Entry_t& entry : m_Entries)
        if (!entry.bRemove)
            Qo_DeleteFile((m_Folder + entry.staged).c_str());
    m_Entries.clear();
}

void ProjectSaveJournal::Commit()
{
    // With no entries no journal is written, and a second call after a finished commit does
    // nothing.
    if (m_bDone || m_Entries.empty())
    {
        m_bDone = true;
        return;
    }
    const std::string journalPath = m_Folder + JOURNAL_NAME;
    // Taken before the first write here, so that a later failure can be told apart as a full disk
    // or another cause.
    const Qo_UInt32 uiFullBefore = Qo_GetDiskFullFailures().count;
    Step();
    // The journal itself is written beside its place and put there whole:
    // a journal on disk is always complete.
    const std::string text = Compose(m_Entries);
    std::string staged;
    if (!Qo_WriteFileBeside(journalPath.c_str(), STAGED_PREFIX, text.data(), text.size(), staged) ||
        !Qo_PutFileInPlace(staged.c_str(), journalPath.c_str()))
    {
        // Covers a journal that was written but could not be put in place. m_bJournalWritten is
        // still false, so the destructor drops the staged files too.
        if (!staged.empty())
            Qo_DeleteFile(staged.c_str());
        LogFailure("write", journalPath);
        DiskFullException::ThrowForFailedWrite(Qo_String(journalPath.c_str(), 0, Qo_String::ENCODING_UTF8),
                                               uiFullBefore);
    }
    Qo_SyncFolder(m_Folder.c_str());
    // The turning point, set before any target changes: from here the destructor keeps the staged
    // files and IsJournalFile takes no more.
    m_bJournalWritten = true;
    for (const Entry_t& entry : m_Entries)
    {
        Step();
        const std::string target = m_Folder + entry.target;
        // A file to be removed that is already missing counts as done.
        const bool bDone = entry.bRemove ? (!IsFile(target) || Qo_DeleteFile(target.c_str()))
                                         : Qo_PutFileInPlace((m_Folder + entry.staged).c_str(), target.c_str());
        if (!bDone)
        {
            // The journal stays: the next open finishes what is left.
            LogFailure(entry.bRemove ? "remove" : "put in place", target);
            DiskFullException::ThrowForFailedWrite(Qo_String(target.c_str(), 0, Qo_String::ENCODING_UTF8),
                                                   uiFullBefore);
        }
    }
    // As in Recover, the changes are synced before the journal that could repeat them is deleted.
    Qo_SyncFolder(m_Folder.c_str());
    Step();
    // Only logged, not thrown: by now all entries have been carried out and the new files are in
    // place.
    if (!Qo_DeleteFile(journalPath.c_str()))
        LogFailure("remove", journalPath);
    Qo_SyncFolder(m_Folder.c_str());
    m_Entries.clear();
    m_bDone = true;
}

} // namespace qev
