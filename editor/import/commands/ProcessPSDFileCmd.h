#ifndef PROCESSPSDFILECMD_H
#define PROCESSPSDFILECMD_H

#include "HideModalDialogCmd.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"

namespace qev
{

// The OK command of the PSD processing window: hands the options and the
// chosen entries to the importer, then writes the layer bitmaps, makes the
// objects and fills the dialogs, one item per main-loop turn behind the
// progress window (the command stays queued until its last step), reports
// the result and hides the window, which drops the document. The progress
// window's cancel button ends the import at the next step; what was made
// until then stays in the project.
class ProcessPSDFileCmd : public HideModalDialogCmd
{
public:
    enum Step_t
    {
        STEP_START = 0,
        STEP_IMAGES = 1,
        STEP_LAST_IMAGE = 2,
        STEP_OBJECTS = 3,
        STEP_LAST_OBJECT = 4,
        STEP_DIALOGS = 5,
        STEP_LAST_DIALOG = 6,
        STEP_REPORT = 7
    };

    explicit ProcessPSDFileCmd(const Qo_Int32& dialogID);
    ~ProcessPSDFileCmd() override;

    // Nothing without the progress window.
    void Do() override;

    int GetStep() const { return m_iStep; }
    bool HasFailed() const { return m_bError; }
    Qo_UInt32 GetImagesDone() const { return m_uiImagesDone; }
    Qo_UInt32 GetObjectsDone() const { return m_uiObjectsDone; }
    Qo_UInt32 GetDialogsDone() const { return m_uiDialogsDone; }

private:
    static constexpr Qo_Int32 TITLE_TEXT = 473;
    static constexpr Qo_Int32 FAILED_TEXT = 475;
    static constexpr Qo_Int32 PROJECT_FOLDER_TEXT = 488;
    static constexpr Qo_Int32 DONE_TITLE_TEXT = 719;
    static constexpr Qo_Int32 FONTS_MISSING_TITLE_TEXT = 720;
    static constexpr Qo_Int32 SKIPPED_TITLE_TEXT = 721;
    static constexpr ObjectHandle_t TABLE_ID = 547;

    // Step 0: the options and the selection to the importer, the progress
    // window shown.
    void Start();
    // One more item of a kind counted, named in the progress window's lower
    // line; an item that none was left for is not counted.
    void Count(Qo_UInt32& uiDone, Qo_UInt32 uiTotal, const char* pWhat);
    // The result box, the windows hidden, the command finished.
    void Report();

    int m_iStep;
    Qo_UInt32 m_uiImagesDone;
    Qo_UInt32 m_uiObjectsDone;
    Qo_UInt32 m_uiDialogsDone;
    bool m_bError;
    Qo_UInt32 m_uiImagesTotal;
    Qo_UInt32 m_uiObjectsTotal;
    Qo_UInt32 m_uiDialogsTotal;
};

} // namespace qev

#endif
