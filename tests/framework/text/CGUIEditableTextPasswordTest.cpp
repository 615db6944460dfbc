#include <gtest/gtest.h>

#include "CGUIEditableText.h"
#include "CGUIStreamWriterXML.h"
#include "ControlTestSupport.h"
#include "MemoryStreamFiles.h"

#include <memory>
#include <string>

// The password mode: the text shows one password character per typed
// character and keeps the typed ones apart. The test font is 10 px a
// character.
namespace
{

class PasswordTextTest : public ControlTest
{
  protected:
    PasswordTextTest() : m_pOwner(new CGUIObject(Root(), 10, 20, 100, 30, 0)) {}
    std::unique_ptr<CGUIEditableText> Text(const char* text, bool bMultiLine = false)
    {
        return std::make_unique<CGUIEditableText>(m_pOwner, Qo_String(text), 0.0f, 0.0f, 50.0f, bMultiLine);
    }
    static std::string Shown(CGUIEditableText& text) { return ToUtf8(text.GetText()); }
    static std::string Typed(CGUIEditableText& text) { return ToUtf8(text.GetEditText()); }
    CGUIObject* m_pOwner;
};

TEST_F(PasswordTextTest, TypedCharactersShowAsPasswordCharactersAndComeBackWhenTheModeGoes)
{
    for (bool bMultiLine : {false, true})
    {
        std::unique_ptr<CGUIEditableText> pText = Text("", bMultiLine);
        pText->SetPasswordMode(true);
        pText->InsertText(Qo_String("abc"));
        EXPECT_EQ(Shown(*pText), "***") << bMultiLine;
        EXPECT_EQ(Typed(*pText), "abc") << bMultiLine;
        EXPECT_EQ(RecordingGfxWrap::Join(pText->GetCaretPositions()), "0,10,20,30") << bMultiLine;

        // Edits at the cursor reach the typed text at the same place.
        pText->SetCursor(1u);
        pText->InsertText(Qo_String("X"));
        EXPECT_EQ(Typed(*pText), "aXbc") << bMultiLine;
        pText->DeleteRange(2, 4);
        EXPECT_EQ(Typed(*pText), "aX") << bMultiLine;
        EXPECT_EQ(Shown(*pText), "**") << bMultiLine;
        pText->SetSelection(0, 1);
        EXPECT_EQ(ToUtf8(pText->GetSelectedText()), "*") << bMultiLine;

        pText->SetPasswordMode(false);
        EXPECT_EQ(Shown(*pText), "aX") << bMultiLine;
        EXPECT_EQ(Typed(*pText), "aX") << bMultiLine;
        // A text that has something becomes password characters at once.
        pText->SetPasswordMode(true);
        EXPECT_EQ(Shown(*pText), "**") << bMultiLine;
        EXPECT_EQ(pText->GetCursorPosition().uiColumn, 2u) << bMultiLine;
    }
}

TEST_F(PasswordTextTest, SetTextComparesAndReplacesTheTypedText)
{
    std::unique_ptr<CGUIEditableText> pText = Text("abc");
    pText->SetPasswordMode(true);
    pText->SetCursor(1u);
    // The typed text again: nothing changes, not even the cursor.
    pText->SetText(Qo_String("abc"));
    EXPECT_EQ(pText->GetCursorPosition().uiColumn, 1u);
    // The shown characters are another text.
    pText->SetText(Qo_String("***"));
    EXPECT_EQ(Typed(*pText), "***");
    pText->SetText(Qo_String("de"));
    EXPECT_EQ(Typed(*pText), "de");
    EXPECT_EQ(Shown(*pText), "**");
}

TEST_F(PasswordTextTest, StreamsCarryTheTypedTextExceptARunTimeExport)
{
    std::unique_ptr<CGUIEditableText> pText = Text("");
    pText->SetPasswordMode(true);
    pText->InsertText(Qo_String("abc"));
    const std::string xml = WritePart(*pText, true);
    EXPECT_EQ(ElementOf(xml, "Text"), "abc");
    EXPECT_EQ(ElementOf(xml, "PasswordMode"), "true");
    // Writing leaves the shown text as it was.
    EXPECT_EQ(Shown(*pText), "***");

    std::string exported;
    {
        COutputFile output;
        CGUIStreamWriterXML writer;
        writer.SetStreamingFile(output.Get());
        writer.SetRunTimeExport(true);
        pText->WriteToStream(true);
        exported = output.Text();
    }
    EXPECT_EQ(exported.find("abc"), std::string::npos);
    EXPECT_EQ(ElementOf(exported, "Text"), "");
    EXPECT_EQ(Typed(*pText), "abc");

    // Read back, the typed text is in password mode again.
    CGUIEditableText read(m_pOwner, Qo_String(), 0.0f, 0.0f, 50.0f, false);
    ReadPart(read, xml.substr(xml.find("<ClassVersion>"), xml.rfind("</GUIEditableText>") - xml.find("<ClassVersion>")));
    EXPECT_TRUE(read.IsPasswordMode());
    EXPECT_EQ(Typed(read), "abc");
    EXPECT_EQ(Shown(read), "***");

    // A block without a password character keeps the default one.
    const std::string blank = WithElement(xml, "PasswordCharacter", "");
    ReadPart(read, blank.substr(blank.find("<ClassVersion>"),
                                blank.rfind("</GUIEditableText>") - blank.find("<ClassVersion>")));
    EXPECT_EQ(ToUtf8(read.GetPasswordCharacter()), "*");
    EXPECT_EQ(Shown(read), "***");
}

} // namespace
