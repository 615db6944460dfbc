#ifndef CGUIDIRINFOWIN_H
#define CGUIDIRINFOWIN_H

#include "CGUIDirInfo.h"

// The file-system entry of this platform.
class CGUIDirInfoWin : public CGUIDirInfo
{
public:
    explicit CGUIDirInfoWin(const Qo_String& path, const Qo_String& basePath = Qo_String());
    ~CGUIDirInfoWin() override;
};

#endif
