/*
 * Runs the sample writer program and then the editor program as child processes and checks the
 * files the export leaves in the test's folder. The tests are compiled only where the build
 * defines both program paths. Each test first points the user configuration into its own folder,
 * then writes the project, makes the export folder and exports, because the export reads the
 * project written before it. Exit codes are asserted, so a failed step ends the test.
 */
#include "../project/OpenEditorTestSupport.h"

#include "CGUICompositeObject.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamReaderXML.h"
#include "Qo_Process.h"
#include "ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#if defined(QEV_PROGRAM) && defined(QEV_SAMPLE_PROGRAM)

namespace
{

// The editor's sample project, written by its writer program and exported
// by the editor program's command-line export, as the run script does.
class SampleProjectExportTest : public OpenEditorTest
{
protected:
    // Runs a program in the test's folder; its exit code.
    int Run(const char* pProgram, const std::vector<std::string>& arguments)
    {
        return Qo_RunAndWaitForExitCode(pProgram, m_Dir.string(), arguments);
    }
};

TEST_F(SampleProjectExportTest, TheEditorExportsTheSampleProjectForThePlayer)
{
    // The programs keep their user settings in the test's folder.
    const ScopedEnvironmentVariable config("XDG_CONFIG_HOME", PathOf("config").c_str());
    ASSERT_EQ(Run(QEV_SAMPLE_PROGRAM, {m_Dir.string()}), 0);
    ASSERT_TRUE(std::filesystem::exists(m_Dir / "Sample/Sample.qvp"));
    MakeFolder("export");
    ASSERT_EQ(Run(QEV_PROGRAM, {"export", PathOf("Sample/Sample.qvp"), PathOf("export"), "XML"}), 0)
        << ReadFile("QEV.log");
    // The newline at the end makes the match stop at the folder name: a path that merely starts
    // the same, such as one ending in "export2", would not match.
    EXPECT_NE(ReadFile("QEV.log").find("INFO: Sample was exported successfully to " + PathOf("export") + "\n"),
              std::string::npos)
        << ReadFile("QEV.log");

    for (const char* pName : {"RavelrunConfig.xml", "UserPropertyResource.h", "UserObjectResource.h",
                              "UserImageResource.h", "UserFontResource.h", "UserTextResource.h",
                              "UserSoundResource.h", "UserGeneralResource.h", "UserDataPoolResource.h",
                              "UserAnimationResource.h"})
        EXPECT_TRUE(std::filesystem::is_regular_file(m_Dir / "export" / pName)) << pName;
    EXPECT_NE(ReadFile("export/RavelrunConfig.xml").find("<Dialog>Start</Dialog>"), std::string::npos);

    // Each dialog stream loads back through the factories, with its
    // children.
    const struct
    {
        const char* pFile;
        unsigned children;
    } dialogs[] = {{"export/Start.xml", 4}, {"export/Second.xml", 2}};
    for (const auto& dialog : dialogs)
    {
        CGUIStreamReaderXML reader;
        std::unique_ptr<CGUIObject> pLoaded(
            CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromFile(TextOf(dialog.pFile)));
        // The cast gives null both for a dialog that did not load and for an object that is no
        // composite, so the one assertion below covers both. The unique_ptr deletes the object
        // even when that assertion returns early.
        auto* pComposite = dynamic_cast<CGUICompositeObject*>(pLoaded.get());
        ASSERT_NE(pComposite, nullptr) << dialog.pFile;
        EXPECT_EQ(pComposite->GetChildCount(), dialog.children) << dialog.pFile;
    }
}

TEST_F(SampleProjectExportTest, TheCommandLineOptionsReachTheExport)
{
    const ScopedEnvironmentVariable config("XDG_CONFIG_HOME", PathOf("config").c_str());
    ASSERT_EQ(Run(QEV_SAMPLE_PROGRAM, {m_Dir.string()}), 0);
    struct Case
    {
        const char* name;
        std::vector<std::string> options;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {"binary streams", {"BIN"}, {"Start.bin", "Second.bin"}, {"Start.xml", "Resources.h", "Resources.dat"}},
        {"packed resources", {"XML", "--force_header", "--force_resfile"},
         {"Start.xml", "Resources.h", "Resources.cpp", "Resources.dat"}, {"Start.bin"}},
    };
    for (const Case& c : cases)
    {
        // The project is written once, but the export folder starts empty for each case. Otherwise
        // the "Start.bin" of the first case would still be there when the second expects it
        // absent.
        std::filesystem::remove_all(m_Dir / "export");
        MakeFolder("export");
        std::vector<std::string> arguments = {"export", PathOf("Sample/Sample.qvp"), PathOf("export")};
        // The options follow the three fixed arguments, so the stream format comes fourth, as in
        // the test above; the second case passes six arguments in all.
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(Run(QEV_PROGRAM, arguments), 0) << c.name;
        for (const char* pName : c.present)
            EXPECT_TRUE(std::filesystem::exists(m_Dir / "export" / pName)) << c.name << ": " << pName;
        for (const char* pName : c.absent)
            EXPECT_FALSE(std::filesystem::exists(m_Dir / "export" / pName)) << c.name << ": " << pName;
    }
}

} // namespace

#endif
