// The workspace's guard against a second editor and against other writers:
// the mark of an open project in its folder, the read-only open, and the
// save's question before it writes over files changed on disk.
#include "Workspace.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIStreamTextHelpers.h"
#include "CGUITrace.h"
#include "EditorTexts.h"
#include "MemFile.h"
#include "MessageBoxCmd.h"
#include "ProjectLock.h"
#include "QEVDialogManager.h"
#include "SaveOverChangedFilesCmd.h"

#include <utility>

namespace qev
{

namespace
{
// The buttons of the questions about another editor's mark, in their order.
constexpr int HELD_READ_ONLY_BUTTON = 0;
// The held and the stale box number their buttons separately, so 0 means read-only in one and take
// over in the other. A button number says nothing until m_bStaleLockQuestion tells which box was
// shown.
constexpr int STALE_TAKE_OVER_BUTTON = 0;
constexpr int STALE_READ_ONLY_BUTTON = 1;
// The editor's language file's "Cancel".
constexpr int TEXT_CANCEL = 3;

void LogInfo(const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("INFO: ", message, "", "");
}

// The host name in a lock's holder is read as UTF-8, so that letters outside ASCII come out right
// in the boxes and the log.
Qo_String Utf8Text(const std::string& text)
{
    return Qo_String(text.c_str(), 0, Qo_String::ENCODING_UTF8);
}
} // namespace

// Works as a poll: false means a question is still on screen and the call has to be repeated, true
// means the matter is settled. Settled is not the same as open for writing, so after true
// m_bOpenDeclined and m_bReadOnly hold the outcome. The first call inspects the folder and may put
// up the box; later calls only look for its answer.
bool Workspace::SettleProjectLock()
{
    if (m_bOnlyReading)
        return true;
    if (m_pLockQuestion)
    {
        // The answer comes when the user has ended the box.
        if (!m_pLockQuestion->IsAnswered())
            return false;
        // The button is read before Reset lets the box go. With the pointer empty again, a later
        // call starts with a new inspection instead of reading an old answer.
        const int iChosen = m_pLockQuestion->GetChosenButton();
        const bool bStale = m_bStaleLockQuestion;
        m_pLockQuestion.Reset();
        // Taking over can still fail. A stale mark with button 0 and a failed Take passes over the
        // next condition, which needs bStale to be false, and ends as a read-only open.
        if (bStale && iChosen == STALE_TAKE_OVER_BUTTON && m_pLock->Take(m_ProjectFolder))
            return true;
        // Closed without an answer, the other editor's project is not opened;
        // a stale mark's project opens read-only.
        if (!bStale && iChosen != HELD_READ_ONLY_BUTTON)
        {
            m_bOpenDeclined = true;
            return true;
        }
        m_bReadOnly = true;
        LogInfo("Workspace::Open: The project in '" + m_ProjectFolder + "' is open read-only.\n");
        return true;
    }
    ProjectLock::Holder_t holder;
    const ProjectLock::State_t state = ProjectLock::Inspect(m_ProjectFolder, holder);
    // A mark that is already ours is taken again in the same way as a free folder. A failed Take
    // is only logged: the open goes on and m_bReadOnly stays as it was.
    if (state == ProjectLock::STATE_FREE || state == ProjectLock::STATE_OURS)
    {
        // A folder that cannot be marked cannot be saved into either.
        if (!m_pLock->Take(m_ProjectFolder))
            LogInfo("Workspace::Open: The folder '" + m_ProjectFolder + "' cannot be marked as open.\n");
        return true;
    }
    const Qo_String process(static_cast<unsigned>(holder.processID));
    // A question nobody can see would keep the open waiting for ever: the
    // project is opened read-only, which loses nothing of the other editor's.
    if (!MessageBoxCmd::CanAsk())
    {
        m_bReadOnly = true;
        LogInfo("Workspace::Open: The project in '" + m_ProjectFolder + "' is marked as open by process " + process +
                " on " + Utf8Text(holder.host) + "; it is open read-only.\n");
        return true;
    }
    // Kept in a member because the answer is read in a later call, when the inspected state is
    // gone.
    m_bStaleLockQuestion = state == ProjectLock::STATE_STALE;
    Qo_String message = EditorText(m_bStaleLockQuestion ? EditorTextID::PROJECT_LOCK_STALE_MESSAGE
                                                        : EditorTextID::PROJECT_LOCK_HELD_MESSAGE,
                                   static_cast<unsigned>(holder.processID));
    // The process number goes in through EditorText's argument, while the host is put in here, in
    // place of its mark in the text.
    ReplaceAllOccurrences(message, Qo_String("%HOST%"), Utf8Text(holder.host));
    message += "\n \n" + m_ProjectFolder;
    const Qo_String readOnly = EditorText(EditorTextID::PROJECT_LOCK_OPEN_READ_ONLY);
    // The buttons run no command of their own. The answer is fetched by the next call of
    // SettleProjectLock, which is why the box is held in m_pLockQuestion beyond this call.
    const MessageBoxCmd::Command_t none;
    if (m_bStaleLockQuestion)
        m_pLockQuestion.Reset(new MessageBoxCmd(MessageBoxCmd::QUESTION_ICON,
                                                EditorText(EditorTextID::PROJECT_LOCK_STALE_TITLE), message,
                                                EditorText(EditorTextID::PROJECT_LOCK_TAKE_OVER), readOnly, Qo_String(),
                                                none, none, none));
    else
        m_pLockQuestion.Reset(new MessageBoxCmd(MessageBoxCmd::WARNING_ICON,
                                                EditorText(EditorTextID::PROJECT_LOCK_HELD_TITLE), message, readOnly,
                                                MessageBoxCmd::Text(TEXT_CANCEL), Qo_String(), none, none, none));
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(m_pLockQuestion);
    return false;
}

// m_ProjectFolder must already name the new folder. The old mark and the old read-only state are
// dropped first, as both belonged to the folder used before; a workspace that only reads then
// leaves the new folder unmarked.
void Workspace::MarkNewProjectFolder()
{
    m_pLock->Release();
    m_bReadOnly = false;
    if (m_bOnlyReading)
        return;
    ProjectLock::Holder_t holder;
    if (ProjectLock::Inspect(m_ProjectFolder, holder) == ProjectLock::STATE_HELD)
    {
        // Another editor works there: nothing of this project goes over it.
        m_bReadOnly = true;
        LogInfo("Workspace::Save: The folder '" + m_ProjectFolder + "' is marked as open by process " +
                Qo_String(static_cast<unsigned>(holder.processID)) + " on " + Utf8Text(holder.host) + ".\n");
        return;
    }
    // Every state but HELD comes here, a stale mark included. It is taken over without the
    // question that SettleProjectLock would ask.
    m_pLock->Take(m_ProjectFolder);
}

// The pointers are borrowed from the workspace's map and the dialog manager, so the list is for
// immediate use and must not outlive those files. Map entries without a file are skipped.
std::vector<MemFile*> Workspace::FilesChangedOnDisk() const
{
    std::vector<MemFile*> changed;
    for (const auto& file : m_MemFiles)
    {
        if (file.second != nullptr && file.second->HasDiskChanged())
            changed.push_back(file.second.get());
    }
    for (MemFile* pFile : GetDialogManager()->GetSavedMemFiles())
    {
        if (pFile->HasDiskChanged())
            changed.push_back(pFile);
    }
    return changed;
}

// Has to cover the same two groups of files as FilesChangedOnDisk. A file left out here could be
// taken for one changed by somebody else after the editor's own save.
void Workspace::NoteSavedFiles()
{
    for (const auto& file : m_MemFiles)
    {
        if (file.second != nullptr)
            file.second->NoteDiskState();
    }
    for (MemFile* pFile : GetDialogManager()->GetSavedMemFiles())
        pFile->NoteDiskState();
}

// False ends the running save; it does not wait for the user. If files have changed, the box's
// first button carries the command to save over them, so that a yes leads to a new save rather
// than back into this one.
bool Workspace::MaySaveInPlace()
{
    // Tested before m_bSaveOverChanged, so that the consent to write over changed files never
    // lifts the read-only state.
    if (m_bReadOnly)
    {
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, EditorText(EditorTextID::SAVE_READ_ONLY_TITLE),
                             EditorText(EditorTextID::SAVE_READ_ONLY_MESSAGE) + "\n \n" + m_ProjectFolder);
        return false;
    }
    if (m_bSaveOverChanged)
        return true;
    const std::vector<MemFile*> changed = FilesChangedOnDisk();
    if (changed.empty())
        return true;
    // For the changed files a.xml and b.xml the text is the message, an empty line, then a.xml and
    // b.xml on a line each.
    Qo_String message = EditorText(EditorTextID::SAVE_CHANGED_FILES_MESSAGE) + "\n";
    for (const MemFile* pFile : changed)
    {
        message += "\n" + pFile->GetName();
        LogInfo("Workspace::Save: The file '" + pFile->GetName() +
                "' changed on disk since the editor read or saved it; the save asks before it writes over it.\n");
    }
    const MessageBoxCmd::Command_t none;
    const MessageBoxCmd::Command_t saveOver(new SaveOverChangedFilesCmd());
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(MessageBoxCmd::Command_t(new MessageBoxCmd(
        MessageBoxCmd::QUESTION_ICON, EditorText(EditorTextID::SAVE_CHANGED_FILES_TITLE), message,
        EditorText(EditorTextID::SAVE_CHANGED_FILES_SAVE_OVER), MessageBoxCmd::Text(TEXT_CANCEL), Qo_String(),
        saveOver, none, none)));
    return false;
}

// The mark is looked for in the project's own folder, not in the base folder: base C:\Work and
// name Panel inspect C:\Work\Panel. Only a mark in state HELD refuses the save; free, stale and
// own ones let it pass.
bool Workspace::MaySaveInto(const Qo_String& baseFolder, const Qo_String& name)
{
    CGUIFileSysWrapWin* pFiles = CGUIFileSysWrapWin::GetInstance();
    const Qo_String target = pFiles->AddTrailingSeparator(pFiles->MakePlatformPath(baseFolder)) + name;
    ProjectLock::Holder_t holder;
    if (m_bOnlyReading || ProjectLock::Inspect(target, holder) != ProjectLock::STATE_HELD)
        return true;
    // Another editor works in that folder: nothing of this project goes
    // over its files.
    MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, EditorText(EditorTextID::PROJECT_LOCK_HELD_TITLE),
                         EditorText(EditorTextID::SAVE_FOLDER_HELD_MESSAGE) + "\n \n" + target);
    return false;
}

void Workspace::SaveOverChangedFiles()
{
    // The destructor clears the flag even when Save leaves by an exception. Were it left set, each
    // later save would write over changed files without asking.
    struct Scope_t
    {
        bool& bFlag;
        explicit Scope_t(bool& flag) : bFlag(flag) { bFlag = true; }
        ~Scope_t() { bFlag = false; }
    } scope(m_bSaveOverChanged);
    Save(Qo_String(), Qo_String());
}

} // namespace qev
