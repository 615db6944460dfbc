#ifndef SHOWMANAGESETSCMD_H
#define SHOWMANAGESETSCMD_H

#include "ShowModalDialogCmd.h"

#include <vector>

class CGUIListBox;

namespace qev
{

// Shows the set dialog for one resource kind (named by the DialogID of the
// kind's management dialog): its confirm and close buttons act on that
// kind, its title names the kind, its set list and its combo list the
// kind's sets with the active one chosen, and its name field holds the
// active set's name. The dialog stays in the mode it was left in.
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
    static void FillSetList(CGUIListBox& list, const std::vector<Qo_String>& names, const Qo_String& active);

    Qo_Int32 m_Kind;
};

} // namespace qev

#endif
