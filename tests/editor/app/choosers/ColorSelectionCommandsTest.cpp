// The colour picker's commands: opening it for an attribute or a colour
// control, the live preview, cancelling and confirming.

#include "AttributeManager.h"
#include "AttributeRecord.h"
#include "CGUICommandHandler.h"
#include "CGUIGeometryObject.h"
#include "CGUIGroupContainer.h"
#include "CGUIEdit.h"
#include "CGUIInputField.h"
#include "CGUIProperties.h"
#include "CGUIValue.h"
#include "ColorSelectionCmd.h"
#include "ColorSelectionDialog.h"
#include "CommonHelpers.h"
#include "DialogListController.h"
#include "DialogManager.h"
#include "QEVController.h"
#include "ShowColorSelectionForAttributeCmd.h"
#include "ShowColorSelectionForObjectCmd.h"
#include "UndoManager.h"

#include "../../project/OpenEditorTestSupport.h"
#include "SelectedAttribute.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace
{

// Picker() looks the dialog up under this ID; the last test uses PICKER_ID + 1 as an ID that
// belongs to no picker.
constexpr Qo_Int32 PICKER_ID = 891;

// A project whose shown dialog "Main" holds a frame (a group container,
// whose frame colour is a hexadecimal attribute) and a square (a geometry
// object with a colour attribute and an integer shape attribute); the
// history records from here on.
class ColorSelectionCommandsTest : public OpenEditorTest
{
protected:
    // The order matters. The frame and the square are built before the undo list is emptied and
    // recording starts, so GetStackSize() begins at 0 and counts only what a test does itself.
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        Workspace().Close(false);
        MakeFolder("colors");
        Workspace().Create(TextOf("colors"), Utf8Text("Colors"));
        ASSERT_TRUE(Dialogs().AddDialog(Utf8Text("Main"), 200.0f, 100.0f, 0));
        m_pFrame = new CGUIGroupContainer(Dialog(), 10.0f, 10.0f, 80.0f, 60.0f, 0);
        m_pFrame->SetFrameColor(0xFF101010u);
        m_pSquare = new CGUIGeometryObject(Dialog(), 100.0f, 10.0f, 40.0f, 40.0f, 0xFF202020u,
                                           CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
        Undo().ClearUndoList(true);
        Undo().SetRecording(true);
        Undo().StoreDialogState();
        // Commands queued while the project was built are dropped, so a later RunQueued() runs
        // what the test caused and nothing older.
        Handler().RemoveAllCommands();
        m_Log.lines.clear();
    }
    // The attribute manager lets go of its object first, while the frame and the square still
    // exist; the base class takes the project apart after that.
    void TearDown() override
    {
        Attributes().SelectObject(nullptr);
        ForgetEditing();
        OpenEditorTest::TearDown();
    }

    qev::DialogListController& Dialogs() { return *m_pGui->GetQEVController()->GetDialogListController(); }
    qev::AttributeManager& Attributes() { return *m_pGui->GetQEVController()->GetAttributeManager(); }
    qev::UndoManager& Undo() { return *Workspace().GetUndoManager(); }
    static CGUICommandHandler& Handler() { return *CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }
    CGUICompositeObject* Dialog() { return static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()); }
    // Precondition: the dialog manager holds a ColorSelectionDialog under PICKER_ID, since the
    // result of the cast is dereferenced without a check.
    qev::ColorSelectionDialog& Picker()
    {
        return *dynamic_cast<qev::ColorSelectionDialog*>(m_pGui->GetDialogManager()->GetDialog(PICKER_ID));
    }

    // Shows the object's attributes and gives the index record of the tag.
    qev::AttributeIndex Target(CGUIObject* pObject, const char* tag)
    {
        return SelectedAttribute(Attributes(), pObject, tag);
    }
    std::string ValueOf(const qev::AttributeIndex& index) { return SelectedAttributeValue(Attributes(), index); }
    // Runs what the picker queued.
    void RunQueued() { m_pGui->RunOnce(); }
    // Executes the command directly, past the queue. With bUseText true the text is the new value;
    // with false the picker's current colour is taken and the text is ignored, which is why the
    // tests pass a plain "0" there.
    static void Run(const char* text, bool bUseText) { qev::ColorSelectionCmd(PICKER_ID, Qo_String(text), bUseText).Do(); }

    CGUIGroupContainer* m_pFrame = nullptr;
    CGUIGeometryObject* m_pSquare = nullptr;
};

TEST_F(ColorSelectionCommandsTest, PreviewAndCancelLeaveNoUndoStepAndOkLeavesOne)
{
    const qev::AttributeIndex frame = Target(m_pFrame, "FrameColor");
    ASSERT_EQ(frame.type, qev::ATTRIBUTE_HEX);
    // Kept as text because cancelling has to bring back exactly this string, not just an equal
    // colour.
    const std::string before = ValueOf(frame);

    qev::ShowColorSelectionForAttributeCmd(frame).Do();
    EXPECT_FALSE(m_pGui->GetDialogManager()->GetDialogWindow(PICKER_ID)->IsInvisible());
    EXPECT_TRUE(m_pGui->GetDialogManager()->IsModal(PICKER_ID));
    // A source ID of 0 goes with attribute mode; when the picker serves a control, the ID is that
    // of the control, such as 5001 further down.
    EXPECT_EQ(Picker().GetSourceObjectID(), 0);
    EXPECT_EQ(ToUtf8(Picker().GetRestoreText()), before);
    EXPECT_EQ(Picker().GetCurrentColor(), 0xFF101010u);

    // Moving the colour: each step reaches the attribute and the object at once.
    for (Qo_UInt32 uiColor : {0x80123456u, 0x00ABCDEFu})
    {
        // Setting the colour only queues the preview, so the checks need RunQueued() first. The
        // second colour, 0x00ABCDEF, has a zero top byte and shows that neither the text nor the
        // number loses its leading digits.
        Picker().SetCurrentColor(uiColor);
        RunQueued();
        EXPECT_EQ(ValueOf(frame), ToUtf8(CommonHelpers::ToHexString(uiColor)));
        EXPECT_EQ(m_pFrame->GetFrameColor(), uiColor);
    }
    // Two previews have changed the attribute by now, yet the history is still empty: a preview is
    // not a step of its own.
    EXPECT_EQ(Undo().GetStackSize(), 0u);

    // Cancel writes back what the attribute held when the picker got it.
    Run(ToUtf8(Picker().GetRestoreText()).c_str(), true);
    EXPECT_EQ(ValueOf(frame), before);
    EXPECT_EQ(m_pFrame->GetFrameColor(), 0xFF101010u);
    EXPECT_EQ(Undo().GetStackSize(), 0u);

    Picker().SetCurrentColor(0xFF00AB12u);
    RunQueued();
    // The preview has already written 0xFF00AB12, so the confirmation does not alter the value. It
    // still has to add the one undo step that covers the whole change.
    Run("0", false);
    // regex_match must match the entire string, so this fixes the form: "0x" and exactly eight
    // digits, with capital letters.
    EXPECT_TRUE(std::regex_match(ValueOf(frame), std::regex("0x[0-9A-F]{8}"))) << ValueOf(frame);
    EXPECT_EQ(ValueOf(frame), "0xFF00AB12");
    EXPECT_EQ(m_pFrame->GetFrameColor(), 0xFF00AB12u);
    EXPECT_EQ(Undo().GetStackSize(), 1u);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

TEST_F(ColorSelectionCommandsTest, OkWritesTheColourInTheFormOfTheAttributesKind)
{
    // bSquare picks the square or the frame as the owner of the tag. A null expected text means
    // that the attribute must keep the value it had before the case.
    struct Case
    {
        const char* name;
        bool bSquare;
        const char* tag;
        Qo_UInt32 uiColor;
        const char* expected;
    };
    // The kind of the attribute decides the form: 0x0000ABCD keeps its four leading zeros as
    // hexadecimal text, while 3 becomes plain "3" in an integer attribute.
    const Case cases[] = {
        {"colour attribute", true, "FillColor", 0xFF00AB12u, "0xFF00AB12"},
        {"hexadecimal attribute", false, "FrameColor", 0x0000ABCDu, "0x0000ABCD"},
        {"integer attribute", true, "PrimitiveShape", 3u, "3"},
        // Other kinds keep their value.
        {"float attribute", true, "Thickness", 0xFF00AB12u, nullptr},
    };
    for (const Case& c : cases)
    {
        CGUIObject* pObject = c.bSquare ? static_cast<CGUIObject*>(m_pSquare) : m_pFrame;
        const qev::AttributeIndex index = Target(pObject, c.tag);
        const std::string before = ValueOf(index);
        qev::ShowColorSelectionForAttributeCmd(index).Do();
        Picker().SetCurrentColor(c.uiColor);
        // SetCurrentColor has queued a preview. Dropping it leaves the confirmation as the only
        // writer, so a correct value cannot come from the preview instead.
        Handler().RemoveAllCommands();
        Run("0", false);
        EXPECT_EQ(ValueOf(index), c.expected != nullptr ? c.expected : before) << c.name;
        m_pGui->GetDialogManager()->HideDialog(PICKER_ID);
    }
    // Checked after the loop, since no later case writes these two colours again; the objects
    // themselves followed, not only the attribute texts.
    EXPECT_EQ(m_pSquare->GetFillColor(), 0xFF00AB12u);
    EXPECT_EQ(m_pFrame->GetFrameColor(), 0x0000ABCDu);
}

TEST_F(ColorSelectionCommandsTest, TheValueTextReachesOnlyColourAndNumberAttributes)
{
    struct Case
    {
        const char* tag;
        const char* text;
        bool bChanged;
    };
    // Accepted text arrives as it was given: "0x11223344" stays hexadecimal and "2" stays decimal.
    // "Thickness" refuses "5" and keeps its old value.
    const Case cases[] = {{"FillColor", "0x11223344", true}, {"PrimitiveShape", "2", true}, {"Thickness", "5", false}};
    for (const Case& c : cases)
    {
        const qev::AttributeIndex index = Target(m_pSquare, c.tag);
        const std::string before = ValueOf(index);
        qev::ShowColorSelectionForAttributeCmd(index).Do();
        Handler().RemoveAllCommands();
        Run(c.text, true);
        EXPECT_EQ(ValueOf(index), c.bChanged ? c.text : before) << c.tag;
        m_pGui->GetDialogManager()->HideDialog(PICKER_ID);
    }
    EXPECT_EQ(m_pSquare->GetFillColor(), 0x11223344u);
    // Two attributes were changed through the text path and neither change was recorded; only
    // confirming with the picker's colour adds a step.
    EXPECT_EQ(Undo().GetStackSize(), 0u);
}

TEST_F(ColorSelectionCommandsTest, AColourControlOfAnEditorWindowFollowsThePicker)
{
    // The swatch and the field hang directly under the GUI object and not in the project's dialog,
    // so they play the part of controls in an editor window.
    auto* pSwatch = new CGUIGeometryObject(m_pGui.get(), 0.0f, 0.0f, 20.0f, 20.0f, 0xFF445566u,
                                           CGUIGeometryObject::RECTANGLE, 1.0f, true, 5001);
    auto* pField = new CGUIInputField(m_pGui.get(), 0.0f, 30.0f, 100.0f, 20.0f, Qo_String("0x01020304"), CGUIEdit::AC_ALL, 5002);
    // The text of a colour may also be the number of a property. This one holds 0xFF0000FF, cast
    // to int with the same bits, and its number is passed as text below.
    const int iProperty = CGUIComponentRegistry::GetInstance()->GetProperties()->AddDynamicProperty(CGUIValue(static_cast<int>(0xFF0000FFu)));

    qev::ShowColorSelectionForObjectCmd(5001).Do();
    EXPECT_TRUE(m_pGui->GetDialogManager()->IsModal(PICKER_ID));
    EXPECT_EQ(Picker().GetSourceObjectID(), 5001);
    EXPECT_EQ(ToUtf8(Picker().GetRestoreText()), "0xFF445566");
    EXPECT_EQ(Picker().GetCurrentColor(), 0xFF445566u);
    Handler().RemoveAllCommands();

    struct Case
    {
        std::string text;
        bool bUseText;
        Qo_UInt32 expected;
    };
    // The colour is set but its preview is thrown away, so the swatch changes only through the Run
    // calls in the loop.
    Picker().SetCurrentColor(0xFF778899u);
    Handler().RemoveAllCommands();
    const Case cases[] = {{"0xFF00FF00", true, 0xFF00FF00u},
                          {std::to_string(iProperty), true, 0xFF0000FFu},
                          {"0", false, 0xFF778899u}};
    // The expected colours all differ, so each case has to overwrite the result of the one before
    // it.
    for (const Case& c : cases)
    {
        Run(c.text.c_str(), c.bUseText);
        EXPECT_EQ(pSwatch->GetFillColor(), c.expected) << c.text;
    }

    // The picker is pointed at the second control without being hidden in between; the restore
    // text and the current colour must both be replaced by those of the field.
    qev::ShowColorSelectionForObjectCmd(5002).Do();
    EXPECT_EQ(ToUtf8(Picker().GetRestoreText()), "0x01020304");
    EXPECT_EQ(Picker().GetCurrentColor(), 0x01020304u);
    Picker().SetCurrentColor(0xFFABCDEFu);
    RunQueued();
    EXPECT_EQ(ToUtf8(pField->GetText()), "0xFFABCDEF");
    Run("0x0A0B0C0D", true);
    EXPECT_EQ(ToUtf8(pField->GetText()), "0x0A0B0C0D");
    // Writing a text into the field did not move the picker's own colour, so confirming still
    // yields the 0xFFABCDEF set earlier.
    Run("0", false);
    EXPECT_EQ(ToUtf8(pField->GetText()), "0xFFABCDEF");
    // The project's attributes are not touched in this mode.
    EXPECT_EQ(Undo().GetStackSize(), 0u);
}

TEST_F(ColorSelectionCommandsTest, WithoutPickerOrTargetNothingHappens)
{
    // A bystander: this attribute stays selected through the whole test and must never receive a
    // colour meant for a missing target.
    const qev::AttributeIndex frame = Target(m_pFrame, "FrameColor");
    const std::string before = ValueOf(frame);
    // Another DialogID is no colour picker.
    qev::ColorSelectionCmd(PICKER_ID + 1, Qo_String("0x12345678"), true).Do();
    qev::ShowColorSelectionForAttributeCmd(frame, PICKER_ID + 1).Do();
    EXPECT_EQ(ValueOf(frame), before);
    // An object target that no longer exists.
    qev::ShowColorSelectionForObjectCmd(5099).Do();
    // With no object 5099 there is nothing to restore, so the text is empty. Both ways of writing
    // must then end without an effect and without a log line.
    EXPECT_EQ(ToUtf8(Picker().GetRestoreText()), "");
    Run("0x12345678", true);
    Run("0", false);
    EXPECT_EQ(ValueOf(frame), before);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

} // namespace
