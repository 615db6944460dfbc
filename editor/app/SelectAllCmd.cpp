#include "SelectAllCmd.h"

qev::SelectAllCmd::SelectAllCmd() : CGUICommand(0, 0, true) {}

qev::SelectAllCmd::~SelectAllCmd() = default;

void qev::SelectAllCmd::Do()
{
    // Without an open project there is no edited dialog.
}
