#ifndef QEV_SAVEPROJECTASCMD_H
#define QEV_SAVEPROJECTASCMD_H

#include "HideModalDialogCmd.h"
#include "Qo_String.h"

#include <cstddef>
#include <vector>

namespace qev
{

class ProgressDialog;
class Workspace;

// The OK of the save-as window and the save that follows it. The check step
// refuses a bad name and the open project's own folder, asks before an
// existing project is replaced and then queues a new command at the first
// work step. That one runs one step per main-loop turn behind the progress
// window: it saves the project under the new folder and name, copies the
// image, font, sound and general-resource files of every set into the same
// sub-folders there, reads the four resource ID files back from the new
// folder, and hides the progress window and the save-as window.
class SaveProjectAsCmd : public HideModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 691;
    static constexpr int STEP_CHECK = 0;
    static constexpr int STEP_SAVE = 1;
    static constexpr int STEP_FINISH = 10;

    explicit SaveProjectAsCmd(int iStep);
    ~SaveProjectAsCmd() override;

    // An exception that leaves a step finishes the command and hides the
    // progress window before it passes on.
    void Do() override;

    int GetStep() const { return m_iStep; }

private:
    void RunStep(ProgressDialog& progress, const Qo_String& folder, const Qo_String& name);
    void Check(const Qo_String& folder, const Qo_String& name);
    void Save(ProgressDialog& progress, const Qo_String& folder, const Qo_String& name);
    // The two steps of one resource kind: the first makes its folder and
    // lists its sets, the second copies the next set's files each turn.
    void BeginKind(ProgressDialog& progress, int iKind);
    void CopyNextSet(ProgressDialog& progress, int iKind);
    // Copies one file into the same place below the new project folder; a
    // file outside the old project folder is logged and stays where it is.
    void CopyResourceFile(Workspace& workspace, const Qo_String& fileName) const;
    void Finish(ProgressDialog& progress);

    int m_iStep;
    Qo_String m_OldFolder;
    // The user's trust answer for the old folder, which the copy takes over:
    // it holds the same program code.
    bool m_bOldTrustKnown = false;
    bool m_bOldTrusted = false;
    std::vector<Qo_String> m_SetNames;
    size_t m_uiPosition;
    // The set that was active before the copy selected the others.
    Qo_String m_ActiveSet;
};

} // namespace qev

#endif
