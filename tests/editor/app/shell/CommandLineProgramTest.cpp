// The editor program started with a file on its command line, as a user
// starts it from a shell or a file manager: "qev <file>.touchgfx" opens the
// TouchGFX designer's project as File > Open does, going by the extension:
// it becomes a new, saved project of the editor.

#include "../remote/RemoteProgram.h"

#if defined(QEV_PROGRAM)

#include <chrono>
#include <fstream>
#include <thread>

namespace command_line_program_test
{

using namespace remote_program;

class CommandLineProgramTest : public RemoteProgramTest
{
protected:
    CommandLineProgramTest() : RemoteProgramTest("qev_command_line_", std::vector<std::string>{"designer/app.touchgfx"}) {}

    // The designer's project as the designer writes it (Windows line ends,
    // members at their defaults left out) beside its assets: a screen with
    // a box and a text.
    void PrepareFolder() override
    {
        const std::filesystem::path folder = m_Folder / "designer";
        std::filesystem::create_directories(folder / "assets/texts");
        std::filesystem::create_directories(folder / "assets/fonts");
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   folder / "assets/fonts/Verdana.ttf");
        std::ofstream(folder / "app.touchgfx", std::ios::binary)
            << "{\r\n  \"Application\": {\r\n    \"Screens\": [{\r\n      \"Name\": \"Start\",\r\n"
               "      \"Components\": [\r\n"
               "        {\"Type\": \"Box\", \"Name\": \"back\", \"Width\": 320, \"Height\": 240, "
               "\"Color\": {\"Red\": 10, \"Green\": 20, \"Blue\": 30}},\r\n"
               "        {\"Type\": \"TextArea\", \"Name\": \"greeting\", \"X\": 20, \"Y\": 10, \"Width\": 280, "
               "\"Height\": 30, \"TextId\": \"Greeting\", \"Color\": {\"Red\": 255, \"Green\": 255, \"Blue\": 255}}\r\n"
               "      ],\r\n      \"Interactions\": []\r\n    }],\r\n"
               "    \"Name\": \"Shelf\",\r\n    \"Resolution\": {\"Width\": 320, \"Height\": 240},\r\n"
               "    \"StartupScreenName\": \"Start\",\r\n    \"SelectedStartupLanguage\": \"GB\"\r\n  },\r\n"
               "  \"Version\": \"4.18.0\"\r\n}\r\n";
        std::ofstream(folder / "assets/texts/texts.xml", std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TextDatabase Version=\"1.0\">\r\n  <Texts>\r\n"
               "    <TextGroup Id=\"Group1\">\r\n      <Text Id=\"Greeting\" TypographyId=\"Default\">\r\n"
               "        <Translation Language=\"GB\">Good morning</Translation>\r\n      </Text>\r\n"
               "    </TextGroup>\r\n  </Texts>\r\n  <Typographies>\r\n    <Typography Id=\"Default\" "
               "Font=\"verdana.ttf\" Size=\"20\" Bpp=\"4\" />\r\n  </Typographies>\r\n</TextDatabase>\r\n";
    }

    static std::string Read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(CommandLineProgramTest, ATouchGfxProjectFileOnTheCommandLineIsImportedAsANewProject)
{
    const std::filesystem::path project = m_Folder / "home/workspace_import/Shelf";
    // The import saves the project last; the program runs on, showing it.
    bool bSaved = false;
    for (int iWaited = 0; iWaited < HANG_LIMIT_MS && !bSaved; iWaited += 50)
    {
        bSaved = std::filesystem::exists(project / "Shelf.qvp") && std::filesystem::exists(project / "Start.xml") &&
                 Read(project / "TextProperties.xml").find("Good morning") != std::string::npos;
        ASSERT_FALSE(WaitForExit(bSaved ? 0 : 50)) << "qev ended with " << m_iExitCode << ":\n" << Log();
    }
    ASSERT_TRUE(bSaved) << "no project Shelf in " << project << ":\n" << Log();
    EXPECT_TRUE(std::filesystem::exists(project / "fonts/Verdana.ttf"));
    EXPECT_EQ(Log().find("ERROR: "), std::string::npos) << Log();
    // The program ends at the system's request.
    kill(m_Pid, SIGTERM);
    ASSERT_TRUE(WaitForExit(HANG_LIMIT_MS)) << "qev did not end at SIGTERM";
    EXPECT_EQ(m_iExitCode, 0);
}

// A designer project of many screens: an import that takes a while.
class CommandLineStoppedImportTest : public RemoteProgramTest
{
protected:
    CommandLineStoppedImportTest()
        : RemoteProgramTest("qev_stopped_import_", std::vector<std::string>{"designer/app.touchgfx"})
    {
    }
    void PrepareFolder() override
    {
        const std::filesystem::path folder = m_Folder / "designer";
        std::filesystem::create_directories(folder / "assets/texts");
        std::ofstream(folder / "assets/texts/texts.xml", std::ios::binary) << "<TextDatabase/>\r\n";
        std::ofstream project(folder / "app.touchgfx", std::ios::binary);
        project << "{\r\n  \"Application\": {\r\n    \"Name\": \"Many\",\r\n    \"Screens\": [";
        for (int screen = 0; screen < 20000; ++screen)
        {
            project << (screen == 0 ? "" : ",") << "\r\n      {\"Name\": \"S" << screen
                    << "\", \"Components\": [{\"Type\": \"Box\", \"Name\": \"b\", \"Width\": 5, \"Height\": 5}]}";
        }
        project << "\r\n    ]\r\n  }\r\n}\r\n";
    }
};

// The system's request to end the editor while the import runs stops it: the
// log says so, the project half made is not kept, and the editor exits with
// a failure, since it did not do what it was asked.
TEST_F(CommandLineStoppedImportTest, AnImportStoppedByTheSystemsRequestToEndExitsWithAFailure)
{
    // The import has begun once its project folder is there.
    const std::filesystem::path project = m_Folder / "home/workspace_import/Many";
    bool bBegun = false;
    for (int iWaited = 0; iWaited < HANG_LIMIT_MS && !bBegun; iWaited += 20)
    {
        bBegun = std::filesystem::exists(project);
        ASSERT_FALSE(WaitForExit(bBegun ? 0 : 20)) << "qev ended with " << m_iExitCode << ":\n" << Log();
    }
    ASSERT_TRUE(bBegun) << Log();
    kill(m_Pid, SIGTERM);
    ASSERT_TRUE(WaitForExit(HANG_LIMIT_MS)) << "qev did not end at SIGTERM";
    EXPECT_EQ(m_iExitCode, 1) << Log();
    EXPECT_NE(Log().find("INFO: CTouchGfxImporter::Import: The import stops: the system asked the editor to end.\n"),
              std::string::npos)
        << Log();
    // The empty project the import began with, none of its screens.
    EXPECT_FALSE(std::filesystem::exists(project / "S0.xml"));
}

} // namespace command_line_program_test

#endif
