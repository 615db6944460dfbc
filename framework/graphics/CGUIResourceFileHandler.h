#ifndef CGUIRESOURCEFILEHANDLER_H
#define CGUIRESOURCEFILEHANDLER_H

#include "Qo_String.h"

// Opens the files that the framework reads by name. So far this holds the path
// prefix and the release at shut-down; opening files comes with the handler
// itself.
class CGUIResourceFileHandler
{
public:
    static void CreateInstance();
    virtual ~CGUIResourceFileHandler();

    void SetPathPrefix(const Qo_String& prefix);
    const Qo_String& GetPathPrefix() const { return m_PathPrefix; }
    // Closes every open file and forgets the kept names.
    void ReleaseAll();

private:
    CGUIResourceFileHandler() = default;

    Qo_String m_PathPrefix;
};

#endif
