#ifndef CGUIVIEWITEMBUTTON_H
#define CGUIVIEWITEMBUTTON_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIViewItem.h"
#include "NSmartPtrSharedPtr.h"

class CGUICommand;

// A button cell: the model value is the label, and a click runs the cell's
// command. The button handles its own input, so no editor opens.
class CGUIViewItemButton : public CGUIViewItem
{
public:
    CGUIViewItemButton(const CGUIViewIndex& index, CGUITableView* pTableView);
    ~CGUIViewItemButton() override;

    void SetValue(const CGUIValue& value) override;
    CGUIObject* CreateObject() override;
    bool HandlesEditing() override;
    void InitObject() override;

    // The button, when there is one, takes the command as well.
    void SetCommand(NSmartPtr::SharedPtr<CGUICommand> pCommand);
    NSmartPtr::SharedPtr<CGUICommand> GetCommand() const { return m_pCommand; }

private:
    NSmartPtr::SharedPtr<CGUICommand> m_pCommand;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVIEWITEMBUTTON_H
