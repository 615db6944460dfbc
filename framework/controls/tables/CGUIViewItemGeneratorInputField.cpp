#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUIViewItemGeneratorInputField.h"

CGUIViewItemGeneratorInputField::CGUIViewItemGeneratorInputField() = default;

CGUIViewItemGeneratorInputField::~CGUIViewItemGeneratorInputField() = default;

#endif // VELTRA_PLAYER_BUILD
