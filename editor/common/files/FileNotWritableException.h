#ifndef FILENOTWRITABLEEXCEPTION_H
#define FILENOTWRITABLEEXCEPTION_H

#include "FileException.h"

// A file cannot be written, for example because it is write-protected.
class FileNotWritableException : public FileException
{
public:
    explicit FileNotWritableException(const Qo_String& fileName);
    FileNotWritableException(const FileNotWritableException&) = default;
    FileNotWritableException& operator=(const FileNotWritableException&) = default;
    ~FileNotWritableException() override;
};

#endif
