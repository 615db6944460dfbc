#include "DialogManager.h"

qev::DialogManager::~DialogManager() = default;

void qev::DialogManager::ShowDialog(int /*iDialogID*/, int /*iPositionMode*/, bool /*bModal*/, int /*iFocusObjectID*/)
{
    // No window is registered yet, so every ID is unknown.
}
