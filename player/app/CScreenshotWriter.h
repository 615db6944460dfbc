#ifndef CSCREENSHOTWRITER_H
#define CSCREENSHOTWRITER_H

#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

namespace NRavelrun
{
// The picture of the GUI that "--screenshot" asks for: the GUI root as the
// framework's screenshot captures it, under a name of the caller's, as PNG
// (8-bit RGBA) for a name ending in ".png", else as the screenshot's BMP.
class CScreenshotWriter
{
public:
    // Writes the file and logs "INFO: screenshot written to " with its
    // absolute path; false after an "ERROR: " line when there is no picture
    // or the file cannot be written. An existing file is overwritten.
    static bool Write(const Qo_String& fileName);

    // The BGRA rows (top row first) as a PNG stream of 8-bit RGBA; false
    // when the encoder fails.
    static bool EncodePNG(const Qo_UByte* pBGRA, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                          std::vector<Qo_UByte>& encoded);
};
} // namespace NRavelrun

#endif
