#include "ShowRenameObjectIDDialogCmd.h"

#include "CGUICommandHandler.h"
#include "CGUIServices.h"
#include "DialogManager.h"
#include "ShowModalDialogCmd.h"

qev::ShowRenameObjectIDDialogCmd::ShowRenameObjectIDDialogCmd(AttributeManager* pManager,
                                                              const AttributeIndex& attribute,
                                                              const CGUIValue& currentValue)
    : CGUICommand(0, 0, true), m_pManager(pManager), m_Attribute(attribute), m_CurrentValue(currentValue)
{
}

qev::ShowRenameObjectIDDialogCmd::~ShowRenameObjectIDDialogCmd() = default;

void qev::ShowRenameObjectIDDialogCmd::Do()
{
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
        new ShowModalDialogCmd(DIALOG_ID, FOCUS_OBJECT_ID, DialogManager::POSITION_INTO_VIEW)));
}
