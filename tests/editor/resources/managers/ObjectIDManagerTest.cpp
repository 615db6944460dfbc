/*
 * Checks how the managers for image and object IDs register, look up, generate and release pairs
 * of name and number. The tests on IDManagerLog compare the exact trace lines in m_Log as well as
 * the results; the plain tests look at numbers, names and flags. A manager is built inside the
 * test or per case, so object numbering starts again at 905 with it. Within one manager the order
 * of calls matters, because the counters and the names already taken carry over from step to step.
 */
#include "EditorFolderTest.h"
#include "IDNotFoundException.h"
#include "IllegalResourceIDException.h"
#include "ImageIDManager.h"
#include "ObjectIDManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The trace lines of the test, without a folder.
using IDManagerLog = EditorFolderTest;

TEST_F(IDManagerLog, IDsAreFoundByNameAndByNumber)
{
    qev::ImageIDManager images;
    images.AddID(0, Qo_String("DUMMY_IMAGE"), false);
    images.AddID(766, Qo_String("IMG_A"), false);
    EXPECT_EQ(images.GetHighestID(), 766);
    EXPECT_TRUE(images.HasName(Qo_String("IMG_A")));
    EXPECT_TRUE(images.HasID(0));
    EXPECT_EQ(images.GetID(Qo_String("IMG_A"), true), 766);
    // With false an unknown name is answered by 0 without a trace line; the same lookup with true
    // throws, as checked below.
    EXPECT_EQ(images.GetID(Qo_String("IMG_B"), false), 0);
    EXPECT_EQ(ToUtf8(images.GetIDName(766)), "IMG_A");
    EXPECT_EQ(ToUtf8(images.GetIDName(Qo_String("766"))), "IMG_A");
    // The text is read as a number up to the first character that does not fit, so "766x" still
    // means 766.
    EXPECT_EQ(ToUtf8(images.GetIDName(Qo_String("766x"))), "IMG_A");
    // A text without leading digits counts as 0, and 0 is the number registered for DUMMY_IMAGE
    // above.
    EXPECT_EQ(ToUtf8(images.GetIDName(Qo_String("none"))), "DUMMY_IMAGE");
    EXPECT_EQ(ToUtf8(images.GetIDName(767)), "");
    // The lookups so far must not trace, so the three lines compared below come from the throwing
    // calls alone.
    EXPECT_TRUE(m_Log.lines.empty());

    EXPECT_THROW(images.GetID(Qo_String("IMG_B"), true), qev::IDNotFoundException);
    // Number and name must both be unique. The trace line quotes the half that clashed: the number
    // 766 here, the name IMG_A in the next call.
    EXPECT_THROW(images.AddID(766, Qo_String("IMG_C"), false), qev::IllegalResourceIDException);
    EXPECT_THROW(images.AddID(770, Qo_String("IMG_A"), false), qev::IllegalResourceIDException);
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: IDManager::GetID: No ID for name 'IMG_B' found.\n",
                                                     "ERROR: IDManager::AddID: ID 766 already exists.\n",
                                                     "ERROR: IDManager::AddID: ID IMG_A already exists.\n"}));
    // 770 itself was free, so this shows that a call refused for its name leaves no number behind.
    EXPECT_FALSE(images.HasID(770));

    EXPECT_TRUE(images.IncrementReferenceCount(766));
    EXPECT_TRUE(images.IncrementReferenceCount(766));
    EXPECT_FALSE(images.IncrementReferenceCount(767));
    EXPECT_EQ(images.GetReferenceCount(766), 2);
    // An unknown ID answers -1, which keeps it apart from a known ID with no references, which
    // answers 0.
    EXPECT_EQ(images.GetReferenceCount(767), -1);
    images.ResetReferenceCounts();
    EXPECT_EQ(images.GetReferenceCount(766), 0);
}

TEST(ObjectIDManager, HandsOutNumbersFrom905)
{
    qev::ObjectIDManager objects;
    EXPECT_EQ(objects.AddObjectID(Qo_String("AID_A"), true), 905);
    // This overload takes the number from the caller and leaves the counter alone, so AID_B below
    // still gets 906.
    objects.AddObjectID(Qo_String("NO_HANDLE"), 0, false);
    EXPECT_EQ(objects.AddObjectID(Qo_String("AID_B"), false), 906);
    EXPECT_TRUE(objects.IsDefinedByUser(905));
    EXPECT_FALSE(objects.IsDefinedByUser(906));
    // An empty text yields 0 and uses up no number: the next one stays 907.
    EXPECT_EQ(objects.GenerateObjectID(Qo_String(), false, false, false), 0);
    EXPECT_EQ(objects.GetNextObjectID(), 907);
}

// A message box's window, message and buttons are found by object IDs among
// the project's objects: the numbering, handing out or reading, never gives
// a project those.
TEST(ObjectIDManager, TheNumberingPassesOverTheIDsThatTheEditorsWindowsKeep)
{
    constexpr int first = qev::ObjectIDManager::EDITOR_RESERVED_FIRST_ID;
    constexpr int count = qev::ObjectIDManager::EDITOR_RESERVED_ID_COUNT;
    // An index maps to 905 plus itself until it meets the reserved block, which is then jumped as
    // a whole. With 990000 and 80, index 989094 gives 989999, index 989095 gives 990080 instead of
    // 990000, and index 989096 gives 990081.
    const struct
    {
        int index;
        int id;
    } cases[] = {
        {0, 905}, {1, 906}, {first - 906, first - 1}, {first - 905, first + count}, {first - 904, first + count + 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qev::ObjectIDManager::ProjectObjectID(c.index), c.id) << c.index;
    // The cases above are computed from the constants and would follow a moved block; these checks
    // pin it to 990000 up to 990079.
    EXPECT_EQ(first, 990000);
    // Five IDs for each of the sixteen boxes that can lie one above the other.
    EXPECT_EQ(count, 5 * 16);
    qev::ObjectIDManager objects;
    EXPECT_EQ(objects.GetNextObjectID(), 905);
}

TEST(ObjectIDManager, GeneratedNamesFollowTheTextAndTheFlags)
{
    struct Case
    {
        const char* text;
        // With this flag a leading CGUI or GUI is dropped and AID_ and a counter are put around
        // the rest. MyGUIButton keeps its GUI because it does not stand at the start. Without the
        // flag the text is put in capitals, with blank, colon and slash turned into underscores,
        // while hyphen and dot stay.
        bool bIDStyle;
        // Counts on from the number behind the last underscore: BTN_12 gives BTN_13. 0x10 is read
        // as hexadecimal 16 and gives 17, 3A is read as 3 and gives 4, and where no number can be
        // read, _1 is appended.
        bool bFromSuffix;
        const char* expected;
    };
    // One manager for all: later names see the earlier ones.
    const Case cases[] = {
        {"CGUIButton", true, true, "AID_BUTTON_1"},
        {"CGUIButton", true, true, "AID_BUTTON_2"},
        {"GUIImage", true, true, "AID_IMAGE_1"},
        {"MyGUIButton", true, true, "AID_MYGUIBUTTON_1"},
        {"Main Menu", false, false, "MAIN_MENU"},
        {"Main Menu", false, false, "MAIN_MENU_1"},
        {"AID_BUTTON_7", false, true, "AID_BUTTON_8"},
        {"BTN_12", false, true, "BTN_13"},
        {"BTN_0x10", false, true, "BTN_17"},
        {"BTN_3A", false, true, "BTN_4"},
        {"BTN_X", false, true, "BTN_X_1"},
        {"BTN_", false, true, "BTN__1"},
        {"a-b.c", false, false, "A-B.C"},
        {"x y:z/w", false, false, "X_Y_Z_W"},
    };
    qev::ObjectIDManager objects;
    // Numbers rise by one per generated name, whatever its form: the fourteen cases take 905 to
    // 918.
    int expectedID = 905;
    for (const Case& c : cases)
    {
        const int id = objects.GenerateObjectID(Qo_String(c.text), false, c.bIDStyle, c.bFromSuffix);
        EXPECT_EQ(id, expectedID++) << c.text;
        EXPECT_EQ(ToUtf8(objects.GetIDName(id)), c.expected) << c.text;
    }
    // A taken name is skipped.
    objects.AddObjectID(Qo_String("BTN_14"), false);
    // BTN_13 came from the table and BTN_14 was just added, so counting on from 12 ends at 15.
    EXPECT_EQ(ToUtf8(objects.GetIDName(objects.GenerateObjectID(Qo_String("BTN_12"), false, false, true))), "BTN_15");
}

TEST(ObjectIDManager, TheRuleBuildsGeneratedNames)
{
    struct Step
    {
        const char* text;
        // When false, the stored rule is passed over and the name takes the AID_ form.
        bool bUseRule;
        bool bIDStyle;
        bool bFromSuffix;
        const char* expected;
    };
    struct Case
    {
        // %CLASS% stands for the text without its CGUI or GUI prefix, in capitals, and %INDEX% for
        // a number that makes the name unique. A rule without %INDEX% still gets _1, _2 appended.
        // An empty rule is accepted and gives the same names as no rule.
        const char* rule;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"%CLASS%_%INDEX%",
         {{"CGUIButton", true, true, true, "BUTTON_1"},
          {"CGUIButton", true, true, true, "BUTTON_2"},
          // The index does not advance the text's counter: the form without
          // the rule starts from the beginning.
          {"CGUIButton", false, true, true, "AID_BUTTON_1"}}},
        {"%CLASS%", {{"CGUIButton", true, true, true, "BUTTON_1"}, {"CGUIButton", true, true, true, "BUTTON_2"}}},
        {"ID_%CLASS%_X%INDEX%", {{"GUIImage", true, true, false, "ID_IMAGE_X1"}}},
        {"", {{"CGUIButton", true, true, true, "AID_BUTTON_1"}}},
    };
    for (const Case& c : cases)
    {
        // A new manager per rule keeps the taken names of one case out of the next, while the
        // steps of a case build on each other.
        qev::ObjectIDManager objects;
        ASSERT_TRUE(objects.SetIDGenerationRule(Qo_String(c.rule))) << c.rule;
        EXPECT_EQ(ToUtf8(objects.GetIDGenerationRule()), c.rule);
        for (const Step& step : c.steps)
        {
            const int id = objects.GenerateObjectID(Qo_String(step.text), step.bUseRule, step.bIDStyle, step.bFromSuffix);
            EXPECT_EQ(ToUtf8(objects.GetIDName(id)), step.expected) << c.rule << " " << step.text;
        }
    }
}

TEST(ObjectIDManager, TheIndexOfTheRuleUsesTheNumbersOfRemovedObjectsAgain)
{
    qev::ObjectIDManager objects;
    objects.SetIDGenerationRule(Qo_String("%CLASS%_%INDEX%"));
    for (int i = 0; i < 3; ++i)
        objects.GenerateObjectID(Qo_String("CGUIButton"), true, true, true);
    // Leaves BUTTON_1 with 905 and BUTTON_3 with 907, so 2 is the lowest free index although three
    // names were generated.
    EXPECT_TRUE(objects.RemoveObjectID(Qo_String("BUTTON_2")));
    const int id = objects.GenerateObjectID(Qo_String("CGUIButton"), true, true, true);
    EXPECT_EQ(ToUtf8(objects.GetIDName(id)), "BUTTON_2");
    // The number of the removed ID is not handed out again.
    EXPECT_EQ(id, 908);
}

TEST(ObjectIDManager, ARefusedRuleKeepsTheTextOfThePreviousOne)
{
    struct Case
    {
        const char* rule;
        // What a generated name looks like afterwards: with or without the
        // previous rule's tokens.
        const char* expected;
    };
    // The first text has complete tokens and fails for its blank: the previous rule goes on
    // working. The other two have an unclosed or unknown token: the previous text is still
    // reported, but names fall back to the AID_ form.
    const Case cases[] = {
        {"%CLASS% %INDEX%", "OBJ_BUTTON_1"},
        {"ID_%CLASS", "AID_BUTTON_1"},
        {"%CLASS%_%NUMBER%", "AID_BUTTON_1"},
    };
    for (const Case& c : cases)
    {
        qev::ObjectIDManager objects;
        ASSERT_TRUE(objects.SetIDGenerationRule(Qo_String("OBJ_%CLASS%_%INDEX%")));
        EXPECT_FALSE(objects.SetIDGenerationRule(Qo_String(c.rule))) << c.rule;
        EXPECT_EQ(ToUtf8(objects.GetIDGenerationRule()), "OBJ_%CLASS%_%INDEX%") << c.rule;
        const int id = objects.GenerateObjectID(Qo_String("CGUIButton"), true, true, true);
        EXPECT_EQ(ToUtf8(objects.GetIDName(id)), c.expected) << c.rule;
    }
}

TEST_F(IDManagerLog, RemovingAnObjectIDAnswersInsteadOfThrowing)
{
    qev::ObjectIDManager objects;
    objects.AddObjectID(Qo_String("NO_HANDLE"), 0, false);
    const int id = objects.AddObjectID(Qo_String("AID_A"), true);
    EXPECT_FALSE(objects.RemoveObjectID(Qo_String("NO_HANDLE")));
    EXPECT_FALSE(objects.RemoveObjectID(Qo_String("AID_NONE")));
    // The two refusals come from different steps: AID_NONE already fails in the lookup of its
    // name, while NO_HANDLE is found and then refused by RemoveID.
    EXPECT_EQ(m_Log.lines,
              (std::vector<std::string>{"ERROR: IDManager::RemoveID: ID NO_HANDLE is not an application ID.\n",
                                        "ERROR: IDManager::GetID: No ID for name 'AID_NONE' found.\n"}));
    EXPECT_TRUE(objects.RemoveObjectID(Qo_String("AID_A")));
    EXPECT_FALSE(objects.HasID(id));
    // The mark set by AddObjectID's second argument has to go together with the ID.
    EXPECT_FALSE(objects.IsDefinedByUser(id));
    EXPECT_TRUE(objects.HasName(Qo_String("NO_HANDLE")));
}

TEST(ObjectIDManager, AResetStartsAgainAt905AndKeepsRuleAndMode)
{
    qev::ObjectIDManager objects;
    objects.AddObjectID(Qo_String("NO_HANDLE"), 0, false);
    objects.SetIDGenerationRule(Qo_String("%CLASS%"));
    objects.SetIDGenerationMode(2);
    // Setting the same mode twice must leave it at 2, so the call may not act as a toggle.
    objects.SetIDGenerationMode(2);
    objects.GenerateObjectID(Qo_String("CGUIButton"), true, true, true);
    // Takes 906 after the generated name took 905; 906 is the number asked for after the reset.
    objects.AddObjectID(Qo_String("AID_USER"), true);
    objects.Reset();
    EXPECT_EQ(objects.GetNumberOfUserIDs(), 0u);
    EXPECT_FALSE(objects.IsDefinedByUser(906));
    // The reset takes away the project's IDs, but an entry registered with the number 0 stays.
    EXPECT_TRUE(objects.HasName(Qo_String("NO_HANDLE")));
    EXPECT_EQ(ToUtf8(objects.GetIDGenerationRule()), "%CLASS%");
    EXPECT_EQ(objects.GetIDGenerationMode(), 2);
    // The class counter started again too.
    const int id = objects.GenerateObjectID(Qo_String("CGUIButton"), true, true, true);
    EXPECT_EQ(id, 905);
    EXPECT_EQ(ToUtf8(objects.GetIDName(id)), "BUTTON_1");
}

} // namespace
