#include "DataPoolValueView.h"

#include "CGUIDataPool.h"
#include "CGUIValue.h"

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
    CGUIDataPool::Set(m_DataPoolID, value, index.column - DATA_POOL_FIRST_VALUE_COLUMN, index.row);
}

} // namespace qev
