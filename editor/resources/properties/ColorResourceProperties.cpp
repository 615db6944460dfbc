/*
 * Streams the colour through the current reader and writer as one hexadecimal entry, under the
 * same name both ways.
 */
#include "ColorResourceProperties.h"

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace qev
{

void ColorResourceProperties::ReadFromStream(int /*version*/)
{
    m_uiValue = CGUIStreamReader::GetInstance()->ReadHex("Value");
}

void ColorResourceProperties::WriteToStream()
{
    CGUIStreamWriter::GetInstance()->WriteHex(m_uiValue, "Value");
}

} // namespace qev
