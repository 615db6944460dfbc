#ifndef PROJECTLOCK_H
#define PROJECTLOCK_H

// The mark an editor leaves in the folder of a project it has open, so that a
// second editor opening the same project is told and does not save over the
// first one's work: a small file naming the process and the machine, made at
// the open and removed at the close. A mark whose process no longer runs on
// this machine is stale (its editor ended without closing).

#include "Qo_String.h"

#include <string>

namespace qev
{

class ProjectLock
{
public:
    static constexpr const char* FILE_NAME = ".qev-lock";

    enum State_t
    {
        STATE_FREE,   // no mark
        STATE_OURS,   // this process's own
        STATE_HELD,   // another editor that runs (here or on another machine)
        STATE_STALE   // an editor of this machine that ended, or a mark that cannot be read
    };
    struct Holder_t
    {
        unsigned long processID = 0;
        std::string host;
    };

    ProjectLock() = default;
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;
    // The mark goes with the lock.
    ~ProjectLock();

    // What the folder's mark says, and whose it is.
    static State_t Inspect(const Qo_String& folder, Holder_t& holder);
    // Marks the folder as this process's, a stale or foreign mark replaced;
    // false when the mark cannot be made (a folder that may not be written:
    // then no other editor could save there either).
    bool Take(const Qo_String& folder);
    // Removes the mark when it is still this process's own.
    void Release();
    bool IsTaken() const { return !m_Folder.IsEmpty(); }

    // The text of the mark of this process.
    static std::string MarkText();

private:
    static Qo_String PathIn(const Qo_String& folder);
    Qo_String m_Folder;
};

} // namespace qev

#endif
