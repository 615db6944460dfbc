#pragma once

class Qo_String;

// One "ERROR: " line on the framework trace, without source file and line,
// as every streaming failure reports itself.
void LogStreamError(const Qo_String& message);
