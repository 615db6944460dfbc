/*
 * Exercises a composite that stacks its children from one of its edges and then shrinks or grows
 * to fit them. The first fixture builds a stack of three children of different sizes and compares
 * plain geometry strings before and after arranging. Arranging is a separate step: constructing a
 * composite or setting its base point moves nothing, while reading one from a stream arranges it
 * at the end. The streaming cases feed hand-built blocks in four version layouts and check that a
 * refused block leaves the settings alone.
 */
#include <gtest/gtest.h>

#include "CGUICompositeObject.h"
#include "CGUIFactoryManager.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIStreamingException.h"
#include "ControlTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

std::string Value(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">\n";
}

class RepositionCompositeTest : public ControlTest
{
protected:
    // A composite at (50, 40), 100 x 100, with three children of sizes 10,
    // 20 and 30 (as wide as high) at (3, 4).
    CGUIRepositionCompositeObject* MakeStack(Qo_Int32 iBasePoint)
    {
        // The caller takes ownership of the returned composite. The children are created with it
        // as their parent, and their three different sizes make a wrong order visible in the
        // result.
        auto* pStack = new CGUIRepositionCompositeObject(Root(), 50, 40, 100, 100, iBasePoint, 5.0f, 0);
        pStack->SetBorderSpace(2.0f);
        for (float fSize : {10.0f, 20.0f, 30.0f})
            m_Children.push_back(new CGUIObject(pStack, 3, 4, fSize, fSize, 0));
        return pStack;
    }
    // Lists the children in the order they were created, so the text also shows which child went
    // where.
    std::string ChildRects() const
    {
        std::string text;
        for (const CGUIObject* pChild : m_Children)
            text += (text.empty() ? "" : " | ") + GeometryOf(pChild);
        return text;
    }

    // Plain pointers that own nothing. The list has to be emptied before another stack is built,
    // or ChildRects would go on to visit the children of the earlier one.
    std::vector<CGUIObject*> m_Children;
};

// Base point 0 stacks from the top, 1 from the bottom, 2 from the left and 3 from the right; 4 and
// -1 arrange nothing. From the top the children start at 2, 2 + 10 + 5 = 17 and 17 + 20 + 5 = 42.
// From the bottom the first sits at 74 - 2 - 10 = 62 and the composite moves down to 140 - 74 =
// 66. The position across the stacking direction is kept.
TEST_F(RepositionCompositeTest, EachBasePointStacksFromItsEdgeWithGapAndBorderAndFitsTheComposite)
{
    struct Case
    {
        Qo_Int32 basePoint;
        const char* children;
        const char* composite;
    };
    // Gap 5, border 2: the stack needs 2 x 2 + 60 + 2 x 5 = 74.
    const Case cases[] = {
        {0, "3,2,10,10 | 3,17,20,20 | 3,42,30,30", "50,40,100,74"},
        // The first child ends lowest and the bottom edge stays at 140.
        {1, "3,62,10,10 | 3,37,20,20 | 3,2,30,30", "50,66,100,74"},
        {2, "2,4,10,10 | 17,4,20,20 | 42,4,30,30", "50,40,74,100"},
        {3, "62,4,10,10 | 37,4,20,20 | 2,4,30,30", "76,40,74,100"},
        {4, "3,4,10,10 | 3,4,20,20 | 3,4,30,30", "50,40,100,100"},
        {-1, "3,4,10,10 | 3,4,20,20 | 3,4,30,30", "50,40,100,100"},
    };
    for (const Case& c : cases)
    {
        m_Children.clear();
        std::unique_ptr<CGUIRepositionCompositeObject> pStack(MakeStack(c.basePoint));
        EXPECT_EQ(ChildRects(), "3,4,10,10 | 3,4,20,20 | 3,4,30,30") << "base point " << c.basePoint
                                                                      << ": constructing arranges nothing";
        pStack->RepositionChildren();
        EXPECT_EQ(ChildRects(), c.children) << "base point " << c.basePoint;
        EXPECT_EQ(GeometryOf(pStack.get()), c.composite) << "base point " << c.basePoint;
    }
}

// With the middle child hidden, the third follows the first at 2 + 10 + 5 = 17, and the height is
// 17 + 30 + 2 = 49. The hidden child stays at its old y of 4, so after showing it again the
// children have to be arranged anew.
TEST_F(RepositionCompositeTest, InvisibleChildrenKeepTheirPlaceAndAddNeitherSizeNorGap)
{
    std::unique_ptr<CGUIRepositionCompositeObject> pStack(MakeStack(0));
    m_Children[1]->SetInvisible(true);
    pStack->RepositionChildren();
    EXPECT_EQ(ChildRects(), "3,2,10,10 | 3,4,20,20 | 3,17,30,30");
    EXPECT_EQ(GeometryOf(pStack.get()), "50,40,100,49");

    // Without any child nothing moves, not even the border is kept.
    CGUIRepositionCompositeObject empty(Root(), 5, 6, 70, 80, 0, 5.0f, 0);
    empty.SetBorderSpace(2.0f);
    empty.RepositionChildren();
    EXPECT_EQ(GeometryOf(&empty), "5,6,70,80");
}

// The default base point 4 is one that arranges nothing, so a composite made for reading leaves
// its children alone until it gets another one.
TEST_F(RepositionCompositeTest, TheConstructorsSetTheirDefaults)
{
    CGUIRepositionCompositeObject streamed;
    EXPECT_EQ(streamed.GetBasePoint(), 4);
    EXPECT_EQ(streamed.GetGapBetweenChildren(), 0.0f);
    EXPECT_EQ(streamed.GetBorderSpace(), 0.0f);
    EXPECT_EQ(streamed.GetTagName(), Qo_String("GUIRepositionCompositeObject"));

    // The rectangle is given by its corners, so 1,2 to 31,42 means 30 x 40. The border space is no
    // constructor argument and has to be set afterwards.
    CGUIRepositionCompositeObject framed(Root(), CGUIRect(1, 2, 31, 42), 2, 3.0f, 7);
    EXPECT_EQ(GeometryOf(&framed), "1,2,30,40");
    EXPECT_EQ(framed.GetBasePoint(), 2);
    EXPECT_EQ(framed.GetGapBetweenChildren(), 3.0f);
    EXPECT_EQ(framed.GetBorderSpace(), 0.0f);
    EXPECT_EQ(framed.GetObjectID(), 7);
    EXPECT_EQ(framed.GetTagName(), Qo_String("GUIRepositionCompositeObject"));
}

class RepositionStreamTest : public RepositionCompositeTest
{
protected:
    // The block of a plain composite with two children 10 and 20 high.
    static std::string CompositeBlock()
    {
        // Both children lie at y 50, away from any stacked position, so a read that forgot to
        // arrange them would show.
        CGUICompositeObject composite(nullptr, 0, 0, 100, 100, 0);
        new CGUIObject(&composite, 0, 50, 10, 10, 0);
        new CGUIObject(&composite, 0, 50, 20, 20, 0);
        return WritePart(composite, false);
    }
    static std::string Values(const char* basePoint)
    {
        // The order of the elements matters, as the written group is compared with this text as a
        // whole.
        return Value("BasePoint", basePoint) + Value("GapBetweenChildren", "4.000000") +
               Value("BorderSpace", "1.000000");
    }
    static std::string Version(int iVersion) { return Value("ClassVersion", std::to_string(iVersion)); }
};

TEST_F(RepositionStreamTest, TheBlockRoundTripsAndEveryLayoutIsReadAndArranged)
{
    CGUIRepositionCompositeObject written(nullptr, 0, 0, 100, 100, 0, 4.0f, 0);
    written.SetBorderSpace(1.0f);
    new CGUIObject(&written, 0, 50, 10, 10, 0);
    new CGUIObject(&written, 0, 50, 20, 20, 0);
    // Arranged, so that arranging after the read changes nothing.
    written.RepositionChildren();
    const std::string xml = WritePart(written, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>", 80)),
              "<GUIRepositionCompositeObject>\n<ControlClassID>-3</ControlClassID>\n<ClassVersion>3</ClassVersion>\n");
    EXPECT_NE(xml.find("<GUIRepositionCompositeObject>\n" + Values("0") + "</GUIRepositionCompositeObject>\n"
                       "</GUIRepositionCompositeObject>\n"),
              std::string::npos)
        << xml;

    std::unique_ptr<CGUIObject> pRead(
        ReadXml(xml, [](CGUIStreamReader&) { return Registry()->GetFactoryManager()->LoadDialogFromStream(); }));
    auto* pStack = dynamic_cast<CGUIRepositionCompositeObject*>(pRead.get());
    ASSERT_NE(pStack, nullptr);
    EXPECT_EQ(WritePart(*pStack, true), xml);

    struct Case
    {
        const char* name;
        std::string block;
    };
    const std::string composite = CompositeBlock();
    // Versions 0 and 1 have the three values ahead of the composite's block and version 2 has them
    // behind it. Version 3 also puts them behind, but inside a group tag of their own.
    const Case cases[] = {
        {"version 0", Version(0) + Values("0") + composite},
        {"version 1", Version(1) + Values("0") + composite},
        {"version 2", Version(2) + composite + Values("0")},
        {"version 3",
         Version(3) + composite + "<GUIRepositionCompositeObject>\n" + Values("0") + "</GUIRepositionCompositeObject>\n"},
    };
    for (const Case& c : cases)
    {
        CGUIRepositionCompositeObject read;
        // The composite's block says 100 high with both children at 50. The second child has to
        // end at 1 + 10 + 4 = 15, and the height at 15 + 20 + 1 = 36.
        ReadPart(read, c.block);
        EXPECT_EQ(read.GetBasePoint(), 0) << c.name;
        EXPECT_EQ(read.GetGapBetweenChildren(), 4.0f) << c.name;
        EXPECT_EQ(read.GetBorderSpace(), 1.0f) << c.name;
        ASSERT_EQ(read.GetChildCount(), 2u) << c.name;
        // Arranged once read: 1 + 10 + 4 + 20 + 1.
        EXPECT_EQ(GeometryOf(read.GetChild(0)), "0,1,10,10") << c.name;
        EXPECT_EQ(GeometryOf(read.GetChild(1)), "0,15,20,20") << c.name;
        EXPECT_EQ(read.GetHeight(), 36.0f) << c.name;
    }
}

TEST_F(RepositionStreamTest, ANewerVersionOrABrokenBlockIsRefused)
{
    struct Case
    {
        const char* name;
        std::string block;
        const char* logged;
    };
    const std::string composite = CompositeBlock();
    // The second block has the version 2 layout under version 3. The third ends after the base
    // point, so its gap and border space cannot be read.
    const Case cases[] = {
        {"version 4", Version(4) + composite + Values("0"),
         "ERROR: GUIRepositionCompositeObject::ReadFromStream: Incompatible class version! Current version is 3, "
         "read version is 4.\n"},
        {"no group tag", Version(3) + composite + Values("0"), nullptr},
        {"a value missing", Version(2) + composite + Value("BasePoint", "0"), nullptr},
    };
    for (const Case& c : cases)
    {
        // Base point 3 and gap 9 differ from the 0 and 4 in the blocks. In the last case the base
        // point 0 is readable, but the object must still say 3: the values are taken over only
        // when all of them have been read.
        CGUIRepositionCompositeObject read(nullptr, 0, 0, 100, 100, 3, 9.0f, 0);
        EXPECT_THROW(ReadPart(read, c.block), CGUIStreamingException) << c.name;
        if (c.logged != nullptr)
        {
            EXPECT_TRUE(Logged(c.logged)) << c.name;
        }
        EXPECT_EQ(read.GetBasePoint(), 3) << c.name;
        EXPECT_EQ(read.GetGapBetweenChildren(), 9.0f) << c.name;
    }
}

TEST_F(RepositionStreamTest, AStreamedCompositeArrangesNothingUntilABasePointIsSet)
{
    auto* pStack = new CGUIRepositionCompositeObject();
    Root()->AddObject(pStack);
    new CGUIObject(pStack, 5, 6, 10, 10, 0);
    pStack->RepositionChildren();
    EXPECT_EQ(GeometryOf(pStack->GetChild(0)), "5,6,10,10");
    // Setting the base point does not arrange by itself; the child moves only with the next
    // RepositionChildren. Gap and border space are 0 here, so it goes to y 0 and the height
    // becomes 10, while x stays 5.
    pStack->SetBasePoint(0);
    EXPECT_EQ(GeometryOf(pStack->GetChild(0)), "5,6,10,10");
    pStack->RepositionChildren();
    EXPECT_EQ(GeometryOf(pStack->GetChild(0)), "5,0,10,10");
    EXPECT_EQ(pStack->GetHeight(), 10.0f);
}

} // namespace
