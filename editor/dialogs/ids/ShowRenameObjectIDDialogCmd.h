#ifndef SHOWRENAMEOBJECTIDDIALOGCMD_H
#define SHOWRENAMEOBJECTIDDIALOGCMD_H

#include "AttributeIndex.h"
#include "CGUICommand.h"
#include "CGUIValue.h"

namespace qev
{
class AttributeManager;

// Opens the rename window for the object ID that an object-ID attribute
// shows (its current value). The manager is not owned; the attribute and the
// value are copies. So far it only shows the window: filling in the old name
// and wiring its OK button come with the window's contents.
class ShowRenameObjectIDDialogCmd : public CGUICommand
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 745;
    static constexpr Qo_Int32 FOCUS_OBJECT_ID = 747;

    ShowRenameObjectIDDialogCmd(AttributeManager* pManager, const AttributeIndex& attribute,
                                const CGUIValue& currentValue);
    ~ShowRenameObjectIDDialogCmd() override;

    // Queues the modal showing of the window.
    void Do() override;

    AttributeManager* GetAttributeManager() const { return m_pManager; }
    const AttributeIndex& GetAttribute() const { return m_Attribute; }
    const CGUIValue& GetCurrentValue() const { return m_CurrentValue; }

private:
    AttributeManager* m_pManager;
    AttributeIndex m_Attribute;
    CGUIValue m_CurrentValue;
};
} // namespace qev

#endif
