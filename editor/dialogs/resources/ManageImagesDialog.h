#ifndef QEV_MANAGEIMAGESDIALOG_H
#define QEV_MANAGEIMAGESDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that lists and edits the project's image IDs. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ManageImagesDialog : public Dialog
{
public:
    ManageImagesDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManageImagesDialog() override;

    // The list of the active image set, rebuilt or refreshed with the entry of the ID selected, and
    // the combo of the image sets; both wait for the dialog's list and combo, so far they do nothing.
    void UpdateList(bool bRebuild, int iIDToSelect);
    void UpdateSetCombo();
};

} // namespace qev

#endif
