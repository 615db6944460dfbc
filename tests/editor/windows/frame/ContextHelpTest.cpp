/*
 * Checks which help page is opened for a GUI object. OpenContextHelp() starts at the object and
 * climbs through its parents to the first one whose ID has a link, then passes the manual address
 * with that link to the launcher; without a link it uses the start page. The launcher is replaced
 * by a function that records the address, and put back at the end because it is shared state.
 */
#include "CGUICompositeObject.h"
#include "ContextHelp.h"
#include "HelpLinkMap.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Global because the launcher is a plain function pointer and cannot carry data.
std::vector<std::string> g_ContextHelpUrls;

void RecordContextHelpUrl(const Qo_String& url)
{
    g_ContextHelpUrls.push_back(ToUtf8(url));
}

TEST(ContextHelpTest, TheNearestLinkedAncestorGivesThePage)
{
    const ContextHelp::UrlLauncher_t pPrevious = ContextHelp::SetUrlLauncher(&RecordContextHelpUrl);
    ContextHelp::SetManualAddress(Qo_String("https://manual/"), Qo_String("start"));
    HelpLinkMap::SetLink(9101, Qo_String("outer"));
    HelpLinkMap::SetLink(9102, Qo_String("first"));
    HelpLinkMap::SetLink(9102, Qo_String("inner")); // a later link replaces the first
    HelpLinkMap::SetLink(0, Qo_String("never"));    // objects without ID have no link

    auto pRoot = std::make_unique<CGUICompositeObject>(nullptr, 0, 0, 100, 100, 9101);
    auto* pInner = new CGUICompositeObject(pRoot.get(), 0, 0, 50, 50, 9102);
    auto* pInInner = new CGUIObject(pInner, 0, 0, 10, 10, 0);
    // 9103 has no link, so the search goes on to the parent, 9101.
    auto* pInRoot = new CGUIObject(pRoot.get(), 0, 0, 10, 10, 9103);
    auto pLoose = std::make_unique<CGUICompositeObject>(nullptr, 0, 0, 100, 100, 0);
    auto* pInLoose = new CGUIObject(pLoose.get(), 0, 0, 10, 10, 9104);

    struct Case
    {
        const char* name;
        CGUIObject* pObject;
        const char* url;
    };
    const Case cases[] = {
        {"a control of the inner window", pInInner, "https://manual/inner"},
        {"the inner window itself", pInner, "https://manual/inner"},
        {"a control of the outer window", pInRoot, "https://manual/outer"},
        {"no linked ancestor", pInLoose, "https://manual/start"},
        {"no object", nullptr, "https://manual/start"},
    };
    for (const Case& c : cases)
    {
        g_ContextHelpUrls.clear();
        OpenContextHelp(c.pObject);
        EXPECT_EQ(g_ContextHelpUrls, std::vector<std::string>{c.url}) << c.name;
    }
    // Restores the launcher and confirms that the recorder was still the one installed.
    EXPECT_EQ(ContextHelp::SetUrlLauncher(pPrevious), &RecordContextHelpUrl);
}

} // namespace
