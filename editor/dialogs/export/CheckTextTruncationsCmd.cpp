#include "CheckTextTruncationsCmd.h"

qev::CheckTextTruncationsCmd::CheckTextTruncationsCmd() : CGUICommand(0, 0, true) {}

qev::CheckTextTruncationsCmd::~CheckTextTruncationsCmd() = default;

void qev::CheckTextTruncationsCmd::Do() {}
