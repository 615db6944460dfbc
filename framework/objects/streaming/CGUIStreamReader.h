#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ColorOrProperty_t.h"
#include "Qo_String.h"
#include "Qo_TArray.h"
#include "Qo_Types.h"
#include "UUID_t.h"

class Qo_File;
class Qo_MemoryFile;

// The abstract stream reader. Persistent classes never hold a reader: they
// ask GetInstance for the current one at every call. Constructing a reader
// makes it current (it is pushed on the registry's reader stack), destroying
// it makes the previous one current again, so loads nest.
//
// Every typed read takes the tag name of the value as its last argument.
// The slot order of the virtual operations is part of the interface:
// subclasses override single slots.
class CGUIStreamReader
{
public:
    // fileType 0 XML, 1 binary; endianness 0 big, 1 little, 255 none;
    // alignment code 0 to 3, 255 none.
    CGUIStreamReader(int fileType, int endianness, int alignment);
    virtual ~CGUIStreamReader();

    CGUIStreamReader(const CGUIStreamReader&) = delete;
    CGUIStreamReader& operator=(const CGUIStreamReader&) = delete;

    // A new reader of the same class on the heap, which becomes current.
    virtual CGUIStreamReader* CreateInstance() = 0;
    virtual Qo_String GetFileSuffix();

    virtual Qo_UByte ReadUByte(const char* tag) = 0;
    virtual int8_t ReadByte(const char* tag) = 0;
    virtual uint32_t ReadUInt(const char* tag) = 0;
    virtual int32_t ReadInt(const char* tag) = 0;
    virtual uint32_t ReadHex(const char* tag) = 0;
    virtual ColorOrProperty_t ReadColor(const char* tag) = 0;
    virtual float ReadFloat(const char* tag) = 0;
    virtual Qo_String ReadString(const char* tag) = 0;
    virtual uint16_t ReadUShort(const char* tag) = 0;
    virtual int16_t ReadShort(const char* tag) = 0;
    virtual bool ReadBool(const char* tag) = 0;
    virtual void ReadBinary(Qo_TArray<Qo_UByte>& data, const char* tag) = 0;

    // The ID reads are ReadInt unless a subclass maps the IDs.
    virtual int32_t ReadObjectID(const char* tag);
    virtual int32_t ReadImageID(const char* tag);
    virtual int32_t ReadTextID(const char* tag);
    virtual int32_t ReadFontID(const char* tag);
    virtual int32_t ReadSoundID(const char* tag);
    virtual int32_t ReadGeneralResourceID(const char* tag);
    virtual int32_t ReadDatapoolID(const char* tag);
    virtual int32_t ReadPropertyID(const char* tag);
    virtual int32_t ReadAnimationChainID(const char* tag);

    // The zero UUID; consumes nothing.
    virtual UUID_t ReadUUID(const char* tag);

    // Consume the next group tag; a non-empty tag must match it.
    virtual void DeleteCommentTag(const Qo_String& tag) = 0;
    virtual void DeleteCommentTag(const char* tag) = 0;

    // The file version of the stream; -1 for an unusable header.
    virtual int32_t ReadStreamingFileHeader() = 0;

    // The current reader; logs and throws CGUIException when there is none.
    // Defined here: it is asked for at nearly every streamed value.
    static CGUIStreamReader* GetInstance()
    {
        return s_pCurrent != nullptr ? s_pCurrent : GetInstanceFromStack();
    }

    // Sets the input (not owned) and restarts the line count. A file is put
    // into its big-endian (byte-swapping) mode.
    void SetStreamingFile(Qo_File* pFile);
    // Detaches the input; the file's mode is left as it is.
    void ClearStreamingFile();

    uint32_t GetLineNumber() const { return m_LineNumber; }
    // True when a streaming file is set and none of its bytes are left:
    // whatever is asked for next is not there.
    bool IsAtEndOfData() const;
    // The last group or value tag the reader consumed.
    const Qo_String& GetLastTag() const;

    // The longest tag, value or string one read takes in, in bytes of the
    // stream (16 MiB). Nothing a project holds comes near it (its longest
    // values are texts); a longer one is a damaged or hostile file, refused
    // before it costs its size several times over in memory.
    static constexpr uint32_t MaxValueSize = 16u * 1024u * 1024u;

protected:
    // The value buffer holds the bytes of one tag, value or string while it
    // is read. It starts each read at 128 bytes and doubles when it fills,
    // so its size never exceeds twice what the file really held. Filling it
    // beyond MaxValueSize fails the read (RefuseLongValue).
    void ResetValueBuffer();
    void AppendToValueBuffer(char byte);
    void AppendToValueBuffer(const char* pBytes, size_t count);
    const char* GetValueBufferData() const { return m_ValueBuffer.data(); }
    uint32_t GetValueBufferLength() const { return static_cast<uint32_t>(m_ValueBuffer.size()); }

    // The last tag as the count UTF-8 bytes of the file; they become text
    // only when someone asks for it, since most tags are only compared with
    // the tag the caller expects.
    void SetLastTagBytes(const char* pBytes, size_t count);
    // Logs that a value passes MaxValueSize and throws CGUIStreamingException.
    [[noreturn]] void RefuseLongValue() const;

    // The streaming file when the readers may take its bytes in place: a
    // file of the memory file types themselves (a type derived from them may
    // read otherwise than its contents say); null otherwise.
    Qo_MemoryFile* GetInPlaceMemoryFile() const { return m_pInPlaceFile; }

    Qo_File* m_pStreamingFile = nullptr;
    std::vector<char> m_ValueBuffer;
    uint32_t m_LineNumber = 1;
    int m_FileType;
    int m_Endianness;
    int m_Alignment;

private:
    friend class CGUIStreamReaderStack;
    // The top of the registry's reader stack, which the stack keeps up to
    // date; null when it is empty.
    static inline CGUIStreamReader* s_pCurrent = nullptr;
    // The current reader from the stack itself, or the log and the throw.
    static CGUIStreamReader* GetInstanceFromStack();

    Qo_MemoryFile* m_pInPlaceFile = nullptr;
    mutable Qo_String m_LastTag;
    mutable std::string m_LastTagBytes;
    mutable bool m_bLastTagPending = false;
};
