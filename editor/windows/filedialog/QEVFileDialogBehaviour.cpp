/*
 * Hides the new-folder panel on Escape and leaves other keys, or a dialog without a layout,
 * unhandled.
 */
#include "QEVFileDialogBehaviour.h"

#include "CGUIKeyboardEvent.h"
#include "QEVFileDialog.h"
#include "QEVFileDialogLayout.h"
#include "QEVNewFolderDialog.h"

qev::QEVFileDialogBehaviour::QEVFileDialogBehaviour(QEVFileDialog* pDialog) : m_pDialog(pDialog) {}

qev::QEVFileDialogBehaviour::~QEVFileDialogBehaviour() = default;

bool qev::QEVFileDialogBehaviour::DoKeyDown(const int& iKey, const int& /*iModifiers*/)
{
    if (m_pDialog == nullptr || m_pDialog->GetLayout() == nullptr || iKey != GK_ESCAPE)
        return false;
    QEVFileDialogLayout* pLayout = m_pDialog->GetLayout();
    QEVNewFolderDialog* pPanel = pLayout->GetNewFolderDialog();
    if (pPanel != nullptr && !pPanel->IsInvisible())
        pLayout->HideNewFolderDialog();
    // Escape counts as handled even when the panel is null or already invisible, so true does not
    // mean something was hidden.
    return true;
}
