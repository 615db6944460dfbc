/*
 * Keeps its own copy of the tag for the handler.
 */
#include "IllegalCountTagException.h"

qev::IllegalCountTagException::IllegalCountTagException(const Qo_String& countTag) : m_CountTag(countTag)
{
}
