/*
 * Defines the dialog manager's constructor and destructor, both defaulted.
 */
#include "QEVDialogManager.h"

namespace qev
{

QEVDialogManager::QEVDialogManager() = default;

QEVDialogManager::~QEVDialogManager() = default;

} // namespace qev
