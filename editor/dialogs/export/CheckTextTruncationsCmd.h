#ifndef CHECKTEXTTRUNCATIONSCMD_H
#define CHECKTEXTTRUNCATIONSCMD_H

#include "CGUICommand.h"

namespace qev
{

// The check for texts that do not fit their objects, started by the result
// table's refresh. So far it finds nothing: the table stays empty.
class CheckTextTruncationsCmd : public CGUICommand
{
public:
    CheckTextTruncationsCmd();
    ~CheckTextTruncationsCmd() override;

    void Do() override;
};

} // namespace qev

#endif
