/*
 * Exercises a command that hands two texts to the application object, both when it runs and when
 * it is streamed as XML. A CGUI subclass notes each call as one string, name first and parameter
 * in brackets. The streaming cases write the command out and feed text back in, covering escaped
 * markup characters and a class version that is too new.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CGUI.h"
#include "CGUICallAPICmd.h"
#include "CGUIStreamingException.h"
#include "../PartStreamTestSupport.h"

namespace
{

// Records the calls into the application.
class CAPIRecordingGUI : public CGUI
{
public:
    CAPIRecordingGUI() : CGUI(0.0f, 0.0f, 100.0f, 100.0f, 1) {}
    void CallApplicationAPI(const Qo_String& apiName, const Qo_String& parameter) override
    {
        m_Calls.push_back(Utf8(apiName) + "(" + Utf8(parameter) + ")");
    }
    std::vector<std::string> m_Calls;
};

TEST(CGUICallAPICmdTest, DoHandsBothTextsToTheApplicationObject)
{
    CGUICallAPICmd command(Qo_String("Example"), Qo_String("on"));
    // Without an application object there is nobody to call.
    command.Do();

    auto pGui = std::make_unique<CAPIRecordingGUI>();
    // The list compared below has one entry, so the first Do was neither recorded nor kept until
    // an application object existed.
    command.Do();
    EXPECT_EQ(pGui->m_Calls, std::vector<std::string>{"Example(on)"});
    EXPECT_TRUE(command.IsFinished());
}

TEST(CGUICallAPICmdTest, TheBlockCarriesBothTextsAndReadsBack)
{
    CGUICallAPICmd original(Qo_String("Set<1>"), Qo_String("a&b"));
    const std::string text = WritePart(original, true);
    EXPECT_EQ(text, "<GUICallAPICmd>\n<CommandClassID>-11</CommandClassID>\n<ClassVersion>1</ClassVersion>\n"
                    "<ApplicationAPI>Set&lt;1&gt;</ApplicationAPI>\n<Parameter>a&amp;b</Parameter>\n"
                    "<ClassVersion>1</ClassVersion>\n<AdditionalCmdCount>0</AdditionalCmdCount>\n"
                    "</GUICallAPICmd>\n");

    // The factory manager consumes the class tag and ID before the command reads.
    CGUICallAPICmd copy;
    // find stops at the first ClassVersion line, the command's own; the second one belongs to the
    // base part.
    ReadPart(copy, text.substr(text.find("<ClassVersion>")));
    EXPECT_EQ(Utf8(copy.GetApplicationAPI()), "Set<1>");
    EXPECT_EQ(Utf8(copy.GetParameter()), "a&b");
}

TEST(CGUICallAPICmdTest, ANewerBlockIsRefusedAndChangesNothing)
{
    CGUICallAPICmd command(Qo_String("Keep"), Qo_String("this"));
    CLogCapture log;
    EXPECT_THROW(ReadPart(command, "<ClassVersion>2</ClassVersion>\n<ApplicationAPI>X</ApplicationAPI>\n"),
                 CGUIStreamingException);
    // The version is checked before a field is stored, so X never replaces Keep.
    EXPECT_EQ(Utf8(command.GetApplicationAPI()), "Keep");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"ERROR: GUICallAPICmd::ReadFromStream: Incompatible class version! "
                                                    "Current version is 1, read version is 2.\n"});
}

} // namespace
