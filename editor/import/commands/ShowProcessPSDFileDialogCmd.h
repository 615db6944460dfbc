#ifndef SHOWPROCESSPSDFILEDIALOGCMD_H
#define SHOWPROCESSPSDFILEDIALOGCMD_H

#include "ObjectHandle_t.h"
#include "ShowModalDialogCmd.h"

#include <string>

namespace qev
{

// Fills the PSD processing window (DialogID 539) for the document the
// importer has read: its file name, one checked row per top-level entry and
// the OK command that processes them, then shows it modally, kept inside
// the screen. A control that is missing is logged; the window shows all the
// same.
class ShowProcessPSDFileDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 539;

    explicit ShowProcessPSDFileDialogCmd(const std::string& fileName);
    ~ShowProcessPSDFileDialogCmd() override;

    void Do() override;

    const std::string& GetFileName() const { return m_FileName; }

private:
    static constexpr ObjectHandle_t FILE_FIELD_ID = 535;
    static constexpr ObjectHandle_t TABLE_ID = 547;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 550;

    // UTF-8.
    std::string m_FileName;
};

} // namespace qev

#endif
