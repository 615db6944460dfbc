#include "UndoAction.h"

namespace qev
{

UndoAction::~UndoAction() = default;

} // namespace qev
