/*
 * Holds both kinds and a copy of the text, independent of the record.
 */
#include "InvalidTypeException.h"

qev::InvalidTypeException::InvalidTypeException(Qo_Int32 foundType, Qo_Int32 expectedType,
                                                 const Qo_String& information)
    : m_FoundType(foundType), m_ExpectedType(expectedType), m_Information(information)
{
}
