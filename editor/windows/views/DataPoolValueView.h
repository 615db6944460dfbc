#ifndef DATAPOOLVALUEVIEW_H
#define DATAPOOLVALUEVIEW_H

#include "DataPoolResource_t.h"
#include "QEVTableView.h"

namespace qev
{

// The data-pool dialog's table of one entry's values: view column 0 numbers
// the rows, view column c + 1 shows the entry's column c. An edited value
// goes into the model and, while the view is bound to an entry, into the
// data pool at the cell's place, so the dialogs bound to the entry show it.
class DataPoolValueView : public QEVTableView
{
public:
    DataPoolValueView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const ObjectHandle_t& objectID);
    ~DataPoolValueView() override;

    void ItemEdited(const CGUIViewIndex& index, const CGUIValue& value) override;

    // 0 binds the view to no entry.
    void SetDataPoolID(DataPoolResource_t id) { m_DataPoolID = id; }
    DataPoolResource_t GetDataPoolID() const { return m_DataPoolID; }

private:
    DataPoolResource_t m_DataPoolID;
};

} // namespace qev

#endif
