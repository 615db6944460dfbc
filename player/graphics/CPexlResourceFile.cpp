/*
 * Lets image decoders read an open framework file through the renderer's file interface, cutting
 * counts to what the framework takes and turning every seek into a checked offset from the start.
 */
#include "CPexlResourceFile.h"

#include "Qo_File.h"

#include <algorithm>
#include <climits>

CPexlResourceFile::CPexlResourceFile(Qo_File& file) : m_File(file) {}

size_t CPexlResourceFile::Read(void* buffer, size_t count)
{
    // The framework's files count in 32 bits.
    const unsigned uiCount = static_cast<unsigned>(std::min<size_t>(count, UINT_MAX));
    return m_File.Read(buffer, uiCount);
}

bool CPexlResourceFile::Seek(int64_t offset, Origin origin)
{
    const int64_t size = static_cast<int64_t>(GetSize());
    int64_t base = 0;
    if (origin == FromCurrent)
        base = static_cast<int64_t>(GetPosition());
    else if (origin == FromEnd)
        base = size;
    else if (origin != FromStart)
        return false;
    // Checked here, so that a refused seek leaves the file as it was.
    if (offset < -base || offset > size - base)
        return false;
    // The sum lies between 0 and the file's size here: in a file of 100 bytes, FromEnd with -10
    // seeks to 90, while FromEnd with 1 was refused above.
    return m_File.Seek(static_cast<unsigned>(base + offset), Qo_File::SEEK_FROM_BEGIN);
}

uint64_t CPexlResourceFile::GetPosition() const
{
    return m_File.GetCurrentPos();
}

uint64_t CPexlResourceFile::GetSize() const
{
    return m_File.GetFileSize();
}

const uint8_t* CPexlResourceFile::GetData() const
{
    return nullptr;
}
