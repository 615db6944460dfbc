#ifndef PROPERTYVIEW_H
#define PROPERTYVIEW_H

#include "NSmartPtrSharedPtr.h"
#include "QEVTableView.h"

#include <vector>

class CGUICommand;

namespace qev
{

class PropertyIDManager;

// The property dialog's table of the global properties (name, value, type
// per row). Editing a name renames the property, editing a value or type
// cell stores the text as the property's value in the active set; refused
// changes leave the cell as it was. The selected rows' names are what the
// dialog's remove and change buttons act on, and those buttons are grayed
// out while nothing or a standard property is selected. A double click runs
// the double-click command.
class PropertyView : public QEVTableView
{
public:
    // The dialog's buttons that act on the selected properties.
    static constexpr ObjectHandle_t REMOVE_BUTTON_ID = 650;
    static constexpr ObjectHandle_t CHANGE_BUTTON_ID = 651;

    // The manager is not owned.
    PropertyView(PropertyIDManager* pManager, CGUICompositeObject* pParent, const float& fX, const float& fY,
                 const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID);
    ~PropertyView() override;

    // Runs the double-click command, when there is one; the double click is
    // the view's either way.
    bool DoDoubleClick(const float& fX, const float& fY) override;
    void ItemEdited(const CGUIViewIndex& index, const CGUIValue& value) override;
    void SelectionChanged() override;

    // The old command is released.
    void SetDoubleClickCommand(NSmartPtr::SharedPtr<CGUICommand> pCommand);
    // The ID names of the selected rows, in selection order.
    const std::vector<Qo_String>& GetSelectedIDNames() const { return m_SelectedIDNames; }

private:
    std::vector<Qo_String> m_SelectedIDNames;
    PropertyIDManager* m_pManager;
    NSmartPtr::SharedPtr<CGUICommand> m_pDoubleClickCommand;
};

} // namespace qev

#endif
