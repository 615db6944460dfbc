#include "CFreeTypeEnv.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "Qo_File.h"
#include "Qo_String.h"

#include <new>

namespace
{
// What one open face's stream holds besides FreeType's record: the file and
// the path it came from.
struct FontStream_t
{
    FT_StreamRec stream = {};
    Qo_File* pFile = nullptr;
    Qo_String path;
};

const FT_Error FREETYPE_CANNOT_OPEN_RESOURCE = 1;
const FT_Error ENV_FREETYPE_OUT_OF_MEMORY = 64;

unsigned long ReadStream(FT_Stream pStream, unsigned long offset, unsigned char* pBuffer, unsigned long count)
{
    Qo_File* pFile = static_cast<FontStream_t*>(pStream->descriptor.pointer)->pFile;
    const bool bSeeked = offset <= pStream->size && pFile->Seek(static_cast<unsigned>(offset), Qo_File::SEEK_FROM_BEGIN);
    if (count == 0 || pBuffer == nullptr)
    {
        // A call without bytes is FreeType's seek, where anything but 0 is
        // the error: a seek past the end must not pass as done.
        return bSeeked ? 0 : 1;
    }
    if (!bSeeked)
    {
        return 0;
    }
    return pFile->Read(pBuffer, static_cast<unsigned>(count));
}

void CloseStream(FT_Stream pStream)
{
    FontStream_t* pRecord = static_cast<FontStream_t*>(pStream->descriptor.pointer);
    CGUIComponentRegistry::GetInstance()->GetResourceFileHandler()->Close(pRecord->pFile);
    delete pRecord;
}

}

FT_Error CFreeTypeEnv::LoadRequestedFont(FontResource_t faceID, FT_Face& face, FT_Library library)
{
    face = nullptr;
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    const Qo_String path = pRegistry->GetResourceManager()->GetFontPath(faceID);
    if (path.IsEmpty())
    {
        return FREETYPE_CANNOT_OPEN_RESOURCE;
    }
    CGUIResourceFileHandler* pFiles = pRegistry->GetResourceFileHandler();
    Qo_File* pFile = pFiles->Open(path, 0);
    if (pFile == nullptr)
    {
        return FREETYPE_CANNOT_OPEN_RESOURCE;
    }

    FontStream_t* pRecord = new (std::nothrow) FontStream_t;
    if (pRecord == nullptr)
    {
        pFiles->Close(pFile);
        LogError(Qo_String("CFreeTypeEnv::LoadRequestedFont: Could not load font with id ") +
                 Qo_String(static_cast<int>(faceID)) + ". not enough memory\n");
        return ENV_FREETYPE_OUT_OF_MEMORY;
    }
    pRecord->pFile = pFile;
    pRecord->path = path;
    pRecord->stream.size = pFile->GetFileSize();
    pRecord->stream.descriptor.pointer = pRecord;
    pRecord->stream.read = &ReadStream;
    pRecord->stream.close = &CloseStream;

    FT_Open_Args arguments = {};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &pRecord->stream;
    // From here FreeType owns the stream: it calls the close function when
    // the face goes, and also when the open fails.
    const FT_Error error = FT_Open_Face(library, &arguments, 0, &face);
    if (error == ENV_FREETYPE_OUT_OF_MEMORY)
    {
        LogError(Qo_String("out of memory id: ") + Qo_String(static_cast<int>(faceID)) + "!!\n");
    }
    else if (error != 0)
    {
        LogError(Qo_String("CFreeTypeEnv::LoadRequestedFont: FreeType returned error code ") +
                 Qo_String(static_cast<int>(error)) + ". Could not load font with id " +
                 Qo_String(static_cast<int>(faceID)) + "\n");
    }
    if (error != 0)
    {
        face = nullptr;
    }
    return error;
}
