/*
 * Defines the destructor shared by undo actions about one dialog.
 */
#include "DialogUndoAction.h"

namespace qev
{

DialogUndoAction::~DialogUndoAction() = default;

} // namespace qev
