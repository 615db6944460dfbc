#ifndef QEVDELETEDIRENTRIESCMD_H
#define QEVDELETEDIRENTRIESCMD_H

#include "QEVFileDialogCmd.h"
#include "Qo_String.h"

#include <vector>

namespace qev
{

// The first button of the file dialog's delete question: deletes the names
// that were selected when the question was asked.
class QEVDeleteDirEntriesCmd : public QEVFileDialogCmd
{
public:
    QEVDeleteDirEntriesCmd(QEVFileDialog* pDialog, const std::vector<Qo_String>& names);
    ~QEVDeleteDirEntriesCmd() override;

    void Do() override;

    const std::vector<Qo_String>& GetNames() const { return m_Names; }

private:
    std::vector<Qo_String> m_Names;
};

} // namespace qev

#endif
