/*
 * A list box that leaves the meaning of its double click to a command set from outside. The setter
 * stores the command, and DoDoubleClick hands the stored one to the GUI's command handler.
 */
#include "ManageResourcesListBox.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"

qev::ManageResourcesListBox::ManageResourcesListBox(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                                    const float& fWidth, const float& fHeight,
                                                    int iDemonstrationMode, bool bMultiSelection,
                                                    const ObjectHandle_t& objectID)
    : CGUIListBox(pParent, fX, fY, fWidth, fHeight, iDemonstrationMode, bMultiSelection, objectID)
{
    SetUseKeyboard(true);
}

qev::ManageResourcesListBox::~ManageResourcesListBox() = default;

bool qev::ManageResourcesListBox::DoDoubleClick(const float& /*fX*/, const float& /*fY*/)
{
    // A copy: the command may replace itself while it runs.
    const NSmartPtr::SharedPtr<CGUICommand> pCommand = m_pDoubleClickCommand;
    // The click position is not passed on: the command learns neither where the click fell nor
    // which entry it hit.
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(pCommand);
    return true;
}

void qev::ManageResourcesListBox::SetDoubleClickCommand(const NSmartPtr::SharedPtr<CGUICommand>& pCommand)
{
    m_pDoubleClickCommand = pCommand;
}
