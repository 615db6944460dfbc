// Every file an import reads may be a pipe, a device or a socket that a
// hostile user put in its place: each is refused at once with a line naming
// it, the import goes on or ends as for a file it cannot read, and nothing
// waits. One table of the ways in per importer, each way with each kind.

#include "DialogImportTest.h"
#include "PsdImporterTest.h"
#include "SpecialFiles.h"
#include "TouchGfxImportTest.h"

#include "DialogImporterException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace import_special_files_test
{

const char* const REFUSAL = "is not a regular file (a device, a pipe or a socket)";

// The lines that refuse the path.
std::vector<std::string> RefusalsOf(const std::vector<std::string>& lines, const std::string& path)
{
    std::vector<std::string> found;
    for (const std::string& line : lines)
    {
        if (line.find(REFUSAL) != std::string::npos && line.find(path) != std::string::npos)
            found.push_back(line);
    }
    return found;
}

class TouchGfxSpecialFilesTest : public TouchGfxImportTest
{
protected:
    // A screen with an image and a video, a text in a typography with a font.
    void WriteDesign()
    {
        WriteProject(R"({"Application": {"Name": "Shelf", "Screens": [{"Name": "Start", "Components": [
                          {"Type": "Image", "Name": "logo", "RelativeFilename": "logo.png"},
                          {"Type": "Video", "Name": "clip", "VideoFileName": "clip.avi"}]}]}})",
                     R"(<TextDatabase><Texts><Text Id="Hello" TypographyId="Default">)"
                     R"(<Translation Language="GB">Hello</Translation></Text></Texts>)"
                     R"(<Typographies><Typography Id="Default" Font="verdana.ttf" Size="20"/></Typographies>)"
                     R"(</TextDatabase>)");
        MakeFile("tgfx/assets/images/logo.png", "png bytes");
        MakeFolder("tgfx/assets/videos");
        MakeFile("tgfx/assets/videos/clip.avi", "avi bytes");
        CopyFont("verdana.ttf");
    }
};

TEST_F(TouchGfxSpecialFilesTest, APipeADeviceOrASocketInPlaceOfAnyFileIsRefusedAtOnce)
{
    struct Case
    {
        const char* file;
        bool bProjectMade;
    };
    const Case cases[] = {
        {"tgfx/app.touchgfx", false},
        {"tgfx/assets/texts/texts.xml", true},
        {"tgfx/assets/images/logo.png", true},
        {"tgfx/assets/videos/clip.avi", true},
        {"tgfx/assets/fonts/verdana.ttf", true},
    };
    for (const Case& c : cases)
    {
        for (const SpecialFile_t kind : SPECIAL_FILES)
        {
            const std::string name = std::string(c.file) + " as " + SpecialFileName(kind);
            std::filesystem::remove_all(ImportFolder());
            std::filesystem::remove_all(m_Dir / "tgfx");
            WriteDesign();
            ASSERT_TRUE(MakeSpecialFile(m_Dir / c.file, kind)) << name;
            m_Log.lines.clear();
            m_Boxes.clear();
            {
                WaitingOpenRelease guard(m_Dir / "tgfx");
                Import();
                EXPECT_FALSE(guard.Released()) << name << ": the import waited on the file";
            }
            EXPECT_FALSE(RefusalsOf(m_Log.lines, PathOf(c.file)).empty())
                << name << ":\n" << ::testing::PrintToString(m_Log.lines);
            EXPECT_EQ(std::filesystem::exists(ImportFolder() / "Shelf/Shelf.qvp"), c.bProjectMade) << name;
        }
    }
}

using PsdSpecialFilesTest = PsdImportProjectTest;

// The document itself is not read; a font next to it is passed over.
TEST_F(PsdSpecialFilesTest, APipeADeviceOrASocketAsTheDocumentOrAFontBesideItIsRefusedAtOnce)
{
    struct Case
    {
        const char* file;
        bool bRead;
    };
    const Case cases[] = {
        {"design.psd", false},
        {"Label.ttf", true},
    };
    for (const Case& c : cases)
    {
        for (const SpecialFile_t kind : SPECIAL_FILES)
        {
            const std::string name = std::string(c.file) + " as " + SpecialFileName(kind);
            CPSDImporter::DeleteInstance();
            WritePsd("design.psd", PsdFileDocument_t());
            ASSERT_TRUE(MakeSpecialFile(m_Dir / c.file, kind)) << name;
            m_Log.lines.clear();
            WaitingOpenRelease guard(m_Dir);
            EXPECT_EQ(Read("design.psd"), c.bRead) << name;
            EXPECT_FALSE(guard.Released()) << name << ": the read waited on the file";
            EXPECT_FALSE(RefusalsOf(m_Log.lines, PathOf(c.file)).empty())
                << name << ":\n" << ::testing::PrintToString(m_Log.lines);
            std::filesystem::remove(m_Dir / c.file);
        }
    }
}

using DialogImportSpecialFilesTest = DialogImportTest;

// A dialog file, a list, the language file or a file a list names: the
// import names it and leaves it out.
TEST_F(DialogImportSpecialFilesTest, APipeADeviceOrASocketInPlaceOfAnExportedFileIsRefusedAtOnce)
{
    const char* const files[] = {"export/Main.xml", "export/images_Default.xml", "export/Default.lng",
                                 "export/images/logo.bmp", "export/fonts/DejaVuSans.ttf"};
    const std::filesystem::path saved = m_Dir / "saved";
    std::filesystem::copy(m_Dir / "export", saved, std::filesystem::copy_options::recursive);
    for (const char* pFile : files)
    {
        for (const SpecialFile_t kind : SPECIAL_FILES)
        {
            const std::string name = std::string(pFile) + " as " + SpecialFileName(kind);
            qev::DialogImporter::DeleteInstance();
            std::filesystem::remove_all(m_Dir / "export");
            std::filesystem::copy(saved, m_Dir / "export", std::filesystem::copy_options::recursive);
            ASSERT_TRUE(std::filesystem::exists(m_Dir / pFile)) << name;
            ASSERT_TRUE(MakeSpecialFile(m_Dir / pFile, kind)) << name;
            m_Log.lines.clear();
            WaitingOpenRelease guard(m_Dir / "export");
            try
            {
                Importer().AddDialog(ExportText("Main.xml"), Utf8Text("Imported"));
                Prepare();
            }
            catch (const CGUIException&)
            {
                // A list that cannot be opened: the command shows its box.
            }
            catch (const qev::DialogImporterException&)
            {
                // A list that could not be read: the command asks whether
                // to go on.
            }
            try
            {
                Importer().ImportDialogs();
            }
            catch (const qev::DialogImporterException&)
            {
                // No dialog could be loaded.
            }
            catch (const CGUIException&)
            {
                // A dialog file that cannot be opened: the command shows its
                // box.
            }
            EXPECT_FALSE(guard.Released()) << name << ": the import waited on the file";
            EXPECT_FALSE(RefusalsOf(m_Log.lines, PathOf(pFile)).empty())
                << name << ":\n" << ::testing::PrintToString(m_Log.lines);
            if (Workspace().GetDialogManager()->HasDialog(Utf8Text("Imported")))
                Dialogs().RemoveDialog(Utf8Text("Imported"));
        }
    }
}

} // namespace import_special_files_test
