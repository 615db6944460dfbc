#include "DataPoolValueView.h"

#include "CGUI.h"
#include "CGUIDataPool.h"
#include "CGUIValue.h"
#include "ChangeStateManager.h"
#include "MyGUI.h"
#include "Workspace.h"

namespace
{
// The row numbers stand before the entry's first column.
constexpr Qo_UInt32 DATA_POOL_FIRST_VALUE_COLUMN = 1;
} // namespace

namespace qev
{

DataPoolValueView::DataPoolValueView(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                     const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : QEVTableView(pParent, fX, fY, fWidth, fHeight, objectID), m_DataPoolID(0)
{
    SetSelectionMode(SELECTION_NONE);
}

DataPoolValueView::~DataPoolValueView() = default;

void DataPoolValueView::ItemEdited(const CGUIViewIndex& index, const CGUIValue& value)
{
    CGUITableView::ItemEdited(index, value);
    // A cell the model refused, or a row number, has no place in the entry.
    if (m_DataPoolID == 0 || index.column < DATA_POOL_FIRST_VALUE_COLUMN || !IsEditable(index))
        return;
    const unsigned x = index.column - DATA_POOL_FIRST_VALUE_COLUMN;
    CGUIValue old;
    CGUIDataPool::Get(m_DataPoolID, old, x, index.row);
    CGUIDataPool::Set(m_DataPoolID, value, x, index.row);
    // The values are saved with the project: a changed one must not be lost
    // to a quit that thinks there is nothing to save.
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
    if (old != value && pWorkspace != nullptr && !pWorkspace->IsUninitialized())
        pWorkspace->GetStateManager()->MarkChanged();
}

} // namespace qev
