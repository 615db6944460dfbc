/*
 * Writes a text's bytes to standard error and flushes them, ignoring null.
 */
#include "Qo_DebugOutput.h"

#include <cstdio>
#include <cstring>

void Qo_DebugOutput(const char* utf8Text)
{
    if (utf8Text == nullptr)
    {
        return;
    }
    std::fwrite(utf8Text, 1, std::strlen(utf8Text), stderr);
    std::fflush(stderr);
}
