#ifndef IMPORTPSDFILECMD_H
#define IMPORTPSDFILECMD_H

#include "HideModalDialogCmd.h"
#include "ObjectHandle_t.h"

#include <string>

namespace qev
{

// The OK command of the Photoshop import dialog: reads the chosen file with
// the importer behind the progress window, a step per main-loop turn (the
// command stays queued until its last step), then shows the processing
// window and hides the import dialog. An empty name or a file that cannot
// be read gives a message and leaves the import dialog open.
class ImportPSDFileCmd : public HideModalDialogCmd
{
public:
    enum Step_t
    {
        STEP_START = 0,
        // A turn in which the progress window is drawn.
        STEP_SHOW_PROGRESS = 1,
        STEP_READ = 2,
        STEP_DONE = 3,
        STEP_FAILED = 4
    };

    explicit ImportPSDFileCmd(const Qo_Int32& dialogID);
    ~ImportPSDFileCmd() override;

    // Nothing without the progress window.
    void Do() override;

    int GetStep() const { return m_iStep; }
    const std::string& GetFileName() const { return m_FileName; }
    bool HasFailed() const { return m_bError; }

private:
    static constexpr Qo_Int32 TITLE_TEXT = 473;
    static constexpr Qo_Int32 NO_FILE_TEXT = 474;
    static constexpr Qo_Int32 FAILED_TEXT = 475;
    static constexpr ObjectHandle_t FILE_FIELD_ID = 535;
    static constexpr unsigned READ_PROGRESS_STEPS = 100;

    // A warning box under the import's title with the editor's OK button.
    static void QueueWarning(Qo_Int32 iMessageTextID);

    int m_iStep;
    // UTF-8, the form in which the path reaches the file system.
    std::string m_FileName;
    bool m_bError;
};

} // namespace qev

#endif
