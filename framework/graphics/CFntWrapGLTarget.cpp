/*
 * Gives the abstract drawing interface's virtual destructor its single out-of-line definition.
 */
#include "CFntWrapGLTarget.h"

CFntWrapGLTarget::~CFntWrapGLTarget() = default;
