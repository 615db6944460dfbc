#include <gtest/gtest.h>

#include "CGUILocalisationHandler.h"
#include "CGUIObject.h"
#include "CGUIScrollingText.h"
#include "CGUIText.h"
#include "CGUITimer.h"
#include "ControlTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

class ScrollingTextTest : public ControlTest
{
protected:
    ScrollingTextTest()
    {
        Registry()->GetLocalisationHandler()->SetText(10, Qo_String("ten"), false);
        m_pOwner = new CGUIObject(Root(), 10, 20, 60, 30, 0);
    }
    // What the text draws as the owner paints it.
    std::vector<std::string> Drawn(CGUIText& text)
    {
        Refresh();
        m_Fonts.drawn.clear();
        text.DoDraw();
        return m_Fonts.Drawn();
    }

    CGUIObject* m_pOwner;
};

TEST_F(ScrollingTextTest, ANewScrollingTextScrollsOnlyWhenToldAndIsNeverRotated)
{
    CGUIText rotated(m_pOwner, Qo_String("plain"), 2, 3, false);
    rotated.SetRotation(1);
    rotated.SetTextColors(0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u);
    struct Case
    {
        const char* name;
        std::unique_ptr<CGUIScrollingText> text;
        const char* string;
        bool singleLine;
    };
    Case cases[] = {
        {"string", std::make_unique<CGUIScrollingText>(m_pOwner, Qo_String("abc"), 1, 2, true), "abc", true},
        {"text ID", std::make_unique<CGUIScrollingText>(m_pOwner, 10, 1, 2, false), "ten", false},
        {"from a text", std::make_unique<CGUIScrollingText>(rotated), "plain", false},
    };
    for (Case& c : cases)
    {
        EXPECT_EQ(c.text->GetScrollingCondition(), CGUIScrollingText::SCROLL_MANUALLY) << c.name;
        EXPECT_EQ(c.text->GetAnimationStepSize(), 1) << c.name;
        EXPECT_EQ(c.text->GetRotation(), 0) << c.name;
        EXPECT_EQ(ToUtf8(c.text->GetText()), c.string) << c.name;
        EXPECT_EQ(c.text->IsSingleLine(), c.singleLine) << c.name;
        EXPECT_EQ(ToUtf8(c.text->GetTagName()), "GUIScrollingText") << c.name;
    }
    // The copy keeps the text's settings but has no owner yet.
    Qo_UInt32 colors[4] = {};
    cases[2].text->GetTextColors(colors[0], colors[1], colors[2], colors[3]);
    EXPECT_EQ(colors[3], 0xFF000004u);
    EXPECT_FLOAT_EQ(cases[2].text->GetTextXPos(), 2.0f);
    EXPECT_EQ(cases[2].text->GetOwner(), nullptr);
}

TEST_F(ScrollingTextTest, TheSettingsAreKeptAndCloned)
{
    CGUIScrollingText text(m_pOwner, Qo_String("abc"), 0, 0, true);
    text.SetScrollingCondition(CGUIScrollingText::SCROLL_CUT_TEXT_FOCUSED);
    text.SetAnimationStepSize(-2);
    EXPECT_EQ(text.GetScrollingCondition(), 3);
    EXPECT_EQ(text.GetAnimationStepSize(), -2);
    std::unique_ptr<CGUIText> pClone(text.Clone());
    auto* pScrolling = dynamic_cast<CGUIScrollingText*>(pClone.get());
    ASSERT_NE(pScrolling, nullptr);
    EXPECT_EQ(pScrolling->GetScrollingCondition(), 3);
    EXPECT_EQ(pScrolling->GetAnimationStepSize(), -2);
    EXPECT_EQ(ToUtf8(pScrolling->GetText()), "abc");
}

TEST_F(ScrollingTextTest, ItDrawsAsAPlainTextWithoutMoving)
{
    // Longer than its area: a plain text cuts it in the same way.
    const Qo_String string("a rather long line");
    CGUIText plain(m_pOwner, string, 5, 0, true);
    CGUIScrollingText scrolling(m_pOwner, string, 5, 0, true);
    scrolling.SetScrollingCondition(CGUIScrollingText::SCROLL_ALWAYS);
    const std::vector<std::string> expected = Drawn(plain);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Drawn(scrolling), expected);
    m_Clock.Advance(1000);
    Registry()->GetTimer()->Process();
    EXPECT_EQ(Drawn(scrolling), expected);
}

} // namespace
