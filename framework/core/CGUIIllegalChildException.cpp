/*
 * Gives the exception's virtual destructor its single definition outside the class.
 */
#include "CGUIIllegalChildException.h"

CGUIIllegalChildException::~CGUIIllegalChildException() = default;
