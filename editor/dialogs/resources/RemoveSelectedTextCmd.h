#ifndef REMOVESELECTEDTEXTCMD_H
#define REMOVESELECTEDTEXTCMD_H

#include "CGUICommand.h"

namespace qev
{
// The confirmed removal of the texts selected in the text manager's table:
// each goes from every language; then the table is rebuilt.
class RemoveSelectedTextCmd : public CGUICommand
{
public:
    RemoveSelectedTextCmd();
    ~RemoveSelectedTextCmd() override;

    void Do() override;
};
} // namespace qev

#endif
