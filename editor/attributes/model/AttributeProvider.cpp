/*
 * Hands out a record list's values in order and checks each record's type; the cursor starts at
 * the end, so GetNextValue throws until Reset has been called.
 */
#include "AttributeProvider.h"

#include "InvalidTypeException.h"
#include "NoMoreAttributesException.h"

#include <utility>

qev::AttributeProvider::AttributeProvider(const AttributeVector& records)
    : m_Records(records), m_Cursor(records.size())
{
}

qev::AttributeProvider::AttributeProvider(AttributeVector&& records)
    : m_Records(std::move(records)), m_Cursor(m_Records.size())
{
}

qev::AttributeProvider::~AttributeProvider() = default;

void qev::AttributeProvider::Reset()
{
    m_Cursor = 0;
}

Qo_String qev::AttributeProvider::GetNextValue(int expectedType)
{
    if (m_Cursor >= m_Records.size())
        throw NoMoreAttributesException();
    const AttributeRecord& record = m_Records[m_Cursor];
    if (record.type != expectedType)
        throw InvalidTypeException(record.type, expectedType, Qo_String("current tag = '") + record.tag + "'");
    // Reached only when the type matched, so a mismatch leaves the same record next in line.
    ++m_Cursor;
    return record.value;
}
