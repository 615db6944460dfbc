#ifndef QEV_MANAGEPROPERTIESDIALOG_H
#define QEV_MANAGEPROPERTIESDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that lists and edits the project's properties. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ManagePropertiesDialog : public Dialog
{
public:
    ManagePropertiesDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManagePropertiesDialog() override;

    // The table of the active property set with the row of the ID selected, and the combo of the
    // property sets; both wait for the dialog's table and combo, so far they do nothing.
    void UpdateTable(int iIDToSelect);
    void UpdateSetCombo();

    // Until the dialog has its own controls, its property table view (655)
    // shows the open project's properties, made anew on each showing.
    void OnShow() override;
};

} // namespace qev

#endif
