#ifndef QO_FORMAT_H
#define QO_FORMAT_H

// The framework's own printf and scanf for numbers and texts. They never depend
// on the C library's locale, so streams, strings and log lines look the same
// everywhere. Reentrant; no allocation.
//
// Formatting: %[flags][width][.precision][length]conversion with the flags
// - + space # 0, width and precision as digits or *, the lengths hh h l ll and
// the conversions d i u o x X b c s p f F %. "l" is the platform's long.
// Numbers are built in a 32-character buffer; floats beyond +-1e9 write nothing.

#include <cstdarg>

// Writes at most size - 1 characters and a terminating zero; returns the length
// of the complete output without the terminator, also when it was cut. With a
// null buffer (or size 0) nothing is written.
int Qo_Snprintf(char* buffer, unsigned size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int Qo_Vsnprintf(char* buffer, unsigned size, const char* format, va_list arguments);
// Qo_Snprintf with the size 0x7FFFFFFF: the caller's buffer must hold the output.
int Qo_Sprintf(char* buffer, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Scans the text by the format into the pointed-to results. Returns -1 when the
// text or the format is null or the text is empty; otherwise the number of
// conversions that consumed at least one character of the text, stopping at the
// first literal character of the format that does not match.
int Qo_Sscanf(const char* text, const char* format, ...);

#endif
