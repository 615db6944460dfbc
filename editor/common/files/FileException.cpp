/*
 * Keeps the file name and message apart and joins them only when described.
 */
#include "FileException.h"

FileException::FileException(const Qo_String& fileName, const Qo_String& message)
    : m_FileName(fileName), m_Message(message)
{
}

FileException::~FileException() = default;

Qo_String FileException::GetDescription() const
{
    return m_Message + ": " + m_FileName;
}
