#ifndef HANDLEMAINWINDOWICONSCMD_H
#define HANDLEMAINWINDOWICONSCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// Flips one of the four view toggles of the canvas (guide lines, grid,
// coordinates, snapping to guide lines) in the user settings, chosen by its
// code, and brings the menu entries and tool-bar toggles in line; another
// code flips nothing. The whole application is redrawn, since every view
// shows the options.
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
