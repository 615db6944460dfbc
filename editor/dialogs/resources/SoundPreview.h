#ifndef QEV_SOUNDPREVIEW_H
#define QEV_SOUNDPREVIEW_H

#include "Qo_String.h"

namespace qev
{

// The sound dialogs' preview, one for the whole run: at most one file
// preview, which lends the framework's reserved sound slot 1 (no project
// sound ever has it), and one preview of a registered sound. Starting a
// preview of a kind ends the one of that kind first. A preview that plays
// nothing (no sound device, a file the back end could not load) says so in
// the editor's status line. GUI thread only.
class SoundPreview
{
public:
    // The framework's sound slot of a file preview.
    static constexpr int FILE_SLOT = 1;
    // Stop a playing instance, then start without waiting for the end.
    static constexpr unsigned PLAY_FLAGS = 2;

    SoundPreview() = delete;

    // The file goes into slot 1 (not permanent), is loaded and played; an
    // empty path only ends the preview before. A file that does not load
    // counts as previewed all the same, so that the next stop frees the
    // slot.
    static void PlayFile(const Qo_String& path);
    // Frees slot 1 when a file is previewed.
    static void StopFile();
    // Plays the registered sound; it becomes the previewed one only when
    // the back end plays it. ID 0 only ends the preview before.
    static void PlaySound(int id);
    // Stops the previewed sound, if any.
    static void StopSound();

    static bool IsFilePreviewed() { return s_bFilePreviewed; }
    // 0 when none.
    static int GetPreviewSoundID() { return s_iPreviewSoundID; }

private:
    static inline bool s_bFilePreviewed = false;
    static inline int s_iPreviewSoundID = 0;
};

} // namespace qev

#endif
