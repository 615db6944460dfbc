/*
 * Passes edits in the table on to the text ID manager and keeps the names behind the selection. An
 * edit goes to the manager first; only if that accepts it do the rebuild command and the base
 * class follow, otherwise the cell is restored. Without a manager every edit is refused and a
 * selection change does nothing.
 */
#include "TranslationView.h"

#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUIServices.h"
#include "CGUIValue.h"
#include "RebuildTranslationTableCmd.h"
#include "TextIDManager.h"

namespace
{
// Rows 0 and 1 are the built-in texts, whose texts are the framework's.
constexpr Qo_UInt32 TRANSLATION_FIRST_TEXT_ROW = 2;
constexpr Qo_UInt32 TRANSLATION_NAME_COLUMN = 0;
constexpr Qo_UInt32 TRANSLATION_ACTIVE_TEXT_COLUMN = 2;
} // namespace

namespace qev
{

TranslationView::TranslationView(TextIDManager* pManager, CGUICompositeObject* pParent, const float& fX,
                                 const float& fY, const float& fWidth, const float& fHeight,
                                 const ObjectHandle_t& objectID)
    : QEVTableView(pParent, fX, fY, fWidth, fHeight, objectID), m_pManager(pManager)
{
    SetSelectionMode(SELECTION_ROWS);
}

TranslationView::~TranslationView() = default;

void TranslationView::ItemEdited(const CGUIViewIndex& index, const CGUIValue& value)
{
    const Qo_String name = GetRowName(index.row);
    // The null test comes first, so the lambda never runs without a manager.
    const bool bAccepted = m_pManager != nullptr && ManagerAccepts([&]() {
        if (index.column == TRANSLATION_NAME_COLUMN)
            return m_pManager->RenameID(m_pManager->GetID(name, false), value.ToString());
        // Column 2 of row 1 falls through to the refusal below, column 2 of row 2 reaches SetText.
        // Renames have no row limit here; the manager decides on them.
        if (index.column == TRANSLATION_ACTIVE_TEXT_COLUMN && index.row >= TRANSLATION_FIRST_TEXT_ROW)
            return m_pManager->SetText(name, value.ToString());
        return false;
    });
    if (!bAccepted)
    {
        RestoreCell(index);
        return;
    }
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new RebuildTranslationTableCmd()));
    CGUITableView::ItemEdited(index, value);
}

void TranslationView::SelectionChanged()
{
    if (m_pManager == nullptr)
        return;
    GrayOutButton(REMOVE_BUTTON_ID, "remove button", CollectSelectedIDNames(*m_pManager, m_SelectedIDNames));
}

} // namespace qev
