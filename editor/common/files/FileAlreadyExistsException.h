#ifndef FILEALREADYEXISTSEXCEPTION_H
#define FILEALREADYEXISTSEXCEPTION_H

#include "FileException.h"

// A file would be overwritten that must stay as it is.
class FileAlreadyExistsException : public FileException
{
public:
    explicit FileAlreadyExistsException(const Qo_String& fileName);
    FileAlreadyExistsException(const FileAlreadyExistsException&) = default;
    FileAlreadyExistsException& operator=(const FileAlreadyExistsException&) = default;
    ~FileAlreadyExistsException() override;
};

#endif
