#ifndef QEV_EXPORTSETSELECTIONDIALOG_H
#define QEV_EXPORTSETSELECTIONDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal window that ticks which sets of one kind the active export
// configuration includes: an explanation, the table of the kind's sets (a
// check box and the name per row) and the buttons that tick all, clear all
// and close. It holds only controls; the show command gives the table the
// kind's set list and the buttons their commands. The table lets go of the
// list when the window is hidden, as the configuration owns it.
class ExportSetSelectionDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 518;
    enum ControlID_t : ObjectHandle_t
    {
        SET_ALL_BUTTON_ID = 519,
        CLEAR_ALL_BUTTON_ID = 520,
        OK_BUTTON_ID = 521,
        TABLE_ID = 523
    };

    ExportSetSelectionDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                             const float& fHeight, const ObjectHandle_t& dialogID);
    ~ExportSetSelectionDialog() override;

    void OnHide() override;
};

} // namespace qev

#endif
