/*
 * Reads big-endian values from a file while holding each access to the innermost open block. The
 * typed reads go through ReadBytes, which checks the limit, reads and then advances the position.
 * Context and Block are scope guards over the stream's shared state, so they must end in the
 * reverse order of their creation. Failures leave as exceptions, and unwinding restores the reader
 * name and the block stack.
 */
#include "PSDInputStream.h"

#include "CGUIFileSysWrapWin.h"
#include "Qo_File.h"

#include <cstring>

PSDInputStream::PSDInputStream(const std::string& path)
    : m_pFile(CGUIFileSysWrapWin::GetInstance()->OpenPlatformFile(
          Qo_String(path.c_str(), 0, Qo_String::ENCODING_UTF8), Qo_File::MODE_READ)),
      m_Size(0), m_Position(0), m_pReader("ReadFile")
{
    // The size stays 0 when the file did not open, so a read of one byte or more fails its limit
    // check before the file pointer is used.
    if (m_pFile != nullptr && m_pFile->IsOpen())
        m_Size = m_pFile->GetFileSize();
}

// Defined here because the unique_ptr needs the complete Qo_File, which the header only declares.
PSDInputStream::~PSDInputStream() = default;

bool PSDInputStream::IsOpen() const
{
    return m_pFile != nullptr && m_pFile->IsOpen();
}

PSDInputStream::Context::Context(PSDInputStream& stream, const char* pReader)
    : m_Stream(stream), m_pPrevious(stream.m_pReader)
{
    // Only the pointer is kept, so the name must outlive the guard.
    stream.m_pReader = pReader;
}

PSDInputStream::Context::~Context()
{
    m_Stream.m_pReader = m_pPrevious;
}

PSDInputStream::Block::Block(PSDInputStream& stream, Qo_UInt32 length) : m_Stream(stream), m_End(0)
{
    // Compared with the bytes left, because position plus length could wrap round. At offset 100
    // in a block ending at 110, a length of 20 exceeds the 10 left. Throwing here comes before the
    // push, and the destructor of a half-built guard does not run, so the stack stays balanced.
    if (length > stream.GetBytesLeft())
    {
        stream.Fail(stream.GetOverrunReason(),
                    "a length of " + std::to_string(length) + " at offset " + std::to_string(stream.m_Position) +
                        " passes the end of its block at " + std::to_string(stream.GetLimit()) + ".\n");
    }
    m_End = stream.m_Position + length;
    stream.m_BlockEnds.push_back(m_End);
}

PSDInputStream::Block::~Block()
{
    m_Stream.m_BlockEnds.pop_back();
}

Qo_UInt32 PSDInputStream::GetLimit() const
{
    return m_BlockEnds.empty() ? m_Size : m_BlockEnds.back();
}

Qo_UInt32 PSDInputStream::GetBytesLeft() const
{
    const Qo_UInt32 limit = GetLimit();
    // Guards the unsigned subtraction, which would otherwise wrap to a huge count.
    return limit > m_Position ? limit - m_Position : 0;
}

qev::EditorTextID PSDInputStream::GetOverrunReason() const
{
    // In a file of 1000 bytes, an overrun of a block ending at 1000 is reported as a file cut
    // short, one of a block ending at 600 as a part overrun.
    return GetLimit() >= m_Size ? qev::EditorTextID::PSD_READ_CUT_SHORT : qev::EditorTextID::PSD_READ_PART_OVERRUN;
}

void PSDInputStream::Fail(qev::EditorTextID reason, const std::string& text) const
{
    throw PSDFormatError(Qo_String((std::string("CPSDImporter::") + m_pReader + ": " + text).c_str()), reason);
}

void PSDInputStream::Require(Qo_UInt32 count) const
{
    if (count <= GetBytesLeft())
        return;
    if (m_BlockEnds.empty() || GetLimit() >= m_Size)
    {
        Fail(qev::EditorTextID::PSD_READ_CUT_SHORT,
             "the file ends at offset " + std::to_string(m_Size) + ", before the " + std::to_string(count) +
                 " bytes to be read at offset " + std::to_string(m_Position) + ".\n");
    }
    Fail(GetOverrunReason(), "reading " + std::to_string(count) + " bytes at offset " + std::to_string(m_Position) +
                                 " passes the end of their block at " + std::to_string(GetLimit()) + ".\n");
}

void PSDInputStream::ReadBytes(void* pBuffer, Qo_UInt32 count)
{
    Require(count);
    if (count == 0)
        return;
    // A partial read counts as a failure, and the position then stays at the offset the message
    // names.
    if (m_pFile->Read(pBuffer, count) != count)
        Fail(qev::EditorTextID::PSD_READ_READ_ERROR,
             "the file could not be read at offset " + std::to_string(m_Position) + ".\n");
    m_Position += count;
}

Qo_UByte PSDInputStream::ReadU8()
{
    Qo_UByte value = 0;
    ReadBytes(&value, 1);
    return value;
}

Qo_UInt16 PSDInputStream::ReadU16()
{
    Qo_UByte bytes[2] = {0, 0};
    ReadBytes(bytes, 2);
    // The bytes 0x01 0x02 give 258.
    return static_cast<Qo_UInt16>((bytes[0] << 8) | bytes[1]);
}

Qo_UInt32 PSDInputStream::ReadU32()
{
    Qo_UByte bytes[4] = {0, 0, 0, 0};
    ReadBytes(bytes, 4);
    // Widened to unsigned before the shift: a byte of 0x80 or more moved up 24 bits would not fit
    // a signed int.
    return (static_cast<Qo_UInt32>(bytes[0]) << 24) | (static_cast<Qo_UInt32>(bytes[1]) << 16) |
           (static_cast<Qo_UInt32>(bytes[2]) << 8) | bytes[3];
}

Qo_Int16 PSDInputStream::ReadI16()
{
    return static_cast<Qo_Int16>(ReadU16());
}

Qo_Int32 PSDInputStream::ReadI32()
{
    return static_cast<Qo_Int32>(ReadU32());
}

double PSDInputStream::ReadDouble()
{
    // Separate statements fix the order, high word first; within one expression the two calls
    // could run in either order.
    const Qo_UInt32 high = ReadU32();
    const Qo_UInt32 low = ReadU32();
    const Qo_UInt64 bits = (static_cast<Qo_UInt64>(high) << 32) | low;
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

std::string PSDInputStream::ReadSignature()
{
    char text[4] = {0, 0, 0, 0};
    ReadBytes(text, 4);
    // The explicit length keeps zero bytes, so the result has four characters whatever they are.
    return std::string(text, 4);
}

void PSDInputStream::Skip(Qo_UInt32 count)
{
    // Checked before the addition, which could otherwise wrap to a small offset that SeekTo would
    // accept.
    Require(count);
    SeekTo(m_Position + count);
}

void PSDInputStream::SeekTo(Qo_UInt32 position)
{
    if (position > GetLimit())
    {
        Fail(GetOverrunReason(), "offset " + std::to_string(position) + " lies past the end of its block at " +
                                     std::to_string(GetLimit()) + ".\n");
    }
    if (position == m_Position)
        return;
    if (!m_pFile->Seek(position, Qo_File::SEEK_FROM_BEGIN))
        Fail(qev::EditorTextID::PSD_READ_READ_ERROR,
             "the file could not be read at offset " + std::to_string(position) + ".\n");
    m_Position = position;
}
