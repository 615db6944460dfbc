// The attribute window's tree table: its columns, the value cell of every
// kind of attribute, the edits that reach the attribute manager, the group
// expanders and the keys.

#include "AttributeView.h"

#include "AddRepeatedAttributeCmd.h"
#include "AttributeManager.h"
#include "AttributeRepetitionManager.h"
#include "AttributeTestSupport.h"
#include "CommandAttributeManager.h"
#include "EnumValueManager.h"
#include "GeneralResourceIDManager.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUICommandHandler.h"
#include "CGUIEventHandler.h"
#include "CGUIInputField.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIListItem.h"
#include "CGUIServices.h"
#include "CGUILocalisationHandler.h"
#include "CGUIText.h"
#include "CGUITreeModel.h"
#include "CGUIViewItem.h"
#include "DialogManager.h"
#include "HeadlessEditorTestSupport.h"
#include "MoveRepeatedAttributeCmd.h"
#include "MyGUI.h"
#include "ObjectIDManager.h"
#include "QEVController.h"
#include "RemoveRepeatedAttributeCmd.h"
#include "ScriptedObject.h"
#include "SelectionSubject.h"
#include "ShowColorSelectionForAttributeCmd.h"
#include "ShowFontSelectorCmd.h"
#include "ShowImageSelectorCmd.h"
#include "ShowPropertySelectorCmd.h"
#include "ShowSoundSelectorCmd.h"
#include "ShowTextSelectorCmd.h"
#include "ToolTip.h"
#include "AttributeValueManager.h"
#include "CGUIMouseEvent.h"
#include "TextIDManager.h"
#include "ViewItemButton.h"
#include "ViewItemCheckBox.h"
#include "ViewItemColorSetting.h"
#include "ViewItemComboBox.h"
#include "ViewItemInputField.h"
#include "ViewItemRepetitionControlContainer.h"
#include "ViewItemText.h"
#include "ViewItemTreeControl.h"
#include "Workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace attribute_view_test
{
using qev::ATTRIBUTE_COMMENT_TAG;
using qev::ATTRIBUTE_INT;

// A scripted object that runs a hook after each of its writes, while the
// attribute manager is still collecting the records.
class HookedObject : public ScriptedObject
{
public:
    using ScriptedObject::ScriptedObject;
    // The base class writes its records first, so the hook finds them already handed over. An
    // empty hook is skipped, which lets a test switch it off by assigning nullptr.
    void WriteToStream(const bool& bWriteClassID) override
    {
        ScriptedObject::WriteToStream(bWriteClassID);
        if (m_Hook)
            m_Hook();
    }
    std::function<void()> m_Hook;
};

// The editor on a screen large enough for the attribute window, whose view
// shows the controller's attribute manager.
class AttributeViewTest : public AttributeTest
{
protected:
    // The editor is created before the GUI, which is built on top of it. The view is fetched by
    // its object ID, and the ASSERT reports a missing or differently typed object here instead of
    // letting a test run into a null pointer. The final TakeLog drops what the start-up logged, so
    // a test that reads the log sees its own lines.
    void SetUp() override
    {
        AttributeTest::SetUp();
        m_pEditor = std::make_unique<HeadlessEditor>(new RecordingGfxWrap(1600, 1200));
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 1600.0f, 1200.0f, 1, nullptr);
        m_pView = dynamic_cast<qev::AttributeView*>(m_pGui->GetObjectByID(60, false));
        ASSERT_NE(m_pView, nullptr);
        TakeLog();
    }
    // Undoes SetUp in reverse. The selection and the queued commands are cleared while the GUI
    // still exists, then the GUI goes before the editor.
    void TearDown() override
    {
        Manager().SelectObject(nullptr);
        Registry()->GetCommandHandler()->RemoveAllCommands();
        m_pGui.reset();
        m_pEditor.reset();
        AttributeTest::TearDown();
    }

    qev::AttributeManager& Manager() { return *m_pGui->GetQEVController()->GetAttributeManager(); }
    qev::AttributeView& View() { return *m_pView; }
    qev::Workspace& Workspace() { return *m_pGui->GetWorkspace(); }
    static std::string Text(int id) { return ToUtf8(Registry()->GetLocalisationHandler()->GetText(id)); }
    static CGUIValue TextValue(const std::string& text) { return CGUIValue(Qo_String(text.c_str(), 0, Qo_String::ENCODING_UTF8), CGUIValue::STRING); }

    // Selecting the object fills the attribute list and the model. The geometry is updated right
    // after it, because the tests go on at once to read cells and to compute click positions from
    // their rectangles.
    void Show(CGUIObject& object)
    {
        Manager().SelectObject(&object);
        m_pGui->UpdateGeometryRecursive();
    }
    CGUIViewItem* Cell(Qo_UInt32 column, Qo_UInt32 row) { return View().GetViewItem(CGUIViewIndex(column, row)); }
    std::string ModelText(Qo_UInt32 column, Qo_UInt32 row)
    {
        const CGUIModelItem* pItem = ModelItem(Manager().GetModel(), row, column);
        return pItem != nullptr ? ToUtf8(pItem->GetValue().ToString()) : "<none>";
    }
    // The texts of the combo box of the cell, in list order.
    std::vector<std::string> ComboItems(Qo_UInt32 column, Qo_UInt32 row)
    {
        std::vector<std::string> texts;
        CGUIViewItem* pCell = Cell(column, row);
        // A missing cell, a cell without a combo box and an empty combo box all end in an empty
        // list. A test that has to tell them apart also looks at Describe.
        auto* pBox = pCell != nullptr ? dynamic_cast<CGUIComboBox*>(pCell->GetObject()) : nullptr;
        for (Qo_UInt32 i = 0; pBox != nullptr && i < pBox->GetNumberOfItems(); ++i)
            texts.push_back(ToUtf8(pBox->GetItem(i)->GetLabel()->GetText()));
        return texts;
    }
    void ClickCell(Qo_UInt32 column, Qo_UInt32 row)
    {
        // The cell's rectangle is relative to the table body, while DoClick wants absolute
        // coordinates, so the body's position is added. The 3 units move the click off the cell's
        // edge and into it.
        const CGUIRect cell = View().GetCellRect(CGUIViewIndex(column, row));
        CGUICompositeObject* pBody = View().GetBody();
        View().DoClick(pBody->GetCurrentAbsXPos() + cell.x1 + 3.0f, pBody->GetCurrentAbsYPos() + cell.y1 + 3.0f);
    }
    // Asks the view about each row, so an expected set has to name the rows of nested groups too,
    // not just the direct members of the collapsed one.
    std::set<Qo_UInt32> HiddenRows()
    {
        std::set<Qo_UInt32> hidden;
        for (Qo_UInt32 row = 0; row < View().GetRowCount(); ++row)
            if (View().IsRowHidden(row))
                hidden.insert(row);
        return hidden;
    }
    // Runs one pass of the command handler. What an edit has only queued, such as opening a
    // dialog, takes effect here and not in the edit itself.
    static void ProcessCommands() { Registry()->GetCommandHandler()->Process(); }

    // Members are destroyed in reverse order of declaration, so with the editor declared first the
    // GUI goes before it even when TearDown has not reset them.
    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
    // Borrowed from the GUI and valid only as long as m_pGui holds it.
    qev::AttributeView* m_pView = nullptr;
};

// What a value cell is, with the command of a button and its preselected ID.
std::string Describe(CGUIViewItem* pCell)
{
    // Tries one command type after another. The number is the ID that the selector would
    // preselect, so an image selector with -78 reads "image -78". A missing command and an
    // unlisted one get texts of their own, so that neither can pass for a selector.
    const auto command = [](CGUICommand* pCommand) -> std::string {
        if (auto* p = dynamic_cast<qev::ShowImageSelectorCmd*>(pCommand))
            return "image " + std::to_string(p->GetIDToSelect());
        if (auto* p = dynamic_cast<qev::ShowTextSelectorCmd*>(pCommand))
            return "text " + std::to_string(p->GetIDToSelect());
        if (auto* p = dynamic_cast<qev::ShowFontSelectorCmd*>(pCommand))
            return "font " + std::to_string(p->GetIDToSelect());
        if (auto* p = dynamic_cast<qev::ShowSoundSelectorCmd*>(pCommand))
            return "sound " + std::to_string(p->GetIDToSelect());
        if (auto* p = dynamic_cast<qev::ShowPropertySelectorCmd*>(pCommand))
            return "property " + std::to_string(p->GetIDToSelect());
        if (dynamic_cast<qev::ShowColorSelectionForAttributeCmd*>(pCommand) != nullptr)
            return "colour";
        if (dynamic_cast<qev::AddRepeatedAttributeCmd*>(pCommand) != nullptr)
            return "add entry";
        return pCommand == nullptr ? "no command" : "other command";
    };
    if (pCell == nullptr)
        return "none";
    if (auto* pButton = dynamic_cast<qev::ViewItemButton*>(pCell))
        return "button: " + command(pButton->GetCommand().Get());
    if (auto* pColor = dynamic_cast<qev::ViewItemColorSetting*>(pCell))
        return "colour setting: " + command(pColor->GetColorCommand().Get()) + ", " +
               command(pColor->GetPropertyCommand().Get());
    if (auto* pBox = dynamic_cast<qev::ViewItemCheckBox*>(pCell))
        return pBox->IsDisabled() ? "disabled check box" : "check box";
    // The number behind "combo box" is the item's input action, so a box with another action does
    // not match the expected text either.
    if (auto* pCombo = dynamic_cast<qev::ViewItemComboBox*>(pCell))
        return "combo box " + std::to_string(pCombo->GetInputAction());
    if (dynamic_cast<qev::ViewItemInputField*>(pCell) != nullptr)
        return "input field";
    if (dynamic_cast<qev::ViewItemText*>(pCell) != nullptr)
        return "text";
    // No table in these tests expects "other", so a cell of an unlisted kind makes the comparison
    // fail instead of going unnoticed.
    return "other";
}

TEST_F(AttributeViewTest, ColumnsRowsAndScrollBarsAreSetUpOnce)
{
    struct Case
    {
        Qo_UInt32 column;
        float width;
        float minWidth;
        Qo_UInt32 selectionTrigger;
    };
    // The names give up room, down to 24 (their header, where it is
    // wider), and the values down to 52, to a view too narrow for them; the
    // repetition buttons take their column only while an entry has them.
    const Case cases[] = {{0, 40.0f, 40.0f, 1}, {1, 150.0f, 24.0f, 0}, {2, 200.0f, 52.0f, 1}, {3, 0.0f, 0.0f, 1}};
    ASSERT_EQ(View().GetColumnCount(), 4u);
    for (const Case& c : cases)
    {
        const CGUITableView::ColumnInfo* pInfo = View().GetColumnInfo(c.column);
        ASSERT_NE(pInfo, nullptr) << c.column;
        EXPECT_EQ(pInfo->modelColumn, c.column);
        EXPECT_EQ(pInfo->minWidth, c.minWidth) << c.column;
        EXPECT_EQ(pInfo->selectionTrigger, c.selectionTrigger) << c.column;
        EXPECT_EQ(pInfo->editTrigger, 2u) << c.column;
        // The value column is left out because its width depends on the view's width. The 200 in
        // its row of the table is therefore not compared here.
        if (c.column != 2)
        {
            EXPECT_EQ(pInfo->width, c.width) << c.column;
        }
    }
    EXPECT_EQ(View().GetRowHeight(), 28.0f);
    EXPECT_EQ(View().GetViewItemsGapVertical(), 2.0f);
    EXPECT_FALSE(View().HasHorizontalGridLines());
    EXPECT_TRUE(View().HasVerticalGridLines());
    EXPECT_EQ(View().GetVerticalScrollbarPolicy(), 1);
    EXPECT_EQ(View().GetHorizontalScrollbarPolicy(), 1);
    // Other tests compare the cells of the view with texts read from the manager's model, which
    // only makes sense if both are the same model.
    EXPECT_EQ(View().GetModel(), Manager().GetModel());

    // The value column alone takes up a change of the view's width.
    View().SetWidth(900.0f);
    const float fValueWidth = View().GetColumnWidth(2);
    EXPECT_GT(fValueWidth, 200.0f);
    // From 900 to 1000 the view gains 100, and the value column must gain exactly these 100 while
    // the name column stays at 150.
    View().SetWidth(1000.0f);
    EXPECT_EQ(View().GetColumnWidth(2), fValueWidth + 100.0f);
    EXPECT_EQ(View().GetColumnWidth(1), 150.0f);
}

TEST_F(AttributeViewTest, AClickOnTheNameColumnSelectsNothing)
{
    ScriptedObject object("GUIButton", {Record("Alpha", "1", ATTRIBUTE_INT), Record("Beta", "2", ATTRIBUTE_INT)});
    Show(object);
    // The item itself may be selected. The empty selection after the click is therefore the work
    // of the column, whose selection trigger is 0, and not of the item.
    ASSERT_TRUE(ModelItem(Manager().GetModel(), 0, 1)->IsSelectable());
    ClickCell(1, 0);
    EXPECT_TRUE(View().GetSelection().empty());
}

TEST_F(AttributeViewTest, EveryTypeCodeGetsItsValueCell)
{
    struct Case
    {
        qev::AttributeRecord record;
        const char* cell;
    };
    // The type code alone does not settle the cell. BorderColor and Mask are both ATTRIBUTE_HEX,
    // yet one gets a colour button and the other an input field; MultiBehaviourType and Width are
    // both ATTRIBUTE_INT, yet one is plain text. For the value "0" the selectors preselect
    // negative IDs, for example -78 for an image and -3 for a font.
    const Case cases[] = {
        {Record("BorderColor", "0xFF000000", qev::ATTRIBUTE_HEX), "button: colour"},
        {Record("Mask", "0x0000000F", qev::ATTRIBUTE_HEX), "input field"},
        {Record("Scale", "1.5", qev::ATTRIBUTE_FLOAT), "input field"},
        {Record("Visible", "true", qev::ATTRIBUTE_BOOL), "check box"},
        {Record("Caption", "abc", qev::ATTRIBUTE_STRING), "input field"},
        {Record("Target", "0", qev::ATTRIBUTE_OBJECT_ID), "combo box 1"},
        {Record("ImageIDNormal", "0", qev::ATTRIBUTE_IMAGE_ID), "button: image -78"},
        {Record("TextID", "0", qev::ATTRIBUTE_TEXT_ID), "button: text -1"},
        {Record("FontID", "0", qev::ATTRIBUTE_FONT_ID), "button: font -3"},
        {Record("SoundID", "0", qev::ATTRIBUTE_SOUND_ID), "button: sound -1"},
        {Record("ResourceID", "0", qev::ATTRIBUTE_GENERAL_RESOURCE_ID), "combo box 1"},
        {Record("DataPoolID", "0", qev::ATTRIBUTE_DATAPOOL_ID), "combo box 1"},
        {Record("Fill", "0xFF00FF00", qev::ATTRIBUTE_COLOR), "colour setting: colour, property -19"},
        {Record("PropertyID", "0", qev::ATTRIBUTE_PROPERTY_ID), "button: property -19"},
        {Record("Chain", "0", qev::ATTRIBUTE_ANIMATION_CHAIN_ID), "combo box 1"},
        {Record("MultiBehaviourType", "0", ATTRIBUTE_INT), "text"},
        {Record("Width", "10", ATTRIBUTE_INT), "input field"},
        {Record("Block", "", ATTRIBUTE_COMMENT_TAG), "none"},
    };
    std::vector<qev::AttributeRecord> script;
    for (const Case& c : cases)
        script.push_back(c.record);
    // The closing tag ends the group and gets no row of its own, so it is added here and not
    // listed among the cases.
    script.push_back(Record("/Block", "", ATTRIBUTE_COMMENT_TAG));
    ScriptedObject object("GUIButton", script);
    Show(object);
    // The script has one record more than there are cases, but the view must show one row per
    // case. The loop depends on this, since it uses the row number as the index of the case.
    ASSERT_EQ(View().GetRowCount(), std::size(cases));
    for (Qo_UInt32 row = 0; row < std::size(cases); ++row)
    {
        const std::string tag = ToUtf8(cases[row].record.tag);
        EXPECT_EQ(Describe(Cell(2, row)), cases[row].cell) << tag;
        // Only a group row has an expander, and only an entry a repetition cell.
        EXPECT_EQ(dynamic_cast<qev::ViewItemTreeControl*>(Cell(0, row)) != nullptr,
                  cases[row].record.type == ATTRIBUTE_COMMENT_TAG)
            << tag;
        EXPECT_EQ(Cell(3, row), nullptr) << tag;
        auto* pButton = dynamic_cast<qev::ViewItemButton*>(Cell(2, row));
        // A selector must have been handed the attribute of its own row. Cells without a button
        // and buttons with another kind of command give a null pointer and are passed over.
        auto* pSelector =
            pButton != nullptr ? dynamic_cast<qev::ShowResourceSelectorCmd*>(pButton->GetCommand().Get()) : nullptr;
        if (pSelector != nullptr)
        {
            EXPECT_EQ(ToUtf8(pSelector->GetAttribute().tag), tag);
        }
    }

    // The hexadecimal colour's button shows no text; the mask's field shows
    // the value.
    auto* pColorButton = dynamic_cast<CGUIButton*>(Cell(2, 0)->GetObject());
    ASSERT_NE(pColorButton, nullptr);
    EXPECT_EQ(ToUtf8(pColorButton->GetLabel()->GetText()), "");
    auto* pMask = dynamic_cast<CGUIBaseInputField*>(Cell(2, 1)->GetObject());
    ASSERT_NE(pMask, nullptr);
    EXPECT_EQ(ToUtf8(pMask->GetText()), ModelText(2, 1));
    // Two empty texts would be equal as well, so this makes the comparison above count.
    EXPECT_FALSE(ModelText(2, 1).empty());
}

TEST_F(AttributeViewTest, ClassAndEnumerationChoicesListTheVocabularysNames)
{
    qev::CommandAttributeManager& commands = *Manager().GetCommandAttributeManager();
    // The name that stands for 0 must head the list whatever its letters are, and the other names
    // follow in sorted order. BetaCmd is added before AlphaCmd, so the order of registration
    // cannot pass for the sorted one.
    commands.AddExtension(0, Qo_String("ZZZ_NO_COMMAND"), nullptr, false);
    commands.AddExtension(901, Qo_String("BetaCmd"), nullptr, false);
    commands.AddExtension(902, Qo_String("AlphaCmd"), nullptr, false);
    Qo_String none;
    ASSERT_TRUE(commands.FindName(Qo_String("0"), none));
    std::vector<Qo_String> names;
    commands.GetNames(names);
    std::vector<std::string> others;
    // The expected list is built from the manager's own names, which takes in commands registered
    // elsewhere. The name for 0 is left out here because it is put in front afterwards and would
    // otherwise appear twice.
    for (const Qo_String& name : names)
        if (name != none)
            others.push_back(ToUtf8(name));
    std::sort(others.begin(), others.end());
    std::vector<std::string> classChoice{ToUtf8(none)};
    classChoice.insert(classChoice.end(), others.begin(), others.end());

    qev::EnumValueManager& enums = *Manager().GetEnumValueManager();
    // The same tag is registered with and without a class name. A GUIButton must get Left and
    // Right from the qualified key, while a GUIImage has no such key and falls back to Off and On
    // from the plain one.
    enums.AddMapping(Qo_String("GUIButton::Spin"), 0, Qo_String("Left"), 0);
    enums.AddMapping(Qo_String("GUIButton::Spin"), 1, Qo_String("Right"), 0);
    enums.AddMapping(Qo_String("Spin"), 0, Qo_String("Off"), 0);
    enums.AddMapping(Qo_String("Spin"), 1, Qo_String("On"), 0);

    struct Case
    {
        const char* className;
        const char* tag;
        std::vector<std::string> items;
        std::string header;
    };
    const Case cases[] = {{"GUIButton", "CommandClassID", classChoice, ""},
                          {"GUIButton", "AdditionalCmdCount", classChoice, Text(233)},
                          {"GUIButton", "Spin", {"Left", "Right"}, ""},
                          {"GUIImage", "Spin", {"Off", "On"}, ""}};
    for (const Case& c : cases)
    {
        ScriptedObject object(c.className, {Record(c.tag, "0", ATTRIBUTE_INT)});
        Show(object);
        EXPECT_EQ(ComboItems(2, 0), c.items) << c.className << " " << c.tag;
        auto* pBox = dynamic_cast<CGUIComboBox*>(Cell(2, 0)->GetObject());
        ASSERT_NE(pBox, nullptr);
        // An empty header in the table means that the header is not compared, not that it has to
        // be empty.
        if (!c.header.empty())
        {
            EXPECT_EQ(ToUtf8(pBox->GetHeaderString()), c.header) << c.tag;
        }
        // The object lives only for this turn of the loop, so it is deselected before it is
        // destroyed.
        Manager().SelectObject(nullptr);
    }
}

TEST_F(AttributeViewTest, AGeneralResourceChoiceOpensItsSelectorAndKeepsTheName)
{
    qev::IDManager& resources = *Workspace().GetGenResIDM();
    // The ID needs a name before the object is shown, because the cell and the model show the name
    // while the record keeps the number.
    resources.AddID(resources.GetFirstUserID(), Qo_String("RES_DATA"), false);
    const std::string value = std::to_string(resources.GetFirstUserID());
    ScriptedObject object("GUIButton", {Record("ResourceID", value.c_str(), qev::ATTRIBUTE_GENERAL_RESOURCE_ID)});
    Show(object);
    const std::vector<std::string> items = ComboItems(2, 0);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front(), Text(83));
    EXPECT_NE(std::find(items.begin(), items.end(), "RES_DATA"), items.end());
    ASSERT_EQ(ModelText(2, 0), "RES_DATA");

    // The first entry of the list is an action and not a resource, but it arrives through
    // ItemEdited like an ordinary choice. It must not be stored: the model keeps the name, the
    // record keeps the number and the object is not asked to read anything.
    View().ItemEdited(CGUIViewIndex(2, 0), TextValue(Text(83)));
    EXPECT_EQ(ModelText(2, 0), "RES_DATA");
    EXPECT_EQ(ToUtf8(Manager().GetAttributes()[0].value), value);
    EXPECT_EQ(object.m_uiReads, 0u);
    qev::DialogManager& dialogs = *m_pGui->GetDialogManager();
    // Checked before the commands run as well, so the second check proves that the queued command
    // opened the dialog.
    EXPECT_FALSE(dialogs.IsModal(634));
    ProcessCommands();
    EXPECT_TRUE(dialogs.IsModal(634));
}

TEST_F(AttributeViewTest, AChangedIDManagerRemakesTheCellsThatListItsNames)
{
    qev::ObjectIDManager& ids = *Workspace().GetObjectIDM();
    ScriptedObject object("GUIButton", {Record("Target", "0", qev::ATTRIBUTE_OBJECT_ID)});
    Show(object);
    // Fetches the cell anew on each call, because a remade cell brings another combo box with it.
    const auto listed = [this]() {
        const std::vector<std::string> items = ComboItems(2, 0);
        return std::find(items.begin(), items.end(), "NEW_BOX") != items.end();
    };
    EXPECT_FALSE(listed());
    ids.AddID(ids.GetFirstUserID(), Qo_String("NEW_BOX"), false);
    // Adding the ID does not touch the list by itself. The view learns of it through
    // OnIDManagerChanged, so code that changes IDs has to see to that call.
    EXPECT_FALSE(listed());
    Manager().OnIDManagerChanged(qev::KIND_OBJECT, qev::IDManagerChange_t{});
    EXPECT_TRUE(listed());
}

// Object IDs added one by one, each told to the manager, as an import or a
// paste adds them (and its undo removes them).
class AttributeViewAddedIDsTest : public AttributeViewTest
{
protected:
    void Add(const char* pName)
    {
        qev::ObjectIDManager& ids = *Workspace().GetObjectIDM();
        // Takes the ID after the highest one, but never one below the user range. With a first
        // user ID of 100 and a highest ID of 102 it gives 103; with a highest ID of 50 it gives
        // 100.
        ids.AddID(std::max(ids.GetFirstUserID(), ids.GetHighestID() + 1), Qo_String(pName), false);
        Manager().OnIDManagerChanged(qev::KIND_OBJECT, qev::CHANGE_ID_ADDED);
    }
    // The cell itself has to exist; null means that it holds something other than a combo box. The
    // tests compare the returned pointers to tell a cell that stayed from one that was made again.
    CGUIComboBox* Box() { return dynamic_cast<CGUIComboBox*>(Cell(2, 0)->GetObject()); }
    std::string Header() { return Box() != nullptr ? ToUtf8(Box()->GetHeaderString()) : std::string("<none>"); }
    bool Listed(const char* pName)
    {
        const std::vector<std::string> items = ComboItems(2, 0);
        return std::find(items.begin(), items.end(), pName) != items.end();
    }
};

TEST_F(AttributeViewAddedIDsTest, AChoiceRemadeForAChangedIDTakesTheFurtherChangesWhenItIsOpened)
{
    ScriptedObject object("GUIButton", {Record("Target", "0", qev::ATTRIBUTE_OBJECT_ID)});
    Show(object);
    ASSERT_NE(Box(), nullptr);
    Add("FIRST_BOX");
    // The first change has remade the cell at once. This box and its header are the reference for
    // the changes that follow.
    CGUIComboBox* pRemade = Box();
    const std::string header = Header();
    EXPECT_TRUE(Listed("FIRST_BOX"));
    Add("SECOND_BOX");
    Add("THIRD_BOX");
    Workspace().GetObjectIDM()->RemoveID(Qo_String("FIRST_BOX"), false);
    Manager().OnIDManagerChanged(qev::KIND_OBJECT, qev::CHANGE_ID_REMOVED);
    // Two additions and a removal have been announced since, and the same box is still there with
    // its outdated list. A long run of changes thus costs one remake and not one for each ID.
    EXPECT_EQ(Box(), pRemade) << "the cell stays";
    EXPECT_FALSE(Listed("SECOND_BOX"));
    EXPECT_EQ(Header(), header);
    // Opening brings the list up to date in one go: both added names appear and the removed one is
    // gone.
    pRemade->Open();
    EXPECT_TRUE(Listed("SECOND_BOX"));
    EXPECT_TRUE(Listed("THIRD_BOX"));
    EXPECT_FALSE(Listed("FIRST_BOX"));
    // Leaves the box closed, as the next line asserts, so that the list and the header recorded
    // below belong to a box that was opened and closed again.
    pRemade->UpdateHeaderString();
    ASSERT_FALSE(pRemade->IsOpen());
    const std::vector<std::string> opened = ComboItems(2, 0);
    const std::string openedHeader = Header();
    // Compares the box that caught up on opening with one made from scratch. The lists must agree
    // at once. The new header first equals the one from before the opening, and only after the new
    // box has been opened and closed does it equal the recorded one.
    View().RegenerateViewItem(CGUIViewIndex(2, 0));
    EXPECT_EQ(ComboItems(2, 0), opened) << "as a cell made again";
    EXPECT_EQ(Header(), header);
    Box()->Open();
    Box()->UpdateHeaderString();
    EXPECT_EQ(Header(), openedHeader) << "and opened";

    // Once opened, the next ID makes the cell again at once.
    pRemade = Box();
    Add("FOURTH_BOX");
    // The box had been opened since its last remake, so the change is not put off this time and a
    // different box stands in the cell.
    EXPECT_NE(Box(), pRemade);
    EXPECT_TRUE(Listed("FOURTH_BOX"));
}

TEST_F(AttributeViewAddedIDsTest, AChoiceThatShowsAValueOrLacksAShownNameIsMadeAgainAtOnce)
{
    ScriptedObject object("GUIButton", {Record("Target", "0", qev::ATTRIBUTE_OBJECT_ID)});
    Show(object);
    Add("FIRST_BOX");
    // The box now shows a chosen name, which it did not in the test before. In that state an
    // outdated list is not left to wait, and the next change replaces the box at once.
    Cell(2, 0)->SetValue(TextValue("FIRST_BOX"));
    ASSERT_EQ(Header(), "FIRST_BOX");
    CGUIComboBox* pShown = Box();
    Add("SECOND_BOX");
    EXPECT_NE(Box(), pShown);
    EXPECT_TRUE(Listed("SECOND_BOX"));

    // A stale list is made again before a value is shown.
    Add("THIRD_BOX");
    // After the remake for SECOND_BOX the next change is put off again. Without a list that is
    // really out of date at this point, the SetValue below would prove nothing.
    ASSERT_FALSE(Listed("THIRD_BOX"));
    Cell(2, 0)->SetValue(TextValue("THIRD_BOX"));
    EXPECT_TRUE(Listed("THIRD_BOX"));
    EXPECT_EQ(Header(), "THIRD_BOX");
}

TEST_F(AttributeViewTest, AResourceSetNameListsTheSetsOfTheKindInTheRowAbove)
{
    std::vector<std::string> textSets = Utf8List(Workspace().GetTextIDM()->GetSetNames());
    std::sort(textSets.begin(), textSets.end());
    ASSERT_FALSE(textSets.empty());
    struct Case
    {
        const char* aboveTag;
        const char* aboveValue;
        const char* cell;
        std::vector<std::string> items;
    };
    // The row above decides by its tag and its value. Under ResourceType, 3 lists the text sets, 9
    // gives a combo box without entries and -1 gives no cell. The last case repeats the 3 under
    // another tag and gets no cell, so the value alone is not enough.
    const Case cases[] = {{"ResourceType", "3", "combo box 1", textSets},
                          {"ResourceType", "9", "combo box 1", {}},
                          {"ResourceType", "-1", "none", {}},
                          {"Other", "3", "none", {}}};
    for (const Case& c : cases)
    {
        ScriptedObject object("GUIButton", {Record(c.aboveTag, c.aboveValue, ATTRIBUTE_INT),
                                            Record("ResourceSetName", "Default", qev::ATTRIBUTE_STRING)});
        Show(object);
        EXPECT_EQ(Describe(Cell(2, 1)), c.cell) << c.aboveTag << " " << c.aboveValue;
        EXPECT_EQ(ComboItems(2, 1), c.items) << c.aboveTag << " " << c.aboveValue;
        Manager().SelectObject(nullptr);
    }
}

TEST_F(AttributeViewTest, AnObjectIDChoiceOffersTheDialogsThenOneStandardNameAndTheUserIDs)
{
    qev::ObjectIDManager& ids = *Workspace().GetObjectIDM();
    const int firstUser = ids.GetFirstUserID();
    // ZED_BOX gets the lower ID and ALPHA_BOX the higher one, so a list in the order of the IDs
    // would differ from the expected one by name.
    ids.AddID(firstUser, Qo_String("ZED_BOX"), false);
    ids.AddID(firstUser + 1, Qo_String("ALPHA_BOX"), false);
    struct Case
    {
        int value;
        int standardID;
    };
    // The second number is the one standard ID whose name is offered. For an attribute that holds
    // a user ID this is 0; for one that holds a standard ID it is that ID itself, so the current
    // value can be found in the list.
    const Case cases[] = {{firstUser, 0}, {ids.GetLowestID() + 1, ids.GetLowestID() + 1}};
    for (const Case& c : cases)
    {
        std::vector<std::string> sorted = {ToUtf8(ids.GetIDName(c.standardID)), "ALPHA_BOX", "ZED_BOX"};
        std::sort(sorted.begin(), sorted.end());
        // The three dialog entries keep their fixed order in front. Only the names behind them are
        // sorted, and the standard name is sorted in among the user names.
        std::vector<std::string> expected = {Text(553), Text(554), Text(555)};
        expected.insert(expected.end(), sorted.begin(), sorted.end());
        ScriptedObject object("GUIButton", {Record("Target", std::to_string(c.value).c_str(), qev::ATTRIBUTE_OBJECT_ID)});
        Show(object);
        EXPECT_EQ(ComboItems(2, 0), expected) << c.value;
        Manager().SelectObject(nullptr);
    }
}

TEST_F(AttributeViewTest, TheObjectIDEntriesOpenTheirDialogsAndKeepTheName)
{
    qev::ObjectIDManager& ids = *Workspace().GetObjectIDM();
    ids.AddID(ids.GetFirstUserID(), Qo_String("ZED_BOX"), false);
    const std::string value = std::to_string(ids.GetFirstUserID());
    struct Case
    {
        int textID;
        Qo_Int32 dialogID;
        // The new-ID and rename windows open through a command of their own.
        int turns;
    };
    // Each row pairs an entry's text with the dialog it must open. A turn is one pass of the
    // command handler. For 553 and 554 two are needed, because the command of the first pass only
    // queues the one that opens the window; for 555 one is enough.
    const Case cases[] = {{553, 656, 2}, {554, 745, 2}, {555, 237, 1}};
    qev::DialogManager& dialogs = *m_pGui->GetDialogManager();
    for (const Case& c : cases)
    {
        ScriptedObject object("GUIButton", {Record("Target", value.c_str(), qev::ATTRIBUTE_OBJECT_ID)});
        Show(object);
        ASSERT_EQ(ModelText(2, 0), "ZED_BOX");

        View().ItemEdited(CGUIViewIndex(2, 0), TextValue(Text(c.textID)));
        EXPECT_EQ(ModelText(2, 0), "ZED_BOX") << c.textID;
        EXPECT_EQ(ToUtf8(Manager().GetAttributes()[0].value), value) << c.textID;
        EXPECT_EQ(object.m_uiReads, 0u) << c.textID;
        auto* pBox = dynamic_cast<CGUIComboBox*>(Cell(2, 0)->GetObject());
        ASSERT_NE(pBox, nullptr);
        // The entry was picked in the box but is no value, so the header has to show the object's
        // name and not the text of the entry.
        EXPECT_EQ(ToUtf8(pBox->GetHeaderString()), "ZED_BOX") << c.textID;

        EXPECT_FALSE(dialogs.IsModal(c.dialogID)) << c.textID;
        for (int turn = 0; turn < c.turns; ++turn)
            ProcessCommands();
        EXPECT_TRUE(dialogs.IsModal(c.dialogID)) << c.textID;
        // Hidden again so that no dialog of this case is still modal when the next one starts.
        dialogs.HideDialog(c.dialogID);
        Manager().SelectObject(nullptr);
    }
}

TEST_F(AttributeViewTest, AnEditInIdleModeChangesTheObjectAndInTheOtherModesOnlyTheModel)
{
    // Idle: the record takes the value and the object reads it back.
    {
        ScriptedObject object("GUIButton", {Record("Width", "1", ATTRIBUTE_INT)});
        Show(object);
        // The edit takes the whole way here: the record in the manager becomes "7", the object is
        // asked to read once and its own script then holds "7" too.
        View().ItemEdited(CGUIViewIndex(2, 0), TextValue("7"));
        EXPECT_EQ(ToUtf8(Manager().GetAttributes()[0].value), "7");
        EXPECT_EQ(ToUtf8(object.m_Script[0].value), "7");
        EXPECT_EQ(object.m_uiReads, 1u);
        Manager().SelectObject(nullptr);
    }
    enum Mode
    {
        ADDING,
        RE_READING
    };
    for (Mode mode : {ADDING, RE_READING})
    {
        HookedObject object("GUIButton", {Record("Width", "1", ATTRIBUTE_INT)});
        Show(object);
        // Starts at a value that is neither 1 nor 2, so a hook that never ran is noticed when the
        // mode is compared.
        int seenMode = -1;
        // The edit is made from inside the object's write, because that is when the manager is in
        // the mode under test.
        object.m_Hook = [this, &seenMode]() {
            seenMode = Manager().GetSetMode();
            View().ItemEdited(CGUIViewIndex(2, 0), TextValue("42"));
        };
        if (mode == ADDING)
        {
            Manager().RefreshAttributes();
        }
        else
        {
            // The object is already shown, and a selection that names it again makes the manager
            // re-read it, which gives mode 2. RefreshAttributes in the other branch gives mode 1.
            qev::SelectionSubject selection;
            selection.SetSingleSelection(&object);
            Manager().SelectionChanged(&selection);
        }
        EXPECT_EQ(seenMode, mode == ADDING ? 1 : 2);
        // The three checks follow the edit to where it stops: the model shows 42, the record still
        // holds 1 and the object has read nothing.
        EXPECT_EQ(ModelText(2, 0), "42") << mode;
        EXPECT_EQ(ToUtf8(Manager().GetAttributes()[0].value), "1") << mode;
        EXPECT_EQ(object.m_uiReads, 0u) << mode;
        // Removed before the deselection, so that a further write of the object cannot edit the
        // view once more.
        object.m_Hook = nullptr;
        Manager().SelectObject(nullptr);
    }
}

TEST_F(AttributeViewTest, GroupsHideTheirRowsAndNestedGroupsKeepTheirOwnState)
{
    // Rows: 0 Outer, 1 a, 2 Inner, 3 b, 4 c, 5 d.
    ScriptedObject object("GUIButton",
                          {Record("Outer", "", ATTRIBUTE_COMMENT_TAG), Record("a", "1", ATTRIBUTE_INT),
                           Record("Inner", "", ATTRIBUTE_COMMENT_TAG), Record("b", "2", ATTRIBUTE_INT),
                           Record("/Inner", "", ATTRIBUTE_COMMENT_TAG), Record("c", "3", ATTRIBUTE_INT),
                           Record("/Outer", "", ATTRIBUTE_COMMENT_TAG), Record("d", "4", ATTRIBUTE_INT)});
    Show(object);
    // Eight records make six rows, since the two closing tags get none.
    ASSERT_EQ(View().GetRowCount(), 6u);
    EXPECT_EQ(HiddenRows(), std::set<Qo_UInt32>{});
    struct Case
    {
        Qo_UInt32 row;
        bool collapsed;
        std::set<Qo_UInt32> hidden;
    };
    // The steps build on one another. Collapsing Inner hides row 3, and collapsing Outer hides
    // rows 1 to 4. Opening Outer brings back all but row 3, because Inner is still collapsed, and
    // opening Inner then shows that one too. The last step collapses Outer with Inner open and
    // hides the same four rows as before.
    const Case cases[] = {{2, true, {3}}, {0, true, {1, 2, 3, 4}}, {0, false, {3}}, {2, false, {}}, {0, true, {1, 2, 3, 4}}};
    for (const Case& c : cases)
    {
        View().ItemEdited(CGUIViewIndex(0, c.row), CGUIValue(c.collapsed));
        EXPECT_EQ(HiddenRows(), c.hidden) << c.row << " " << c.collapsed;
        EXPECT_EQ(ModelText(0, c.row), c.collapsed ? "true" : "false");
        EXPECT_EQ(View().IsGroupCollapsed(c.row), c.collapsed) << c.row;
    }
    // Expanding and collapsing belongs to the view, so the object must not have been asked to read
    // its attributes.
    EXPECT_EQ(object.m_uiReads, 0u);

    // The states are kept by group tag: the next object with these groups
    // shows them collapsed again.
    View().ItemEdited(CGUIViewIndex(0, 0), CGUIValue(false));
    View().ItemEdited(CGUIViewIndex(0, 2), CGUIValue(true));
    // The second object has another class but the same script. It opens with Outer expanded and
    // Inner collapsed, as they were left, so the states are tied neither to the object nor to its
    // class.
    ScriptedObject other("GUIImage", object.m_Script);
    Show(other);
    EXPECT_EQ(HiddenRows(), std::set<Qo_UInt32>{3});
}

TEST_F(AttributeViewTest, AnEmptyListIsLoggedWhenTheGroupsAreRefreshed)
{
    // Nothing has been selected yet. The refresh reports by its return value that there was no
    // list to work on, and it does so again below for an object without records.
    EXPECT_FALSE(View().RefreshAllSubTrees());
    ScriptedObject object("GUIButton", {});
    Show(object);
    const std::vector<std::string> log = TakeLog();
    // The line is searched for and not compared with the whole log, so other lines written while
    // the object is shown do not matter.
    EXPECT_NE(std::find(log.begin(), log.end(), "ERROR: AttributeView::RefreshAllSubTrees: AttributeList is empty.\n"),
              log.end());
    EXPECT_FALSE(View().RefreshAllSubTrees());
}

TEST_F(AttributeViewTest, DeleteIsSwallowedAndTabWalksTheCellsThatTakeTheFocus)
{
    // A result of true means that the view has taken the key. Delete is taken even with no object
    // shown, while Escape is left to others.
    EXPECT_TRUE(View().DoKeyDown(GK_DELETE, 0));
    EXPECT_FALSE(View().DoKeyDown(GK_ESCAPE, 0));

    ScriptedObject object("GUIButton", {Record("A", "1", ATTRIBUTE_INT), Record("B", "2", ATTRIBUTE_INT),
                                        Record("C", "3", ATTRIBUTE_INT)});
    Show(object);
    const auto field = [this](Qo_UInt32 row) { return Cell(2, row)->GetObject(); };
    // The focus may sit on a part inside the cell's object, so descendants count as the row as
    // well. With the focus elsewhere the result is -1, which matches no case.
    const auto focussedRow = [this, &field]() -> int {
        const CGUIObject* pFocussed = Registry()->GetEventHandler()->GetFocussedObject();
        for (Qo_UInt32 row = 0; row < 3; ++row)
            if (pFocussed != nullptr && (pFocussed == field(row) || CGUIObject::IsDescendantOf(pFocussed, field(row))))
                return static_cast<int>(row);
        return -1;
    };
    struct Case
    {
        Qo_UInt32 from;
        int modifiers;
        int to;
    };
    // Without modifiers Tab goes down and wraps from row 2 to row 0. With 1 it goes up and wraps
    // from row 0 to row 2. With 3 it goes down again, as with none, so the bit of 1 turns the
    // direction only when it stands alone.
    const Case cases[] = {{0, 0, 1}, {1, 0, 2}, {2, 0, 0}, {0, 1, 2}, {2, 1, 1}, {0, 3, 1}, {2, 3, 0}};
    for (const Case& c : cases)
    {
        // The focus is set directly before each key, so a case does not depend on where the one
        // before it ended.
        ASSERT_TRUE(field(c.from)->RequestFocusRecursive()) << c.from;
        ASSERT_EQ(focussedRow(), static_cast<int>(c.from));
        EXPECT_TRUE(View().DoKeyDown(GK_TAB, c.modifiers));
        EXPECT_EQ(focussedRow(), c.to) << c.from << " " << c.modifiers;
    }
}

TEST_F(AttributeViewTest, RepeatedEntriesGetTheirButtonsAndTheCountAnAddButton)
{
    Manager().GetRepetitionManager()->Add(Qo_String("ItemCount"), {}, {Record("ItemValue", "0", ATTRIBUTE_INT)},
                                          false);
    const auto labels = [this](Qo_UInt32 row) {
        std::vector<std::string> texts;
        auto* pCell = dynamic_cast<qev::ViewItemRepetitionControlContainer*>(Cell(3, row));
        if (pCell == nullptr)
            return texts;
        // The labels are collected in the fixed order remove, down, up, and a button that is
        // missing adds nothing. The expected lists below depend on this order.
        for (CGUIButton* pButton : {pCell->GetRemoveButton(), pCell->GetDownButton(), pCell->GetUpButton()})
            if (pButton != nullptr)
                texts.push_back(ToUtf8(pButton->GetLabel()->GetText()));
        return texts;
    };
    struct Case
    {
        int count;
        std::vector<std::vector<std::string>> buttons;
    };
    // An entry has a down button unless it is the last and an up button unless it is the first. A
    // single entry is both and keeps only "-", and the middle one of three has all of them.
    const Case cases[] = {{1, {{"-"}}}, {2, {{"-", "v"}, {"-", "^"}}}, {3, {{"-", "v"}, {"-", "v", "^"}, {"-", "^"}}}};
    for (const Case& c : cases)
    {
        std::vector<qev::AttributeRecord> script{Record("ItemCount", std::to_string(c.count).c_str(), ATTRIBUTE_INT)};
        for (int i = 0; i < c.count; ++i)
            script.push_back(Record("ItemValue", std::to_string(i).c_str(), ATTRIBUTE_INT));
        // A group is only one when something follows it.
        script.push_back(Record("Tail", "0", ATTRIBUTE_INT));
        ScriptedObject object("GUIButton", script);
        Show(object);
        EXPECT_EQ(Describe(Cell(2, 0)), "button: add entry") << c.count;
        auto* pCount = dynamic_cast<CGUIButton*>(Cell(2, 0)->GetObject());
        ASSERT_NE(pCount, nullptr);
        // The count's display text.
        EXPECT_EQ(ToUtf8(pCount->GetLabel()->GetText()), ModelText(2, 0));
        // Searching backwards from position 0 can match only at the very start, so the display
        // text has to begin with the count, whatever follows it.
        EXPECT_EQ(ModelText(2, 0).rfind(std::to_string(c.count), 0), 0u) << ModelText(2, 0);
        EXPECT_EQ(Cell(3, 0), nullptr);
        // Row 0 holds the count, so entry i stands in row i + 1.
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(labels(static_cast<Qo_UInt32>(i + 1)), c.buttons[static_cast<size_t>(i)]) << c.count << " " << i;
        Manager().SelectObject(nullptr);
    }
}

TEST_F(AttributeViewTest, TheButtonsOfAnEntryCarryItsAttributeAndDirections)
{
    Manager().GetRepetitionManager()->Add(Qo_String("ItemCount"), {}, {Record("ItemValue", "0", ATTRIBUTE_INT)},
                                          false);
    ScriptedObject object("GUIButton", {Record("ItemCount", "3", ATTRIBUTE_INT), Record("ItemValue", "0", ATTRIBUTE_INT),
                                        Record("ItemValue", "1", ATTRIBUTE_INT), Record("ItemValue", "2", ATTRIBUTE_INT),
                                        Record("Tail", "0", ATTRIBUTE_INT)});
    Show(object);
    // Row 2 is the second of three entries. Only a middle entry has both move buttons, so all
    // three commands can be checked on one cell.
    auto* pMiddle = dynamic_cast<qev::ViewItemRepetitionControlContainer*>(Cell(3, 2));
    ASSERT_NE(pMiddle, nullptr);
    auto* pRemove = dynamic_cast<qev::RemoveRepeatedAttributeCmd*>(pMiddle->GetRemoveCommand().Get());
    auto* pDown = dynamic_cast<qev::MoveRepeatedAttributeCmd*>(pMiddle->GetDownCommand().Get());
    auto* pUp = dynamic_cast<qev::MoveRepeatedAttributeCmd*>(pMiddle->GetUpCommand().Get());
    ASSERT_NE(pRemove, nullptr);
    ASSERT_NE(pDown, nullptr);
    ASSERT_NE(pUp, nullptr);
    // The index counts the rows of the whole list with the count in row 0, so it is 2 for the
    // second entry and not its place within the group.
    EXPECT_EQ(pRemove->GetAttribute().index, 2);
    EXPECT_EQ(pRemove->GetAttribute().position, Manager().GetAttributeIndex(Manager().GetAttributeByIndex(2)).position);
    // Direction 0 moves an entry down and 1 moves it up.
    EXPECT_EQ(pDown->GetDirection(), 0);
    EXPECT_EQ(pUp->GetDirection(), 1);
    EXPECT_EQ(pDown->GetAttribute().index, 2);
    // The buttons must hold the very command objects that the container returns. Otherwise the
    // checks above would say nothing about what a click runs.
    EXPECT_EQ(pMiddle->GetDownButton()->GetCommand(), pDown);
    EXPECT_EQ(pMiddle->GetUpButton()->GetCommand(), pUp);
    EXPECT_EQ(pMiddle->GetRemoveButton()->GetCommand(), pRemove);
}

TEST_F(AttributeViewTest, TheToolTipOfAnAttributeNameExplainsTheAttributeOfItsGroup)
{
    // The description is filed under the tag of the enclosing group, Outer, and not under the
    // object's class. The tool tip therefore has to find the group of a row before it can look up
    // the text.
    Manager().GetAttributeValueManager()->AddMapping(Qo_String("Outer"), Qo_String("alpha"),
                                                     Qo_String("How far alpha reaches"), 0, 9);
    // Rows: 0 Head, 1 Outer, 2 alpha, 3 beta.
    ScriptedObject object("GUIButton", {Record("Head", "0", ATTRIBUTE_INT), Record("Outer", "", ATTRIBUTE_COMMENT_TAG),
                                        Record("alpha", "1", ATTRIBUTE_INT), Record("beta", "2", ATTRIBUTE_INT),
                                        Record("/Outer", "", ATTRIBUTE_COMMENT_TAG), Record("Tail", "3", ATTRIBUTE_INT)});
    Show(object);
    auto* pToolTip = dynamic_cast<qev::ToolTip*>(m_pGui->GetObjectByID(qev::ToolTip::OBJECT_ID, false));
    ASSERT_NE(pToolTip, nullptr);
    struct Case
    {
        Qo_UInt32 column;
        Qo_UInt32 row;
        bool described;
    };
    // Beta has no description; the value column shows none either.
    const Case cases[] = {{1, 2, true}, {1, 3, false}, {2, 2, false}};
    for (const Case& c : cases)
    {
        const CGUIRect cell = View().GetCellRect(CGUIViewIndex(c.column, c.row));
        CGUICompositeObject* pBody = View().GetBody();
        const int iX = static_cast<int>(pBody->GetCurrentAbsXPos() + cell.x1 + 5.0f);
        const int iY = static_cast<int>(pBody->GetCurrentAbsYPos() + cell.y1 + 5.0f);
        CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, iX, iY, false, false);
        // The move goes through the event handler, so the cell under the pointer is found as it
        // would be for a real mouse. The point lies 5 units inside the cell.
        Registry()->GetEventHandler()->HandleEvent(&move);
        // Hides what the case before may have shown, then asks for the tool tip directly.
        pToolTip->Hide();
        pToolTip->ShowToolTip();
        // A hidden tool tip and one with another text count alike as not described, so stale text
        // in a hidden one cannot pass for a description.
        const bool bShown = !pToolTip->IsInvisible() && ToUtf8(pToolTip->GetShownText()) == "How far alpha reaches";
        EXPECT_EQ(bShown, c.described) << c.column << " " << c.row;
    }
}

} // namespace attribute_view_test
