#ifndef QEV_SEARCHRESULTTABLEVIEW_H
#define QEV_SEARCHRESULTTABLEVIEW_H

#include "QEVTableView.h"
#include "SearchDialogStreamReader.h"

#include <memory>
#include <vector>

class CGUITableModel;

namespace qev
{

// The search window's table of hits: per row the dialog, the object's ID
// name and the attribute that matched. The view owns its model and keeps
// per row the path from the dialog's root to the object; selecting a row
// opens that dialog and selects the object in the hierarchy.
class SearchResultTableView : public QEVTableView
{
public:
    using ObjectPath_t = std::vector<Qo_UInt32>;

    SearchResultTableView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                          const float& fHeight, const ObjectHandle_t& objectID);
    ~SearchResultTableView() override;

    // The rows and paths of the results replace the view's.
    void SetResults(const std::vector<SearchDialogStreamReader::SearchResult_t>& results);
    const std::vector<ObjectPath_t>& GetPaths() const { return m_Paths; }

    // A dialog or object that is gone by now is told in a box.
    void SelectionChanged() override;

private:
    std::unique_ptr<CGUITableModel> m_pModel;
    std::vector<ObjectPath_t> m_Paths;
};

} // namespace qev

#endif
