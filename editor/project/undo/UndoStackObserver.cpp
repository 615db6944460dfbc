/*
 * Anchors the observer interface's virtual destructor in one translation unit.
 */
#include "UndoStackObserver.h"

namespace qev
{

UndoStackObserver::~UndoStackObserver() = default;

} // namespace qev
