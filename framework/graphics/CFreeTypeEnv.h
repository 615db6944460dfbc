#ifndef CFREETYPEENV_H
#define CFREETYPEENV_H

#include "CFntWrap.h"

#include <ft2build.h>
#include FT_FREETYPE_H

// How the font back ends open a FreeType face: the font file registered for a
// font ID is opened through the resource-file handler (so packed resources
// work as well as disk files) and handed to FreeType as a stream, read on
// demand and closed when FreeType releases the face.
class CFreeTypeEnv
{
public:
    // The cache manager's face requester and the glyph atlas's way to its own
    // face: 0 and the face, or a FreeType error code (1 when no file is
    // registered for the ID or it does not open, 64 when out of memory).
    static FT_Error LoadRequestedFont(FontResource_t faceID, FT_Face& face, FT_Library library);

    CFreeTypeEnv() = delete;
};

#endif
