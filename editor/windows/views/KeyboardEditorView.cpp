/*
 * Reports the selected row of the layout tree to the keyboard editor dialog. A selection change
 * first scrolls the row's object into sight, then reads the row's depth and element pointer from
 * the model and passes both on with the model index. The view changes neither the layout nor the
 * model here.
 */
#include "KeyboardEditorView.h"

#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUIViewItem.h"
#include "KeyboardEditorDialog.h"

namespace
{
// The column of the rows' layout elements.
constexpr Qo_UInt32 KEYBOARD_ELEMENT_COLUMN = 1;
} // namespace

namespace qev
{

KeyboardEditorView::KeyboardEditorView(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                       const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID,
                                       KeyboardEditorDialog* pDialog)
    : QEVTreeView(pParent, fX, fY, fWidth, fHeight, objectID), m_pDialog(pDialog)
{
    SetSelectionMode(SELECTION_SINGLE);
    SetGridLines(false, false);
    SetFocussable(false);
}

KeyboardEditorView::~KeyboardEditorView() = default;

void KeyboardEditorView::SelectionChanged()
{
    CGUITableModel* pModel = GetModel();
    if (GetSelection().empty() || pModel == nullptr)
        return;
    const CGUIViewIndex cell = GetSelection().back();
    // Scrolling comes before the check for a dialog, so it also works in a view without one.
    if (CGUIViewItem* pItem = GetViewItem(cell))
        if (CGUIObject* pObject = pItem->GetObject())
            ScrollToObject(pObject);
    // The view's rows are the model's rows.
    if (m_pDialog == nullptr || cell.row >= pModel->GetRowCount())
        return;
    // Stays null when the model has no element column; the dialog is still called and gets the
    // depth and the index.
    void* pElement = nullptr;
    if (KEYBOARD_ELEMENT_COLUMN < pModel->GetColumnCount())
        pElement = pModel->GetItemAt(pModel->GetIndex(cell.row, KEYBOARD_ELEMENT_COLUMN))->GetValue().ToPointer();
    m_pDialog->SelectElement(pModel->GetLevel(cell.row), pElement, GetModelIndex(cell));
}

} // namespace qev
