/*
 * Wraps the stop of the previewed registered sound in a command; a file preview is left alone.
 */
#include "StopSoundPreviewFromIDCmd.h"

#include "SoundPreview.h"

qev::StopSoundPreviewFromIDCmd::StopSoundPreviewFromIDCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("StopSoundPreviewFromIDCmd"));
}

qev::StopSoundPreviewFromIDCmd::~StopSoundPreviewFromIDCmd() = default;

void qev::StopSoundPreviewFromIDCmd::Do()
{
    SoundPreview::StopSound();
}
