#include "QEVQuitCmd.h"

qev::QEVQuitCmd::QEVQuitCmd() = default;

qev::QEVQuitCmd::~QEVQuitCmd() = default;

void qev::QEVQuitCmd::Do()
{
    // No project can be open, so nothing is modified and nothing needs
    // saving.
    CGUIQuitCmd::Do();
}
