/*
 * Checks which of a button's five look children is visible after pointer input, state changes and
 * streaming, and that a click runs the command once. The fixture builds a button, adds the five
 * geometry children and then names their IDs as looks. Shown turns the children's visibility into
 * a string such as "11", which the tests compare after driving the button.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIGeometryObject.h"
#include "CGUIPrimitiveButton.h"
#include "CGUIStreamingException.h"
#include "CGUIText.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Buttons at (10, 20), 60 x 40 whose five looks are click-through geometry
// children with the IDs 11 (standard) to 15 (focused).
class PrimitiveButtonTest : public BarTest
{
protected:
    std::unique_ptr<CGUIPrimitiveButton> NewButton(NSmartPtr::SharedPtr<CGUICommand> pCommand, const char* label = "OK")
    {
        // The 7 is the button's own object ID, which a later test passes as a look on purpose.
        auto pButton = std::make_unique<CGUIPrimitiveButton>(Root(), 10.0f, 20.0f, 60.0f, 40.0f, Qo_String(label),
                                                             pCommand, 7);
        for (ObjectHandle_t id = 11; id <= 15; ++id)
            new CGUIGeometryObject(pButton.get(), 0, 0, 60, 40, 0xFF000000u + static_cast<Qo_UInt32>(id), 5, 1,
                                   true, id);
        // The looks let the pointer through to the button.
        pButton->SetClickThrough(false, true);
        pButton->SetStateObjects(11, 12, 13, 14, 15);
        Refresh();
        return pButton;
    }
    // The IDs of the visible looks.
    static std::string Shown(CGUIPrimitiveButton& button)
    {
        // IDs are joined with a blank in child order, so two looks visible at once would give "11
        // 13" and fail the comparison. The label is not among the counted children and never shows
        // up here.
        std::string shown;
        for (Qo_UInt32 i = 0; i < button.GetChildCount(); ++i)
            if (!button.GetChild(i)->IsInvisible())
                shown += (shown.empty() ? "" : " ") + std::to_string(button.GetChild(i)->GetObjectID());
        return shown;
    }
};

TEST_F(PrimitiveButtonTest, PressingAndReleasingShowsPressedThenHighlightedAndQueuesTheCommandOnce)
{
    int runs = 0;
    auto pButton = NewButton(Command(runs));
    EXPECT_EQ(Shown(*pButton), "11");
    // (40, 40) lies inside the button, which spans 10 to 70 across and 20 to 60 down; (200, 200)
    // below lies outside.
    MoveTo(40, 40);
    EXPECT_EQ(Shown(*pButton), "13");
    Press(40, 40);
    EXPECT_EQ(Shown(*pButton), "12");
    Release(40, 40);
    EXPECT_EQ(Shown(*pButton), "13");
    // The click leaves the command in the handler's queue, so the counter is read after Process
    // has worked it off.
    Registry()->GetCommandHandler()->Process();
    EXPECT_EQ(runs, 1);
    MoveTo(200, 200);
    EXPECT_EQ(Shown(*pButton), "11");
}

TEST_F(PrimitiveButtonTest, StateChangesFollowTheTable)
{
    struct Case
    {
        const char* name;
        std::vector<InputState> states;
        const char* shown;
    };
    const Case cases[] = {
        {"focussed", {STATE_FOCUSSED}, "15"},
        {"focussed while highlighted", {STATE_HIGHLIGHTED, STATE_FOCUSSED}, "13"},
        {"grayed out", {STATE_GRAYED_OUT}, "14"},
    };
    for (const Case& c : cases)
    {
        int runs = 0;
        auto pButton = NewButton(Command(runs));
        // States are entered one after the other: the second case is already highlighted when the
        // focus arrives, and 13 must stay.
        for (InputState state : c.states)
            EnterStates(*pButton, {state});
        EXPECT_EQ(Shown(*pButton), c.shown) << c.name;
    }
    int runs = 0;
    auto pButton = NewButton(Command(runs));
    pButton->SetGrayedOut(true);
    pButton->SetGrayedOut(false);
    EXPECT_EQ(Shown(*pButton), "11");
}

TEST_F(PrimitiveButtonTest, UnknownStateIDsAreSkippedAndAnEmptyLabelMeansNone)
{
    auto pButton = NewButton(NoCommand(), "");
    EXPECT_EQ(pButton->GetLabel(), nullptr);
    // The button's own ID is no look: it is never hidden.
    pButton->SetStateObjects(7, 99, 0, 0, 0);
    EXPECT_FALSE(pButton->IsInvisible());
    // None of the new IDs names look 11, yet it stays as it was.
    EXPECT_EQ(Shown(*pButton), "11");
    pButton->SetLabel(Qo_String("Go"));
    ASSERT_NE(pButton->GetLabel(), nullptr);
    EXPECT_EQ(ToUtf8(pButton->GetLabel()->GetText()), "Go");
}

TEST_F(PrimitiveButtonTest, ReadingReplacesTheChildrenAndShowsTheStandardLook)
{
    auto pButton = NewButton(NoCommand());
    EnterStates(*pButton, {STATE_FOCUSSED});
    const std::string xml = WritePart(*pButton, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")),
              "<GUIPrimitiveButton>\n<ControlClassID>-50</ControlClassID>\n");
    // The last "<Standard>" starts the button's own group, which is nested in a block of the same
    // name, hence two closing tags.
    const std::string own = xml.substr(xml.rfind("<Standard>"));
    EXPECT_EQ(own, Value("Standard", "11") + Value("Pressed", "12") + Value("Highlighted", "13") +
                       Value("GrayedOut", "14") + Value("Focused", "15") + "</GUIPrimitiveButton>\n</GUIPrimitiveButton>\n");

    CGUIPrimitiveButton read;
    // This child is there to be replaced: after reading, the count is 5, not 6.
    new CGUIGeometryObject(&read, 0, 0, 5, 5, 0xFF000000u, 5, 1, true, 50);
    ReadPart(read, WritePart(*pButton, false));
    EXPECT_EQ(read.GetChildCount(), 5u);
    EXPECT_EQ(Shown(read), "11");
    ASSERT_NE(read.GetLabel(), nullptr);
    EXPECT_EQ(ToUtf8(read.GetLabel()->GetText()), "OK");

    // Unlike the focus, which reading dropped above, the grayed-out state travels with the stream.
    pButton->SetGrayedOut(true);
    ReadPart(read, WritePart(*pButton, false));
    EXPECT_EQ(Shown(read), "14");

    EXPECT_THROW(ReadPart(read, WithClassVersion(WritePart(*pButton, false), 2)), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIPrimitiveButton::ReadFromStream: Incompatible class version! Current version is 1, "
                       "read version is 2.\n"));
    // Refused before anything was given up.
    EXPECT_EQ(read.GetChildCount(), 5u);
}

} // namespace
