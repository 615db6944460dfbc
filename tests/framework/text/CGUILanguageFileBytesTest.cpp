#include "CGUIComponentRegistry.h"
#include "CGUILocalisationHandler.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Language files with bytes that are no UTF-8, loaded as the programs load
// them: through the localisation handler by name.
class LanguageFileBytesTest : public ::testing::Test
{
protected:
    LanguageFileBytesTest() { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log); }
    ~LanguageFileBytesTest() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log); }

    static CGUILocalisationHandler* Handler() { return CGUIComponentRegistry::GetInstance()->GetLocalisationHandler(); }

    LogCapture m_Log;
    TempResourceFolder m_Folder;
};

// A line whose bytes cannot start a character becomes the empty text; the
// copy of its nothing once handed a null source to the memory copy.
TEST_F(LanguageFileBytesTest, ALineThatIsNoUTF8BecomesTheEmptyTextAndTheOthersStay)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"continuation byte first", "ok\n\x80 bad\nafter\n", {"ok", "", "after"}},
        {"byte 0xFF inside", "a\xFFz\n", {""}},
        {"five-byte lead", "\xF8\x88\x80\x80\x80\n", {""}},
        {"only bad lines", "\xC0\n\xFE\n", {"", ""}},
    };
    for (const Case& c : cases)
    {
        m_Folder.Write("bad.lng", c.bytes);
        Handler()->LoadLanguageFile(Qo_String("bad"));
        EXPECT_EQ(ToUtf8(Handler()->GetLanguageFileName()), "bad") << c.name;
        for (size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(ToUtf8(Handler()->GetText(static_cast<int>(i + 1))), c.texts[i]) << c.name << ", line " << i + 1;
        EXPECT_TRUE(m_Log.lines.empty()) << c.name;
    }
}

} // namespace
