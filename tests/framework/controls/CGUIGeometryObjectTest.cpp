/*
 * Checks how CGUIGeometryObject draws, repaints, reacts to the pointer and streams itself. Drawing
 * goes to the recording back end m_Gfx, which hands its calls back as strings, so a test compares
 * a whole expected sequence as text. Colour changes are judged by the invalidated areas, which
 * have to be cleared after a refresh and before the change under test. The streaming test builds
 * blocks of older class versions by hand, reads them over an object with known settings, and uses
 * the drawing to see which settings were replaced.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CGUIGeometryObject.h"
#include "CGUIStreamingException.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

class GeometryObjectTest : public ButtonTest
{
protected:
    // 100 x 50 at (10, 10), fill colour ff0000aa, border black.
    CGUIGeometryObject* Shape(int iShape, float fThickness, bool bFilled)
    {
        return new CGUIGeometryObject(Root(), 10, 10, 100, 50, 0xFF0000AAu, iShape, fThickness, bFilled, 0);
    }
    // Refreshes first and empties the call list afterwards, so the result holds just what this one
    // DoDraw recorded. DoDraw has to return true here even for an illegal shape or one that leaves
    // no mark.
    Calls DrawingOf(CGUIGeometryObject& shape)
    {
        Refresh();
        m_Gfx.calls.clear();
        EXPECT_TRUE(shape.DoDraw());
        return m_Gfx.Drawing();
    }
};

TEST_F(GeometryObjectTest, EachShapeDrawsItsLinesInTheFillColourAndItsOutlineInsideTheObject)
{
    // The object spans 10,10 to 110,60, so an inset of 2 gives 12,12,108,58. A filled area covers
    // the full span, and only the outline is inset. Shapes 2 and 3 run half a pixel before the
    // middle: 10 + 100/2 - 0.5 = 59.5 across and 10 + 50/2 - 0.5 = 34.5 down. The plain lines, 0
    // to 3, stay in the fill colour, while the others switch to the border colour for the outline.
    struct Case
    {
        int shape;
        bool filled;
        Calls shapeCalls;
    };
    // Thickness 5: the outline is inset by 2.
    const Case cases[] = {
        {0, false, {"Line 12,12,108,58"}},
        {1, false, {"Line 12,58,108,12"}},
        {2, false, {"Line 59.5,10,59.5,60"}},
        {3, false, {"Line 10,34.5,110,34.5"}},
        {4, true, {"Ellipse 10,10,110,60,1", "Color ff000000", "Ellipse 12,12,108,58,0"}},
        {4, false, {"Color ff000000", "Ellipse 12,12,108,58,0"}},
        {5, true, {"FilledRect 10,10,110,60", "Color ff000000", "Rect 12,12,108,58"}},
        {5, false, {"Color ff000000", "Rect 12,12,108,58"}},
        {6, true, {"Arc 10,10,110,60,0,90,0,1", "Color ff000000", "Arc 12,12,108,58,0,90,0,0"}},
        {7, true, {"Ring 10,10,110,60,20,0,90,0,1", "Color ff000000", "Ring 12,12,108,58,20,0,90,0,0"}},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIGeometryObject> pShape(Shape(c.shape, 5, c.filled));
        // Fill colour and line width are set once at the start for each shape, so the table lists
        // only what follows them.
        Calls expected = {"Color ff0000aa", "LineWidth 5"};
        expected.insert(expected.end(), c.shapeCalls.begin(), c.shapeCalls.end());
        // The line width is put back for what is drawn afterwards.
        expected.push_back("LineWidth 1");
        EXPECT_EQ(DrawingOf(*pShape), expected) << "shape " << c.shape << ", filled " << c.filled;
    }
    // Asks the back end for its state as well, since a width left at 5 would thicken lines drawn
    // by other controls.
    EXPECT_FLOAT_EQ(m_Gfx.GetLineWidth(), 1.0f);
}

TEST_F(GeometryObjectTest, WithoutThicknessOnlyFilledAreasAreDrawn)
{
    // Unfilled shapes with zero thickness leave only the setup and the reset of the line width.
    // The border colour is not even selected.
    for (int iShape = 0; iShape <= 7; ++iShape)
    {
        std::unique_ptr<CGUIGeometryObject> pShape(Shape(iShape, 0, false));
        const Calls expected = {"Color ff0000aa", "LineWidth 0", "LineWidth 1"};
        EXPECT_EQ(DrawingOf(*pShape), expected) << "shape " << iShape;
    }
    // A filled rectangle keeps its area at zero thickness but loses the outline, and with it the
    // switch to the border colour.
    std::unique_ptr<CGUIGeometryObject> pFilled(Shape(5, 0, true));
    const Calls expected = {"Color ff0000aa", "LineWidth 0", "FilledRect 10,10,110,60", "LineWidth 1"};
    EXPECT_EQ(DrawingOf(*pFilled), expected);
}

TEST_F(GeometryObjectTest, AnIllegalShapeIsLoggedAndDrawsNothing)
{
    // Shape 7 is the last one drawn in the table above, so 8 is the first value past the range.
    std::unique_ptr<CGUIGeometryObject> pShape(Shape(8, 5, true));
    const Calls expected = {"Color ff0000aa", "LineWidth 5", "LineWidth 1"};
    EXPECT_EQ(DrawingOf(*pShape), expected);
    // Comparing the complete log, not searching it, also fails the test if the error is reported
    // twice.
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: CGUIGeometryObject::DoDraw: Illegal shape. \n"});
}

TEST_F(GeometryObjectTest, TheColoursAreSlotsThatRepaintWhenSet)
{
    // The colour is stored as an int with the same bits, which is why it is cast here and reads
    // back as 0xFF00FF00u below.
    const int iProperty = Properties()->AddDynamicProperty(CGUIValue(static_cast<int>(0xFF00FF00u)));
    std::unique_ptr<CGUIGeometryObject> pShape(Shape(5, 1, true));
    Refresh();
    m_Gfx.ClearInvalidatedAreas();
    pShape->SetFillColorProperty(iProperty);
    EXPECT_EQ(pShape->GetFillColor(), 0xFF00FF00u);
    // The invalidated area is the whole object, given as left, top, right, bottom: 10 + 100 = 110
    // and 10 + 50 = 60.
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,10,110,60"});
    // No setter of the shape is called here. The getter must look the property up each time
    // instead of keeping the colour it had when it was bound.
    Properties()->SetGlobalProperty(iProperty, CGUIValue(static_cast<int>(0xFF0000FFu)));
    EXPECT_EQ(pShape->GetFillColor(), 0xFF0000FFu);

    m_Gfx.ClearInvalidatedAreas();
    pShape->SetBorderColor(0xFF123456u);
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,10,110,60"});
    pShape->SetFillColor(0xFF654321u);
    // Setting a plain colour ends the binding: kind 0 is a direct colour, whereas a slot bound to
    // a property reports kind 1.
    EXPECT_EQ(pShape->GetColorOrProperty(CGUIGeometryObject::FILL_COLOR).kind, 0u);
    // With thickness 1 the inset is 0, so outline and filled area share the same rectangle.
    EXPECT_EQ(DrawingOf(*pShape),
              (Calls{"Color ff654321", "LineWidth 1", "FilledRect 10,10,110,60", "Color ff123456", "Rect 10,10,110,60",
                     "LineWidth 1"}));
}

TEST_F(GeometryObjectTest, AChangeOfABoundColourPropertyRepaintsTheObject)
{
    struct Case
    {
        const char* name;
        unsigned slot;
        const char* drawn;
    };
    // Both rows expect the same colour. It differs from the default fill ff0000aa and the black
    // border, so it can only come from the bound property.
    const Case cases[] = {
        {"fill colour", CGUIGeometryObject::FILL_COLOR, "Color ff0000ff"},
        {"border colour", CGUIGeometryObject::BORDER_COLOR, "Color ff0000ff"},
    };
    for (const Case& c : cases)
    {
        // Each case gets its own property, so the change made for one slot cannot affect the
        // other.
        const int iProperty = Properties()->AddDynamicProperty(CGUIValue(static_cast<int>(0xFF00FF00u)));
        std::unique_ptr<CGUIGeometryObject> pShape(Shape(5, 1, true));
        pShape->SetColorProperty(c.slot, iProperty);
        Refresh();
        // Binding the slot may itself invalidate, so the areas are emptied after it. What remains
        // comes from the change of the property value alone.
        m_Gfx.ClearInvalidatedAreas();
        Properties()->SetGlobalProperty(iProperty, CGUIValue(static_cast<int>(0xFF0000FFu)));
        EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,10,110,60"}) << c.name;
        const Calls drawing = DrawingOf(*pShape);
        EXPECT_NE(std::find(drawing.begin(), drawing.end(), c.drawn), drawing.end()) << c.name;
    }
}

TEST_F(GeometryObjectTest, AGeometryObjectIsNeverHighlightedAndTakesNoFocus)
{
    CGUIGeometryObject* pShape = Shape(5, 1, true);
    EXPECT_FALSE(pShape->IsFocussable());
    EXPECT_FALSE(CGUIGeometryObject().IsFocussable());
    Refresh();
    // The point (20, 20) lies inside the shape's 10,10 to 110,60, so the missing highlight is not
    // caused by missing the object.
    MoveTo(20, 20);
    EXPECT_EQ(EventHandler()->GetHighlightedObject(), nullptr);
}

TEST_F(GeometryObjectTest, TheBlockReadsBackAndOlderVersionsReadTheirOwnLayout)
{
    const int iProperty = Properties()->AddDynamicProperty(CGUIValue(static_cast<int>(0xFF00FF00u)));
    std::unique_ptr<CGUIGeometryObject> pSource(Shape(7, 3, true));
    pSource->SetFillColorProperty(iProperty);
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pSource, pRead), WritePart(*pSource, true));
    auto* pReadShape = dynamic_cast<CGUIGeometryObject*>(pRead.get());
    ASSERT_NE(pReadShape, nullptr);
    // The slot must come back as a binding and not as the colour the property had when it was
    // written.
    EXPECT_EQ(pReadShape->GetColorOrProperty(CGUIGeometryObject::FILL_COLOR).kind, 1u);

    CGUIObject object(nullptr, 10, 10, 100, 50, 55);
    const std::string objectBlock = WritePart(object, false);
    // Shape 6 is used because its recorded Arc calls show the three angles. Thickness 3 insets the
    // outline by 1, hence 11,11,109,59 in the cases.
    const std::string shape = Value("PrimitiveShape", "6") + Value("Thickness", "3.000000");
    struct Case
    {
        const char* name;
        std::string block;
        const char* border;
        const char* fill;
        Calls arcs;
    };
    const std::string angles = Value("StartAngle", "10.000000") + Value("EndAngle", "20.000000") +
                               Value("RotationAngle", "30.000000");
    // Version 4 sets everything. Version 2 has a single colour that serves for both border and
    // fill, and no angles, so 7, 8 and 9 stay. Version 1 leaves both the angles and the border
    // ff000099 as they were.
    const Case cases[] = {
        {"version 4",
         Block("GUIGeometryObject", -11, 4,
               objectBlock + "<GUIGeometryObject>\n" + shape + Value("BorderColor", "0xff000011") +
                   Value("FillColor", "0xff000022") + Value("Filled", "true") + angles + "</GUIGeometryObject>\n"),
         "ff000011", "ff000022", {"Arc 10,10,110,60,10,20,30,1", "Arc 11,11,109,59,10,20,30,0"}},
        // Version 3 has no angles: they become 0, 90 and 0.
        {"version 3",
         Block("GUIGeometryObject", -11, 3,
               objectBlock + "<GUIGeometryObject>\n" + shape + Value("BorderColor", "0xff000011") +
                   Value("FillColor", "0xff000022") + Value("Filled", "true") + "</GUIGeometryObject>\n"),
         "ff000011", "ff000022", {"Arc 10,10,110,60,0,90,0,1", "Arc 11,11,109,59,0,90,0,0"}},
        {"version 2",
         Block("GUIGeometryObject", -11, 2,
               objectBlock + "<GUIGeometryObject>\n" + Value("Color", "0xff000033") + shape + Value("Filled", "true") +
                   "</GUIGeometryObject>\n"),
         "ff000033", "ff000033", {"Arc 10,10,110,60,7,8,9,1", "Arc 11,11,109,59,7,8,9,0"}},
        // Versions 0 and 1 carry the fill colour only, before the object.
        {"version 1", Block("GUIGeometryObject", -11, 1, Value("Color", "0xff000044") + shape + Value("Filled", "true") + objectBlock),
         "ff000099", "ff000044", {"Arc 10,10,110,60,7,8,9,1", "Arc 11,11,109,59,7,8,9,0"}},
    };
    for (const Case& c : cases)
    {
        // Angles 7, 8 and 9 and border ff000099 before the read, written by
        // a version-5 block.
        std::unique_ptr<CGUIGeometryObject> pShape(Shape(1, 1, false));
        pShape->SetBorderColor(0xFF000099u);
        std::string before = WritePart(*pShape, false);
        const std::pair<const char*, const char*> angleValues[] = {
            {"StartAngle", "7"}, {"EndAngle", "8"}, {"RotationAngle", "9"}};
        for (const auto& [tag, value] : angleValues)
        {
            // Finds the first character after the opening tag: the tag's length plus 2 for its
            // angle brackets. The old value runs from there to the next '<', whatever its length.
            const size_t start = before.find(std::string("<") + tag + ">") + std::string(tag).size() + 2;
            before.replace(start, before.find('<', start) - start, value);
        }
        ReadPart(*pShape, before);

        // ReadPart wants the text from the class version on, without the enclosing element. The
        // closing tag is searched from the end because versions 2 to 4 contain an inner element of
        // the same name that has to stay.
        std::string body = c.block.substr(c.block.find("<ClassVersion>"));
        body.erase(body.rfind("</GUIGeometryObject>"));
        ReadPart(*pShape, body);
        // The shape was created with ID 0, so 55 proves that the embedded object block was read,
        // wherever the version places it.
        EXPECT_EQ(pShape->GetObjectID(), 55) << c.name;
        char border[16];
        char fill[16];
        std::snprintf(border, sizeof(border), "%08x", pShape->GetColor(CGUIGeometryObject::BORDER_COLOR));
        std::snprintf(fill, sizeof(fill), "%08x", pShape->GetFillColor());
        EXPECT_EQ(std::string(border), c.border) << c.name;
        EXPECT_EQ(std::string(fill), c.fill) << c.name;
        Calls arcs;
        // The shape started as 1, a plain line, so finding Arc calls also shows that the shape
        // number was taken from the block.
        for (const std::string& call : DrawingOf(*pShape))
            if (call.compare(0, 4, "Arc ") == 0)
                arcs.push_back(call);
        EXPECT_EQ(arcs, c.arcs) << c.name;
    }
}

} // namespace
