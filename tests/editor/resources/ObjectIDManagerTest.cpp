/*
 * Checks how an image manager looks IDs up by name and by number, and how an object manager hands
 * out numbers and builds names. The first test runs on the fixture whose m_Log gathers the log
 * lines, so it can tell quiet failures from logged ones. In each object test a single manager
 * serves all steps, so an expected number or name depends on the calls before it.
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
    // With false an unknown name gives 0 without a log line, the same number as the dummy; with
    // true it is logged and thrown, as below.
    EXPECT_EQ(images.GetID(Qo_String("IMG_B"), false), 0);
    EXPECT_EQ(ToUtf8(images.GetIDName(766)), "IMG_A");
    EXPECT_EQ(ToUtf8(images.GetIDName(Qo_String("766"))), "IMG_A");
    // Only the leading digits count, so "766x" still finds 766, while "none" has no digits in
    // front and ends at ID 0, the dummy.
    EXPECT_EQ(ToUtf8(images.GetIDName(Qo_String("766x"))), "IMG_A");
    EXPECT_EQ(ToUtf8(images.GetIDName(Qo_String("none"))), "DUMMY_IMAGE");
    EXPECT_EQ(ToUtf8(images.GetIDName(767)), "");
    EXPECT_TRUE(m_Log.lines.empty());

    EXPECT_THROW(images.GetID(Qo_String("IMG_B"), true), qev::IDNotFoundException);
    EXPECT_THROW(images.AddID(766, Qo_String("IMG_C"), false), qev::IllegalResourceIDException);
    EXPECT_THROW(images.AddID(770, Qo_String("IMG_A"), false), qev::IllegalResourceIDException);
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: IDManager::GetID: No ID for name 'IMG_B' found.\n",
                                                     "ERROR: IDManager::AddID: ID 766 already exists.\n",
                                                     "ERROR: IDManager::AddID: ID IMG_A already exists.\n"}));
    EXPECT_FALSE(images.HasID(770));

    EXPECT_TRUE(images.IncrementReferenceCount(766));
    EXPECT_TRUE(images.IncrementReferenceCount(766));
    EXPECT_FALSE(images.IncrementReferenceCount(767));
    EXPECT_EQ(images.GetReferenceCount(766), 2);
    EXPECT_EQ(images.GetReferenceCount(767), -1);
    images.ResetReferenceCounts();
    EXPECT_EQ(images.GetReferenceCount(766), 0);
}

TEST(ObjectIDManager, HandsOutNumbersFrom905)
{
    qev::ObjectIDManager objects;
    EXPECT_EQ(objects.AddObjectID(Qo_String("AID_A"), true), 905);
    // An ID added with its own number 0 does not move the numbering on, so the next one is still
    // 906.
    objects.AddObjectID(Qo_String("NO_HANDLE"), 0, false);
    EXPECT_EQ(objects.AddObjectID(Qo_String("AID_B"), false), 906);
    EXPECT_TRUE(objects.IsDefinedByUser(905));
    EXPECT_FALSE(objects.IsDefinedByUser(906));
    // An empty text creates no ID and uses up no number: 907 is still next.
    EXPECT_EQ(objects.GenerateObjectID(Qo_String(), false, false, false), 0);
    EXPECT_EQ(objects.GetNextObjectID(), 907);
}

TEST(ObjectIDManager, GeneratedNamesFollowTheTextAndTheFlags)
{
    // In these rows bIDStyle drops a leading CGUI or GUI, puts AID_ in front and numbers from 1;
    // MyGUIButton keeps its GUI because it is not in front. bFromSuffix raises the number after
    // the last underscore: BTN_0x10 is read as hexadecimal 16 and gives 17, BTN_3A as 3 and gives
    // 4. Without a readable number _1 is appended.
    struct Case
    {
        const char* text;
        bool bIDStyle;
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
    int expectedID = 905;
    for (const Case& c : cases)
    {
        const int id = objects.GenerateObjectID(Qo_String(c.text), false, c.bIDStyle, c.bFromSuffix);
        EXPECT_EQ(id, expectedID++) << c.text;
        EXPECT_EQ(ToUtf8(objects.GetIDName(id)), c.expected) << c.text;
    }
    // A taken name is skipped.
    objects.AddObjectID(Qo_String("BTN_14"), false);
    // The suffix 12 leads to BTN_13, taken in the loop, then to BTN_14, taken just above, so
    // BTN_15 is the first free name.
    EXPECT_EQ(ToUtf8(objects.GetIDName(objects.GenerateObjectID(Qo_String("BTN_12"), false, false, true))), "BTN_15");
}

} // namespace
