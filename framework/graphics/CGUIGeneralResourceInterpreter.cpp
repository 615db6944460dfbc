/*
 * Gives the interpreter interface's virtual destructor its one out-of-line definition.
 */
#include "CGUIGeneralResourceInterpreter.h"

CGUIGeneralResourceInterpreter::~CGUIGeneralResourceInterpreter() = default;
