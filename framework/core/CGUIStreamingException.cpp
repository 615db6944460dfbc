/*
 * Keeps the place and the tags of a read failure and turns them into text on demand.
 * GetDescription builds its text from the current fields at each call, so a name given through
 * SetFileName shows only in descriptions made after it.
 */
#include "CGUIStreamingException.h"

CGUIStreamingException::CGUIStreamingException(const Qo_String& fileName, int lineNumber,
                                               const Qo_String& expectedTag, const Qo_String& readTag)
    : m_FileName(fileName), m_iLineNumber(lineNumber), m_ExpectedTag(expectedTag), m_ReadTag(readTag)
{
}

CGUIStreamingException::~CGUIStreamingException() = default;

Qo_String CGUIStreamingException::GetDescription() const
{
    Qo_String text = Qo_String("Problem encountered while streaming file ") + m_FileName + " (Line " +
                     Qo_String(static_cast<unsigned>(m_iLineNumber)) + ") \n";
    if (!m_ExpectedTag.IsEmpty())
        text += Qo_String("Expected tag: ") + m_ExpectedTag + ". ";
    if (!m_ReadTag.IsEmpty())
        text += Qo_String("Read tag: ") + m_ReadTag + ". ";
    if (!m_ExpectedTag.IsEmpty() || !m_ReadTag.IsEmpty())
        text += "\n";
    return text;
}

void CGUIStreamingException::SetFileName(const Qo_String& fileName)
{
    m_FileName = fileName;
}

const Qo_String& CGUIStreamingException::GetFileName() const
{
    // Refers into the exception itself, so copy the name if it must outlive the handler.
    return m_FileName;
}

int CGUIStreamingException::GetLineNumber() const
{
    return m_iLineNumber;
}

const Qo_String& CGUIStreamingException::GetExpectedTag() const
{
    return m_ExpectedTag;
}

const Qo_String& CGUIStreamingException::GetReadTag() const
{
    return m_ReadTag;
}
