#ifndef ARRANGEWINDOWSCMD_H
#define ARRANGEWINDOWSCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// Undocks every tool window and lays the windows out in one of the fixed
// arrangements of the window menu, on a grid of 8 columns and 5 rows over
// the main window's tool-window area.
class ArrangeWindowsCmd : public CGUICommand
{
public:
    enum Mode_t
    {
        MODE_STANDARD = 0,
        MODE_ANIMATION = 1,
        // The windows only become floating and stay where they are.
        MODE_UNDOCK_ONLY = 2,
        MODE_WORKSPACE_AND_ATTRIBUTES = 3
    };

    explicit ArrangeWindowsCmd(const Qo_Int32& iMode);
    ~ArrangeWindowsCmd() override;

    void Do() override;

    Qo_Int32 GetMode() const { return m_iMode; }

private:
    Qo_Int32 m_iMode;
};

} // namespace qev

#endif
