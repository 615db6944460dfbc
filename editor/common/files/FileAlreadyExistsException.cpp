/*
 * Supplies the fixed message that FileException puts before the existing file's name.
 */
#include "FileAlreadyExistsException.h"

FileAlreadyExistsException::FileAlreadyExistsException(const Qo_String& fileName)
    : FileException(fileName, Qo_String("File already exists"))
{
}

FileAlreadyExistsException::~FileAlreadyExistsException() = default;
