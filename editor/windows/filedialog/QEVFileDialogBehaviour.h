#ifndef QEVFILEDIALOGBEHAVIOUR_H
#define QEVFILEDIALOGBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"

namespace qev
{

class QEVFileDialog;

// Sits on the new-folder panel: Escape closes the panel alone, so that the
// file dialog behind it stays open.
class QEVFileDialogBehaviour : public CGUIBehaviourDecorator
{
public:
    explicit QEVFileDialogBehaviour(QEVFileDialog* pDialog);
    ~QEVFileDialogBehaviour() override;

    bool DoKeyDown(const int& iKey, const int& iModifiers) override;

private:
    QEVFileDialog* m_pDialog;
};

} // namespace qev

#endif
