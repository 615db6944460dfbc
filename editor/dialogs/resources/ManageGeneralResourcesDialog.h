#ifndef QEV_MANAGEGENERALRESOURCESDIALOG_H
#define QEV_MANAGEGENERALRESOURCESDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that lists and edits the project's general resources. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ManageGeneralResourcesDialog : public Dialog
{
public:
    ManageGeneralResourcesDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                 const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManageGeneralResourcesDialog() override;

    // The list of the active general-resource set, rebuilt or refreshed with the entry of the ID
    // selected, and the combo of the sets; both wait for the dialog's list and combo, so far they do
    // nothing.
    void UpdateList(bool bRebuild, int iIDToSelect);
    void UpdateSetCombo();

    // Until the dialog has its own controls, its selection list (644, the
    // general resource selection list) names the IDs of the active set, refilled on each showing.
    void OnShow() override;
};

} // namespace qev

#endif
