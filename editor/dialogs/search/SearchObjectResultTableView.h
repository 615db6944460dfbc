#ifndef QEV_SEARCHOBJECTRESULTTABLEVIEW_H
#define QEV_SEARCHOBJECTRESULTTABLEVIEW_H

#include "AttributeIndex.h"
#include "QEVTableView.h"

#include <memory>
#include <vector>

class CGUITableModel;

namespace qev
{

// The object-ID search window's table: per row an object ID name, its
// dialog and whether the object lies below the selected object. Selecting a
// row writes that ID into the attribute the window serves. It shows the
// nothing-found text when a search found nothing. The view owns its model.
class SearchObjectResultTableView : public QEVTableView
{
public:
    struct SearchResult_t
    {
        Qo_String objectIDName;
        Qo_String dialogName;
        bool bInSelection;
    };

    // The text object is not owned.
    SearchObjectResultTableView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                                const float& fHeight, CGUIObject* pNothingFound, const ObjectHandle_t& objectID);
    ~SearchObjectResultTableView() override;

    // The rows of the results replace the view's; none show the
    // nothing-found text.
    void SetResults(const std::vector<SearchResult_t>& results);
    void SetAttribute(const AttributeIndex& attribute) { m_Attribute = attribute; }
    const AttributeIndex& GetAttribute() const { return m_Attribute; }

    // The first selected row's ID goes into the attribute, for undo.
    void SelectionChanged() override;

private:
    std::unique_ptr<CGUITableModel> m_pModel;
    AttributeIndex m_Attribute;
    CGUIObject* m_pNothingFound;
};

} // namespace qev

#endif
