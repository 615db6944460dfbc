/*
 * Checks the project settings: the file they are written to, the reading of files from older
 * versions, the rules for grid sizes and recent colours, the handling of export configurations,
 * and restoring from a snapshot. The fixture streams through a file in memory: WriteSettings gives
 * the bytes, ReadSettings resets the settings and reads bytes into them. A test may change the
 * text in between or have OlderFile build one for an earlier version. Some values of the file, the
 * ID generation mode and the controls pack, are kept by other managers of the workspace, so the
 * tests set and read them there.
 */
#include "OpenEditorTestSupport.h"

#include "CGUIObject.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "CGUITableModel.h"
#include "ControlsPackManager.h"
#include "ExportConfiguration.h"
#include "ObjectIDManager.h"
#include "QEVDialogManager.h"
#include "WorkspaceSettings.h"
#include "WorkspaceStreamReaderXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using qev::ExportConfiguration;
using qev::WorkspaceSettings;

class WorkspaceSettingsTest : public OpenEditorTest
{
protected:
    // Asks the workspace on every call, so a call after ResetSettings sees the settings the
    // workspace holds then.
    WorkspaceSettings& Settings() { return *Workspace().GetSettings(); }

    std::string WriteSettings()
    {
        // The settings are not handed the writer: WriteToStream takes no such argument. The writer
        // therefore has to exist and have its file before the call, though it seems unused after
        // that.
        CGUIStreamWriterXML writer;
        qev::MemFile file(Qo_String("demo.qvp"));
        writer.SetStreamingFile(&file);
        Settings().WriteToStream(false);
        return BytesOf(file);
    }

    // Into fresh settings, as the open reads the file behind its header.
    void ReadSettings(const std::string& bytes)
    {
        // The reset comes first so that a key missing in the file shows its default and not a
        // value left from before. It does not cover the ID generation mode, which the test of
        // older files sets back itself.
        Workspace().ResetSettings();
        qev::WorkspaceStreamReaderXML reader;
        // The reader gets a bare pointer, so pFile has to live until the reading is done.
        auto pFile = FileOf(bytes);
        reader.SetStreamingFile(pFile.get());
        Settings().ReadFromStream();
    }

    // The tags of the file's lines, in order.
    static std::vector<std::string> TagsOf(const std::string& text)
    {
        std::vector<std::string> tags;
        // Goes line by line. From <GridXSize>20</GridXSize> the closing bracket at index 10 leaves
        // the 9 characters GridXSize. A closing tag on a line of its own is kept with its slash,
        // as in /Settings.
        for (size_t at = 0; at < text.size();)
        {
            const size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            if (line.size() > 2 && line[0] == '<')
                tags.push_back(line.substr(1, line.find('>') - 1));
            // A last line without a line break ends the loop here; without this case, npos plus
            // one would wrap to 0 and start over.
            at = end == std::string::npos ? text.size() : end + 1;
        }
        return tags;
    }
    // The line break at the end is part of the element. TagsOf relies on it to find one element
    // per line, and a search for an element matches up to the end of its line.
    static std::string Element(const std::string& tag, const std::string& value)
    {
        return "<" + tag + ">" + value + "</" + tag + ">\n";
    }
    // Replaces the first occurrence. If there is none, the test fails but the text comes back
    // unchanged; a fatal assertion is not possible in a function that returns a value.
    static std::string Replace(std::string text, const std::string& from, const std::string& to)
    {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    // A settings file of an older version with the keys that version has,
    // each with a value that tells it apart.
    static std::string OlderFile(int version)
    {
        // Each condition below brings in or drops keys by version. For example, version 26 has the
        // old export keys, the endianess, the recent colours and the image format, but neither a
        // font format nor the statistics switch.
        std::string text = "<Settings>\n" + Element("FileVersion", std::to_string(version)) +
                           Element("WorkspaceName", "old") + Element("ActiveImageSet", "Img") +
                           Element("ActiveTextLanguageSet", "Lang") + Element("ActiveTextRefLanguageSet", "Ref") +
                           Element("ActiveTextFontSet", "") + Element("ActiveTextRefFontSet", "") +
                           Element("ActiveFontSet", "Fnt") + Element("ActiveSoundSet", "Snd") +
                           Element("ActiveGenResSet", "Gen") + Element("ActivePropertySet", "Prop") +
                           Element("ActiveDialog", "Ignored") + Element("ExportPath", "out") +
                           Element("ImportPath", "in") + Element("ControlsPackFolderName", "dark") +
                           Element("LanguageSeparator", ",") + Element("OverwriteLanguages", "true");
        // Up to version 32 the settings file itself holds the export options; the tests expect to
        // find them in the active export configuration after the read.
        if (version < 33)
            text += Element("ExportHeader", "true") + Element("ExportHeaderSimulation", "false") +
                    Element("ExportFile", "true") + Element("ExportFileSimulation", "false") +
                    Element("DefaultExportStreamingMode", "1") + Element("ExportResourcePathPrefix", "res") +
                    Element("ExportBackgroundColor", "0xFF102030") + Element("ExportBackgroundEnabled", "false") +
                    Element("StandardResourcesEnabled", "false");
        text += Element("DetectCorruptedDialogs", "false");
        if (version < 25)
            text += Element("GridEnabled", "true");
        // The height of 1 is deliberately below the smallest size accepted, so a read must keep
        // the default for it while taking the 8.
        text += Element("GridXSize", "8") + Element("GridYSize", "1");
        if (version < 33)
            text += Element("ScreenWidthSize", "480") + Element("ScreenHeightSize", "272");
        text += Element("CopyIdenticalFiles", "false");
        if (version >= 21 && version <= 33)
            text += Element("FileEndianess", "1") + Element("FileAlignment", "3");
        if (version < 33)
            text += Element("PreProcessingEnabled", "true") + Element("PostProcessingEnabled", "false") +
                    Element("FlashingScriptEnabled", "true") + Element("PreProcessingScriptPath", "pre.sh") +
                    Element("PostProcessingScriptPath", "post.sh") + Element("FlashingScriptPath", "flash.sh");
        if (version >= 22 && version <= 26)
            text += Element("ConvertForRuneSetZBM", "true");
        if (version >= 23)
            text += Element("ReplaceDuplicates", "true");
        if (version >= 24)
        {
            text += "<RecentColors>\n";
            // The list has its full 32 entries. Just the first differs from the default, which is
            // enough to tell whether it was read.
            for (int i = 0; i < 32; ++i)
                text += Element("Color", i == 0 ? "0xFF00FF00" : "0xFF000000");
            text += "</RecentColors>\n";
        }
        if (version >= 26 && version < 33)
            text += Element("DefaultImageExportFormat", "3");
        if (version >= 29 && version <= 32)
            text += Element("DefaultFontExportFormat", "2");
        if (version >= 28)
            text += Element("ShowExportStatistics", "true");
        if (version >= 30)
            text += Element("IDGenerationMode", "2");
        if (version >= 31)
            text += Element("IDGenerationRule", "");
        if (version >= 32)
            text += Element("SimulatorSourcePath", "sim") + Element("UseCustomizedSimulator", "true") +
                    Element("CustomizedSimulator", "mine");
        // Stands before the configuration name although it came in a version later: the conditions
        // follow the order of the file, not that of the versions.
        if (version >= 35)
            text += Element("BackgroundImage", "");
        // Version 33 falls between the two forms: it gets neither the old export keys nor this
        // name. Its own test inserts the block of configurations instead.
        if (version >= 34)
            text += Element("ActiveExportConfigurationName", "Default");
        return text + "</Settings>\n";
    }
};

// Pins both the order of the tags and a choice of default values, so a key that is added, dropped
// or moved fails here first.
TEST_F(WorkspaceSettingsTest, FreshSettingsWriteTheDefaultsInTheFileOrder)
{
    const std::string text = WriteSettings();
    const std::vector<std::string> expectedTags = {
        "Settings", "FileVersion", "WorkspaceName", "ActiveImageSet", "ActiveTextLanguageSet",
        "ActiveTextRefLanguageSet", "ActiveTextFontSet", "ActiveTextRefFontSet", "ActiveFontSet", "ActiveSoundSet",
        "ActiveGenResSet", "ActivePropertySet", "ActiveDialog", "ExportPath", "ImportPath", "ControlsPackFolderName",
        "LanguageSeparator", "OverwriteLanguages", "DetectCorruptedDialogs", "GridXSize", "GridYSize",
        "CopyIdenticalFiles", "ReplaceDuplicates", "RecentColors"};
    std::vector<std::string> expected = expectedTags;
    // The list above breaks off after RecentColors, as the 32 colour tags are easier to add by
    // count than to spell out.
    expected.insert(expected.end(), 32, "Color");
    expected.insert(expected.end(), {"/RecentColors", "ShowExportStatistics", "IDGenerationMode", "IDGenerationRule",
                                     "SimulatorSourcePath", "UseCustomizedSimulator", "CustomizedSimulator",
                                     "SimulatorParameters", "BackgroundImage", "ActiveExportConfigurationName",
                                     "/Settings"});
    EXPECT_EQ(TagsOf(text), expected) << text;
    // The workspace was made with the project's name.
    for (const std::string& element :
         {Element("FileVersion", "36"), Element("WorkspaceName", "demo"), Element("LanguageSeparator", ";"),
          Element("GridXSize", "20"), Element("GridYSize", "20"), Element("CopyIdenticalFiles", "true"),
          Element("DetectCorruptedDialogs", "true"), Element("ActiveExportConfigurationName", "Default")})
        EXPECT_TRUE(Has(text, element)) << element;
    size_t colors = 0;
    // Counts the black entries. Together with the 32 colour tags found above, 32 hits mean that no
    // other colour is in a fresh list.
    for (size_t at = text.find(Element("Color", "0xFF000000")); at != std::string::npos;
         at = text.find(Element("Color", "0xFF000000"), at + 1))
        ++colors;
    EXPECT_EQ(colors, 32u);
}

// Sets a wide range of values away from their defaults, writes, reads and writes again. Comparing
// the two texts covers the keys that have no check of their own here.
TEST_F(WorkspaceSettingsTest, ACurrentFileReadsBackToTheSameFile)
{
    WorkspaceSettings& settings = Settings();
    settings.SetExportPath(Utf8Text("export"));
    settings.SetImportPath(Utf8Text("import"));
    settings.SetLanguageSeparator(Utf8Text("|"));
    settings.SetOverwriteLanguages(true);
    settings.SetDetectCorruptedDialogs(false);
    settings.SetGridSize(16, 12);
    settings.SetCopyIdenticalFiles(false);
    settings.SetReplaceDuplicates(true);
    settings.AddRecentColor(0xFF123456u);
    settings.SetShowExportStatistics(true);
    settings.SetSimulatorSourcePath(Utf8Text("sim"));
    settings.SetUseCustomizedSimulator(true);
    settings.SetCustomizedSimulator(Utf8Text("own"));
    settings.SetSimulatorParameters(Utf8Text("-x"));
    settings.StoreActiveDialog(Utf8Text("Main"));
    // These two values belong to other managers, yet the settings file carries them as
    // IDGenerationMode and ControlsPackFolderName.
    Workspace().GetObjectIDM()->SetIDGenerationMode(2);
    Workspace().GetControlsPackManager()->SetControlsPack(Utf8Text("dark"));
    const std::string text = WriteSettings();

    ReadSettings(text);
    EXPECT_FALSE(Settings().GetOlderVersion());
    EXPECT_EQ(Settings().GetGridXSize(), 16u);
    // The colour added stands in front, with the black of the default list behind it.
    EXPECT_EQ(Settings().GetRecentColor(0), 0xFF123456u);
    EXPECT_EQ(Settings().GetRecentColor(1), 0xFF000000u);
    // The active dialog is the workspace's to set while it opens.
    EXPECT_TRUE(Settings().GetActiveDialog().IsEmpty());
    // The file does contain the active dialog, but the read leaves it empty. It has to be stored
    // again, or the second text would differ in that one element.
    Settings().StoreActiveDialog(Utf8Text("Main"));
    EXPECT_EQ(WriteSettings(), text);
}

TEST_F(WorkspaceSettingsTest, FileVersionsBeyondTheCurrentOneAreLoggedOnceAndReadWhole)
{
    Settings().SetExportPath(Utf8Text("export"));
    // Just the number is raised, the layout stays that of version 36. The error line must
    // therefore be a notice that does not stop the read.
    const std::string text = Replace(WriteSettings(), Element("FileVersion", "36"), Element("FileVersion", "37"));
    m_Log.lines.clear();
    ReadSettings(text);
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: Workspace::ReadSettings: Incompatible file version. "
                                                     "Current version: 36, read version: 37.\n"}));
    EXPECT_EQ(ToUtf8(Settings().GetExportPath()), "export");
    EXPECT_EQ(ToUtf8(Settings().GetActiveExportConfigurationName()), "Default");
    // A newer file is not counted as an older one, so it does not get the mark that calls for a
    // save.
    EXPECT_FALSE(Settings().GetOlderVersion());
}

TEST_F(WorkspaceSettingsTest, FilesBeforeTheOldestVersionAreRefused)
{
    const std::string text = "<Settings>\n" + Element("FileVersion", "19") + Element("WorkspaceName", "x") +
                             "</Settings>\n";
    m_Log.lines.clear();
    // Caught by hand and not with EXPECT_THROW, because the content of the exception matters too:
    // it names neither a file nor an expected tag.
    try
    {
        ReadSettings(text);
        ADD_FAILURE() << "version 19 was read";
    }
    catch (const CGUIStreamingException& exception)
    {
        EXPECT_TRUE(exception.GetFileName().IsEmpty());
        EXPECT_TRUE(exception.GetExpectedTag().IsEmpty());
    }
    EXPECT_EQ(m_Log.lines,
              (std::vector<std::string>{"ERROR: Workspace::ReadSettings: Incompatible file version!Versions before 20 "
                                        "are not supported anymore. Current version is 36, read version is 19.\n"
                                        "To solve this problem, please run the QEV converter.\n"}));
    // The file does hold a name. That it did not arrive shows the refusal came right after the
    // version was read.
    EXPECT_TRUE(Settings().GetWorkspaceName().IsEmpty());
}

TEST_F(WorkspaceSettingsTest, OlderFilesReadTheKeysOfTheirVersion)
{
    // Has to exist before the files are read, so that the loop can see whether an existing dialog
    // becomes exported.
    Workspace().GetDialogManager()->CreateDialog(10.0f, 10.0f, Utf8Text("Main"), 0);
    struct Case
    {
        int version;
        bool bOldExportKeys;      // kept by the settings before version 33
        bool bEndianess;          // 21 to 33
        bool bReplaceDuplicates;  // from 23
        bool bRecentColors;       // from 24
        Qo_Int32 imageFormat;     // 26 to 32, else the default 1
        Qo_Int32 fontFormat;      // 29 to 32, else the default 1
        bool bShowStatistics;     // from 28
        int idMode;               // from 30, else the default 0
        bool bSimulator;          // from 32
    };
    // The versions lie on both sides of the points where keys come and go: 20 before the
    // endianess, 24 with the first colours, 26 with the image format, 32 as the last with the old
    // export keys. Version 33 has a test of its own.
    const Case cases[] = {
        {20, true, false, false, false, 1, 1, false, 0, false},
        {24, true, true, true, true, 1, 1, false, 0, false},
        {26, true, true, true, true, 3, 1, false, 0, false},
        {30, true, true, true, true, 3, 2, true, 2, false},
        {32, true, true, true, true, 3, 2, true, 2, true},
        {34, false, false, true, true, 1, 1, true, 2, true},
        {35, false, false, true, true, 1, 1, true, 2, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("version " + std::to_string(c.version));
        // The mode outlives the reset of the settings. Without this line a file without the key
        // could pass or fail by what an earlier round had read.
        Workspace().GetObjectIDM()->SetIDGenerationMode(0);
        ReadSettings(OlderFile(c.version));
        const WorkspaceSettings& settings = Settings();
        ExportConfiguration& config = Settings().GetActiveExportConfiguration();
        EXPECT_TRUE(settings.GetOlderVersion());
        EXPECT_EQ(ToUtf8(settings.GetWorkspaceName()), "old");
        EXPECT_EQ(ToUtf8(settings.GetActiveFontSet()), "Fnt");
        EXPECT_EQ(ToUtf8(settings.GetActiveTextRefLanguageSet()), "Ref");
        EXPECT_TRUE(settings.GetActiveDialog().IsEmpty());
        EXPECT_EQ(ToUtf8(settings.GetLanguageSeparator()), ",");
        EXPECT_FALSE(settings.GetDetectCorruptedDialogs());
        EXPECT_EQ(ToUtf8(Workspace().GetControlsPackManager()->GetCurrentPack()), "dark");
        // A size of 1 is ignored.
        EXPECT_EQ(settings.GetGridXSize(), 8u);
        EXPECT_EQ(settings.GetGridYSize(), 20u);
        EXPECT_FALSE(settings.GetCopyIdenticalFiles());
        EXPECT_EQ(config.GetExportHeader(), c.bOldExportKeys);
        EXPECT_EQ(config.GetStreamingMode(), c.bOldExportKeys ? 1 : 0);
        // The file says res, the configuration answers res/: a prefix that is not empty gets its
        // slash on the way in.
        EXPECT_EQ(ToUtf8(config.GetResourcePathPrefix()), c.bOldExportKeys ? "res/" : "");
        EXPECT_EQ(config.GetBackgroundEnabled(), !c.bOldExportKeys);
        // No key of OlderFile carries this value. It follows from the version alone: files before
        // 33 end up with 0, the later ones here with 1.
        EXPECT_EQ(config.GetExportVeltraFonts(), c.bOldExportKeys ? 0 : 1);
        // 480 comes from the old screen key, 240 is what a configuration has without one.
        EXPECT_EQ(config.GetScreenWidth(), c.bOldExportKeys ? 480 : 240);
        EXPECT_EQ(config.GetFlashingScriptEnabled(), c.bOldExportKeys);
        EXPECT_EQ(ToUtf8(config.GetPreProcessingScriptPath()), c.bOldExportKeys ? "pre.sh" : "");
        // Independent of the other export keys, as its range of 21 to 33 is another one. Version
        // 20 has those keys but not this one and so gives 0.
        EXPECT_EQ(config.GetFileEndianess(), c.bEndianess ? 1 : 0);
        EXPECT_EQ(settings.GetReplaceDuplicates(), c.bReplaceDuplicates);
        EXPECT_EQ(settings.GetRecentColor(0), c.bRecentColors ? 0xFF00FF00u : 0xFF000000u);
        EXPECT_EQ(config.GetDefaultImageExportFormat(), c.imageFormat);
        EXPECT_EQ(config.GetDefaultFontExportFormat(), c.fontFormat);
        EXPECT_EQ(settings.GetShowExportStatistics(), c.bShowStatistics);
        EXPECT_EQ(Workspace().GetObjectIDM()->GetIDGenerationMode(), c.idMode);
        EXPECT_EQ(ToUtf8(settings.GetCustomizedSimulator()), c.bSimulator ? "mine" : "");
        // OlderFile writes no such key for any version, so the value must stay empty throughout.
        EXPECT_TRUE(settings.GetSimulatorParameters().IsEmpty());
        // From 26 to 32 the project's dialogs all become exported here; the
        // open does it for older files.
        EXPECT_EQ(config.IsSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("Main")), c.version >= 26 && c.version <= 32);
        // Whatever the version, exactly one configuration exists afterwards, and it is called
        // Default.
        EXPECT_EQ(settings.GetExportConfigurationNames(), std::vector<Qo_String>{Utf8Text("Default")});
    }
}

TEST_F(WorkspaceSettingsTest, VersionThirtyThreeKeepsItsConfigurationsInsideAndDropsARepeatedName)
{
    // Builds one configuration whose width is the part that varies, so that the test can tell by
    // the width which block was kept.
    auto block = [](const std::string& width) {
        std::string text = "<Configuration>\n" + Element("FileVersion", "1") + Element("ScreenWidth", width) +
                           Element("ScreenHeight", "100") + Element("Resizable", "false") +
                           Element("ResourcePathPrefix", "") + Element("Images", "") + Element("Fonts", "") +
                           Element("Sounds", "") + Element("GeneralResources", "") + Element("DataPool", "DataPool") +
                           Element("Properties", "") + Element("Language", "") + "<ExportedSets>\n";
        // Each group states that no sets follow, which keeps the blocks short.
        for (const char* group : {"Images", "Fonts", "Sounds", "GenRes", "Languages", "Properties"})
            text += std::string("<") + group + ">\n" + Element("NumberOfSets", "0") + "</" + group + ">\n";
        text += "</ExportedSets>\n" + Element("BackgroundEnabled", "true") + Element("BackgroundColor", "0xFF000000") +
                Element("Dialog", "") + Element("ExportHeader", "false") + Element("ExportFile", "false") +
                Element("ExportStandardResources", "true") + Element("StreamingMode", "0") +
                Element("PreProcessingEnabled", "false") + Element("PostProcessingEnabled", "false") +
                Element("FlashingScriptEnabled", "false") + Element("PreProcessingScriptPath", "") +
                Element("PostProcessingScriptPath", "") + Element("FlashingScriptPath", "") +
                Element("DefaultImageExportFormat", "1") + Element("DefaultFontExportFormat", "1");
        return text + "</Configuration>\n";
    };
    // Three blocks under two names: Target comes twice, with the widths 111 and 222, and Small
    // once with 333.
    const std::string configurations = "<ExportConfigurations>\n" + Element("ActiveExportConfigurationName", "Target") +
                                       Element("ExportConfigurationsCount", "3") +
                                       Element("ExportConfigurationName", "Target") + block("111") +
                                       Element("ExportConfigurationName", "Target") + block("222") +
                                       Element("ExportConfigurationName", "Small") + block("333") +
                                       "</ExportConfigurations>\n";
    ReadSettings(Replace(OlderFile(33), "</Settings>", configurations + "</Settings>"));
    // The names come back sorted, not in the order of the file, where Target stands first.
    EXPECT_EQ(Settings().GetExportConfigurationNames(),
              (std::vector<Qo_String>{Utf8Text("Small"), Utf8Text("Target")}));
    EXPECT_EQ(ToUtf8(Settings().GetActiveExportConfigurationName()), "Target");
    // The first block of a name wins, so 111 stays and 222 is dropped. The dropped block still has
    // to be read to its end, or Small behind it would not arrive with its 333.
    EXPECT_EQ(Settings().GetExportConfiguration(Utf8Text("Target")).GetScreenWidth(), 111);
    EXPECT_EQ(Settings().GetExportConfiguration(Utf8Text("Small")).GetScreenWidth(), 333);
}

TEST_F(WorkspaceSettingsTest, GridSizesBelowTwoAreIgnoredOneByOne)
{
    // The workspace view, which draws the grid.
    CGUIObject* pView = m_pGui->GetObjectByID(345, false);
    ASSERT_NE(pView, nullptr);
    pView->SetInvisible(false);
    struct Case
    {
        Qo_UInt32 x, y;
        Qo_UInt32 expectedX, expectedY;
        bool bRedrawn;
    };
    // Width and height are judged one by one: 1 x 30 gives 20 x 30, as the width keeps its
    // default. The redraw goes by the values passed and not by those kept: 0 x 0 changes nothing
    // yet invalidates the view, while 20 x 20, equal to the present size, does not.
    const Case cases[] = {{1, 30, 20, 30, true},  {0, 0, 20, 20, true},  {5, 6, 5, 6, true},
                          {40, 1, 40, 20, true},  {20, 20, 20, 20, false}};
    for (const Case& c : cases)
    {
        Workspace().ResetSettings();
        // Clears what the reset may have invalidated. The assertion after it makes sure that a
        // mark found later comes from SetGridSize.
        pView->UpdateGeometry();
        ASSERT_FALSE(pView->IsInvalidated());
        Settings().SetGridSize(c.x, c.y);
        EXPECT_EQ(Settings().GetGridXSize(), c.expectedX) << c.x << "x" << c.y;
        EXPECT_EQ(Settings().GetGridYSize(), c.expectedY) << c.x << "x" << c.y;
        EXPECT_EQ(pView->IsInvalidated(), c.bRedrawn) << c.x << "x" << c.y;
    }
}

TEST_F(WorkspaceSettingsTest, RecentColorsKeepThirtyTwoMostRecentFirst)
{
    WorkspaceSettings& settings = Settings();
    settings.AddRecentColor(0xFF000000u);
    EXPECT_EQ(settings.GetRecentColor(1), 0xFF000000u);
    // Pushes out the whole initial list. Afterwards index k holds 0xFF000020 minus k: the last
    // colour added is at 0, the first one at 31.
    for (Qo_UInt32 i = 1; i <= 32; ++i)
        settings.AddRecentColor(0xFF000000u + i);
    EXPECT_EQ(settings.GetRecentColor(0), 0xFF000020u);
    EXPECT_EQ(settings.GetRecentColor(31), 0xFF000001u);
    // An index behind the last entry gives 0, which differs from the opaque black of an unused
    // entry.
    EXPECT_EQ(settings.GetRecentColor(32), 0u);
    // The colour already in front is not added a second time: index 1 still holds the one before
    // it.
    settings.AddRecentColor(0xFF000020u);
    EXPECT_EQ(settings.GetRecentColor(1), 0xFF00001Fu);
    // A colour further back is not moved: it is there twice.
    settings.AddRecentColor(0xFF000005u);
    // The colour stood at index 27, as 0x20 minus 27 is 5. The new entry moves it to 28 and drops
    // 0xFF000001 from the end, leaving 0xFF000002 as the last.
    EXPECT_EQ(settings.GetRecentColor(0), 0xFF000005u);
    EXPECT_EQ(settings.GetRecentColor(28), 0xFF000005u);
    EXPECT_EQ(settings.GetRecentColor(31), 0xFF000002u);
}

TEST_F(WorkspaceSettingsTest, ConfigurationsAreAddedRemovedRenamedAndSwitched)
{
    Workspace().GetDialogManager()->CreateDialog(10.0f, 10.0f, Utf8Text("Main"), 0);
    WorkspaceSettings& settings = Settings();
    // Gives the names in the order of the list, each followed by a blank, with a star behind the
    // active one. One comparison thus checks order, content and choice together.
    auto names = [&settings]() {
        std::string text;
        for (const Qo_String& name : settings.GetExportConfigurationNames())
            text += ToUtf8(name) + (name == settings.GetActiveExportConfigurationName() ? "*" : "") + " ";
        return text;
    };
    // The last configuration cannot be removed; the call is ignored without an error.
    settings.RemoveExportConfiguration(Utf8Text("Default"));
    EXPECT_EQ(names(), "Default* ");

    settings.GetActiveExportConfiguration().SetScreenWidth(640);
    settings.GetActiveExportConfiguration().SetStartDialog(Utf8Text("Main"));
    settings.AddExportConfiguration(Utf8Text("Copy"), Utf8Text("Default"));
    // No configuration is called None, so Fresh starts from the defaults with a width of 240, not
    // from the active one with its 640. The dialog that exists already is exported in it from the
    // start.
    settings.AddExportConfiguration(Utf8Text("Fresh"), Utf8Text("None"));
    EXPECT_EQ(names(), "Copy Default* Fresh ");
    EXPECT_EQ(settings.GetExportConfiguration(Utf8Text("Copy")).GetScreenWidth(), 640);
    EXPECT_EQ(settings.GetExportConfiguration(Utf8Text("Fresh")).GetScreenWidth(), 240);
    EXPECT_TRUE(settings.GetExportConfiguration(Utf8Text("Fresh")).IsSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("Main")));

    // Copy took over the start dialog together with the width. Switching to it makes that dialog
    // the active one of the settings.
    settings.SetActiveExportConfigurationName(Utf8Text("Copy"));
    EXPECT_EQ(ToUtf8(settings.GetActiveDialog()), "Main");
    // The active name follows a rename of the active configuration. If it stayed at Copy, the name
    // would point at nothing. A rename of an unknown name is ignored.
    settings.RenameExportConfiguration(Utf8Text("Copy"), Utf8Text("Renamed"));
    settings.RenameExportConfiguration(Utf8Text("Missing"), Utf8Text("Other"));
    EXPECT_EQ(names(), "Default Fresh Renamed* ");
    EXPECT_EQ(settings.GetActiveExportConfiguration().GetScreenWidth(), 640);
    // Removing the active configuration passes the role to Default, the first of those left.
    settings.RemoveExportConfiguration(Utf8Text("Renamed"));
    EXPECT_EQ(names(), "Default* Fresh ");
    settings.RemoveExportConfiguration(Utf8Text("Missing"));
    EXPECT_EQ(names(), "Default* Fresh ");

    // The loop below checks the inactive configuration as well as the active one, since a change
    // to the active one alone would be easy to mistake for success.
    settings.SetSetExportedInAllConfigurations(qev::EXPORT_SET_DIALOGS, Utf8Text("Main"), false);
    for (const char* name : {"Default", "Fresh"})
        EXPECT_FALSE(settings.GetExportConfiguration(Utf8Text(name)).IsSetExported(qev::EXPORT_SET_DIALOGS,
                                                                                  Utf8Text("Main")))
            << name;

    // An active name without a configuration gets a default one.
    settings.SetActiveExportConfigurationName(Utf8Text("New"));
    EXPECT_TRUE(settings.HasExportConfiguration(Utf8Text("New")));
    EXPECT_EQ(settings.GetActiveExportConfiguration().GetScreenWidth(), 240);
}

TEST_F(WorkspaceSettingsTest, RenamedDialogsKeepTheirExportedStateInEveryConfiguration)
{
    qev::QEVDialogManager* pDialogs = Workspace().GetDialogManager();
    pDialogs->CreateDialog(10.0f, 10.0f, Utf8Text("Main"), 0);
    pDialogs->CreateDialog(10.0f, 10.0f, Utf8Text("Setup"), 0);
    WorkspaceSettings& settings = Settings();
    settings.AddExportConfiguration(Utf8Text("Other"), Qo_String());
    // This call and the next give Default an uneven state: Setup exported, Main not. A rename that
    // simply exported everything would then be noticed at Main.
    settings.GetActiveExportConfiguration().SynchronizeSets(false, Qo_String(), Qo_String());
    settings.GetActiveExportConfiguration().SetSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("Setup"), true);
    pDialogs->RenameDialog(Utf8Text("Setup"), Utf8Text("Options"));
    // The dialog manager has the new name already. The pair of names passed here lets the
    // configurations carry the state of Setup over to Options.
    settings.SynchronizeAllExportConfigurations(Utf8Text("Setup"), Utf8Text("Options"));
    for (const char* name : {"Default", "Other"})
    {
        const ExportConfiguration& config = settings.GetExportConfiguration(Utf8Text(name));
        // Still two rows: the renamed dialog takes the place of the old one and does not come as a
        // third.
        EXPECT_EQ(config.GetSetModel(qev::EXPORT_SET_DIALOGS)->GetRowCount(), 2u) << name;
        EXPECT_TRUE(config.IsSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("Options"))) << name;
    }
    EXPECT_FALSE(settings.GetExportConfiguration(Utf8Text("Default")).IsSetExported(qev::EXPORT_SET_DIALOGS,
                                                                                   Utf8Text("Main")));
}

TEST_F(WorkspaceSettingsTest, ASnapshotRestoresEverySettingAndConfiguration)
{
    WorkspaceSettings& settings = Settings();
    settings.SetExportPath(Utf8Text("export"));
    settings.SetGridSize(10, 12);
    settings.AddRecentColor(0xFFABCDEFu);
    settings.AddExportConfiguration(Utf8Text("Target"), Qo_String());
    settings.GetExportConfiguration(Utf8Text("Target")).SetScreenWidth(800);
    settings.SetActiveExportConfigurationName(Utf8Text("Target"));
    // GetAttributes returns what the last WriteAttributes recorded, so this call has to come first
    // and after the changes the snapshot should hold.
    settings.WriteAttributes();
    // A copy, so that nothing the settings record later can reach the snapshot.
    const qev::AttributeVector snapshot = settings.GetAttributes();
    ASSERT_FALSE(snapshot.empty());
    EXPECT_EQ(ToUtf8(snapshot.front().tag), "Settings");
    EXPECT_EQ(snapshot.front().type, qev::ATTRIBUTE_COMMENT_TAG);
    // The index is -1 throughout, also for the records that belong to lists such as the colours.
    for (const qev::AttributeRecord& record : snapshot)
        EXPECT_EQ(record.index, -1) << ToUtf8(record.tag);
    const std::string before = WriteSettings();

    settings.SetExportPath(Utf8Text("elsewhere"));
    settings.SetGridSize(30, 30);
    settings.AddRecentColor(0xFF111111u);
    // The other configuration is made active first, then Target is removed. The restore thus has
    // to create a configuration again, not merely switch back to it.
    settings.SetActiveExportConfigurationName(Utf8Text("Default"));
    settings.RemoveExportConfiguration(Utf8Text("Target"));
    settings.ReadAttributes(snapshot);
    EXPECT_EQ(WriteSettings(), before);
    // Checked apart from the text, because the settings file holds the name of the active
    // configuration but not the configurations themselves.
    EXPECT_EQ(settings.GetExportConfigurationNames(),
              (std::vector<Qo_String>{Utf8Text("Default"), Utf8Text("Target")}));
    EXPECT_EQ(settings.GetActiveExportConfiguration().GetScreenWidth(), 800);
}

TEST_F(WorkspaceSettingsTest, ASnapshotThatBreaksOffIsLoggedAndChangesNothing)
{
    WorkspaceSettings& settings = Settings();
    settings.SetExportPath(Utf8Text("export"));
    settings.AddExportConfiguration(Utf8Text("Target"), Qo_String());
    settings.WriteAttributes();
    const qev::AttributeVector snapshot = settings.GetAttributes();
    // The present state now differs from the snapshot in the export path and in the active
    // configuration, so even a partly applied restore would change the text.
    settings.SetExportPath(Utf8Text("now"));
    settings.SetActiveExportConfigurationName(Utf8Text("Target"));
    const std::string now = WriteSettings();

    struct Case
    {
        const char* what;
        qev::AttributeVector records;
    };
    // Without its last three records the snapshot is sound for most of its length. The failure
    // shows up late, when many values have been read already, and still none may be kept.
    qev::AttributeVector cut(snapshot.begin(), snapshot.end() - 3);
    qev::AttributeVector retyped = snapshot;
    // Here the failure comes near the start, at the third record, whose type no longer fits the
    // value expected there.
    retyped[2].type = qev::ATTRIBUTE_BOOL;
    const Case cases[] = {{"cut before its end", cut}, {"a record of another kind", retyped}, {"empty", {}}};
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        settings.ReadAttributes(c.records);
        // The failure is reported by this one log line and not by an exception, so the caller goes
        // on with the settings it had.
        EXPECT_EQ(m_Log.lines,
                  std::vector<std::string>{"ERROR: WorkspaceSettings::ReadAttributes: failed to restore settings.\n"})
            << c.what;
        EXPECT_EQ(WriteSettings(), now) << c.what;
        EXPECT_EQ(settings.GetExportConfigurationNames(),
                  (std::vector<Qo_String>{Utf8Text("Default"), Utf8Text("Target")}))
            << c.what;
    }
}

} // namespace
