#ifndef CGUIDIRINFO_H
#define CGUIDIRINFO_H

#include "Qo_String.h"

// One entry of the file system (a file, a directory, a drive or the parent
// marker ".."), described by its path and the directory a relative path is
// read against. The platform classes derive from it.
class CGUIDirInfo
{
public:
    CGUIDirInfo(const CGUIDirInfo&) = delete;
    CGUIDirInfo& operator=(const CGUIDirInfo&) = delete;
    virtual ~CGUIDirInfo();

    // The stored path, in platform form.
    Qo_String GetPath() const { return m_Path; }

protected:
    // The path is brought into platform form; an empty base path takes the
    // file-system wrapper's current path, another is brought into platform form.
    CGUIDirInfo(const Qo_String& path, const Qo_String& basePath);

    Qo_String m_Path;
    Qo_String m_BasePath;
};

#endif
