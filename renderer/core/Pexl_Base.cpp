/*
 * Keeps the virtual destructor's definition in a single translation unit.
 */
#include "core/Pexl_Base.h"

Pexl_Base::~Pexl_Base() = default;
