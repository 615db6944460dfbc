#include "ShowSearchObjectIDDialogCmd.h"

#include "DialogManager.h"
#include "ShowModalDialogCmd.h"

qev::ShowSearchObjectIDDialogCmd::ShowSearchObjectIDDialogCmd(const AttributeIndex& attribute)
    : CGUICommand(0, 0, true), m_Attribute(attribute)
{
}

qev::ShowSearchObjectIDDialogCmd::~ShowSearchObjectIDDialogCmd() = default;

void qev::ShowSearchObjectIDDialogCmd::Do()
{
    ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_CENTRE).Do();
}
