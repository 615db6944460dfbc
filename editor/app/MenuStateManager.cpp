/*
 * Accepts the project and dialog-selection notifications and keeps no state between them, so they
 * may arrive in any order or repeatedly.
 */
#include "MenuStateManager.h"

namespace qev
{

MenuStateManager::MenuStateManager() = default;

MenuStateManager::~MenuStateManager() = default;

void MenuStateManager::ClearEntries() {}

void MenuStateManager::OnProjectOpened() {}

void MenuStateManager::OnProjectModified() {}

void MenuStateManager::OnProjectUnmodified() {}

void MenuStateManager::OnProjectClosed() {}

void MenuStateManager::OnDialogSelected() {}

void MenuStateManager::OnNoDialogSelected() {}

} // namespace qev
