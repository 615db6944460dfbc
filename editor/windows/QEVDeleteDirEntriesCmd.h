#ifndef QEVDELETEDIRENTRIESCMD_H
#define QEVDELETEDIRENTRIESCMD_H

#include "CGUICommand.h"
#include "CSafeGUIObjectPtr.h"
#include "Qo_String.h"

#include <vector>

namespace qev
{

class QEVFileDialog;

// The first button of the file dialog's delete question: deletes the names
// that were selected when the question was asked.
class QEVDeleteDirEntriesCmd : public CGUICommand
{
public:
    QEVDeleteDirEntriesCmd(QEVFileDialog* pDialog, const std::vector<Qo_String>& names);
    ~QEVDeleteDirEntriesCmd() override;

    void Do() override;

    const std::vector<Qo_String>& GetNames() const { return m_Names; }

private:
    QEVFileDialog* Dialog() const;
    // Null once the dialog is gone: a queued command may outlive it.
    CSafeGUIObjectPtr m_pDialog;
    std::vector<Qo_String> m_Names;
};

} // namespace qev

#endif
