/*
 * Exercises a timeline row together with the modifier it shows, the bar that stands for the
 * modifier's time span and the marks for the other animations. Some tests send mouse events
 * through the registry's event handler, others call the row's observer interfaces directly to
 * bring it a single piece of news. The outcome is read from the modifier's span, from the row's
 * children and from the log of a Recorder. Modifiers and the range have to outlive the rows, which
 * are given pointers to them.
 */
#include "AnimationListViewRowObserver.h"
#include "AnimationModifier.h"
#include "AnimationModifierObserver.h"
#include "AnimationTimelineRow.h"
#include "CGUIAnimationMove.h"
#include "CGUIAnimationTrigger.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIGeometryObject.h"
#include "CGUILayouterAnchor.h"
#include "CGUIMouseEvent.h"
#include "NewProjectEditorTest.h"
#include "PartStream.h"
#include "TimelineBar.h"
#include "TimelineBarObserver.h"
#include "TimelineOverlapBar.h"
#include "TimelineRange.h"
#include "TimelineStaticWidthBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace animation_timeline_row_test
{

// Notes what a modifier and the rows tell, in one order.
class Recorder : public qev::AnimationModifierObserver, public qev::AnimationListViewRowObserver
{
public:
    void OnTimingChanged(qev::AnimationModifier* /*pModifier*/) override { log.push_back("timing changed"); }
    void OnRowClicked(qev::AnimationListViewRow* /*pRow*/) override { log.push_back("row clicked"); }
    void OnRowContentChanged(qev::AnimationListViewRow* /*pRow*/) override { log.push_back("row content changed"); }
    void OnRowSizeChanged(qev::AnimationListViewRow* /*pRow*/) override { log.push_back("row size changed"); }

    // Gets one entry per call. Tests clear it between steps to see only the news of the step at
    // hand.
    std::vector<std::string> log;
};

// Joins both times in milliseconds, as in 1000-1200, so that one comparison covers start and
// finish.
std::string Span(const qev::AnimationModifier& modifier)
{
    return std::to_string(modifier.GetStartTime()) + "-" + std::to_string(modifier.GetFinishTime());
}

// The editor with an area above its windows for the rows. A row is 500
// pixels wide at x 100, so on the new range (0 to 10000 ms) a pixel is 20 ms
// and x 150 lies at 1000 ms.
class AnimationTimelineRowTest : public NewProjectEditorTest
{
protected:
    static constexpr float ROW_X = 100.0f;
    static constexpr float ROW_WIDTH = 500.0f;

    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor();
        m_pArea = new CGUICompositeObject(m_pGui.get(), 0.0f, 0.0f, 800.0f, 600.0f, 0);
    }
    void TearDown() override
    {
        // The area is deleted before the modifiers that its rows point to, and both go before the
        // base's own teardown, because the area was created in m_pGui.
        delete m_pArea;
        m_Modifiers.clear();
        NewProjectEditorTest::TearDown();
    }

    // A modifier of the span, bound to a new animation of the kind.
    template <typename TAnimation>
    qev::AnimationModifier* Modifier(unsigned uiStart, unsigned uiFinish)
    {
        auto* pAnimation = new TAnimation();
        m_Modifiers.push_back(std::make_unique<qev::AnimationModifier>(nullptr));
        qev::AnimationModifier* pModifier = m_Modifiers.back().get();
        // The modifier is given the animation's ID and not its pointer; tests reach the animation
        // again through GetAnimation.
        pModifier->SetAnimationID(pAnimation->GetAnimationID());
        EXPECT_TRUE(pModifier->SetStartAndFinishTime(uiStart, uiFinish));
        return pModifier;
    }
    qev::AnimationTimelineRow* Row(qev::AnimationModifier* pModifier, float fY = 0.0f)
    {
        // Rows are 50 high, so the pointer events at y 20 fall into a row at y 0. Tests that keep
        // a second row place it at y 60 or below, out of their way.
        auto* pRow = new qev::AnimationTimelineRow(pModifier, &m_Range, m_pArea, ROW_X, fY, ROW_WIDTH, 50.0f, 0);
        // Brings the geometry up to date, so that a test can read rectangles or send pointer
        // positions right away.
        m_pGui->UpdateGeometryRecursive();
        return pRow;
    }
    // A row whose bar went, as when its animation was removed.
    qev::AnimationTimelineRow* EmptyRow(qev::AnimationModifier* pModifier)
    {
        qev::AnimationTimelineRow* pRow = Row(pModifier);
        // Only the row is told. The modifier keeps its animation and its span, which is why a bar
        // can be drawn for it again later.
        static_cast<qev::AnimationModifierObserver*>(pRow)->OnAnimationRemoved(pModifier);
        EXPECT_EQ(pRow->GetBar(), nullptr);
        return pRow;
    }

    void Send(int iType, int iX, int iY, bool bDown)
    {
        CGUIMouseEvent event(iType, 0, iX, iY, bDown, false);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
    }
    // Far apart in time from the last click, so that it is no double click.
    void Click(int iX, int iY)
    {
        m_pEditor->Clock().Advance(2000);
        Send(CGUIEvent::LBUTTON_DOWN, iX, iY, true);
        Send(CGUIEvent::LBUTTON_UP, iX, iY, false);
    }
    void Press(int iX, int iY)
    {
        m_pEditor->Clock().Advance(2000);
        Send(CGUIEvent::LBUTTON_DOWN, iX, iY, true);
    }
    // The button is passed as held down, which makes the move part of a drag.
    void DragTo(int iX, int iY) { Send(CGUIEvent::MOUSE_MOVE, iX, iY, true); }
    void Release(int iX, int iY) { Send(CGUIEvent::LBUTTON_UP, iX, iY, false); }

    // Null and an object that is no composite both yield an empty list. A caller that takes the
    // front or the back must therefore know that there are children.
    static std::vector<CGUIObject*> Children(const CGUIObject* pObject)
    {
        const auto* pComposite = dynamic_cast<const CGUICompositeObject*>(pObject);
        return pComposite != nullptr ? pComposite->GetChildrenInOrder() : std::vector<CGUIObject*>();
    }
    // Relies on the background being the row's first child. The result is null if that child is no
    // geometry object, so tests assert it before use.
    static CGUIGeometryObject* Background(qev::AnimationTimelineRow& row)
    {
        return dynamic_cast<CGUIGeometryObject*>(Children(&row).front());
    }
    // Relies on the overlap marks' area being the row's last child, after the background and the
    // bar's area.
    static CGUIObject* OverlapArea(qev::AnimationTimelineRow& row) { return Children(&row).back(); }
    // Turns two corners into x, y, width and height: the corners (0, 3) and (500, 47) read
    // 0,3,500,44.
    static std::string RectOf(const CGUIRect& rect)
    {
        return RecordingGfxWrap::Join({rect.x1, rect.y1, rect.x2 - rect.x1, rect.y2 - rect.y1});
    }
    // An object with another layouter, or with none, gives 0, so the comparisons with 15 also
    // prove that an anchor layouter is there.
    static Qo_UByte AnchorsOf(const CGUIObject& object)
    {
        const auto* pAnchor = dynamic_cast<const CGUILayouterAnchor*>(object.GetLayouter());
        return pAnchor != nullptr ? pAnchor->GetAnchors() : 0;
    }

    // Declared first: it outlives the modifiers and the rows.
    qev::TimelineRange m_Range;
    // Keeps each modifier alive until TearDown. The raw pointers handed to tests stay valid when
    // the vector grows, since only the unique pointers move.
    std::vector<std::unique_ptr<qev::AnimationModifier>> m_Modifiers;
    CGUICompositeObject* m_pArea = nullptr;
};

TEST_F(AnimationTimelineRowTest, TheRowShowsItsAnimationsSpanAsABarOverItsBackground)
{
    qev::AnimationModifier* pModifier = Modifier<CGUIAnimationMove>(300, 900);
    qev::AnimationTimelineRow* pRow = Row(pModifier);
    EXPECT_TRUE(pRow->IsRowOf(pModifier));
    // A row is matched by its modifier: another one with the same kind of animation is not its
    // own.
    EXPECT_FALSE(pRow->IsRowOf(Modifier<CGUIAnimationMove>(0, 1)));
    ASSERT_NE(pRow->GetBar(), nullptr);
    EXPECT_EQ(pRow->GetBar()->GetModifier(), pModifier);
    EXPECT_EQ(pRow->GetBar()->GetRange(), &m_Range);
    EXPECT_EQ(Span(*pModifier), "300-900");

    // Background, the bar's area and the overlap marks' area, all covering
    // the row and following it.
    CGUIGeometryObject* pBackground = Background(*pRow);
    ASSERT_NE(pBackground, nullptr);
    EXPECT_EQ(RectOf(pBackground->GetRect()), "0,3,500,44");
    // The bar lies two levels down, in an area of its own between it and the row.
    EXPECT_EQ(pRow->GetBar()->GetParent()->GetParent(), pRow);
    EXPECT_EQ(Children(pRow).size(), 3u);
    const std::vector<const CGUIObject*> covering = {pBackground, pRow->GetBar()->GetParent(), pRow->GetBar(),
                                                     OverlapArea(*pRow)};
    for (const CGUIObject* pObject : covering)
        EXPECT_EQ(AnchorsOf(*pObject), 15);
    // Only the row is resized. The bar and the background have to go from 500 to 300 by following
    // it, the bar through its area.
    pRow->SetWidth(300.0f);
    m_pGui->UpdateGeometryRecursive();
    EXPECT_FLOAT_EQ(pRow->GetBar()->GetWidth(), 300.0f);
    EXPECT_FLOAT_EQ(pBackground->GetWidth(), 300.0f);
}

TEST_F(AnimationTimelineRowTest, AClickOnAnEmptyRowDrawsABarOfTheDefaultLength)
{
    qev::AnimationModifier* pModifier = Modifier<CGUIAnimationMove>(0, 0);
    qev::AnimationTimelineRow* pRow = EmptyRow(pModifier);
    Recorder recorder;
    // One recorder listens to the modifier and to the row, so that the log shows the order of
    // calls across both.
    pModifier->AddObserver(&recorder);
    pRow->AddObserver(&recorder);

    // x 150 is 50 pixels into the row, and 50 times 20 ms is 1000 ms. The click adds the default
    // length of 200 ms, which gives 1000-1200.
    Click(150, 20);
    ASSERT_NE(pRow->GetBar(), nullptr);
    // The cast gives null for a bar whose width is not fixed, which is the kind a move animation
    // gets.
    EXPECT_EQ(dynamic_cast<qev::TimelineStaticWidthBar*>(pRow->GetBar()), nullptr);
    EXPECT_EQ(Span(*pModifier), "1000-1200");
    EXPECT_EQ(pModifier->GetAnimation()->GetDuration(), 200u);
    // The release ends the press as a drag of the new bar.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"row size changed", "timing changed", "row clicked",
                                                      "row content changed"}));

    // A row with its bar reports the press of the bar that is not selected.
    recorder.log.clear();
    qev::TimelineBar* pBar = pRow->GetBar();
    // x 400 lies at 6000 ms, far right of the span's end at x 160. The press still reaches the
    // bar, because the bar object covers the whole row, and a click without movement leaves the
    // span as it is.
    Click(400, 20);
    EXPECT_EQ(pRow->GetBar(), pBar);
    EXPECT_EQ(Span(*pModifier), "1000-1200");
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"row clicked", "row content changed"}));
    pModifier->RemoveObserver(&recorder);
}

TEST_F(AnimationTimelineRowTest, ADragOnAnEmptyRowDrawsABarWhoseEndFollowsThePointer)
{
    struct Case
    {
        const char* name;
        int iPressX;
        bool bResizingStart;
        // The first move's 50 pixels become a length of 1000 ms, laid before 2000 ms when dragging
        // left (1000-2000) and after it when dragging right (2000-3000). The next 10 pixels shift
        // only the dragged end by 200 ms, to 1200-2000 or 2000-3200.
        const char* drawn;
        const char* finished;
    };
    // Both drags reach x 200, 2000 ms, where the bar begins, then go on
    // 10 pixels (200 ms) to the right.
    const Case cases[] = {{"leftwards", 250, true, "1000-2000", "1200-2000"},
                          {"rightwards", 150, false, "2000-3000", "2000-3200"}};
    for (const Case& c : cases)
    {
        qev::AnimationModifier* pModifier = Modifier<CGUIAnimationMove>(0, 0);
        qev::AnimationTimelineRow* pRow = EmptyRow(pModifier);
        Recorder recorder;
        pModifier->AddObserver(&recorder);
        Press(c.iPressX, 20);
        // A press alone draws nothing; the bar comes with the first move, whose direction is
        // needed to choose the end that follows.
        EXPECT_EQ(pRow->GetBar(), nullptr) << c.name;
        DragTo(200, 20);
        ASSERT_NE(pRow->GetBar(), nullptr) << c.name;
        EXPECT_EQ(Span(*pModifier), c.drawn) << c.name;
        // Exactly one of the two flags may be set: dragging left resizes the start, dragging right
        // the finish.
        EXPECT_EQ(pRow->GetBar()->IsResizingStart(), c.bResizingStart) << c.name;
        EXPECT_EQ(pRow->GetBar()->IsResizingFinish(), !c.bResizingStart) << c.name;
        // The drawing goes on with the same bar, and ends with the span told.
        qev::TimelineBar* pBar = pRow->GetBar();
        DragTo(210, 20);
        // The span changes during the drag without a word to the observers. Only the release
        // reports it, and just once.
        EXPECT_TRUE(recorder.log.empty()) << c.name;
        Release(210, 20);
        EXPECT_EQ(pRow->GetBar(), pBar) << c.name;
        EXPECT_EQ(Span(*pModifier), c.finished) << c.name;
        EXPECT_FALSE(pBar->IsResizingStart() || pBar->IsResizingFinish()) << c.name;
        EXPECT_EQ(recorder.log, (std::vector<std::string>{"timing changed"})) << c.name;
        // The modifier stays in m_Modifiers after this pass, while the recorder ends with it.
        pModifier->RemoveObserver(&recorder);
        // The next case puts its row at the same place, so this one must be gone before the next
        // press.
        delete pRow;
    }
}

TEST_F(AnimationTimelineRowTest, ABarDrawnOnAnEmptyRowStretchesAloneWhateverIsSelected)
{
    // A selected bar on another row, and none.
    qev::AnimationTimelineRow* pSelected = Row(Modifier<CGUIAnimationMove>(4000, 5000), 60.0f);
    for (bool bOtherSelected : {false, true})
    {
        std::vector<qev::TimelineBar*> selected;
        if (bOtherSelected)
            selected.push_back(pSelected->GetBar());
        // Both rows get the address of the same vector, as rows of one list share their selection.
        pSelected->SetSharedList(&selected);
        qev::AnimationModifier* pModifier = Modifier<CGUIAnimationMove>(0, 0);
        qev::AnimationTimelineRow* pRow = EmptyRow(pModifier);
        pRow->SetSharedList(&selected);
        // The expected times are exact only while the range snaps to single milliseconds; a
        // coarser interval could round the 300 ms.
        ASSERT_EQ(m_Range.GetSnapInterval(), 1u);
        // One drag event of 15 pixels (300 ms) that ends at 2000 ms.
        Press(185, 20);
        DragTo(200, 20);
        Release(200, 20);
        ASSERT_NE(pRow->GetBar(), nullptr) << bOtherSelected;
        // The bar begins where the move ends, at x 200 or 2000 ms, and 15 pixels of 20 ms each put
        // its finish at 2300.
        EXPECT_EQ(Span(*pModifier), "2000-2300") << bOtherSelected;
        EXPECT_FALSE(pRow->GetBar()->IsResizingStart() || pRow->GetBar()->IsResizingFinish()) << bOtherSelected;
        // A selected bar must not be stretched along with the new one, so the other row keeps its
        // span.
        EXPECT_EQ(Span(*pSelected->GetModifier()), "4000-5000") << bOtherSelected;
        // Drawing does not select: the list still holds the other row's bar, or nothing.
        EXPECT_EQ(selected.size(), bOtherSelected ? 1u : 0u) << bOtherSelected;
        delete pRow;
        // The list is local to this pass, so the row that stays must let go of it first.
        pSelected->SetSharedList(nullptr);
    }
}

TEST_F(AnimationTimelineRowTest, ATriggerGetsAFixedWidthBarAndEveryRowAsksForAtLeastFifty)
{
    struct Case
    {
        const char* name;
        qev::AnimationModifier* pModifier;
        bool bStaticWidth;
    };
    const Case cases[] = {
        {"trigger", Modifier<CGUIAnimationTrigger>(100, 100), true},
        {"move", Modifier<CGUIAnimationMove>(100, 500), false},
    };
    for (const Case& c : cases)
    {
        qev::AnimationTimelineRow* pRow = Row(c.pModifier);
        ASSERT_NE(pRow->GetBar(), nullptr) << c.name;
        EXPECT_EQ(dynamic_cast<qev::TimelineStaticWidthBar*>(pRow->GetBar()) != nullptr, c.bStaticWidth) << c.name;
        // The bar itself wants less than 50, so the preferred height checked next is the row's own
        // lower limit and not the bar's wish.
        EXPECT_LT(pRow->GetBar()->GetWantedHeight(), 50.0f) << c.name;
        EXPECT_FLOAT_EQ(pRow->GetPreferredHeight(), 50.0f) << c.name;
        // A row that lost its bar asks for the same.
        static_cast<qev::AnimationModifierObserver*>(pRow)->OnAnimationRemoved(c.pModifier);
        EXPECT_FLOAT_EQ(pRow->GetPreferredHeight(), 50.0f) << c.name;
        delete pRow;
    }
}

TEST_F(AnimationTimelineRowTest, EveryRowMarksTheOtherAnimationsOfTheChain)
{
    // As the timeline list adds three rows: each gets a mark for both
    // others.
    std::vector<qev::AnimationModifier*> modifiers;
    std::vector<qev::AnimationTimelineRow*> rows;
    for (unsigned i = 0; i < 3; ++i)
    {
        // The spans are 0-500, 100-600 and 200-700, so each one overlaps both others.
        modifiers.push_back(Modifier<CGUIAnimationMove>(100 * i, 100 * i + 500));
        rows.push_back(Row(modifiers.back(), 60.0f * static_cast<float>(i)));
    }
    for (unsigned i = 0; i < 3; ++i)
    {
        for (unsigned j = 0; j < 3; ++j)
        {
            // A row gets no mark for its own animation, which leaves two marks in each of the
            // three rows.
            if (i != j)
                rows[i]->AddOverlapBar(modifiers[j]);
        }
    }
    m_pGui->UpdateGeometryRecursive();
    for (unsigned i = 0; i < 3; ++i)
    {
        ASSERT_EQ(rows[i]->GetOverlapBars().size(), 2u) << i;
        for (const qev::TimelineOverlapBar* pOverlap : rows[i]->GetOverlapBars())
        {
            EXPECT_EQ(pOverlap->GetOwnModifier(), modifiers[i]) << i;
            EXPECT_NE(pOverlap->GetOtherModifier(), modifiers[i]) << i;
            // Above the bar, covering the row.
            EXPECT_EQ(pOverlap->GetParent(), OverlapArea(*rows[i])) << i;
            EXPECT_EQ(RectOf(pOverlap->GetRect()), "0,0,500,50") << i;
            EXPECT_EQ(AnchorsOf(*pOverlap), 15) << i;
        }
    }
    // The marks follow the row's size.
    rows[0]->SetHeight(80.0f);
    m_pGui->UpdateGeometryRecursive();
    EXPECT_FLOAT_EQ(rows[0]->GetOverlapBars()[0]->GetHeight(), 80.0f);

    // The list forgets a removed animation in every other row.
    rows[0]->RemoveOverlapBars(modifiers[1]);
    ASSERT_EQ(rows[0]->GetOverlapBars().size(), 1u);
    EXPECT_EQ(rows[0]->GetOverlapBars()[0]->GetOtherModifier(), modifiers[2]);
    // The mark has to leave the area's children as well as the row's own list.
    EXPECT_EQ(Children(OverlapArea(*rows[0])).size(), 1u);
    // Removing the same modifier again finds nothing and must not touch the mark that is left.
    rows[0]->RemoveOverlapBars(modifiers[1]);
    EXPECT_EQ(rows[0]->GetOverlapBars().size(), 1u);
}

TEST_F(AnimationTimelineRowTest, TheBarsNewsReachesTheRowObserversAsTheRowsOwn)
{
    qev::AnimationTimelineRow* pRow = Row(Modifier<CGUIAnimationMove>(0, 500));
    Recorder recorder;
    pRow->AddObserver(&recorder);
    struct Case
    {
        // Points to a callback of the bar's observer interface. It is called on the row directly,
        // so that each piece of news is tested without any mouse handling.
        void (qev::TimelineBarObserver::*pNotify)(qev::TimelineBar*);
        const char* expected;
    };
    const Case cases[] = {
        {&qev::TimelineBarObserver::OnBarHeightChanged, "row size changed"},
        {&qev::TimelineBarObserver::OnBarPressed, "row clicked"},
        {&qev::TimelineBarObserver::OnBarDragFinished, "row content changed"},
    };
    for (const Case& c : cases)
    {
        recorder.log.clear();
        (static_cast<qev::TimelineBarObserver*>(pRow)->*c.pNotify)(pRow->GetBar());
        EXPECT_EQ(recorder.log, (std::vector<std::string>{c.expected})) << c.expected;
    }
    // Once the recorder is taken off, the same press that was logged before must leave the log
    // empty.
    pRow->RemoveObserver(&recorder);
    recorder.log.clear();
    static_cast<qev::TimelineBarObserver*>(pRow)->OnBarPressed(pRow->GetBar());
    EXPECT_TRUE(recorder.log.empty());
}

TEST_F(AnimationTimelineRowTest, TheAnimationsNewsReplacesOrRemovesTheBar)
{
    qev::AnimationModifier* pModifier = Modifier<CGUIAnimationMove>(400, 900);
    qev::AnimationTimelineRow* pRow = Row(pModifier);
    auto* pAsObserver = static_cast<qev::AnimationModifierObserver*>(pRow);
    Recorder recorder;
    pRow->AddObserver(&recorder);

    // Read anew: a new bar from the span, and the row wants its size checked.
    pRow->AddOverlapBar(Modifier<CGUIAnimationMove>(0, 100));
    pModifier->SetStartAndFinishTime(450, 1000);
    pAsObserver->OnModifierReloaded(pModifier);
    ASSERT_NE(pRow->GetBar(), nullptr);
    // A single child shows that the old bar left the area when the new one came.
    EXPECT_EQ(Children(pRow->GetBar()->GetParent()).size(), 1u);
    EXPECT_EQ(Span(*pModifier), "450-1000");
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"row size changed"}));

    // Removed: the bar goes; new values then bring one of the default length
    // back, unless the animation has no finish time.
    pAsObserver->OnAnimationRemoved(pModifier);
    EXPECT_EQ(pRow->GetBar(), nullptr);
    EXPECT_EQ(pRow->GetToolTipText().GetLength(), 0u);
    pModifier->SetStartAndFinishTime(0, 0);
    pAsObserver->OnValuesChanged(pModifier);
    EXPECT_EQ(pRow->GetBar(), nullptr);
    pModifier->SetStartAndFinishTime(700, 5000);
    pAsObserver->OnValuesChanged(pModifier);
    ASSERT_NE(pRow->GetBar(), nullptr);
    // The start of 700 is kept, but the finish of 5000 gives way to the default length: 700 + 200
    // is 900.
    EXPECT_EQ(Span(*pModifier), "700-900");
    // With a bar, new values keep it.
    qev::TimelineBar* pBar = pRow->GetBar();
    pAsObserver->OnValuesChanged(pModifier);
    EXPECT_EQ(pRow->GetBar(), pBar);
    EXPECT_EQ(Span(*pModifier), "700-900");
    pRow->RemoveObserver(&recorder);
}

TEST_F(AnimationTimelineRowTest, TheAnimationsOwnNewsMakeAndReplaceBarsWhileItTellsThem)
{
    // The attribute window reads the animation anew: the row replaces its
    // bar, which listens to the animation after the row, while the animation
    // is still telling its observers.
    qev::AnimationModifier* pModifier = Modifier<CGUIAnimationMove>(400, 900);
    qev::AnimationTimelineRow* pRow = Row(pModifier);
    Recorder recorder;
    pModifier->AddObserver(&recorder);
    std::string form = WritePart(*pModifier, false);
    // The characters around 400 keep the search from hitting a longer number that contains it. The
    // text must be found, since replace throws when given the position npos.
    form.replace(form.find(">400<"), 5, ">1000<");
    ReadPart(*pModifier, form);
    ASSERT_NE(pRow->GetBar(), nullptr);
    EXPECT_EQ(pRow->GetBar()->GetModifier(), pModifier);
    // Only the start was edited. The length of 500 ms is kept, so the finish moves along from 900
    // to 1500.
    EXPECT_EQ(Span(*pModifier), "1000-1500");
    EXPECT_EQ(Children(pRow->GetBar()->GetParent()).size(), 1u);
    // The new bar hears the next news.
    pModifier->NotifyTimingChanged();
    // The one entry comes from the call just above: reading the form told the recorder of no
    // timing change.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"timing changed"}));

    // New start values on an empty row bring a bar back.
    static_cast<qev::AnimationModifierObserver*>(pRow)->OnAnimationRemoved(pModifier);
    // ApplyStartValues needs an object to read from. The ball carries the ID 905 that the
    // animation is given next, and its x of 30 becomes the start value of attribute 0.
    CGUIObject* pBall = new CGUIObject(m_pArea, 30.0f, 40.0f, 10.0f, 10.0f, 905);
    pModifier->GetAnimation()->SetAnimatedObjectID(905);
    pModifier->ApplyStartValues();
    ASSERT_NE(pRow->GetBar(), nullptr);
    // The bar comes back at the start read from the form, but with the default length of 200 ms
    // instead of the former 500.
    EXPECT_EQ(Span(*pModifier), "1000-1200");
    EXPECT_FLOAT_EQ(pModifier->GetAnimation()->GetAnimatedAttribute(0).GetStartValue(), pBall->GetXPos());
    pModifier->RemoveObserver(&recorder);
}

TEST_F(AnimationTimelineRowTest, TheSharedListNeverKeepsABarTheRowDeleted)
{
    qev::AnimationModifier* pModifier = Modifier<CGUIAnimationMove>(0, 500);
    qev::AnimationTimelineRow* pRow = Row(pModifier);
    qev::AnimationTimelineRow* pOther = Row(Modifier<CGUIAnimationMove>(0, 500), 60.0f);
    std::vector<qev::TimelineBar*> selected;
    pRow->SetSharedList(&selected);
    pOther->SetSharedList(&selected);
    EXPECT_EQ(pRow->GetBar()->GetSelectedBars(), &selected);
    // The row's own bar stands second, so that the check after the reload can tell a kept place
    // from a bar put in anywhere.
    selected = {pOther->GetBar(), pRow->GetBar()};

    // A bar read anew takes its predecessor's place and gets the list.
    static_cast<qev::AnimationModifierObserver*>(pRow)->OnModifierReloaded(pModifier);
    // GetBar is asked again here and returns the new bar, so the old one must have been replaced
    // in the list, not joined.
    EXPECT_EQ(selected, (std::vector<qev::TimelineBar*>{pOther->GetBar(), pRow->GetBar()}));
    EXPECT_EQ(pRow->GetBar()->GetSelectedBars(), &selected);
    // A removed bar leaves it.
    static_cast<qev::AnimationModifierObserver*>(pRow)->OnAnimationRemoved(pModifier);
    EXPECT_EQ(selected, (std::vector<qev::TimelineBar*>{pOther->GetBar()}));
    // A bar drawn anew is not selected, but knows the list.
    Click(150, 20);
    ASSERT_NE(pRow->GetBar(), nullptr);
    EXPECT_EQ(pRow->GetBar()->GetSelectedBars(), &selected);
    // The one entry is still the other row's bar.
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(AnimationTimelineRowTest, TheBackgroundShowsWhetherTheRowIsSelected)
{
    qev::AnimationTimelineRow* pRow = Row(Modifier<CGUIAnimationMove>(0, 500));
    CGUIGeometryObject* pBackground = Background(*pRow);
    ASSERT_NE(pBackground, nullptr);
    EXPECT_EQ(pBackground->GetFillColor(), 0x44AAAAAAu);
    pRow->SetHighlightColor();
    pRow->SetSelected(true);
    // The two colours differ only in their top byte, 0x44 against 0xAA. Deselect has to bring back
    // the value from before the selection.
    EXPECT_EQ(pBackground->GetFillColor(), 0xAAAAAAAAu);
    EXPECT_TRUE(pRow->IsSelected());
    pRow->Deselect();
    EXPECT_EQ(pBackground->GetFillColor(), 0x44AAAAAAu);
    EXPECT_FALSE(pRow->IsSelected());
}

TEST_F(AnimationTimelineRowTest, ThePointerMapsToTimeOverTheWholeScrollableTimeline)
{
    qev::AnimationTimelineRow* pRow = Row(Modifier<CGUIAnimationMove>(0, 500));
    // An animation ending at 20000 ms makes the timeline 20000 ms long while
    // 10000 ms stay visible: the row spans all 20000.
    qev::AnimationModifier* pLong = Modifier<CGUIAnimationMove>(0, 20000);
    struct Case
    {
        const char* name;
        // The time is the distance from x 100 multiplied by the milliseconds per pixel. At 150.73
        // that is 50.73 times 20, or 1014.6, cut to 1014; left of the row it stays 0. On the long
        // timeline a pixel is 40 ms, so x 150 gives 2000.
        float fX;
        bool bLongTimeline;
        unsigned expected;
    };
    const Case cases[] = {
        {"left of the row", 40.0f, false, 0},
        {"the row's left edge", 100.0f, false, 0},
        {"a pixel in", 101.0f, false, 20},
        {"a fraction is cut off", 150.73f, false, 1014},
        {"the right edge", 600.0f, false, 10000},
        {"long timeline", 150.0f, true, 2000},
        {"long timeline, the middle", 350.0f, true, 10000},
    };
    for (const Case& c : cases)
    {
        // The long modifier is added once, at the first case that needs it, and stays in the
        // range. Cases for the short timeline therefore have to come first in the table.
        if (c.bLongTimeline && m_Range.GetScrollLength() != 20000)
        {
            m_Range.AddModifier(pLong);
            ASSERT_EQ(m_Range.GetScrollLength(), 20000u);
            ASSERT_EQ(m_Range.GetVisibleLength(), 10000u);
        }
        EXPECT_EQ(pRow->TimeAt(c.fX), c.expected) << c.name;
    }
}

TEST_F(AnimationTimelineRowTest, ARowThatWentHearsNothingMore)
{
    qev::AnimationModifier* pModifier = Modifier<CGUIAnimationMove>(0, 500);
    qev::AnimationModifier* pOther = Modifier<CGUIAnimationMove>(0, 500);
    qev::AnimationTimelineRow* pRow = Row(pModifier);
    pRow->AddOverlapBar(pOther);
    // The row's end must take it and its bars off both modifiers and the range, or the calls below
    // would reach deleted objects.
    delete pRow;
    // Neither the row nor its bars are told any more.
    pModifier->NotifyTimingChanged();
    pOther->NotifyTimingChanged();
    m_Range.AddModifier(pOther);
    m_Range.AddModifier(Modifier<CGUIAnimationMove>(0, 30000));
    // The range goes on working without the row: its length follows the latest finish among the
    // modifiers added, 30000 ms.
    EXPECT_EQ(m_Range.GetTotalLength(), 30000u);
}

} // namespace animation_timeline_row_test
