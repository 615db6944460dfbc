#ifndef QEVSAVEFILECMD_H
#define QEVSAVEFILECMD_H

#include "CGUICommand.h"
#include "CSafeGUIObjectPtr.h"
#include "Qo_String.h"

namespace qev
{

class QEVFileDialog;

// The first button of the file dialog's overwrite question: the file is
// returned as the dialog's result.
class QEVSaveFileCmd : public CGUICommand
{
public:
    QEVSaveFileCmd(QEVFileDialog* pDialog, const Qo_String& path);
    ~QEVSaveFileCmd() override;

    void Do() override;

    const Qo_String& GetPath() const { return m_Path; }

private:
    QEVFileDialog* Dialog() const;
    // Null once the dialog is gone: a queued command may outlive it.
    CSafeGUIObjectPtr m_pDialog;
    Qo_String m_Path;
};

} // namespace qev

#endif
