#ifndef QEV_FINDUNUSEDRESOURCESTABLEVIEW_H
#define QEV_FINDUNUSEDRESOURCESTABLEVIEW_H

#include "QEVTableView.h"

#include <memory>

class CGUITableModel;

namespace qev
{

// The result list of the find-unused-resources window: one row per ID that
// nothing uses, its name and a button that removes it. The view owns its
// model.
class FindUnusedResourcesTableView : public QEVTableView
{
public:
    // The model's columns: the ID's name, and the remove button's column.
    static constexpr unsigned NAME_COLUMN = 0;
    static constexpr unsigned REMOVE_COLUMN = 1;

    FindUnusedResourcesTableView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                                 const float& fHeight, const ObjectHandle_t& objectID);
    ~FindUnusedResourcesTableView() override;

    // The kind of the listed IDs (the index of the window's kind combo box
    // when they were searched), -1 while nothing was listed: the removal
    // takes the IDs from this kind, whatever the combo box shows by then.
    void SetListedKind(Qo_Int32 iKind) { m_iListedKind = iKind; }
    Qo_Int32 GetListedKind() const { return m_iListedKind; }

private:
    static constexpr Qo_Int32 TABLE_FONT = 5;
    static constexpr float REMOVE_COLUMN_WIDTH = 25.0f;
    static constexpr float NAME_COLUMN_MIN_WIDTH = 95.0f;

    std::unique_ptr<CGUITableModel> m_pModel;
    Qo_Int32 m_iListedKind = -1;
};

} // namespace qev

#endif
