#ifndef VIEWITEMREPETITIONCONTROLCONTAINER_H
#define VIEWITEMREPETITIONCONTROLCONTAINER_H

#include "CGUIViewItem.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_Types.h"

class CGUIButton;
class CGUICommand;

namespace qev
{
// The buttons beside the first row of one entry of a repeated attribute
// group: "-" removes the entry, "^" moves it up and "v" down, each through
// its command. The flags say which of the moving buttons the entry gets; the
// remove button is always there. The model value is only a marker: it is not
// shown. The item holds one reference to each command.
class ViewItemRepetitionControlContainer : public CGUIViewItem
{
public:
    enum Button_t
    {
        BUTTON_REMOVE = 1,
        BUTTON_UP = 2,
        BUTTON_DOWN = 4
    };

    ViewItemRepetitionControlContainer(const CGUIViewIndex& index, CGUITableView* pTableView, Qo_UInt32 uiFlags,
                                       NSmartPtr::SharedPtr<CGUICommand> pRemoveCommand,
                                       NSmartPtr::SharedPtr<CGUICommand> pDownCommand,
                                       NSmartPtr::SharedPtr<CGUICommand> pUpCommand);
    ~ViewItemRepetitionControlContainer() override;

    void ForgetObject() override;
    // Makes the control when it does not exist yet.
    void SetValue(const CGUIValue& value) override;
    // A composite as wide as the column and as high as a row: the square
    // remove button, and right of it the up button in the upper half and the
    // down button in the lower half.
    CGUIObject* CreateObject() override;
    bool HandlesEditing() override;
    void InitObject() override;

    Qo_UInt32 GetFlags() const { return m_uiFlags; }
    // Null for a button the entry does not have or before the control exists.
    CGUIButton* GetRemoveButton() const { return m_pRemoveButton; }
    CGUIButton* GetDownButton() const { return m_pDownButton; }
    CGUIButton* GetUpButton() const { return m_pUpButton; }
    NSmartPtr::SharedPtr<CGUICommand> GetRemoveCommand() const { return m_pRemoveCommand; }
    NSmartPtr::SharedPtr<CGUICommand> GetDownCommand() const { return m_pDownCommand; }
    NSmartPtr::SharedPtr<CGUICommand> GetUpCommand() const { return m_pUpCommand; }

private:
    Qo_UInt32 m_uiFlags;
    CGUIButton* m_pRemoveButton;
    CGUIButton* m_pDownButton;
    CGUIButton* m_pUpButton;
    NSmartPtr::SharedPtr<CGUICommand> m_pRemoveCommand;
    NSmartPtr::SharedPtr<CGUICommand> m_pDownCommand;
    NSmartPtr::SharedPtr<CGUICommand> m_pUpCommand;
};
} // namespace qev

#endif
