// The designer widens and narrows the columns of the tool windows' tables by
// the dividers in their headers, with the pointer, both ways.

#include "EditingSessionTest.h"

#include "CGUIHeaderItem.h"
#include "CGUITableView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace header_dividers_drag_test
{

class HeaderDividersDragTest : public EditingSessionTest
{
protected:
    // A press at the point, moves with the held button by the way in steps
    // of at most 8 pixels, the release at the end.
    void DragBy(float fX, float fY, float fDx)
    {
        m_pEditor->Clock().Advance(1000);
        Press(fX, fY);
        const int iSteps = static_cast<int>(std::ceil(std::fabs(fDx) / 8.0f));
        for (int i = 1; i <= iSteps; ++i)
        {
            m_pEditor->Clock().Advance(20);
            CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, static_cast<int>(fX + fDx * i / iSteps),
                                static_cast<int>(fY), true, false);
            Events().HandleEvent(&move);
        }
        Release(fX + fDx, fY);
    }
    CGUITableView& Table(ObjectHandle_t id) { return *dynamic_cast<CGUITableView*>(m_pGui->GetObjectByID(id, false)); }
};

TEST_F(HeaderDividersDragTest, TheHeadersDividersMoveTheirColumnBothWays)
{
    ASSERT_NE(Place("Button", 40.0f, 40.0f), nullptr);
    SelectOnCanvas(*Control("AID_BUTTON_1"));
    struct Case
    {
        const char* name;
        ObjectHandle_t view;
        Qo_UInt32 column;
        // The view's width, as the window is docked; 0 keeps it.
        float fViewWidth;
    };
    const Case cases[] = {{"the attribute window's names", ATTRIBUTE_VIEW_ID, 1, 0.0f},
                          {"the attribute window's names, docked narrow", ATTRIBUTE_VIEW_ID, 1, 272.0f},
                          {"the hierarchy's names", HIERARCHY_VIEW_ID, 0, 0.0f}};
    for (const Case& c : cases)
        for (const float fDx : {-20.0f, 20.0f})
        {
            CGUITableView& table = Table(c.view);
            if (c.fViewWidth > 0.0f)
                table.SetWidth(c.fViewWidth);
            m_pGui->UpdateGeometryRecursive();
            const float fBefore = table.GetColumnWidth(c.column);
            CGUIHeaderItem* pHeader = table.GetHeaderItem(c.column);
            ASSERT_NE(pHeader, nullptr) << c.name;
            const CGUIRect rect = pHeader->GetAbsRect();
            DragBy(rect.x2 - 2.0f, (rect.y1 + rect.y2) * 0.5f, fDx);
            EXPECT_EQ(table.GetColumnWidth(c.column), fBefore + fDx) << c.name << " by " << fDx;
        }
}

} // namespace header_dividers_drag_test
