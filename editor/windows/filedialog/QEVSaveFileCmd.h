#ifndef QEVSAVEFILECMD_H
#define QEVSAVEFILECMD_H

#include "QEVFileDialogCmd.h"
#include "Qo_String.h"

namespace qev
{

// The first button of the file dialog's overwrite question: the file is
// returned as the dialog's result.
class QEVSaveFileCmd : public QEVFileDialogCmd
{
public:
    QEVSaveFileCmd(QEVFileDialog* pDialog, const Qo_String& path);
    ~QEVSaveFileCmd() override;

    void Do() override;

    const Qo_String& GetPath() const { return m_Path; }

private:
    Qo_String m_Path;
};

} // namespace qev

#endif
