/*
 * Provides an input media whose fetch and wake-up calls both do nothing.
 */
#include "CGUINullInput.h"

#ifndef VELTRA_PLAYER_BUILD

CGUINullInput::CGUINullInput() : CGUIInputMedia(false, false) {}

CGUINullInput::~CGUINullInput() = default;

void CGUINullInput::StoreEvents() {}

void CGUINullInput::StopWaiting() {}

#endif // VELTRA_PLAYER_BUILD
