/*
 * Gives a missing folder its own type, so a handler can tell it from other file errors or catch
 * both as FileException.
 */
#ifndef DIRECTORYNOTFOUNDEXCEPTION_H
#define DIRECTORYNOTFOUNDEXCEPTION_H

#include "FileException.h"

// A folder that should be there is missing.
class DirectoryNotFoundException : public FileException
{
public:
    explicit DirectoryNotFoundException(const Qo_String& fileName);
    DirectoryNotFoundException(const DirectoryNotFoundException&) = default;
    DirectoryNotFoundException& operator=(const DirectoryNotFoundException&) = default;
    ~DirectoryNotFoundException() override;
};

#endif
