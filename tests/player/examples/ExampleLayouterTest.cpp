/*
 * Checks that the layouter moves an object to the middle of its parent along the chosen axes,
 * leaves it alone when there is no parent, and survives being written and read. The tests attach
 * it with SetLayouter and then call DoLayout themselves, comparing the outcome as the text
 * "x,y,width,height".
 */
#include "CGUIStreamingException.h"
#include "CustomExtensionTestSupport.h"
#include "ExampleLayouter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using ExampleLayouterTest = CustomExtensionTest;
} // namespace

TEST_F(ExampleLayouterTest, CentresTheObjectInItsParent)
{
    struct Case
    {
        const char* name;
        bool bHorizontal;
        bool bVertical;
        float fWidth;
        const char* geometry;
    };
    // The parent is 100 x 60 and the object starts at (3, 7), so a 3 or a 7 marks an axis left
    // alone. Centred, x is (100 - 40) / 2 = 30 and y is (60 - 20) / 2 = 20. A width of 140 gives
    // -20: the overhang is shared by both sides, not clamped to 0.
    const Case cases[] = {
        {"both", true, true, 40.0f, "30,20,40,20"},
        {"horizontal", true, false, 40.0f, "30,7,40,20"},
        {"vertical", false, true, 40.0f, "3,20,40,20"},
        {"neither", false, false, 40.0f, "3,7,40,20"},
        {"wider than the parent", true, false, 140.0f, "-20,7,140,20"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGUICompositeObject parent(Root(), 0.0f, 0.0f, 100.0f, 60.0f, ObjectHandle_t(1));
        auto* pObject = new CGUIObject(&parent, 3.0f, 7.0f, c.fWidth, 20.0f, ObjectHandle_t(2));
        auto* pLayouter = new ExampleLayouter();
        pLayouter->SetCenterHorizontal(c.bHorizontal);
        pLayouter->SetCenterVertical(c.bVertical);
        pObject->SetLayouter(pLayouter);
        pLayouter->DoLayout(CGUILayouter::REASON_ALL);
        EXPECT_EQ(GeometryOf(pObject), c.geometry);
        // The parent is a local, so the root must let go of it before the pass ends.
        Root()->RemoveObject(&parent);
    }
}

TEST_F(ExampleLayouterTest, WithoutObjectOrParentNothingHappens)
{
    ExampleLayouter unattached;
    unattached.SetCenterHorizontal(true);
    unattached.DoLayout(CGUILayouter::REASON_ALL);
    EXPECT_FALSE(unattached.IsDrivenByParent());

    // This layouter has an object, but the object has no parent to be centred in, so (3, 7) must
    // stay.
    CGUIObject orphan(nullptr, 3.0f, 7.0f, 40.0f, 20.0f, ObjectHandle_t(2));
    auto* pLayouter = new ExampleLayouter();
    pLayouter->SetCenterHorizontal(true);
    pLayouter->SetCenterVertical(true);
    orphan.SetLayouter(pLayouter);
    pLayouter->DoLayout(CGUILayouter::REASON_ALL);
    EXPECT_EQ(GeometryOf(&orphan), "3,7,40,20");
}

TEST_F(ExampleLayouterTest, StreamsOutAndBackIn)
{
    ExampleLayouter layouter;
    // Just one flag is set, so that two swapped flags would show in the text and after reading.
    layouter.SetCenterVertical(true);
    const std::string text = WritePart(layouter, true);
    EXPECT_EQ(text, "<ExampleLayouter>\n<LayouterClassID>471185555</LayouterClassID>\n"
                    "<ClassVersion>2</ClassVersion>\n<CenterHorizontal>false</CenterHorizontal>\n"
                    "<CenterVertical>true</CenterVertical>\n</ExampleLayouter>\n");
    std::unique_ptr<CGUILayouter> pRead = LoadLayouter(text);
    // The cast proves that the class ID in the text led to this class and not merely to some
    // layouter.
    auto* pLayouter = dynamic_cast<ExampleLayouter*>(pRead.get());
    ASSERT_NE(pLayouter, nullptr);
    EXPECT_FALSE(pLayouter->IsCenterHorizontal());
    EXPECT_TRUE(pLayouter->IsCenterVertical());

    ExampleLayouter future;
    // Version 2 is what the class writes, so 3 must be refused. The stream carries a true
    // CenterVertical, and the flag still being false afterwards shows that the refused read did
    // not take it over.
    EXPECT_THROW(ReadPart(future, WithClassVersion(WritePart(layouter, false), 3)), CGUIStreamingException);
    EXPECT_FALSE(future.IsCenterVertical());
}
