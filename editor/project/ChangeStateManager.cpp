#include "ChangeStateManager.h"

namespace qev
{

ChangeStateManager::ChangeStateManager() = default;

ChangeStateManager::~ChangeStateManager() = default;

void ChangeStateManager::OnProjectOpened() {}

void ChangeStateManager::OnProjectModified() {}

void ChangeStateManager::OnProjectUnmodified() {}

void ChangeStateManager::OnProjectClosed() {}

void ChangeStateManager::OnDialogSelected() {}

void ChangeStateManager::OnNoDialogSelected() {}

} // namespace qev
