/*
 * Carries what the concrete readers share: the attached file, the value buffer, the line count,
 * the last tag and the place on the reader stack. Construction pushes the reader and destruction
 * withdraws it, so the current reader follows object lifetime. A file has to be set before values
 * are read, and setting it also decides whether subclasses may take its bytes in place. Subclasses
 * reset the buffer, append to it while reading and then convert its contents.
 */
#include "CGUIStreamReader.h"

#include "CGUIStreamLog.h"
#include "CGUIStreamReaderStack.h"
#include "CGUIStreamingException.h"
#include "Qo_File.h"
#include "Qo_MemoryFile.h"
#include "Qo_ROMFile.h"

#include <algorithm>
#include <typeinfo>

namespace
{
constexpr size_t InitialValueBufferSize = 128;
}

CGUIStreamReader::CGUIStreamReader(int fileType, int endianness, int alignment)
    : m_FileType(fileType), m_Endianness(endianness), m_Alignment(alignment)
{
    m_ValueBuffer.reserve(InitialValueBufferSize);
    CGUIStreamReaderStack::Get()->Push(this);
}

CGUIStreamReader::~CGUIStreamReader()
{
    CGUIStreamReaderStack::Get()->Withdraw(
        this, "CGUIStreamReader::~CGUIStreamReader: Destroyed stream reader that is not on top of the stack. Will try to "
              "find and clean it up inside the stack, nevertheless this is a bug and should be fixed.\n");
}

Qo_String CGUIStreamReader::GetFileSuffix()
{
    return Qo_String("");
}

int32_t CGUIStreamReader::ReadObjectID(const char* tag)
{
    // This goes through the virtual ReadInt, so a subclass that supplies only ReadInt gets all the
    // ID reads in its own format.
    return ReadInt(tag);
}

int32_t CGUIStreamReader::ReadImageID(const char* tag)
{
    return ReadInt(tag);
}

int32_t CGUIStreamReader::ReadTextID(const char* tag)
{
    return ReadInt(tag);
}

int32_t CGUIStreamReader::ReadFontID(const char* tag)
{
    return ReadInt(tag);
}

int32_t CGUIStreamReader::ReadSoundID(const char* tag)
{
    return ReadInt(tag);
}

int32_t CGUIStreamReader::ReadGeneralResourceID(const char* tag)
{
    return ReadInt(tag);
}

int32_t CGUIStreamReader::ReadDatapoolID(const char* tag)
{
    return ReadInt(tag);
}

int32_t CGUIStreamReader::ReadPropertyID(const char* tag)
{
    return ReadInt(tag);
}

int32_t CGUIStreamReader::ReadAnimationChainID(const char* tag)
{
    return ReadInt(tag);
}

UUID_t CGUIStreamReader::ReadUUID(const char*)
{
    return UUID_t();
}

CGUIStreamReader* CGUIStreamReader::GetInstanceFromStack()
{
    return CGUIStreamReaderStack::Get()->GetCurrent(
        "CGUIStreamReader::GetInstance: No reader initialized. At least one reader needs to be initialized before "
        "requesting the active stream reader.\n");
}

void CGUIStreamReader::SetStreamingFile(Qo_File* pFile)
{
    m_pStreamingFile = pFile;
    // Cleared first, so that a file of another type does not leave the previous memory file in use
    // for in-place reads.
    m_pInPlaceFile = nullptr;
    if (pFile != nullptr)
    {
        pFile->SetByteOrder(Qo_File::MODE_SWAP);
        const std::type_info& type = typeid(*pFile);
        if (type == typeid(Qo_MemoryFile) || type == typeid(Qo_ROMFile))
            m_pInPlaceFile = static_cast<Qo_MemoryFile*>(pFile);
    }
    m_LineNumber = 1;
}

void CGUIStreamReader::ClearStreamingFile()
{
    m_pStreamingFile = nullptr;
    m_pInPlaceFile = nullptr;
    m_LineNumber = 1;
}

bool CGUIStreamReader::IsAtEndOfData() const
{
    return m_pStreamingFile != nullptr && m_pStreamingFile->GetBytesLeft() == 0;
}

void CGUIStreamReader::ResetValueBuffer()
{
    // A large buffer left from a long value is given back, so one huge value
    // does not keep its memory for the rest of the load.
    if (m_ValueBuffer.capacity() > InitialValueBufferSize)
    {
        // Calling clear alone would keep the capacity. The swap moves the large block into the
        // local vector, which frees it at the end of this scope.
        std::vector<char> fresh;
        fresh.reserve(InitialValueBufferSize);
        m_ValueBuffer.swap(fresh);
    }
    m_ValueBuffer.clear();
}

void CGUIStreamReader::AppendToValueBuffer(char byte)
{
    if (m_ValueBuffer.size() == m_ValueBuffer.capacity())
    {
        // The limit is tested only when the buffer is full. Doubling from 128 reaches 16 MiB
        // exactly after 17 steps, so the test falls on the limit as long as reserve grants just
        // what is asked.
        if (m_ValueBuffer.size() >= MaxValueSize)
            RefuseLongValue();
        m_ValueBuffer.reserve(m_ValueBuffer.capacity() * 2);
    }
    m_ValueBuffer.push_back(byte);
}

void CGUIStreamReader::AppendToValueBuffer(const char* pBytes, size_t count)
{
    // The subtraction is unsigned; taking the smaller of size and limit keeps it from wrapping.
    // With 10 bytes held, count may be at most MaxValueSize - 10.
    if (count > MaxValueSize - std::min<size_t>(m_ValueBuffer.size(), MaxValueSize))
        RefuseLongValue();
    size_t capacity = m_ValueBuffer.capacity() > 0 ? m_ValueBuffer.capacity() : InitialValueBufferSize;
    // With 100 bytes held in a capacity of 128, adding 300 doubles to 256, which has 156 free, and
    // then to 512, which has 412.
    while (capacity - m_ValueBuffer.size() < count)
        capacity *= 2;
    m_ValueBuffer.reserve(capacity);
    m_ValueBuffer.insert(m_ValueBuffer.end(), pBytes, pBytes + count);
}

void CGUIStreamReader::RefuseLongValue() const
{
    LogStreamError(Qo_String("CGUIStreamReader: A value at line ") + Qo_String(static_cast<unsigned>(m_LineNumber)) +
                   " is longer than " + Qo_String(static_cast<unsigned>(MaxValueSize)) +
                   " bytes. The stream is refused.\n");
    throw CGUIStreamingException(Qo_String(), static_cast<int>(m_LineNumber), Qo_String(), Qo_String());
}

const Qo_String& CGUIStreamReader::GetLastTag() const
{
    if (m_bLastTagPending)
    {
        // The conversion runs once per tag, on the first request; later calls return the stored
        // text until SetLastTagBytes marks it pending again.
        m_LastTag = Qo_String(m_LastTagBytes.c_str(), 0, Qo_String::ENCODING_UTF8);
        m_bLastTagPending = false;
    }
    return m_LastTag;
}

void CGUIStreamReader::SetLastTagBytes(const char* pBytes, size_t count)
{
    // The bytes are copied because the value buffer they come from is reset for the next read.
    m_LastTagBytes.assign(pBytes, count);
    m_bLastTagPending = true;
}
