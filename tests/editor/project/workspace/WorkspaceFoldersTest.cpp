/*
 * Checks how a workspace handles its folders on disk: the path for a file kind, finding and
 * creating a project, copying files into it, and its temporary folders. The tests mostly run
 * tables of cases against real files below the test's own folder and compare the results, the
 * exceptions and the log. CreateFolders is what gives a workspace its project folder; before that,
 * paths come out relative, and the temporary folder calls are expected to do nothing. The last
 * test puts files in the current folder to prove this.
 */
#include "DirectoryNotFoundException.h"
#include "EditorFolderTest.h"
#include "FileAlreadyExistsException.h"
#include "FileException.h"
#include "FileNotFoundException.h"
#include "InvalidArgumentException.h"
#include "QEVFixedNames.h"
#include "Qo_Clock.h"
#include "Qo_TestClock.h"
#include "ResourceConverter.h"
#include "TempWorkingFolder.h"
#include "WorkspaceTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace
{

namespace fs = std::filesystem;

// A workspace whose project "demo" lives in the test's folder.
class WorkspaceFolders : public EditorFolderTest
{
protected:
    void OpenProject()
    {
        m_Workspace.CreateFolders(FolderText(), Qo_String("demo"));
        // Cleared so that a later check of the log sees nothing from the project's creation.
        m_Log.lines.clear();
    }
    // With no name this is the project folder including its trailing slash, the form in which
    // GetWorkspaceDirectory is expected to return it.
    std::string ProjectPath(const std::string& name = "") const { return PathOf("demo/" + name); }

    // Starts without a project folder, a state several tests use before or instead of calling
    // OpenProject.
    qev::Workspace m_Workspace;
};

TEST_F(WorkspaceFolders, PathsOfTheFileKinds)
{
    struct Case
    {
        int kind;
        const char* withSeparator;   // after the project folder
        const char* withoutSeparator;
    };
    const Case cases[] = {
        {0, "ObjectHandles.xml", "ObjectHandles.xml"},
        {1, "ImageProperties.xml", "ImageProperties.xml"},
        {6, "GeneralResourceProperties.xml", "GeneralResourceProperties.xml"},
        {9, "AnimationProperties.xml", "AnimationProperties.xml"},
        {13, "Settings ???.xml", "Settings ???.xml"},
        {14, "ExportConfig.xml", "ExportConfig.xml"},
        {15, "dialogs/", "dialogs"},
        {18, "images/", "images"},
        {19, "fonts/", "fonts"},
        {20, "sounds/", "sounds"},
        {21, "/", ""},
        {22, "/", ""},
        {23, "other_resources/", "other_resources"},
        {24, "temp/", "temp"},
        {25, "temp_export/", "temp_export"},
        {26, "/", ""},
    };
    // The kinds whose texts are used on their own, and kinds outside the table.
    const int emptyKinds[] = {10, 11, 12, 16, 17, 27, 28, 29, -1, 30};

    // Starts with text in it, so a call that failed to overwrite the argument would be noticed.
    Qo_String path(u"stale");
    for (const Case& c : cases)
    {
        // No project: the bare names (kind 15 "dialogs/").
        EXPECT_EQ(ToUtf8(m_Workspace.GetPath(path, c.kind, true)), c.withSeparator) << c.kind;
        // The path comes back twice, as the return value and in the argument, and both have to
        // agree.
        EXPECT_EQ(ToUtf8(path), c.withSeparator) << c.kind;
        EXPECT_EQ(ToUtf8(m_Workspace.GetPath(path, c.kind, false)), c.withoutSeparator) << c.kind;
    }
    OpenProject();
    const std::string folder = ProjectPath();
    for (const Case& c : cases)
    {
        EXPECT_EQ(ToUtf8(m_Workspace.GetPath(path, c.kind, true)), folder + c.withSeparator) << c.kind;
        EXPECT_EQ(ToUtf8(m_Workspace.GetPath(path, c.kind, false)), folder + c.withoutSeparator) << c.kind;
    }
    // These kinds stay empty even with a project open. The argument still holds the last path from
    // the loop above, so the first pass also shows that it is cleared.
    for (int kind : emptyKinds)
    {
        EXPECT_TRUE(m_Workspace.GetPath(path, kind, true).IsEmpty()) << kind;
        EXPECT_TRUE(path.IsEmpty()) << kind;
    }
}

TEST_F(WorkspaceFolders, WorkspaceExistsWithOrWithoutTheTrailingSeparator)
{
    MakeFolder("projects/demo");
    MakeFile("projects/demo/demo.qvp", "<Settings/>");
    // A folder with a project file's name: it must not be taken for a project, which the last case
    // checks.
    MakeFolder("projects/demo/folder.qvp");
    struct Case
    {
        std::string folder;
        const char* name;
        bool exists;
    };
    // The file looked for is the name plus ".qvp" inside the given folder, so "demo" is found as
    // projects/demo/demo.qvp. An empty folder or name, or a file given as the folder, is a plain
    // false.
    const Case cases[] = {
        {PathOf("projects/demo/"), "demo", true},
        {PathOf("projects/demo"), "demo", true},
        {PathOf("projects/demo"), "other", false},
        {PathOf("projects/demo"), "", false},
        {"", "demo", false},
        {PathOf("projects/gone"), "demo", false},
        {PathOf("projects/demo/demo.qvp"), "demo", false},
        {PathOf("projects/demo"), "folder", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_Workspace.WorkspaceExists(Utf8Text(c.folder), Qo_String(c.name)), c.exists)
            << c.folder << " " << c.name;
    // Asking about a project that is not there is no error, so nothing may be logged.
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(WorkspaceFolders, CreateFoldersMakesOrEntersTheProjectFolder)
{
    // The base folder is given as PathOf returns it and then without its last character, the
    // trailing slash. The second pass also meets the folder made by the first, which covers
    // entering an existing one.
    for (const std::string& base : {PathOf(""), PathOf("").substr(0, PathOf("").size() - 1)})
    {
        // A new workspace per pass, so the second cannot profit from a directory the first one
        // stored.
        qev::Workspace workspace;
        workspace.CreateFolders(Utf8Text(base), Qo_String("demo"));
        EXPECT_TRUE(IsFolder("demo")) << base;
        EXPECT_EQ(ToUtf8(workspace.GetWorkspaceDirectory()), ProjectPath()) << base;
        EXPECT_EQ(ToUtf8(workspace.GetSettings()->GetWorkspaceName()), "demo") << base;
        EXPECT_FALSE(workspace.IsUninitialized()) << base;
    }
    EXPECT_TRUE(m_Log.lines.empty()) << "the second time the folder exists already";
}

TEST_F(WorkspaceFolders, CreateFoldersRefusesWhatItCannotUse)
{
    MakeFile("taken", "a file, not a folder");
    struct Case
    {
        const char* description;
        Qo_String base;
        const char* name;
        const char* log;
        Qo_String exceptionPath;   // empty: InvalidArgumentException
    };
    // The base folder is checked before the project folder, and the exception names the path that
    // failed: the base itself in the third and fourth cases, base plus name in the last.
    const Case cases[] = {
        {"no base folder", Qo_String(""), "demo", "ERROR: Workspace::Create: Path or name is empty.\n", Qo_String()},
        {"no name", FolderText(), "", "ERROR: Workspace::Create: Path or name is empty.\n", Qo_String()},
        {"a missing base folder", TextOf("gone"), "demo",
         "ERROR: Workspace::Create: Workspace base directory not found.\n", TextOf("gone")},
        {"a file as the base folder", TextOf("taken"), "demo",
         "ERROR: Workspace::Create: Workspace base directory not found.\n", TextOf("taken")},
        {"a file of the project's name", TextOf(""), "taken",
         "ERROR: Workspace::Create: Could not change to workspace sub directory.\n", TextOf("taken")},
    };
    for (const Case& c : cases)
    {
        qev::Workspace workspace;
        m_Log.lines.clear();
        try
        {
            workspace.CreateFolders(c.base, Qo_String(c.name));
            // Reached when nothing was thrown. An exception of a type not caught below leaves the
            // test body and fails it too.
            ADD_FAILURE() << c.description << ": no exception";
        }
        catch (const InvalidArgumentException& e)
        {
            // Ties the exception type to the table: a case that names a path must not end up here.
            EXPECT_TRUE(c.exceptionPath.IsEmpty()) << c.description;
            EXPECT_EQ(ToUtf8(e.GetMessage()), "Empty path or name.") << c.description;
        }
        catch (const DirectoryNotFoundException& e)
        {
            EXPECT_EQ(ToUtf8(e.GetFileName()), ToUtf8(c.exceptionPath)) << c.description;
        }
        ASSERT_FALSE(m_Log.lines.empty()) << c.description;
        EXPECT_EQ(m_Log.lines.back(), c.log) << c.description;
        // A refused creation must leave the workspace as if it had not been called, with no
        // half-set directory.
        EXPECT_TRUE(workspace.IsUninitialized()) << c.description;
    }
    EXPECT_EQ(ReadFile("taken"), "a file, not a folder");
}

TEST_F(WorkspaceFolders, CopyWorkspaceFileCopiesIntoASubFolderItMakes)
{
    OpenProject();
    MakeFolder("import");
    MakeFile("import/logo.png", "PNG bytes");
    for (const std::string& source : {PathOf("import"), PathOf("import/")})
    {
        // Removed before each pass, so the copy has to make the folder again. A logo.png left from
        // the first pass would also make the second one throw, since overwriting is off.
        fs::remove_all(m_Dir / "demo/images");
        EXPECT_TRUE(m_Workspace.CopyWorkspaceFile(Utf8Text(source), Qo_String("logo.png"), Qo_String("images"), false))
            << source;
        EXPECT_EQ(ReadFile("demo/images/logo.png"), "PNG bytes") << source;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(WorkspaceFolders, CopyWorkspaceFileOverwritesOnlyWhenAskedAndSkipsIdenticalFiles)
{
    OpenProject();
    MakeFolder("import");
    MakeFile("import/logo.png", "new bytes");
    MakeFolder("demo/images");
    // Same size and time as the source, other bytes: only a forced copy tells
    // them apart.
    MakeFile("demo/images/logo.png", "old bytes");
    // Both contents are 9 bytes long, so with the time made equal too, size and time no longer
    // tell the files apart.
    fs::last_write_time(m_Dir / "demo/images/logo.png", fs::last_write_time(m_Dir / "import/logo.png"));

    struct Case
    {
        const char* description;
        bool overwrite;
        bool copyIdenticalFiles;
        std::string target;
    };
    // The order matters: the first case must leave "old bytes" in place, so that the second has
    // something to replace.
    const Case cases[] = {
        {"same time and size count as copied", true, false, "old bytes"},
        {"copied when identical files are copied too", true, true, "new bytes"},
    };
    for (const Case& c : cases)
    {
        m_Workspace.GetSettings()->SetCopyIdenticalFiles(c.copyIdenticalFiles);
        // True in both cases: a copy skipped because the files count as identical is still a
        // success.
        EXPECT_TRUE(m_Workspace.CopyWorkspaceFile(TextOf("import"), Qo_String("logo.png"), Qo_String("images"),
                                                  c.overwrite))
            << c.description;
        EXPECT_EQ(ReadFile("demo/images/logo.png"), c.target) << c.description;
    }

    // The source is there and copying identical files is switched on by now, so the overwrite flag
    // is the reason for the refusal.
    MakeFile("demo/images/logo.png", "kept");
    try
    {
        m_Workspace.CopyWorkspaceFile(TextOf("import"), Qo_String("logo.png"), Qo_String("images"), false);
        ADD_FAILURE() << "an existing file was overwritten";
    }
    catch (const FileAlreadyExistsException& e)
    {
        EXPECT_EQ(ToUtf8(e.GetFileName()), ProjectPath("images/logo.png"));
    }
    // The whole log is compared, which also shows that the two copies before logged nothing.
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: Workspace::CopyWorkspaceFile: File 'logo.png' already "
                                                     "exists.\n"});
    EXPECT_EQ(ReadFile("demo/images/logo.png"), "kept");
}

TEST_F(WorkspaceFolders, CopyWorkspaceFileReportsEachFailure)
{
    // Makes the import folder as well as a folder with an image's name, which must not pass for a
    // source file.
    MakeFolder("import/folder.png");
    MakeFile("import/logo.png", "PNG");
    struct Case
    {
        const char* description;
        bool openProject;
        std::string source;
        const char* file;
        const char* subFolder;
        std::string log;
        std::string exceptionPath;
        const char* exceptionDescription;
    };
    // Ends with a slash. When the sub-folder cannot be made, the exception names this project
    // folder and not the sub-folder; for a missing source file it carries the bare file name.
    const std::string project = ProjectPath();
    const Case cases[] = {
        {"a missing source folder", true, PathOf("gone"), "logo.png", "images",
         "Source directory '" + PathOf("gone") + "' not found.\n", PathOf("gone"), "Directory not found"},
        {"a missing source file", true, PathOf("import"), "gone.png", "images",
         "Source file '" + PathOf("import/gone.png") + "' not found or not a valid file.\n", "gone.png",
         "File not found"},
        {"a folder in place of the file", true, PathOf("import"), "folder.png", "images",
         "Source file '" + PathOf("import/folder.png") + "' not found or not a valid file.\n", "folder.png",
         "File not found"},
        {"a file in place of the sub-folder", true, PathOf("import"), "logo.png", "blocked",
         "Could not create workspace sub directory 'blocked'.\n", project,
         "Could not create workspace sub directory"},
        {"no project open", false, PathOf("import"), "logo.png", "images", "Workspace directory '' not found.\n", "",
         "Directory not found"},
    };
    for (const Case& c : cases)
    {
        // A new workspace per case, so the last one really has no project, although the demo
        // folder made by the earlier cases is still on disk.
        qev::Workspace workspace;
        if (c.openProject)
            workspace.CreateFolders(FolderText(), Qo_String("demo"));
        // An ordinary file where the fourth case wants its sub-folder, which keeps the folder from
        // being made.
        MakeFile("demo/blocked", "");
        m_Log.lines.clear();
        try
        {
            workspace.CopyWorkspaceFile(Utf8Text(c.source), Qo_String(c.file), Qo_String(c.subFolder), true);
            ADD_FAILURE() << c.description << ": no exception";
        }
        catch (const FileException& e)
        {
            EXPECT_EQ(ToUtf8(e.GetFileName()), c.exceptionPath) << c.description;
            // The text is the description, a colon and the path. With no project the path is
            // empty, so it ends right after "Directory not found: ".
            EXPECT_EQ(ToUtf8(e.GetDescription()), std::string(c.exceptionDescription) + ": " + c.exceptionPath)
                << c.description;
        }
        ASSERT_FALSE(m_Log.lines.empty()) << c.description;
        EXPECT_EQ(m_Log.lines.back(), "ERROR: Workspace::CopyWorkspaceFile: " + c.log) << c.description;
    }

    // The copy itself failing is a result, not an exception.
    qev::Workspace workspace;
    workspace.CreateFolders(FolderText(), Qo_String("demo"));
    MakeFolder("demo/images");
    MakeFile("demo/images/same.png", "x");
    m_Log.lines.clear();
    // Source and target are the same file, so the copy cannot succeed. Overwriting is on, as
    // otherwise the existing target would raise an exception before the copy is tried.
    EXPECT_FALSE(workspace.CopyWorkspaceFile(TextOf("demo/images"), Qo_String("same.png"), Qo_String("images"), true));
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(m_Log.lines.back(), "ERROR: Workspace::CopyWorkspaceFile: Could not copy file 'same.png' to directory '" +
                                      ProjectPath("images") + "'.\n");
}

TEST_F(WorkspaceFolders, TheTempExportFolderIsMadeAndRemovedOnlyInAnOpenProject)
{
    // No project is open yet, so the call must do nothing and the path stays empty.
    m_Workspace.CreateTempExportFolder();
    EXPECT_TRUE(m_Workspace.GetTempExportPath().IsEmpty());

    OpenProject();
    // The second pass finds the folder in place and has to give the same result.
    for (int i = 0; i < 2; ++i)
    {
        m_Workspace.CreateTempExportFolder();
        EXPECT_TRUE(IsFolder("demo/temp_export")) << i;
        EXPECT_EQ(ToUtf8(m_Workspace.GetTempExportPath()), ProjectPath("temp_export")) << i;
        // The converters write into it.
        EXPECT_EQ(ToUtf8(qev::ResourceConverter::GetOutputFolder()), ProjectPath("temp_export")) << i;
    }
    MakeFile("demo/temp_export/out.bin", "exported");
    MakeFolder("demo/temp_export/sub");
    // The folder holds a file and a sub-folder, so the removal has to take the contents along. It
    // must also reset the converters' output folder, which would otherwise name a folder that is
    // gone.
    m_Workspace.RemoveTempExportFolder();
    EXPECT_FALSE(fs::exists(m_Dir / "demo/temp_export"));
    EXPECT_TRUE(qev::ResourceConverter::GetOutputFolder().IsEmpty());
    // Removing a folder that is already gone is accepted without a log line.
    m_Workspace.RemoveTempExportFolder();
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(WorkspaceFolders, PrepareTempFolderLeavesAnEmptyTempFolder)
{
    OpenProject();
    struct Case
    {
        const char* description;
        bool tempThere;
        Qo_UInt32 wait;
    };
    // The case without a folder has to come first, because PrepareTempFolder leaves one behind.
    const Case cases[] = {
        {"no temp folder yet", false, 0},
        // Removed at once: nothing to wait for.
        {"a temp folder with content", true, 0},
    };
    for (const Case& c : cases)
    {
        if (c.tempThere)
        {
            MakeFolder("demo/temp/sub");
            MakeFile("demo/temp/sub/frame.bmp", "old");
        }
        // Replaces the clock for this pass and starts it at 1000, so any waiting shows as a
        // difference from 1000. Both cases expect 0.
        Qo_TestClock clock(1000);
        m_Workspace.PrepareTempFolder();
        EXPECT_TRUE(IsFolder("demo/temp")) << c.description;
        EXPECT_TRUE(fs::is_empty(m_Dir / "demo/temp")) << c.description;
        EXPECT_EQ(Qo_GetMilliseconds() - 1000, c.wait) << c.description;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(WorkspaceFolders, WithoutAProjectFolderTheCurrentFolderIsLeftAlone)
{
    // Without a project the path of the temp folder is the bare "temp/", which would resolve
    // against the current folder. A separate working folder with its own "temp" shows whether a
    // call acts on it.
    TempWorkingFolder current;
    current.Write("keep.txt", "x");
    fs::create_directories(current.PathOf("temp"));
    current.Write("temp/keep.txt", "x");
    // The source exists, so the exception expected below comes from the missing workspace folder
    // and not from the source.
    MakeFile("logo.png", "PNG");
    m_Workspace.PrepareTempFolder();
    m_Workspace.CreateTempExportFolder();
    m_Workspace.RemoveTempExportFolder();
    EXPECT_THROW(m_Workspace.CopyWorkspaceFile(FolderText(), Qo_String("logo.png"), Qo_String("images"), true),
                 DirectoryNotFoundException);
    // PrepareTempFolder empties the temp folder of an open project; this file surviving shows that
    // it did not touch the one here.
    EXPECT_EQ(current.Read("temp/keep.txt"), "x");
    EXPECT_FALSE(current.Exists("temp_export"));
    EXPECT_FALSE(current.Exists("images"));
}

} // namespace
