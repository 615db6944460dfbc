#ifndef QEV_EXPORTSETSELECTIONTARGET_H
#define QEV_EXPORTSETSELECTIONTARGET_H

#include "ExportSetSelectionDialog.h"
#include "Qo_Types.h"

namespace qev
{

// What the set-selection window's show and OK commands both carry: the
// dialog that asked for the window, whose combo box of the kind shows the
// ticked sets when the window closes, and the kind of sets the window ticks.
class ExportSetSelectionTarget
{
public:
    static constexpr Qo_Int32 DIALOG_ID = ExportSetSelectionDialog::DIALOG_ID;

    ExportSetSelectionTarget(Qo_Int32 askingDialogID, int iKind) : m_AskingDialogID(askingDialogID), m_iKind(iKind)
    {
    }

    Qo_Int32 GetAskingDialogID() const { return m_AskingDialogID; }
    int GetKind() const { return m_iKind; }

private:
    Qo_Int32 m_AskingDialogID;
    int m_iKind;
};

} // namespace qev

#endif
