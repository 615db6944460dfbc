#ifndef WORKSPACECONTROLLERCMD_H
#define WORKSPACECONTROLLERCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// One canvas command of the workspace controller, chosen by its code: the
// clipboard, duplication, the alignments and distributions, the z-order
// moves, the original image size, grouping, mirroring, turning and the
// pass-through switch. Any other code does nothing.
class WorkspaceControllerCmd : public CGUICommand
{
public:
    enum Code_t
    {
        COPY = 0,
        CUT = 1,
        PASTE = 2,
        DUPLICATE = 3,
        ALIGN_LEFT = 4,
        ALIGN_RIGHT = 5,
        ALIGN_TOP = 6,
        ALIGN_BOTTOM = 7,
        ALIGN_HORIZONTALLY = 8,
        ALIGN_VERTICALLY = 9,
        UNIFY_SIZE = 10,
        DISTRIBUTE_HORIZONTALLY = 11,
        DISTRIBUTE_VERTICALLY = 12,
        TO_FOREGROUND = 13,
        TO_BACKGROUND = 14,
        RAISE = 15,
        LOWER = 16,
        ORIGINAL_SIZE = 17,
        GROUP = 18,
        UNGROUP = 19,
        FLIP_TOP_BOTTOM = 20,
        FLIP_LEFT_RIGHT = 21,
        ROTATE_RIGHT = 22,
        ROTATE_LEFT = 23,
        TOGGLE_PASS_THROUGH = 24
    };

    explicit WorkspaceControllerCmd(const Qo_Int32& iCode);
    ~WorkspaceControllerCmd() override;

    // Runs the code's operation on the application's workspace controller;
    // nothing outside the editor.
    void Do() override;

    Qo_Int32 GetCode() const { return m_iCode; }

private:
    Qo_Int32 m_iCode;
};

} // namespace qev

#endif
