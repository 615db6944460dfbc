#ifndef CREATETEXTIDCMD_H
#define CREATETEXTIDCMD_H

#include "HideModalDialogCmd.h"

namespace qev
{
// The OK of the new-text dialog: the name in its field becomes a text ID
// with an empty text in the active language, the text manager's table is
// rebuilt (nothing selected) and the dialog closes. A name in use, or one
// that is no C identifier, is told in a box and the dialog stays open with
// it.
class CreateTextIDCmd : public HideModalDialogCmd
{
public:
    CreateTextIDCmd();
    ~CreateTextIDCmd() override;

    void Do() override;
};
} // namespace qev

#endif
