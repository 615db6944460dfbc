#ifndef PSDINPUTSTREAM_H
#define PSDINPUTSTREAM_H

#include "EditorTexts.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>
#include <string>
#include <vector>

class Qo_File;

// What a Photoshop document's reader meets when the file does not hold what
// it announces: a read past the end of the file, or a read or a length that
// passes the end of the block that encloses it. The text is the whole log
// line, naming the reader and the offsets; the reason says what it means to
// the user, in the editor's own texts.
class PSDFormatError
{
public:
    PSDFormatError(const Qo_String& message, qev::EditorTextID reason) : m_Message(message), m_Reason(reason) {}
    const Qo_String& GetMessage() const { return m_Message; }
    qev::EditorTextID GetReason() const { return m_Reason; }

private:
    Qo_String m_Message;
    qev::EditorTextID m_Reason;
};

// A Photoshop document opened for reading: big-endian numbers, and a stack of
// blocks whose stated lengths every read and every skip is held to. Nothing is
// read beyond the innermost block or the end of the file; such a read throws
// PSDFormatError instead.
class PSDInputStream
{
public:
    // The path as UTF-8 text.
    explicit PSDInputStream(const std::string& path);
    ~PSDInputStream();
    PSDInputStream(const PSDInputStream&) = delete;
    PSDInputStream& operator=(const PSDInputStream&) = delete;

    bool IsOpen() const;

    // The reader named in the messages of failed reads, until the guard goes.
    class Context
    {
    public:
        Context(PSDInputStream& stream, const char* pReader);
        ~Context();
        Context(const Context&) = delete;
        Context& operator=(const Context&) = delete;

    private:
        PSDInputStream& m_Stream;
        const char* m_pPrevious;
    };

    // A block of the given length from the current position, which must fit
    // inside the enclosing one, until the guard goes. The position is left
    // where the reads inside it ended.
    class Block
    {
    public:
        Block(PSDInputStream& stream, Qo_UInt32 length);
        ~Block();
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        // Where the block ends.
        Qo_UInt32 GetEnd() const { return m_End; }

    private:
        PSDInputStream& m_Stream;
        Qo_UInt32 m_End;
    };

    Qo_UByte ReadU8();
    Qo_UInt16 ReadU16();
    Qo_UInt32 ReadU32();
    Qo_Int16 ReadI16();
    Qo_Int32 ReadI32();
    double ReadDouble();
    void ReadBytes(void* pBuffer, Qo_UInt32 count);
    // Four bytes as text (signatures and keys).
    std::string ReadSignature();
    void Skip(Qo_UInt32 count);
    // Goes back or forth to a position inside the innermost block.
    void SeekTo(Qo_UInt32 position);

    Qo_UInt32 GetPosition() const { return m_Position; }
    // Bytes from the position to the end of the innermost block.
    Qo_UInt32 GetBytesLeft() const;
    // Whether count more bytes lie inside the innermost block.
    bool HasBytes(Qo_UInt32 count) const { return count <= GetBytesLeft(); }
    // The reader named in the messages, without the importer's class name.
    const char* GetReader() const { return m_pReader; }

    // What a read or a length past the innermost block means to the user:
    // the file cut short where that block ends with the file, else a part
    // of it that passes the block holding it.
    qev::EditorTextID GetOverrunReason() const;
    // Throws PSDFormatError with the line "CPSDImporter::<reader>: " + the
    // text and the reason the user reads.
    [[noreturn]] void Fail(qev::EditorTextID reason, const std::string& text) const;

private:
    // The end of the innermost block (the file's size when none is open).
    Qo_UInt32 GetLimit() const;
    // Throws unless count bytes can be read at the position.
    void Require(Qo_UInt32 count) const;

    std::unique_ptr<Qo_File> m_pFile;
    Qo_UInt32 m_Size;
    Qo_UInt32 m_Position;
    std::vector<Qo_UInt32> m_BlockEnds;
    const char* m_pReader;
};

#endif
