// The new and the rename object-ID windows as the user meets them: opened
// from the entries of an object-ID cell, a name typed and OK pressed; the
// object ID manager, the attribute and the cell's list follow, a refused name
// is explained in a box and the window stays.

#include "CGUIInputField.h"
#include "ObjectIDAttributeTest.h"
#include "NewObjectIDDialog.h"
#include "RenameObjectIDDialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace object_id_dialogs_test
{

using qev::NewObjectIDDialog;
using qev::RenameObjectIDDialog;
constexpr Qo_Int32 NEW_ID = 656;
constexpr Qo_Int32 RENAME_ID = 745;
constexpr int TITLE_TEXT = 556;
constexpr int USED_TEXT = 557;
constexpr int NO_IDENTIFIER_TEXT = 729;

class ObjectIDDialogsTest : public ObjectIDAttributeTest
{
protected:
    void Open(const char* pTarget, Qo_Int32 iEntryText, Qo_Int32 dialogID)
    {
        Select(&Object(pTarget));
        ChooseEntry(iEntryText);
        ASSERT_TRUE(IsOpen(dialogID));
    }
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
        return 0;
    }
    std::string FieldText(ObjectHandle_t fieldID) { return ToUtf8(Control<CGUIInputField>(fieldID).GetText()); }
    bool Lists(const std::string& name)
    {
        CGUIComboBox* pList = ObjectIDList();
        return pList != nullptr && pList->GetItemIndex(Utf8Text(name)) >= 0;
    }
    // The name typed into a window that refuses it: the box says why, the
    // window stays and the attribute keeps its value.
    void ExpectRefused(ObjectHandle_t fieldID, ObjectHandle_t okID, Qo_Int32 dialogID, const std::string& name,
                       int iMessage)
    {
        const std::string value = ObjectIDValue();
        const unsigned uiNames = IDs().GetNumberOfUserIDs();
        Type(fieldID, name);
        m_Log.lines.clear();
        Click(okID);
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{Box(TITLE_TEXT, iMessage)}) << name;
        EXPECT_TRUE(IsOpen(dialogID)) << name;
        EXPECT_EQ(ObjectIDValue(), value) << name;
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
    EXPECT_EQ(Focussed(), NewObjectIDDialog::NAME_FIELD_ID);

    Type(NewObjectIDDialog::NAME_FIELD_ID, "FRESH_ID");
    Click(NewObjectIDDialog::OK_BUTTON_ID);
    EXPECT_FALSE(IsOpen(NEW_ID));
    const int iID = IDs().GetID(Utf8Text("FRESH_ID"), false);
    EXPECT_GE(iID, IDs().GetFirstUserID());
    EXPECT_EQ(ObjectIDValue(), std::to_string(iID));
    EXPECT_EQ(Object("FRESH_ID").GetObjectID(), static_cast<ObjectHandle_t>(iID));
    EXPECT_EQ(ObjectIDCell(), "FRESH_ID");
    EXPECT_TRUE(Lists("FRESH_ID"));

    Workspace().Save(Qo_String(), Qo_String());
    std::ifstream file(ToUtf8(Workspace().GetWorkspaceDirectory()) + "ObjectHandles.xml");
    std::stringstream saved;
    saved << file.rdbuf();
    EXPECT_NE(saved.str().find("FRESH_ID"), std::string::npos);
}

TEST_F(ObjectIDDialogsTest, ANewNameInUseOrNoIdentifierIsRefusedAndCancelAndEscapeClose)
{
    Open("LONE", NEW_ENTRY_TEXT, NEW_ID);
    for (const char* pName : {"DEEP", "AID_BTN_1"})
        ExpectRefused(NewObjectIDDialog::NAME_FIELD_ID, NewObjectIDDialog::OK_BUTTON_ID, NEW_ID, pName, USED_TEXT);
    for (const char* pName : {"9abc", "", "two words", "a-b"})
        ExpectRefused(NewObjectIDDialog::NAME_FIELD_ID, NewObjectIDDialog::OK_BUTTON_ID, NEW_ID, pName,
                      NO_IDENTIFIER_TEXT);
    Click(NewObjectIDDialog::CANCEL_BUTTON_ID);
    EXPECT_FALSE(IsOpen(NEW_ID));
    ChooseEntry(NEW_ENTRY_TEXT);
    ASSERT_TRUE(IsOpen(NEW_ID));
    Key(GK_ESCAPE);
    EXPECT_FALSE(IsOpen(NEW_ID));
    EXPECT_EQ(ObjectIDCell(), "LONE");
}

TEST_F(ObjectIDDialogsTest, RenamingGivesTheAttributesIDItsNewNameInTheCell)
{
    Open("INNER_ONE", RENAME_ENTRY_TEXT, RENAME_ID);
    const int iID = IDs().GetID(Utf8Text("INNER_ONE"), false);
    EXPECT_EQ(FieldText(RenameObjectIDDialog::OLD_NAME_FIELD_ID), "INNER_ONE");
    EXPECT_EQ(Focussed(), RenameObjectIDDialog::NEW_NAME_FIELD_ID);
    ExpectKeys(ClientOf(RENAME_ID), RenameObjectIDDialog::CANCEL_BUTTON_ID, RenameObjectIDDialog::OK_BUTTON_ID,
               {RenameObjectIDDialog::OLD_NAME_FIELD_ID, RenameObjectIDDialog::NEW_NAME_FIELD_ID,
                RenameObjectIDDialog::OK_BUTTON_ID,
                RenameObjectIDDialog::CANCEL_BUTTON_ID});

    Type(RenameObjectIDDialog::NEW_NAME_FIELD_ID, "FIRST_ONE");
    Click(RenameObjectIDDialog::OK_BUTTON_ID);
    EXPECT_FALSE(IsOpen(RENAME_ID));
    EXPECT_EQ(IDName(iID), "FIRST_ONE");
    EXPECT_FALSE(IDs().HasName(Utf8Text("INNER_ONE")));
    EXPECT_EQ(ObjectIDValue(), std::to_string(iID));
    EXPECT_EQ(ObjectIDCell(), "FIRST_ONE");
    EXPECT_TRUE(Lists("FIRST_ONE"));
    EXPECT_FALSE(Lists("INNER_ONE"));

    // The next opening shows the new name as the old one.
    ChooseEntry(RENAME_ENTRY_TEXT);
    ASSERT_TRUE(IsOpen(RENAME_ID));
    EXPECT_EQ(FieldText(RenameObjectIDDialog::OLD_NAME_FIELD_ID), "FIRST_ONE");
    Click(RenameObjectIDDialog::CANCEL_BUTTON_ID);
    EXPECT_FALSE(IsOpen(RENAME_ID));
    EXPECT_EQ(IDName(iID), "FIRST_ONE");
}

TEST_F(ObjectIDDialogsTest, ARenameToAUsedNameItsOwnIncludedOrToNoIdentifierIsRefused)
{
    Open("INNER_ONE", RENAME_ENTRY_TEXT, RENAME_ID);
    for (const char* pName : {"INNER_ONE", "DEEP"})
        ExpectRefused(RenameObjectIDDialog::NEW_NAME_FIELD_ID, RenameObjectIDDialog::OK_BUTTON_ID, RENAME_ID, pName,
                      USED_TEXT);
    ExpectRefused(RenameObjectIDDialog::NEW_NAME_FIELD_ID, RenameObjectIDDialog::OK_BUTTON_ID, RENAME_ID, "1st",
                  NO_IDENTIFIER_TEXT);
    EXPECT_EQ(IDName(IDs().GetID(Utf8Text("INNER_ONE"), false)), "INNER_ONE");

    // An old name the project does not know: nothing changes.
    Type(RenameObjectIDDialog::OLD_NAME_FIELD_ID, "NO_SUCH_NAME");
    Type(RenameObjectIDDialog::NEW_NAME_FIELD_ID, "OTHER_NAME");
    m_Log.lines.clear();
    Click(RenameObjectIDDialog::OK_BUTTON_ID);
    EXPECT_TRUE(IsOpen(RENAME_ID));
    EXPECT_FALSE(IDs().HasName(Utf8Text("OTHER_NAME")));
    EXPECT_FALSE(m_Log.lines.empty());
    Key(GK_ESCAPE);
    EXPECT_FALSE(IsOpen(RENAME_ID));
}

} // namespace object_id_dialogs_test
