#ifndef QEVTABLEVIEW_H
#define QEVTABLEVIEW_H

#include "CGUITableView.h"
#include "Qo_String.h"

#include <functional>
#include <vector>

namespace qev
{

class IDManager;

// The base of the editor's table views: the table view in the editor's look
// (dark header with white text in font 5, rows of 28 with a gap of 2, no
// grid lines). The resource dialogs' views derive from it.
class QEVTableView : public CGUITableView
{
public:
    QEVTableView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& objectID);
    ~QEVTableView() override;

protected:
    // The text of model column 0 in the row (the ID name of the resource
    // that a resource view's row shows). Empty without model or row.
    Qo_String GetRowName(Qo_UInt32 uiRow) const;
    // The names of the selected rows in selection order, each row once, each
    // looked up in the manager (an unknown name is logged and throws
    // IDNotFoundException). True when nothing is selected or a selected row
    // is one of the manager's built-in IDs (0 or below): what such a view
    // may not remove or change.
    bool CollectSelectedIDNames(const IDManager& manager, std::vector<Qo_String>& names) const;
    // The change's answer; a change that an ID manager refused by throwing
    // (after its log line) counts as refused.
    static bool ManagerAccepts(const std::function<bool()>& change);
    // Shows the cell's model value again and closes an open editor: an edit
    // that was refused leaves the cell as it was.
    void RestoreCell(const CGUIViewIndex& index);
    // The button of the application, looked up from its root (a missing one
    // is logged under its name and throws), grayed out or enabled.
    static void GrayOutButton(ObjectHandle_t buttonID, const char* pName, bool bGrayedOut);
};

} // namespace qev

#endif
