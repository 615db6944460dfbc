/*
 * Checks how a group of selected animation modifiers behaves: its order, the shared move under a
 * drag, the marked time span, what observers are told, and what is published or streamed. The
 * selection listens to its modifiers, so a test sends a request on one modifier and then reads the
 * times of the others, the visible window and the time text. An Add is silent by itself;
 * NotifyChanged or PublishSelection has to follow before observers hear of it. Selection,
 * modifiers and logs refer to one another by plain pointers, so the order in which they are
 * created, detached and destroyed matters. The last test runs the same selection against the
 * attribute model of a started editor.
 */
#include "AnimationModifier.h"
#include "AnimationModifierObserver.h"
#include "AnimationSelection.h"
#include "AnimationSelectionObserver.h"
#include "AttributeManager.h"
#include "CGUIBaseTextField.h"
#include "CGUIText.h"
#include "NewProjectEditorTest.h"
#include "PartStream.h"
#include "SelectionObserver.h"
#include "TimelineCursor.h"
#include "TimelineNavigation.h"
#include "TimelineRange.h"
#include "TimelineRangeCursor.h"
#include "TimelineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace animation_selection_test
{

// Puts both ends into one string such as "300-800", so that one comparison covers start and finish
// and a failure prints both.
std::string Span(const qev::AnimationModifier& modifier)
{
    return std::to_string(modifier.GetStartTime()) + "-" + std::to_string(modifier.GetFinishTime());
}

// Notes what the selection and the modifiers tell, in one order.
class SelectionLog : public qev::AnimationSelectionObserver,
                     public qev::AnimationModifierObserver,
                     public qev::SelectionObserver
{
public:
    // The name goes in front of each entry without a separator, so callers that want a gap pass it
    // themselves, as in "first ".
    explicit SelectionLog(std::string name = "") : m_Name(std::move(name)) {}
    void OnAnimationSelectionChanged(qev::AnimationSelection* /*pSelection*/) override
    {
        log.push_back(m_Name + "selection changed");
    }
    // The span is read at the moment of the call. An entry therefore shows whether the modifier
    // had already moved: old times mean a request, new times mean a move that was carried out.
    void OnMoveRequested(qev::AnimationModifier* pModifier, const int& delta) override
    {
        log.push_back(m_Name + "move " + Span(*pModifier) + " by " + std::to_string(delta));
    }
    void SelectionChanged(qev::SelectionSubject* pSubject) override
    {
        log.push_back(m_Name + "selected objects " + std::to_string(pSubject->GetSelection().GetCount()));
    }

    std::vector<std::string> log;

private:
    std::string m_Name;
};

// Modifiers without animations, the range (window 0 to 10000 ms) and the
// navigation with its time text, as the animation view wires them.
class AnimationSelectionTest : public TimelineTest
{
protected:
    // Range and time text are handed to the navigation before the selection gets the navigation,
    // and both share m_Range. A scroll caused by the selection is therefore visible through
    // Window().
    AnimationSelectionTest()
    {
        m_pNavigation = new qev::TimelineNavigation(Root(), 100.0f, 0.0f, 600.0f, 400.0f, 0);
        m_pTimeText = new CGUIBaseTextField(Root(), 0.0f, 500.0f, 200.0f, 25.0f, Qo_String(), false, 0, 0);
        m_pNavigation->SetTimelineRange(&m_Range);
        m_pNavigation->SetTimeText(m_pTimeText);
        m_Selection.SetTimelineRange(&m_Range);
        m_Selection.SetNavigation(m_pNavigation);
    }
    // This body runs before any member is destroyed, so the selection is emptied while its
    // modifiers still exist. The navigation is taken out of the application before the delete, so
    // that no pointer to it stays behind there.
    ~AnimationSelectionTest() override
    {
        m_Selection.Clear();
        m_pApp->RemoveObject(m_pNavigation);
        delete m_pNavigation;
    }

    // The fixture keeps ownership and the test gets a plain pointer. Each modifier has its own
    // heap allocation, so the pointer stays valid when the vector grows on later calls. A refused
    // time span fails the test but does not stop it.
    qev::AnimationModifier* Modifier(unsigned uiStart, unsigned uiFinish)
    {
        m_Modifiers.push_back(std::make_unique<qev::AnimationModifier>(nullptr));
        EXPECT_TRUE(m_Modifiers.back()->SetStartAndFinishTime(uiStart, uiFinish));
        return m_Modifiers.back().get();
    }
    std::string TimeText() { return ToUtf8(m_pTimeText->GetLabel()->GetText()); }
    std::string Window() const
    {
        return std::to_string(m_Range.GetVisibleStart()) + "-" + std::to_string(m_Range.GetVisibleEnd());
    }

    // Declared first: they outlive the selection.
    qev::TimelineRange m_Range;
    std::vector<std::unique_ptr<qev::AnimationModifier>> m_Modifiers;
    qev::AnimationSelection m_Selection;
    qev::TimelineNavigation* m_pNavigation = nullptr;
    CGUIBaseTextField* m_pTimeText = nullptr;
};

// Both modifiers have the same times, so only their identity can tell them apart. Adding pFirst
// again turns the order first, second into second, first, without a third entry.
TEST_F(AnimationSelectionTest, TheLastSelectedAnimationIsTheMostRecentOneAndNoneIsThereTwice)
{
    qev::AnimationModifier* pFirst = Modifier(0, 100);
    qev::AnimationModifier* pSecond = Modifier(0, 100);
    // A plain object that is no modifier: Contains accepts any object pointer, and both a foreign
    // one and null have to give false.
    CGUIObject other(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    EXPECT_EQ(m_Selection.Count(), 0u);
    m_Selection.Add(pFirst);
    m_Selection.Add(pSecond);
    m_Selection.Add(pFirst);
    EXPECT_EQ(m_Selection.GetSelectedModifiers(), (std::vector<qev::AnimationModifier*>{pSecond, pFirst}));
    EXPECT_TRUE(m_Selection.Contains(pFirst));
    EXPECT_FALSE(m_Selection.Contains(&other));
    EXPECT_FALSE(m_Selection.Contains(nullptr));

    EXPECT_TRUE(m_Selection.Remove(pSecond));
    EXPECT_FALSE(m_Selection.Remove(pSecond));
    EXPECT_EQ(m_Selection.Count(), 1u);
    // pSecond was removed just before, so SetSingle has to add it and drop pFirst in the same
    // call.
    m_Selection.SetSingle(pSecond);
    EXPECT_EQ(m_Selection.GetSelectedModifiers(), (std::vector<qev::AnimationModifier*>{pSecond}));
    m_Selection.Clear();
    EXPECT_EQ(m_Selection.Count(), 0u);
}

// One delta is applied to the whole group, so the distances between the animations survive even
// when the move is cut short at time zero.
TEST_F(AnimationSelectionTest, ADraggedBarMovesEverySelectedAnimationStoppedAtZeroByTheEarliest)
{
    qev::AnimationModifier* pEarly = Modifier(300, 800);
    qev::AnimationModifier* pLate = Modifier(1000, 1500);
    qev::AnimationModifier* pAside = Modifier(200, 400);
    // What every modifier's bar and row hear.
    SelectionLog bars;
    // The log listens to the unselected modifier as well, so an unwanted move of it would appear
    // as an extra entry.
    for (qev::AnimationModifier* pModifier : {pEarly, pLate, pAside})
        pModifier->AddObserver(&bars);
    m_Selection.Add(pEarly);
    m_Selection.Add(pLate);
    // The repeated adds must not make the selection listen twice to the same modifier, since one
    // request would then be handled twice. The order ends as early, late.
    m_Selection.Add(pEarly);
    m_Selection.Add(pLate);
    // The text spans the earliest start and the latest finish, here 300 and 1500 ms, written as
    // minutes, seconds and milliseconds.
    m_Selection.NotifyChanged();
    ASSERT_EQ(TimeText(), "00:00:300 - 00:01:500");

    // The bar of the late one is dragged by -500 ms.
    pLate->NotifyMoveRequested(-500);
    // Moving by -500 would put the early one at -200, so the delta shrinks to -300 for both:
    // 300-800 becomes 0-500 and 1000-1500 becomes 700-1200.
    EXPECT_EQ(Span(*pEarly), "0-500");
    EXPECT_EQ(Span(*pLate), "700-1200");
    EXPECT_EQ(Span(*pAside), "200-400");
    // Its bar heard the request first, then each moved animation once,
    // without the selection being asked again.
    EXPECT_EQ(bars.log, (std::vector<std::string>{"move 1000-1500 by -500", "move 0-500 by -300",
                                                  "move 700-1200 by -300"}));
    // The span marker moved with them.
    EXPECT_EQ(TimeText(), "00:00:000 - 00:01:200");

    // An animation that is not selected moves alone, by nobody.
    bars.log.clear();
    pAside->NotifyMoveRequested(100);
    EXPECT_EQ(Span(*pAside), "200-400");
    EXPECT_EQ(Span(*pEarly), "0-500");
    // A removed one no longer follows.
    ASSERT_TRUE(m_Selection.Remove(pLate));
    pEarly->NotifyMoveRequested(50);
    EXPECT_EQ(Span(*pEarly), "50-550");
    EXPECT_EQ(Span(*pLate), "700-1200");
    EXPECT_EQ(Window(), "0-10000");
    // The log is a local and the modifiers live on in the fixture, so it has to be detached before
    // it goes out of scope.
    for (qev::AnimationModifier* pModifier : {pEarly, pLate, pAside})
        pModifier->RemoveObserver(&bars);
}

// What counts is where the bars stand before the move. The window scrolls by the distance they
// already lie outside it, not by the delta of the drag.
TEST_F(AnimationSelectionTest, TheWindowFollowsBarsDraggedPastItsEnds)
{
    struct Case
    {
        const char* name;
        unsigned uiScrollFirst;
        unsigned uiStart;
        unsigned uiFinish;
        int iDelta;
        const char* window;
        const char* span;
    };
    // In the first row the finish 10050 lies 50 past the end 10000, so the window scrolls by 50
    // although the bar moves by 200. In the second the finish sits exactly on the end, which is
    // not past it, so nothing scrolls even though the bar ends at 10200. The backward rows mirror
    // this at the start: 700 against 1000 scrolls by -300, while 1000 against 1000 leaves the
    // window alone.
    const Case cases[] = {
        // The latest finish 50 ms behind the visible end.
        {"forwards", 0, 9000, 10050, 200, "50-10050", "9200-10250"},
        {"forwards within the window", 0, 9000, 10000, 200, "0-10000", "9200-10200"},
        // The earliest start 300 ms before the visible start.
        {"backwards", 1000, 700, 900, -100, "700-10700", "600-800"},
        {"backwards within the window", 1000, 1000, 1200, -100, "1000-11000", "900-1100"},
    };
    for (const Case& c : cases)
    {
        // Range and selection are new for each row, so no scroll carries over. The range is
        // declared first and so outlives the selection that points to it.
        qev::TimelineRange range;
        range.ScrollBy(static_cast<int>(c.uiScrollFirst));
        qev::AnimationSelection selection;
        selection.SetTimelineRange(&range);
        qev::AnimationModifier* pModifier = Modifier(c.uiStart, c.uiFinish);
        selection.Add(pModifier);
        pModifier->NotifyMoveRequested(c.iDelta);
        EXPECT_EQ(std::to_string(range.GetVisibleStart()) + "-" + std::to_string(range.GetVisibleEnd()), c.window)
            << c.name;
        EXPECT_EQ(Span(*pModifier), c.span) << c.name;
    }
}

// The two markers exclude each other: with a selection the span cursor is shown and the time
// cursor hidden, and without one it is the other way round.
TEST_F(AnimationSelectionTest, TheNavigationMarksTheSpanOfTheSelectedAnimations)
{
    SelectionLog first("first ");
    SelectionLog second("second ");
    m_Selection.AddObserver(&first);
    m_Selection.AddObserver(&second);
    m_Selection.Add(Modifier(100, 400));
    m_Selection.Add(Modifier(250, 900));
    m_Selection.NotifyChanged();
    EXPECT_EQ(TimeText(), "00:00:100 - 00:00:900");
    EXPECT_FALSE(m_pNavigation->GetSpanCursor()->IsInvisible());
    EXPECT_TRUE(m_pNavigation->GetCursor()->IsInvisible());
    // Two adds and one NotifyChanged give exactly one entry, which shows that Add does not notify.
    EXPECT_EQ(first.log, (std::vector<std::string>{"first selection changed"}));
    EXPECT_EQ(second.log, (std::vector<std::string>{"second selection changed"}));

    // The sender is not told what it did itself.
    m_Selection.NotifyChangedExcept(&first);
    EXPECT_EQ(first.log.size(), 1u);
    EXPECT_EQ(second.log.size(), 2u);

    // A finished drag or a reloaded animation shows the span anew.
    m_Selection.GetSelectedModifiers().back()->SetFinishTime(1500);
    // The changed finish time reaches the text through the selection, which hears the modifier's
    // notice and works out the span again: the start stays 100 from the other animation, the
    // finish becomes 1500.
    m_Selection.GetSelectedModifiers().back()->NotifyMoveFinished();
    EXPECT_EQ(TimeText(), "00:00:100 - 00:01:500");

    // Nothing selected: the time cursor is back.
    m_Selection.Clear();
    m_Selection.NotifyChanged();
    EXPECT_TRUE(m_pNavigation->GetSpanCursor()->IsInvisible());
    EXPECT_FALSE(m_pNavigation->GetCursor()->IsInvisible());

    // Without a navigation nothing is marked.
    m_Selection.SetNavigation(nullptr);
    // The selection is filled again and announced, yet the navigation it had before must stay
    // untouched, with the span cursor hidden since the Clear.
    m_Selection.Add(Modifier(3000, 4000));
    m_Selection.NotifyChanged();
    EXPECT_TRUE(m_pNavigation->GetSpanCursor()->IsInvisible());
}

// Publishing hands an object on only when exactly one animation is selected; with two, the
// published selection is as empty as with none.
TEST_F(AnimationSelectionTest, OneSelectedAnimationIsPublishedAsTheOnlySelectedObject)
{
    SelectionLog attributes;
    m_Selection.AddSelectionObserver(&attributes);
    qev::AnimationModifier* pFirst = Modifier(0, 100);
    m_Selection.Add(pFirst);
    m_Selection.PublishSelection();
    ASSERT_EQ(m_Selection.GetSelection().GetCount(), 1u);
    EXPECT_EQ(m_Selection.GetSelection().GetFirst(), pFirst);
    // The log reads the count at each notice, so the two equal entries show that observers never
    // see an intermediate state. The number of notices is fixed here too: two with animations
    // selected, one with none.
    EXPECT_EQ(attributes.log, (std::vector<std::string>{"selected objects 1", "selected objects 1"}));

    attributes.log.clear();
    m_Selection.Add(Modifier(0, 100));
    m_Selection.PublishSelection();
    EXPECT_EQ(m_Selection.GetSelection().GetCount(), 0u);
    EXPECT_EQ(attributes.log, (std::vector<std::string>{"selected objects 0", "selected objects 0"}));

    attributes.log.clear();
    m_Selection.Clear();
    m_Selection.PublishSelection();
    EXPECT_EQ(attributes.log, (std::vector<std::string>{"selected objects 0"}));
    m_Selection.RemoveSelectionObserver(&attributes);
}

TEST_F(AnimationSelectionTest, StreamingTheSelectionStreamsTheLastSelectedAnimation)
{
    // These belong to the test and are destroyed before the fixture's selection, so the Clear
    // further down also keeps the selection from holding pointers to destroyed modifiers.
    std::vector<std::unique_ptr<qev::AnimationModifier>> bound;
    // Each gets its own start and a length of 500 ms, giving 100-600, 200-700 and 300-800, so the
    // offset in the stream tells which animation was written.
    for (unsigned uiStart : {100u, 200u, 300u})
    {
        bound.push_back(BoundTo(MoveOf(905, 500, 0), uiStart, uiStart + 500));
        m_Selection.Add(bound.back().get());
    }
    const std::string written = WrittenXml([this] { m_Selection.WriteToStream(false); });
    EXPECT_EQ(written, WritePart(*bound[2], false));
    EXPECT_EQ(ElementOf(written, "AnimationOffset"), "300");

    // Read back with another offset: only the last one changes.
    ReadXml(WithElement(written, "AnimationOffset", "1000"), [this](CGUIStreamReader&) {
        m_Selection.ReadFromStream();
        return 0;
    });
    // Only the offset was replaced in the text, so the length of 500 is kept and the finish moves
    // along to 1500.
    EXPECT_EQ(Span(*bound[2]), "1000-1500");
    EXPECT_EQ(Span(*bound[0]), "100-600");
    EXPECT_EQ(Span(*bound[1]), "200-700");

    // An empty selection streams nothing.
    m_Selection.Clear();
    EXPECT_EQ(WrittenXml([this] { m_Selection.WriteToStream(true); }), "");
    EXPECT_NO_THROW(ReadXml(written, [this](CGUIStreamReader&) {
        m_Selection.ReadFromStream();
        return 0;
    }));
}

TEST_F(AnimationSelectionTest, ASelectionThatWentNoLongerHearsItsAnimations)
{
    qev::AnimationModifier* pModifier = Modifier(100, 200);
    {
        qev::AnimationSelection selection;
        selection.Add(pModifier);
        selection.Add(Modifier(300, 400));
    }
    // Both notices are sent after the selection is destroyed, so it must have detached itself from
    // its modifiers. A selection still listening would have moved this one to 50-150.
    pModifier->NotifyMoveRequested(-50);
    pModifier->NotifyMoveFinished();
    EXPECT_EQ(Span(*pModifier), "100-200");
}

// The editor's attribute model following the selection.
class AnimationSelectionAttributesTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor();
    }
    qev::AttributeManager& Attributes() { return *m_pGui->GetQEVController()->GetAttributeManager(); }
};

TEST_F(AnimationSelectionAttributesTest, TheAttributeWindowEditsTheOnePublishedAnimation)
{
    // The modifier reaches this animation through its ID, and DeleteAnimation at the end disposes
    // of it. The 400 equals the length of the span 600 to 1000 set below.
    auto* pMove = new CGUIAnimationMove(nullptr, 1, 1, 0.0f, 0.0f, 10.0f, 10.0f, 400, false, 0);
    qev::AnimationModifier modifier(nullptr);
    modifier.SetAnimationID(pMove->GetAnimationID());
    ASSERT_TRUE(modifier.SetStartAndFinishTime(600, 1000));
    qev::AnimationModifier other(nullptr);
    {
        // The inner block ends the selection before the modifiers and the animation go.
        qev::AnimationSelection selection;
        selection.AddSelectionObserver(&Attributes());
        selection.Add(&modifier);
        selection.PublishSelection();
        EXPECT_EQ(Attributes().GetObject(), &modifier);
        // The value is compared inside the loop, which would pass unnoticed if no record had the
        // tag; the flag makes a missing offset fail.
        bool bOffsetShown = false;
        for (const qev::AttributeRecord& record : Attributes().GetAttributes())
        {
            if (record.tag == Qo_String("AnimationOffset"))
            {
                bOffsetShown = true;
                EXPECT_EQ(ToUtf8(record.value), "600");
            }
        }
        EXPECT_TRUE(bOffsetShown);

        // Two selected: the attribute window shows nothing.
        selection.Add(&other);
        selection.PublishSelection();
        EXPECT_EQ(Attributes().GetObject(), nullptr);
        selection.RemoveSelectionObserver(&Attributes());
    }
    modifier.DeleteAnimation();
}

} // namespace animation_selection_test
