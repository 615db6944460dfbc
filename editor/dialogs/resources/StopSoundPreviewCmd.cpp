/*
 * Wraps the end of the file preview in a command and can chain it behind another one, so that a
 * single button runs both.
 */
#include "StopSoundPreviewCmd.h"

#include "SoundPreview.h"

qev::StopSoundPreviewCmd::StopSoundPreviewCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("StopSoundPreviewCmd"));
}

qev::StopSoundPreviewCmd::~StopSoundPreviewCmd() = default;

void qev::StopSoundPreviewCmd::Do()
{
    SoundPreview::StopFile();
}

NSmartPtr::SharedPtr<CGUICommand> qev::StopSoundPreviewCmd::After(CGUICommand* pCommand)
{
    // Takes ownership of the raw pointer, so the caller must not delete it or hand it to another
    // owner.
    NSmartPtr::SharedPtr<CGUICommand> pFirst(pCommand);
    pFirst->AddAdditionalCmd(NSmartPtr::SharedPtr<CGUICommand>(new StopSoundPreviewCmd()), false);
    return pFirst;
}
