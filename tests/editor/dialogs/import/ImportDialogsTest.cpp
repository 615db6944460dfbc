/*
 * Checks the controls, layout, Tab order and button commands of two windows used for importing
 * dialogs. Each test opens its window by executing a show command through the driver and then
 * reads the controls by window ID and control ID. The commands behind the buttons are identified
 * by their type and queried, without clicking the buttons. For the file rows the action behind the
 * browse button is also run directly with a path set beforehand, which shows that the choice ends
 * up in the right field.
 */
#include "CGUIBaseInputField.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIText.h"
#include "EditorWindowTest.h"
#include "FileDialogActionCmd.h"
#include "HideModalDialogCmd.h"
#include "ImportAddDialogCmd.h"
#include "ImportRemoveDialogCmd.h"
#include "ShowChooseDirDlgCmd.h"
#include "ShowChooseFileDlgCmd.h"
#include "ShowImportDialogCmd.h"
#include "ShowModalDialogCmd.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace import_dialogs_test
{

constexpr Qo_Int32 IMPORT_WINDOW = 524;
constexpr Qo_Int32 PREPARE_WINDOW = 567;

// The windows that import dialogs of another project, shown as the editor
// shows them, texts "T<n>" of a numbered language file; clicks and keys go
// through the event handler.
class ImportDialogsTest : public EditorWindowTest
{
protected:
    template <typename T>
    T* Control(Qo_Int32 window, ObjectHandle_t id)
    {
        return Driver().Control<T>(window, id);
    }
    std::string Text(Qo_Int32 window, ObjectHandle_t id)
    {
        auto* pField = Control<CGUIBaseInputField>(window, id);
        // The placeholder keeps a missing field apart from an empty one: a check for "" fails on
        // it instead of passing.
        return pField != nullptr ? ToUtf8(pField->GetText()) : "<missing>";
    }
    std::string Label(Qo_Int32 window, ObjectHandle_t id)
    {
        // The qualification is needed because this method hides the base class's Label, which
        // takes the control itself.
        return EditorWindowTest::Label(Control<CGUIObject>(window, id));
    }
    // The texts of the import window's list in item order; an empty list gives an empty vector.
    std::vector<std::string> Listed()
    {
        std::vector<std::string> names;
        CGUIListBox& list = *Control<CGUIListBox>(IMPORT_WINDOW, 528);
        for (Qo_UInt32 i = 0; i < list.GetNumberOfItems(); ++i)
            names.push_back(ToUtf8(list.GetItem(i)->GetLabel()->GetText()));
        return names;
    }
};

// The menu's command shows the import window with an empty path, the name
// "dialog01" and its buttons' commands; the import's own tests drive them.
TEST_F(ImportDialogsTest, TheImportWindowShowsItsControls)
{
    // A path is stored in the settings first, so the empty field below shows that the window does
    // not take it over.
    Workspace().GetSettings()->SetImportPath(TextOf("other"));
    Driver().Execute(new qev::ShowImportDialogCmd());
    ASSERT_TRUE(Driver().IsOpen(IMPORT_WINDOW));
    EXPECT_EQ(Text(IMPORT_WINDOW, 526), "");
    EXPECT_EQ(Text(IMPORT_WINDOW, 211), "dialog01");
    EXPECT_EQ(Label(IMPORT_WINDOW, 525), "T459");
    EXPECT_EQ(Label(IMPORT_WINDOW, 527), "T373");
    EXPECT_EQ(Label(IMPORT_WINDOW, 529), "T460");
    EXPECT_EQ(Label(IMPORT_WINDOW, 530), "T461");
    EXPECT_EQ(Label(IMPORT_WINDOW, 531), "T6");
    EXPECT_EQ(Label(IMPORT_WINDOW, 532), "T3");
    const auto* pAdd = dynamic_cast<const qev::ImportAddDialogCmd*>(
        Control<CGUIBaseButton>(IMPORT_WINDOW, 529)->GetCommand());
    // The cast gives null for a button without a command as well as for one with another command,
    // so this check covers both.
    ASSERT_NE(pAdd, nullptr);
    EXPECT_EQ(pAdd->GetDialogID(), IMPORT_WINDOW);
    // The command starts out unconfirmed when the window has just been opened.
    EXPECT_FALSE(pAdd->IsConfirmed());
    const auto* pRemove = dynamic_cast<const qev::ImportRemoveDialogCmd*>(
        Control<CGUIBaseButton>(IMPORT_WINDOW, 530)->GetCommand());
    ASSERT_NE(pRemove, nullptr);
    const auto* pCancel =
        dynamic_cast<const qev::HideModalDialogCmd*>(Control<CGUIBaseButton>(IMPORT_WINDOW, 532)->GetCommand());
    ASSERT_NE(pCancel, nullptr);
    // The command carries the ID of the window it hides, which must be this window and not another
    // one.
    EXPECT_EQ(pCancel->GetDialogID(), IMPORT_WINDOW);
    EXPECT_TRUE(Listed().empty());
}

// Escape closes either window through its cancel button; Tab walks their
// fields and buttons in order.
TEST_F(ImportDialogsTest, EscapeClosesBothWindows)
{
    struct Case
    {
        Qo_Int32 window;
        ObjectHandle_t cancelID;
        std::vector<ObjectHandle_t> order;
    };
    // The expected Tab order lists fields and buttons only. In the prepare window each field is
    // followed by its browse button, for example 569 and then 570, and the last two stops are 587
    // and 588.
    const Case cases[] = {
        {IMPORT_WINDOW, 532, {526, 527, 211, 529, 530, 531, 532}},
        {PREPARE_WINDOW, 588, {569, 570, 572, 573, 575, 576, 578, 579, 581, 582, 584, 585, 587, 588}},
    };
    for (const Case& c : cases)
    {
        // The import window has a show command of its own; the prepare window is opened by the
        // general command for modal windows.
        if (c.window == IMPORT_WINDOW)
            Driver().Execute(new qev::ShowImportDialogCmd());
        else
            Driver().Execute(new qev::ShowModalDialogCmd(PREPARE_WINDOW, 0, 4));
        ASSERT_TRUE(Driver().IsOpen(c.window)) << c.window;
        // Filled by TabOrderAround. It starts at 0, so a window without a cancel button cannot
        // match the expected ID.
        ObjectHandle_t cancelID = 0;
        EXPECT_EQ(TabOrderAround(Control<CGUIObject>(c.window, c.order.front()), cancelID), c.order) << c.window;
        EXPECT_EQ(cancelID, c.cancelID) << c.window;
        Driver().Key(c.window, GK_ESCAPE);
        EXPECT_FALSE(Driver().IsOpen(c.window)) << c.window;
    }
}

// Each file row of the prepare window: its label, its empty field and a
// browse button that offers only its kind of file and writes the choice
// into the row's field; the first row chooses a folder.
TEST_F(ImportDialogsTest, ThePrepareWindowsBrowseButtonsOfferTheirKindOfFile)
{
    Driver().Execute(new qev::ShowModalDialogCmd(PREPARE_WINDOW, 0, 4));
    ASSERT_TRUE(Driver().IsOpen(PREPARE_WINDOW));
    struct Row
    {
        ObjectHandle_t labelID;
        const char* label;
        ObjectHandle_t fieldID;
        ObjectHandle_t browseID;
        const char* description;
        const char* pattern;
    };
    // An empty pattern marks the row that chooses a folder; its description is not compared.
    const Row rows[] = {
        {568, "T463", 569, 570, "", ""},
        {571, "T464", 572, 573, "T800", "*.xml"},
        {574, "T465", 575, 576, "T801", "*.xml"},
        {577, "T466", 578, 579, "T802", "*.xml"},
        {580, "T467", 581, 582, "T803", "*.xml"},
        {583, "T468", 584, 585, "T804", "*.lng"},
    };
    // The expected height of the current row. It grows by 30 per row, so the six rows stand at 10,
    // 40, 70, 100, 130 and 160.
    float fY = 10.0f;
    for (const Row& row : rows)
    {
        // Adds the row's label to each failure message, as the checks below are the same for all
        // rows.
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Label(PREPARE_WINDOW, row.labelID), row.label);
        CGUIObject* pLabel = Control<CGUIObject>(PREPARE_WINDOW, row.labelID);
        CGUIObject* pField = Control<CGUIObject>(PREPARE_WINDOW, row.fieldID);
        CGUIObject* pBrowse = Control<CGUIObject>(PREPARE_WINDOW, row.browseID);
        // Fatal, because the lines below read positions through these pointers.
        ASSERT_TRUE(pLabel != nullptr && pField != nullptr && pBrowse != nullptr);
        EXPECT_EQ(pLabel->GetXPos(), 10.0f);
        EXPECT_EQ(pLabel->GetYPos(), fY);
        EXPECT_EQ(pLabel->GetWidth(), 130.0f);
        EXPECT_EQ(pField->GetXPos(), 150.0f);
        EXPECT_EQ(pField->GetYPos(), fY);
        EXPECT_EQ(pField->GetWidth(), 270.0f);
        // The file rows before this one have been filled by now, so an empty field also shows that
        // their choices did not land here.
        EXPECT_EQ(Text(PREPARE_WINDOW, row.fieldID), "");
        EXPECT_EQ(pBrowse->GetXPos(), 430.0f);
        EXPECT_EQ(pBrowse->GetWidth(), 25.0f);
        EXPECT_EQ(Label(PREPARE_WINDOW, row.browseID), "T373");
        const CGUICommand* pCommand = Control<CGUIBaseButton>(PREPARE_WINDOW, row.browseID)->GetCommand();
        if (row.pattern[0] == '\0')
        {
            EXPECT_NE(dynamic_cast<const qev::ShowChooseDirDlgCmd*>(pCommand), nullptr);
        }
        else
        {
            const auto* pChoose = dynamic_cast<const qev::ShowChooseFileDlgCmd*>(pCommand);
            ASSERT_NE(pChoose, nullptr);
            // Exactly one file type with exactly one pattern, so the dialog is given no further
            // kind of file to offer.
            ASSERT_EQ(pChoose->GetFileTypes().size(), 1u);
            EXPECT_EQ(ToUtf8(pChoose->GetFileTypes()[0].description), row.description);
            ASSERT_EQ(pChoose->GetFileTypes()[0].patterns.size(), 1u);
            EXPECT_EQ(ToUtf8(pChoose->GetFileTypes()[0].patterns[0]), row.pattern);
            // The chosen file lands in the row's field.
            pChoose->GetActionCmd()->SetSelectedPaths({TextOf("chosen")});
            // The paths have to be set before this call, as the action writes them into the field
            // it belongs to.
            pChoose->GetActionCmd()->Do();
            EXPECT_EQ(Text(PREPARE_WINDOW, row.fieldID), PathOf("chosen"));
        }
        fY += 30.0f;
    }
    CGUIObject* pStatus = Control<CGUIObject>(PREPARE_WINDOW, 586);
    ASSERT_NE(pStatus, nullptr);
    // The status area takes the place of a seventh row: 10 + 6 * 30 = 190.
    EXPECT_EQ(pStatus->GetYPos(), 190.0f);
    EXPECT_EQ(pStatus->GetHeight(), 90.0f);
    EXPECT_EQ(Label(PREPARE_WINDOW, 587), "T6");
    EXPECT_EQ(Label(PREPARE_WINDOW, 588), "T3");
}

} // namespace import_dialogs_test
