#ifndef HANDLEMAINWINDOWICONSCMD_H
#define HANDLEMAINWINDOWICONSCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// One of the four view toggles of the canvas (guide lines, grid,
// coordinates, snapping to guide lines), chosen by its code. So far the user
// settings keep no view options, so the command only brings the menu
// entries and tool-bar toggles in line.
class HandleMainWindowIconsCmd : public CGUICommand
{
public:
    enum Code_t
    {
        TOGGLE_GUIDELINES = 0,
        TOGGLE_GRID = 1,
        TOGGLE_COORDINATES = 2,
        TOGGLE_SNAP_TO_GUIDELINES = 3
    };

    explicit HandleMainWindowIconsCmd(const Qo_Int32& iCode);
    ~HandleMainWindowIconsCmd() override;

    void Do() override;

    Qo_Int32 GetCode() const { return m_iCode; }

private:
    Qo_Int32 m_iCode;
};

} // namespace qev

#endif
