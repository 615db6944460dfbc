/*
 * Tests how the player's GUI root sets itself up from a configuration and how it answers drawing,
 * debugging keys and API calls. A test writes its resource files first, then Build writes and
 * loads the configuration, publishes the configurator through a static setter and constructs
 * CMyGUI, which loads the project inside its constructor. Results are read from the object tree,
 * the captured log, files in a temporary folder and the calls kept by a recording graphics back
 * end. The registry and what hangs on it are shared by the whole process, so TearDown undoes what
 * a test changed there.
 */
#include "CGUICallAPICmd.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIDataPool.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIGeometryObject.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIProfiler.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamReader.h"
#include "CGUITrace.h"
#include "CMyGUI.h"
#include "Configurator.h"
#include "ExportedFiles.h"
#include "FixedWidthFntWrap.h"
#include "LogCapture.h"
#include "NestedStreamText.h"
#include "NSmartPtrSharedPtr.h"
#include "PartStream.h"
#include "PlayerConfigText.h"
#include "RecordingGfxWrap.h"
#include "Screenshot.h"
#include "TempResourceFolder.h"
#include "TempWorkingFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
const char* const CONFIG_FILE = "RavelrunConfig.xml";
const std::string NO_DIALOG = "ERROR: StreamGUI: No dialog name configured.\n";

// A configuration of nothing but the start dialog, in XML.
PlayerConfig DialogOnly(const std::string& dialog)
{
    // The empty names keep the resource lists out of the log. With an empty dialog as well, a
    // build logs NO_DIALOG and nothing more, which lets tests compare the whole log.
    PlayerConfig config;
    config.resourcePathPrefix = "";
    config.animations = config.images = config.fonts = config.sounds = config.generalResources = "";
    config.dataPool = config.properties = config.language = "";
    config.dialog = dialog;
    // Mode 0 selects the XML reader, so files written for these tests need the suffix .xml.
    config.streamingMode = 0;
    return config;
}

// The start dialog of the tests: a composite 100 holding a geometry object
// 101.
std::string StartDialogText()
{
    // The tree lives just long enough to be turned into text. The child is attached through its
    // first constructor argument, so no pointer to it is kept here.
    CGUICompositeObject dialog(nullptr, 0, 0, 200, 100, 100);
    new CGUIGeometryObject(&dialog, 10, 10, 50, 20, 0xFF00FF00u, 5, 1.0f, true, 101);
    return DialogFileText(dialog);
}

// The GUI root over a recording back end of 320 x 240, built from a
// configuration file in a folder of its own, with the log captured.
class CRavelrunGUITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The trace outlives the fixture and holds the address of a member, so TearDown has to
        // remove the observer again.
        Registry()->GetTrace()->AddObserver(&log);
        // The back end is reached through the registry from here on, and TearDown deletes it
        // there. The size matches the root made in Build.
        pGfx = new RecordingGfxWrap(320, 240);
    }
    void TearDown() override
    {
        // The root goes first, while the back end and the resource manager it worked with still
        // exist.
        gui.reset();
        // The static setter was given the address of a fixture member, which would dangle in the
        // next test.
        NRavelrun::CRavelrunGUI::SetConfigurator(nullptr);
        CGUIResourceManager* pResources = Registry()->GetResourceManager();
        // Building with a configuration of version 4 or later turns both flags on in the shared
        // resource manager. Left on, they would change the file names that a later test opens.
        pResources->SetFileSuffixFlag(false);
        pResources->SetUseFilePrefix(false);
        // AFailureAfterTheDialogDeletesTheTreeAndPassesOn has already deleted the back end by the
        // time it gets here.
        if (Registry()->HasGfxWrap())
            Registry()->DeleteGfxWrap();
        Registry()->GetTrace()->RemoveObserver(&log);
    }

    static CGUIComponentRegistry* Registry() { return CGUIComponentRegistry::GetInstance(); }

    // Loads the configuration, publishes it and builds the root.
    void Build(const PlayerConfig& config)
    {
        folder.Write(CONFIG_FILE, PlayerConfigText(config));
        ASSERT_TRUE(configurator.LoadConfiguration(CONFIG_FILE));
        // Must come before the root is made, because the constructor takes its settings from the
        // published configurator. Without one the root stays empty.
        NRavelrun::CRavelrunGUI::SetConfigurator(&configurator);
        // Drops whatever loading the configuration logged, so the tests see the lines of the
        // root's constructor and what follows.
        log.lines.clear();
        gui = std::make_unique<CMyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 0);
    }

    // Compares whole lines, so the argument needs the closing line break. LoggedPart accepts any
    // piece of a line.
    bool Logged(const std::string& line) const
    {
        return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
    }
    bool LoggedPart(const std::string& part) const
    {
        return std::any_of(log.lines.begin(), log.lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    LogCapture log;
    // Not an owner: the registry deletes the object, so the pointer is valid only until
    // DeleteGfxWrap.
    RecordingGfxWrap* pGfx = nullptr;
    TempResourceFolder folder;
    Configurator configurator;
    // Tests that build more than once reset this first. Assigning a new root would construct it
    // while the old one is still alive, and the root is a single instance reached through
    // CGUI::GetInstance.
    std::unique_ptr<CMyGUI> gui;
};
} // namespace

TEST_F(CRavelrunGUITest, WithoutAConfigurationTheRootStaysEmpty)
{
    // Bypasses Build, so no configurator is published. The values below are therefore the root's
    // own defaults: an enabled, opaque white background and no focus.
    gui = std::make_unique<CMyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 0);
    EXPECT_EQ(gui->GetChildCount(), 0u);
    EXPECT_EQ(gui->GetStreamReader(), nullptr);
    EXPECT_TRUE(gui->IsBackgroundEnabled());
    EXPECT_EQ(gui->GetBackgroundColor(), 0xFFFFFFFFu);
    EXPECT_FALSE(gui->IsFocussable());
    EXPECT_TRUE(log.lines.empty());
}

// Modes 0 and 1 give a reader, 2 is reported as unknown, and 5 gives no reader without a word
// about it. The missing dialog name is logged in all four cases, so a failed choice of reader does
// not stop the constructor.
TEST_F(CRavelrunGUITest, TheStreamingModeChoosesTheReader)
{
    struct Case
    {
        int mode;
        const char* suffix; // of the held reader; null: none made
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, ".xml", {NO_DIALOG}},
        {1, ".bin", {NO_DIALOG}},
        {2, nullptr, {"ERROR: unknown file-type.\n", NO_DIALOG}},
        {5, nullptr, {NO_DIALOG}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        // Destroys the previous case's root before Build constructs the next one.
        gui.reset();
        PlayerConfig config = DialogOnly("");
        config.streamingMode = c.mode;
        Build(config);
        EXPECT_EQ(log.lines, c.lines);
        // The factory manager is told the configured mode even when no reader was made for it.
        EXPECT_EQ(Registry()->GetFactoryManager()->GetStreamingMode(), c.mode);
        CGUIStreamReader* pReader = gui->GetStreamReader();
        if (c.suffix == nullptr)
        {
            EXPECT_EQ(pReader, nullptr);
            continue;
        }
        ASSERT_NE(pReader, nullptr);
        EXPECT_EQ(ToUtf8(pReader->GetFileSuffix()), c.suffix);
        // It is the current reader for every later load.
        EXPECT_EQ(CGUIStreamReader::GetInstance(), pReader);
    }
}

TEST_F(CRavelrunGUITest, TheProjectIsLoadedAndTheStartDialogIsTheOnlyChild)
{
    folder.Write("Start.xml", StartDialogText());
    DataPoolFile dataPool;
    DataPoolFileEntry entry;
    // 101 is the geometry object inside the start dialog, so the pool entry refers to an object of
    // the same project.
    entry.observers = {101};
    entry.values = {CGUIValue(42)};
    dataPool.entries = {entry};
    folder.Write("pool.xml", DataPoolFileText(dataPool));
    PlayerConfig config = DialogOnly("Start");
    // Version 6: the reader's suffix is added (a data-pool file has no kind
    // prefix).
    config.dataPool = "pool";
    // Written as text in the configuration and expected back as a number with the alpha in the top
    // byte.
    config.backgroundColor = "0x80FF0000";
    Build(config);

    // The streamed part of a gtest check is evaluated only on failure, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    ASSERT_EQ(gui->GetChildCount(), 1u);
    EXPECT_EQ(gui->GetChild(0)->GetObjectID(), 100);
    EXPECT_NE(gui->GetObjectByID(101, false), nullptr);
    CGUIValue value;
    // The single entry of the pool file is read back under ID 1. Finding 42 there shows that the
    // pool was loaded by the constructor.
    CGUIDataPool::Get(1, value, 0, 0);
    EXPECT_EQ(value.ToInt(), 42);
    EXPECT_EQ(gui->GetBackgroundColor(), 0x80FF0000u);
    EXPECT_TRUE(gui->IsFocussable());
    // The first turn draws the whole screen.
    EXPECT_EQ(pGfx->Areas(), (std::vector<std::string>{"0,0,320,240"}));
    // Loading again replaces the dialog.
    gui->StreamGUI();
    // The count would be 2 if the earlier dialog stayed beside the new one.
    EXPECT_EQ(gui->GetChildCount(), 1u);
}

TEST_F(CRavelrunGUITest, TheConfiguredResourcePathReplacesTheOneGiven)
{
    std::filesystem::create_directories(folder.PathOf("export"));
    // The dialog exists only in the subfolder, so the single child checked at the end proves that
    // the configured path was used for the load.
    folder.Write("export/Start.xml", StartDialogText());
    PlayerConfig config = DialogOnly("Start");
    config.resourcePathPrefix = folder.PathOf("export");
    Build(config);
    // The prefix is configured without a closing slash, and the resource path ends in one.
    EXPECT_EQ(ToUtf8(Registry()->GetResourceFileHandler()->GetResourcePath()), folder.PathOf("export") + "/");
    EXPECT_EQ(gui->GetChildCount(), 1u);
}

// No file of these names exists, so the failed open is logged, and the name quoted there shows
// what was looked for. For "pics", version 3 opens it as it stands, while versions 4 and 6 open
// "images_" + "pics" + ".xml".
TEST_F(CRavelrunGUITest, FromVersion4TheListNamesGetTheirPrefixAndTheReadersSuffix)
{
    struct Case
    {
        int version;
        bool flags;
        const char* openedName;
    };
    // The quotes belong to the searched text. Without them "pics" would also match inside
    // "images_pics.xml".
    const Case cases[] = {{3, false, "'pics'"}, {4, true, "'images_pics.xml'"}, {6, true, "'images_pics.xml'"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("version " + std::to_string(c.version));
        gui.reset();
        CGUIResourceManager* pResources = Registry()->GetResourceManager();
        // Clears what the previous case switched on, so the flags checked after Build come from
        // this version alone.
        pResources->SetFileSuffixFlag(false);
        pResources->SetUseFilePrefix(false);
        PlayerConfig config = DialogOnly("");
        config.version = c.version;
        config.images = "pics";
        Build(config);
        pResources = Registry()->GetResourceManager();
        EXPECT_EQ(pResources->GetFileSuffixFlag(), c.flags);
        EXPECT_EQ(pResources->GetUseFilePrefix(), c.flags);
        EXPECT_TRUE(LoggedPart(c.openedName));
    }
}

TEST_F(CRavelrunGUITest, AStartDialogThatCannotBeLoadedLeavesTheBackgroundAlone)
{
    // The load fails with a log line rather than an exception: the constructor completes and the
    // root has no child.
    Build(DialogOnly("Missing"));
    EXPECT_EQ(gui->GetChildCount(), 0u);
    EXPECT_TRUE(Logged("ERROR: CGUIFactoryManager::LoadDialogFromFile: Could not open file 'Missing'.\n"));

    // An empty name is a different case from a missing file: no open is attempted, and the log
    // holds the one line about the name.
    gui.reset();
    Build(DialogOnly(""));
    EXPECT_EQ(log.lines, (std::vector<std::string>{NO_DIALOG}));
    EXPECT_EQ(gui->GetChildCount(), 0u);
}

// The limit is inclusive: a dialog of exactly MaxNestingDepth levels is shown. Far beyond it the
// load is refused and the root stays without a child.
TEST_F(CRavelrunGUITest, AStartDialogNestedDeeperThanTheLimitIsRefusedWithOneLine)
{
    struct Case
    {
        size_t depth;
        bool bShown;
    };
    const Case cases[] = {{CGUIFactoryManager::MaxNestingDepth, true}, {100000, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("depth " + std::to_string(c.depth));
        gui.reset();
        folder.Write("Start.xml", NestedCompositesFile<CGUIStreamWriterXML, CGUICompositeObject>(c.depth));
        Build(DialogOnly("Start"));
        ASSERT_EQ(gui->GetChildCount(), c.bShown ? 1u : 0u);
        std::vector<std::string> errors;
        // Keeps the error lines only, so other output of the load does not matter here.
        for (const std::string& line : log.lines)
            if (line.rfind("ERROR: ", 0) == 0)
                errors.push_back(line);
        if (c.bShown)
        {
            EXPECT_TRUE(errors.empty()) << errors.front();
            continue;
        }
        ASSERT_FALSE(errors.empty());
        // rfind with position 0 tests for a prefix. The message goes on with a line number, which
        // the test leaves open.
        EXPECT_EQ(errors.front().rfind("ERROR: CGUIFactoryManager::LoadDialogFromStream: The blocks nest deeper than "
                                       "256 levels at line ",
                                       0),
                  0u)
            << errors.front();
    }
}

// The dialog loads, then the constructor fails at its last step. C++ does not run the destructor
// of an object whose constructor throws, so the clean-up has to happen on the way out of the
// constructor.
TEST_F(CRavelrunGUITest, AFailureAfterTheDialogDeletesTheTreeAndPassesOn)
{
    folder.Write("Start.xml", StartDialogText());
    folder.Write(CONFIG_FILE, PlayerConfigText(DialogOnly("Start")));
    ASSERT_TRUE(configurator.LoadConfiguration(CONFIG_FILE));
    // The steps of Build are repeated here because the root is constructed as a temporary inside
    // EXPECT_THROW. The member gui stays empty.
    NRavelrun::CRavelrunGUI::SetConfigurator(&configurator);
    // Without a graphics back end the closing invalidation fails.
    Registry()->DeleteGfxWrap();
    EXPECT_THROW(CMyGUI(0.0f, 0.0f, 320.0f, 240.0f, 0), CGUIException);
    // Neither the root nor the current stream reader may outlive the failure. The reader's
    // accessor reports its absence by throwing, not by returning null.
    EXPECT_EQ(CGUI::GetInstance(), nullptr);
    EXPECT_THROW(CGUIStreamReader::GetInstance(), CGUIException);
}

TEST_F(CRavelrunGUITest, TheBackgroundIsFilledWithItsAlphaScaledByTheAlphaFactor)
{
    struct Case
    {
        bool enabled;
        const char* color;
        float factor;
        Qo_UInt32 expected; // the fill's colour; 0: nothing drawn
    };
    // The factor scales the alpha byte and leaves the colour bytes alone; the result is cut, not
    // rounded. 0x80 is 128, and half of it is 64, or 0x40. 0xFF is 255, and a quarter of it is
    // 63.75, which becomes 63, or 0x3F.
    const Case cases[] = {
        {true, "0x80FF0000", 1.0f, 0x80FF0000u},
        {true, "0x80FF0000", 0.5f, 0x40FF0000u},
        {true, "0xFF336699", 0.25f, 0x3F336699u},
        {false, "0xFF336699", 1.0f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.color) + " at " + std::to_string(c.factor));
        gui.reset();
        PlayerConfig config = DialogOnly("");
        config.backgroundEnabled = c.enabled;
        config.backgroundColor = c.color;
        Build(config);
        gui->UpdateGeometry();
        // Forgets the calls made while building, so the list below holds those of DoDraw alone.
        pGfx->calls.clear();
        pGfx->m_fCurrentAlphaFactor = c.factor;
        // The return value tells whether anything was drawn, which here depends on the background
        // being enabled.
        EXPECT_EQ(gui->DoDraw(), c.enabled);
        if (!c.enabled)
        {
            EXPECT_TRUE(pGfx->calls.empty());
            continue;
        }
        EXPECT_EQ(pGfx->calls, (std::vector<std::string>{"FilledRect 0,0,320,240"}));
        EXPECT_EQ(pGfx->GetForegroundColor(), c.expected);
    }
    pGfx->m_fCurrentAlphaFactor = 1.0f;
}

TEST_F(CRavelrunGUITest, TheDebuggingKeysSwitchTheProfilerAndTheFilteringAndAreNotConsumed)
{
    Build(DialogOnly(""));
    CGUIProfiler* pProfiler = Registry()->GetProfiler();
    // Line counts are checked against this starting value, so the test does not depend on how many
    // lines the profiler shows at first.
    const Qo_UInt32 uiLines = pProfiler->GetLineCount();

    // False means the key is not consumed. The first press of F2 turns two switches on and adds
    // three lines; the second press undoes both.
    EXPECT_FALSE(gui->DoKeyDown(GK_F2, 0));
    EXPECT_TRUE(pProfiler->GetSwitch(CGUIProfiler::CPU_LOAD));
    EXPECT_TRUE(pProfiler->GetSwitch(CGUIProfiler::TIMES));
    EXPECT_EQ(pProfiler->GetLineCount(), uiLines + 3);
    EXPECT_FALSE(gui->DoKeyDown(GK_F2, 0));
    EXPECT_FALSE(pProfiler->GetSwitch(CGUIProfiler::CPU_LOAD));
    EXPECT_FALSE(pProfiler->GetSwitch(CGUIProfiler::TIMES));
    EXPECT_EQ(pProfiler->GetLineCount(), uiLines);

    // F3 works the same way for the two memory switches, with four more lines.
    EXPECT_FALSE(gui->DoKeyDown(GK_F3, 0));
    EXPECT_TRUE(pProfiler->GetSwitch(CGUIProfiler::MEMORY));
    EXPECT_TRUE(pProfiler->GetSwitch(CGUIProfiler::MEMORY_BARS));
    EXPECT_EQ(pProfiler->GetLineCount(), uiLines + 4);
    EXPECT_FALSE(gui->DoKeyDown(GK_F3, 0));
    EXPECT_FALSE(pProfiler->GetSwitch(CGUIProfiler::MEMORY_BARS));
    EXPECT_EQ(pProfiler->GetLineCount(), uiLines);

    EXPECT_FALSE(gui->DoKeyDown(GK_F4, 0));
    EXPECT_TRUE(pProfiler->GetSwitch(CGUIProfiler::OUTLINE_AREAS));
    EXPECT_FALSE(gui->DoKeyDown(GK_F4, 0));
    EXPECT_FALSE(pProfiler->GetSwitch(CGUIProfiler::OUTLINE_AREAS));

    // The starting state is read, not assumed: F6 has to invert it and the second press has to
    // bring it back.
    const bool bFiltering = pGfx->GetImageFiltering();
    EXPECT_FALSE(gui->DoKeyDown(GK_F6, 0));
    EXPECT_EQ(pGfx->GetImageFiltering(), !bFiltering);
    EXPECT_FALSE(gui->DoKeyDown(GK_F6, 0));
    EXPECT_EQ(pGfx->GetImageFiltering(), bFiltering);

    // F7 has no function here. The log still holds just the line from Build, so none of the keys
    // above logged anything either.
    EXPECT_FALSE(gui->DoKeyDown(GK_F7, 0));
    EXPECT_EQ(log.lines, (std::vector<std::string>{NO_DIALOG}));
}

TEST_F(CRavelrunGUITest, F5ExportsTheWholeTreeOverAnEarlierExport)
{
    folder.Write("Start.xml", StartDialogText());
    Build(DialogOnly("Start"));
    TempWorkingFolder working;
    // Old content that has to disappear. The comparison with the whole text below would fail if
    // the export were appended or left a remainder behind.
    working.Write("export.xml", "an older export that is longer than nothing");
    EXPECT_FALSE(gui->DoKeyDown(GK_F5, 0));
    const std::string exported = working.Read("export.xml");
    // The reference is the same tree written directly, so the file must hold exactly that text.
    EXPECT_EQ(exported, WritePart(*gui, true));
    EXPECT_EQ(exported.rfind("<GUICompositeObject>\n<ControlClassID>", 0), 0u) << exported.substr(0, 80);
    EXPECT_NE(exported.find("<ObjectID>101</ObjectID>"), std::string::npos);
}

TEST_F(CRavelrunGUITest, F5LeavesWhatWasTypedIntoAPasswordFieldOutOfTheExport)
{
    // Must exist before the edit is made and until it is gone. Being a local, it is destroyed
    // before TearDown runs, hence the reset at the end of the test.
    FixedWidthFntWrap fonts;
    folder.Write("Start.xml", StartDialogText());
    Build(DialogOnly("Start"));
    // Attached to the root through the first argument, so it is part of the export and goes when
    // the root is reset.
    auto* pEdit = new CGUIEdit(gui.get(), 10, 40, 100, 20, Qo_String(""), CGUIEdit::AC_ALL, 102);
    pEdit->GetEditableText()->SetPasswordMode(true);
    pEdit->GetEditableText()->InsertText(Qo_String("hunter2"));
    // A design of the same tree holds the typed text.
    ASSERT_NE(WritePart(*gui, true).find("hunter2"), std::string::npos);

    TempWorkingFolder working;
    EXPECT_FALSE(gui->DoKeyDown(GK_F5, 0));
    const std::string exported = working.Read("export.xml");
    // Only the typed text is left out: the edit itself and its password mode are still exported.
    EXPECT_EQ(exported.find("hunter2"), std::string::npos);
    EXPECT_NE(exported.find("<ObjectID>102</ObjectID>"), std::string::npos);
    EXPECT_NE(exported.find("<PasswordMode>"), std::string::npos);
    // The field still holds the text after the export.
    EXPECT_EQ(ToUtf8(pEdit->GetEditableText()->GetEditText()), "hunter2");
    // The edit's text leaves while the fonts are there.
    gui.reset();
}

TEST_F(CRavelrunGUITest, F1WritesEachScreenshotUnderTheNextFreeName)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> present; // files at start
        std::vector<std::string> written; // after F1 twice
    };
    // The second case starts with the counter at 0 while numbers 0 and 1 are taken, so the first
    // press has to go on to 2 and the second to 3.
    const Case cases[] = {
        {"an empty folder", {}, {"screenshot_0.bmp", "screenshot_1.bmp"}},
        {"two there already", {"screenshot_0.bmp", "screenshot_1.bmp"}, {"screenshot_2.bmp", "screenshot_3.bmp"}},
    };
    Build(DialogOnly(""));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempWorkingFolder working;
        // The counter is shared by the process and would carry on from the previous case.
        ScreenshotCounter() = 0;
        for (const std::string& name : c.present)
            working.Write(name, "earlier");
        for (int i = 0; i < 2; ++i)
            EXPECT_FALSE(gui->DoKeyDown(GK_F1, 0));
        for (const std::string& name : c.written)
        {
            // The headers and 320 x 240 pixels of 4 bytes.
            const std::string bytes = working.Read(name);
            // 54 is the 14-byte file header plus the 40-byte info header of a BMP. With 307200
            // bytes of pixels the file has 307254.
            EXPECT_EQ(bytes.size(), 54u + 320 * 240 * 4) << name;
            EXPECT_EQ(bytes.substr(0, 2), "BM") << name;
        }
        // Files that were there before must keep their content.
        for (const std::string& name : c.present)
            EXPECT_EQ(working.Read(name), "earlier");
    }
    ScreenshotCounter() = 0;
}

TEST_F(CRavelrunGUITest, AScreenshotNameTakenByAFolderIsOneErrorLine)
{
    Build(DialogOnly(""));
    TempWorkingFolder working;
    ScreenshotCounter() = 0;
    // A folder in place of the file makes opening it for writing fail.
    std::filesystem::create_directory(working.PathOf("screenshot_0.bmp"));
    log.lines.clear();
    EXPECT_FALSE(gui->DoKeyDown(GK_F1, 0));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"ERROR: WriteBMPFile: Could not open 'screenshot_0.bmp' for writing.\n"}));
    // The counter does not move on when the write failed.
    EXPECT_EQ(ScreenshotCounter(), 0);
}

TEST_F(CRavelrunGUITest, TheApplicationHookKnowsTheExampleOnly)
{
    struct Case
    {
        const char* api;
        const char* parameter;
        const char* line;
    };
    // The name has to match exactly: another case or a trailing space makes it unknown. The third
    // line has two spaces before "and", one from the name and one from the message. The known
    // API's line leaves the parameter out.
    const Case cases[] = {
        {"Example", "anything", "INFO:  CallApplicationAPI called with API: Example \n"},
        {"example", "p1", "INFO:  CallApplicationAPI called with unknown API: example and Param: p1\n"},
        {"Example ", "", "INFO:  CallApplicationAPI called with unknown API: Example  and Param: \n"},
    };
    Build(DialogOnly(""));
    for (const Case& c : cases)
    {
        log.lines.clear();
        // The way dialogs call it: the call-API command on the GUI root.
        NSmartPtr::SharedPtr<CGUICommand> pCommand(new CGUICallAPICmd(Qo_String(c.api), Qo_String(c.parameter)));
        // Runs the command directly, without the command handler, so its log line is there when Do
        // returns.
        pCommand->Do();
        EXPECT_EQ(log.lines, (std::vector<std::string>{c.line})) << c.api;
    }
}
