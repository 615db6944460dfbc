#ifndef CHANGEIMAGECMD_H
#define CHANGEIMAGECMD_H

#include "CGUICommand.h"

namespace qev
{

// The OK of the change-image dialog: the image gets the file (copied into
// the images folder when it lies outside), the export format and the flags
// in the active set, and the new name in every set. When the folder holds
// another file of the same name it asks whether to overwrite it; that
// answer runs it again with the flag set.
class ChangeImageCmd : public CGUICommand
{
public:
    explicit ChangeImageCmd(bool bOverwrite);
    ~ChangeImageCmd() override;

    // A refused input stops with one box and leaves the dialog open; a
    // refused new name leaves the file and the flags changed.
    void Do() override;

    bool IsOverwrite() const { return m_bOverwrite; }

private:
    bool m_bOverwrite;
};

} // namespace qev

#endif
