#ifndef QEV_EXPORTSETSELECTIONCMD_H
#define QEV_EXPORTSETSELECTIONCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// Ticks every set of one kind of the active export configuration, or clears
// every tick; the tables that show the kind's set list follow. Nothing
// without an open project or for an unknown kind.
class ExportSetSelectionCmd : public CGUICommand
{
public:
    enum Mode_t
    {
        MODE_SET_ALL = 0,
        MODE_CLEAR_ALL = 1
    };

    ExportSetSelectionCmd(int iKind, int iMode);
    ~ExportSetSelectionCmd() override;

    void Do() override;

    int GetKind() const { return m_iKind; }
    int GetMode() const { return m_iMode; }

private:
    int m_iKind;
    int m_iMode;
};

} // namespace qev

#endif
