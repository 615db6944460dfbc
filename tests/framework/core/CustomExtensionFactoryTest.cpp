// The factory of custom classes: lookups by kind and class ID, duplicate IDs,
// removal that moves the last entry into the gap, reading and clearing the
// tables, and the one instance.

#include "CustomExtensionFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Which create function ran, in order. The instances handed back are markers
// that the factory passes on and never touches.
std::vector<std::string> g_Created;
char g_Markers[3];

template <int N>
CGUIBehaviourDecorator* CreateBehaviourMarker()
{
    g_Created.push_back("behaviour " + std::to_string(N));
    return reinterpret_cast<CGUIBehaviourDecorator*>(&g_Markers[N]);
}

CGUIObject* CreateControlMarker()
{
    g_Created.push_back("control");
    return reinterpret_cast<CGUIObject*>(&g_Markers[0]);
}

CGUIAnimation* CreateAnimationMarker()
{
    g_Created.push_back("animation");
    return reinterpret_cast<CGUIAnimation*>(&g_Markers[0]);
}

std::vector<Qo_Int32> IDsOf(const Qo_TArray<CustomExtensionFactory::BehaviourEntry_t>& entries)
{
    std::vector<Qo_Int32> ids;
    for (unsigned i = 0; i < entries.GetSize(); ++i)
        ids.push_back(entries[i].iClassID);
    return ids;
}

class CustomExtensionFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Created.clear();
        Factory().Clear();
    }
    // The factory manager would delete it at its end.
    void TearDown() override { delete CustomExtensionFactory::GetInstance(); }

    static CustomExtensionFactory& Factory() { return *CustomExtensionFactory::GetInstance(); }

    std::vector<Qo_Int32> BehaviourIDs() const
    {
        Qo_TArray<CustomExtensionFactory::BehaviourEntry_t> entries;
        Factory().GetBehaviourEntries(entries);
        return IDsOf(entries);
    }

    void AddBehaviours(const std::vector<Qo_Int32>& ids)
    {
        for (Qo_Int32 id : ids)
            EXPECT_TRUE(Factory().AddBehaviourEntry({id, "BEHAVIOUR_CUSTOM", CreateBehaviourMarker<0>}));
    }
};
}

TEST_F(CustomExtensionFactoryTest, CreatesFromTheTableOfTheAskedKindOnly)
{
    Factory().AddBehaviourEntry({7, "BEHAVIOUR_CUSTOM", CreateBehaviourMarker<1>});
    Factory().AddControlEntry({8, "GUI_CUSTOM", CreateControlMarker});
    Factory().AddAnimationEntry({9, "ANIMATION_CUSTOM", CreateAnimationMarker});

    EXPECT_EQ(Factory().CreateControl(7), nullptr);
    EXPECT_EQ(Factory().CreateCommand(7), nullptr);
    EXPECT_EQ(Factory().CreateLayouter(7), nullptr);
    EXPECT_EQ(Factory().CreateText(7), nullptr);
    EXPECT_EQ(Factory().CreateAnimation(7), nullptr);
    EXPECT_TRUE(g_Created.empty());

    EXPECT_EQ(Factory().CreateBehaviour(7), reinterpret_cast<CGUIBehaviourDecorator*>(&g_Markers[1]));
    EXPECT_NE(Factory().CreateControl(8), nullptr);
    EXPECT_NE(Factory().CreateAnimation(9), nullptr);
    EXPECT_EQ(Factory().CreateBehaviour(8), nullptr);
    EXPECT_EQ(g_Created, (std::vector<std::string>{"behaviour 1", "control", "animation"}));
}

TEST_F(CustomExtensionFactoryTest, TheFirstOfTwoEntriesWithOneIDCreates)
{
    Factory().AddBehaviourEntry({5, "FIRST", CreateBehaviourMarker<1>});
    Factory().AddBehaviourEntry({5, "SECOND", CreateBehaviourMarker<2>});
    EXPECT_EQ(BehaviourIDs(), (std::vector<Qo_Int32>{5, 5}));
    Factory().CreateBehaviour(5);
    EXPECT_EQ(g_Created, std::vector<std::string>{"behaviour 1"});
}

TEST_F(CustomExtensionFactoryTest, RemovingMovesTheLastEntryIntoTheGap)
{
    struct Case
    {
        const char* name;
        std::vector<Qo_Int32> table;
        Qo_Int32 removed;
        unsigned result;
        std::vector<Qo_Int32> after;
    };
    const Case cases[] = {
        {"first of three", {1, 2, 3}, 1, 0, {3, 2}},
        {"middle of three", {1, 2, 3}, 2, 0, {1, 3}},
        {"last of three", {1, 2, 3}, 3, 0, {1, 2}},
        {"only entry", {4}, 4, 0, {}},
        {"unknown ID in four", {1, 2, 3, 4}, 9, 4, {1, 2, 3, 4}},
        {"empty table", {}, 1, 0, {}},
        {"first of a duplicate", {6, 1, 6}, 6, 0, {6, 1}},
    };
    for (const Case& c : cases)
    {
        Factory().Clear();
        AddBehaviours(c.table);
        EXPECT_EQ(Factory().RemoveBehaviourEntry({c.removed, "", nullptr}), c.result) << c.name;
        EXPECT_EQ(BehaviourIDs(), c.after) << c.name;
    }
}

TEST_F(CustomExtensionFactoryTest, ReadingAppendsCopiesAndClearEmptiesEveryTable)
{
    Qo_TArray<CustomExtensionFactory::BehaviourEntry_t> entries;
    Factory().GetBehaviourEntries(entries);
    EXPECT_EQ(entries.GetSize(), 0u);

    AddBehaviours({1, 2});
    entries.SetSize(1, false);
    entries[0] = {42, "KEPT", nullptr};
    Factory().GetBehaviourEntries(entries);
    EXPECT_EQ(IDsOf(entries), (std::vector<Qo_Int32>{42, 1, 2}));
    EXPECT_STREQ(entries[1].pcClassName, "BEHAVIOUR_CUSTOM");

    // The copy is the editor's way to unregister: remove every copied entry.
    for (unsigned i = 1; i < entries.GetSize(); ++i)
        EXPECT_EQ(Factory().RemoveBehaviourEntry(entries[i]), 0u);
    EXPECT_TRUE(BehaviourIDs().empty());

    Factory().AddControlEntry({3, "GUI_CUSTOM", CreateControlMarker});
    Factory().AddAnimationEntry({4, "ANIMATION_CUSTOM", CreateAnimationMarker});
    Factory().Clear();
    Qo_TArray<CustomExtensionFactory::ControlEntry_t> controls;
    Factory().GetControlEntries(controls);
    EXPECT_EQ(controls.GetSize(), 0u);
    EXPECT_EQ(Factory().CreateAnimation(4), nullptr);
}

TEST(CustomExtensionFactoryInstance, OneFactoryUntilItIsDeleted)
{
    CustomExtensionFactory* pFactory = CustomExtensionFactory::GetInstance();
    EXPECT_EQ(CustomExtensionFactory::GetInstance(), pFactory);
    pFactory->AddBehaviourEntry({1, "BEHAVIOUR_CUSTOM", CreateBehaviourMarker<0>});
    delete pFactory;
    // A later request gets a new, empty factory, never the deleted one.
    CustomExtensionFactory* pNew = CustomExtensionFactory::GetInstance();
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->CreateBehaviour(1), nullptr);
    delete pNew;
}
