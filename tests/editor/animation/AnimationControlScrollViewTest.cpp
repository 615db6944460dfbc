#include "AnimationControlScrollView.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUITimer.h"
#include "ControlTestSupport.h"
#include "StandardImageID.h"

#include <gtest/gtest.h>

#include <memory>

namespace animation_control_scroll_view_test
{

class AnimationControlScrollViewTest : public ControlTest
{
protected:
    // Scroll bars that have a size.
    AnimationControlScrollViewTest()
    {
        Properties()->SetGlobalProperty(GUI_PROP_SLIDER_KNOB_SIZE, CGUIValue(10));
        for (ImageResource_t id = IMG_STDCTRL_BUTTON_LEFT; id <= IMG_STDCTRL_SCROLLBAR_SLD_V; ++id)
            AddImage(id, 16, 16);
    }

    // A view 200 x 100 at 10/10 whose content reaches 400 pixels down, and
    // an object at its bottom that takes the focus.
    template <typename TView>
    int VerticalValueAfterFocusingTheBottom(float fInertia)
    {
        auto* pView = new TView(Root(), 10.0f, 10.0f, 200.0f, 100.0f, 0);
        pView->SetScrollingInertia(fInertia);
        pView->AddObject(new CGUIObject(nullptr, 0.0f, 0.0f, 180.0f, 400.0f, 0));
        auto* pBottom = new CGUIObject(nullptr, 0.0f, 380.0f, 50.0f, 10.0f, 0);
        pView->AddObject(pBottom);
        pBottom->SetFocussable(true);
        Refresh();
        pView->AdjustScrollBars();
        EventHandler()->SetFocus(pBottom);
        pView->ScrollToObject(pBottom);
        pView->ScrollToFocussed();
        pView->AdjustScrollBars();
        Refresh();
        // Gliding there would have started the view's timer.
        const int iValue = Registry()->GetTimer()->HasCallback(pView)
                               ? -1
                               : pView->GetVerticalScrollBar()->GetRange().GetValue();
        EventHandler()->SetFocus(nullptr);
        delete pView;
        return iValue;
    }
};

TEST_F(AnimationControlScrollViewTest, TheListsViewNeverScrollsByItselfToAChild)
{
    // A plain view brings the focused object into view, at once or gliding;
    // the lists' stays where it is.
    EXPECT_GT(VerticalValueAfterFocusingTheBottom<CGUIScrollView>(1.0f), 0);
    EXPECT_EQ(VerticalValueAfterFocusingTheBottom<CGUIScrollView>(40.0f), -1);
    EXPECT_EQ(VerticalValueAfterFocusingTheBottom<AnimationControlScrollView>(1.0f), 0);
    EXPECT_EQ(VerticalValueAfterFocusingTheBottom<AnimationControlScrollView>(40.0f), 0);
}

TEST_F(AnimationControlScrollViewTest, ItsScrollBarsStillMoveIt)
{
    auto* pView = new AnimationControlScrollView(Root(), 10.0f, 10.0f, 200.0f, 100.0f, 0);
    auto* pContent = new CGUIObject(nullptr, 0.0f, 0.0f, 180.0f, 400.0f, 0);
    pView->AddObject(pContent);
    Refresh();
    pView->AdjustScrollBars();
    pView->GetVerticalScrollBar()->SetValue(CGUIValue(120));
    Refresh();
    EXPECT_EQ(pView->GetVerticalScrollBar()->GetRange().GetValue(), 120);
    EXPECT_FLOAT_EQ(pView->GetScrolledContainer()->GetYPos(), -120.0f);
}

} // namespace animation_control_scroll_view_test
