// The new and the rename object-ID windows as the user meets them: opened
// from the entries of an object-ID cell, a name typed and OK pressed; the
// object ID manager, the attribute and the cell's list follow, a refused name
// is explained in a box and the window stays. Their fields, their keyboard
// focus and their Cancel, which only hides them, as the show commands open
// them.

#include "ApplyNewObjectIDCmd.h"
#include "ApplyRenameObjectIDCmd.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "CGUIInputField.h"
#include "CGUIText.h"
#include "DialogWindowTest.h"
#include "NewObjectIDDialog.h"
#include "ObjectIDAttributeTest.h"
#include "ObjectIDManager.h"
#include "RenameObjectIDDialog.h"
#include "ShowNewObjectIDDialogCmd.h"
#include "ShowRenameObjectIDDialogCmd.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace object_id_dialogs_test
{

using qev::NewObjectIDDialog;
using qev::RenameObjectIDDialog;
// The IDs of the two windows, followed by the numbers of the texts in the refusal box: its title
// and its two possible messages.
constexpr Qo_Int32 NEW_ID = 656;
constexpr Qo_Int32 RENAME_ID = 745;
constexpr int TITLE_TEXT = 556;
constexpr int USED_TEXT = 557;
constexpr int NO_IDENTIFIER_TEXT = 729;

// Drives both windows from an object's attribute cell, so that OK works on a real selection. The
// checks compare four places that have to agree: the ID manager, the attribute's value, the cell's
// text and the cell's list.
class ObjectIDDialogsTest : public ObjectIDAttributeTest
{
protected:
    void Open(const char* pTarget, Qo_Int32 iEntryText, Qo_Int32 dialogID)
    {
        Select(&Object(pTarget));
        ChooseEntry(iEntryText);
        ASSERT_TRUE(IsOpen(dialogID));
    }
    // Replaces the whole text of the field directly, without key events and whatever control has
    // the focus.
    void Type(ObjectHandle_t fieldID, const std::string& text)
    {
        Control<CGUIInputField>(fieldID).SetText(Utf8Text(text));
    }
    // The nearest object with an ID from the focussed one up.
    ObjectHandle_t Focussed()
    {
        for (CGUIObject* pObject = Events().GetFocussedObject(); pObject != nullptr; pObject = pObject->GetParent())
            if (pObject->GetObjectID() != 0)
                return pObject->GetObjectID();
        // Reached when nothing has the focus and also when neither the focussed object nor its
        // parents have an ID.
        return 0;
    }
    std::string FieldText(ObjectHandle_t fieldID) { return ToUtf8(Control<CGUIInputField>(fieldID).GetText()); }
    bool Lists(const std::string& name)
    {
        CGUIComboBox* pList = ObjectIDList();
        // A missing list counts as not listing the name. A check that a name is absent therefore
        // needs another one beside it that finds a name in the list.
        return pList != nullptr && pList->GetItemIndex(Utf8Text(name)) >= 0;
    }
    // The name typed into a window that refuses it: the box says why, the
    // window stays and the attribute keeps its value.
    void ExpectRefused(ObjectHandle_t fieldID, ObjectHandle_t okID, Qo_Int32 dialogID, const std::string& name,
                       int iMessage)
    {
        // Value and count are taken before the click, to be compared with what the refusal leaves
        // behind.
        const std::string value = ObjectIDValue();
        const unsigned uiNames = IDs().GetNumberOfUserIDs();
        Type(fieldID, name);
        // Cleared right before the click, so that the comparison of the whole log below accepts
        // exactly one box and nothing else from this click.
        m_Log.lines.clear();
        Click(okID);
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{Box(TITLE_TEXT, iMessage)}) << name;
        EXPECT_TRUE(IsOpen(dialogID)) << name;
        EXPECT_EQ(ObjectIDValue(), value) << name;
        // The count shows that no ID was added. It cannot reveal a rename, so the rename test
        // looks up the name as well.
        EXPECT_EQ(IDs().GetNumberOfUserIDs(), uiNames) << name;
    }
};

TEST_F(ObjectIDDialogsTest, ANewNameBecomesAnObjectIDThatTheAttributeTakesAndTheProjectSaves)
{
    Open("LONE", NEW_ENTRY_TEXT, NEW_ID);
    CGUICompositeObject& client = ClientOf(NEW_ID);
    ExpectKeys(client, NewObjectIDDialog::CANCEL_BUTTON_ID, NewObjectIDDialog::OK_BUTTON_ID,
               {NewObjectIDDialog::NAME_FIELD_ID, NewObjectIDDialog::OK_BUTTON_ID,
                NewObjectIDDialog::CANCEL_BUTTON_ID});
    // The window opens ready for typing, without a click into the field.
    EXPECT_EQ(Focussed(), NewObjectIDDialog::NAME_FIELD_ID);

    Type(NewObjectIDDialog::NAME_FIELD_ID, "FRESH_ID");
    Click(NewObjectIDDialog::OK_BUTTON_ID);
    EXPECT_FALSE(IsOpen(NEW_ID));
    const int iID = IDs().GetID(Utf8Text("FRESH_ID"), false);
    // The new ID must lie in the range for user IDs, which also rules out a negative result of the
    // lookup.
    EXPECT_GE(iID, IDs().GetFirstUserID());
    // The attribute holds the ID's number as decimal text, while the cell below shows the name
    // that belongs to it.
    EXPECT_EQ(ObjectIDValue(), std::to_string(iID));
    // Finding the object by the new name shows that the change has reached the object itself and
    // not just the attribute.
    EXPECT_EQ(Object("FRESH_ID").GetObjectID(), static_cast<ObjectHandle_t>(iID));
    EXPECT_EQ(ObjectIDCell(), "FRESH_ID");
    EXPECT_TRUE(Lists("FRESH_ID"));

    Workspace().Save(Qo_String(), Qo_String());
    // Directory and file name are joined without a separator, so the directory has to end with
    // one. If the file cannot be opened, the text stays empty and the search below fails.
    std::ifstream file(ToUtf8(Workspace().GetWorkspaceDirectory()) + "ObjectHandles.xml");
    std::stringstream saved;
    saved << file.rdbuf();
    EXPECT_NE(saved.str().find("FRESH_ID"), std::string::npos);
}

TEST_F(ObjectIDDialogsTest, ANewNameInUseOrNoIdentifierIsRefusedAndCancelAndEscapeClose)
{
    Open("LONE", NEW_ENTRY_TEXT, NEW_ID);
    // One opening serves all the names, as a refusal leaves the window open for the next try.
    for (const char* pName : {"DEEP", "AID_BTN_1"})
        ExpectRefused(NewObjectIDDialog::NAME_FIELD_ID, NewObjectIDDialog::OK_BUTTON_ID, NEW_ID, pName, USED_TEXT);
    // Four ways to be no identifier: a digit in front, no character at all, a blank inside and a
    // hyphen inside.
    for (const char* pName : {"9abc", "", "two words", "a-b"})
        ExpectRefused(NewObjectIDDialog::NAME_FIELD_ID, NewObjectIDDialog::OK_BUTTON_ID, NEW_ID, pName,
                      NO_IDENTIFIER_TEXT);
    Click(NewObjectIDDialog::CANCEL_BUTTON_ID);
    EXPECT_FALSE(IsOpen(NEW_ID));
    // No new Select is needed, since the object is still selected after Cancel.
    ChooseEntry(NEW_ENTRY_TEXT);
    ASSERT_TRUE(IsOpen(NEW_ID));
    Key(GK_ESCAPE);
    EXPECT_FALSE(IsOpen(NEW_ID));
    // After six refusals, a Cancel and an Escape the cell still shows the old name.
    EXPECT_EQ(ObjectIDCell(), "LONE");
}

TEST_F(ObjectIDDialogsTest, RenamingGivesTheAttributesIDItsNewNameInTheCell)
{
    Open("INNER_ONE", RENAME_ENTRY_TEXT, RENAME_ID);
    // Read before the rename, because the old name no longer leads to the number afterwards.
    const int iID = IDs().GetID(Utf8Text("INNER_ONE"), false);
    EXPECT_EQ(FieldText(RenameObjectIDDialog::CURRENT_NAME_FIELD_ID), "INNER_ONE");
    EXPECT_EQ(Focussed(), RenameObjectIDDialog::NEW_NAME_FIELD_ID);
    ExpectKeys(ClientOf(RENAME_ID), RenameObjectIDDialog::CANCEL_BUTTON_ID, RenameObjectIDDialog::OK_BUTTON_ID,
               {RenameObjectIDDialog::CURRENT_NAME_FIELD_ID, RenameObjectIDDialog::NEW_NAME_FIELD_ID,
                RenameObjectIDDialog::OK_BUTTON_ID,
                RenameObjectIDDialog::CANCEL_BUTTON_ID});

    Type(RenameObjectIDDialog::NEW_NAME_FIELD_ID, "FIRST_ONE");
    Click(RenameObjectIDDialog::OK_BUTTON_ID);
    EXPECT_FALSE(IsOpen(RENAME_ID));
    EXPECT_EQ(IDName(iID), "FIRST_ONE");
    EXPECT_FALSE(IDs().HasName(Utf8Text("INNER_ONE")));
    // A rename keeps the number, so the attribute's value stays the same and only the name shown
    // for it changes.
    EXPECT_EQ(ObjectIDValue(), std::to_string(iID));
    EXPECT_EQ(ObjectIDCell(), "FIRST_ONE");
    EXPECT_TRUE(Lists("FIRST_ONE"));
    // The old name must be gone from the list. The line before proves that there is a list to
    // search.
    EXPECT_FALSE(Lists("INNER_ONE"));

    // The next opening shows the new name as the old one.
    ChooseEntry(RENAME_ENTRY_TEXT);
    ASSERT_TRUE(IsOpen(RENAME_ID));
    EXPECT_EQ(FieldText(RenameObjectIDDialog::CURRENT_NAME_FIELD_ID), "FIRST_ONE");
    Click(RenameObjectIDDialog::CANCEL_BUTTON_ID);
    EXPECT_FALSE(IsOpen(RENAME_ID));
    EXPECT_EQ(IDName(iID), "FIRST_ONE");
}

// An unchanged name is refused as well: "INNER_ONE" is in use by the very ID that is to be
// renamed.
TEST_F(ObjectIDDialogsTest, ARenameToAUsedNameItsOwnIncludedOrToNoIdentifierIsRefused)
{
    Open("INNER_ONE", RENAME_ENTRY_TEXT, RENAME_ID);
    for (const char* pName : {"INNER_ONE", "DEEP"})
        ExpectRefused(RenameObjectIDDialog::NEW_NAME_FIELD_ID, RenameObjectIDDialog::OK_BUTTON_ID, RENAME_ID, pName,
                      USED_TEXT);
    ExpectRefused(RenameObjectIDDialog::NEW_NAME_FIELD_ID, RenameObjectIDDialog::OK_BUTTON_ID, RENAME_ID, "1st",
                  NO_IDENTIFIER_TEXT);
    // The name still leads to an ID of that name, which the unchanged count of IDs alone would not
    // show.
    EXPECT_EQ(IDName(IDs().GetID(Utf8Text("INNER_ONE"), false)), "INNER_ONE");

    // An old name the project does not know: nothing changes.
    Type(RenameObjectIDDialog::CURRENT_NAME_FIELD_ID, "NO_SUCH_NAME");
    // The current name was set through SetText too, which works although the field is grayed out
    // for the user. The new name is valid and unused, so just the unknown old name can stop the
    // rename.
    Type(RenameObjectIDDialog::NEW_NAME_FIELD_ID, "OTHER_NAME");
    m_Log.lines.clear();
    Click(RenameObjectIDDialog::OK_BUTTON_ID);
    EXPECT_TRUE(IsOpen(RENAME_ID));
    EXPECT_FALSE(IDs().HasName(Utf8Text("OTHER_NAME")));
    // Some message has to appear; which one is left open here.
    EXPECT_FALSE(m_Log.lines.empty());
    Key(GK_ESCAPE);
    EXPECT_FALSE(IsOpen(RENAME_ID));
}

// Opens the windows through their show commands with no model and an empty attribute index. That
// is enough for layout, focus and closing, but OK has no attribute to work on, so these tests
// inspect its command and do not press it.
class ObjectIDDialogLayoutTest : public DialogWindowTest
{
protected:
    void SetUp() override
    {
        DialogWindowTest::SetUp();
        StartEditor();
        NoteBoxes();
    }
    void OpenNew()
    {
        // The command is a temporary that is gone before Run, so the window cannot depend on it
        // afterwards.
        qev::ShowNewObjectIDDialogCmd(nullptr, qev::AttributeIndex()).Do();
        Run();
        ASSERT_TRUE(IsOpen(NEW_ID));
    }
    void OpenRename()
    {
        // The last argument is the current name, which the window shows in its grayed field.
        qev::ShowRenameObjectIDDialogCmd(nullptr, qev::AttributeIndex(), CGUIValue(Utf8Text("btnOk"), CGUIValue::STRING))
            .Do();
        Run();
        ASSERT_TRUE(IsOpen(RENAME_ID));
    }
    CGUIObject* Object(Qo_Int32 window, ObjectHandle_t id) { return Window(window).GetObjectByID(id, false); }
    CGUIBaseInputField* Field(Qo_Int32 window, ObjectHandle_t id)
    {
        // Null both for a missing control and for one of another type, so a single null check
        // covers the two cases.
        return dynamic_cast<CGUIBaseInputField*>(Object(window, id));
    }
    // The texts of the window's labels in child order.
    std::vector<std::string> Labels(Qo_Int32 window)
    {
        std::vector<std::string> labels;
        CGUICompositeObject* pClient = static_cast<qev::Window&>(Window(window)).GetClientArea();
        for (Qo_UInt32 i = 0; i < pClient->GetChildCount(); ++i)
        {
            CGUIObject* pChild = pClient->GetChild(i);
            auto* pLabel = dynamic_cast<CGUIBaseTextField*>(pChild);
            // The second cast leaves out input fields, which can pass the first one as well. Text
            // fields without a label object are skipped before their text is read.
            if (pLabel != nullptr && dynamic_cast<CGUIBaseInputField*>(pChild) == nullptr &&
                pLabel->GetLabel() != nullptr)
                labels.push_back(ToUtf8(pLabel->GetLabel()->GetText()));
        }
        return labels;
    }
    // The place of the object inside the window's client area.
    CGUIRect Place(Qo_Int32 window, ObjectHandle_t id)
    {
        const CGUIRect client = static_cast<qev::Window&>(Window(window)).GetClientArea()->GetAbsRect();
        CGUIRect rect = Object(window, id)->GetAbsRect();
        // Relative to the client area, so the expected numbers hold wherever the window stands on
        // the screen.
        return CGUIRect(rect.x1 - client.x1, rect.y1 - client.y1, rect.x2 - client.x1, rect.y2 - client.y1);
    }
    // A character typed into the focussed control.
    void Type(char cCharacter)
    {
        // Unlike setting a field's text, this goes through the event handler, so the focus decides
        // which control takes the character.
        CGUIKeyboardEvent event(CGUIEvent::CHARACTER, 0, cCharacter, 0);
        Events().HandleEvent(&event);
        Run();
    }
};

TEST_F(ObjectIDDialogLayoutTest, TheNewIDWindowAsksForTheNameWithTheFocusOnItsField)
{
    OpenNew();
    // The title is taken from the language file the editor started with.
    EXPECT_EQ(ToUtf8(static_cast<qev::Window&>(Window(NEW_ID)).GetTitle()), "New Object ID");
    // The comparison covers number and order too: one more label, or the two swapped, fails it.
    EXPECT_EQ(Labels(NEW_ID), (std::vector<std::string>{"T551", "T552"}));
    ASSERT_NE(Field(NEW_ID, 657), nullptr);
    EXPECT_EQ(Focussed(), 657);
    const CGUIRect field = Place(NEW_ID, 657);
    EXPECT_EQ(field.x1, 115.0f);
    EXPECT_EQ(field.y1, 40.0f);
    EXPECT_EQ(field.x2 - field.x1, 330.0f);
    // The link is checked in both directions, since each control stores its own neighbours.
    EXPECT_EQ(Object(NEW_ID, 657)->GetNeighborBottom(), 658);
    EXPECT_EQ(Object(NEW_ID, 658)->GetNeighborTop(), 657);
    // The show command gave OK the command that creates the ID.
    auto* pOk = dynamic_cast<CGUIBaseButton*>(Object(NEW_ID, 658));
    ASSERT_NE(pOk, nullptr);
    EXPECT_NE(dynamic_cast<qev::ApplyNewObjectIDCmd*>(pOk->GetCommand()), nullptr);
    // No click comes first, so the character arrives only if the opening itself gave the field the
    // focus.
    Type('b');
    EXPECT_EQ(ToUtf8(Field(NEW_ID, 657)->GetText()), "b");
    // Tab walks the field, OK and Cancel.
    KeyOn(NEW_ID, GK_TAB);
    EXPECT_EQ(Focussed(), 658);
    KeyOn(NEW_ID, GK_TAB);
    EXPECT_EQ(Focussed(), 659);
}

TEST_F(ObjectIDDialogLayoutTest, CancelAndEscapeOnlyHideTheWindowsAndTheFieldsKeepTheirText)
{
    qev::ObjectIDManager& ids = *Workspace().GetObjectIDM();
    std::vector<Qo_String> before;
    // Taken before the first opening, to be compared with the list after both windows have been
    // closed twice.
    ids.GetAllIDNames(before);
    OpenNew();
    Field(NEW_ID, 657)->SetText(Utf8Text("btnNext"));
    ClickAt(*Object(NEW_ID, 659));
    EXPECT_FALSE(IsOpen(NEW_ID));
    OpenNew();
    // The second opening neither clears nor refills the name field, so the text given up with
    // Cancel is still there.
    EXPECT_EQ(ToUtf8(Field(NEW_ID, 657)->GetText()), "btnNext");
    KeyOn(NEW_ID, GK_ESCAPE);
    EXPECT_FALSE(IsOpen(NEW_ID));

    OpenRename();
    // This is the field for the new name. The current name in 746 is no example of kept text,
    // because the show command supplies it.
    Field(RENAME_ID, 747)->SetText(Utf8Text("btnBack"));
    ClickAt(*Object(RENAME_ID, 749));
    EXPECT_FALSE(IsOpen(RENAME_ID));
    OpenRename();
    EXPECT_EQ(ToUtf8(Field(RENAME_ID, 747)->GetText()), "btnBack");
    KeyOn(RENAME_ID, GK_ESCAPE);
    EXPECT_FALSE(IsOpen(RENAME_ID));
    std::vector<Qo_String> after;
    ids.GetAllIDNames(after);
    // Equal vectors mean the same names in the same order: nothing was added, removed or renamed.
    EXPECT_EQ(after, before);
    EXPECT_TRUE(m_Boxes.empty());
}

TEST_F(ObjectIDDialogLayoutTest, TheRenameWindowShowsTheCurrentNameGrayedOutAndFocusesTheNewName)
{
    OpenRename();
    EXPECT_EQ(ToUtf8(static_cast<qev::Window&>(Window(RENAME_ID)).GetTitle()), "Rename Object ID");
    EXPECT_EQ(Labels(RENAME_ID), (std::vector<std::string>{"T609", "T610"}));
    CGUIBaseInputField* pCurrent = Field(RENAME_ID, 746);
    ASSERT_NE(pCurrent, nullptr);
    EXPECT_TRUE(pCurrent->IsGrayedOut());
    // The show command filled in the current name and gave OK the command
    // that renames.
    EXPECT_EQ(ToUtf8(pCurrent->GetText()), "btnOk");
    auto* pOk = dynamic_cast<CGUIBaseButton*>(Object(RENAME_ID, 748));
    ASSERT_NE(pOk, nullptr);
    EXPECT_NE(dynamic_cast<qev::ApplyRenameObjectIDCmd*>(pOk->GetCommand()), nullptr);
    EXPECT_EQ(Focussed(), 747);
    for (const ObjectHandle_t id : {746, 747})
    {
        const CGUIRect field = Place(RENAME_ID, id);
        EXPECT_EQ(field.x1, 115.0f) << id;
        // Both fields share column and width and differ in their row: 746 is at 10, 747 is at 40.
        EXPECT_EQ(field.y1, id == 746 ? 10.0f : 40.0f) << id;
        EXPECT_EQ(field.x2 - field.x1, 330.0f) << id;
    }
    EXPECT_EQ(Object(RENAME_ID, 747)->GetNeighborBottom(), 748);
    // A click on the current name leaves the focus where it was and takes no
    // typing.
    ClickAt(*pCurrent);
    EXPECT_EQ(Focussed(), 747);
    Type('x');
    EXPECT_EQ(ToUtf8(pCurrent->GetText()), "btnOk");
    // The character went to the new name's field although the click before it was on the current
    // name.
    EXPECT_EQ(ToUtf8(Field(RENAME_ID, 747)->GetText()), "x");
    // Tab starts from the new name's field, so the click on the grayed field has not moved the
    // starting point either.
    KeyOn(RENAME_ID, GK_TAB);
    EXPECT_EQ(Focussed(), 748);
    KeyOn(RENAME_ID, GK_TAB);
    EXPECT_EQ(Focussed(), 749);
}

} // namespace object_id_dialogs_test
