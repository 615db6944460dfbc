/*
 * Defines the validator interface's virtual destructor, in builds without VELTRA_PLAYER_BUILD
 * only.
 */
#ifndef VELTRA_PLAYER_BUILD

#include "CGUIValidator.h"

CGUIValidator::~CGUIValidator() = default;

#endif // VELTRA_PLAYER_BUILD
