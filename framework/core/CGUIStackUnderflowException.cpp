/*
 * Supplies the out-of-line destructor of an exception with no state of its own.
 */
#include "CGUIStackUnderflowException.h"

CGUIStackUnderflowException::~CGUIStackUnderflowException() = default;
