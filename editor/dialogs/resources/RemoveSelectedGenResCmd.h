#ifndef QEV_REMOVESELECTEDGENRESCMD_H
#define QEV_REMOVESELECTEDGENRESCMD_H

#include "CGUICommand.h"

namespace qev
{

// Removes the general resources selected in their manager, after the user confirmed
// it; the standard ones stay.
class RemoveSelectedGenResCmd : public CGUICommand
{
public:
    RemoveSelectedGenResCmd();
    ~RemoveSelectedGenResCmd() override;

    void Do() override;
};

} // namespace qev

#endif
