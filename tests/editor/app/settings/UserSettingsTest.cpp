/*
 * Exercises the editor's user settings through their life as a single instance: made, changed,
 * saved as XML, deleted, made again and loaded, with the captured log showing what was refused.
 * The fixture points the configuration home at the test's own folder. Load and Save leave the file
 * alone unless the graphics environment reports a main window, so tests of the file install
 * WindowedEnvironment before they make the settings. Files of older, newer or damaged content are
 * put together from text blocks in the order in which the tags are read. The placement of the main
 * window and its title are plain static functions and are tested without an instance.
 */
#include "UserSettings.h"
#include "UserSettingsWin.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUILocalisationHandler.h"
#include "CGfxEnvNull.h"
#include "EditorAppTestSupport.h"
#include "EditorPaths.h"
#include "ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// An environment that claims a main window, as the windowed editor has; the
// settings only ask whether there is one.
class WindowedEnvironment : public CGfxEnvNull
{
public:
    // The result is the address of an int, good only for a comparison with null. Code that
    // followed the pointer would find no Qo_Window there.
    Qo_Window* GetWindowHandle() override { return reinterpret_cast<Qo_Window*>(&m_Stand); }

private:
    int m_Stand = 0;
};

// The first line of a settings file. The root tag follows on the second line and FileVersion on
// the third, which is the line that the message for version 19 names.
const std::string COMMENT_LINE = "<!-- QEV user settings. Do not insert or delete any lines. -->";

// The block of one window as its settings are written.
std::string WindowBlock(const std::string& tag, float fX, float fY, float fWidth, float fHeight, bool bInvisible)
{
    // The fixed format writes a float with six decimals, so a position of 0 becomes 0.000000, and
    // no value turns into exponent notation.
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out << "<" << tag << ">\n<ClassVersion>2</ClassVersion>\n<XPos>" << fX << "</XPos>\n<YPos>" << fY
        << "</YPos>\n<Width>" << fWidth << "</Width>\n<Height>" << fHeight << "</Height>\n<Invisible>"
        << (bInvisible ? "true" : "false") << "</Invisible>\n<SizeState>0</SizeState>\n<Locked>false</Locked>\n</"
        << tag << ">\n";
    return out.str();
}

// The order is that of the blocks in the file and of the default tool windows. FileHead writes one
// block per tag but has the count of 8 as plain text, so a change of this list needs a change
// there too.
const char* const TOOL_WINDOW_TAGS[] = {"HierarchyWindow",  "DialogWindow",  "ControlsWindow",  "AttributesWindow",
                                        "DialogListWindow", "ConsoleWindow", "AnimationWindow", "UndoWindow"};

// A settings file of the given version up to and including the recent
// projects.
std::string FileHead(int iVersion)
{
    // Maximized is false here while a new settings object says true, so IsMaximized tells a test
    // whether this block was read.
    std::string text = COMMENT_LINE + "\n<QEVUserSettings>\n<FileVersion>" + std::to_string(iVersion) +
                       "</FileVersion>\n<MainWindowSettings>\n<XPos>10</XPos>\n<YPos>20</YPos>\n<Width>800</Width>\n"
                       "<Height>600</Height>\n<Maximized>false</Maximized>\n</MainWindowSettings>\n";
    // The count belongs to files from version 24 on. A version 20 file goes straight from the main
    // window to the first tool window.
    if (iVersion >= 24)
        text += "<WindowCount>8</WindowCount>\n";
    for (const char* pTag : TOOL_WINDOW_TAGS)
        text += WindowBlock(pTag, 0, 0, 0, 0, true);
    // The docking block belongs to files from version 31 on. It is empty here: no undocked windows
    // and no containers.
    if (iVersion >= 31)
        text += "<DockingManager>\n<UndockedWindows>\n<Count>0</Count>\n</UndockedWindows>\n<DockedWindows>\n"
                "<ContainerCount>0</ContainerCount>\n</DockedWindows>\n</DockingManager>\n";
    // The file holds the oldest project first. After loading, index 0 gives "New", the last one in
    // the file, so a test that expects "Old" at index 0 has the order the wrong way round.
    text += "<RecentProjects>\n<RecentProjectsCount>2</RecentProjectsCount>\n<ProjectName>Old</ProjectName>\n"
            "<ProjectPath>/p/old/</ProjectPath>\n<ProjectName>New</ProjectName>\n<ProjectPath>/p/new/</ProjectPath>\n"
            "</RecentProjects>\n";
    // The root tag is left open on purpose: a test appends further blocks and closes it, or leaves
    // the file cut short.
    return text;
}

// The general block of a version-32 file: project path "/p/", one dialog
// size "1x2" and the first of two control groups collapsed.
const std::string GENERAL_BLOCK_32 =
    "<ProjectPath>/p/</ProjectPath>\n<AutoOpenConsole>true</AutoOpenConsole>\n"
    "<AutoOpenLastProject>true</AutoOpenLastProject>\n<NeverDestroyTempDir>false</"
    "NeverDestroyTempDir>\n<LanguageFilePath>English.lng</LanguageFilePath>\n"
    "<ShowTooltips>true</ShowTooltips>\n<ShowGuidelines>false</ShowGuidelines>\n"
    "<SnapToGuidelines>true</SnapToGuidelines>\n<ShowGrid>false</ShowGrid>\n"
    "<ShowCoordinates>false</ShowCoordinates>\n<SkinName>Default</SkinName>\n"
    "<ColorGuidelines>0xffffff00</ColorGuidelines>\n"
    "<ColorWorkspaceBackground>0xff535353</ColorWorkspaceBackground>\n"
    "<ColorDropHighlight>0xff0596f4</ColorDropHighlight>\n<RecordingInterval>500</"
    "RecordingInterval>\n<SkipCorruptedData>false</SkipCorruptedData>\n"
    "<MaxUndoActions>100</MaxUndoActions>\n<DialogSizes>1</DialogSizes>\n<Size>1x2</Size>\n"
    "<ControlGroups>2</ControlGroups>\n<Expanded>false</Expanded>\n<Expanded>true</Expanded>\n";

// Gives a test a configuration home of its own and afterwards clears what is shared by the whole
// process: the settings instance, the graphics environment and the queued commands. An instance
// left behind would make the next test's CreateInstance throw.
class UserSettingsTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the configuration home below is set to its m_Dir.
        EditorFolderTest::SetUp();
        const char* pOld = std::getenv("XDG_CONFIG_HOME");
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        m_bHadConfigHome = pOld != nullptr;
        m_OldConfigHome = pOld != nullptr ? pOld : "";
        setenv("XDG_CONFIG_HOME", m_Dir.string().c_str(), 1);
    }

    void TearDown() override
    {
        // DeleteInstance accepts that there is no instance, so tests that deleted theirs or never
        // made one end here in the same way.
        qev::UserSettings::DeleteInstance();
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->DeleteGfxEnv();
        // A message box still in the queue would otherwise run, and be logged, when a later test
        // calls ShownMessages.
        if (pRegistry->HasCommandHandler())
            pRegistry->GetCommandHandler()->RemoveAllCommands();
        if (m_bHadConfigHome)
            setenv("XDG_CONFIG_HOME", m_OldConfigHome.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        EditorFolderTest::TearDown();
    }

    // The settings of a windowed editor (no placement: no real window).
    qev::UserSettings* CreateWindowed()
    {
        // The environment is installed before the settings are made, so they find a window from
        // the start. The registry holds it until DeleteGfxEnv, which tests that call this in a
        // loop do at the end of each round.
        CGUIComponentRegistry::GetInstance()->SetGfxEnv(new WindowedEnvironment());
        return Create();
    }
    // Needs a process without settings: a second call with no DeleteInstance in between throws, as
    // OneInstancePerProcess shows.
    static qev::UserSettings* Create()
    {
        qev::UserSettingsWin::CreateInstance(nullptr);
        return qev::UserSettings::GetInstance();
    }
    // Stands for a restart of the editor. The new object holds the defaults until Load is called,
    // so values found after that came from the file. The graphics environment stays installed, and
    // pointers to the former object are dangling afterwards.
    static void Recreate()
    {
        qev::UserSettings::DeleteInstance();
        qev::UserSettingsWin::CreateInstance(nullptr);
    }

    // The name is relative to the configuration home, which is the form that MakeFile and ReadFile
    // are given; PathOf turns it into the full path.
    std::string SettingsFile() const { return "QEV/UserSettings_2.6.xml"; }
    void WriteSettingsFile(const std::string& text) const
    {
        // Tests that loop over cases come here again with the folder and the file already present,
        // and then expect the content to be replaced.
        MakeFolder("QEV");
        MakeFile(SettingsFile(), text);
    }

    // Runs the queued commands; the message boxes of a headless run end up
    // in the log.
    std::vector<std::string> ShownMessages()
    {
        // What was logged before, for instance while the settings were made, is dropped so that
        // the result holds only what processing the commands has logged.
        m_Log.lines.clear();
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
        return m_Log.lines;
    }

    // Follows the linked list from its first node and does not sort, so the result shows the order
    // that the settings themselves keep.
    static std::vector<std::string> DialogSizes(const qev::UserSettings& settings)
    {
        std::vector<std::string> sizes;
        for (auto* pNode = settings.GetDialogSizes().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            sizes.push_back(ToUtf8(pNode->m_Element));
        return sizes;
    }

    // Keeps a variable that was unset apart from one that was set to an empty text. TearDown
    // removes the first and restores the second.
    bool m_bHadConfigHome = false;
    std::string m_OldConfigHome;
};

TEST_F(UserSettingsTest, OneInstancePerProcess)
{
    EXPECT_FALSE(qev::UserSettings::HasInstance());
    EXPECT_THROW(qev::UserSettings::GetInstance(), CGUIException);
    // The refusal is both thrown and logged. The log is compared as a whole, which is why it is
    // cleared before the second refusal below.
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: UserSettings::GetInstance: No instance created.\n"});

    qev::UserSettingsWin::CreateInstance(nullptr);
    qev::UserSettings* pFirst = qev::UserSettings::GetInstance();
    m_Log.lines.clear();
    EXPECT_THROW(qev::UserSettingsWin::CreateInstance(nullptr), CGUIException);
    EXPECT_EQ(m_Log.lines,
              std::vector<std::string>{"ERROR: UserSettingsWin::CreateInstance: Instance already exists.\n"});
    // The refused call must not have replaced the object that was there.
    EXPECT_EQ(qev::UserSettings::GetInstance(), pFirst);

    qev::UserSettings::DeleteInstance();
    EXPECT_FALSE(qev::UserSettings::HasInstance());
    qev::UserSettings::DeleteInstance(); // harmless without one
}

// The home directory stays the one the settings were made with.
TEST_F(UserSettingsTest, TheHomeDirectoryIsTakenWhenTheSettingsAreMade)
{
    const ScopedEnvironmentVariable home("HOME", "/first/home");
    qev::UserSettings* pSettings = Create();
    // The variable changes while the object lives. Settings that asked for it only on demand would
    // answer /second/home below.
    home.Set("/second/home");
    EXPECT_EQ(ToUtf8(pSettings->GetHomeDirectory()), "/first/home");
}

TEST_F(UserSettingsTest, DefaultsAndTheSettingsFileName)
{
    // Nothing is loaded, so the checks below see what a new object holds.
    qev::UserSettings* pSettings = Create();
    // The default depends on the account that runs the test, so it is compared with the file
    // system wrapper's answer and not with a fixed text.
    EXPECT_EQ(ToUtf8(pSettings->GetProjectPath()), ToUtf8(CGUIFileSysWrapWin::GetInstance()->GetHomeDirectory()));
    EXPECT_TRUE(pSettings->GetAutoOpenConsole());
    EXPECT_TRUE(pSettings->GetAutoOpenLastProject());
    EXPECT_FALSE(pSettings->GetKeepTempFolder());
    EXPECT_EQ(ToUtf8(pSettings->GetLanguageFile()), "English.lng");
    EXPECT_TRUE(pSettings->GetShowTooltips());
    EXPECT_FALSE(pSettings->GetShowGuidelines());
    EXPECT_TRUE(pSettings->GetSnapToGuidelines());
    EXPECT_FALSE(pSettings->GetShowGrid());
    EXPECT_FALSE(pSettings->GetShowCoordinates());
    EXPECT_EQ(ToUtf8(pSettings->GetSkinName()), "Default");
    EXPECT_EQ(pSettings->GetGuidelineColor(), 0xFFFFFF00u);
    EXPECT_EQ(pSettings->GetWorkspaceBackgroundColor(), 0xFF535353u);
    EXPECT_EQ(pSettings->GetDropHighlightColor(), 0xFF0596F4u);
    EXPECT_EQ(pSettings->GetRecordingInterval(), 500u);
    EXPECT_FALSE(pSettings->GetSkipCorruptedData());
    EXPECT_EQ(pSettings->GetMaxUndoActions(), 100u);
    EXPECT_TRUE(pSettings->IsMaximized());
    EXPECT_FALSE(pSettings->GetMainWindowRect().valid);
    // The six usual sizes are no defaults: Load adds them when it finds no file.
    EXPECT_EQ(pSettings->GetDialogSizes().GetCount(), 0u);
    // A new object counts as unsaved, so its first Save has something to write.
    EXPECT_FALSE(pSettings->IsSaved());

    // Tags and object IDs are compared as one list, so the order counts as well. A swapped pair
    // would connect a stored block with another window.
    const std::vector<std::pair<std::string, int>> expectedWindows = {
        {"HierarchyWindow", 750},  {"DialogWindow", 345},  {"ControlsWindow", 2},    {"AttributesWindow", 761},
        {"DialogListWindow", 371}, {"ConsoleWindow", 868}, {"AnimationWindow", 764}, {"UndoWindow", 901}};
    std::vector<std::pair<std::string, int>> windows;
    for (const qev::WindowSettingsEntry_t& entry : pSettings->GetToolWindows())
        windows.emplace_back(ToUtf8(entry.tagName), entry.windowObjectID);
    EXPECT_EQ(windows, expectedWindows);

    EXPECT_EQ(ToUtf8(pSettings->GetSettingsFileName()), PathOf(SettingsFile()));
    // The user name differs from machine to machine; all that can be asked for is that there is
    // one.
    EXPECT_FALSE(pSettings->GetOSUserName().IsEmpty());
}

TEST_F(UserSettingsTest, TheSettingsFolderFollowsTheConfigurationHome)
{
    qev::UserSettings* pSettings = Create();
    EXPECT_EQ(ToUtf8(pSettings->GetSettingsDirectory()), m_Dir.string() + "/QEV/");
    // Without a usable configuration home the default below HOME holds.
    setenv("XDG_CONFIG_HOME", "relative/folder", 1);
    // A relative path counts as unusable, which leads to .config below HOME. The variable was
    // changed after the object was made, so this directory is worked out at the call, unlike the
    // home directory, which is kept.
    EXPECT_EQ(ToUtf8(pSettings->GetPlatformSettingsDirectory()), std::string(std::getenv("HOME")) + "/.config");
}

TEST_F(UserSettingsTest, WithoutAMainWindowNoFileIsReadOrWritten)
{
    // The command-line export: a file that would be reported as corrupted
    // is not even opened, and nothing is written.
    WriteSettingsFile("garbage");
    qev::UserSettings* pSettings = Create();
    // The change gives Save a reason to write, so that an untouched file below means that the
    // missing window held it back.
    pSettings->SetProjectPath(Qo_String("/changed"));
    pSettings->Load();
    pSettings->Save();
    EXPECT_EQ(ReadFile(SettingsFile()), "garbage");
    // Load has not taken the way of a first run either, or the six usual sizes would be here.
    EXPECT_EQ(pSettings->GetDialogSizes().GetCount(), 0u);
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(UserSettingsTest, FirstRunGivesTheDefaultDialogSizesAndWritesVersion32)
{
    // The configuration home is still empty. That Load finds no file is the normal first run and
    // logs nothing.
    qev::UserSettings* pSettings = CreateWindowed();
    pSettings->Load();
    EXPECT_EQ(DialogSizes(*pSettings),
              (std::vector<std::string>{"240x320", "320x240", "480x272", "480x640", "640x480", "800x480"}));
    EXPECT_TRUE(m_Log.lines.empty());

    pSettings->Save();
    EXPECT_TRUE(pSettings->IsSaved());
    const std::string text = ReadFile(SettingsFile());
    // Everything before the main window block is compared as one text, which pins the comment line
    // and the place of the version. The later blocks are left to the tests that read them back.
    EXPECT_EQ(text.substr(0, text.find("<MainWindowSettings>")),
              COMMENT_LINE + "\n<QEVUserSettings>\n<FileVersion>32</FileVersion>\n");
    // The closing tag has 18 characters and a line end on either side, which makes the 20 that are
    // compared.
    EXPECT_EQ(text.substr(text.size() - 20), "\n</QEVUserSettings>\n");

    // A saved object writes nothing until something changes.
    std::filesystem::remove(PathOf(SettingsFile()));
    // With the file removed, a second write would be visible. IsSaved is still true, so Save has
    // nothing to do and the file stays away.
    pSettings->Save();
    EXPECT_FALSE(std::filesystem::exists(PathOf(SettingsFile())));
}

TEST_F(UserSettingsTest, AFreshAccountGetsTheFolderThatHoldsTheSettings)
{
    // A new account has no ~/.config until some program makes it; the
    // first save makes it, or the settings of the first session are lost.
    struct Case
    {
        const char* name;
        // Chooses how the settings find their folder: through HOME with the configuration home
        // unset, or through XDG_CONFIG_HOME set to the account's folder and the suffix.
        bool bThroughHome;
        const char* suffix;
    };
    const Case cases[] = {
        {"HOME without .config", true, ""},
        {"a configuration home that is missing", false, "config"},
        {"a configuration home with a trailing separator", false, "conf/"},
    };
    const char* pOldHome = std::getenv("HOME");
    const std::string oldHome = pOldHome != nullptr ? pOldHome : "";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The last two cases share the folder account_x. This works because each round removes its
        // folder at the end.
        const std::filesystem::path account = m_Dir / (std::string("account_") + (c.bThroughHome ? "h" : "x"));
        std::filesystem::create_directories(account);
        std::filesystem::path settings;
        if (c.bThroughHome)
        {
            setenv("HOME", account.string().c_str(), 1);
            // Without this the configuration home set by the fixture would win and HOME would not
            // matter. The .config folder is not made here, so Save has to make it as well as the
            // QEV folder in it.
            unsetenv("XDG_CONFIG_HOME");
            settings = account / ".config/QEV/UserSettings_2.6.xml";
        }
        else
        {
            // The folder with the suffix is not made, only named. For "conf/" the file is expected
            // at conf/QEV/UserSettings_2.6.xml, the same place as without the trailing separator.
            setenv("XDG_CONFIG_HOME", (account.string() + "/" + c.suffix).c_str(), 1);
            settings = account / c.suffix / "QEV/UserSettings_2.6.xml";
        }
        qev::UserSettings* pSettings = CreateWindowed();
        pSettings->Load();
        pSettings->Save();
        EXPECT_TRUE(std::filesystem::is_regular_file(settings)) << settings;
        // The message is put together only when the check fails, so front() is not called on an
        // empty log.
        EXPECT_TRUE(m_Log.lines.empty()) << m_Log.lines.front();
        // The next round makes settings and an environment of its own, and CreateInstance throws
        // while an instance is left.
        qev::UserSettings::DeleteInstance();
        CGUIComponentRegistry::GetInstance()->DeleteGfxEnv();
        std::filesystem::remove_all(account);
    }
    setenv("HOME", oldHome.c_str(), 1);
}

TEST_F(UserSettingsTest, EverySettingComesBackFromTheFile)
{
    qev::UserSettings* pSettings = CreateWindowed();
    // Each value set here differs from its default. A key that is not written, or not read back,
    // therefore shows up as the default after the restart.
    pSettings->SetProjectPath(Qo_String("/projects/"));
    pSettings->SetAutoOpenConsole(false);
    pSettings->SetAutoOpenLastProject(false);
    pSettings->SetKeepTempFolder(true);
    // The name is given with a folder but comes back as German.lng alone.
    pSettings->SetLanguageFile(Qo_String("/somewhere/German.lng"));
    pSettings->SetShowTooltips(false);
    pSettings->SetShowGuidelines(true);
    pSettings->SetSnapToGuidelines(false);
    pSettings->SetShowGrid(true);
    pSettings->SetShowCoordinates(true);
    // The characters <, & and > have a meaning in XML. The name survives only if writing and
    // reading treat them as text.
    pSettings->SetSkinName(Qo_String("Dark <&> skin"));
    pSettings->SetGuidelineColor(0x80112233u);
    // 0 and 0xFFFFFFFF are the ends of the 32-bit range; both have to come through the text form
    // unchanged.
    pSettings->SetWorkspaceBackgroundColor(0u);
    pSettings->SetDropHighlightColor(0xFFFFFFFFu);
    pSettings->SetRecordingInterval(40);
    pSettings->SetSkipCorruptedData(true);
    pSettings->SetMaxUndoActions(7);
    pSettings->AddDialogSize(Qo_String("100x100"));
    pSettings->AddRecentProject(Qo_String("/p/a/"), Qo_String("A"));
    pSettings->AddRecentProject(Qo_String("/p/b/"), Qo_String("B"));
    pSettings->Save();

    Recreate();
    // Recreate deleted the object that pSettings pointed to, so the pointer is fetched anew before
    // it is used.
    pSettings = qev::UserSettings::GetInstance();
    pSettings->Load();
    EXPECT_TRUE(m_Log.lines.empty()) << m_Log.lines.front();
    EXPECT_EQ(ToUtf8(pSettings->GetProjectPath()), "/projects/");
    EXPECT_FALSE(pSettings->GetAutoOpenConsole());
    EXPECT_FALSE(pSettings->GetAutoOpenLastProject());
    EXPECT_TRUE(pSettings->GetKeepTempFolder());
    EXPECT_EQ(ToUtf8(pSettings->GetLanguageFile()), "German.lng");
    EXPECT_FALSE(pSettings->GetShowTooltips());
    EXPECT_TRUE(pSettings->GetShowGuidelines());
    EXPECT_FALSE(pSettings->GetSnapToGuidelines());
    EXPECT_TRUE(pSettings->GetShowGrid());
    EXPECT_TRUE(pSettings->GetShowCoordinates());
    EXPECT_EQ(ToUtf8(pSettings->GetSkinName()), "Dark <&> skin");
    EXPECT_EQ(pSettings->GetGuidelineColor(), 0x80112233u);
    EXPECT_EQ(pSettings->GetWorkspaceBackgroundColor(), 0u);
    EXPECT_EQ(pSettings->GetDropHighlightColor(), 0xFFFFFFFFu);
    EXPECT_EQ(pSettings->GetRecordingInterval(), 40u);
    EXPECT_TRUE(pSettings->GetSkipCorruptedData());
    EXPECT_EQ(pSettings->GetMaxUndoActions(), 7u);
    // The file existed: only the stored size, not the first-run ones.
    EXPECT_EQ(DialogSizes(*pSettings), std::vector<std::string>{"100x100"});
    Qo_String path;
    Qo_String name;
    // B was added last and so has index 0, then comes A. The order survives the way through the
    // file, and index 2, one past the end, gives false.
    ASSERT_TRUE(pSettings->GetRecentProject(0, path, name));
    EXPECT_EQ(ToUtf8(name), "B");
    ASSERT_TRUE(pSettings->GetRecentProject(1, path, name));
    EXPECT_EQ(ToUtf8(path), "/p/a/");
    EXPECT_FALSE(pSettings->GetRecentProject(2, path, name));
}

TEST_F(UserSettingsTest, IncompatibleVersionsKeepTheDefaults)
{
    struct Case
    {
        int iVersion;
        std::vector<std::string> expectedLog;
    };
    const std::string fileName = PathOf(SettingsFile());
    // Version 20 is still read and 32 is the current one, so 19 and 33 are the nearest on either
    // side. The old file is reported twice, the second time with its path and the line of the
    // version, the newer one once.
    const Case cases[] = {
        {19,
         {"ERROR: UserSettings::Load: Incompatible file version!Versions before 20 are not supported anymore. Current "
          "version is 32, read version is 19.\nTo solve this problem, please run the QEV converter.\n",
          "ERROR: UserSettings::Load: Settings file corrupted. Problem encountered while streaming file " + fileName +
              " (Line 3) \n\n"}},
        {33, {"ERROR: UserSettings::Load: Incompatible file version. Current version: 32, read version: 33.\n"}},
    };
    for (const Case& c : cases)
    {
        // The head is built for version 32 and only the two digits are exchanged. FileHead(19)
        // would also leave out the window count and the docking block, and the file would differ
        // in more than its version.
        WriteSettingsFile(FileHead(32).replace(FileHead(32).find("32</FileVersion>"), 2, std::to_string(c.iVersion)) +
                          "<ProjectPath>/read/</ProjectPath>\n");
        qev::UserSettings::DeleteInstance();
        qev::UserSettings* pSettings = CreateWindowed();
        m_Log.lines.clear();
        pSettings->Load();
        EXPECT_EQ(m_Log.lines, c.expectedLog) << "version " << c.iVersion;
        // The file says false. The default true shows that Load stopped at the version and did not
        // go on to the main window.
        EXPECT_TRUE(pSettings->IsMaximized()) << "version " << c.iVersion;
        Qo_String path;
        Qo_String name;
        EXPECT_FALSE(pSettings->GetRecentProject(0, path, name)) << "version " << c.iVersion;
        EXPECT_EQ(pSettings->GetDialogSizes().GetCount(), 0u) << "version " << c.iVersion;
        CGUIComponentRegistry::GetInstance()->DeleteGfxEnv();
    }
}

TEST_F(UserSettingsTest, ANewerFileIsKeptAsBackupWhenOverwritten)
{
    // The Future tag stands for content that this version does not know and would lose by writing
    // its own file.
    const std::string newer = COMMENT_LINE + "\n<QEVUserSettings>\n<FileVersion>40</FileVersion>\n<Future/>\n";
    WriteSettingsFile(newer);
    qev::UserSettings* pSettings = CreateWindowed();
    pSettings->Load();
    // Load has refused the file, yet the object is unsaved and Save writes it. The former content
    // must first go to the .bak file, byte for byte.
    pSettings->Save();
    EXPECT_EQ(ReadFile(SettingsFile() + ".bak"), newer);
    EXPECT_NE(ReadFile(SettingsFile()).find("<FileVersion>32</FileVersion>"), std::string::npos);

    // A file of this version is simply overwritten.
    std::filesystem::remove(PathOf(SettingsFile() + ".bak"));
    // The change makes the object unsaved again. Without it Save would write nothing, and a
    // missing backup would prove nothing.
    pSettings->SetProjectPath(Qo_String("/again"));
    pSettings->Save();
    EXPECT_FALSE(std::filesystem::exists(PathOf(SettingsFile() + ".bak")));
}

TEST_F(UserSettingsTest, AVersion20FileSkipsTheRetiredKeys)
{
    // HelpPath and CHMViewer stand between keys that are still in use, so they have to be passed
    // over without losing the place of the next key. The file ends after the language file, before
    // the keys of later versions.
    WriteSettingsFile(FileHead(20) +
                      "<ProjectPath>/old/projects/</ProjectPath>\n<HelpPath>/help</HelpPath>\n"
                      "<AutoOpenConsole>false</AutoOpenConsole>\n<CHMViewer>viewer</CHMViewer>\n"
                      "<NeverDestroyTempDir>true</NeverDestroyTempDir>\n"
                      "<LanguageFilePath>C:\\QEV\\Resources\\LanguageFiles\\German.lng</LanguageFilePath>\n"
                      "</QEVUserSettings>\n");
    qev::UserSettings* pSettings = CreateWindowed();
    // Set to the opposite of its default before loading, so that the check below tells a value
    // that was kept from one that was reset.
    pSettings->SetShowTooltips(false);
    pSettings->Load();
    EXPECT_TRUE(m_Log.lines.empty()) << m_Log.lines.front();
    EXPECT_EQ(ToUtf8(pSettings->GetProjectPath()), "/old/projects/");
    EXPECT_FALSE(pSettings->GetAutoOpenConsole());
    EXPECT_TRUE(pSettings->GetKeepTempFolder());
    // The stored path has backslashes, so the file name must be cut off after the last of them
    // even where paths are written with slashes.
    EXPECT_EQ(ToUtf8(pSettings->GetLanguageFile()), "German.lng");
    // Keys of later versions keep what they held; no first-run sizes.
    EXPECT_TRUE(pSettings->GetAutoOpenLastProject());
    EXPECT_FALSE(pSettings->GetShowTooltips());
    EXPECT_EQ(pSettings->GetRecordingInterval(), 500u);
    EXPECT_EQ(pSettings->GetDialogSizes().GetCount(), 0u);
    EXPECT_FALSE(pSettings->IsMaximized());
    const CGUIRect& rect = pSettings->GetMainWindowRect();
    EXPECT_EQ(rect.x1, 10.0f);
    EXPECT_EQ(rect.y1, 20.0f);
    // The file holds a position and a size, the rectangle two corners: 10 + 800 gives 810 and 20 +
    // 600 gives 620.
    EXPECT_EQ(rect.x2, 810.0f);
    EXPECT_EQ(rect.y2, 620.0f);
    Qo_String path;
    Qo_String name;
    ASSERT_TRUE(pSettings->GetRecentProject(0, path, name));
    EXPECT_EQ(ToUtf8(name), "New");
}

TEST_F(UserSettingsTest, ACorruptedFileKeepsWhatWasReadBefore)
{
    struct Case
    {
        const char* pName;
        std::string tail;
        std::vector<std::string> expectedLog;
    };
    const std::string corrupted = "ERROR: UserSettings::Load: Settings file corrupted. Problem encountered while "
                                  "streaming file " +
                                  PathOf(SettingsFile());
    // Both tails start with an intact project path, which must be kept. The first then breaks off
    // inside a value. The second is intact up to a count of 4000000000, which is below 4294967296
    // and so a possible unsigned 32-bit number, but has no sizes after it.
    const Case cases[] = {
        {"cut short", "<ProjectPath>/read/</ProjectPath>\n<AutoOpenConsole>fal", {}},
        {"a count that the file cannot hold",
         "<ProjectPath>/read/</ProjectPath>\n<AutoOpenConsole>false</AutoOpenConsole>\n"
         "<AutoOpenLastProject>true</AutoOpenLastProject>\n<NeverDestroyTempDir>false</NeverDestroyTempDir>\n"
         "<LanguageFilePath>English.lng</LanguageFilePath>\n<ShowTooltips>true</ShowTooltips>\n"
         "<ShowGuidelines>false</ShowGuidelines>\n<SnapToGuidelines>true</SnapToGuidelines>\n"
         "<ShowGrid>false</ShowGrid>\n<ShowCoordinates>false</ShowCoordinates>\n<SkinName>Default</SkinName>\n"
         "<ColorGuidelines>0xffffff00</ColorGuidelines>\n<ColorWorkspaceBackground>0xff535353</"
         "ColorWorkspaceBackground>\n<ColorDropHighlight>0xff0596f4</ColorDropHighlight>\n"
         "<RecordingInterval>500</RecordingInterval>\n<SkipCorruptedData>false</SkipCorruptedData>\n"
         "<MaxUndoActions>100</MaxUndoActions>\n<DialogSizes>4000000000</DialogSizes>\n",
         {}},
    };
    for (const Case& c : cases)
    {
        WriteSettingsFile(FileHead(32) + c.tail);
        qev::UserSettings::DeleteInstance();
        qev::UserSettings* pSettings = CreateWindowed();
        m_Log.lines.clear();
        pSettings->Load();
        ASSERT_FALSE(m_Log.lines.empty()) << c.pName;
        // Only the beginning of the last message is compared, since the place of the fault that
        // follows it differs between the cases.
        EXPECT_EQ(m_Log.lines.back().substr(0, corrupted.size()), corrupted) << c.pName;
        EXPECT_EQ(ToUtf8(pSettings->GetProjectPath()), "/read/") << c.pName;
        Qo_String path;
        Qo_String name;
        // Index 1 is the older of the two projects in the head, so the whole list was read and
        // kept.
        EXPECT_TRUE(pSettings->GetRecentProject(1, path, name)) << c.pName;
        EXPECT_FALSE(pSettings->IsMaximized()) << c.pName; // as read before the fault
        CGUIComponentRegistry::GetInstance()->DeleteGfxEnv();
    }
}

TEST_F(UserSettingsTest, AWindowCountThatTheFileCannotHoldIsRefused)
{
    std::string text = FileHead(32);
    // The 14 characters are the opening tag and the digit 8. The closing tag stays in place, so
    // the block is well formed and only its count is wrong.
    text.replace(text.find("<WindowCount>8"), 14, "<WindowCount>4000000000");
    WriteSettingsFile(text);
    qev::UserSettings* pSettings = CreateWindowed();
    pSettings->Load();
    ASSERT_FALSE(m_Log.lines.empty());
    // The first message names the block that was refused. Later ones may follow from it and are
    // not compared.
    EXPECT_EQ(m_Log.lines.front(),
              "ERROR: UserSettings::ReadWindowSettings: Caught an exception while reading settings.\n");
    // The eight windows that a new object has are still there: the refused count has neither
    // emptied nor enlarged the list.
    EXPECT_EQ(pSettings->GetToolWindows().size(), 8u);
}

TEST_F(UserSettingsTest, RecentProjectsAreNewestFirstAndAtMostTen)
{
    qev::UserSettings* pSettings = Create();
    // Eleven projects meet ten places: /p/1, the oldest, falls out, which leaves /p/11 in front
    // and /p/2 at the end.
    for (int i = 1; i <= 11; ++i)
        pSettings->AddRecentProject(Qo_String(("/p/" + std::to_string(i)).c_str()), Qo_String("P"));
    ASSERT_EQ(pSettings->GetRecentProjects().size(), 10u);
    EXPECT_EQ(ToUtf8(pSettings->GetRecentProjects().front().path), "/p/11");
    EXPECT_EQ(ToUtf8(pSettings->GetRecentProjects().back().path), "/p/2");

    pSettings->AddRecentProject(Qo_String("/p/5"), Qo_String("P"));
    ASSERT_EQ(pSettings->GetRecentProjects().size(), 10u);
    EXPECT_EQ(ToUtf8(pSettings->GetRecentProjects().front().path), "/p/5");
    // The size of 10 alone would not reveal a double entry, because the limit would hide it. The
    // equal paths are therefore counted.
    unsigned uiCount = 0;
    for (const qev::RecentProject_t& project : pSettings->GetRecentProjects())
        uiCount += ToUtf8(project.path) == "/p/5" ? 1 : 0;
    EXPECT_EQ(uiCount, 1u);
    // The same folder under another name is another project.
    pSettings->AddRecentProject(Qo_String("/p/5"), Qo_String("Other"));
    // The new entry went to the front and the one named P is still behind it, so path and name
    // together decide whether two projects are the same.
    EXPECT_EQ(ToUtf8(pSettings->GetRecentProjects()[1].name), "P");

    pSettings->ClearRecentProjects();
    Qo_String path;
    Qo_String name;
    EXPECT_FALSE(pSettings->GetRecentProject(0, path, name));
}

TEST_F(UserSettingsTest, DialogSizesStaySortedAndUnique)
{
    qev::UserSettings* pSettings = Create();
    struct Case
    {
        const char* pSize;
        bool bAdded;
    };
    // The second 640x480 is refused with false, and the size after it is still taken.
    const Case cases[] = {{"640x480", true}, {"1024x768", true}, {"240x320", true}, {"640x480", false},
                          {"800x480", true}};
    for (const Case& c : cases)
        EXPECT_EQ(pSettings->AddDialogSize(Qo_String(c.pSize)), c.bAdded) << c.pSize;
    // The order is that of the texts, not of the numbers: 1024x768 comes before 240x320 because
    // the character 1 comes before 2.
    EXPECT_EQ(DialogSizes(*pSettings), (std::vector<std::string>{"1024x768", "240x320", "640x480", "800x480"}));
    pSettings->RemoveDialogSize(Qo_String("640x480"));
    // A size that the list does not hold is passed over and leaves the others as they are.
    pSettings->RemoveDialogSize(Qo_String("1x1"));
    EXPECT_EQ(DialogSizes(*pSettings), (std::vector<std::string>{"1024x768", "240x320", "800x480"}));

    // The reset empties the sizes and keeps the recent projects.
    pSettings->AddRecentProject(Qo_String("/p/"), Qo_String("P"));
    pSettings->SetShowGrid(true);
    pSettings->ResetToDefaults();
    EXPECT_EQ(pSettings->GetDialogSizes().GetCount(), 0u);
    EXPECT_FALSE(pSettings->GetShowGrid());
    EXPECT_EQ(pSettings->GetRecentProjects().size(), 1u);
}

TEST_F(UserSettingsTest, ControlGroupsWithoutAStoredFlagAreExpanded)
{
    WriteSettingsFile(FileHead(32) + GENERAL_BLOCK_32 + "</QEVUserSettings>\n");
    qev::UserSettings* pSettings = CreateWindowed();
    pSettings->Load();
    EXPECT_TRUE(m_Log.lines.empty()) << m_Log.lines.front();
    // The file holds two flags, false and true, for groups 0 and 1. Groups 2 and 3 have none and
    // count as expanded.
    const bool expected[] = {false, true, true, true};
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(pSettings->IsControlGroupExpanded(i), expected[i]) << "group " << i;
    EXPECT_EQ(DialogSizes(*pSettings), std::vector<std::string>{"1x2"});
}

TEST_F(UserSettingsTest, TrustAnswersComeBackPerFolderAndABadBlockGivesNoneButLosesNothingElse)
{
    qev::UserSettings* pSettings = CreateWindowed();
    // Saved before the answers are given, so that the unsaved state below can only come from them.
    pSettings->Save();
    pSettings->SetProjectFolderTrust(Qo_String("/p/a/"), true);
    pSettings->SetProjectFolderTrust(Qo_String("/p/b/"), false);
    EXPECT_FALSE(pSettings->IsSaved()) << "an answer is a change to write";
    pSettings->Save();
    // The block is compared up to its first entry: the count, then a folder and its answer in
    // turn. ReadProjectFolderTrust depends on this order.
    EXPECT_NE(ReadFile(SettingsFile()).find("<ProjectFolderTrust>\n<FolderCount>2</FolderCount>\n<Folder>/p/a/"
                                            "</Folder>\n<Trusted>true</Trusted>\n"),
              std::string::npos);

    Recreate();
    pSettings = qev::UserSettings::GetInstance();
    pSettings->Load();
    EXPECT_TRUE(m_Log.lines.empty()) << m_Log.lines.front();
    struct Answer
    {
        const char* pFolder;
        bool bKnown;
        bool bTrusted;
    };
    // The return value says whether there is an answer, the second parameter which one. This keeps
    // the refusal for /p/b/ apart from /p/c/, for which nobody was asked; both leave bTrusted
    // false.
    const Answer answers[] = {{"/p/a/", true, true}, {"/p/b/", true, false}, {"/p/c/", false, false}};
    for (const Answer& a : answers)
    {
        bool bTrusted = false;
        EXPECT_EQ(pSettings->FindProjectFolderTrust(Qo_String(a.pFolder), bTrusted), a.bKnown) << a.pFolder;
        EXPECT_EQ(bTrusted, a.bTrusted) << a.pFolder;
    }

    struct Case
    {
        const char* pName;
        std::string block;
        std::vector<std::string> expectedLog;
    };
    const std::vector<std::string> refused = {
        "ERROR: UserSettings::ReadProjectFolderTrust: Caught an exception while reading settings.\n"};
    // A file without the block is in order and logs nothing. The other blocks are refused as a
    // whole, even where the entry for /p/a/ is complete, as in the one that is cut short after the
    // first of two folders.
    const Case cases[] = {
        {"a file from before the answers", "", {}},
        {"cut short", "<ProjectFolderTrust>\n<FolderCount>2</FolderCount>\n<Folder>/p/a/</Folder>\n"
                      "<Trusted>true</Trusted>\n", refused},
        {"a count that the file cannot hold", "<ProjectFolderTrust>\n<FolderCount>4000000000</FolderCount>\n"
                                              "<Folder>/p/a/</Folder>\n<Trusted>true</Trusted>\n", refused},
        {"an entry under another tag", "<ProjectFolderTrust>\n<FolderCount>1</FolderCount>\n<Folder>/p/a/</Folder>\n"
                                       "<Answer>true</Answer>\n</ProjectFolderTrust>\n", refused},
    };
    for (const Case& c : cases)
    {
        WriteSettingsFile(FileHead(32) + GENERAL_BLOCK_32 + c.block + "</QEVUserSettings>\n");
        Recreate();
        pSettings = qev::UserSettings::GetInstance();
        // Given before Load, to show that loading drops the answers held in memory, even when the
        // file brings none or its block is refused.
        pSettings->SetProjectFolderTrust(Qo_String("/p/b/"), true);
        m_Log.lines.clear();
        pSettings->Load();
        // The whole log is compared, so a bad block gives exactly this one message and does not
        // make the file count as corrupted.
        EXPECT_EQ(m_Log.lines, c.expectedLog) << c.pName;
        bool bTrusted = false;
        EXPECT_FALSE(pSettings->FindProjectFolderTrust(Qo_String("/p/a/"), bTrusted)) << c.pName;
        EXPECT_FALSE(pSettings->FindProjectFolderTrust(Qo_String("/p/b/"), bTrusted)) << c.pName;
        // The path, the dialog size and the collapsed group stand before the block in the file and
        // must survive its refusal.
        EXPECT_EQ(ToUtf8(pSettings->GetProjectPath()), "/p/") << c.pName;
        EXPECT_EQ(DialogSizes(*pSettings), std::vector<std::string>{"1x2"}) << c.pName;
        EXPECT_FALSE(pSettings->IsControlGroupExpanded(0)) << c.pName;
    }
}

TEST_F(UserSettingsTest, TrustAnswersAreListedInFolderOrderAndAForgottenOneIsGoneFromTheFile)
{
    qev::UserSettings* pSettings = CreateWindowed();
    // The answers are given in the order b, a and must be listed as a, b.
    pSettings->SetProjectFolderTrust(Qo_String("/p/b/"), false);
    pSettings->SetProjectFolderTrust(Qo_String("/p/a/"), true);
    std::vector<std::string> listed;
    for (const qev::FolderTrust_t& answer : pSettings->GetProjectFolderTrustAnswers())
        listed.push_back(ToUtf8(answer.folder) + (answer.bTrusted ? " yes" : " no"));
    EXPECT_EQ(listed, (std::vector<std::string>{"/p/a/ yes", "/p/b/ no"}));
    pSettings->Save();
    EXPECT_FALSE(pSettings->ForgetProjectFolderTrust(Qo_String("/p/c/")));
    // A folder without an answer gives false and leaves the settings saved, so that a needless
    // call does not cause a write.
    EXPECT_TRUE(pSettings->IsSaved()) << "nothing was forgotten";
    EXPECT_TRUE(pSettings->ForgetProjectFolderTrust(Qo_String("/p/a/")));
    EXPECT_FALSE(pSettings->IsSaved());
    bool bTrusted = true;
    EXPECT_FALSE(pSettings->FindProjectFolderTrust(Qo_String("/p/a/"), bTrusted));
    pSettings->Save();
    // The check goes through the file: an answer dropped only in memory would come back with Load.
    Recreate();
    pSettings = qev::UserSettings::GetInstance();
    pSettings->Load();
    ASSERT_EQ(pSettings->GetProjectFolderTrustAnswers().size(), 1u);
    EXPECT_EQ(ToUtf8(pSettings->GetProjectFolderTrustAnswers()[0].folder), "/p/b/");
}

TEST_F(UserSettingsTest, AChangedSettingIsWrittenAlsoAfterAnEarlierSave)
{
    struct Case
    {
        const char* pName;
        // A plain function pointer is enough because the lambdas below capture nothing; they get
        // the settings as their argument.
        void (*pChange)(qev::UserSettings&);
    };
    // Most cases start from the present value and turn it over, add one or append to it, so that
    // they are real changes whatever the default is. The last case clears the list that the case
    // before it has filled, so these two must stay in this order.
    const Case cases[] = {
        {"tool tips", [](qev::UserSettings& s) { s.SetShowTooltips(!s.GetShowTooltips()); }},
        {"guidelines", [](qev::UserSettings& s) { s.SetShowGuidelines(!s.GetShowGuidelines()); }},
        {"snapping", [](qev::UserSettings& s) { s.SetSnapToGuidelines(!s.GetSnapToGuidelines()); }},
        {"grid", [](qev::UserSettings& s) { s.SetShowGrid(!s.GetShowGrid()); }},
        {"coordinates", [](qev::UserSettings& s) { s.SetShowCoordinates(!s.GetShowCoordinates()); }},
        {"skin", [](qev::UserSettings& s) { s.SetSkinName(s.GetSkinName() + "x"); }},
        {"guideline colour", [](qev::UserSettings& s) { s.SetGuidelineColor(s.GetGuidelineColor() + 1); }},
        {"background colour",
         [](qev::UserSettings& s) { s.SetWorkspaceBackgroundColor(s.GetWorkspaceBackgroundColor() + 1); }},
        {"drop highlight", [](qev::UserSettings& s) { s.SetDropHighlightColor(s.GetDropHighlightColor() + 1); }},
        {"recording interval", [](qev::UserSettings& s) { s.SetRecordingInterval(s.GetRecordingInterval() + 1); }},
        {"skip corrupted data", [](qev::UserSettings& s) { s.SetSkipCorruptedData(!s.GetSkipCorruptedData()); }},
        {"undo steps", [](qev::UserSettings& s) { s.SetMaxUndoActions(s.GetMaxUndoActions() + 1); }},
        {"recent projects", [](qev::UserSettings& s) { s.AddRecentProject(Qo_String("/r/"), Qo_String("R")); }},
        {"no recent projects", [](qev::UserSettings& s) { s.ClearRecentProjects(); }},
    };
    qev::UserSettings* pSettings = CreateWindowed();
    for (const Case& c : cases)
    {
        // Brings the object back to the saved state in each round. Otherwise the change of an
        // earlier case would hide a setter that does not report its own.
        pSettings->Save();
        ASSERT_TRUE(pSettings->IsSaved()) << c.pName;
        c.pChange(*pSettings);
        EXPECT_FALSE(pSettings->IsSaved()) << c.pName;
    }
    // The same value again is no change.
    pSettings->Save();
    pSettings->SetShowTooltips(pSettings->GetShowTooltips());
    pSettings->SetGuidelineColor(pSettings->GetGuidelineColor());
    EXPECT_TRUE(pSettings->IsSaved());
}

TEST_F(UserSettingsTest, TheMainWindowStaysOnTheScreen)
{
    struct Case
    {
        const char* pName;
        CGUIRect stored;
        // The stored rectangle has two corners, the expected placement a position and a size: the
        // corners (100, 50) and (900, 650) give 800 x 600 at (100, 50).
        qev::UserSettingsWin::Placement_t expected;
    };
    // A 1920 x 1040 primary display; the displays start at (-1280, 0).
    const Case cases[] = {
        {"inside", CGUIRect(100, 50, 900, 650), {100, 50, 800, 600}},
        {"left of the virtual screen", CGUIRect(-2000, 50, -1500, 650), {-1280, 50, 500, 600}},
        {"right of the primary display", CGUIRect(1921, 50, 2100, 650), {-1280, 50, 179, 600}},
        {"below the primary display", CGUIRect(10, 1041, 210, 1241), {10, 0, 200, 200}},
        {"above the virtual screen", CGUIRect(10, -300, 210, -100), {10, 0, 200, 200}},
        {"no size stored", CGUIRect(), {0, 0, 1920, 1040}},
    };
    for (const Case& c : cases)
    {
        // The numbers are the size of the primary display and the origin of all displays. On each
        // axis a position before the origin or beyond the primary display goes to the origin: x
        // -2000 and x 1921 both become -1280, y -300 and y 1041 both become 0. The size is kept,
        // as in 2100 - 1921 = 179. Without a stored size the window fills the primary display.
        const qev::UserSettingsWin::Placement_t placement =
            qev::UserSettingsWin::PlaceMainWindow(c.stored, 1920, 1040, -1280, 0);
        EXPECT_EQ(placement.iX, c.expected.iX) << c.pName;
        EXPECT_EQ(placement.iY, c.expected.iY) << c.pName;
        EXPECT_EQ(placement.iWidth, c.expected.iWidth) << c.pName;
        EXPECT_EQ(placement.iHeight, c.expected.iHeight) << c.pName;
    }
}

TEST_F(UserSettingsTest, TheWindowTitleNamesProjectConfigurationAndChanges)
{
    struct Case
    {
        const char* pProject;
        const char* pConfiguration;
        bool bModified;
        const char* pExpected;
    };
    // Without a project the title is the program's name alone. The star for unsaved changes comes
    // at the very end, after the version.
    const Case cases[] = {
        {"", "", false, "QEV 2.6"},
        {"Demo", "Target", false, "Demo (ExportConfig: Target) - QEV 2.6"},
        {"Demo", "Target", true, "Demo (ExportConfig: Target) - QEV 2.6 *"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(qev::UserSettingsWin::ComposeWindowTitle(Qo_String(c.pProject), Qo_String(c.pConfiguration),
                                                                  c.bModified)),
                  c.pExpected)
            << c.pExpected;
}

TEST_F(UserSettingsTest, TheFirstWrongMarkerTextIsShown)
{
    // Lines 19 and 264 hold the first two markers, line 583 does not.
    std::string text;
    for (int i = 1; i <= 926; ++i)
    {
        const std::string line = i == 19 ? "Resource text test 1" : i == 264 ? "Resource text test 2" : "x";
        text += line + "\n";
    }
    MakeFile("English.lng", text);
    qev::UserSettings* pSettings = Create();
    // The handler takes the texts from the test's folder before they are checked. The check itself
    // gets only the bare file name, which its message shows.
    CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->LoadLanguageFile(TextOf("English.lng"));
    pSettings->CheckLanguageFile(Qo_String("English.lng"));
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"INFO: Error while loading language file: TXT_TEXT_RES_TEST_2 "
                                                        "(line 583 in 'English.lng' should be\nResource text test "
                                                        "3\nbut is\nx\n"});
}

TEST_F(UserSettingsTest, TheShippedLanguageFileHoldsItsMarkers)
{
    qev::UserSettings* pSettings = Create();
    pSettings->ApplyLanguageFile();
    // A wrong marker would have queued a message box. With none shown after the queue has run, the
    // markers of the shipped file are where the check looks for them.
    EXPECT_TRUE(ShownMessages().empty());
    CGUILocalisationHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetLocalisationHandler();
    EXPECT_EQ(ToUtf8(pHandler->GetText(914)), "Resource text test 5");
    EXPECT_EQ(ToUtf8(pHandler->GetText(6)), "OK");
}

TEST_F(UserSettingsTest, AMissingLanguageFileFallsBackToEnglish)
{
    qev::UserSettings* pSettings = Create();
    pSettings->SetLanguageFile(Qo_String("Missing.lng"));
    pSettings->Save();
    pSettings->ApplyLanguageFile();
    const std::string folder = ToUtf8(EditorPaths::GetResourcesDirectory()) + "LanguageFiles/";
    const std::vector<std::string> messages = ShownMessages();
    ASSERT_FALSE(messages.empty());
    // The failed loading may log lines of its own first, so only the last message is compared. It
    // names the missing file, the folder searched and the file used in its place.
    EXPECT_EQ(messages.back(), "INFO: Error while loading language file: Could not load language file\nMissing.lng"
                               "\nlocated in\n" +
                                   folder + "\nThe default language file\nEnglish.lng\nwill be used instead!\n");
    // The fallback also replaces the name in the settings and leaves them unsaved, so the missing
    // file is not asked for again.
    EXPECT_EQ(ToUtf8(pSettings->GetLanguageFile()), "English.lng");
    EXPECT_FALSE(pSettings->IsSaved());
    // The first marker shows that the English texts were really loaded and not just named in the
    // settings.
    EXPECT_EQ(ToUtf8(CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(19)),
              "Resource text test 1");
}

} // namespace
