#ifndef QEV_STOPSOUNDPREVIEWCMD_H
#define QEV_STOPSOUNDPREVIEWCMD_H

#include "CGUICommand.h"
#include "NSmartPtrSharedPtr.h"

namespace qev
{

// Ends the file preview of the new and the change sound dialog, when there
// is one: run after their OK and Cancel.
class StopSoundPreviewCmd : public CGUICommand
{
public:
    StopSoundPreviewCmd();
    ~StopSoundPreviewCmd() override;

    void Do() override;

    // The command (now owned by the result), followed by this one.
    static NSmartPtr::SharedPtr<CGUICommand> After(CGUICommand* pCommand);
};

} // namespace qev

#endif
