#ifndef CGUIOPENRESOURCEFILE_H
#define CGUIOPENRESOURCEFILE_H

#include "Qo_String.h"

class Qo_File;

// A file opened through the registry's resource-file handler and handed
// back to it (closed) however the reading ends.
class CGUIOpenResourceFile
{
public:
    // Null (after the handler's log line) when the file cannot be found.
    CGUIOpenResourceFile(const Qo_String& name, int mode);
    ~CGUIOpenResourceFile();
    CGUIOpenResourceFile(const CGUIOpenResourceFile&) = delete;
    CGUIOpenResourceFile& operator=(const CGUIOpenResourceFile&) = delete;

    Qo_File* Get() const { return m_pFile; }

private:
    Qo_File* m_pFile;
};

#endif
