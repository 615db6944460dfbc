/*
 * Gives write failures their common message; DiskFullException replaces the description with its
 * own.
 */
#include "FileNotWritableException.h"

FileNotWritableException::FileNotWritableException(const Qo_String& fileName)
    : FileException(fileName, Qo_String("File is not writable."))
{
}

FileNotWritableException::~FileNotWritableException() = default;
