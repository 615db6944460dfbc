/*
 * Keeps a command's dialog and optional combo box, and casts them anew on each access, so
 * HasTargets reflects the moment it is called.
 */
#include "QEVFileDialogCmd.h"

#include "CGUIComboBox.h"
#include "CGUIServices.h"
#include "QEVFileDialog.h"

qev::QEVFileDialogCmd::QEVFileDialogCmd(QEVFileDialog* pDialog, const char* pTagName)
    : CGUICommand(0, 0, true), m_pDialog(pDialog), m_bNeedsComboBox(false)
{
    SetTagName(Qo_String(pTagName));
}

qev::QEVFileDialogCmd::QEVFileDialogCmd(QEVFileDialog* pDialog, CGUIComboBox* pComboBox, const char* pTagName)
    : CGUICommand(0, 0, true), m_pDialog(pDialog), m_pComboBox(pComboBox), m_bNeedsComboBox(true)
{
    SetTagName(Qo_String(pTagName));
}

qev::QEVFileDialogCmd::~QEVFileDialogCmd() = default;

qev::QEVFileDialog* qev::QEVFileDialogCmd::Dialog() const
{
    // Null when the held pointer is null or its object has another type.
    return dynamic_cast<QEVFileDialog*>(m_pDialog.Get());
}

CGUIComboBox* qev::QEVFileDialogCmd::ComboBox() const
{
    return dynamic_cast<CGUIComboBox*>(m_pComboBox.Get());
}

bool qev::QEVFileDialogCmd::HasTargets(const char* pMissingMessage) const
{
    // The constructor taking a combo box makes it required: passing null there fails this check
    // and logs the message.
    if (Dialog() != nullptr && (!m_bNeedsComboBox || ComboBox() != nullptr))
        return true;
    LogError(Qo_String(pMissingMessage));
    return false;
}
