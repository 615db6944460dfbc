#ifndef QEV_MANAGEFONTSDIALOG_H
#define QEV_MANAGEFONTSDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that lists and edits the project's font IDs. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ManageFontsDialog : public Dialog
{
public:
    ManageFontsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManageFontsDialog() override;

    // The list of the active font set, rebuilt or refreshed with the entry of the ID selected, and
    // the combo of the font sets; both wait for the dialog's list and combo, so far they do nothing.
    void UpdateList(bool bRebuild, int iIDToSelect);
    void UpdateSetCombo();

    // Until the dialog has its own controls, its selection list (621, the
    // font selection list) names the IDs of the active set, refilled on each showing.
    void OnShow() override;
};

} // namespace qev

#endif
