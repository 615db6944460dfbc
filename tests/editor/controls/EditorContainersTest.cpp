/*
 * Tests how the editor's container controls take their size, draw their background and set up
 * their defaults. The controls hang under Root() from ControlTest; a test changes a size, an image
 * or a model and then compares positions as text from GeometryOf, or the draw calls that m_Gfx
 * recorded. Except in the layouter test, the rows of a case table run one after the other on the
 * same objects, so a row can depend on what the rows before it left behind.
 */
#include <gtest/gtest.h>

#include "BackgroundCompositeObject.h"
#include "CGUICompositeObject.h"
#include "CGUILayoutUtils.h"
#include "CGUILayouterList.h"
#include "CGUINinePatch.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIViewItem.h"
#include "CScrollViewListLayouter.h"
#include "ContentCompositeObject.h"
#include "ControlTestSupport.h"
#include "NestedCompositeObject.h"
#include "QEVTreeView.h"

#include <string>
#include <vector>

namespace
{

using ContainerCalls = std::vector<std::string>;

class EditorContainersTest : public ControlTest
{
};

TEST_F(EditorContainersTest, ANestedCompositeKeepsItsMarginsInAGrowingParent)
{
    auto* pParent = new CGUICompositeObject(Root(), 0.0f, 0.0f, 200.0f, 100.0f, ObjectHandle_t(0));
    // The first pair of numbers gives the vertical margins, the second pair the horizontal ones.
    // In a parent of 200 x 100 that makes y 10 and height 100 - 10 - 10 = 80, x 5 and width 200 -
    // 5 - 5 = 190.
    auto* pNested = new qev::NestedCompositeObject(pParent, 10.0f, 10.0f, 5.0f, 5.0f, ObjectHandle_t(0));
    struct Case
    {
        float parentWidth;
        float parentHeight;
        const char* geometry;
    };
    const Case cases[] = {{200.0f, 100.0f, "5,10,190,80"}, {300.0f, 150.0f, "5,10,290,130"},
                          {100.0f, 60.0f, "5,10,90,40"}};
    // The one parent is resized from row to row, first to the size it already has, then larger,
    // then smaller than at the start, so the margins have to hold in both directions.
    for (const Case& c : cases)
    {
        pParent->SetWidth(c.parentWidth);
        pParent->SetHeight(c.parentHeight);
        EXPECT_EQ(GeometryOf(pNested), c.geometry) << c.parentWidth << " x " << c.parentHeight;
    }
}

TEST_F(EditorContainersTest, TheScrollViewListLayouterStretchesAcrossTheListFirst)
{
    struct Case
    {
        int listSetting;
        const char* stretched;
    };
    // The object starts 50 x 40 in a 200 x 100 parent.
    const Case cases[] = {{CGUILayoutUtils::LIST_ALIGN_VERTICAL, "0,0,50,100"},
                          {CGUILayoutUtils::LIST_ALIGN_HORIZONTAL, "0,0,200,40"}};
    for (const Case& c : cases)
    {
        auto* pParent = new CGUICompositeObject(Root(), 0.0f, 0.0f, 200.0f, 100.0f, ObjectHandle_t(0));
        auto* pContent = new CGUICompositeObject(pParent, 0.0f, 0.0f, 50.0f, 40.0f, ObjectHandle_t(0));
        // The same children flowed by a plain list layouter in a content of
        // the stretched size.
        auto* pReference = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 50.0f, 40.0f, ObjectHandle_t(0));
        // Both targets get three equal children before a layouter is attached, so a difference in
        // their places can come only from the layouters.
        for (CGUICompositeObject* pTarget : {pContent, pReference})
            for (int i = 0; i < 3; ++i)
                new CGUICompositeObject(pTarget, 0.0f, 0.0f, 30.0f, 30.0f, ObjectHandle_t(0));

        // The constructor attaches the layouter to pContent, which is why GetLayouter() can run it
        // on the next line without a pointer being kept here.
        new qev::CScrollViewListLayouter(pContent, c.listSetting);
        pContent->GetLayouter()->DoLayout(CGUILayouter::REASON_ALL);
        EXPECT_EQ(GeometryOf(pContent), c.stretched) << "setting " << c.listSetting;

        pParent->AddObject(pReference);
        pReference->SetYPos(0.0f);
        // The reference gets by hand the size the tested layouter should have reached, along the
        // list direction only: 50 x 100 for the vertical list, 200 x 40 for the horizontal one.
        // This comes before its own layouter is attached.
        if (c.listSetting == CGUILayoutUtils::LIST_ALIGN_VERTICAL)
            pReference->SetHeight(100.0f);
        else
            pReference->SetWidth(200.0f);
        new CGUILayouterList(pReference, c.listSetting, false);
        for (Qo_UInt32 i = 0; i < 3; ++i)
            EXPECT_EQ(GeometryOf(pContent->GetChild(i)), GeometryOf(pReference->GetChild(i)))
                << "setting " << c.listSetting << ", child " << i;
        // The content and the reference are both children of pParent by now, and the next row
        // builds a new set.
        delete pParent;
    }
}

TEST_F(EditorContainersTest, TheBackgroundIsANinePatchThatKeepsItsBordersForTheSameImage)
{
    AddImage(60, 12, 12);
    AddImage(61, 12, 12);
    auto* pObject = new qev::BackgroundCompositeObject(Root(), CGUIRect(10.0f, 20.0f, 110.0f, 70.0f), 0);
    Draw(*pObject);
    EXPECT_EQ(m_Gfx.CallsOf("NinePatch"), ContainerCalls{});

    struct Case
    {
        ImageResource_t image;
        CGUINinePatch borders;
        const char* drawn;
    };
    // The second row names image 60 again with other borders and still expects 1,2,3,4, because
    // borders are taken over only together with a new image. The third row changes the image, so
    // 5,6,7,8 count. The area is written as corners, as in the rectangle given to the constructor.
    const Case cases[] = {
        {60, CGUINinePatch(1, 2, 3, 4), "NinePatch 60,10,20,110,70,1,2,3,4,255"},
        {60, CGUINinePatch(9, 9, 9, 9), "NinePatch 60,10,20,110,70,1,2,3,4,255"},
        {61, CGUINinePatch(5, 6, 7, 8), "NinePatch 61,10,20,110,70,5,6,7,8,255"},
    };
    for (const Case& c : cases)
    {
        pObject->SetBackground(c.image, c.borders);
        Draw(*pObject);
        EXPECT_EQ(m_Gfx.CallsOf("NinePatch"), ContainerCalls{c.drawn}) << c.drawn;
    }
    // Image 60 was set twice and yet stands at zero after one change to 61, so setting the same
    // image again must not add a request that nobody gives back.
    EXPECT_EQ(Resources()->GetImageRequestCount(60), 0);
    EXPECT_EQ(Resources()->GetImageRequestCount(61), 1);
    delete pObject;
    EXPECT_EQ(Resources()->GetImageRequestCount(61), 0);
}

TEST_F(EditorContainersTest, TheContentAsksTheWindowFiveLevelsUpForItsSize)
{
    // Window, three frames between, the content's parent, the content.
    auto* pWindow = new CGUICompositeObject(Root(), 0.0f, 0.0f, 300.0f, 200.0f, ObjectHandle_t(0));
    CGUICompositeObject* pLevel = pWindow;
    // Four more levels under the window make the last one the content's parent, so the window is
    // five steps above the content. One level more or less and another object would be resized.
    for (int i = 0; i < 4; ++i)
        pLevel = new CGUICompositeObject(pLevel, 0.0f, 0.0f, 300.0f, 200.0f, ObjectHandle_t(0));
    auto* pContent = new qev::ContentCompositeObject(pLevel, 0.0f, 0.0f, 100.0f, 80.0f, ObjectHandle_t(0));
    struct Case
    {
        const char* name;
        void (*change)(qev::ContentCompositeObject&);
        const char* window;
    };
    // The window changes by the difference between the new and the old content size, and the rows
    // add up: 150 - 100 = 50 makes the width 350, then 60 - 80 = -20 makes the height 180 while
    // the width stays 350.
    const Case cases[] = {
        {"same width", [](qev::ContentCompositeObject& c) { c.SetContentWidth(100.0f); }, "0,0,300,200"},
        {"same height", [](qev::ContentCompositeObject& c) { c.SetContentHeight(80.0f); }, "0,0,300,200"},
        {"wider", [](qev::ContentCompositeObject& c) { c.SetContentWidth(150.0f); }, "0,0,350,200"},
        {"lower", [](qev::ContentCompositeObject& c) { c.SetContentHeight(60.0f); }, "0,0,350,180"},
    };
    for (const Case& c : cases)
    {
        c.change(*pContent);
        EXPECT_EQ(GeometryOf(pWindow), c.window) << c.name;
    }
    // A content that no window holds changes nothing.
    auto* pLoose = new qev::ContentCompositeObject(Root(), 0.0f, 0.0f, 100.0f, 80.0f, ObjectHandle_t(0));
    pLoose->SetContentWidth(150.0f);
    // The content does not resize itself either; it keeps 100 x 80 although a width of 150 was
    // asked for.
    EXPECT_EQ(GeometryOf(pLoose), "0,0,100,80");
    EXPECT_EQ(GeometryOf(Root()), "0,0,320,240");
}

TEST_F(EditorContainersTest, TheEditorsTreeViewHasTallerRowsAndADarkHeader)
{
    // The model lives on the stack of this test, while the tree view hangs under Root() and
    // outlives it. Two rows are the least that show the distance from one row to the next.
    CGUITableModel model;
    model.AddColumn(Qo_String("Name"));
    model.AddRow();
    model.AddRow();
    auto* pTree = new qev::QEVTreeView(Root(), 0.0f, 0.0f, 200.0f, 100.0f, ObjectHandle_t(0));
    pTree->AddColumn(0, 100.0f, 10.0f, CGUITableView::TRIGGER_CLICK, 0);
    pTree->SetModel(&model);
    EXPECT_EQ(pTree->GetRowHeight(), 24.0f);
    EXPECT_EQ(pTree->GetHeaderColor(), 0xFF535353u);
    EXPECT_EQ(pTree->GetHeaderTextColor(), 0xFFFFFFFFu);
    EXPECT_EQ(pTree->GetHeaderFont(), 5);
    // Rows of 24 and a grid line of 1 between them.
    const CGUIObject* pFirst = pTree->GetViewItem(CGUIViewIndex(0, 0))->GetObject();
    const CGUIObject* pSecond = pTree->GetViewItem(CGUIViewIndex(0, 1))->GetObject();
    EXPECT_EQ(pSecond->GetYPos() - pFirst->GetYPos(), 25.0f);
    // Detaches the model before it goes out of scope, or the view would keep a pointer to a
    // destroyed object until the fixture removes it.
    pTree->SetModel(nullptr);
}

} // namespace
