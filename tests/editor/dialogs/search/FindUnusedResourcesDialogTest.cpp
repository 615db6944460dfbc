#include "../../export/ImageConverterTestSupport.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseTextField.h"
#include "CGUIComboBox.h"
#include "CGUIImage.h"
#include "CGUITableView.h"
#include "CGUIViewItem.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUIText.h"
#include "ComboBoxItemTexts.h"
#include "EditorWindowTest.h"
#include "FindUnusedResourcesCmd.h"
#include "FindUnusedResourcesTableView.h"
#include "HideModalDialogCmd.h"
#include "ImageIDManager.h"
#include "MainWindowStandIn.h"
#include "ManageImagesDialog.h"
#include "MessageBoxCmd.h"
#include "ObjectIDManager.h"
#include "RedoCmd.h"
#include "UndoCmd.h"
#include "UndoAction.h"
#include "UndoManager.h"
#include "ProgressDialog.h"
#include "RemoveUnusedIDCmd.h"
#include "ShowModalDialogCmd.h"
#include "CGUIResourceManager.h"
#include "ViewItemGeneratorRemoveIDButton.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace find_unused_resources_dialog_test
{

constexpr Qo_Int32 FIND_WINDOW = 247;

// The find-unused-resources window as the menu shows it, texts "T<n>" of a
// numbered language file; clicks and keys go through the event handler.
class FindUnusedResourcesDialogTest : public EditorWindowTest
{
protected:
    void Show()
    {
        Driver().Execute(new qev::ShowModalDialogCmd(FIND_WINDOW, 0, 4));
        ASSERT_TRUE(Driver().IsOpen(FIND_WINDOW));
    }
    template <typename T>
    T* Control(ObjectHandle_t id)
    {
        return Driver().Control<T>(FIND_WINDOW, id);
    }
    qev::FindUnusedResourcesTableView& Table() { return *Control<qev::FindUnusedResourcesTableView>(248); }
    CGUIObject& NothingFound() { return *Control<CGUIObject>(251); }
    // As the search lists them: the name in both columns.
    void List(const std::vector<std::string>& names)
    {
        CGUITableModel& model = *Table().GetModel();
        for (const std::string& name : names)
        {
            const Qo_UInt32 row = model.AddRow();
            model.SetItem(row, 0, new CGUIModelItem(CGUIValue(Utf8Text(name), CGUIValue::STRING), false, true));
            model.SetItem(row, 1, new CGUIModelItem(CGUIValue(Utf8Text(name), CGUIValue::STRING), false, true));
        }
    }
    // The user picks the kind from the combo box's open list.
    void ChooseKind(int iIndex)
    {
        CGUIComboBox& kinds = *Control<CGUIComboBox>(226);
        Driver().ClickObject(kinds);
        Driver().Run();
        ASSERT_TRUE(kinds.IsOpen());
        Driver().ClickObject(*kinds.GetListBox()->GetItem(static_cast<Qo_UInt32>(iIndex)));
        Driver().Run();
        ASSERT_EQ(kinds.GetSelection(), iIndex);
    }
};

TEST_F(FindUnusedResourcesDialogTest, TheWindowHoldsTheKindsTheListAndItsButtons)
{
    Show();
    auto* pWindow = dynamic_cast<qev::Window*>(&Driver().Window(FIND_WINDOW));
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->GetMinWidth(), 610.0f);
    EXPECT_EQ(pWindow->GetMinHeight(), 380.0f);

    CGUIComboBox& kinds = *Control<CGUIComboBox>(226);
    EXPECT_EQ(ComboBoxItemTexts(kinds), "T870 T871 T872 T873 T874 T875 T877");
    EXPECT_EQ(kinds.GetSelection(), 0);
    EXPECT_TRUE(NothingFound().IsInvisible());
    EXPECT_EQ(Label(&NothingFound()), "T147");

    qev::FindUnusedResourcesTableView& table = Table();
    EXPECT_EQ(table.GetModel()->GetColumnCount(), 2u);
    EXPECT_EQ(table.GetColumnCount(), 2u);
    EXPECT_EQ(table.GetHeaderFont(), 5);
    EXPECT_EQ(table.GetSelectionMode(), static_cast<Qo_UInt32>(CGUITableView::SELECTION_MULTIPLE));
    EXPECT_TRUE(table.HasHorizontalGridLines());
    EXPECT_FALSE(table.HasVerticalGridLines());
    EXPECT_EQ(table.GetColumnWidth(1), 25.0f);
    EXPECT_EQ(table.GetYPos(), kinds.GetYPos() + kinds.GetHeight() + 8.0f);
    EXPECT_EQ(NothingFound().GetYPos(), table.GetYPos() + table.GetHeaderHeight() + 8.0f);
    List({"IMG_LOGO"});
    EXPECT_NE(dynamic_cast<qev::ViewItemGeneratorRemoveIDButton*>(
                  table.GetGenerators().GetGenerator(CGUIViewIndex(1, 0))),
              nullptr);

    struct Button
    {
        ObjectHandle_t id;
        const char* label;
        Qo_Int32 iRemoveMode;
    };
    for (const Button& button : {Button{252, "T154", 2}, Button{253, "T155", 1}})
    {
        const auto* pRemove =
            dynamic_cast<const qev::RemoveUnusedIDCmd*>(Control<CGUIBaseButton>(button.id)->GetCommand());
        ASSERT_NE(pRemove, nullptr) << button.id;
        EXPECT_EQ(pRemove->GetTableView(), &table) << button.id;
        EXPECT_EQ(pRemove->GetItem(), nullptr) << button.id;
        EXPECT_EQ(pRemove->GetMode(), button.iRemoveMode) << button.id;
        EXPECT_EQ(Label(Control<CGUIObject>(button.id)), button.label) << button.id;
    }
    const auto* pSearch =
        dynamic_cast<const qev::FindUnusedResourcesCmd*>(Control<CGUIBaseButton>(249)->GetCommand());
    ASSERT_NE(pSearch, nullptr);
    EXPECT_EQ(pSearch->GetStep(), qev::FindUnusedResourcesCmd::STEP_START);
    EXPECT_EQ(Label(Control<CGUIObject>(249)), "T132");
    const auto* pClose = dynamic_cast<const qev::HideModalDialogCmd*>(Control<CGUIBaseButton>(250)->GetCommand());
    ASSERT_NE(pClose, nullptr);
    EXPECT_EQ(pClose->GetDialogID(), FIND_WINDOW);
    EXPECT_EQ(Label(Control<CGUIObject>(250)), "T7");

    ObjectHandle_t cancelID = 0;
    EXPECT_EQ(TabOrderAround(&kinds, cancelID), (std::vector<ObjectHandle_t>{226, 252, 253, 249, 250}));
    EXPECT_EQ(cancelID, 250);
}

// Another kind empties the list and hides the nothing-found line without
// searching; the same kind again changes nothing.
TEST_F(FindUnusedResourcesDialogTest, AnotherKindEmptiesTheList)
{
    Show();
    List({"IMG_A", "IMG_B"});
    NothingFound().SetInvisible(false);
    ChooseKind(2);
    EXPECT_EQ(Table().GetModel()->GetRowCount(), 0u);
    EXPECT_EQ(Table().GetRowCount(), 0u);
    EXPECT_TRUE(NothingFound().IsInvisible());
    EXPECT_TRUE(Driver().IsOpen(FIND_WINDOW));
}

// Close hides the nothing-found line first; shown again, the window keeps
// the old rows without the line. Escape closes it as well.
TEST_F(FindUnusedResourcesDialogTest, ClosingHidesTheNothingFoundLineAndKeepsTheRows)
{
    Show();
    List({"TXT_A"});
    NothingFound().SetInvisible(false);
    Driver().Click(FIND_WINDOW, 250);
    EXPECT_FALSE(Driver().IsOpen(FIND_WINDOW));
    EXPECT_TRUE(NothingFound().IsInvisible());

    Show();
    EXPECT_EQ(Table().GetModel()->GetRowCount(), 1u);
    EXPECT_TRUE(NothingFound().IsInvisible());
    Driver().Key(FIND_WINDOW, GK_ESCAPE);
    EXPECT_FALSE(Driver().IsOpen(FIND_WINDOW));
}

// The window grows, not shrinks below its first size; the list grows with
// it, the buttons keep to their corners.
TEST_F(FindUnusedResourcesDialogTest, TheListGrowsWithTheWindow)
{
    Show();
    auto& window = dynamic_cast<qev::Window&>(Driver().Window(FIND_WINDOW));
    CGUIObject& close = *Control<CGUIObject>(250);
    CGUIObject& search = *Control<CGUIObject>(249);
    const float fTableWidth = Table().GetWidth();
    const float fTableHeight = Table().GetHeight();
    const auto closeRight = [&] { return window.GetAbsRect().x2 - close.GetAbsRect().x2; };
    const auto closeBottom = [&] { return window.GetAbsRect().y2 - close.GetAbsRect().y2; };
    const auto searchBottom = [&] { return window.GetAbsRect().y2 - search.GetAbsRect().y2; };
    const auto searchLeft = [&] { return search.GetAbsRect().x1 - window.GetAbsRect().x1; };
    const float fCloseRight = closeRight();
    const float fCloseBottom = closeBottom();
    const float fSearchBottom = searchBottom();
    const float fSearchLeft = searchLeft();

    window.SetWidth(window.GetWidth() + 100.0f);
    window.SetHeight(window.GetHeight() + 50.0f);
    m_pGui->RunOnce();
    EXPECT_EQ(Table().GetWidth(), fTableWidth + 100.0f);
    EXPECT_EQ(Table().GetHeight(), fTableHeight + 50.0f);
    EXPECT_EQ(closeRight(), fCloseRight);
    EXPECT_EQ(closeBottom(), fCloseBottom);
    EXPECT_EQ(searchBottom(), fSearchBottom);
    EXPECT_EQ(searchLeft(), fSearchLeft);

    window.SetWidth(300.0f);
    window.SetHeight(200.0f);
    EXPECT_EQ(window.GetWidth(), 610.0f);
    EXPECT_EQ(window.GetHeight(), 380.0f);
}

// A project of two dialogs whose objects use some of its IDs: "Main" holds
// the image object SHOWN_IMAGE showing IMG_SHOWN, "Second" the object
// PLAIN. The project also holds the object IDs FREE_B and FREE_A that no
// object has, the images IMG_FREE_B and IMG_FREE_A that nothing shows and
// IMG_MARKED that nothing shows but the user marked as used.
class FindUnusedResourcesSearchTest : public FindUnusedResourcesDialogTest
{
protected:
    void SetUp() override
    {
        // As the editor's own: the image table grows for the project's
        // images.
        NewProjectEditorTest::SetUp();
        auto* pGfx = new RecordingGfxWrap(800, 600);
        pGfx->growImageTable = true;
        StartEditor(pGfx);
        LoadNumberedTexts();
        m_pDriver = std::make_unique<EditorWindowDriver>(*m_pGui);
        qev::ImageIDManager& images = *Workspace().GetImageIDM();
        const auto image = [&](const char* pName, bool bMarked) {
            const std::string file = ToUtf8(Workspace().GetWorkspaceDirectory()) + "/" + pName + ".png";
            WritePngFile(file, 2, 2, std::vector<std::uint32_t>(4, 0xFF336699u), false);
            return images.AddImage(Utf8Text(pName), Utf8Text(file), false, bMarked, 1);
        };
        const int shown = image("IMG_SHOWN", false);
        image("IMG_FREE_B", false);
        image("IMG_MARKED", true);
        image("IMG_FREE_A", false);
        AddDialogs({"Main"});
        Dialogs().ShowDialog(Utf8Text("Main"));
        new CGUIImage(Current(), 10.0f, 10.0f, static_cast<ImageResource_t>(shown), NewObjectID("SHOWN_IMAGE"));
        NewObjectID("FREE_B");
        NewObjectID("FREE_A");
        Dialogs().CloseCurrentDialog();
        AddDialogs({"Second"});
        Dialogs().ShowDialog(Utf8Text("Second"));
        // Not saved into the dialog's memory file yet: the count must see it.
        new CGUIObject(Current(), 10.0f, 10.0f, 20.0f, 20.0f, NewObjectID("PLAIN"));
        Workspace().GetStateManager()->MarkModified();
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        m_MainWindow.reset();
        FindUnusedResourcesDialogTest::TearDown();
    }
    CGUICompositeObject* Current() { return static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()); }
    ObjectHandle_t NewObjectID(const char* pName)
    {
        return static_cast<ObjectHandle_t>(Workspace().GetObjectIDM()->AddObjectID(Utf8Text(pName), true));
    }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        const CGUITableModel& model = *Table().GetModel();
        for (Qo_UInt32 row = 0; row < model.GetRowCount(); ++row)
            rows.push_back(ToUtf8(model.GetItemAt(model.GetIndex(row, 0))->GetValue().ToString()) + "|" +
                           ToUtf8(model.GetItemAt(model.GetIndex(row, 1))->GetValue().ToString()));
        return rows;
    }
    // The kind chosen, Search pressed, and the turns until the search ends.
    void Search(int iKind)
    {
        ChooseKind(iKind);
        Driver().Click(FIND_WINDOW, 249, 40);
    }
    // A press on the row's remove button through the event handler.
    void PressRemoveOf(Qo_UInt32 uiRow)
    {
        m_pGui->RunOnce();
        CGUIViewItem* pItem = Table().GetViewItem(CGUIViewIndex(1, uiRow));
        ASSERT_NE(pItem, nullptr) << uiRow;
        CGUIObject* pButton = pItem->GetObject();
        const CGUIRect rect = pButton->GetAbsRect();
        const int x = static_cast<int>((rect.x1 + rect.x2) * 0.5f);
        const int y = static_cast<int>((rect.y1 + rect.y2) * 0.5f);
        for (auto type : {CGUIEvent::MOUSE_MOVE, CGUIEvent::LBUTTON_DOWN, CGUIEvent::LBUTTON_UP})
        {
            CGUIMouseEvent event(type, 0, x, y, type == CGUIEvent::LBUTTON_DOWN, false);
            EditorWindowDriver::Events().HandleEvent(&event);
        }
        Driver().Run();
    }
    // Every file of the project folder, one after the other.
    std::string SavedFiles()
    {
        std::string all;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(ToUtf8(Workspace().GetWorkspaceDirectory())))
        {
            if (!entry.is_regular_file())
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            all += std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        return all;
    }
    bool Has(qev::IDManagerKind_t kind, const char* pName)
    {
        return Workspace().GetIDManager(kind)->HasName(Utf8Text(pName));
    }
    // The question the button asks, answered with its Remove button (or its
    // Cancel button); the question's text, empty when none was asked.
    std::string Answer(ObjectHandle_t button, bool bRemove = true)
    {
        Driver().Click(FIND_WINDOW, button);
        CGUIObject* pBox = m_pGui->GetObjectByID(qev::MessageBoxCmd::BOX_WINDOW_ID, false);
        if (pBox == nullptr)
            return std::string();
        auto* pMessage =
            dynamic_cast<CGUIBaseTextField*>(m_pGui->GetObjectByID(qev::MessageBoxCmd::BOX_MESSAGE_ID, false));
        const std::string question = pMessage != nullptr ? ToUtf8(pMessage->GetLabel()->GetText()) : "<no message>";
        CGUIObject* pAnswer = m_pGui->GetObjectByID(qev::MessageBoxCmd::BOX_BUTTON_ID + (bRemove ? 1 : 0), false);
        EXPECT_NE(pAnswer, nullptr) << question;
        if (pAnswer != nullptr)
            Driver().ClickObject(*pAnswer);
        Driver().Run();
        EXPECT_EQ(m_pGui->GetObjectByID(qev::MessageBoxCmd::BOX_WINDOW_ID, false), nullptr) << "a second question";
        return question;
    }
    std::vector<std::string> UndoRows()
    {
        std::vector<std::string> rows;
        const qev::UndoManager& undo = *Workspace().GetUndoManager();
        for (Qo_UInt32 i = 0; i < undo.GetUndoIndex(); ++i)
            rows.push_back(ToUtf8(undo.GetAction(i)->GetDescription()));
        return rows;
    }
    // Edit > Undo and Edit > Redo.
    void Undo() { Driver().Execute(new qev::UndoCmd()); }
    void Redo() { Driver().Execute(new qev::RedoCmd()); }

    // The boxes show as the editor's own windows.
    std::unique_ptr<MainWindowStandIn> m_MainWindow = std::make_unique<MainWindowStandIn>();
};

// Every dialog counts, the open one with its unsaved edits too; rows come
// in ascending ID order, standard IDs and marked images never; the progress
// window has gone when the list shows.
TEST_F(FindUnusedResourcesSearchTest, TheSearchListsWhatNoDialogUsesOfTheChosenKind)
{
    Show();
    Search(1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"IMG_FREE_B|IMG_FREE_B", "IMG_FREE_A|IMG_FREE_A"}));
    EXPECT_EQ(Table().GetListedKind(), 1);
    EXPECT_TRUE(NothingFound().IsInvisible());
    EXPECT_TRUE(qev::ProgressDialog::Find()->IsHidden());
    EXPECT_EQ(Table().GetRowCount(), 2u);

    Search(0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"FREE_B|FREE_B", "FREE_A|FREE_A"}));
    EXPECT_EQ(Table().GetListedKind(), 0);

    // A kind without any project ID: the nothing-found line.
    Search(6);
    EXPECT_EQ(Rows(), std::vector<std::string>{});
    EXPECT_FALSE(NothingFound().IsInvisible());
    // The next search hides it again before it counts.
    Search(1);
    EXPECT_TRUE(NothingFound().IsInvisible());
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

// A row's own button removes its ID, Remove Selected the selected rows,
// Remove All the rest, these two after one question that says how many IDs
// go; the IDs leave their manager, and so the saved project.
TEST_F(FindUnusedResourcesSearchTest, TheRemoveButtonsTakeTheIDsOutOfTheProject)
{
    Show();
    Search(1);
    PressRemoveOf(1);
    EXPECT_EQ(Rows(), std::vector<std::string>{"IMG_FREE_B|IMG_FREE_B"});
    EXPECT_FALSE(Has(qev::KIND_IMAGE, "IMG_FREE_A"));
    EXPECT_TRUE(Has(qev::KIND_IMAGE, "IMG_FREE_B"));

    Search(0);
    ASSERT_EQ(Rows().size(), 2u);
    // Nothing selected: Remove Selected asks nothing and keeps every row.
    EXPECT_EQ(Answer(253), "");
    EXPECT_EQ(Rows().size(), 2u);
    Table().ToggleRowSelection(1);
    // Cancel keeps it.
    EXPECT_EQ(Answer(253, false), "Do you really want to remove the unused ID from the project?");
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_TRUE(Has(qev::KIND_OBJECT, "FREE_A"));
    EXPECT_EQ(Answer(253), "Do you really want to remove the unused ID from the project?");
    EXPECT_EQ(Rows(), std::vector<std::string>{"FREE_B|FREE_B"});
    EXPECT_FALSE(Has(qev::KIND_OBJECT, "FREE_A"));
    EXPECT_EQ(Answer(252), "Do you really want to remove the unused ID from the project?");
    EXPECT_EQ(Rows(), std::vector<std::string>{});
    EXPECT_FALSE(Has(qev::KIND_OBJECT, "FREE_B"));
    EXPECT_TRUE(Has(qev::KIND_OBJECT, "PLAIN"));
    EXPECT_TRUE(Has(qev::KIND_IMAGE, "IMG_FREE_B"));
    EXPECT_TRUE(Workspace().GetStateManager()->IsModified());
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});

    // The saved project's files no longer hold them.
    Workspace().Save(Qo_String(), Qo_String());
    const std::string saved = SavedFiles();
    for (const char* pName : {"IMG_FREE_A", ">FREE_A<", ">FREE_B<"})
        EXPECT_EQ(saved.find(pName), std::string::npos) << pName;
    EXPECT_NE(saved.find(">IMG_FREE_B<"), std::string::npos);
    EXPECT_NE(saved.find(">PLAIN<"), std::string::npos);
}

// Remove All names how many IDs go and is one step of the undo history: undo
// brings every ID back with its file and its records, redo takes them out
// again. The kind's manager, open beneath, shows each step at once.
TEST_F(FindUnusedResourcesSearchTest, RemoveAllIsOneUndoStepThatTheOpenManagerShowsAtOnce)
{
    qev::ImageIDManager& images = *Workspace().GetImageIDM();
    ASSERT_TRUE(images.AddSet(Utf8Text("Night"), Utf8Text("Default")));
    images.GetPropertyMap(Utf8Text("Night"))[Utf8Text("IMG_FREE_A")].SetFileName(Utf8Text("/night/a.png"));
    const std::string fileOfA = ToUtf8(images.GetIDProperties(Utf8Text("IMG_FREE_A")).GetFileName());
    Driver().Execute(new qev::ShowModalDialogCmd(qev::ManageImagesDialog::DIALOG_ID, 0, 4));
    const auto listed = [this](const char* pName) {
        auto* pList = Driver().Control<CGUIListBox>(qev::ManageImagesDialog::DIALOG_ID, qev::ManageImagesDialog::LIST);
        for (Qo_UInt32 i = 0; pList != nullptr && i < pList->GetNumberOfItems(); ++i)
            if (ToUtf8(pList->GetItem(i)->GetLabel()->GetText()) == pName)
                return true;
        return false;
    };
    ASSERT_TRUE(listed("IMG_FREE_A"));
    Show();
    Search(1);
    const std::vector<std::string> before = UndoRows();

    EXPECT_EQ(Answer(252), "Do you really want to remove these 2 unused IDs from the project?");
    EXPECT_EQ(Rows(), std::vector<std::string>{});
    for (const char* pName : {"IMG_FREE_A", "IMG_FREE_B"})
    {
        EXPECT_FALSE(Has(qev::KIND_IMAGE, pName)) << pName;
        EXPECT_FALSE(listed(pName)) << pName << " stays in the open manager";
    }
    std::vector<std::string> after = before;
    after.push_back("Remove 2 Unused IDs");
    EXPECT_EQ(UndoRows(), after);

    Undo();
    EXPECT_EQ(UndoRows(), before);
    for (const char* pName : {"IMG_FREE_A", "IMG_FREE_B"})
    {
        EXPECT_TRUE(Has(qev::KIND_IMAGE, pName)) << pName;
        EXPECT_TRUE(listed(pName)) << pName << " is not shown again";
    }
    EXPECT_EQ(ToUtf8(images.GetIDProperties(Utf8Text("IMG_FREE_A")).GetFileName()), fileOfA);
    EXPECT_EQ(ToUtf8(images.GetPropertyMap(Utf8Text("Night")).at(Utf8Text("IMG_FREE_A")).GetFileName()),
              "/night/a.png");
    const int iRestored = images.GetID(Utf8Text("IMG_FREE_A"), false);
    EXPECT_EQ(ToUtf8(CGUIComponentRegistry::GetInstance()->GetResourceManager()->GetImagePath(iRestored)), fileOfA);

    Redo();
    EXPECT_EQ(UndoRows(), after);
    EXPECT_FALSE(Has(qev::KIND_IMAGE, "IMG_FREE_A"));
    EXPECT_FALSE(Has(qev::KIND_IMAGE, "IMG_FREE_B"));
    EXPECT_FALSE(listed("IMG_FREE_A"));
    EXPECT_TRUE(Has(qev::KIND_IMAGE, "IMG_MARKED"));
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

// Object IDs come back under their own numbers, with the user's mark.
TEST_F(FindUnusedResourcesSearchTest, UndoingARemovalOfObjectIDsBringsBackTheirNumbers)
{
    qev::ObjectIDManager& objects = *Workspace().GetObjectIDM();
    const int iFreeA = objects.GetID(Utf8Text("FREE_A"), false);
    Show();
    Search(0);
    Table().ToggleRowSelection(1);
    ASSERT_EQ(Answer(253), "Do you really want to remove the unused ID from the project?");
    ASSERT_FALSE(Has(qev::KIND_OBJECT, "FREE_A"));
    Undo();
    EXPECT_EQ(objects.GetID(Utf8Text("FREE_A"), false), iFreeA);
    EXPECT_TRUE(objects.IsDefinedByUser(iFreeA));
    EXPECT_TRUE(Has(qev::KIND_OBJECT, "FREE_B"));
}

// Without its kind combo box the window cannot search: one line, and the
// command is done.
TEST_F(FindUnusedResourcesSearchTest, WithoutTheKindComboTheSearchEndsWithItsLine)
{
    Show();
    CGUIComboBox* pKinds = Control<CGUIComboBox>(226);
    pKinds->GetParent()->RemoveObject(pKinds);
    auto* pSearch = dynamic_cast<qev::FindUnusedResourcesCmd*>(Control<CGUIBaseButton>(249)->GetCommand());
    Driver().Click(FIND_WINDOW, 249);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{
                               "ERROR: FindUnusedResourcesCmd::Do: NULL pointer. OBJ_SEARCH_FOR_COMBO was not found.\n"});
    ASSERT_NE(pSearch, nullptr);
    EXPECT_TRUE(pSearch->IsFinished());
    EXPECT_TRUE(qev::ProgressDialog::Find()->IsHidden());
    delete pKinds;
}

} // namespace find_unused_resources_dialog_test
