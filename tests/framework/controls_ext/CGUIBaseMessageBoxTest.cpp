/*
 * Builds message boxes below a 320 x 240 root and checks their layout, dragging, closing and
 * streaming. Mouse events go through the event handler as a user's would, while dragging calls the
 * box directly. A click on OK deletes the box from within, so tests that click hold it by safe
 * pointers and look at those afterwards. The streaming tests write a box, read it into a new one
 * and check which child has become its OK button.
 */
#include <gtest/gtest.h>

#include "../controls/ButtonTestSupport.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseMessageBox.h"
#include "CGUIBaseTextField.h"
#include "CGUIGeometryObject.h"
#include "CGUIStreamingException.h"
#include "CGUIText.h"
#include "CSafeGUIObjectPtr.h"
#include "ControlClassID.h"

#include <memory>
#include <string>

namespace
{

class BaseMessageBoxTest : public ButtonTest
{
protected:
    // A box under the root, which owns it.
    CGUIBaseMessageBox* NewBox()
    {
        // The root owns the box, but a test may delete it earlier, through a unique_ptr or a click
        // on OK. After that the returned pointer must not be used.
        auto* pBox = new CGUIBaseMessageBox();
        Root()->AddObject(pBox);
        Refresh();
        return pBox;
    }
};

// In both cases the button is 100 x 30, centred, with its top 40 above the bottom of the dialog
// area. For 200 x 120 this gives x (200 - 100) / 2 = 50 and y 120 - 40 = 80. The text field takes
// the full width down to the button's top, so its height is 80 there and 60 in the plain box.
TEST_F(BaseMessageBoxTest, ANewBoxBuildsItsParts)
{
    struct Case
    {
        const char* name;
        bool darken;
        const char* box;
        const char* area;
        const char* button;
        const char* text;
        const char* background;
    };
    const Case cases[] = {
        {"plain", false, "0,0,100,100", "0,0,100,100", "0,60,100,30", "0,0,100,60", "0,0,100,100"},
        // Over the whole 320 x 240 root, the dialog inside at (10, 20).
        {"darkening", true, "0,0,320,240", "10,20,200,120", "50,80,100,30", "0,0,200,80", "0,0,200,120"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIBaseMessageBox> pBox(new CGUIBaseMessageBox());
        if (c.darken)
        {
            // The box has to be under the root before Init, because the darkening box takes its
            // size of 320 x 240 from there.
            Root()->AddObject(pBox.get());
            pBox->Init(10.0f, 20.0f, 200.0f, 120.0f, true);
        }
        EXPECT_EQ(GeometryOf(pBox.get()), c.box) << c.name;
        EXPECT_EQ(GeometryOf(pBox->GetDialogArea()), c.area) << c.name;
        EXPECT_EQ(GeometryOf(pBox->GetOKButton()), c.button) << c.name;
        EXPECT_EQ(GeometryOf(pBox->GetTextField()), c.text) << c.name;
        EXPECT_EQ(GeometryOf(pBox->GetBackground()), c.background) << c.name;
        EXPECT_EQ(pBox->GetBackground()->GetFillColor(), 0xFFFFFFFFu) << c.name;
        EXPECT_EQ(pBox->GetBackground()->GetParent(), pBox->GetDialogArea()) << c.name;
        CGUIText* pLabel = pBox->GetTextField()->GetLabel();
        // The label is dereferenced from here on, so a missing one has to end the test.
        ASSERT_NE(pLabel, nullptr) << c.name;
        EXPECT_FALSE(pLabel->IsSingleLine()) << c.name;
        EXPECT_EQ(pLabel->GetHorizontalAlignment(), int(CGUIText::H_CENTERED)) << c.name;
        EXPECT_EQ(pLabel->GetVerticalAlignment(), int(CGUIText::V_CENTERED)) << c.name;
        // Starting from 0 makes sure that the opaque black compared below comes from the label.
        Qo_UInt32 colors[4] = {};
        pLabel->GetTextColors(colors[0], colors[1], colors[2], colors[3]);
        for (Qo_UInt32 color : colors)
            EXPECT_EQ(color, 0xFF000000u) << c.name;
        EXPECT_EQ(ToUtf8(pBox->GetOKButton()->GetLabel()->GetText()), "OK") << c.name;
    }
    // The darkening layer is the first part of the darkening box.
    std::unique_ptr<CGUIBaseMessageBox> pBox(new CGUIBaseMessageBox());
    Root()->AddObject(pBox.get());
    pBox->Init(10.0f, 20.0f, 200.0f, 120.0f, true);
    auto* pLayer = dynamic_cast<CGUIGeometryObject*>(pBox->GetChild(3));
    ASSERT_NE(pLayer, nullptr);
    EXPECT_EQ(pLayer->GetFillColor(), 0x66222222u);
    EXPECT_EQ(GeometryOf(pLayer), "0,0,320,240");
}

TEST_F(BaseMessageBoxTest, InitBringsTheBoxToTheFrontWithTheFocus)
{
    auto* pBox = new CGUIBaseMessageBox();
    Root()->AddObject(pBox);
    // A sibling created after the box, and owned by the root, takes the last place in the Z order.
    // Only then can the test show that Init moves the box forward.
    new CGUIObject(Root(), 0.0f, 0.0f, 10.0f, 10.0f, 0);
    EXPECT_NE(Root()->GetZOrderList().GetLast(), pBox);
    pBox->Init(0.0f, 0.0f, 100.0f, 100.0f, false);
    EXPECT_EQ(Root()->GetZOrderList().GetLast(), pBox);
    EXPECT_EQ(EventHandler()->GetFocussedObject(), pBox);
}

// The button covers y 60 to 90, so (50, 75) hits it, while (50, 20) lands on the text field. Only
// the first click may delete the box.
TEST_F(BaseMessageBoxTest, AClickOnOKDeletesTheBox)
{
    struct Case
    {
        const char* name;
        int x;
        int y;
        bool deleted;
    };
    const Case cases[] = {
        {"on the button", 50, 75, true},
        {"on the text", 50, 20, false},
    };
    for (const Case& c : cases)
    {
        CGUIBaseMessageBox* pBox = NewBox();
        // The click may delete the box and its button. The safe pointers then give null, whereas
        // pBox would dangle.
        CSafeGUIObjectPtr box(pBox);
        CSafeGUIObjectPtr button(pBox->GetOKButton());
        const Qo_UInt32 uiBefore = Root()->GetChildCount();
        MoveTo(c.x, c.y);
        Press(c.x, c.y);
        Release(c.x, c.y);
        EXPECT_EQ(box.Get() == nullptr, c.deleted) << c.name;
        EXPECT_EQ(button.Get() == nullptr, c.deleted) << c.name;
        // Only the box itself is a child of the root, so its deletion lowers the count by exactly
        // one, however many parts go with it.
        EXPECT_EQ(Root()->GetChildCount(), c.deleted ? uiBefore - 1 : uiBefore) << c.name;
        // A surviving box would otherwise stay under the root and could take the clicks of a later
        // case.
        if (!c.deleted)
            delete pBox;
    }
}

// The new position is the pointer minus the grab point, limited to the parent. (150, 100) gives
// (100, 80). (20, 10) would give (-30, -10) and stops at (0, 0). (300, 230) would give (250, 210)
// and stops at (220, 140), where the box ends at 320 and 240.
TEST_F(BaseMessageBoxTest, DraggingKeepsTheBoxInsideItsParent)
{
    struct Case
    {
        const char* name;
        float x;
        float y;
        const char* geometry;
    };
    // Grabbed at (50, 20) of the 100 x 100 box in the 320 x 240 root.
    const Case cases[] = {
        {"inside", 150, 100, "100,80,100,100"},
        {"past the left and top", 20, 10, "0,0,100,100"},
        {"past the right and bottom", 300, 230, "220,140,100,100"},
        {"the right edge just at the parent's width", 270, 20, "220,0,100,100"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIBaseMessageBox> pBox(NewBox());
        // The button down has to come first, as it sets the grab point. The drag distances passed
        // next are 0, so the box can only follow the absolute position.
        EXPECT_TRUE(pBox->DoButtonDown(50.0f, 20.0f)) << c.name;
        EXPECT_TRUE(pBox->DoDrag(0.0f, 0.0f, c.x, c.y)) << c.name;
        EXPECT_EQ(GeometryOf(pBox.get()), c.geometry) << c.name;
    }
    // Without a parent nothing moves.
    CGUIBaseMessageBox lonely;
    EXPECT_FALSE(lonely.DoDrag(0.0f, 0.0f, 50.0f, 50.0f));
}

// The written stream does not name the OK button, so the read box takes the first button among its
// children. Moving the button to the front changes its index to 0, and a second button behind it
// changes nothing.
TEST_F(BaseMessageBoxTest, AStreamedBoxFindsItsFirstButtonAmongItsChildren)
{
    struct Case
    {
        const char* name;
        // Changes the source box before it is written; the index of the
        // child that is the read box's OK button, -1 for none.
        void (*arrange)(CGUIBaseMessageBox&);
        int button;
    };
    const Case cases[] = {
        // Background, button, text field.
        {"as built", [](CGUIBaseMessageBox&) {}, 1},
        {"button first", [](CGUIBaseMessageBox& box) { box.InsertObjectAt(0, box.GetOKButton()); }, 0},
        {"a second button later",
         [](CGUIBaseMessageBox& box) {
             // The new button gets the box as its parent and is deleted with it. It comes after
             // the existing parts, so the OK button at index 1 is still found first.
             new CGUIBaseButton(&box, 0, 0, 10, 10, Qo_String("Other"), NSmartPtr::SharedPtr<CGUICommand>(), 0);
         },
         1},
        {"no button", [](CGUIBaseMessageBox& box) { delete box.GetOKButton(); }, -1},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIBaseMessageBox> pSource(new CGUIBaseMessageBox());
        c.arrange(*pSource);
        const std::string written = WritePart(*pSource, true);
        EXPECT_EQ(written.find("<GUIBaseMessageBox>\n<ControlClassID>-7</ControlClassID>\n<ClassVersion>2"), 0u)
            << c.name;
        std::unique_ptr<CGUIObject> pRead(LoadControl(written));
        auto* pBox = dynamic_cast<CGUIBaseMessageBox*>(pRead.get());
        ASSERT_NE(pBox, nullptr) << c.name;
        EXPECT_EQ(pBox->GetChildCount(), pSource->GetChildCount()) << c.name;
        // An index of -1 stands for no button at all, and the read box then has to return null.
        CGUIObject* pExpected = c.button < 0 ? nullptr : pBox->GetChild(static_cast<Qo_UInt32>(c.button));
        EXPECT_EQ(pBox->GetOKButton(), pExpected) << c.name;
        EXPECT_EQ(WritePart(*pBox, true), written) << c.name;
    }
}

// The command is only queued by the click and runs when the command handler processes its queue.
// By then the box and its button are gone, so the command must not depend on them.
TEST_F(BaseMessageBoxTest, AReadBackBoxClosesOnOKAfterQueuingTheButtonsCommand)
{
    CGUIBaseMessageBox source;
    // The loaded box belongs to the caller until AddObject hands it to the root, and here the
    // click on OK deletes it.
    auto* pBox = dynamic_cast<CGUIBaseMessageBox*>(LoadControl(WritePart(source, true)));
    ASSERT_NE(pBox, nullptr);
    Root()->AddObject(pBox);
    Refresh();
    ASSERT_NE(pBox->GetOKButton(), nullptr);
    int runs = 0;
    pBox->GetOKButton()->SetCommand(Command(runs));
    CSafeGUIObjectPtr box(pBox);
    // The button stands at (0, 60), 100 x 30.
    MoveTo(50, 75);
    Press(50, 75);
    Release(50, 75);
    EXPECT_EQ(box.Get(), nullptr);
    Registry()->GetCommandHandler()->Process();
    EXPECT_EQ(runs, 1);
}

TEST_F(BaseMessageBoxTest, AnOlderStreamIsRefused)
{
    // The same box writes the block and is then asked to read it with the version set to 1, so any
    // part lost in the refused reading would show in the checks below.
    CGUIBaseMessageBox box;
    const std::string block = WithClassVersion(WritePart(box, false), 1);
    EXPECT_THROW(ReadPart(box, block), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIBaseMessageBox::ReadFromStream: Incompatible class version!\nVersions before 2 are "
                       "not supported anymore. Current version is 2, read version is 1.\nTo solve this problem, please "
                       "run the QEV converter.\n"));
    // The parts stay, and so does the button.
    EXPECT_EQ(box.GetChildCount(), 3u);
    EXPECT_NE(box.GetOKButton(), nullptr);
}

} // namespace
