#ifndef PROJECTSAVEJOURNAL_H
#define PROJECTSAVEJOURNAL_H

#include "Qo_String.h"

#include <functional>
#include <string>
#include <vector>

namespace qev
{

// A save of the whole project as one step. While one lives, the project
// files that the save changes are not replaced one by one: each is written
// complete beside its place (".qev_staged_<n>"), and the dialog files that
// go are noted. The commit then writes a small journal into the project
// folder (".qev_save_journal", itself replaced in one step) naming every
// rename and removal still to do, does them and removes the journal.
//
// A save stopped at any moment thus leaves the project folder either as it
// was before (no journal yet: the staged files are strays) or with a journal
// whose every staged file is complete: the next open or save finishes it
// (Recover). A staged file the journal names that is gone was renamed
// already, since the renames come only after the journal.
//
// Only the files directly in the project folder take part, as every project
// file lies there; a symbolic link is replaced on its own as before, so that
// it keeps pointing at its file.
class ProjectSaveJournal
{
public:
    static constexpr const char* JOURNAL_NAME = ".qev_save_journal";
    static constexpr const char* STAGED_PREFIX = ".qev_staged_";

    // What a look into a project folder found and did.
    enum Recovery_t
    {
        RECOVERY_NONE,      // no trace of a stopped save
        RECOVERY_FINISHED,  // a journal: its renames and removals were done
        RECOVERY_DROPPED,   // staged files of a save stopped before its journal went
        RECOVERY_UNREADABLE // a journal that could not be read: its files were dropped
    };

    // One rename (a staged file onto its target) or removal, names without
    // a folder.
    struct Entry_t
    {
        bool bRemove = false;
        std::string staged;
        std::string target;
    };

    // Finishes what a stopped save left in the project folder, or drops it,
    // and removes the save's stray staged files; a rename or removal that
    // fails is logged and the rest goes on.
    static Recovery_t Recover(const Qo_String& projectFolder);
    // The line the log and the status show for an outcome; empty for none.
    static Qo_String Describe(Recovery_t outcome);

    // The journal's text for the entries, and back: false for a text that is
    // not a complete journal or names anything but staged files and project
    // files of one folder.
    static std::string Compose(const std::vector<Entry_t>& entries);
    static bool Parse(const std::string& text, std::vector<Entry_t>& entries);

    // Starts the save of the project in the folder: the file writes of the
    // project files go through it until it ends.
    explicit ProjectSaveJournal(const Qo_String& projectFolder);
    // Without a commit, the staged files go and the project stays as it
    // was; after a journal was written, what remains is left for Recover.
    ~ProjectSaveJournal();
    ProjectSaveJournal(const ProjectSaveJournal&) = delete;
    ProjectSaveJournal& operator=(const ProjectSaveJournal&) = delete;

    // The save now running, or null.
    static ProjectSaveJournal* Current();

    enum Staging_t
    {
        STAGING_NOT_TAKEN, // not a file of the journal: the caller writes it
        STAGING_DONE,
        STAGING_FAILED     // it could not be written; nothing was left
    };
    // The bytes for the file at the system path (UTF-8).
    Staging_t Stage(const std::string& systemPath, const void* pBytes, size_t size);
    // The file at the system path goes with the save; false when it is not
    // a file of the journal (the caller removes it). A file the save writes
    // stays.
    bool StageRemoval(const std::string& systemPath);

    // Journal, renames, removals, then the journal goes. Throws
    // FileNotWritableException: naming the journal when it could not be
    // written (the project stays as it was), or the first file that could
    // not be put in place (the journal stays for the next open).
    void Commit();

    // Called before each step of a save: each staged file, the journal,
    // each rename or removal, the journal's removal. For tests, which look
    // at the folder as a stop at that moment would leave it.
    static void SetStepHook(std::function<void()> hook);

private:
    bool IsJournalFile(const std::string& systemPath, std::string& name) const;
    void Step() const;
    // The staged files go.
    void DropStaged();

    std::string m_Folder;
    std::vector<Entry_t> m_Entries;
    bool m_bJournalWritten;
    bool m_bDone;
    ProjectSaveJournal* m_pOuter;
};

} // namespace qev

#endif
