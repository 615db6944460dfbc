/*
 * Supplies the fixed message that FileException puts before the folder's name.
 */
#include "DirectoryNotFoundException.h"

DirectoryNotFoundException::DirectoryNotFoundException(const Qo_String& fileName)
    : FileException(fileName, Qo_String("Directory not found"))
{
}

DirectoryNotFoundException::~DirectoryNotFoundException() = default;
