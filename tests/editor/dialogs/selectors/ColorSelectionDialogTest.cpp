// The colour picker as the user meets it: opened through the editor's show
// commands for an attribute of the selected object or for a colour control
// of another window, its palette squares, recent squares, sliders and
// buttons pressed through the event handler.

#include "AttributeManager.h"
#include "AttributeRecord.h"
#include "CGUIBaseInputField.h"
#include "CGUIButton.h"
#include "CGUIEdit.h"
#include "CGUIEventHandler.h"
#include "CGUIGeometryObject.h"
#include "CGUIGroupContainer.h"
#include "CGUIInputField.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "CGUISlider.h"
#include "CGUIValue.h"
#include "ColorSelectionDialog.h"
#include "CommonHelpers.h"
#include "DialogManager.h"
#include "HelpLinkMap.h"
#include "NewProjectEditorTest.h"
#include "PropertyIDManager.h"
#include "ShowColorSelectionForAttributeCmd.h"
#include "ShowColorSelectionForObjectCmd.h"
#include "SelectedAttribute.h"
#include "TabFocusingBHVR.h"
#include "Window.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace color_selection_dialog_test
{

// Both the key under which the dialog manager knows the picker and the object ID of its window.
constexpr Qo_Int32 PICKER_ID = 891;

// The colour that the editor's standard colour table holds for an ID.
Qo_UInt32 TableColor(int id)
{
    // Read while the test runs, so the expectations follow the colour table and no palette colour
    // is written out in the tests.
    return CGUIComponentRegistry::GetInstance()->GetResourceManager()->GetColorValue(id);
}

// An editor large enough to show the whole picker, a project whose shown
// dialog "Main" holds a square (a colour attribute) and a frame (a
// hexadecimal one), and a history that records from here on.
class ColorSelectionDialogTest : public NewProjectEditorTest
{
protected:
    // The editor comes first, then the dialog, then the objects in it. Recording starts last, so
    // that building the project leaves no undo step behind.
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        // Clicks are sent to positions on the screen, so the window of 540 by 600 must lie within
        // the editor's area with all its controls.
        StartEditor(nullptr, 1280, 1024);
        ASSERT_TRUE(Dialogs().AddDialog(Utf8Text("Main"), 200.0f, 100.0f, 0));
        // AddDialog has made the new dialog the current one, so no ShowDialog is needed before
        // objects are put into it.
        auto* pShown = static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
        // The fill colour is the starting point of most tests here: alpha 255, red 0, green 255,
        // blue 0.
        m_pSquare = new CGUIGeometryObject(pShown, 100.0f, 10.0f, 40.0f, 40.0f, 0xFF00FF00u,
                                           CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
        m_pFrame = new CGUIGroupContainer(pShown, 10.0f, 10.0f, 80.0f, 60.0f, 0);
        m_pFrame->SetFrameColor(0x80102030u);
        Record();
    }
    void TearDown() override
    {
        // Takes the selection away while the object still exists, so that the attribute manager is
        // not left with an object that goes away with the project.
        Attributes().SelectObject(nullptr);
        NewProjectEditorTest::TearDown();
    }

    // Returns the whole log. Comparing it with an empty vector makes a failing test print the
    // lines it found.
    std::vector<std::string> Errors() { return m_Log.lines; }

    // Makes the present state the zero point for the undo checks: a stack size of 0 after previews
    // and of 1 after OK both count from here. Commands still queued and lines already logged are
    // dropped too, so they cannot show up in a test.
    void Record()
    {
        Undo().ClearUndoList(true);
        Undo().SetRecording(true);
        Undo().StoreDialogState();
        Handler().RemoveAllCommands();
        m_Log.lines.clear();
    }

    static CGUICommandHandler& Handler() { return *CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }
    static CGUIEventHandler& Events() { return *CGUIComponentRegistry::GetInstance()->GetEventHandler(); }
    qev::AttributeManager& Attributes() { return *m_pGui->GetQEVController()->GetAttributeManager(); }
    qev::DialogManager& Picking() { return *m_pGui->GetDialogManager(); }
    qev::ColorSelectionDialog& Picker()
    {
        return *dynamic_cast<qev::ColorSelectionDialog*>(Picking().GetDialog(PICKER_ID));
    }
    qev::Window& PickerWindow() { return *dynamic_cast<qev::Window*>(Picking().GetDialogWindow(PICKER_ID)); }
    // Visible alone is not enough: the picker must also be modal, that is, keep the other windows
    // from being used.
    bool PickerOpen() { return !PickerWindow().IsInvisible() && Picking().IsModal(PICKER_ID); }
    // Searches the whole editor by ID. The picker's controls do not exist before its first show,
    // so a test has to open the picker before asking for one of them.
    template <typename T>
    T& Control(ObjectHandle_t id)
    {
        auto* pControl = dynamic_cast<T*>(m_pGui->GetObjectByID(id, false));
        EXPECT_NE(pControl, nullptr) << id;
        return *pControl;
    }
    // The sliders have consecutive IDs in the order of the colour's bytes from the top: 0 alpha, 1
    // red, 2 green, 3 blue.
    CGUISlider& Slider(int k) { return Control<CGUISlider>(qev::ColorSelectionDialog::FIRST_SLIDER_ID + k); }
    CGUIBaseInputField& HexField() { return Control<CGUIBaseInputField>(qev::ColorSelectionDialog::HEX_FIELD_ID); }
    CGUIGeometryObject& Preview() { return Control<CGUIGeometryObject>(qev::ColorSelectionDialog::PREVIEW_ID); }

    // The object of a kind among the composite's children at that place.
    template <typename T>
    static T* ChildAt(const CGUICompositeObject& parent, float fX, float fY)
    {
        for (CGUIObject* pChild : parent.GetChildrenInOrder())
        {
            auto* pFound = dynamic_cast<T*>(pChild);
            // The place is compared exactly, so the caller has to compute it just as the picker's
            // layout does. Type and place must both fit, the first such child is returned, and
            // null means there is none.
            if (pFound != nullptr && pChild->GetXPos() == fX && pChild->GetYPos() == fY)
                return pFound;
        }
        return nullptr;
    }
    CGUICompositeObject& ClientArea() { return *PickerWindow().GetClientArea(); }
    // Finds the palette, centred for a width of 500, and in it the square by its place. Squares
    // are 24 apart and start 20 below the palette's top: row 3, column 2 lies at x 48, y 92.
    CGUIGeometryObject* PaletteSquare(int iRow, int iColumn)
    {
        auto* pPalette = ChildAt<CGUICompositeObject>(ClientArea(), (ClientArea().GetWidth() - 500.0f) / 2.0f, 110.0f);
        EXPECT_NE(pPalette, nullptr);
        return ChildAt<CGUIGeometryObject>(*pPalette, 24.0f * static_cast<float>(iColumn),
                                           20.0f + 24.0f * static_cast<float>(iRow));
    }
    // Two rows of 16 squares, 25 apart: square 15 ends the first row at x 375, y 0, and square 16
    // begins the second at x 0, y 25.
    CGUIGeometryObject* RecentSquare(int i)
    {
        // Right of the current colour's caption, which it must not cover.
        auto* pRecent = ChildAt<CGUICompositeObject>(*Preview().GetParent(), 128.0f, 22.0f);
        EXPECT_NE(pRecent, nullptr);
        return ChildAt<CGUIGeometryObject>(*pRecent, 25.0f * static_cast<float>(i % 16),
                                           25.0f * static_cast<float>(i / 16));
    }
    // The four value fields beside the sliders, top to bottom.
    std::vector<std::string> ValueFields()
    {
        std::vector<std::string> texts;
        for (int k = 0; k < 4; ++k)
        {
            // The fields are found by place, 30 apart in the parent of the sliders, so k = 2 looks
            // at y 60. A missing field ends the loop early, and the shorter list makes the
            // caller's comparison fail.
            auto* pField = ChildAt<CGUIBaseInputField>(*Slider(0).GetParent(), 310.0f, 30.0f * static_cast<float>(k));
            EXPECT_NE(pField, nullptr);
            if (pField == nullptr)
                return texts;
            // The fields only show values. The colour is changed through the sliders, the
            // hexadecimal field and the squares.
            EXPECT_TRUE(pField->IsGrayedOut());
            texts.push_back(ToUtf8(pField->GetText()));
        }
        return texts;
    }
    std::vector<int> SliderValues()
    {
        std::vector<int> values;
        for (int k = 0; k < 4; ++k)
            values.push_back(Slider(k).GetRange().GetValue());
        return values;
    }

    // Shows the object's attributes and gives the index record of the tag.
    qev::AttributeIndex Target(CGUIObject* pObject, const char* tag)
    {
        return SelectedAttribute(Attributes(), pObject, tag);
    }
    std::string ValueOf(const qev::AttributeIndex& index) { return SelectedAttributeValue(Attributes(), index); }
    qev::AttributeIndex OpenForFill()
    {
        const qev::AttributeIndex fill = Target(m_pSquare, "FillColor");
        // The command is carried out directly and not queued, so the picker is open when the next
        // line checks it. The index goes back to the caller, who uses it to read the attribute
        // afterwards.
        qev::ShowColorSelectionForAttributeCmd(fill).Do();
        EXPECT_TRUE(PickerOpen());
        return fill;
    }

    // A main-loop turn: what the picker queued reaches its target.
    void RunQueued() { Handler().Process(); }

    // Lets callers build the event within the call. It lives until HandleEvent returns, so the
    // pointer is good for no longer than that.
    void Send(CGUIEvent&& event) { Events().HandleEvent(&event); }
    CGUIRect Place(const CGUIObject& object)
    {
        // Moves the time on, so that two clicks on the same object do not count as a double click.
        m_pEditor->Clock().Advance(2000);
        // The picker may just have been opened or moved, and the rectangle is right only after the
        // geometry has been worked out again.
        m_pGui->UpdateGeometryRecursive();
        return object.GetCurrentAbsRect();
    }
    // Sends the events as they are. The caller gets the coordinates from Place, which also puts
    // the time between two clicks.
    void ClickAt(int x, int y)
    {
        Send(CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, 0, x, y, true, false));
        Send(CGUIMouseEvent(CGUIEvent::LBUTTON_UP, 0, x, y, false, false));
    }
    // A press and a release at the object's centre, far apart in time from
    // the last click.
    void Click(const CGUIObject& object)
    {
        const CGUIRect area = Place(object);
        ClickAt(static_cast<int>((area.x1 + area.x2) / 2), static_cast<int>((area.y1 + area.y2) / 2));
    }
    // A press on the object and a move far beyond the click distance before
    // the release: a drag without click.
    void Drag(const CGUIObject& object)
    {
        const CGUIRect area = Place(object);
        const int x = static_cast<int>((area.x1 + area.x2) / 2);
        const int y = static_cast<int>((area.y1 + area.y2) / 2);
        Send(CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, 0, x, y, true, false));
        // The button counts as held during the move and as released in the last event, both 60
        // below the press.
        Send(CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, 0, x, y + 60, true, false));
        Send(CGUIMouseEvent(CGUIEvent::LBUTTON_UP, 0, x, y + 60, false, false));
    }
    void Key(int iKey)
    {
        Send(CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, iKey));
        Send(CGUIKeyboardEvent(CGUIEvent::KEY_UP, 0, 0, iKey));
    }
    // Typing starts with the field's whole text selected.
    void Type(const std::string& text)
    {
        // Only the first call after the focus replaces the selected text. A second call appends,
        // which the test of the hexadecimal field needs to type its tenth character separately.
        for (char c : text)
            Send(CGUIKeyboardEvent(CGUIEvent::CHARACTER, 0, c, 0));
    }

    // Both objects are children of the shown dialog and are created in SetUp; nothing here deletes
    // them.
    CGUIGeometryObject* m_pSquare = nullptr;
    CGUIGroupContainer* m_pFrame = nullptr;
};

TEST_F(ColorSelectionDialogTest, TheControlsAreBuiltOnTheFirstShow)
{
    // Asked through GetObjectByID and not through Control, because a missing object is the
    // expected answer here.
    EXPECT_EQ(m_pGui->GetObjectByID(qev::ColorSelectionDialog::PREVIEW_ID, false), nullptr);
    EXPECT_EQ(PickerWindow().GetClientArea()->GetChildrenInOrder().size(), 0u);
    // -7 is a value the answer cannot be confused with. The picker answers with opaque black
    // although it has not been shown yet; the value is signed, hence the cast before the
    // comparison.
    qev::DialogValue_t color(-7);
    Picking().GetDialogResult(PICKER_ID, Qo_String("Color"), color);
    EXPECT_EQ(static_cast<Qo_UInt32>(color.value), 0xFF000000u);

    OpenForFill();
    const size_t children = PickerWindow().GetClientArea()->GetChildrenInOrder().size();
    EXPECT_GT(children, 0u);
    Click(Control<CGUIButton>(qev::ColorSelectionDialog::CANCEL_BUTTON_ID));
    RunQueued();
    OpenForFill();
    // The same number of children as after the first opening: the controls are built once and used
    // again.
    EXPECT_EQ(PickerWindow().GetClientArea()->GetChildrenInOrder().size(), children);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ColorSelectionDialogTest, TheWindowHoldsPreviewPaletteRecentColoursSlidersAndButtons)
{
    OpenForFill();
    qev::Window& window = PickerWindow();
    EXPECT_EQ(window.GetObjectID(), PICKER_ID);
    EXPECT_EQ(window.GetFlags(), 0x201u);
    EXPECT_EQ(window.GetWidth(), 540.0f);
    EXPECT_EQ(window.GetHeight(), 600.0f);
    EXPECT_EQ(ToUtf8(window.GetTitle()), "Select Colour");
    Qo_String link;
    EXPECT_TRUE(HelpLinkMap::GetLink(PICKER_ID, link));
    EXPECT_EQ(ToUtf8(link), "qev-manual/windows/attribute#colors");

    EXPECT_EQ(Preview().GetXPos(), 18.0f);
    EXPECT_EQ(Preview().GetYPos(), 22.0f);
    EXPECT_EQ(Preview().GetWidth(), 64.0f);
    EXPECT_EQ(Preview().GetColor(CGUIGeometryObject::BORDER_COLOR), 0xFF000000u);
    auto& add = Control<CGUIButton>(qev::ColorSelectionDialog::ADD_RECENT_BUTTON_ID);
    // The button is centred for a width of 95 and moved right by 50, then rounded down to a whole
    // pixel.
    EXPECT_EQ(add.GetXPos(), std::floor((ClientArea().GetWidth() - 95.0f) / 2.0f + 50.0f));
    // Inside the current colour's area of 100 pixels.
    EXPECT_EQ(add.GetYPos(), 78.0f);
    EXPECT_EQ(ToUtf8(add.GetLabel()->GetText()), "Add to Recent");
    EXPECT_EQ(ToUtf8(Control<CGUIButton>(qev::ColorSelectionDialog::OK_BUTTON_ID).GetLabel()->GetText()), "OK");
    EXPECT_EQ(ToUtf8(Control<CGUIButton>(qev::ColorSelectionDialog::CANCEL_BUTTON_ID).GetLabel()->GetText()),
              "Cancel");

    // Column by column: the colour IDs 1 to 10 down the first column.
    struct Cell
    {
        int row;
        int column;
        int colorID;
    };
    // The ID is row + 10 * column + 1: row 3, column 2 gives 24, and the last square, row 9,
    // column 19, gives 200. The cells are the corners of the palette and two places between them.
    const Cell cells[] = {{0, 0, 1}, {9, 0, 10}, {0, 1, 11}, {3, 2, 24}, {0, 19, 191}, {9, 19, 200}};
    for (const Cell& c : cells)
    {
        EXPECT_EQ(Picker().GetPaletteColorID(c.row, c.column), c.colorID) << c.colorID;
        CGUIGeometryObject* pSquare = PaletteSquare(c.row, c.column);
        // Stops the test for a square that is not where the layout puts it, before the pointer is
        // used.
        ASSERT_NE(pSquare, nullptr) << c.colorID;
        EXPECT_EQ(pSquare->GetFillColor(), TableColor(c.colorID)) << c.colorID;
        EXPECT_EQ(pSquare->GetWidth(), 24.0f);
        EXPECT_EQ(pSquare->GetColor(CGUIGeometryObject::BORDER_COLOR), 0xFF000000u);
    }
    // A new project's recent colours are black.
    for (int i : {0, 15, 16, 31})
    {
        // The indices are the first and last square of each of the two rows.
        ASSERT_NE(RecentSquare(i), nullptr) << i;
        EXPECT_EQ(RecentSquare(i)->GetFillColor(), 0xFF000000u) << i;
    }

    std::vector<int> sliderRanges;
    for (int k = 0; k < 4; ++k)
        sliderRanges.push_back(Slider(k).GetRange().GetMaxValue());
    EXPECT_EQ(sliderRanges, (std::vector<int>{255, 255, 255, 255}));

    auto* pKeys = dynamic_cast<qev::TabFocusingBHVR*>(window.GetBehaviour());
    ASSERT_NE(pKeys, nullptr);
    // The IDs are plain numbers here, so renumbering the picker's controls fails this test,
    // although tests that use the constants would go on passing. Both buttons also end the tab
    // order below.
    EXPECT_EQ(pKeys->GetCancelObjectID(), 900);
    EXPECT_EQ(pKeys->GetConfirmObjectID(), 899);
    std::vector<ObjectHandle_t> order;
    for (const auto* pNode = pKeys->GetTabOrder().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        order.push_back(pNode->m_Element);
    EXPECT_EQ(order, (std::vector<ObjectHandle_t>{892, 894, 895, 896, 897, 898, 899, 900}));
}

TEST_F(ColorSelectionDialogTest, OpeningForAnAttributeShowsItsColourInEveryControl)
{
    const qev::AttributeIndex fill = OpenForFill();
    EXPECT_EQ(ValueOf(fill), "0xFF00FF00");
    EXPECT_EQ(Picker().GetCurrentColor(), 0xFF00FF00u);
    EXPECT_EQ(Preview().GetFillColor(), 0xFF00FF00u);
    // 0xFF00FF00 split into its bytes, alpha first. The fields show the same four values, with
    // alpha as a percentage: 255 is "100%".
    EXPECT_EQ(SliderValues(), (std::vector<int>{255, 0, 255, 0}));
    EXPECT_EQ(ValueFields(), (std::vector<std::string>{"100%", "0", "255", "0"}));
    EXPECT_EQ(ToUtf8(HexField().GetText()), "0xFF00FF00");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ColorSelectionDialogTest, TheAttributesTextDecidesTheStartingColour)
{
    struct Case
    {
        const char* name;
        CGUIObject* pObject;
        const char* tag;
        // Empty: the attribute's own text.
        std::string text;
        // For another type than the attribute's own.
        Qo_Int32 type;
        Qo_UInt32 expected;
        // Whether a palette square is previewed before Cancel.
        bool bPreview;
    };
    // The colour the picker holds before each opening. Where a case expects BEFORE, the
    // attribute's text gave no colour and the picker has to keep what it had.
    constexpr Qo_UInt32 BEFORE = 0xFF0A0B0Cu;
    // Sets the attribute's text if the case has one, opens the picker and checks the starting
    // colour, previews a square if asked to, then cancels and expects the text from before the
    // opening.
    const auto check = [&](const Case& c) {
        qev::AttributeIndex index = Target(c.pObject, c.tag);
        if (!c.text.empty())
        {
            Attributes().ChangeAttribute(index, Utf8Text(c.text));
            Attributes().UpdateObject(false);
        }
        const std::string text = ValueOf(index);
        Picker().SetCurrentColor(BEFORE);
        // Drops what setting the colour may have queued, so that BEFORE is not written into an
        // attribute when the queue runs.
        Handler().RemoveAllCommands();
        // Changes the type in the local index alone. The attribute itself keeps its own type, and
        // 0 leaves the index as it is.
        if (c.type != 0)
            index.type = c.type;
        qev::ShowColorSelectionForAttributeCmd(index).Do();
        EXPECT_EQ(ToUtf8(Picker().GetRestoreText()), text) << c.name;
        EXPECT_EQ(Picker().GetCurrentColor(), c.expected) << c.name;
        EXPECT_EQ(ToUtf8(HexField().GetText()), ToUtf8(CommonHelpers::ToHexString(c.expected))) << c.name;

        // Cancel, also after a preview, puts the text back as it was.
        Handler().RemoveAllCommands();
        if (c.bPreview)
        {
            // Row 4, column 4 has the colour ID 4 + 40 + 1 = 45, which is the one expected in the
            // attribute below.
            Click(*PaletteSquare(4, 4));
            RunQueued();
            // Read through a new index, since the local one may carry the type of the case instead
            // of the attribute's own.
            EXPECT_EQ(ValueOf(Target(c.pObject, c.tag)), ToUtf8(CommonHelpers::ToHexString(TableColor(45))))
                << c.name;
        }
        Click(Control<CGUIButton>(qev::ColorSelectionDialog::CANCEL_BUTTON_ID));
        RunQueued();
        EXPECT_FALSE(PickerOpen()) << c.name;
        EXPECT_EQ(ValueOf(Target(c.pObject, c.tag)), text) << c.name;
    };
    // The project has no global property of its own yet: no number is one.
    const Case before[] = {
        {"hexadecimal number", m_pSquare, "FillColor", "0x80FF0000", 0, 0x80FF0000u, true},
        {"hexadecimal attribute", m_pFrame, "FrameColor", "0x44332211", 0, 0x44332211u, true},
        {"colour ID type", m_pSquare, "FillColor", "0x11223344", qev::ATTRIBUTE_COLOR_ID, BEFORE, true},
        {"a number above the property IDs", m_pSquare, "PrimitiveShape", "", 0, BEFORE, false},
        {"not a whole number", m_pSquare, "XPos", "", qev::ATTRIBUTE_INT, BEFORE, false},
    };
    // The cases with PrimitiveShape and XPos go without a preview, so no colour text is written
    // into an attribute that is no colour.
    for (const Case& c : before)
        check(c);
    // Neither the previews nor the cancels have left an undo step.
    EXPECT_EQ(Undo().GetStackSize(), 0u);

    const unsigned uiProperty =
        Workspace().GetPropertyIDM()->AddProperty(CGUIValue(static_cast<int>(0xFF123456u)), Utf8Text("Accent"));
    // The attribute holds the property's number as text. The picker starts with the colour behind
    // it, and Cancel has to put the number back, not the colour, or the attribute would lose its
    // tie to the property.
    check({"the ID of a project property", m_pSquare, "FillColor", std::to_string(uiProperty), 0, 0xFF123456u, true});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ColorSelectionDialogTest, APaletteSquarePreviewsItsColourAndOkKeepsItAsOneUndoStep)
{
    const qev::AttributeIndex fill = OpenForFill();
    struct Case
    {
        int row;
        int column;
    };
    // The attribute follows every square at once; nothing is recorded yet.
    for (const Case& c : {Case{2, 3}, Case{9, 19}, Case{0, 7}})
    {
        Click(*PaletteSquare(c.row, c.column));
        // The three squares give the IDs 33, 200 and 71. The last of them is the one that OK keeps
        // below.
        const Qo_UInt32 uiColor = TableColor(c.row + 10 * c.column + 1);
        EXPECT_EQ(Picker().GetCurrentColor(), uiColor);
        EXPECT_EQ(ToUtf8(HexField().GetText()), ToUtf8(CommonHelpers::ToHexString(uiColor)));
        // The picker's own colour changes during the click, but the attribute and the object
        // follow when the queue runs.
        RunQueued();
        EXPECT_EQ(ValueOf(fill), ToUtf8(CommonHelpers::ToHexString(uiColor)));
        EXPECT_EQ(m_pSquare->GetFillColor(), uiColor);
        EXPECT_TRUE(PickerOpen());
    }
    EXPECT_EQ(Undo().GetStackSize(), 0u);

    Click(Control<CGUIButton>(qev::ColorSelectionDialog::OK_BUTTON_ID));
    RunQueued();
    EXPECT_FALSE(PickerOpen());
    EXPECT_EQ(ValueOf(fill), ToUtf8(CommonHelpers::ToHexString(TableColor(71))));
    EXPECT_EQ(m_pSquare->GetFillColor(), TableColor(71));
    // Three previews and OK count as one step, so a single undo leads back to the colour from
    // before the picker was opened.
    EXPECT_EQ(Undo().GetStackSize(), 1u);
}

TEST_F(ColorSelectionDialogTest, TheSlidersMakeTheColourFromTheirFourBytes)
{
    const qev::AttributeIndex fill = OpenForFill();
    struct Case
    {
        const char* name;
        int channel;
        // Where on the slider's track, from its left end.
        bool bRightEnd;
        std::vector<int> values;
        Qo_UInt32 expected;
        std::vector<std::string> fields;
    };
    // The cases build on one another and their order matters: 0xFF00FF00 becomes 0xFFFFFF00, then
    // 0x00FFFF00, 0x00FF0000 and last 0x00FF00FF. In each case one byte changes and the other
    // three must stay.
    const Case cases[] = {
        {"red up", 1, true, {255, 255, 255, 0}, 0xFFFFFF00u, {"100%", "255", "255", "0"}},
        {"alpha down", 0, false, {0, 255, 255, 0}, 0x00FFFF00u, {"0%", "255", "255", "0"}},
        {"green down", 2, false, {0, 255, 0, 0}, 0x00FF0000u, {"0%", "255", "0", "0"}},
        {"blue up", 3, true, {0, 255, 0, 255}, 0x00FF00FFu, {"0%", "255", "0", "255"}},
    };
    for (const Case& c : cases)
    {
        const CGUIRect track = Place(Slider(c.channel));
        // One pixel inside the end of the track, so that the click still hits the slider and sets
        // the end of its range.
        ClickAt(static_cast<int>(c.bRightEnd ? track.x2 - 1 : track.x1 + 1),
                static_cast<int>((track.y1 + track.y2) / 2));
        EXPECT_EQ(SliderValues(), c.values) << c.name;
        EXPECT_EQ(Picker().GetCurrentColor(), c.expected) << c.name;
        EXPECT_EQ(ValueFields(), c.fields) << c.name;
        RunQueued();
        EXPECT_EQ(ValueOf(fill), ToUtf8(CommonHelpers::ToHexString(c.expected))) << c.name;
    }
    // A place within the track: the colour takes the slider's value.
    const CGUIRect track = Place(Slider(2));
    ClickAt(static_cast<int>(track.x1 + (track.x2 - track.x1) / 3), static_cast<int>((track.y1 + track.y2) / 2));
    // The value depends on the width of the track in pixels, so the test reads it from the slider
    // and demands just that it lies between the ends.
    const int iGreen = Slider(2).GetRange().GetValue();
    EXPECT_GT(iGreen, 0);
    EXPECT_LT(iGreen, 255);
    // Green is 0 after the cases above, so adding the shifted value fills that byte alone: a green
    // of 85 would give 0x00FF55FF.
    EXPECT_EQ(Picker().GetCurrentColor(), 0x00FF00FFu + (static_cast<Qo_UInt32>(iGreen) << 8));
    EXPECT_EQ(ValueFields().at(2), std::to_string(iGreen));

    Click(Control<CGUIButton>(qev::ColorSelectionDialog::OK_BUTTON_ID));
    RunQueued();
    EXPECT_EQ(ValueOf(fill), ToUtf8(CommonHelpers::ToHexString(0x00FF00FFu + (static_cast<Qo_UInt32>(iGreen) << 8))));
    // Five clicks on sliders and OK are still a single undo step.
    EXPECT_EQ(Undo().GetStackSize(), 1u);
}

TEST_F(ColorSelectionDialogTest, TheAlphaFieldShowsAPercentage)
{
    OpenForFill();
    struct Case
    {
        Qo_UInt32 alpha;
        const char* shown;
    };
    // The percentage is cut, not rounded: 254 * 100 / 255 is about 99.6 and shows as 99%, so 100%
    // is kept for the full 255. An alpha of 1 is about 0.4 and shows as 0%.
    const Case cases[] = {{0, "0%"}, {1, "0%"}, {128, "50%"}, {254, "99%"}, {255, "100%"}};
    for (const Case& c : cases)
    {
        Picker().SetCurrentColor((c.alpha << 24) | 0x123456u);
        EXPECT_EQ(ValueFields().at(0), c.shown) << c.alpha;
        EXPECT_EQ(Slider(0).GetRange().GetValue(), static_cast<int>(c.alpha));
    }
}

TEST_F(ColorSelectionDialogTest, TheHexadecimalFieldTakesTextsOfTenCharacters)
{
    const qev::AttributeIndex fill = OpenForFill();
    // Typed into the field: the colour changes at the tenth character and
    // the field is written anew in upper case.
    HexField().RequestFocus();
    Type("0xff0000f");
    EXPECT_EQ(ToUtf8(HexField().GetText()), "0xff0000f");
    // Nine characters are in the field, and the colour is still the one the picker was opened
    // with.
    EXPECT_EQ(Picker().GetCurrentColor(), 0xFF00FF00u);
    Type("f");
    EXPECT_EQ(Picker().GetCurrentColor(), 0xFF0000FFu);
    EXPECT_EQ(ToUtf8(HexField().GetText()), "0xFF0000FF");
    EXPECT_EQ(SliderValues(), (std::vector<int>{255, 0, 0, 255}));
    RunQueued();
    EXPECT_EQ(ValueOf(fill), "0xFF0000FF");

    struct Case
    {
        const char* text;
        Qo_UInt32 expected;
    };
    // The cases share one picker, so the second and third expect the colour that the first one
    // set. 4278190335 is 0xFF0000FF written in decimal and has ten digits.
    const Case cases[] = {
        {"0x12345678", 0x12345678u},
        // Nine and eleven characters change nothing.
        {"0x1234567", 0x12345678u},
        {"0x123456789", 0x12345678u},
        // Ten decimal digits count as a decimal number.
        {"4278190335", 0xFF0000FFu},
    };
    for (const Case& c : cases)
    {
        // Setting the text takes the same way as typing it: the picker reacts to the change of the
        // field.
        HexField().SetText(Qo_String(c.text));
        EXPECT_EQ(Picker().GetCurrentColor(), c.expected) << c.text;
        EXPECT_EQ(Preview().GetFillColor(), c.expected) << c.text;
    }
    // The decimal text was accepted and then replaced by the hexadecimal form of the same colour.
    EXPECT_EQ(ToUtf8(HexField().GetText()), "0xFF0000FF");
}

TEST_F(ColorSelectionDialogTest, TheCurrentColourAgainQueuesNoPreview)
{
    // The swatch is put straight into the editor's window and not into a dialog of the project.
    // The command is given its ID, 5001, and finds it through that.
    auto* pSwatch = new CGUIGeometryObject(m_pGui.get(), 0.0f, 0.0f, 20.0f, 20.0f, 0xFF445566u,
                                           CGUIGeometryObject::RECTANGLE, 1.0f, true, 5001);
    qev::ShowColorSelectionForObjectCmd(5001).Do();
    ASSERT_TRUE(PickerOpen());
    EXPECT_EQ(ToUtf8(Picker().GetRestoreText()), "0xFF445566");
    EXPECT_EQ(Picker().GetCurrentColor(), 0xFF445566u);

    // A drag selects like a click.
    Drag(*PaletteSquare(1, 2));
    // Row 1, column 2 has the colour ID 1 + 20 + 1 = 22.
    EXPECT_EQ(Picker().GetCurrentColor(), TableColor(22));
    RunQueued();
    EXPECT_EQ(pSwatch->GetFillColor(), TableColor(22));

    // Changes the swatch without the picker knowing. Had choosing the same square again queued a
    // preview, the swatch would be back at colour 22 after the queue runs.
    pSwatch->SetFillColor(0xFF010101u);
    Click(*PaletteSquare(1, 2));
    Drag(*PaletteSquare(1, 2));
    RunQueued();
    EXPECT_EQ(pSwatch->GetFillColor(), 0xFF010101u);

    // Escape cancels: the control gets back what it showed.
    Click(*PaletteSquare(5, 5));
    RunQueued();
    EXPECT_EQ(pSwatch->GetFillColor(), TableColor(56));
    Key(GK_ESCAPE);
    RunQueued();
    EXPECT_FALSE(PickerOpen());
    // The text to restore was taken at the opening, so the swatch returns to 0xFF445566 and not to
    // the 0xFF010101 set in between.
    EXPECT_EQ(pSwatch->GetFillColor(), 0xFF445566u);
    EXPECT_EQ(Undo().GetStackSize(), 0u);
}

TEST_F(ColorSelectionDialogTest, AnInputFieldOfAnotherWindowGetsTheColourAsText)
{
    // The second kind of target: the starting colour is read from the field's text, and previews
    // are written back as hexadecimal text.
    auto* pField = new CGUIInputField(m_pGui.get(), 0.0f, 30.0f, 100.0f, 20.0f, Qo_String("0x01020304"),
                                     CGUIEdit::AC_ALL, 5002);
    qev::ShowColorSelectionForObjectCmd(5002).Do();
    EXPECT_EQ(Picker().GetCurrentColor(), 0x01020304u);
    Click(*PaletteSquare(0, 1));
    RunQueued();
    EXPECT_EQ(ToUtf8(pField->GetText()), ToUtf8(CommonHelpers::ToHexString(TableColor(11))));
    Click(Control<CGUIButton>(qev::ColorSelectionDialog::OK_BUTTON_ID));
    RunQueued();
    EXPECT_FALSE(PickerOpen());
    // OK closes the picker and leaves the previewed text in the field.
    EXPECT_EQ(ToUtf8(pField->GetText()), ToUtf8(CommonHelpers::ToHexString(TableColor(11))));
}

TEST_F(ColorSelectionDialogTest, AddedColoursLeadTheRecentSquares)
{
    OpenForFill();
    // The squares used below have these IDs: row 1, column 1 gives 1 + 10 + 1 = 12, and row 9,
    // column 14 gives 9 + 140 + 1 = 150.
    const Qo_UInt32 A = TableColor(12);
    const Qo_UInt32 B = TableColor(150);
    const auto add = [&](int iRow, int iColumn) {
        Click(*PaletteSquare(iRow, iColumn));
        Click(Control<CGUIButton>(qev::ColorSelectionDialog::ADD_RECENT_BUTTON_ID));
    };
    add(1, 1);
    // The same colour a second time: it already leads the list and is not added again, so square 1
    // stays black.
    add(1, 1);
    EXPECT_EQ(RecentSquare(0)->GetFillColor(), A);
    EXPECT_EQ(RecentSquare(1)->GetFillColor(), 0xFF000000u);
    add(9, 14);
    // Now B leads, so A goes in front once more although it is further down already. The list
    // reads A, B, A: a repeat is left out only directly behind itself.
    add(1, 1);
    std::vector<Qo_UInt32> shown;
    std::vector<Qo_UInt32> stored;
    for (int i = 0; i < 4; ++i)
    {
        shown.push_back(RecentSquare(i)->GetFillColor());
        stored.push_back(Workspace().GetSettings()->GetRecentColor(static_cast<Qo_UInt32>(i)));
    }
    EXPECT_EQ(shown, (std::vector<Qo_UInt32>{A, B, A, 0xFF000000u}));
    // The squares and the project's settings must agree, since the picker fills the squares from
    // the settings when it is shown.
    EXPECT_EQ(stored, shown);
    EXPECT_EQ(RecentSquare(31)->GetFillColor(), 0xFF000000u);

    // A recent square selects its colour.
    Click(*RecentSquare(1));
    EXPECT_EQ(Picker().GetCurrentColor(), B);
    // Shown again, the picker reads the list anew.
    Click(Control<CGUIButton>(qev::ColorSelectionDialog::CANCEL_BUTTON_ID));
    RunQueued();
    // Added to the settings directly while the picker is closed, so its squares know nothing of it
    // until the next opening.
    Workspace().GetSettings()->AddRecentColor(0xFF0000FFu);
    OpenForFill();
    EXPECT_EQ(RecentSquare(0)->GetFillColor(), 0xFF0000FFu);
    // The new colour has moved the others on by one: blue, A, B, A. Square 3 thus holds the A that
    // was added first.
    EXPECT_EQ(RecentSquare(3)->GetFillColor(), A);
}

TEST_F(ColorSelectionDialogTest, TheCommandsAskTheRegistryForTheTarget)
{
    const qev::AttributeIndex fill = OpenForFill();
    // The colour ID is 3 + 30 + 1 = 34. The queue is not run afterwards, so the answer below is
    // the picker's own colour, not that of the attribute.
    Click(*PaletteSquare(3, 3));
    struct Case
    {
        const char* name;
        qev::DialogValue_t::Kind_t kind;
        Qo_Int32 value;
    };
    // The picker was opened for an attribute, so the object ID is 0. The answer to "Index" carries
    // its content in the attribute record and leaves the plain value at 0.
    const Case cases[] = {
        {"ObjectID", qev::DialogValue_t::KIND_VALUE, 0},
        {"Index", qev::DialogValue_t::KIND_ATTRIBUTE, 0},
        {"Color", qev::DialogValue_t::KIND_VALUE, static_cast<Qo_Int32>(TableColor(34))},
    };
    for (const Case& c : cases)
    {
        // Starts from -7, so an answer that leaves the value unset is not mistaken for the
        // expected 0.
        qev::DialogValue_t answer(-7);
        Picking().GetDialogResult(PICKER_ID, Qo_String(c.name), answer);
        EXPECT_EQ(answer.kind, c.kind) << c.name;
        EXPECT_EQ(answer.value, c.value) << c.name;
    }
    qev::DialogValue_t index(-7);
    Picking().GetDialogResult(PICKER_ID, Qo_String("Index"), index);
    EXPECT_EQ(index.attribute.index, fill.index);
    EXPECT_EQ(index.attribute.type, qev::ATTRIBUTE_COLOR);
    // Another name leaves the record as it was.
    qev::DialogValue_t other(-7);
    Picking().GetDialogResult(PICKER_ID, Qo_String("Text"), other);
    EXPECT_EQ(other.value, -7);
}

} // namespace color_selection_dialog_test
