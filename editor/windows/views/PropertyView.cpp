/*
 * Connects the table of global properties with the property manager. An edit goes to the manager
 * first and reaches the table's own handling only after the manager has accepted it. A selection
 * change refreshes the stored ID names and, from the same pass, the state of the two buttons that
 * act on them.
 */
#include "PropertyView.h"

#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUIServices.h"
#include "CGUIValue.h"
#include "PropertyIDManager.h"
#include "RenameSelectedPropertyCmd.h"

namespace
{
constexpr Qo_UInt32 PROPERTY_NAME_COLUMN = 0;
} // namespace

namespace qev
{

PropertyView::PropertyView(PropertyIDManager* pManager, CGUICompositeObject* pParent, const float& fX,
                           const float& fY, const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : QEVTableView(pParent, fX, fY, fWidth, fHeight, objectID), m_pManager(pManager)
{
    SetSelectionMode(SELECTION_ROWS);
    SetGridLines(true, true);
}

PropertyView::~PropertyView() = default;

void PropertyView::SetDoubleClickCommand(NSmartPtr::SharedPtr<CGUICommand> pCommand)
{
    m_pDoubleClickCommand = pCommand;
}

bool PropertyView::DoDoubleClick(const float& /*fX*/, const float& /*fY*/)
{
    if (m_pDoubleClickCommand.Get() != nullptr)
        Registry()->GetCommandHandler()->Execute(m_pDoubleClickCommand);
    return true;
}

void PropertyView::ItemEdited(const CGUIViewIndex& index, const CGUIValue& value)
{
    // Read before anything changes: column 0 still holds the old name, which the manager needs to
    // find the property, also when the name itself is being edited.
    const Qo_String name = GetRowName(index.row);
    const bool bAccepted = m_pManager != nullptr && ManagerAccepts([&]() {
        if (index.column == PROPERTY_NAME_COLUMN)
            return m_pManager->RenameID(m_pManager->GetID(name, false), value.ToString());
        if (index.column == 1 || index.column == 2)
            return m_pManager->SetProperty(name, CGUIValue(value.ToString(), CGUIValue::STRING));
        // An edit in any other column counts as refused, so its cell is restored, just as when
        // there is no manager.
        return false;
    });
    if (!bAccepted)
    {
        RestoreCell(index);
        return;
    }
    // Runs only for an accepted rename, after the manager has the new name and before the base
    // class handles the edit.
    if (index.column == PROPERTY_NAME_COLUMN)
        Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new RenameSelectedPropertyCmd()));
    CGUITableView::ItemEdited(index, value);
}

void PropertyView::SelectionChanged()
{
    if (m_pManager == nullptr)
        return;
    // Refills the name list and tells in the same call whether the buttons must be grayed out.
    const bool bGrayedOut = CollectSelectedIDNames(*m_pManager, m_SelectedIDNames);
    GrayOutButton(REMOVE_BUTTON_ID, "remove button", bGrayedOut);
    GrayOutButton(CHANGE_BUTTON_ID, "change button", bGrayedOut);
}

} // namespace qev
