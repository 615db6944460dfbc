/*
 * Keeps one flag for unsaved changes: a modification sets it, while opening, closing or the
 * unmodified notice clears it; selecting a dialog leaves it as it is.
 */
#include "ChangeStateManager.h"

namespace qev
{

ChangeStateManager::ChangeStateManager() = default;

ChangeStateManager::~ChangeStateManager() = default;

void ChangeStateManager::OnProjectOpened()
{
    m_bModified = false;
}

void ChangeStateManager::OnProjectModified()
{
    m_bModified = true;
}

void ChangeStateManager::OnProjectUnmodified()
{
    m_bModified = false;
}

void ChangeStateManager::OnProjectClosed()
{
    m_bModified = false;
}

void ChangeStateManager::OnDialogSelected() {}

void ChangeStateManager::OnNoDialogSelected() {}

} // namespace qev
