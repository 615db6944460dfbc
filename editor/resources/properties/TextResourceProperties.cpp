/*
 * Holds one text and streams it as a single string entry; the default constructor's placeholder is
 * ordinary text and is saved like any other.
 */
#include "TextResourceProperties.h"

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace qev
{

TextResourceProperties::TextResourceProperties() : m_Text("text not set") {}

TextResourceProperties::TextResourceProperties(const Qo_String& text) : m_Text(text) {}

void TextResourceProperties::ReadFromStream(int /*version*/)
{
    m_Text = CGUIStreamReader::GetInstance()->ReadString("Text");
}

void TextResourceProperties::WriteToStream()
{
    CGUIStreamWriter::GetInstance()->WriteString(m_Text, "Text");
}

} // namespace qev
