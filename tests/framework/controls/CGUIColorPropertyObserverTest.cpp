/*
 * Checks a table of colour slots in which a slot holds either a fixed colour or a binding to a
 * global property. Binding a slot copies the property's value and starts observing it; a later
 * change of the property refreshes the bound slots and calls the change hook, which CSlots counts.
 * The tests pair each property change with a look at that counter, because a slot's colour alone
 * does not show whether the property is still observed. The properties are global, so the fixture
 * deletes them before and after each test.
 */
#include <gtest/gtest.h>

#include "CGUIColorPropertyObserver.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIProperties.h"
#include "CGUIValue.h"
#include "LogCapture.h"
#include "CGUITrace.h"

#include <string>

namespace
{

// Counts the change hook.
class CSlots : public CGUIColorPropertyObserver
{
public:
    void OnColorPropertyChange() override { ++changes; }
    int changes = 0;
};

// Fresh global properties for every test; two dynamic colour properties.
class ColorPropertyObserverTest : public ::testing::Test
{
protected:
    ColorPropertyObserverTest()
    {
        // Leftovers of an earlier test go first, so both dynamic properties start with known
        // values.
        Registry()->DeleteProperties();
        m_iRed = Properties()->AddDynamicProperty(CGUIValue(static_cast<int>(0xFFFF0000u)));
        m_iBlue = Properties()->AddDynamicProperty(CGUIValue(static_cast<int>(0xFF0000FFu)));
        Registry()->GetTrace()->AddObserver(&m_Log);
    }
    ~ColorPropertyObserverTest() override
    {
        // The trace belongs to the registry singleton and outlives the fixture, so the log has to
        // be detached before it is destroyed.
        Registry()->GetTrace()->RemoveObserver(&m_Log);
        Registry()->DeleteProperties();
    }

    static CGUIComponentRegistry* Registry() { return CGUIComponentRegistry::GetInstance(); }
    static CGUIProperties* Properties() { return Registry()->GetProperties(); }
    static void Set(int iPropertyID, Qo_UInt32 uiColor)
    {
        // The property stores an int, so a colour with its top bit set becomes negative but keeps
        // its bits: 0xFF123456 turns into -15584170.
        Properties()->SetGlobalProperty(iPropertyID, CGUIValue(static_cast<int>(uiColor)));
    }
    static std::string Pair(const ColorOrProperty_t& pair)
    {
        // Gives "kind,value": kind 0 comes with a fixed colour, kind 1 with a property ID.
        return std::to_string(pair.kind) + "," + std::to_string(static_cast<int>(pair.value));
    }

    int m_iRed = 0;
    int m_iBlue = 0;
    LogCapture m_Log;
};

TEST_F(ColorPropertyObserverTest, TheTableGrowsToTheSlotWrittenAndReadsNothingBeyondIt)
{
    CSlots slots;
    EXPECT_EQ(slots.GetColorSlotCount(), 0u);
    // Writing slot 2 of an empty table creates slots 0 and 1 as well, hence a count of 3.
    slots.SetColorEntry(2, false, 0xFF123456u, 0);
    EXPECT_EQ(slots.GetColorSlotCount(), 3u);
    slots.SetColorEntry(0, true, 0xFF000001u, m_iRed);

    struct Case
    {
        unsigned index;
        Qo_UInt32 color;
        std::string pair;
    };
    const Case cases[] = {
        {0, 0xFF000001u, "1," + std::to_string(m_iRed)}, // bound, but not observing: SetColorEntry registers nothing
        {1, 0, "0,0"},                                   // the new entry between is zero
        {2, 0xFF123456u, "0," + std::to_string(static_cast<int>(0xFF123456u))},
        {3, 0, "0,0"}, // beyond the table
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(slots.GetColor(c.index), c.color) << "slot " << c.index;
        EXPECT_EQ(Pair(slots.GetColorOrProperty(c.index)), c.pair) << "slot " << c.index;
    }
    Set(m_iRed, 0xFF00FF00u);
    EXPECT_EQ(slots.GetColor(0), 0xFF000001u);
    EXPECT_EQ(slots.changes, 0);

    // Setters ignore slots beyond the table.
    slots.SetColor(7, 1);
    slots.SetColorProperty(7, m_iRed);
    slots.ResetColorSlot(7);
    EXPECT_EQ(slots.GetColorSlotCount(), 3u);
}

TEST_F(ColorPropertyObserverTest, ABoundSlotTakesThePropertysValueAndFollowsItsChanges)
{
    CSlots slots;
    // Creates slots 0 and 1; SetColorProperty would ignore a slot that does not exist yet.
    slots.SetColorEntry(1, false, 0, 0);
    slots.SetColorProperty(1, m_iRed);
    EXPECT_EQ(slots.GetColor(1), 0xFFFF0000u);
    EXPECT_EQ(Pair(slots.GetColorOrProperty(1)), "1," + std::to_string(m_iRed));

    Set(m_iRed, 0x80102030u);
    EXPECT_EQ(slots.GetColor(1), 0x80102030u);
    // The binding above did not call the hook itself, so this 1 comes from the property change
    // alone.
    EXPECT_EQ(slots.changes, 1);
    // A fixed slot is not read again.
    EXPECT_EQ(slots.GetColor(0), 0u);

    // Binding the slot to the ID it holds changes nothing, not even the
    // colour.
    slots.SetColorEntry(1, true, 0x11111111u, m_iRed);
    // The entry was just given a colour that differs from the property's 0x80102030, so reading
    // the property again would show here.
    slots.SetColorProperty(1, m_iRed);
    EXPECT_EQ(slots.GetColor(1), 0x11111111u);

    // Another property: the old one is no longer observed.
    slots.SetColorProperty(1, m_iBlue);
    EXPECT_EQ(slots.GetColor(1), 0xFF0000FFu);
    Set(m_iRed, 0xFF000000u);
    EXPECT_EQ(slots.changes, 1);
    Set(m_iBlue, 0xFF00FFFFu);
    EXPECT_EQ(slots.GetColor(1), 0xFF00FFFFu);
    EXPECT_EQ(slots.changes, 2);
}

TEST_F(ColorPropertyObserverTest, APropertyStaysObservedWhileAnotherSlotIsBoundToIt)
{
    CSlots slots;
    slots.SetColorEntry(1, false, 0, 0);
    slots.SetColorProperty(0, m_iRed);
    slots.SetColorProperty(1, m_iRed);

    // A fixed colour ends the binding of slot 0, but slot 1 still needs the property, so the
    // observation must not be dropped with the first slot that leaves.
    slots.SetColor(0, 0xFF000000u);
    EXPECT_EQ(Pair(slots.GetColorOrProperty(0)), "0," + std::to_string(static_cast<int>(0xFF000000u)));
    Set(m_iRed, 0xFF654321u);
    EXPECT_EQ(slots.GetColor(1), 0xFF654321u);
    EXPECT_EQ(slots.GetColor(0), 0xFF000000u);
    EXPECT_EQ(slots.changes, 1);

    // The last binding gone, the property is left.
    slots.ResetColorSlot(1);
    EXPECT_EQ(Pair(slots.GetColorOrProperty(1)), "0,0");
    EXPECT_EQ(slots.GetColor(1), 0u);
    Set(m_iRed, 0xFF111111u);
    EXPECT_EQ(slots.changes, 1);
}

TEST_F(ColorPropertyObserverTest, APairSetsAFixedColourOrABindingAndOtherKindsNothing)
{
    struct Case
    {
        const char* name;
        ColorOrProperty_t pair;
        Qo_UInt32 color;
        bool bound;
    };
    const Case cases[] = {
        {"fixed", {0, 0xFF445566u}, 0xFF445566u, false},
        {"bound", {1, static_cast<uint32_t>(m_iBlue)}, 0xFF0000FFu, true},
        {"other kind", {2, 0xFF445566u}, 0x01020304u, false},
    };
    for (const Case& c : cases)
    {
        CSlots slots;
        // This starting colour shows whether a pair was applied: kind 2 must leave it in place.
        slots.SetColorEntry(0, false, 0x01020304u, 0);
        slots.SetColorOrProperty(0, c.pair);
        EXPECT_EQ(slots.GetColor(0), c.color) << c.name;
        EXPECT_EQ(slots.GetColorOrProperty(0).kind, c.bound ? 1u : 0u) << c.name;
    }
}

TEST_F(ColorPropertyObserverTest, AnUnknownPropertyIsRefusedAndTheSlotKeepsItsBinding)
{
    CSlots slots;
    slots.SetColorProperty(0, m_iRed); // no slot yet: ignored
    EXPECT_EQ(slots.GetColorSlotCount(), 0u);
    slots.SetColorEntry(0, false, 0, 0);
    slots.SetColorProperty(0, m_iRed);
    // The refusal must come before the old binding is given up; otherwise the slot would no longer
    // follow the red property, as it still does below.
    EXPECT_THROW(slots.SetColorProperty(0, 5000), CGUIException);
    EXPECT_EQ(m_Log.lines.back(), "ERROR: CGUIProperties::GetGlobalProperty: Invalid property ID 5000.\n");
    EXPECT_EQ(Pair(slots.GetColorOrProperty(0)), "1," + std::to_string(m_iRed));
    Set(m_iRed, 0xFF222222u);
    EXPECT_EQ(slots.GetColor(0), 0xFF222222u);
}

} // namespace
