#include "decoders/Rdec_RowReader.h"

#include "decoders/Pexl_File.h"

#include <limits>

Rdec_RowReader::Rdec_RowReader(Pexl_File& file, uint64_t start, size_t rowLength)
    : m_file(file)
    , m_start(start)
    , m_row(rowLength)
{
}

const uint8_t* Rdec_RowReader::Read(uint64_t row, size_t& available)
{
    available = 0;
    // Row numbers and lengths are capped by the decoders, so the offset stays far inside 64 bits.
    const uint64_t offset = m_start + row * m_row.size();
    if (offset <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) &&
        m_file.Seek(static_cast<int64_t>(offset), Pexl_File::FromStart)) {
        available = m_file.Read(m_row.data(), m_row.size());
    }
    return m_row.data();
}
