#ifndef CGUIRESOURCEFILEHANDLER_H
#define CGUIRESOURCEFILEHANDLER_H

#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

class Qo_File;

// The one place through which the framework opens the files it reads as
// resources: a caller asks by name, reads the file it gets and gives it back
// to Close. Files are looked up on disk below the path prefix; the handler
// owns every file it hands out until it is closed.
class CGUIResourceFileHandler
{
public:
    // One successful Open.
    struct FileHandleEntry_t
    {
        Qo_File* pFile;
        // The memory that holds a buffered file's bytes; null otherwise.
        void* pBuffer;
        // The packed entry the file came from, -1 (and 255) for others.
        Qo_Int32 iEntryIndex;
        Qo_UByte ubResourceFileIndex;
    };

    static void CreateInstance();
    virtual ~CGUIResourceFileHandler();

    void SetPathPrefix(const Qo_String& prefix);
    const Qo_String& GetPathPrefix() const { return m_PathPrefix; }

    // Opens a resource for reading, positioned at its start; null when it
    // cannot be found (after a log line). Mode 0 never buffers, 1 always, 2
    // as the handler's settings say: a buffered disk file is read whole into
    // memory and closed at once.
    Qo_File* Open(const Qo_String& name, int mode);
    // Closes and frees a file from Open; false for any other file.
    bool Close(Qo_File* pFile);
    // Closes every open file and forgets the kept names.
    void ReleaseAll();

private:
    // The result of one lookup step.
    struct OpenResult_t
    {
        Qo_File* pFile = nullptr;
        void* pBuffer = nullptr;
    };

    CGUIResourceFileHandler() = default;
    CGUIResourceFileHandler(const CGUIResourceFileHandler&) = delete;
    CGUIResourceFileHandler& operator=(const CGUIResourceFileHandler&) = delete;

    bool OpenFromDisk(const Qo_String& name, int mode, OpenResult_t& result);
    bool OpenFromPackedResources(const Qo_String& name, OpenResult_t& result);
    bool HoldsFile(const Qo_File* pFile) const;

    Qo_String m_PathPrefix;
    // The newest first.
    Qo_TListDoubleLinked<FileHandleEntry_t> m_OpenHandles;
    bool m_bBufferDiskFiles = true;
};

#endif
