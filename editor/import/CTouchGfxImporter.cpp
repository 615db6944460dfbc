#include "CTouchGfxImporter.h"

#include "CGUIServices.h"
#include "Qo_String.h"

CTouchGfxImporter::CTouchGfxImporter() = default;

CTouchGfxImporter::~CTouchGfxImporter() = default;

void CTouchGfxImporter::Import(const std::string& projectFilePath)
{
    LogError(Qo_String("CTouchGfxImporter::Import: TouchGFX projects cannot be imported yet; '") +
             Qo_String(projectFilePath.c_str(), 0, Qo_String::ENCODING_UTF8) + "' is left alone.\n");
}
