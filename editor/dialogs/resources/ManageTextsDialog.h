#ifndef QEV_MANAGETEXTSDIALOG_H
#define QEV_MANAGETEXTSDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that lists and edits the project's texts. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ManageTextsDialog : public Dialog
{
public:
    ManageTextsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManageTextsDialog() override;

    // The translation table with the row of the ID selected, and the combos of the languages; both
    // wait for the dialog's table and combos, so far they do nothing.
    void UpdateTable(bool bRebuild, int iIDToSelect);
    void UpdateComboBoxes();
};

} // namespace qev

#endif
