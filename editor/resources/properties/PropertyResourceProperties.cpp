/*
 * Hands streaming to the value itself, which carries its own class version; the record's version
 * is ignored.
 */
#include "PropertyResourceProperties.h"

namespace qev
{

PropertyResourceProperties::PropertyResourceProperties(const CGUIValue& value) : m_Value(value) {}

void PropertyResourceProperties::ReadFromStream(int /*version*/)
{
    m_Value.ReadFromStream();
}

void PropertyResourceProperties::WriteToStream()
{
    m_Value.WriteToStream(false);
}

} // namespace qev
