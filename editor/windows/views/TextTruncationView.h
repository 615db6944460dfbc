#ifndef TEXTTRUNCATIONVIEW_H
#define TEXTTRUNCATIONVIEW_H

#include "QEVTableView.h"

#include <memory>
#include <vector>

class CGUITableModel;

namespace qev
{

// The truncation window's table of the texts that do not fit their objects:
// per row the dialog, the owner's class, object ID and text ID and the text.
// The view owns its model and keeps per row the path from the dialog's
// root to the owner (child indices, first the root's child). Selecting a
// row makes that dialog the edited one and selects the owner there.
class TextTruncationView : public QEVTableView
{
public:
    using ObjectPath_t = std::vector<Qo_UInt32>;

    TextTruncationView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& objectID);
    ~TextTruncationView() override;

    void SelectionChanged() override;

    // Empties the table and its paths and queues a new check, which fills
    // them.
    void Refresh();
    // The paths of the rows, in row order, replace the view's; the given
    // list is emptied.
    void SetObjectPaths(std::vector<ObjectPath_t>& paths);
    const std::vector<ObjectPath_t>& GetObjectPaths() const { return m_ObjectPaths; }

private:
    std::vector<ObjectPath_t> m_ObjectPaths;
    std::unique_ptr<CGUITableModel> m_pModel;
};

} // namespace qev

#endif
