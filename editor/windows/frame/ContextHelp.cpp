/*
 * Finds the manual page for an object and opens it. The addresses and the launcher live in
 * function-local statics, which the class's static methods read and replace. SetManualAddress has
 * to run before help is opened, since both addresses start out empty.
 */
#include "ContextHelp.h"

#include "CGUICompositeObject.h"
#include "HelpLinkMap.h"
#include "Qo_Process.h"

#include <memory>
#include <string>

namespace
{
Qo_String& BaseAddress()
{
    static Qo_String address;
    return address;
}

Qo_String& DefaultPage()
{
    static Qo_String page;
    return page;
}

// The address goes to the opener as one argument, never through a shell,
// so no character of a link can make it run anything else.
void OpenWithSystemOpener(const Qo_String& url)
{
    // The copy is an array owned by the caller, so the smart pointer must be the array form.
    const std::unique_ptr<char[]> pUtf8(url.ToUTF8Copy());
    if (pUtf8 != nullptr)
        Qo_OpenWithDefaultProgram(std::string(pUtf8.get()));
}

ContextHelp::UrlLauncher_t& Launcher()
{
    static ContextHelp::UrlLauncher_t pLauncher = &OpenWithSystemOpener;
    return pLauncher;
}
} // namespace

void ContextHelp::SetManualAddress(const Qo_String& baseAddress, const Qo_String& defaultPage)
{
    BaseAddress() = baseAddress;
    DefaultPage() = defaultPage;
}

const Qo_String& ContextHelp::GetBaseAddress()
{
    return BaseAddress();
}

const Qo_String& ContextHelp::GetDefaultPage()
{
    return DefaultPage();
}

ContextHelp::UrlLauncher_t ContextHelp::SetUrlLauncher(UrlLauncher_t pLauncher)
{
    const UrlLauncher_t pPrevious = Launcher();
    Launcher() = pLauncher != nullptr ? pLauncher : &OpenWithSystemOpener;
    return pPrevious;
}

void ContextHelp::OpenUrl(const Qo_String& url)
{
    Launcher()(url);
}

void OpenContextHelp(CGUIObject* pObject)
{
    Qo_String link;
    // The walk ends at the nearest object whose ID has a link; objects with ID 0 are passed over.
    // A null object skips the loop and gets the default page.
    for (CGUIObject* pAt = pObject; pAt != nullptr; pAt = pAt->GetParent())
    {
        if (pAt->GetObjectID() != 0 && HelpLinkMap::GetLink(pAt->GetObjectID(), link))
            break;
    }
    ContextHelp::OpenUrl(ContextHelp::GetBaseAddress() + (link.IsEmpty() ? ContextHelp::GetDefaultPage() : link));
}
