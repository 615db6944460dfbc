/*
 * Tests an on-screen keyboard from the loading of a layout to the effect of its keys. The fixture
 * puts a keyboard into the root, hands it layout bytes and looks at the pages and buttons that
 * result, with pages found by handle and keys by child index. Older layouts come as text from
 * VersionOneLayoutText, newer ones are written by the layout class itself in VersionTwoText.
 * Further tests press keys, offer layouts that must be refused, and stream a whole keyboard out
 * and back in.
 */
#include <gtest/gtest.h>

#include "CGUIBehaviourDecorator.h"
#include "CGUIButton.h"
#include "CGUICommandHandler.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIFactoryManager.h"
#include "CGUIKeyboard.h"
#include "CGUILayouterPercentage.h"
#include "CGUIOnscreenKeyboardLayout.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIText.h"
#include "ControlTestSupport.h"
#include "KeyboardLayoutText.h"
#include "TempResourceFolder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using KeyboardControlLayout = CGUIOnscreenKeyboardLayout;

class KeyboardControlTest : public ControlTest
{
protected:
    // A keyboard at (0, 100), 300 x 100, in the root.
    CGUIKeyboard* MakeKeyboard()
    {
        auto* pKeyboard = new CGUIKeyboard();
        Root()->AddObject(pKeyboard);
        pKeyboard->SetRect(CGUIRect(0, 100, 300, 200));
        return pKeyboard;
    }
    // The extension tells LoadLayout which form the bytes have. The tests pass "xml", "XML" and
    // "bin", so upper case has to work as well.
    static bool Load(CGUIKeyboard& keyboard, const std::string& bytes, const char* extension = "xml")
    {
        CInputFile input(bytes);
        return keyboard.LoadLayout(input.Get(), Qo_String(extension));
    }
    static CGUICompositeObject* Page(CGUIKeyboard& keyboard, ObjectHandle_t id)
    {
        return dynamic_cast<CGUICompositeObject*>(keyboard.GetObjectByID(id, false));
    }
    // A null page gives a null button, so Key(Page(...), n) can be nested, and a page that is
    // absent shows up as a failed expectation instead of a crash.
    static CGUIButton* Key(CGUICompositeObject* pPage, Qo_UInt32 uiIndex)
    {
        return pPage != nullptr ? dynamic_cast<CGUIButton*>(pPage->GetChild(uiIndex)) : nullptr;
    }
    // The word "none" stands for a null button as well as for a button without a label; no key in
    // these tests carries that text.
    static std::string LabelOf(const CGUIButton* pButton)
    {
        return pButton != nullptr && pButton->GetLabel() != nullptr ? ToUtf8(pButton->GetLabel()->GetText()) : "none";
    }
    // The button's place as fractions of its page: "x,y,width,height".
    static std::string PercentagesOf(const CGUIButton* pButton)
    {
        // The fractions are read from the layouter and not from the button's pixels, so they do
        // not depend on the keyboard's size. A button with another kind of layouter, or with none,
        // gives "none".
        auto* pLayouter = pButton != nullptr ? dynamic_cast<CGUILayouterPercentage*>(pButton->GetLayouter()) : nullptr;
        if (pLayouter == nullptr)
            return "none";
        return RecordingGfxWrap::Join({pLayouter->GetXPercentage(), pLayouter->GetYPercentage(),
                                       pLayouter->GetWidthPercentage(), pLayouter->GetHeightPercentage()});
    }
    // A layout of the newer form with pages of the types, each with the
    // rows of keys (texts and weights) given.
    struct KeySpec
    {
        const char16_t* text;
        // The key's share of its row: its width is this weight divided by the sum of the row's
        // weights.
        Qo_UByte weight;
    };
    // Builds the layout in memory and lets it write itself, so the bytes follow the framework's
    // own format in both forms. The first character of a key's text doubles as its code, and each
    // key gets one sub-key.
    static std::string VersionTwoText(const std::vector<std::pair<Qo_UInt32, std::vector<std::vector<KeySpec>>>>& pages,
                                      bool bBinary = false)
    {
        KeyboardControlLayout layout;
        for (const auto& page : pages)
        {
            KeyboardControlLayout::Page_t* pPage = layout.AddPage();
            pPage->type = page.first;
            for (const auto& row : page.second)
            {
                KeyboardControlLayout::Row_t* pRow = layout.AddRow(pPage);
                for (const KeySpec& key : row)
                {
                    KeyboardControlLayout::Key_t* pKey =
                        AddTestKey(layout, pRow, KeyboardControlLayout::KEY_NORMAL, key.text, key.text[0], key.weight);
                    // Sub-keys are read past.
                    AddTestSubKey(layout, pKey, KeyboardControlLayout::KEY_NORMAL, u"s", 's');
                }
            }
        }
        COutputFile output;
        std::unique_ptr<CGUIStreamWriter> pWriter;
        if (bBinary)
            pWriter = std::make_unique<CGUIStreamWriterBinary>();
        else
            pWriter = std::make_unique<CGUIStreamWriterXML>();
        // WriteToStream takes no writer, so the writer must have its file before the layout is
        // written.
        pWriter->SetStreamingFile(output.Get());
        layout.WriteToStream();
        return output.Text();
    }
    static CGUIObject* LoadControl(const std::string& xml)
    {
        // The dialog is loaded through the factory manager, which makes the control from the class
        // ID in the stream, as opposed to ReadPart, which fills an object that exists already.
        return ReadXml(xml, [](CGUIStreamReader&) { return Registry()->GetFactoryManager()->LoadDialogFromStream(); });
    }
};

TEST_F(KeyboardControlTest, AnOlderLayoutGivesFourPagesOfCentredRows)
{
    CGUIKeyboard* pKeyboard = MakeKeyboard();
    // The number before each row is the width of the whole row. Four keys in 0.8 are 0.2 wide each
    // and start at (1 - 0.8) / 2 = 0.1; the single key in 0.5 starts at 0.25. Two rows give each a
    // height of 0.5.
    ASSERT_TRUE(Load(*pKeyboard, VersionOneLayoutText({{0.8f, {"q", "w", "e", "r"}}, {0.5f, {"BACK"}}})));
    ASSERT_EQ(pKeyboard->GetChildCount(), 4u);
    // Listed in child order: the page with handle -4 is child 0 and the only one that shows after
    // loading.
    const ObjectHandle_t ids[] = {-4, -3, -2, -1};
    for (Qo_UInt32 i = 0; i < 4; ++i)
    {
        CGUICompositeObject* pPage = Page(*pKeyboard, ids[i]);
        ASSERT_NE(pPage, nullptr) << i;
        EXPECT_EQ(pPage, pKeyboard->GetChild(i));
        EXPECT_EQ(pPage->IsInvisible(), i != 0) << i;
        // Each page covers the whole keyboard.
        EXPECT_EQ(GeometryOf(pPage), "0,0,300,100") << i;
    }
    CGUICompositeObject* pFirst = Page(*pKeyboard, -4);
    // Child indices run on from row to row: 0 to 3 are the upper row and 4 is the only key of the
    // lower one.
    ASSERT_EQ(pFirst->GetChildCount(), 5u);
    struct Case
    {
        Qo_UInt32 index;
        float fX;
        float fY;
        float fWidth;
        float fHeight;
    };
    // Four keys 0.2 wide from x 0.1 in the upper band, one 0.5 wide from
    // 0.25 in the lower one.
    const Case cases[] = {{0, 0.1f, 0.0f, 0.2f, 0.5f}, {1, 0.3f, 0.0f, 0.2f, 0.5f}, {3, 0.7f, 0.0f, 0.2f, 0.5f},
                          {4, 0.25f, 0.5f, 0.5f, 0.5f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        const CGUIButton* pKey = Key(pFirst, c.index);
        ASSERT_NE(pKey, nullptr);
        auto* pLayouter = dynamic_cast<CGUILayouterPercentage*>(pKey->GetLayouter());
        ASSERT_NE(pLayouter, nullptr);
        EXPECT_FLOAT_EQ(pLayouter->GetXPercentage(), c.fX);
        EXPECT_FLOAT_EQ(pLayouter->GetYPercentage(), c.fY);
        EXPECT_FLOAT_EQ(pLayouter->GetWidthPercentage(), c.fWidth);
        EXPECT_FLOAT_EQ(pLayouter->GetHeightPercentage(), c.fHeight);
        // The fractions have to reach the pixels as well: on a keyboard 300 px wide, a key at 0.3
        // stands at 90 and is 60 wide. The products are floats, hence the tolerance.
        EXPECT_NEAR(pKey->GetXPos(), 300.0f * c.fX, 0.001f);
        EXPECT_NEAR(pKey->GetWidth(), 300.0f * c.fWidth, 0.001f);
        // Keys send their codes to the focussed edit, so a key that took the focus itself would
        // lose its target.
        EXPECT_FALSE(pKey->IsFocussable());
    }
    EXPECT_EQ(LabelOf(Key(pFirst, 4)), "\u232B");
}

// Type 2 goes to container -4, type 1 to -3, type 3 to -2 and type 4 to -1, whatever their order
// in the file. Type 9 has no container, and the second page of type 1, with the key "z", adds
// nothing to the first.
TEST_F(KeyboardControlTest, NewerPagesGoToTheContainerOfTheirTypeAndShareRowsByWeight)
{
    // Upper case shows first (-4), then lower case, numbers and symbols; a
    // page of another type and a second page of a type are not built.
    const auto pages = std::vector<std::pair<Qo_UInt32, std::vector<std::vector<KeySpec>>>>{
        {1, {{{u"a", 1}, {u"b", 2}, {u"c", 1}}, {{u"d", 0}, {u"e", 0}}}},
        {9, {{{u"x", 1}}}},
        {2, {{{u"A", 1}}}},
        {1, {{{u"z", 1}}}},
        {4, {{{u"!", 1}}}},
        {3, {{{u"1", 1}}}},
    };
    // The same pages go through both stream forms and must give the same keys.
    for (bool bBinary : {false, true})
    {
        SCOPED_TRACE(bBinary ? "binary" : "XML");
        CGUIKeyboard* pKeyboard = MakeKeyboard();
        ASSERT_TRUE(Load(*pKeyboard, VersionTwoText(pages, bBinary), bBinary ? "bin" : "XML"));
        EXPECT_EQ(LabelOf(Key(Page(*pKeyboard, -4), 0)), "A");
        EXPECT_EQ(LabelOf(Key(Page(*pKeyboard, -2), 0)), "1");
        EXPECT_EQ(LabelOf(Key(Page(*pKeyboard, -1), 0)), "!");
        CGUICompositeObject* pLower = Page(*pKeyboard, -3);
        // Three keys and two keys make five, so neither the sub-keys "s" nor the "z" of the second
        // page of this type became buttons.
        ASSERT_EQ(pLower->GetChildCount(), 5u);
        // Weights 1, 2, 1 share the row from x 0; a row without weight
        // gives keys without width.
        EXPECT_EQ(PercentagesOf(Key(pLower, 0)), "0,0,0.25,0.5");
        // The weights add up to 4: "b" starts behind the 1/4 of "a" and takes 2/4.
        EXPECT_EQ(PercentagesOf(Key(pLower, 1)), "0.25,0,0.5,0.5");
        EXPECT_EQ(PercentagesOf(Key(pLower, 2)), "0.75,0,0.25,0.5");
        // The second row's weights add up to 0. Its last key must come out with width 0 at x 0 and
        // not with the result of a division by zero.
        EXPECT_EQ(PercentagesOf(Key(pLower, 4)), "0,0.5,0,0.5");
        EXPECT_EQ(LabelOf(Key(pLower, 0)), "a");
        // The keyboard is taken out of the root before it is deleted, so the binary round does not
        // meet the one from the XML round.
        Root()->RemoveObject(pKeyboard);
        delete pKeyboard;
    }
}

// A few upper-case words stand for special keys with a symbol as label and a code of their own.
// Any other text in the table is its own label and sends its first character, so "Space" sends 'S'
// (0x53) where "SPACE" sends a blank (32).
TEST_F(KeyboardControlTest, KeysAreKnownByTheirTextsAlone)
{
    CGUIKeyboard* pKeyboard = MakeKeyboard();
    // A container made by hand is enough for CreateKey; no layout has to be loaded.
    auto* pPage = new CGUICompositeObject(pKeyboard, 0, 0, 300, 100, -2);
    struct Case
    {
        const char16_t* text;
        const char* expectedLabel;
        int iExpectedCode;
    };
    const Case cases[] = {
        {u"q", "q", 'q'},
        {u"Space", "Space", 0x53},
        {u"SPACE", "\u2423", 32},
        {u"BACK", "\u232B", 8},
        {u"ENTER", "\u23CE", 13},
        {u"\u00E9t\u00E9", "\u00E9t\u00E9", 0xE9},
    };
    auto* pEdit = new CGUIEdit(Root(), 0, 0, 200, 20, Qo_String(), CGUIEdit::AC_ALL, 50);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expectedLabel);
        CGUIButton* pButton = pKeyboard->CreateKey(Qo_String(c.text), pPage);
        EXPECT_EQ(pButton->GetParent(), pPage);
        EXPECT_EQ(LabelOf(pButton), c.expectedLabel);
        ASSERT_NE(pButton->GetBehaviour(), nullptr);
        EXPECT_EQ(pButton->GetLabel()->GetFont(), -2);
        // The key sends its code to the focussed edit.
        pEdit->GetEditableText()->SetText(Qo_String("xy"));
        // The cursor goes behind "xy", so a typed character is appended and a backspace takes the
        // "y". Both text and cursor are set anew for each key, as the key before changed them.
        pEdit->GetEditableText()->SetCursor(2);
        EventHandler()->SetFocus(pEdit);
        // The click goes straight to the behaviour, without pointer events, so neither the
        // keyboard's place nor any refresh matters here.
        pButton->GetBehaviour()->DoClick(0, 0);
        const std::string text = ToUtf8(pEdit->GetEditableText()->GetText());
        // Backspace leaves "x", enter leaves the text of this edit as it was, and any other code
        // in the table is appended as one character.
        if (c.iExpectedCode == 8)
            EXPECT_EQ(text, "x");
        else if (c.iExpectedCode == 13)
            EXPECT_EQ(text, "xy");
        else
        {
            // The closing 0 ends the string for the Qo_String constructor. For the last case only
            // U+00E9 is typed, not the three characters of the label.
            const char16_t typed[] = {u'x', u'y', static_cast<char16_t>(c.iExpectedCode), 0};
            EXPECT_EQ(text, ToUtf8(Qo_String(typed)));
        }
    }
    ImageResource_t images[5] = {};
    // Child 0 is the key made first, "q". Its images and borders stand for those CreateKey gives.
    CGUIButton* pLast = Key(pPage, 0);
    pLast->GetImages(images[0], images[1], images[2], images[3], images[4]);
    // Normal, pressed, highlighted, grayed out, focused.
    EXPECT_EQ(std::vector<ImageResource_t>(images, images + 5),
              (std::vector<ImageResource_t>{-41, -44, -43, -42, -45}));
    EXPECT_EQ(BordersOf(pLast->GetNinePatchBorders()), "5,5,5,5");
}

TEST_F(KeyboardControlTest, ASwitchKeyShowsItsPageAndHidesItsOwn)
{
    // Every page has "q" on the left and a switch key on the right: "SYM"
    // on the first, "ABC" on the others.
    CGUIKeyboard* pKeyboard = MakeKeyboard();
    // The first set of rows is for the first page, the set behind the version for the other three.
    ASSERT_TRUE(Load(*pKeyboard, VersionOneLayoutText({{1.0f, {"q", "SYM"}}}, "1", {{1.0f, {"q", "ABC"}}})));
    CGUIButton* pSym = Key(Page(*pKeyboard, -4), 1);
    ASSERT_NE(pSym, nullptr);
    // A switch key has no behaviour that sends a character; its click works through commands,
    // which run further down in Process.
    EXPECT_EQ(pSym->GetBehaviour(), nullptr);
    struct Step
    {
        const char* name;
        ObjectHandle_t expectedShown;
    };
    // The hiding command stays with its key for the next press.
    const Step steps[] = {{"SYM", -1}, {"ABC", -4}, {"SYM again", -1}};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        Refresh();
        // The key's centre: the right half of the keyboard.
        Press(225, 150);
        // Two keys share 300 px, so the right one covers x 150 to 300 with its centre at 225; the
        // keyboard covers y 100 to 200 with its centre at 150. Pressing and releasing at one point
        // makes a click.
        Release(225, 150);
        // The click's commands take effect when the handler processes them, so this has to come
        // before the look at the pages.
        Registry()->GetCommandHandler()->Process();
        // All four pages are checked, so a page that was shown without its predecessor being
        // hidden is noticed too.
        for (ObjectHandle_t id : CGUIKeyboard::PAGE_CONTAINER_IDS)
            EXPECT_EQ(Page(*pKeyboard, id)->IsInvisible(), id != step.expectedShown) << id;
        // Late enough for the next press not to be a double click.
        m_Clock.Advance(2000);
    }
}

// A layout that fails to load must leave the present keys alone. The refused layouts carry "w"
// where the loaded one has "q", so the label tells which of them the keyboard holds.
TEST_F(KeyboardControlTest, AnUnusableLayoutKeepsTheKeys)
{
    CGUIKeyboard* pKeyboard = MakeKeyboard();
    ASSERT_TRUE(Load(*pKeyboard, VersionOneLayoutText({{1.0f, {"q"}}})));
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* expectedLinePrefix;
    };
    const Case cases[] = {
        {"version 3", VersionOneLayoutText({{1.0f, {"w"}}}, "3"),
         "ERROR: CGUIKeyboard::LoadLayout: Please select valid keyboard-layout.\n"},
        {"version 0", VersionOneLayoutText({{1.0f, {"w"}}}, "0"),
         "ERROR: CGUIKeyboard::LoadLayout: Please select valid keyboard-layout.\n"},
        {"no layout at all", "<Something>\n", "ERROR: CGUIKeyboard::LoadLayout: Caught a streaming exception."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the last line can only come from this load.
        m_Log.lines.clear();
        EXPECT_FALSE(Load(*pKeyboard, c.bytes));
        ASSERT_FALSE(m_Log.lines.empty());
        // Searching backwards from position 0 finds the prefix at the very start or not at all.
        // Only the start is compared, since the message about the streaming exception goes on
        // behind it.
        EXPECT_EQ(m_Log.lines.back().rfind(c.expectedLinePrefix, 0), 0u) << m_Log.lines.back();
        EXPECT_EQ(LabelOf(Key(Page(*pKeyboard, -4), 0)), "q");
    }
    // A null file is refused with false, and the keys stay here too.
    EXPECT_FALSE(pKeyboard->LoadLayout(nullptr, Qo_String("xml")));
    EXPECT_EQ(LabelOf(Key(Page(*pKeyboard, -4), 0)), "q");
}

TEST_F(KeyboardControlTest, AStreamedKeyboardKeepsItsButtonsUnlessAnotherLayoutIsNamed)
{
    TempResourceFolder folder;
    // The two layouts differ in their only key, so a label of "1" or "2" tells which layout the
    // buttons were built from.
    folder.Write("one.xml", VersionOneLayoutText({{1.0f, {"1"}}}));
    folder.Write("two.xml", VersionOneLayoutText({{1.0f, {"2"}}}));
    Resources()->RegisterGeneralResource(Qo_String("one.xml"), 1, false);
    Resources()->RegisterGeneralResource(Qo_String("two.xml"), 2, false);
    CGUIKeyboard* pKeyboard = MakeKeyboard();
    pKeyboard->SetTargetObject(9);
    // Font and colour are set before the layout, whose loading makes the keys; the copy read back
    // below must show both on its key's label.
    pKeyboard->SetFont(3);
    pKeyboard->SetColor(CGUIKeyboard::TEXT_COLOR_PRESSED, 0xFF0000FF);
    pKeyboard->SetLayoutID(1);
    ASSERT_EQ(LabelOf(Key(Page(*pKeyboard, -4), 0)), "1");
    const std::string written = WritePart(*pKeyboard, true);
    EXPECT_EQ(ElementOf(written, "Layout"), "1");

    // Read fresh: the buttons read are the keyboard; nothing is rebuilt.
    std::unique_ptr<CGUIObject> pRead(LoadControl(written));
    auto* pCopy = dynamic_cast<CGUIKeyboard*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetLayoutID(), 1);
    EXPECT_EQ(pCopy->GetTargetObject(), 9);
    CGUIButton* pKey = Key(Page(*pCopy, -4), 0);
    EXPECT_EQ(LabelOf(pKey), "1");
    EXPECT_EQ(pKey->GetLabel()->GetFont(), 3);
    EXPECT_EQ(pKey->GetLabel()->GetColor(CGUIText::TEXT_COLOR_PRESSED), 0xFF0000FFu);

    // The same layout again keeps the buttons read; another one rebuilds
    // them.
    const std::string body = written.substr(written.find("<ClassVersion>"));
    // The label "m" occurs in neither layout file. A key that shows it was read from the stream; a
    // key that shows "1" or "2" was built from a file.
    const std::string marked = WithElement(body, "Text", "m");
    struct Case
    {
        const char* name;
        std::string block;
        const char* expectedLabel;
    };
    const Case cases[] = {
        {"same layout", WithElement(marked, "Layout", "1"), "m"},
        {"other layout", WithElement(marked, "Layout", "2"), "2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both cases have to start from layout 1, as the stream's layout ID is compared with the
        // one the keyboard has.
        pCopy->SetLayoutID(1);
        // The closing tag is cut off as well, so the block ends with the keyboard's last value.
        ReadPart(*pCopy, c.block.substr(0, c.block.rfind("</GUIKeyboard>")));
        EXPECT_EQ(LabelOf(Key(Page(*pCopy, -4), 0)), c.expectedLabel);
        // "m" goes with layout 1, which was kept, and "2" with the layout that replaced it.
        EXPECT_EQ(pCopy->GetLayoutID(), std::string(c.expectedLabel) == "m" ? 1 : 2);
    }

    // Version 2 has no layout: the children read are all there is.
    std::string version2 = WithClassVersion(body, 2);
    // The older form is made from the newer one: everything from the keyboard's own group on is
    // dropped, and the target object follows as a bare value without a group around it.
    const size_t group = version2.find("<GUIKeyboard>\n<Layout>");
    version2 = version2.substr(0, group) + "<TargetObject>5</TargetObject>\n";
    CGUIKeyboard old;
    ReadPart(old, version2);
    // Nothing in the block names a layout, so the ID stays 0 and the key "1" can only come from
    // the children read.
    EXPECT_EQ(old.GetLayoutID(), 0);
    EXPECT_EQ(old.GetTargetObject(), 5);
    EXPECT_EQ(LabelOf(Key(Page(old, -4), 0)), "1");
}

} // namespace
