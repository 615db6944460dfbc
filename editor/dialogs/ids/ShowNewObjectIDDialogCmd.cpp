#include "ShowNewObjectIDDialogCmd.h"

#include "CGUIServices.h"
#include "CGUICommandHandler.h"
#include "DialogManager.h"
#include "ShowModalDialogCmd.h"

qev::ShowNewObjectIDDialogCmd::ShowNewObjectIDDialogCmd(AttributeManager* pManager, const AttributeIndex& attribute)
    : CGUICommand(0, 0, true), m_pManager(pManager), m_Attribute(attribute)
{
}

qev::ShowNewObjectIDDialogCmd::~ShowNewObjectIDDialogCmd() = default;

void qev::ShowNewObjectIDDialogCmd::Do()
{
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
        new ShowModalDialogCmd(DIALOG_ID, FOCUS_OBJECT_ID, DialogManager::POSITION_INTO_VIEW)));
}
