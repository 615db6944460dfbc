#include <gtest/gtest.h>

#include "CDataPoolConnector.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILocalisationHandler.h"
#include "CGUIStreamingException.h"
#include "ControlTestSupport.h"
#include "ValueRecorder.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace
{

std::string Value(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">\n";
}

// A control block: class tag, class ID, version, body.
std::string Block(int iVersion, const std::string& body)
{
    return "<GUIEdit>\n" + Value("ControlClassID", "-28") + Value("ClassVersion", std::to_string(iVersion)) + body +
           "</GUIEdit>\n";
}

class EditTest : public ControlTest
{
  protected:
    // An edit at (10, 20), 50 x 30, in a composite of its own.
    CGUIEdit* Edit(const char* text, int iCharSet = CGUIEdit::AC_ALL)
    {
        m_pParent = new CGUICompositeObject(Root(), 0, 0, 200, 100, 0);
        auto* pEdit = new CGUIEdit(m_pParent, 10, 20, 50, 30, Qo_String(text), iCharSet, 0);
        Refresh();
        return pEdit;
    }
    static std::string TextOf(const CGUIEdit& edit) { return ToUtf8(edit.GetEditableText()->GetText()); }
    static void Type(CGUIEdit& edit, const char16_t* characters)
    {
        for (const char16_t* p = characters; *p != 0; ++p)
            EXPECT_FALSE(edit.DoChar(*p, GK_NONE, 0));
    }
    static void Select(CGUIEdit& edit, unsigned uiFrom, unsigned uiTo)
    {
        edit.GetEditableText()->SetCursor(uiFrom);
        edit.GetEditableText()->ExtendSelection(uiTo, 0);
    }
    CGUICompositeObject* m_pParent = nullptr;
};

TEST_F(EditTest, TheTextFillsTheEditCentredVertically)
{
    CGUIEdit* pEdit = Edit("abc");
    CGUIEditableText* pText = pEdit->GetEditableText();
    EXPECT_EQ(pText->GetOwner(), pEdit);
    EXPECT_TRUE(pText->IsSingleLine());
    EXPECT_EQ(pText->GetVerticalAlignment(), CGUIText::V_CENTERED);
    EXPECT_EQ(pText->GetHorizontalAlignment(), CGUIText::H_LEFT);
    EXPECT_FLOAT_EQ(pText->GetTextHeight(), 30.0f);
    EXPECT_FLOAT_EQ(pText->GetTextWidth(), 50.0f);
    EXPECT_EQ(pEdit->GetMaxLength(), INT_MAX);
    EXPECT_TRUE(pEdit->GetResetCursorWhenFocusLost());
    EXPECT_TRUE(pEdit->IsFocusBoundary());
    EXPECT_EQ(ToUtf8(pEdit->GetTagName()), "GUIEdit");

    // The text follows the edit's size, and is never narrower.
    pEdit->SetHeight(24);
    pEdit->SetWidth(80);
    EXPECT_FLOAT_EQ(pText->GetTextHeight(), 24.0f);
    EXPECT_FLOAT_EQ(pText->GetTextWidth(), 80.0f);
    pEdit->SetWidth(40);
    EXPECT_FLOAT_EQ(pText->GetTextWidth(), 80.0f);

    m_Gfx.calls.clear();
    pEdit->DoDraw();
    EXPECT_EQ(m_Fonts.Drawn(), std::vector<std::string>{"10,22 abc"});
}

TEST_F(EditTest, OnlyTheCharactersOfTheSetAreTaken)
{
    struct Case
    {
        int charSet;
        std::u16string typed;
        const char* text;
    };
    const Case cases[] = {
        {CGUIEdit::AC_ALL, u"a\u00E91 ",
         "a\xC3\xA9"
         "1 "},
        {CGUIEdit::AC_LETTERS, u"aZ 5-\u0628", "aZ "},
        {CGUIEdit::AC_DIGITS, u"a5 9", "59"},
        {CGUIEdit::AC_ALPHANUMERIC, u"a5 -\u00E9", "a5 "},
        {7, u"a5 ", ""},
    };
    for (const Case& c : cases)
    {
        CGUIEdit* pEdit = Edit("", c.charSet);
        Type(*pEdit, c.typed.c_str());
        // Control characters never.
        Type(*pEdit, u"\t\x1F");
        EXPECT_EQ(TextOf(*pEdit), c.text) << "set " << c.charSet;
    }
}

TEST_F(EditTest, ACharacterReplacesTheSelectionAndAFullTextTakesNoMore)
{
    CGUIEdit* pEdit = Edit("abc");
    pEdit->SetMaxLength(3);
    pEdit->GetEditableText()->SetCursor(3u);
    Type(*pEdit, u"d");
    EXPECT_EQ(TextOf(*pEdit), "abc");
    Select(*pEdit, 1, 2);
    Type(*pEdit, u"X");
    EXPECT_EQ(TextOf(*pEdit), "aXc");
    EXPECT_EQ(pEdit->GetEditableText()->GetCursorPosition().uiColumn, 2u);
    EXPECT_FALSE(pEdit->GetEditableText()->HasSelection());
}

TEST_F(EditTest, EveryChangeIsToldToTheObserversAndTheDataPool)
{
    CGUIEdit* pEdit = Edit("");
    ValueRecorder observers;
    ValueRecorder dataPool;
    pEdit->AddObserver(&observers);
    pEdit->GetDataPoolConnector()->AddObserver(&dataPool);
    Type(*pEdit, u"ab");
    Type(*pEdit, u"\n");
    pEdit->SetText(Qo_String("xyz"));
    Select(*pEdit, 0, 1);
    EXPECT_EQ(ToUtf8(pEdit->Cut()), "x");
    pEdit->Paste(Qo_String("Q"));
    const std::vector<std::string> texts = {"a", "ab", "xyz", "yz", "Qyz"};
    EXPECT_EQ(observers.Texts(), texts);
    EXPECT_EQ(dataPool.Texts(), texts);
    for (const ValueRecorder::Value_t& value : observers.values)
    {
        EXPECT_EQ(value.type, CGUIValue::STRING);
        EXPECT_EQ(value.pSender, m_pParent);
    }
    for (const ValueRecorder::Value_t& value : dataPool.values)
        EXPECT_EQ(value.pSender, pEdit);
}

TEST_F(EditTest, PastingFillsTheRoomMaxLengthLeavesAndNoMore)
{
    struct Case
    {
        const char* name;
        const char* text;
        int maxLength;
        unsigned selectFrom;
        unsigned selectTo;
        const char* pasted;
        const char* result;
    };
    const Case cases[] = {
        {"room for three of five", "a", 4, 1, 1, "bcdef", "abcd"},
        {"no room at all", "abcd", 4, 4, 4, "xy", "abcd"},
        {"a full text beyond MaxLength", "abcde", 4, 5, 5, "xy", "abcde"},
        {"the selection makes room", "abcd", 4, 1, 3, "xyz", "axyd"},
        {"room enough", "ab", 10, 1, 1, "xyz", "axyzb"},
    };
    for (const Case& c : cases)
    {
        CGUIEdit* pEdit = Edit(c.text);
        pEdit->SetMaxLength(c.maxLength);
        Select(*pEdit, c.selectFrom, c.selectTo);
        pEdit->Paste(Qo_String(c.pasted));
        EXPECT_EQ(TextOf(*pEdit), c.result) << c.name;
    }
}

TEST_F(EditTest, ASetTextIsCutToMaxLengthAndATextIDShowsItsText)
{
    Registry()->GetLocalisationHandler()->SetText(10, Qo_String("ten"), false);
    CGUIEdit* pEdit = Edit("");
    pEdit->SetMaxLength(3);
    pEdit->SetText(Qo_String("abcdef"));
    EXPECT_EQ(TextOf(*pEdit), "abc");
    pEdit->SetMaxLength(10);
    pEdit->SetTextID(10);
    EXPECT_EQ(TextOf(*pEdit), "ten");
    EXPECT_FALSE(pEdit->GetEditableText()->UsesTextID());
    pEdit->SetTextID(5000);
    EXPECT_EQ(TextOf(*pEdit), "ten");
}

TEST_F(EditTest, TheTextMovesSoThatTheCursorStaysInView)
{
    struct Case
    {
        const char* name;
        float offset;
        unsigned cursor;
        const char* text;
        float scrolled;
    };
    // The edit reaches from x 10 to 60; "abcdefghij" is 101 wide.
    const Case cases[] = {
        {"cursor right of the edit", 0, 10, "abcdefghij", -51},
        {"cursor left of the edit: back to the start", -51, 0, "abcdefghij", 0},
        {"cursor left of the edit, further on", -51, 2, "abcdefghij", -19},
        {"the text ended left of the right edge", -80, 10, "abcdefghij", -51},
        {"cursor in view", -20, 5, "abcdefghij", -20},
        {"a narrow text always from its start", -20, 1, "ab", 0},
    };
    for (const Case& c : cases)
    {
        CGUIEdit* pEdit = Edit(c.text);
        pEdit->GetEditableText()->SetTextXPos(c.offset);
        pEdit->GetEditableText()->SetCursor(c.cursor);
        pEdit->ScrollToCursor();
        EXPECT_FLOAT_EQ(pEdit->GetEditableText()->GetTextXPos(), c.scrolled) << c.name;
    }

    // Typing scrolls as it goes.
    CGUIEdit* pEdit = Edit("");
    Type(*pEdit, u"abcdefghij");
    EXPECT_FLOAT_EQ(pEdit->GetEditableText()->GetTextXPos(), -51.0f);
}

TEST_F(EditTest, TheCursorShowsWithTheFocusAndGoesBackToTheStartWhenItLeaves)
{
    for (bool bReset : {true, false})
    {
        CGUIEdit* pEdit = Edit("abcdefghij");
        pEdit->SetResetCursorWhenFocusLost(bReset);
        CGUIEditableText* pText = pEdit->GetEditableText();
        EventHandler()->SetFocus(pEdit);
        EXPECT_TRUE(pText->IsCursorVisible()) << bReset;
        Select(*pEdit, 4, 10);
        pEdit->ScrollToCursor();
        EventHandler()->SetFocus(nullptr);
        EXPECT_FALSE(pText->HasSelection()) << bReset;
        EXPECT_EQ(pText->GetCursorPosition().uiColumn, bReset ? 0u : 10u) << bReset;
        EXPECT_FLOAT_EQ(pText->GetTextXPos(), bReset ? 0.0f : -51.0f) << bReset;
        EXPECT_EQ(pText->IsCursorVisible(), !bReset) << bReset;
    }
}

TEST_F(EditTest, TheBlockHoldsTheObjectTheTextAndTheLimitsAndOlderOnesTheTextFirst)
{
    CGUIEdit edit(nullptr, 1, 2, 50, 30, Qo_String("abc"), CGUIEdit::AC_DIGITS, 77);
    edit.SetMaxLength(8);
    edit.SetResetCursorWhenFocusLost(false);
    const std::string xml = WritePart(edit, true);
    EXPECT_EQ(xml.find("<GUIEdit>\n<ControlClassID>-28</ControlClassID>\n<ClassVersion>5</ClassVersion>"), 0u);
    std::unique_ptr<CGUIObject> pRead(ReadXml(xml, [](CGUIStreamReader&) {
        return CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromStream();
    }));
    auto* pEdit = dynamic_cast<CGUIEdit*>(pRead.get());
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(WritePart(*pEdit, true), xml);
    EXPECT_EQ(pEdit->GetEditableText()->GetOwner(), pEdit);
    EXPECT_EQ(pEdit->GetAcceptedCharSet(), CGUIEdit::AC_DIGITS);
    EXPECT_EQ(pEdit->GetMaxLength(), 8);
    EXPECT_FALSE(pEdit->GetResetCursorWhenFocusLost());

    CGUIObject object(nullptr, 5, 6, 70, 80, 88);
    const std::string objectBlock = WritePart(object, false);
    CGUIEditableText text(nullptr, Qo_String("old"), 3, 4, 0, false);
    const std::string textBlock = WritePart(text, true);
    CGUIText plain(nullptr, Qo_String("plain"), 0, 0, true);
    const std::string limits = Value("AcceptedCharSet", "1") + Value("MaxLength", "5");
    const std::string reset = Value("ResetCursorWhenFocusLost", "false");
    struct Case
    {
        const char* name;
        std::string xml;
        const char* text;
        bool reset;
    };
    const Case cases[] = {
        {"version 4: no group tags", Block(4, objectBlock + textBlock + limits + reset), "old", false},
        {"version 3: the text first", Block(3, textBlock + limits + reset + objectBlock), "old", false},
        {"version 2: without the reset flag", Block(2, textBlock + limits + objectBlock), "old", true},
        {"a text that cannot be edited gives way", Block(4, objectBlock + WritePart(plain, true) + limits + reset), "",
         false},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIObject> pOld(ReadXml(c.xml, [](CGUIStreamReader&) {
            return CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromStream();
        }));
        auto* pOldEdit = dynamic_cast<CGUIEdit*>(pOld.get());
        ASSERT_NE(pOldEdit, nullptr) << c.name;
        CGUIEditableText* pText = pOldEdit->GetEditableText();
        EXPECT_EQ(TextOf(*pOldEdit), c.text) << c.name;
        EXPECT_EQ(pText->GetOwner(), pOldEdit) << c.name;
        EXPECT_EQ(pOldEdit->GetObjectID(), 88) << c.name;
        EXPECT_EQ(pOldEdit->GetAcceptedCharSet(), 1) << c.name;
        EXPECT_EQ(pOldEdit->GetMaxLength(), 5) << c.name;
        EXPECT_EQ(pOldEdit->GetResetCursorWhenFocusLost(), c.reset) << c.name;
        // The edit is wider than the read text: the text takes its area.
        EXPECT_FLOAT_EQ(pText->GetTextXPos(), 0.0f) << c.name;
        EXPECT_FLOAT_EQ(pText->GetTextYPos(), 0.0f) << c.name;
        EXPECT_FLOAT_EQ(pText->GetTextWidth(), 70.0f) << c.name;
        EXPECT_FLOAT_EQ(pText->GetTextHeight(), 80.0f) << c.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());

    CGUIEdit streamed;
    for (const char* version : {"1", "6"})
        EXPECT_THROW(ReadPart(streamed, Value("ClassVersion", version)), CGUIStreamingException) << version;
}

} // namespace
