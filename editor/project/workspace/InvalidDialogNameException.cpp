/*
 * Stores the rejected name for GetName and defines the virtual destructor out of line.
 */
#include "InvalidDialogNameException.h"

namespace qev
{

InvalidDialogNameException::InvalidDialogNameException(const Qo_String& name) : m_Name(name) {}

InvalidDialogNameException::~InvalidDialogNameException() = default;

} // namespace qev
