#ifndef FILENOTFOUNDEXCEPTION_H
#define FILENOTFOUNDEXCEPTION_H

#include "FileException.h"

// A file that should be there is missing or cannot be opened for reading.
class FileNotFoundException : public FileException
{
public:
    explicit FileNotFoundException(const Qo_String& fileName);
    FileNotFoundException(const FileNotFoundException&) = default;
    FileNotFoundException& operator=(const FileNotFoundException&) = default;
    ~FileNotFoundException() override;
};

#endif
