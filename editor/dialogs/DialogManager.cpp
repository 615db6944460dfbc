#include "DialogManager.h"

qev::DialogManager::~DialogManager() = default;
