#include "AttributeManager.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUITrace.h"
#include "CommandAttributeManager.h"
#include "CustomExtensionFactory.h"
#include "ExtensionManager.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// How often the factory manager lists the factory, and whether the last
// listing hands it over for deletion.
struct ExtensionManagerTestListing
{
    unsigned count = 0;
    bool bDeleteWithManager = false;
};

ExtensionManagerTestListing ExtensionManagerTestListingOf(const CGUIFactory* pFactory)
{
    ExtensionManagerTestListing listing;
    const CGUIFactoryManager* pManager = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
    for (auto* pNode = pManager->GetFactoryList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.pFactory != pFactory)
            continue;
        ++listing.count;
        listing.bDeleteWithManager = pNode->m_Element.bDeleteWithManager;
    }
    return listing;
}

TEST(ExtensionManagerTest, TheCustomExtensionFactoryJoinsTheFactoryManagerOnce)
{
    CustomExtensionFactory* pFactory = CustomExtensionFactory::GetInstance();
    const bool bListedBefore = ExtensionManagerTestListingOf(pFactory).count != 0;
    qev::AttributeManager attributes;
    {
        ExtensionManager first(&attributes);
        EXPECT_EQ(first.GetAttributeManager(), &attributes);
        const ExtensionManagerTestListing listing = ExtensionManagerTestListingOf(pFactory);
        EXPECT_EQ(listing.count, 1u);
        if (!bListedBefore)
        {
            EXPECT_TRUE(listing.bDeleteWithManager) << "the factory manager deletes it";
        }
        // A second top controller while the manager lives must not hand the
        // same factory over for deletion twice.
        ExtensionManager second(&attributes);
        EXPECT_EQ(ExtensionManagerTestListingOf(pFactory).count, 1u);
    }
    // Deleting an extension manager leaves the factory to the manager.
    EXPECT_EQ(ExtensionManagerTestListingOf(pFactory).count, 1u);
    EXPECT_EQ(CustomExtensionFactory::GetInstance(), pFactory);
}

TEST(ExtensionManagerTest, InitWithoutTheEditorsControlsWindowIsRefused)
{
    // No editor application here, so no window registry holds a controls
    // window: the start-up order is broken, which is reported, not crashed
    // on, and the vocabulary stays empty.
    LogCapture log;
    CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log);
    qev::AttributeManager attributes;
    ExtensionManager extensions(&attributes);
    EXPECT_THROW(extensions.Init(), CGUIException);
    CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"ERROR: ExtensionManager::Init: No controls window registered under dialog ID 2.\n"});
    std::vector<Qo_String> names;
    attributes.GetCommandAttributeManager()->GetNames(names);
    EXPECT_TRUE(names.empty());
}

} // namespace
