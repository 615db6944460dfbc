/*
 * Passes the reset on to the open workspace, for the image or the font formats as the stored mode
 * says; without an open workspace nothing happens.
 */
#include "ResetExportFormatCmd.h"

#include "Workspace.h"

qev::ResetExportFormatCmd::ResetExportFormatCmd(Qo_Int32 iMode) : CGUICommand(0, 0, true), m_iMode(iMode) {}

qev::ResetExportFormatCmd::~ResetExportFormatCmd() = default;

void qev::ResetExportFormatCmd::Do()
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    if (pWorkspace == nullptr)
        return;
    if (m_iMode == MODE_IMAGES)
        pWorkspace->ResetImageExportFormats(true);
    else if (m_iMode == MODE_FONTS)
        pWorkspace->ResetFontExportFormats(true);
}
