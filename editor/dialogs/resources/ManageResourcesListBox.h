#ifndef MANAGERESOURCESLISTBOX_H
#define MANAGERESOURCESLISTBOX_H

#include "CGUICommand.h"
#include "CGUIListBox.h"
#include "NSmartPtrSharedPtr.h"

namespace qev
{

// The list of a resource management dialog. It takes the keyboard, and a
// double click runs the command that the command showing the dialog chose
// (opening the change dialog, or none while the dialog picks an ID for an
// attribute).
class ManageResourcesListBox : public CGUIListBox
{
public:
    ManageResourcesListBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, int iDemonstrationMode, bool bMultiSelection,
                           const ObjectHandle_t& objectID);
    ~ManageResourcesListBox() override;

    // Queues the double-click command (an empty one is ignored there) and
    // takes the event in any case.
    bool DoDoubleClick(const float& fX, const float& fY) override;

    // The list holds one reference of the command, which may be empty.
    void SetDoubleClickCommand(const NSmartPtr::SharedPtr<CGUICommand>& pCommand);
    const NSmartPtr::SharedPtr<CGUICommand>& GetDoubleClickCommand() const { return m_pDoubleClickCommand; }

private:
    NSmartPtr::SharedPtr<CGUICommand> m_pDoubleClickCommand;
};

} // namespace qev

#endif
