#ifndef SHOWMANAGESETSCMD_H
#define SHOWMANAGESETSCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the set dialog for one resource kind (named by the DialogID of the
// kind's management dialog): its confirm and close buttons act on that
// kind, its title names the kind, its combo lists the kind's sets with the
// active one chosen, and its name field holds the active set's name. The
// dialog stays in the mode it was left in.
class ShowManageSetsCmd : public ShowModalDialogCmd
{
public:
    explicit ShowManageSetsCmd(Qo_Int32 kind);
    ~ShowManageSetsCmd() override;

    // A missing control of the dialog throws CGUIException after its log
    // line. A value that names no kind shows the dialog with an empty combo
    // and name field and the title it had.
    void Do() override;

    Qo_Int32 GetKind() const { return m_Kind; }

private:
    Qo_Int32 m_Kind;
};

} // namespace qev

#endif
