// The check for truncated texts as the user runs it: the text manager's
// check button, the question about unsaved changes, the progress window
// that can cancel, and the result window whose rows lead to the object.

#include "ResourceDialogTestSupport.h"

#include "CGUIButton.h"
#include "EditorTexts.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUIViewItem.h"
#include "CGUIText.h"
#include "ChangeStateManager.h"
#include "CheckTextTruncationsCmd.h"
#include "HierarchyManager.h"
#include "ManageTextsDialog.h"
#include "FixedWidthFntWrap.h"
#include "ObjectIDManager.h"
#include "ProgressDialog.h"
#include "QEVDialogManager.h"
#include "ShowTextManagementDialogCmd.h"
#include "TextIDManager.h"
#include "TextTruncationDialog.h"
#include "TextTruncationView.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace text_truncation_dialog_test
{

using Texts = qev::ManageTextsDialog;
using Result = qev::TextTruncationDialog;

// The dialog "Main" is shown; it holds the buttons SHORT_BUTTON (the
// text TXT_SHORT, which fits), LONG_BUTTON inside the panel PANEL (the
// text TXT_LONG, which does not) and LITERAL_BUTTON (a long literal
// text). The dialog "Other" is not loaded. Every character is 6 pixels
// wide.
class TextTruncationDialogTest : public ResourceDialogTest
{
protected:
    void SetUp() override
    {
        ResourceDialogTest::SetUp();
        m_pNullFont = CGUIComponentRegistry::GetInstance()->GetFntWrap();
        m_pFont = std::make_unique<FixedWidthFntWrap>(6.0f, 14.0f);
        qev::TextIDManager& texts = *Workspace().GetTextIDM();
        texts.AddText(Utf8Text("OK"), Utf8Text("TXT_SHORT"));
        texts.AddText(Utf8Text("A text far too long for the small button that shows it"), Utf8Text("TXT_LONG"));
        AddDialogs({"Other", "Main"});
        Dialogs().ShowDialog(Utf8Text("Main"));
        auto* pMain = static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
        auto* pShort = new CGUIButton(pMain, 10.0f, 10.0f, 200.0f, 30.0f, Qo_String(), Command_t(), NewID("SHORT_BUTTON"));
        pShort->SetLabel(texts.GetID(Utf8Text("TXT_SHORT"), true));
        new CGUIButton(pMain, 10.0f, 50.0f, 40.0f, 30.0f, Utf8Text("A literal text far too long for its button"),
                       Command_t(), NewID("LITERAL_BUTTON"));
        auto* pPanel = new CGUICompositeObject(pMain, 100.0f, 100.0f, 200.0f, 100.0f, NewID("PANEL"));
        m_pLong = new CGUIButton(pPanel, 10.0f, 10.0f, 60.0f, 30.0f, Qo_String(), Command_t(), NewID("LONG_BUTTON"));
        m_pLong->SetLabel(texts.GetID(Utf8Text("TXT_LONG"), true));
        Workspace().GetStateManager()->OnProjectOpened();
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        m_pGui.reset();
        m_pFont.reset();
        CGUIComponentRegistry::GetInstance()->SetFntWrap(m_pNullFont);
        ResourceDialogTest::TearDown();
    }
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
    ObjectHandle_t NewID(const char* pName)
    {
        return static_cast<ObjectHandle_t>(Workspace().GetObjectIDM()->AddObjectID(Utf8Text(pName), true));
    }
    void StartFromTheTextManager()
    {
        Handler()->Execute(Command_t(new qev::ShowTextManagementDialogCmd()));
        Run();
        ASSERT_TRUE(Shown(Texts::DIALOG_ID));
        Click(In(Texts::DIALOG_ID, Texts::TRUNCATION_BUTTON));
    }
    qev::TextTruncationView& Table() { return In<qev::TextTruncationView>(Result::DIALOG_ID, Result::TABLE_ID); }
    std::vector<std::vector<std::string>> Rows()
    {
        std::vector<std::vector<std::string>> rows;
        CGUITableModel& model = *Table().GetModel();
        for (Qo_UInt32 row = 0; row < model.GetRowCount(); ++row)
        {
            std::vector<std::string> cells;
            for (Qo_UInt32 column = 0; column < 5; ++column)
                cells.push_back(ToUtf8(model.GetItemAt(model.GetIndex(row, column))->GetValue().ToString()));
            rows.push_back(cells);
        }
        return rows;
    }
    const std::vector<std::string> m_LongRow = {"Main", "class CGUIButton", "LONG_BUTTON", "TXT_LONG",
                                                "A text far too long for the small button that shows it"};
    CGUIButton* m_pLong = nullptr;
    CFntWrap* m_pNullFont = nullptr;
    std::unique_ptr<FixedWidthFntWrap> m_pFont;
};

TEST_F(TextTruncationDialogTest, TheCheckListsTheTextsCutInTheActiveLanguageAndARowSelectsItsObject)
{
    StartFromTheTextManager();
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_FALSE(Shown(Texts::DIALOG_ID));
    ASSERT_TRUE(Shown(Result::DIALOG_ID));
    EXPECT_FALSE(Registered().IsModal(Result::DIALOG_ID));
    EXPECT_EQ(ToUtf8(dynamic_cast<qev::Window&>(WindowOf(Result::DIALOG_ID)).GetTitle()),
              "T523 " + ToUtf8(Workspace().GetTextIDM()->GetActiveSetName()));
    EXPECT_TRUE(qev::ProgressDialog::Find()->IsHidden());
    EXPECT_EQ(Rows(), std::vector<std::vector<std::string>>{m_LongRow});
    ASSERT_EQ(Table().GetObjectPaths().size(), 1u);
    EXPECT_EQ(Table().GetObjectPaths().front(), (std::vector<Qo_UInt32>{2, 0}));

    // A click on the row leads back to the dialog, which was closed
    // meanwhile, and selects the object.
    Dialogs().CloseCurrentDialog();
    Dialogs().ShowDialog(Utf8Text("Other"));
    CGUIViewItem* pCell = Table().GetViewItem(CGUIViewIndex(0, 0));
    ASSERT_NE(pCell, nullptr);
    Refresh();
    const CGUIRect area = Table().GetCurrentAbsRect();
    Send(new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, 0, static_cast<int>((area.x1 + area.x2) / 2),
                            static_cast<int>((area.y1 + area.y2) / 2), false, false));
    Click(*pCell->GetObject());
    EXPECT_EQ(ToUtf8(Dialogs().GetCurrentDialogName()), "Main");
    const auto& selection = Workspace().GetHierarchyManager()->GetSelection();
    ASSERT_EQ(selection.GetCount(), 1u);
    EXPECT_EQ(ToUtf8(Workspace().GetObjectIDM()->GetIDName(static_cast<int>(selection.GetFirst()->GetObjectID()))),
              "LONG_BUTTON");
    // The window stays until its close button.
    EXPECT_TRUE(Shown(Result::DIALOG_ID));
}

// Escape ends the window, as its close button does, also before the user
// has clicked into it.
TEST_F(TextTruncationDialogTest, EscapeAndTheCloseButtonEndTheWindow)
{
    StartFromTheTextManager();
    ASSERT_TRUE(Shown(Result::DIALOG_ID));
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(Result::DIALOG_ID));

    StartFromTheTextManager();
    ASSERT_TRUE(Shown(Result::DIALOG_ID));
    Click(In(Result::DIALOG_ID, Result::CLOSE_BUTTON_ID));
    EXPECT_FALSE(Shown(Result::DIALOG_ID));
}

TEST_F(TextTruncationDialogTest, UnsavedChangesAreAskedAboutFirst)
{
    Workspace().GetStateManager()->MarkModified();
    m_iAnswer = 0;
    StartFromTheTextManager();
    // The box asks whether to save first and is answered "No": the check
    // runs at once.
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{
                               "box 523 T524/" + ToUtf8(qev::EditorText(qev::EditorTextID::TEXT_CHECK_SAVE_QUESTION)) +
                               " [9] [8]"});
    EXPECT_TRUE(Shown(Result::DIALOG_ID));
    EXPECT_EQ(Rows(), std::vector<std::vector<std::string>>{m_LongRow});
    EXPECT_TRUE(Workspace().GetStateManager()->IsModified());
}

TEST_F(TextTruncationDialogTest, ACancelShowsTheBoxAndTheRowsFoundSoFar)
{
    AddDialogs({"Third"});
    Dialogs().ShowDialog(Utf8Text("Main"));
    // Third is loaded too, so the check has a step left when it is cancelled.
    ASSERT_NE(Workspace().GetDialogManager()->GetDialog(Utf8Text("Main")), nullptr);
    Registered().ShowDialog(Result::DIALOG_ID, 4, 0, 0);
    Table().Refresh();
    qev::ProgressDialog& progress = *qev::ProgressDialog::Find();
    // Names in list order: Other (not loaded, skipped), Main, Third.
    for (int step = 0; step < 2; ++step)
        Handler()->Process();
    progress.Cancel();
    const std::vector<std::string> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().rfind("box 521 ", 0), 0u) << boxes.front();
    EXPECT_NE(boxes.front().find("/T835 [6]"), std::string::npos) << boxes.front();
    EXPECT_TRUE(progress.IsHidden());
    EXPECT_EQ(Rows(), std::vector<std::vector<std::string>>{m_LongRow});
}

TEST_F(TextTruncationDialogTest, AFindingNamesTheQualifiedClassAndADefaultRecordIsEmpty)
{
    const qev::CheckTextTruncationsCmd::TruncatedTextResult_t empty;
    for (const Qo_String* pField : {&empty.dialogName, &empty.className, &empty.objectIDName, &empty.textIDName,
                                    &empty.text})
        EXPECT_TRUE(pField->IsEmpty());
    EXPECT_EQ(empty.path.GetCount(), 0u);

    qev::CheckTextTruncationsCmd check;
    check.CheckDialog(static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()), Utf8Text("Main"));
    ASSERT_EQ(check.GetResults().GetCount(), 1u);
    EXPECT_EQ(ToUtf8(check.GetResults().GetFirst().className), "class CGUIButton");
    // The editor's own windows are no project dialog.
    qev::CheckTextTruncationsCmd editorOnly;
    editorOnly.CheckDialog(&WindowOf(Texts::DIALOG_ID), Utf8Text("Texts"));
    EXPECT_EQ(editorOnly.GetResults().GetCount(), 0u);
}

} // namespace text_truncation_dialog_test
