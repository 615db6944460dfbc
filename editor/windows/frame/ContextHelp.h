#ifndef CONTEXTHELP_H
#define CONTEXTHELP_H

#include "Qo_String.h"

class CGUIObject;

// Where the manual lives and how a page of it is opened: the base address
// that every relative link is appended to, the page for objects without a
// link, and the launcher that opens an address. One set for the whole
// process; GUI thread only.
class ContextHelp
{
public:
    // Opens an address; the result is not looked at.
    using UrlLauncher_t = void (*)(const Qo_String& url);

    ContextHelp() = delete;

    static void SetManualAddress(const Qo_String& baseAddress, const Qo_String& defaultPage);
    static const Qo_String& GetBaseAddress();
    static const Qo_String& GetDefaultPage();

    // Replaces the launcher and returns the one before; null puts back the
    // default, which hands the address to the system's opener.
    static UrlLauncher_t SetUrlLauncher(UrlLauncher_t pLauncher);
    static void OpenUrl(const Qo_String& url);
};

// Opens the manual page of the object's nearest window with a help link
// (the object itself first, then its parents), or the default page when no
// object on the way has one.
void OpenContextHelp(CGUIObject* pObject);

#endif
