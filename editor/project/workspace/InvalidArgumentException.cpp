/*
 * Stores the message for GetMessage and defines the virtual destructor out of line.
 */
#include "InvalidArgumentException.h"

InvalidArgumentException::InvalidArgumentException(const Qo_String& message) : m_Message(message) {}

InvalidArgumentException::~InvalidArgumentException() = default;
