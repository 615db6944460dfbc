/*
 * Exercises the extension manager's handling of the custom extension factory and of custom
 * vocabulary in a process where no editor window is registered. The factory is one shared object,
 * reached through GetInstance and listed in the factory manager, so its state outlasts a single
 * test and the listing helper counts how often it appears there. The tests fill an attribute
 * manager and the factory's tables by hand, call the extension manager on them and read back what
 * remains. An attribute manager is created before the extension managers that receive its address,
 * and so outlives them.
 */
#include "AttributeManager.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUITrace.h"
#include "AnimationAttributeManager.h"
#include "AttributeRepetitionManager.h"
#include "BehaviourAttributeManager.h"
#include "CommandAttributeManager.h"
#include "ControlAttributeManager.h"
#include "EnumValueManager.h"
#include "LayouterAttributeManager.h"
#include "TextAttributeManager.h"
#include "CustomExtensionFactory.h"
#include "ExtensionManager.h"
#include "LogCapture.h"
#include "Qo_TArray.h"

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

// Walks the list to its end instead of stopping at the first match, so a factory listed twice
// gives a count of 2. A factory that is not listed gives 0 and false.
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
    // The listing belongs to the shared component registry, so an earlier test in the same process
    // may already have made it. The deletion flag is therefore checked only if this test saw the
    // factory being added.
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
    // The address is unchanged, so the shared factory was not replaced by a new one when the two
    // extension managers went away.
    EXPECT_EQ(CustomExtensionFactory::GetInstance(), pFactory);
}

TEST(ExtensionManagerTest, InitWithoutTheEditorsControlsWindowIsRefused)
{
    // No editor application here, so no window registry holds a controls
    // window: the start-up order is broken, which is reported, not crashed
    // on, and the vocabulary stays empty.
    LogCapture log;
    // The observer is a local object, so it has to be removed before the test ends. EXPECT_THROW
    // lets the test continue after a failure, which means the removal below is still reached.
    CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log);
    qev::AttributeManager attributes;
    ExtensionManager extensions(&attributes);
    EXPECT_THROW(extensions.Init(), CGUIException);
    CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
    // Comparing the whole list requires exactly this one message; an additional line would fail as
    // well.
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"ERROR: ExtensionManager::Init: No controls window registered under dialog ID 2.\n"});
    std::vector<Qo_String> names;
    attributes.GetCommandAttributeManager()->GetNames(names);
    EXPECT_TRUE(names.empty());
}

// The class names an extension attribute manager knows, blank-separated.
std::string ExtensionManagerTestNames(const qev::ExtensionAttributeManager& manager)
{
    // Joins the names in the order GetNames delivers them, without a leading blank. An empty
    // manager gives an empty text, and IDs -2 and 0 below give "BuiltInMinus BuiltInZero".
    std::vector<Qo_String> names;
    manager.GetNames(names);
    std::string text;
    for (const Qo_String& name : names)
        text += (text.empty() ? "" : " ") + ToUtf8(name);
    return text;
}

// Takes the factory's listing method as a member pointer, from which TEntry is deduced, so one
// helper serves all six tables although their entry types differ.
template <typename TEntry>
unsigned ExtensionManagerTestEntryCount(void (CustomExtensionFactory::*pList)(Qo_TArray<TEntry>&) const)
{
    Qo_TArray<TEntry> entries;
    (CustomExtensionFactory::GetInstance()->*pList)(entries);
    return entries.GetSize();
}

TEST(ExtensionManagerTest, UnloadingTakesOutTheCustomPartsAndLeavesTheBuiltInOnes)
{
    qev::AttributeManager attributes;
    ExtensionManager extensions(&attributes);
    struct Case
    {
        const char* pKind;
        qev::ExtensionAttributeManager* pManager;
    };
    // The six managers are handled through their common base class, so the same steps and
    // expectations run for each; the kind only labels a failure.
    const Case cases[] = {
        {"animations", attributes.GetAnimationAttributeManager()},
        {"behaviours", attributes.GetBehaviourAttributeManager()},
        {"commands", attributes.GetCommandAttributeManager()},
        {"controls", attributes.GetControlAttributeManager()},
        {"layouters", attributes.GetLayouterAttributeManager()},
        {"texts", attributes.GetTextAttributeManager()},
    };
    // Built-in classes have IDs of 0 and below, custom ones above 0.
    for (const Case& c : cases)
    {
        // IDs 0 and 1 lie directly on either side of the border between built-in and custom, so a
        // comparison that is off by one shows up here.
        c.pManager->AddExtension(-2, Qo_String("BuiltInMinus"), nullptr, false);
        c.pManager->AddExtension(0, Qo_String("BuiltInZero"), nullptr, false);
        c.pManager->AddExtension(1, Qo_String("CustomOne"), nullptr, false);
        c.pManager->AddExtension(9, Qo_String("CustomNine"), nullptr, false);
    }
    // Three entries per table: each removal moves the table's last entry, so
    // walking the live table would miss one.
    CustomExtensionFactory* pFactory = CustomExtensionFactory::GetInstance();
    for (Qo_Int32 iID : {3, 4, 5})
    {
        pFactory->AddAnimationEntry({iID, "A", nullptr});
        pFactory->AddBehaviourEntry({iID, "B", nullptr});
        pFactory->AddCommandEntry({iID, "C", nullptr});
        pFactory->AddControlEntry({iID, "O", nullptr});
        pFactory->AddLayouterEntry({iID, "L", nullptr});
        pFactory->AddTextEntry({iID, "T", nullptr});
    }
    qev::EnumValueManager* pEnums = attributes.GetEnumValueManager();
    // The last argument is the built-in flag. "Alignment" is first added with 1 and then gets a
    // value with 0, while "MyMode" has only a mapping with 0, so removal has to decide by
    // enumeration and not by single value.
    pEnums->AddMapping(Qo_String("Alignment"), 0, Qo_String("LEFT"), 1);
    pEnums->AddMapping(Qo_String("Alignment"), 7, Qo_String("PLUGGED"), 0);
    pEnums->AddMapping(Qo_String("MyMode"), 1, Qo_String("ON"), 0);
    qev::AttributeRepetitionManager* pRepetitions = attributes.GetRepetitionManager();
    // Both groups share the same records and differ in the last argument alone, so the flag
    // decides which of them survives.
    const qev::AttributeVector records{{Qo_String("X"), Qo_String("0"), 1, -1}};
    pRepetitions->Add(Qo_String("PointCount"), qev::AttributeVector(), records, true);
    pRepetitions->Add(Qo_String("MyCount"), qev::AttributeVector(), records, false);

    extensions.UnloadCustomExtensions();

    for (const Case& c : cases)
        EXPECT_EQ(ExtensionManagerTestNames(*c.pManager), "BuiltInMinus BuiltInZero") << c.pKind;
    EXPECT_EQ(ExtensionManagerTestEntryCount(&CustomExtensionFactory::GetAnimationEntries), 0u);
    EXPECT_EQ(ExtensionManagerTestEntryCount(&CustomExtensionFactory::GetBehaviourEntries), 0u);
    EXPECT_EQ(ExtensionManagerTestEntryCount(&CustomExtensionFactory::GetCommandEntries), 0u);
    EXPECT_EQ(ExtensionManagerTestEntryCount(&CustomExtensionFactory::GetControlEntries), 0u);
    EXPECT_EQ(ExtensionManagerTestEntryCount(&CustomExtensionFactory::GetLayouterEntries), 0u);
    EXPECT_EQ(ExtensionManagerTestEntryCount(&CustomExtensionFactory::GetTextEntries), 0u);
    // A value a plug-in added to a built-in enumeration stays with it.
    EXPECT_TRUE(pEnums->HasMapping(Qo_String("Alignment"), Qo_String("0")));
    EXPECT_TRUE(pEnums->HasMapping(Qo_String("Alignment"), Qo_String("7")));
    EXPECT_FALSE(pEnums->Contains(Qo_String("MyMode")));
    EXPECT_TRUE(pRepetitions->Contains(Qo_String("PointCount")));
    EXPECT_FALSE(pRepetitions->Contains(Qo_String("MyCount")));
    // Before start-up no plug-in manager exists; unloading again is harmless.
    EXPECT_EQ(extensions.GetPluginManager(), nullptr);
    // The second call finds the custom entries already gone and must leave the two built-in names
    // as they are.
    extensions.UnloadCustomExtensions();
    EXPECT_EQ(ExtensionManagerTestNames(*attributes.GetCommandAttributeManager()), "BuiltInMinus BuiltInZero");
}

} // namespace
