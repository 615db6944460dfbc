#ifndef SCREENSHOT_H
#define SCREENSHOT_H

#ifdef VELTRA_PLAYER_BUILD

#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>

struct PixelBuffer_t;

// The player's pictures of its whole GUI: the process-wide GUI root is drawn
// into an off-screen bitmap plane of the graphics back end, the plane's
// pixels are read back and converted to 32-bit blue-green-red-alpha, and
// written as an uncompressed 32-bit BMP (rows bottom-up, no padding).

// The GUI root's pixels as one plane gave them: rows packed at the width,
// the top row first unless bBottomUp.
struct GUIPixels_t
{
    Qo_UInt32 uiWidth = 0;
    Qo_UInt32 uiHeight = 0;
    Qo_UByte ubBytesPerPixel = 0;
    Qo_UInt32 uiColorFormat = 0;
    bool bBottomUp = false;
    // Null when there is no GUI root or the plane gave no pixels.
    std::unique_ptr<PixelBuffer_t> pPixels;
};

// Draws the GUI root into a plane of its size at (0, 0), reads the plane's
// pixels and deletes the plane again.
GUIPixels_t CaptureGUIPixels();

// Writes the GUI under the first free name of the base name (see
// MakeScreenshotFileName); a file that cannot be written is one log line.
void SaveScreenshot(const Qo_String& baseName);

// Base name + "_" + counter + ".bmp" in the current directory, the counter
// moved on past every existing file of such a name. A directory of the name
// does not count. The counter is one for the whole process, 0 at start; it
// is not moved on by the writing itself: the next call finds the file.
Qo_String MakeScreenshotFileName(const Qo_String& baseName);
// The counter MakeScreenshotFileName starts from (tests set it back).
Qo_Int32& ScreenshotCounter();

// The pixels (rows packed at the width) converted to 4 bytes blue, green,
// red, alpha each, by the colour format: 8-bit grey, 16-bit 5-6-5 and the
// four 32-bit byte orders; any other format gives opaque red. The rows are
// turned over unless bBottomUp, so that a BMP shows the picture upright.
// Null for null pixels, pixels of fewer bytes than their format has or a
// size beyond 32 bits; uiSize is the byte count (0 then).
std::unique_ptr<Qo_UByte[]> ConvertPixelsToBGRA(const Qo_UByte* pPixels, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                                                Qo_UByte ubBytesPerPixel, Qo_UInt32 uiColorFormat, bool bBottomUp,
                                                Qo_UInt32& uiSize);

// Writes the 54 bytes of headers and the width x height x 4 bytes of the
// buffer; an existing file is overwritten. False, after an "ERROR: " line,
// when the file cannot be opened for writing or not all bytes reach it.
bool WriteBMPFile(const Qo_String& fileName, const Qo_UByte* pBuffer, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight);

#endif // VELTRA_PLAYER_BUILD

#endif // SCREENSHOT_H
