#include "EditorFolderTest.h"
#include "EditorTexts.h"
#include "NestedStreamText.h"
#include "Qo_Process.h"
#include "ScopedEnvironmentVariable.h"
#include "SpecialFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#if defined(QEV_PROGRAM) && defined(QEV_SAMPLE_PROGRAM)

namespace
{

// The editor's sample project, damaged as a disk, a hostile sender or
// another program could leave it, and exported by the editor program's
// command-line export: the export never dies and never reports a success it
// did not have.
class DamagedProjectExportTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        ASSERT_EQ(Qo_RunAndWaitForExitCode(QEV_SAMPLE_PROGRAM, m_Dir.string(), {m_Dir.string()}), 0);
    }

    // A fresh copy of the sample (written into the test's folder) in the folder, with its own export folder.
    void CopySample(const std::string& folder)
    {
        std::filesystem::remove_all(m_Dir / folder);
        MakeFolder(folder);
        std::filesystem::copy(m_Dir / "Sample", m_Dir / folder / "Sample", std::filesystem::copy_options::recursive);
        MakeFolder(folder + "/out");
    }

    // The export of the copy's project; its exit code, its log in m_Output.
    int Export(const std::string& folder)
    {
        const std::string work = PathOf(folder);
        const int iExit = Qo_RunAndWaitForExitCode(
            QEV_PROGRAM, work, {"export", work + "/Sample/Sample.qvp", work + "/out", "XML"});
        m_Output = ReadFile(folder + "/QEV.log");
        return iExit;
    }
    bool Logged(const std::string& text) const { return m_Output.find(text) != std::string::npos; }


    // The export of the copy's project run by sh in a mount namespace of its
    // own, after the script's mounts ("$1" and on are the extra words, $OUT
    // the export folder); what the export folder held then is copied to the
    // copy's folder "kept". -2 when the system gives no such namespace (the
    // test is then skipped).
    int ExportInOwnMounts(const std::string& folder, const std::string& script, const std::vector<std::string>& words)
    {
        const std::string work = PathOf(folder);
        MakeFolder(folder + "/kept");
        std::vector<std::string> arguments = {
            "-m", "sh", "-c",
            script + " && { \"$QEV\" export \"$QVP\" \"$OUT\" XML; code=$?; cp -r \"$OUT\"/. \"$KEPT\"/; exit $code; }",
            "sh"};
        arguments.insert(arguments.end(), words.begin(), words.end());
        const ScopedEnvironmentVariable qev("QEV", QEV_PROGRAM);
        const ScopedEnvironmentVariable qvp("QVP", (work + "/Sample/Sample.qvp").c_str());
        const ScopedEnvironmentVariable out("OUT", (work + "/out").c_str());
        const ScopedEnvironmentVariable kept("KEPT", (work + "/kept").c_str());
        if (Qo_RunAndWaitForExitCode("unshare", work, {"-m", "true"}) != 0)
            return -2;
        const int iExit = Qo_RunAndWaitForExitCode("unshare", work, arguments);
        m_Output = ReadFile(folder + "/QEV.log");
        return iExit;
    }
    // The regular files below a folder of the test's folder, relative to it.
    std::vector<std::string> FilesBelow(const std::string& folder) const
    {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Dir / folder))
            if (entry.is_regular_file())
                files.push_back(std::filesystem::relative(entry.path(), m_Dir / folder).generic_string());
        std::sort(files.begin(), files.end());
        return files;
    }
    size_t LinesWith(const std::string& text) const
    {
        size_t count = 0;
        for (size_t at = m_Output.find(text); at != std::string::npos; at = m_Output.find(text, at + 1))
            ++count;
        return count;
    }

    // The programs keep their user settings in the test's folder.
    const ScopedEnvironmentVariable m_Config{"XDG_CONFIG_HOME", PathOf("config").c_str()};
    std::string m_Output;
};

const std::string NOT_EXPORTED = "ERROR: Sample was not exported to ";
const std::string INCOMPLETE = "ERROR: ResourceExporter::Export: The export is incomplete. ";
const std::string LIST_UNREADABLE = "The project's dialog list could not be read: dialogs may be missing.";
const std::string NOT_EXPORTED_DIALOGS = "Dialogs not exported:";

// What is missing in the words given (the log's or the failure box's): the
// unreadable list, the dialog not exported.
std::string Missing(bool bListUnreadable, const char* pDialog, const std::string& listUnreadable,
                    const std::string& notExported)
{
    std::string text = bListUnreadable ? listUnreadable : std::string();
    if (pDialog != nullptr)
        text += (text.empty() ? "" : " ") + notExported + " '" + pDialog + "'.";
    return text;
}

TEST_F(DamagedProjectExportTest, ADialogThatCannotBeExportedIsSkippedAndTheExportFailsNamingIt)
{
    struct Case
    {
        const char* name;
        std::function<void(const std::string& project)> damage;
        // What the log and the box say is missing: the dialog list, the
        // dialog not exported.
        bool bListUnreadable;
        const char* pNotExported;
        bool bStart;               // Start.xml exported
        bool bSecond;              // Second.xml exported
        std::string line;          // a line the log holds besides
    };
    const std::string deep = NestedProjectDialog(ReadFile("Sample/Second.xml"), 100000);
    const std::string start = ReadFile("Sample/Start.xml");
    const Case cases[] = {
        {"corrupt", [&](const std::string& p) { MakeFile(p + "Second.xml", "garbage\n"); }, false, "Second", true,
         false,
         "ERROR: ResourceExporter::WriteDialogs: Caught an exception while exporting dialog 'Second'.\n"},
        {"truncated", [&](const std::string& p) { MakeFile(p + "Start.xml", start.substr(0, start.size() / 2)); },
         false, "Start", false, true, ""},
        {"missing", [&](const std::string& p) { std::filesystem::remove(m_Dir / (p + "Second.xml")); },
         false, "Second", true, false, ""},
        {"a folder",
         [&](const std::string& p) {
             std::filesystem::remove(m_Dir / (p + "Start.xml"));
             MakeFolder(p + "Start.xml");
         },
         false, "Start", false, true, ""},
        {"nested 100,000 deep", [&](const std::string& p) { MakeFile(p + "Second.xml", deep); }, false, "Second",
         true, false, "ERROR: CGUIFactoryManager::LoadDialogFromStream: The blocks nest deeper than 256 levels at line "},
        {"a dialog list that ends before its count",
         [&](const std::string& p) { ReplaceInFile(p + "Sample_dialogs.xml", "<Dialog>Start</Dialog>\n", ""); },
         true, nullptr, false, true, ""},
        {"no readable dialog list", [&](const std::string& p) { MakeFile(p + "Sample_dialogs.xml", "garbage"); },
         true, "Start", false, false,
         "ERROR: ResourceExporter::Export: The start dialog 'Start' was not exported.\n"},
        {"no export configuration",
         [&](const std::string& p) { std::filesystem::remove(m_Dir / (p + "ExportConfig.xml")); }, false, "Second",
         false, false,
         "ERROR: ResourceExporter::Export: The start dialog 'Second' was not exported.\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CopySample("case");
        c.damage("case/Sample/");
        EXPECT_EQ(Export("case"), 1) << m_Output;
        EXPECT_TRUE(Logged(INCOMPLETE + Missing(c.bListUnreadable, c.pNotExported, LIST_UNREADABLE,
                                                NOT_EXPORTED_DIALOGS) +
                           "\n"))
            << m_Output;
        EXPECT_TRUE(Logged(NOT_EXPORTED)) << m_Output;
        EXPECT_FALSE(Logged("was exported successfully")) << m_Output;
        // The result box names them too.
        const std::string shown =
            Missing(c.bListUnreadable, c.pNotExported,
                    ToUtf8(qev::EditorText(qev::EditorTextID::EXPORT_DIALOG_LIST_UNREADABLE)),
                    ToUtf8(qev::EditorText(qev::EditorTextID::EXPORT_DIALOGS_NOT_EXPORTED)));
        EXPECT_TRUE(Logged("INFO: Export Error: The export failed. The console shows the details.\n\n" + shown + "\n"))
            << m_Output;
        EXPECT_TRUE(c.line.empty() || Logged(c.line)) << c.line << "\n" << m_Output;
        // What could be exported is.
        EXPECT_EQ(std::filesystem::is_regular_file(m_Dir / "case/out/Start.xml"), c.bStart);
        EXPECT_EQ(std::filesystem::is_regular_file(m_Dir / "case/out/Second.xml"), c.bSecond);
        EXPECT_TRUE(std::filesystem::is_regular_file(m_Dir / "case/out/RavelrunConfig.xml"));
    }
}

// An image or a font whose file cannot be read (a hostile pipe, device or
// socket, a folder, no file at all) is left out and the export goes on with
// the rest, but it fails at its end and names what it left out, never
// waiting on the file.
TEST_F(DamagedProjectExportTest, AResourceWhoseFileCannotBeReadIsLeftOutAndTheExportFailsNamingIt)
{
    struct Case
    {
        std::string name;
        const char* file;
        std::function<void(const std::filesystem::path& file)> damage;
        const char* pLeftOut; // as the log names it
        const char* pID;
    };
    std::vector<Case> cases;
    for (const SpecialFile_t kind : SPECIAL_FILES)
    {
        cases.push_back({std::string("the logo as ") + SpecialFileName(kind), "images/logo.bmp",
                         [kind](const std::filesystem::path& file) { ASSERT_TRUE(MakeSpecialFile(file, kind)); },
                         "image 'IMG_LOGO'", "IMG_LOGO"});
    }
    cases.push_back({"the logo as a folder", "images/logo.bmp",
                     [](const std::filesystem::path& file) {
                         std::filesystem::remove(file);
                         std::filesystem::create_directory(file);
                     },
                     "image 'IMG_LOGO'", "IMG_LOGO"});
    cases.push_back({"no logo", "images/logo.bmp",
                     [](const std::filesystem::path& file) { std::filesystem::remove(file); }, "image 'IMG_LOGO'",
                     "IMG_LOGO"});
    cases.push_back({"the font as a pipe", "fonts/DejaVuSans.ttf",
                     [](const std::filesystem::path& file) { ASSERT_TRUE(MakeSpecialFile(file, SPECIAL_PIPE)); },
                     "font 'FNT_TEXT'", "FNT_TEXT"});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CopySample("case");
        c.damage(m_Dir / "case/Sample" / c.file);
        {
            WaitingOpenRelease guard(m_Dir / "case");
            EXPECT_EQ(Export("case"), 1) << m_Output;
            EXPECT_FALSE(guard.Released()) << "the export waited on the file";
        }
        EXPECT_TRUE(Logged(INCOMPLETE + "Resources not exported: " + c.pLeftOut + ".\n")) << m_Output;
        EXPECT_TRUE(Logged(NOT_EXPORTED)) << m_Output;
        EXPECT_FALSE(Logged("was exported successfully")) << m_Output;
        EXPECT_TRUE(Logged("INFO: Export Error: The export failed. The console shows the details.\n\n" +
                           ToUtf8(qev::EditorText(qev::EditorTextID::EXPORT_RESOURCES_NOT_EXPORTED)) + " '" + c.pID +
                           "'.\n"))
            << m_Output;
        // The rest went out.
        EXPECT_TRUE(std::filesystem::is_regular_file(m_Dir / "case/out/Start.xml"));
        EXPECT_TRUE(std::filesystem::is_regular_file(m_Dir / "case/out/images/badge.raw"));
        EXPECT_TRUE(std::filesystem::is_regular_file(m_Dir / "case/out/RavelrunConfig.xml"));
    }
}

TEST_F(DamagedProjectExportTest, AHundredMegabyteValueIsRefusedWithOneLineNamingItsFile)
{
    struct Case
    {
        const char* file;
        std::string needle;
        std::string replacement;
        unsigned line;
    };
    const std::string huge(100u << 20, 'X');
    const Case cases[] = {
        {"ObjectHandles.xml", "<ID>AID_SECOND_BADGE</ID>", "<ID>AID_" + huge + "</ID>", 28},
        {"TextProperties.xml", "<Text>Hallo von QEV</Text>", "<Text>" + huge + "</Text>", 18},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        CopySample("case");
        ReplaceInFile(std::string("case/Sample/") + c.file, c.needle, c.replacement);
        EXPECT_EQ(Export("case"), 1) << m_Output.substr(0, 4000);
        EXPECT_TRUE(Logged("ERROR: CGUIStreamReader: A value at line " + std::to_string(c.line) +
                           " is longer than 16777216 bytes. The stream is refused.\n"))
            << m_Output.substr(0, 4000);
        EXPECT_TRUE(Logged(std::string("streaming file ") + PathOf("case/Sample/") + c.file))
            << m_Output.substr(0, 4000);
        EXPECT_TRUE(Logged(NOT_EXPORTED)) << m_Output.substr(0, 4000);
    }
}

TEST_F(DamagedProjectExportTest, AReadOnlyProjectExportsItsImagesConvertedAndLeavesNoScratchFolder)
{
    CopySample("case");
    MakeFolder("temporary");
    // The system's temporary folder takes the converters' scratch folder.
    const ScopedEnvironmentVariable temporary("TMPDIR", PathOf("temporary").c_str());
    const int iExit = ExportInOwnMounts(
        "case", "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\"", {PathOf("case/Sample")});
    if (iExit == -2)
        GTEST_SKIP() << "no mount namespace to make a read-only project folder in";
    EXPECT_EQ(iExit, 0) << m_Output;
    EXPECT_EQ(LinesWith("ERROR: "), 0u) << m_Output;
    EXPECT_TRUE(Logged("is read-only: the export converts in " + PathOf("temporary/qev_temp_export_"))) << m_Output;
    // The sample's formats: the logo as Pexl RLE, the badge as RAW; no
    // original BMP and none of the framework's PNGs goes out.
    EXPECT_TRUE(std::filesystem::is_regular_file(m_Dir / "case/out/images/logo.rle"));
    EXPECT_TRUE(std::filesystem::is_regular_file(m_Dir / "case/out/images/badge.raw"));
    for (const std::string& file : FilesBelow("case/out/images"))
    {
        EXPECT_EQ(file.find(".bmp"), std::string::npos) << file;
        EXPECT_EQ(file.find(".png"), std::string::npos) << file;
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_Dir / "temporary"));
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "case/Sample/temp_export"));
}

// A project on a disk that is full: its export, to a folder elsewhere,
// converts in the system's temporary folder as for a read-only project, and
// succeeds.
TEST_F(DamagedProjectExportTest, AProjectOnAFullDiskExportsItsImagesConvertedElsewhere)
{
    CopySample("case");
    std::filesystem::copy(m_Dir / "case/Sample", m_Dir / "case/kept_sample", std::filesystem::copy_options::recursive);
    MakeFolder("temporary");
    const ScopedEnvironmentVariable temporary("TMPDIR", PathOf("temporary").c_str());
    // The project's own disk, filled up after the project was put on it.
    const int iExit = ExportInOwnMounts(
        "case",
        "mount -t tmpfs -o size=4m none \"$1\" && cp -r \"$2\"/. \"$1\"/ && "
        "{ dd if=/dev/zero of=\"$1/filler\" bs=4k 2>/dev/null; true; }",
        {PathOf("case/Sample"), PathOf("case/kept_sample")});
    if (iExit == -2)
        GTEST_SKIP() << "no mount namespace to mount a small disk in";
    EXPECT_EQ(iExit, 0) << m_Output;
    EXPECT_EQ(LinesWith("ERROR: "), 0u) << m_Output;
    EXPECT_TRUE(Logged("has no room left on its disk: the export converts in " + PathOf("temporary/qev_temp_export_")))
        << m_Output;
    EXPECT_TRUE(std::filesystem::is_regular_file(m_Dir / "case/out/images/logo.rle"));
    EXPECT_TRUE(std::filesystem::is_regular_file(m_Dir / "case/out/images/badge.raw"));
    EXPECT_TRUE(std::filesystem::is_empty(m_Dir / "temporary"));
}

TEST_F(DamagedProjectExportTest, AFullDiskEndsTheExportWithOneLineNamingItAndNoPartOfAFileLeft)
{
    // The disk fills up at the dialogs, the images and the lists.
    for (const char* pSize : {"4k", "60k", "600k"})
    {
        SCOPED_TRACE(pSize);
        CopySample("case");
        const int iExit = ExportInOwnMounts("case", "mount -t tmpfs -o size=\"$1\" none \"$OUT\"", {pSize});
        if (iExit == -2)
            GTEST_SKIP() << "no mount namespace to mount a small disk in";
        EXPECT_EQ(iExit, 1) << m_Output;
        EXPECT_EQ(LinesWith("(ENOSPC)"), 1u) << m_Output;
        EXPECT_TRUE(Logged("ERROR: ResourceExporter::Export: The disk is full (ENOSPC): " + PathOf("case/out/")))
            << m_Output;
        EXPECT_TRUE(Logged(NOT_EXPORTED)) << m_Output;
        // Every file there is whole: none written half, none left aside.
        for (const std::string& file : FilesBelow("case/kept"))
        {
            EXPECT_NE(std::filesystem::path(file).filename().string()[0], '.') << file;
            EXPECT_GT(std::filesystem::file_size(m_Dir / "case/kept" / file), 0u) << file;
            if (file == "Start.xml" || file == "Second.xml")
            {
                const std::string dialog = ReadFile("case/kept/" + file);
                const std::string end = "</Dialog>\n";
                EXPECT_TRUE(dialog.size() >= end.size() && dialog.compare(dialog.size() - end.size(), end.size(), end) == 0)
                    << file;
            }
        }
        EXPECT_FALSE(std::filesystem::exists(m_Dir / "case/Sample/temp_export"));
    }
}

} // namespace

#endif
