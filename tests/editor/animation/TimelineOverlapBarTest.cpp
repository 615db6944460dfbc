#include "AnimationModifier.h"
#include "CGUIAnimationStdGUIObject.h"
#include "CGUIGeometryObject.h"
#include "TimelineOverlapBar.h"
#include "TimelineRange.h"
#include "TimelineTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace timeline_overlap_bar_test
{

std::string MarkerOf(const qev::TimelineOverlapBar& bar)
{
    const CGUIGeometryObject& marker = *bar.GetMarker();
    if (marker.IsInvisible())
        return "none";
    return RecordingGfxWrap::Join({marker.GetXPos(), marker.GetWidth()});
}

// Overlap bars 1000 pixels wide at 0/0 over the new range (0 to 10000 ms),
// so that a pixel is 10 ms, for animations of the root's objects.
class TimelineOverlapBarTest : public TimelineTest
{
protected:
    ~TimelineOverlapBarTest() override
    {
        for (qev::TimelineOverlapBar* pBar : m_Bars)
        {
            m_pApp->RemoveObject(pBar);
            delete pBar;
        }
    }

    // A modifier of the span bound to an animation of the object that
    // drives the target attributes.
    qev::AnimationModifier* Modifier(unsigned uiStart, unsigned uiFinish, ObjectHandle_t objectID,
                                     std::initializer_list<int> targets)
    {
        auto* pAnimation = new CGUIAnimationStdGUIObject();
        pAnimation->ClearAnimatedAttributes();
        for (int iTarget : targets)
            pAnimation->AddAnimatedAttribute(CGUIAnimatedAttribute(iTarget, 1, 0.0f, 10.0f));
        pAnimation->SetAnimatedObjectID(objectID);
        m_Modifiers.push_back(BoundTo(pAnimation, uiStart, uiFinish));
        return m_Modifiers.back().get();
    }
    qev::TimelineOverlapBar* Bar(qev::AnimationModifier* pOwn, qev::AnimationModifier* pOther)
    {
        m_Bars.push_back(new qev::TimelineOverlapBar(pOwn, &m_Range, pOther, Root(), 0.0f, 0.0f, 1000.0f, 50.0f));
        return m_Bars.back();
    }

    // The filled areas the last drawing painted.
    std::vector<std::string> Filled() const
    {
        std::vector<std::string> filled;
        for (const std::string& call : m_Gfx.calls)
            if (call.rfind("FilledRect ", 0) == 0)
                filled.push_back(call);
        return filled;
    }

    // Declared first: it outlives the modifiers and the bars.
    qev::TimelineRange m_Range;
    std::vector<std::unique_ptr<qev::AnimationModifier>> m_Modifiers;
    std::vector<qev::TimelineOverlapBar*> m_Bars;
};

TEST_F(TimelineOverlapBarTest, AnimationsOfOneObjectSharingATargetAttributeAreMarkedWhereTheyMeet)
{
    struct Case
    {
        const char* name;
        ObjectHandle_t ownObject;
        std::initializer_list<int> ownTargets;
        ObjectHandle_t otherObject;
        std::initializer_list<int> otherTargets;
        const char* marker;
    };
    // Spans 0-1000 and 500-2000.
    const Case cases[] = {
        {"shared y position", 5, {0, 1}, 5, {1}, "50,50"},
        {"different attributes", 5, {0}, 5, {2}, "none"},
        {"different objects", 5, {1}, 6, {1}, "none"},
        {"no object", 0, {1}, 0, {1}, "none"},
        {"no attribute named", 5, {-1}, 5, {-1}, "none"},
        {"no entries", 5, {}, 5, {1}, "none"},
    };
    for (const Case& c : cases)
    {
        qev::AnimationModifier* pOwn = Modifier(0, 1000, c.ownObject, c.ownTargets);
        qev::AnimationModifier* pOther = Modifier(500, 2000, c.otherObject, c.otherTargets);
        qev::TimelineOverlapBar* pBar = Bar(pOwn, pOther);
        EXPECT_EQ(MarkerOf(*pBar), c.marker) << c.name;
        EXPECT_EQ(pBar->Overlaps(), std::string(c.marker) != "none") << c.name;
    }
    // The marker: a thin red line at the top of the bar.
    const CGUIGeometryObject& marker = *m_Bars.front()->GetMarker();
    EXPECT_EQ(marker.GetFillColor(), 0xFFFF2222u);
    EXPECT_FLOAT_EQ(marker.GetYPos(), 0.0f);
    EXPECT_FLOAT_EQ(marker.GetHeight(), 4.0f);
    EXPECT_EQ(m_Bars.front()->GetObjectID(), 0);
    DrawWhole(*m_Bars.front());
    EXPECT_EQ(Filled(), (std::vector<std::string>{"FilledRect 50,0,100,4"}));

    // Unbound modifiers never overlap.
    qev::AnimationModifier unbound(nullptr);
    EXPECT_EQ(MarkerOf(*Bar(&unbound, m_Modifiers.front().get())), "none");
    m_pApp->RemoveObject(m_Bars.back());
    delete m_Bars.back();
    m_Bars.pop_back();
}

TEST_F(TimelineOverlapBarTest, SpansThatDoNotMeetLeaveAMarkerThatCoversNothing)
{
    qev::AnimationModifier* pOwn = Modifier(0, 1000, 5, {1});
    qev::AnimationModifier* pOther = Modifier(2000, 3000, 5, {1});
    qev::TimelineOverlapBar* pBar = Bar(pOwn, pOther);
    EXPECT_TRUE(pBar->Overlaps());
    EXPECT_LE(pBar->GetMarker()->GetWidth(), 0.0f);
    DrawWhole(*pBar);
    EXPECT_EQ(Filled(), (std::vector<std::string>{}));
}

TEST_F(TimelineOverlapBarTest, TheMarkerFollowsEitherAnimationTheObjectAndTheTimeline)
{
    qev::AnimationModifier* pOwn = Modifier(0, 1000, 5, {1});
    qev::AnimationModifier* pOther = Modifier(500, 2000, 5, {1});
    qev::TimelineOverlapBar* pBar = Bar(pOwn, pOther);
    ASSERT_EQ(MarkerOf(*pBar), "50,50");

    // Moved by a bar: the move and its end.
    ASSERT_TRUE(pOther->MoveBy(250));
    pOther->NotifyMoveRequested(250);
    EXPECT_EQ(MarkerOf(*pBar), "75,25");
    ASSERT_TRUE(pOwn->SetFinishTime(1500));
    pOwn->NotifyMoveFinished();
    EXPECT_EQ(MarkerOf(*pBar), "75,75");

    // The object goes and comes back.
    pOwn->DisconnectAnimatedObject();
    EXPECT_EQ(MarkerOf(*pBar), "none");
    pOwn->SetAnimatedObject(5);
    EXPECT_EQ(MarkerOf(*pBar), "75,75");

    // Times in between pixels round up.
    pBar->SetWidth(333.0f);
    EXPECT_EQ(MarkerOf(*pBar), "25,25");
    pBar->SetWidth(1000.0f);

    // A longer timeline: 20000 ms on the same width.
    m_Range.ScrollBy(10000);
    ASSERT_EQ(m_Range.GetScrollLength(), 20000u);
    EXPECT_EQ(MarkerOf(*pBar), "38,37");
}

} // namespace timeline_overlap_bar_test
