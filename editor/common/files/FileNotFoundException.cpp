/*
 * Supplies the fixed message FileException puts before the file's name.
 */
#include "FileNotFoundException.h"

FileNotFoundException::FileNotFoundException(const Qo_String& fileName)
    : FileException(fileName, Qo_String("File not found"))
{
}

FileNotFoundException::~FileNotFoundException() = default;
