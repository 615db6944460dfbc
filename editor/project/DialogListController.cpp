#include "DialogListController.h"

qev::DialogListController::~DialogListController() = default;
