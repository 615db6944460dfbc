/*
 * Defines the undo manager's defaulted constructor and destructor; the header sets the starting
 * values.
 */
#include "UndoManager.h"

namespace qev
{

UndoManager::UndoManager() = default;

UndoManager::~UndoManager() = default;

} // namespace qev
