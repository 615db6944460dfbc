#pragma once

#include "CGUIStreamReader.h"

// Reads the framework's XML text form: each group tag and each value's
// opening tag is checked against the name the caller gives (closing group
// tags are named with their "/"); the closing tag of a value is consumed
// unchecked. Text between elements (line ends, indentation) is skipped.
// Every failure throws CGUIStreamingException with the current line.
class CGUIStreamReaderXML : public CGUIStreamReader
{
public:
    CGUIStreamReaderXML();
    ~CGUIStreamReaderXML() override;

    CGUIStreamReader* CreateInstance() override;
    Qo_String GetFileSuffix() override;

    Qo_UByte ReadUByte(const char* tag) override;
    int8_t ReadByte(const char* tag) override;
    uint32_t ReadUInt(const char* tag) override;
    int32_t ReadInt(const char* tag) override;
    uint32_t ReadHex(const char* tag) override;
    ColorOrProperty_t ReadColor(const char* tag) override;
    float ReadFloat(const char* tag) override;
    Qo_String ReadString(const char* tag) override;
    uint16_t ReadUShort(const char* tag) override;
    int16_t ReadShort(const char* tag) override;
    bool ReadBool(const char* tag) override;
    void ReadBinary(Qo_TArray<Qo_UByte>& data, const char* tag) override;

    // An empty or null tag accepts any tag.
    void DeleteCommentTag(const Qo_String& tag) override;
    void DeleteCommentTag(const char* tag) override;

    // The Int element "FileVersion".
    int32_t ReadStreamingFileHeader() override;

private:
    // Every public operation reads inside one. A file that holds its bytes
    // in memory (a memory file, or one that gives its contents in place) is
    // read in place, and when the outermost operation ends the file is moved
    // past the bytes used, so that between two operations the file stands,
    // with the same error state, where a read byte by byte would leave it;
    // other files are read byte by byte.
    class OperationScope
    {
    public:
        explicit OperationScope(CGUIStreamReaderXML& reader);
        ~OperationScope();
        OperationScope(const OperationScope&) = delete;
        OperationScope& operator=(const OperationScope&) = delete;

    private:
        CGUIStreamReaderXML& m_Reader;
    };

    void OpenWindow();
    // Moves the file to where the bytes taken in place end.
    void CloseWindow();

    // One byte of the file; a newline adds to the line count. The end of the
    // data or a file error is logged and thrown.
    char ReadNextByte();
    // The next byte once the window is used up (or there is none).
    char ReadByteFromFile();
    // Consumes the bytes up to and including the next stop byte, adding
    // those before it to the value buffer when collect is set.
    void ConsumeThrough(char stop, bool collect);
    // Consumes the opening tag, collects the value text into the value
    // buffer (zero-terminated, nothing trimmed) and skips the closing tag.
    void ReadValueText(const char* tag);
    // ReadValueText, then ScanInteger.
    int ReadInteger(const char* tag, const char* format, const char* kind);
    // The value text scanned with an integer format of the framework's
    // scanner; kind names the operation in the failure message.
    int ScanInteger(const char* format, const char* kind);
    [[noreturn]] void FailConversion(const char* kind);
    [[noreturn]] void ThrowStreamingException(const Qo_String& expectedTag, const Qo_String& readTag);

    unsigned m_uiOperationDepth = 0;
    // The bytes of the file taken in place during the outermost operation,
    // with the positions where the window starts, where the next byte lies
    // and where the bytes end (from the file's position on for a memory
    // file, in the whole contents for a file that gives them in place).
    const char* m_pWindow = nullptr;
    unsigned m_uiWindowStart = 0;
    unsigned m_uiWindowPos = 0;
    unsigned m_uiWindowEnd = 0;
    // How the file offers its bytes to the open window.
    enum FileKind_t
    {
        FILE_BYTE_BY_BYTE,
        FILE_MEMORY,
        FILE_DATA_IN_PLACE
    };
    FileKind_t m_FileKind = FILE_BYTE_BY_BYTE;
    // The kind of the current file.
    FileKind_t KindOfFile();
};
