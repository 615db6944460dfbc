#ifndef WORKSPACECONTROLLERCMD_H
#define WORKSPACECONTROLLERCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// One operation of the workspace controller on the canvas selection,
// chosen by its code (copy, cut, paste, the alignments, distributions,
// z-order moves, grouping). The selection belongs to an open project; so far
// no project can be open, so the command finds nothing to act on.
class WorkspaceControllerCmd : public CGUICommand
{
public:
    enum Code_t
    {
        COPY = 0,
        CUT = 1,
        PASTE = 2,
        ALIGN_LEFT = 4,
        ALIGN_RIGHT = 5,
        ALIGN_TOP = 6,
        ALIGN_BOTTOM = 7,
        ALIGN_HORIZONTALLY = 8,
        ALIGN_VERTICALLY = 9,
        DISTRIBUTE_HORIZONTALLY = 11,
        DISTRIBUTE_VERTICALLY = 12,
        TO_FOREGROUND = 13,
        TO_BACKGROUND = 14,
        RAISE = 15,
        LOWER = 16,
        GROUP = 18,
        UNGROUP = 19
    };

    explicit WorkspaceControllerCmd(const Qo_Int32& iCode);
    ~WorkspaceControllerCmd() override;

    void Do() override;

    Qo_Int32 GetCode() const { return m_iCode; }

private:
    Qo_Int32 m_iCode;
};

} // namespace qev

#endif
