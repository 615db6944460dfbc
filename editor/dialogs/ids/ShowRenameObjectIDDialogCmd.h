#ifndef SHOWRENAMEOBJECTIDDIALOGCMD_H
#define SHOWRENAMEOBJECTIDDIALOGCMD_H

#include "AttributeIndex.h"
#include "CGUICommand.h"
#include "CGUIValue.h"
#include "ObjectHandle_t.h"

namespace qev
{
class AttributeManager;

// Opens the rename window for the object ID that an object-ID attribute
// shows (its current value): the window shows that name and its OK button
// gets an apply command for the attribute. The manager is not owned; the
// attribute and the value are copies.
class ShowRenameObjectIDDialogCmd : public CGUICommand
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 745;
    static constexpr Qo_Int32 FOCUS_OBJECT_ID = 747;
    static constexpr ObjectHandle_t OLD_NAME_FIELD_ID = 746;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 748;

    ShowRenameObjectIDDialogCmd(AttributeManager* pManager, const AttributeIndex& attribute,
                                const CGUIValue& currentValue);
    ~ShowRenameObjectIDDialogCmd() override;

    // Fills in the old name and wires OK, then queues the modal showing of
    // the window. A missing field or button is logged and thrown.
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
