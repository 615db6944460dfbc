// The windows that give an object-ID attribute a new object ID and rename
// the one it has, opened by the commands of the attribute window's entries:
// their fields, their keyboard focus and their Cancel, which only hides
// them.

#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "CGUIText.h"
#include "DialogWindowTest.h"
#include "ObjectIDManager.h"
#include "ShowNewObjectIDDialogCmd.h"
#include "ShowRenameObjectIDDialogCmd.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <string>

namespace object_id_dialogs_test
{

constexpr Qo_Int32 NEW_ID = 656;
constexpr Qo_Int32 RENAME_ID = 745;

class ObjectIDDialogsTest : public DialogWindowTest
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
        qev::ShowNewObjectIDDialogCmd(nullptr, qev::AttributeIndex()).Do();
        Run();
        ASSERT_TRUE(IsOpen(NEW_ID));
    }
    void OpenRename()
    {
        qev::ShowRenameObjectIDDialogCmd(nullptr, qev::AttributeIndex(), CGUIValue(Utf8Text("btnOk"), CGUIValue::STRING))
            .Do();
        Run();
        ASSERT_TRUE(IsOpen(RENAME_ID));
    }
    CGUIObject* Object(Qo_Int32 window, ObjectHandle_t id) { return Window(window).GetObjectByID(id, false); }
    CGUIBaseInputField* Field(Qo_Int32 window, ObjectHandle_t id)
    {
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
        return CGUIRect(rect.x1 - client.x1, rect.y1 - client.y1, rect.x2 - client.x1, rect.y2 - client.y1);
    }
    // A character typed into the focussed control.
    void Type(char cCharacter)
    {
        CGUIKeyboardEvent event(CGUIEvent::CHARACTER, 0, cCharacter, 0);
        Events().HandleEvent(&event);
        Run();
    }
};

TEST_F(ObjectIDDialogsTest, TheNewIDWindowAsksForTheNameWithTheFocusOnItsField)
{
    OpenNew();
    // The title is taken from the language file the editor started with.
    EXPECT_EQ(ToUtf8(static_cast<qev::Window&>(Window(NEW_ID)).GetTitle()), "New Object ID");
    EXPECT_EQ(Labels(NEW_ID), (std::vector<std::string>{"T551", "T552"}));
    ASSERT_NE(Field(NEW_ID, 657), nullptr);
    EXPECT_EQ(Focussed(), 657);
    const CGUIRect field = Place(NEW_ID, 657);
    EXPECT_EQ(field.x1, 115.0f);
    EXPECT_EQ(field.y1, 40.0f);
    EXPECT_EQ(field.x2 - field.x1, 330.0f);
    EXPECT_EQ(Object(NEW_ID, 657)->GetNeighborBottom(), 658);
    EXPECT_EQ(Object(NEW_ID, 658)->GetNeighborTop(), 657);
    // Until the show command gives it one, OK has no command.
    auto* pOk = dynamic_cast<CGUIBaseButton*>(Object(NEW_ID, 658));
    ASSERT_NE(pOk, nullptr);
    EXPECT_EQ(pOk->GetCommand(), nullptr);
    Type('b');
    EXPECT_EQ(ToUtf8(Field(NEW_ID, 657)->GetText()), "b");
    // Tab walks the field, OK and Cancel.
    KeyOn(NEW_ID, GK_TAB);
    EXPECT_EQ(Focussed(), 658);
    KeyOn(NEW_ID, GK_TAB);
    EXPECT_EQ(Focussed(), 659);
}

TEST_F(ObjectIDDialogsTest, CancelAndEscapeOnlyHideTheWindowsAndTheFieldsKeepTheirText)
{
    qev::ObjectIDManager& ids = *Workspace().GetObjectIDM();
    std::vector<Qo_String> before;
    ids.GetAllIDNames(before);
    OpenNew();
    Field(NEW_ID, 657)->SetText(Utf8Text("btnNext"));
    ClickAt(*Object(NEW_ID, 659));
    EXPECT_FALSE(IsOpen(NEW_ID));
    OpenNew();
    EXPECT_EQ(ToUtf8(Field(NEW_ID, 657)->GetText()), "btnNext");
    KeyOn(NEW_ID, GK_ESCAPE);
    EXPECT_FALSE(IsOpen(NEW_ID));

    OpenRename();
    Field(RENAME_ID, 747)->SetText(Utf8Text("btnBack"));
    ClickAt(*Object(RENAME_ID, 749));
    EXPECT_FALSE(IsOpen(RENAME_ID));
    OpenRename();
    EXPECT_EQ(ToUtf8(Field(RENAME_ID, 747)->GetText()), "btnBack");
    KeyOn(RENAME_ID, GK_ESCAPE);
    EXPECT_FALSE(IsOpen(RENAME_ID));
    std::vector<Qo_String> after;
    ids.GetAllIDNames(after);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(m_Boxes.empty());
}

TEST_F(ObjectIDDialogsTest, TheRenameWindowShowsTheCurrentNameGrayedOutAndFocusesTheNewName)
{
    OpenRename();
    EXPECT_EQ(ToUtf8(static_cast<qev::Window&>(Window(RENAME_ID)).GetTitle()), "Rename Object ID");
    EXPECT_EQ(Labels(RENAME_ID), (std::vector<std::string>{"T609", "T610"}));
    CGUIBaseInputField* pCurrent = Field(RENAME_ID, 746);
    ASSERT_NE(pCurrent, nullptr);
    EXPECT_TRUE(pCurrent->IsGrayedOut());
    EXPECT_EQ(Focussed(), 747);
    for (const ObjectHandle_t id : {746, 747})
    {
        const CGUIRect field = Place(RENAME_ID, id);
        EXPECT_EQ(field.x1, 115.0f) << id;
        EXPECT_EQ(field.y1, id == 746 ? 10.0f : 40.0f) << id;
        EXPECT_EQ(field.x2 - field.x1, 330.0f) << id;
    }
    EXPECT_EQ(Object(RENAME_ID, 747)->GetNeighborBottom(), 748);
    // A click on the current name leaves the focus where it was and takes no
    // typing.
    ClickAt(*pCurrent);
    EXPECT_EQ(Focussed(), 747);
    Type('x');
    EXPECT_EQ(ToUtf8(pCurrent->GetText()), "");
    EXPECT_EQ(ToUtf8(Field(RENAME_ID, 747)->GetText()), "x");
    KeyOn(RENAME_ID, GK_TAB);
    EXPECT_EQ(Focussed(), 748);
    KeyOn(RENAME_ID, GK_TAB);
    EXPECT_EQ(Focussed(), 749);
}

} // namespace object_id_dialogs_test
