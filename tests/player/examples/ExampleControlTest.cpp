/*
 * Checks a control that paints a border colour and an inner colour, and the ways its data is
 * streamed. Drawing is compared with the calls noted by the recording graphics wrapper. For
 * streaming, helper functions assemble blocks in the order of a given class version, and StateOf
 * condenses the loaded control into one text to compare. A round trip with a colour bound to a
 * property and the refusal of versions outside 1 to 3 complete it.
 */
#include "CGUIStreamingException.h"
#include "CustomExtensionTestSupport.h"
#include "ExampleControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The object part of a control at (5, 6), 30 x 20, ID 42, as every control
// writes it without class ID.
std::string ObjectPart()
{
    // Writing a real object keeps this part in step with the current object format, so the
    // hand-made streams below need no copy of it.
    CGUIObject object(nullptr, 5.0f, 6.0f, 30.0f, 20.0f, ObjectHandle_t(42));
    return WritePart(object, false);
}

std::string WithClassID(const std::string& block)
{
    return "<ExampleControl>\n<ControlClassID>886518807</ControlClassID>\n" + block + "</ExampleControl>\n";
}

// The first tag gets 0xff0000ff and the second 0xffffff00, so colours that were swapped in reading
// would show in StateOf.
std::string ColorsAndWidth(const char* tag1, const char* tag2)
{
    return std::string("<") + tag1 + ">0xff0000ff</" + tag1 + ">\n<" + tag2 + ">0xffffff00</" + tag2 +
           ">\n<BorderWidth>4.000000</BorderWidth>\n";
}

class ExampleControlTest : public CustomExtensionTest
{
protected:
    // The control's colours, border width and geometry in one text.
    static std::string StateOf(const CGUIObject* pObject)
    {
        // A cast from a null pointer gives null too. A failed load or a wrong type thus ends in a
        // readable mismatch instead of a crash.
        const auto* pControl = dynamic_cast<const ExampleControl*>(pObject);
        if (pControl == nullptr)
            return "not an example control";
        char text[64];
        std::snprintf(text, sizeof(text), "%08x %08x ", static_cast<unsigned>(pControl->GetColor(0)),
                      static_cast<unsigned>(pControl->GetColor(1)));
        return text + RecordingGfxWrap::Join({pControl->GetBorderWidth()}) + " " + GeometryOf(pControl) + " " +
               std::to_string(pControl->GetObjectID());
    }
};
} // namespace

TEST_F(ExampleControlTest, StartsRedInsideAGreenFrameOfOne)
{
    ExampleControl control;
    // The order is colour 0 (inner, red), colour 1 (border, green), border width, geometry and
    // object ID.
    EXPECT_EQ(StateOf(&control), "ffff0000 ff00ff00 1 0,0,100,100 0");
    EXPECT_EQ(control.GetParent(), nullptr);
    EXPECT_EQ(ToUtf8(control.GetTagName()), "ExampleControl");
}

TEST_F(ExampleControlTest, DrawsTheFrameThenTheInsideItLeaves)
{
    struct Case
    {
        const char* name;
        float fBorderWidth;
        float fAlphaFactor;
        std::vector<std::string> drawing;
    };
    // The control covers 20,30 to 120,130. The frame is a fill of that whole area, and the inside
    // is painted over it, so the order of the calls matters. A border of 10 moves the inside to
    // 30,40 and 110,120; -5 moves it outwards to 15,25 and 125,135. With border 0 the first fill
    // is left out.
    const Case cases[] = {
        {"border 10", 10.0f, 1.0f,
         {"Color ff00ff00", "FilledRect 20,30,120,130", "Color ffff0000", "FilledRect 30,40,110,120"}},
        {"no border: one fill over everything", 0.0f, 1.0f, {"Color ffff0000", "FilledRect 20,30,120,130"}},
        {"a negative width reaches out", -5.0f, 1.0f,
         {"Color ff00ff00", "FilledRect 20,30,120,130", "Color ffff0000", "FilledRect 15,25,125,135"}},
        // trunc(255 x 0.5) = 127.
        {"half alpha", 10.0f, 0.5f,
         {"Color 7f00ff00", "FilledRect 20,30,120,130", "Color 7fff0000", "FilledRect 30,40,110,120"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* pControl = new ExampleControl();
        Root()->AddObject(pControl);
        pControl->SetXPos(20.0f);
        pControl->SetYPos(30.0f);
        pControl->SetBorderWidth(c.fBorderWidth);
        Refresh();
        m_Gfx.m_fCurrentAlphaFactor = c.fAlphaFactor;
        // Drops the calls recorded while setting up and refreshing, so that only the direct DoDraw
        // below is compared.
        m_Gfx.calls.clear();
        EXPECT_TRUE(pControl->DoDraw());
        // The wrapper is shared by the rows, so the factor is put back before the next one
        // refreshes.
        m_Gfx.m_fCurrentAlphaFactor = 1.0f;
        EXPECT_EQ(m_Gfx.Drawing(), c.drawing);
        // The control has to leave the root before it is deleted, or the root would keep a pointer
        // to freed memory.
        Root()->RemoveObject(pControl);
        delete pControl;
    }
}

TEST_F(ExampleControlTest, StreamsOutAndBackInWithABoundColour)
{
    ExampleControl control;
    control.SetXPos(5.0f);
    control.SetObjectID(42);
    control.SetBorderWidth(3.5f);
    control.SetColor(ExampleControl::INNER_COLOR, 0x800000FFu);
    // The property holds the same colour that is passed to SetColorEntry below, so GetColor gives
    // 0xFF123456 for the bound entry.
    Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(static_cast<int>(0xFF123456u)));
    control.SetColorEntry(ExampleControl::BORDER_COLOR, true, 0xFF123456u, GUI_PROP_DEFAULT_COLOR);
    const std::string text = WritePart(control, true);
    EXPECT_EQ(text.substr(0, text.find("<GUIObject>")),
              "<ExampleControl>\n<ControlClassID>886518807</ControlClassID>\n<ClassVersion>3</ClassVersion>\n"
              "<ClassVersion>7</ClassVersion>\n");
    std::unique_ptr<CGUIObject> pRead = LoadControl(text);
    ASSERT_NE(pRead, nullptr);
    auto* pControl = dynamic_cast<ExampleControl*>(pRead.get());
    ASSERT_NE(pControl, nullptr);
    EXPECT_EQ(pControl->GetBorderWidth(), 3.5f);
    EXPECT_EQ(GeometryOf(pControl), "5,0,100,100");
    EXPECT_EQ(pControl->GetObjectID(), 42);
    EXPECT_EQ(pControl->GetColor(ExampleControl::INNER_COLOR), 0x800000FFu);
    // The colour alone could not tell a binding from a fixed value, as both are 0xFF123456. The
    // kind of 1 and the property ID as value show that the binding itself was streamed.
    const ColorOrProperty_t border = pControl->GetColorOrProperty(ExampleControl::BORDER_COLOR);
    EXPECT_EQ(border.kind, 1u);
    EXPECT_EQ(border.value, static_cast<Qo_UInt32>(GUI_PROP_DEFAULT_COLOR));
    EXPECT_EQ(pControl->GetColor(ExampleControl::BORDER_COLOR), 0xFF123456u);
    // Written again, the stream is the same.
    EXPECT_EQ(WritePart(*pControl, true), text);
}

TEST_F(ExampleControlTest, OlderVersionsReadTheirOwnOrder)
{
    struct Case
    {
        const char* name;
        std::string stream;
    };
    const std::string group = "<ExampleControl>\n" + ColorsAndWidth("InnerColor", "BorderColor") +
                              "</ExampleControl>\n";
    // The same values in different orders must give the same state. The rows for versions 2 and 3
    // differ only in the version number, so fixed colours in the group are read alike by both.
    const Case cases[] = {
        // Version 1: colours and border width before the object part.
        {"version 1", WithClassID("<ClassVersion>1</ClassVersion>\n" + ColorsAndWidth("InnerColor", "BorderColor") +
                                  ObjectPart())},
        // Version 2: the object part first, fixed colours in the group.
        {"version 2", WithClassID("<ClassVersion>2</ClassVersion>\n" + ObjectPart() + group)},
        {"version 3", WithClassID("<ClassVersion>3</ClassVersion>\n" + ObjectPart() + group)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CGUIObject> pRead = LoadControl(c.stream);
        EXPECT_EQ(StateOf(pRead.get()), "ff0000ff ffffff00 4 5,6,30,20 42");
    }
}

TEST_F(ExampleControlTest, AVersionOutsideItsRangeIsRefusedAndChangesNothing)
{
    struct Case
    {
        int iVersion;
        const char* line;
    };
    const Case cases[] = {
        {0, "ERROR: ExampleControl::ReadFromStream: Incompatible class version!\nVersions before 1 are not supported "
            "anymore. Current version is 3, read version is 0.\nTo solve this problem, please run the QEV "
            "converter.\n"},
        {4, "ERROR: ExampleControl::ReadFromStream: Incompatible class version! Current version is 3, read version "
            "is 4.\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.iVersion);
        ExampleControl control;
        // The block comes from a default control and carries border width 1, while the target is
        // set to 2. The 2 in the state below shows that nothing was taken over before the version
        // was refused.
        const std::string block = WithClassVersion(WritePart(control, false), c.iVersion);
        ExampleControl target;
        target.SetBorderWidth(2.0f);
        EXPECT_THROW(ReadPart(target, block), CGUIStreamingException);
        EXPECT_EQ(StateOf(&target), "ffff0000 ff00ff00 2 0,0,100,100 0");
        EXPECT_TRUE(Logged(c.line));
    }
}
