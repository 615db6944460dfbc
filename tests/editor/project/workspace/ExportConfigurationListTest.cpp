/*
 * Checks how the workspace settings turn their export configurations into XML and back, and how a
 * configuration's set lists follow the project. WriteList and ReadList run the two directions
 * through in-memory files, while Block, List, Head and EmptySets put together records in older
 * layouts that the writer no longer produces. The tests share the workspace and m_Log of the base
 * fixture, so dialogs are created before the read or synchronisation that looks them up, and the
 * log is cleared before the step whose messages are compared. A successful read replaces the whole
 * list, which is why configurations are fetched again by name afterwards.
 */
#include "ModelProjectTestSupport.h"

#include "CGUIModelItem.h"
#include "CGUIStreamReaderXML.h"
#include "CGUITableModel.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "QEVDialogManager.h"
#include "WorkspaceSettings.h"
#include "WorkspaceStreamReaderXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using qev::ExportConfiguration;

// WriteList and ReadList work on the fixture's one workspace, so a list read in a test takes the
// place of what that test had set up. The static helpers only build text and touch no settings.
class ExportConfigurationListTest : public ModelProjectTest
{
protected:
    qev::WorkspaceSettings& Settings() { return *Workspace().GetSettings(); }

    std::string WriteList()
    {
        // The writer only has to be in scope while the settings write: WriteExportConfigurations
        // is handed the file and nothing else.
        CGUIStreamWriterXML writer;
        qev::MemFile file(Qo_String("ExportConfig.xml"));
        Settings().WriteExportConfigurations(&file);
        return BytesOf(file);
    }

    void ReadList(const std::string& bytes)
    {
        // Being a local, the reader is destroyed even when the read throws, and the next call
        // builds its own.
        qev::WorkspaceStreamReaderXML reader;
        // pFile holds the file until the function ends; the settings get a plain pointer to it for
        // the length of the call.
        auto pFile = FileOf(bytes);
        Settings().ReadExportConfigurations(pFile.get());
    }

    // A plain substring search: brackets and line breaks in the element must match the written
    // text exactly.
    static bool Has(const std::string& text, const std::string& element) { return text.find(element) != std::string::npos; }

    // A configuration block of an older record version, from a table of
    // the elements that version carries.
    static std::string Block(const std::vector<std::string>& elements)
    {
        std::string text = "<Configuration>\n";
        for (const std::string& element : elements)
            text += element + "\n";
        // Elements appear in the order of the vector, one per line, so a test sets a record's
        // layout by the order in which it appends them.
        return text + "</Configuration>\n";
    }
    // Each pair is a name and its finished block. The count is taken from blocks.size() and so
    // agrees with what follows; List(7, {{"Old", b}}) states version 7 and a count of 1. Tests
    // that need a wrong count write the header themselves.
    static std::string List(int version, const std::vector<std::pair<std::string, std::string>>& blocks)
    {
        std::string text = "<ExportConfigurations>\n<FileVersion>" + std::to_string(version) +
                           "</FileVersion>\n<ExportConfigurationsCount>" + std::to_string(blocks.size()) +
                           "</ExportConfigurationsCount>\n";
        for (const auto& block : blocks)
            text += "<ExportConfigurationName>" + block.first + "</ExportConfigurationName>\n" + block.second;
        return text + "</ExportConfigurations>\n";
    }
    // Ends without a line break because Block adds one after each element.
    static std::string EmptySets()
    {
        std::string text = "<ExportedSets>\n";
        // The dialogs are not among these six groups: their list is an element of its own, which
        // Head adds from version 9 on.
        for (const char* group : {"Images", "Fonts", "Sounds", "GenRes", "Languages", "Properties"})
            text += std::string("<") + group + ">\n<NumberOfSets>0</NumberOfSets>\n</" + group + ">\n";
        return text + "</ExportedSets>";
    }
    // The keys every version from 2 on has, up to the standard resources.
    static std::vector<std::string> Head(int version)
    {
        // These 14 elements are common to the versions built here. With the three after the
        // dialogs' list, Head gives 17 elements for versions 1 and 4, 18 for 7 and 8, and 19 for
        // 9; the version 9 case below relies on that size.
        std::vector<std::string> head = {"<ScreenWidth>480</ScreenWidth>", "<ScreenHeight>272</ScreenHeight>",
                                         "<Resizable>true</Resizable>", "<ResourcePathPrefix>res</ResourcePathPrefix>",
                                         "<Images>I</Images>", "<Fonts>F</Fonts>", "<Sounds>S</Sounds>",
                                         "<GeneralResources>G</GeneralResources>", "<DataPool>DataPool</DataPool>",
                                         "<Properties>P</Properties>", "<Language>L</Language>", EmptySets(),
                                         "<BackgroundEnabled>false</BackgroundEnabled>",
                                         "<BackgroundColor>0xFF112233</BackgroundColor>"};
        // The list has to stand between the background colour and the start dialog, so it is added
        // before the next three elements and not at the end.
        if (version >= 9)
            head.push_back("<Dialogs>\n<NumberOfDialogs>0</NumberOfDialogs>\n</Dialogs>");
        head.insert(head.end(), {"<Dialog>Main</Dialog>", "<ExportHeader>true</ExportHeader>",
                                 "<ExportFile>false</ExportFile>"});
        // Records below version 7 have no segment size, and the tests expect 0 for them.
        if (version >= 7)
            head.push_back("<SegmentSize>4096</SegmentSize>");
        return head;
    }
    // The two vectors must be different objects, since a vector may not insert a range of its own
    // elements.
    static void Append(std::vector<std::string>& to, const std::vector<std::string>& more)
    {
        to.insert(to.end(), more.begin(), more.end());
    }
};

TEST_F(ExportConfigurationListTest, TheDefaultOnlyListWritesEmptyModelsAndNoProfilingKeys)
{
    const std::string text = WriteList();
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // that the text begins with this header.
    EXPECT_EQ(text.rfind("<ExportConfigurations>\n<FileVersion>10</FileVersion>\n<ExportConfigurationsCount>1"
                         "</ExportConfigurationsCount>\n<ExportConfigurationName>Default</ExportConfigurationName>\n"
                         "<Configuration>\n<ScreenWidth>240</ScreenWidth>\n<ScreenHeight>320</ScreenHeight>\n",
                         0),
              0u)
        << text;
    for (const char* element : {"<NumberOfDialogs>0</NumberOfDialogs>", "<LayerCount>0</LayerCount>",
                                "<DataPool>DataPool</DataPool>", "<BackgroundColor>0xFF000000</BackgroundColor>",
                                "<FileAlignment>2</FileAlignment>", "<GfxWrap>1</GfxWrap>",
                                "<ExportQuality>2</ExportQuality>", "<PreferROM>true</PreferROM>",
                                "<ExportVeltraFonts>1</ExportVeltraFonts>"})
        EXPECT_TRUE(Has(text, element)) << element;
    // "<Font>" with its closing bracket does not match the "<Fonts>" elements the list does
    // contain. The two memory names go without brackets, so that either tag of the pair would be
    // caught.
    for (const char* element : {"MemoryUsageWarning", "MemoryUsageAlert", "<Font>", "<!--"})
        EXPECT_FALSE(Has(text, element)) << element;
    size_t groups = 0;
    // Moving on by one character after a hit is enough, as the element cannot overlap itself. Six
    // hits are one for each kind but the dialogs, whose count has its own element name.
    for (size_t at = text.find("<NumberOfSets>0</NumberOfSets>"); at != std::string::npos;
         at = text.find("<NumberOfSets>0</NumberOfSets>", at + 1))
        ++groups;
    EXPECT_EQ(groups, 6u);
    // 41 is the length of the two closing lines with their breaks: 17 for the configuration and 24
    // for the list. Nothing may follow them.
    EXPECT_EQ(text.substr(text.size() - 41), "</Configuration>\n</ExportConfigurations>\n");
}

TEST_F(ExportConfigurationListTest, WrittenConfigurationsReadBackAsTheyWere)
{
    for (const char* name : {"Main", "Setup"})
        Workspace().GetDialogManager()->CreateDialog(10.0f, 10.0f, Utf8Text(name), 0);
    Workspace().GetFontIDM()->AddID(8, Utf8Text("FNT_BODY"), false);
    // Synchronising with false adds a row for each of the two dialogs without marking it as
    // exported.
    Settings().GetExportConfiguration(Utf8Text("Default")).SynchronizeSets(false, Qo_String(), Qo_String());
    // Asking for an unknown name adds a configuration under it. The reference is used only up to
    // the write, because the read further down replaces the list.
    ExportConfiguration& target = Settings().GetExportConfiguration(Utf8Text("Target"));
    target.SynchronizeSets(false, Qo_String(), Qo_String());
    // The row for Setup has to exist already, which the synchronisation above sees to; marking a
    // name without a row would only log an error.
    target.SetSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("Setup"), true);
    target.SetStartDialog(Utf8Text("Setup"));
    target.SetScreenWidth(800);
    target.SetProfilingActive(true);
    target.SetMemoryUsageWarning(70);
    target.SetMemoryUsageAlert(90);
    target.SetProfilingFont(8);
    target.SetSegmentSize(512);
    target.SetExportVeltraSounds(2);
    target.SetFlashingScriptPath(Utf8Text("flash.sh"));
    target.SetAnimationSet(Utf8Text("Default"));
    // The six values all differ, and the line width of 104 is not the width of 100, so two fields
    // swapped on the way out or in would show.
    LayerInfo_t layer;
    layer.uiLayerID = 3;
    layer.uiWidth = 100;
    layer.uiLineWidth = 104;
    layer.uiHeight = 50;
    layer.uiColorFormat = 0x2000000;
    layer.uiBufferCount = 2;
    // The second layer keeps its default values, so the count of 2 also covers a layer nobody
    // filled in.
    target.SetLayers({layer, LayerInfo_t()});
    const std::string text = WriteList();
    // With profiling on, the two memory limits and the font follow each other directly. The
    // default list in the test above has none of the three.
    EXPECT_TRUE(Has(text, "<MemoryUsageWarning>70</MemoryUsageWarning>\n<MemoryUsageAlert>90</MemoryUsageAlert>\n"
                          "<Font>8</Font>"))
        << text;

    ReadList(text);
    EXPECT_EQ(Settings().GetExportConfigurationNames(), (std::vector<Qo_String>{Utf8Text("Default"), Utf8Text("Target")}));
    const ExportConfiguration& read = Settings().GetExportConfiguration(Utf8Text("Target"));
    EXPECT_FALSE(read.IsSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("Main")));
    EXPECT_TRUE(read.IsSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("Setup")));
    // Both dialogs have a row again although only Setup is exported: an unmarked set stays in the
    // list.
    EXPECT_EQ(read.GetSetModel(qev::EXPORT_SET_DIALOGS)->GetRowCount(), 2u);
    EXPECT_EQ(ToUtf8(read.GetStartDialog()), "Setup");
    EXPECT_EQ(read.GetScreenWidth(), 800);
    EXPECT_EQ(read.GetMemoryUsageWarning(), 70u);
    EXPECT_EQ(read.GetMemoryUsageAlert(), 90u);
    EXPECT_EQ(read.GetProfilingFont(), 8);
    EXPECT_EQ(read.GetSegmentSize(), 512u);
    EXPECT_EQ(read.GetExportVeltraSounds(), 2);
    EXPECT_EQ(ToUtf8(read.GetFlashingScriptPath()), "flash.sh");
    ASSERT_EQ(read.GetLayerCount(), 2u);
    const LayerInfo_t first = read.GetLayer(0);
    EXPECT_EQ(std::vector<Qo_UInt32>({first.uiLayerID, first.uiWidth, first.uiLineWidth, first.uiHeight,
                                      first.uiColorFormat, first.uiBufferCount}),
              std::vector<Qo_UInt32>({3, 100, 104, 50, 0x2000000, 2}));
    // The animation set is the export's business and is not stored.
    EXPECT_EQ(WriteList(), text);
}

// Each case builds a record in the layout of one version, reads it as the only configuration of a
// list and compares a few values. Elements that a version lacks must come out as defaults, and
// those it has must land in the right field.
TEST_F(ExportConfigurationListTest, OlderRecordVersionsReadTheirOwnLayout)
{
    // The project needs this dialog so that the cases can tell whether a record exports it.
    Workspace().GetDialogManager()->CreateDialog(10.0f, 10.0f, Utf8Text("Main"), 0);
    // Here each switch is followed directly by its path, with the byte order and alignment in
    // front. Version 1 has neither of those two and lists its three switches before its three
    // paths.
    const std::vector<std::string> scripts2 = {
        "<FileEndianess>1</FileEndianess>", "<FileAlignment>3</FileAlignment>",
        "<PreProcessingEnabled>true</PreProcessingEnabled>", "<PreProcessingScriptPath>pre</PreProcessingScriptPath>",
        "<PostProcessingEnabled>false</PostProcessingEnabled>", "<PostProcessingScriptPath>post</PostProcessingScriptPath>",
        "<FlashingScriptEnabled>false</FlashingScriptEnabled>", "<FlashingScriptPath>flash</FlashingScriptPath>"};
    // Profiling is on, yet no font element follows the limits, so the font check in the loop sees
    // the default and not a stored value.
    const std::vector<std::string> memory = {"<ROM>1</ROM>", "<RAM>2</RAM>", "<ProfilingActive>true</ProfilingActive>",
                                             "<MemoryUsageWarning>3</MemoryUsageWarning>",
                                             "<MemoryUsageAlert>4</MemoryUsageAlert>"};
    // GfxWrap is 3 because the default is 1: a record that carries the element gives 3, one
    // without it gives 1.
    const std::vector<std::string> wraps = {"<GfxWrap>3</GfxWrap>", "<FntWrap>1</FntWrap>",
                                            "<FTCacheSize>5</FTCacheSize>", "<FTMaxFaces>6</FTMaxFaces>"};
    const std::vector<std::string> formats = {"<DefaultImageExportFormat>3</DefaultImageExportFormat>",
                                              "<DefaultFontExportFormat>2</DefaultFontExportFormat>"};

    // One record and what must be read from it. The version goes into the list's header, and
    // elements must follow that version's layout.
    struct Case
    {
        const char* what;
        int version;
        std::vector<std::string> elements;
        // Expected for the images and the general resources alike, whether the record has one
        // switch for all standard resources or a key for each kind.
        Qo_Int32 standardMode;
        bool bMainExported;
        Qo_UInt32 segmentSize;
        Qo_Int32 imageFormat;
        Qo_UInt32 gfxWrap;
    };
    std::vector<Case> cases;
    {
        // Version 1: its own header, the script keys grouped by kind, no
        // memory keys at all.
        std::vector<std::string> e = {"<FileVersion>1</FileVersion>"};
        // The version 1 header stands inside the configuration, in front of the usual head; List
        // states the version a second time for the whole list.
        Append(e, Head(1));
        Append(e, {"<ExportStandardResources>false</ExportStandardResources>", "<StreamingMode>1</StreamingMode>",
                   "<PreProcessingEnabled>true</PreProcessingEnabled>",
                   "<PostProcessingEnabled>false</PostProcessingEnabled>",
                   "<FlashingScriptEnabled>false</FlashingScriptEnabled>",
                   "<PreProcessingScriptPath>pre</PreProcessingScriptPath>",
                   "<PostProcessingScriptPath>post</PostProcessingScriptPath>",
                   "<FlashingScriptPath>flash</FlashingScriptPath>"});
        Append(e, formats);
        // The single switch "false" turns into mode 0. The record has neither a segment size nor a
        // GfxWrap, which leaves 0 and 1.
        cases.push_back({"version 1", 1, e, 0, true, 0, 3, 1});
    }
    {
        std::vector<std::string> e = Head(4);
        Append(e, {"<ExportStandardResources>true</ExportStandardResources>", "<StreamingMode>1</StreamingMode>"});
        Append(e, scripts2);
        Append(e, formats);
        e.push_back("<ExportAllGlyphs>true</ExportAllGlyphs>");
        // Same expectations as for version 1 except that the switch is "true" here, which turns
        // into mode 1.
        cases.push_back({"version 4", 4, e, 1, true, 0, 3, 1});
    }
    // From version 5 on: the four standard-resource keys, the memory block
    // and the formats after it.
    auto fromVersion5 = [&](int version, const std::string& standardValue) {
        // Version 7 is given "false" and version 8 "2", so the same four keys are read once as
        // switches, with false becoming 0, and once as mode numbers.
        std::vector<std::string> e = Head(version);
        for (const char* key : {"Images", "Fonts", "Sounds", "GeneralResources"})
            e.push_back(std::string("<ExportVeltra") + key + ">" + standardValue + "</ExportVeltra" + key + ">");
        e.push_back("<StreamingMode>1</StreamingMode>");
        Append(e, scripts2);
        Append(e, memory);
        Append(e, wraps);
        Append(e, formats);
        Append(e, {"<ExportAllGlyphs>true</ExportAllGlyphs>", "<ExportQuality>0</ExportQuality>",
                   "<PreferROM>false</PreferROM>", "<LayerCount>0</LayerCount>"});
        return e;
    };
    cases.push_back({"version 7", 7, fromVersion5(7, "false"), 0, true, 4096, 3, 3});
    {
        const std::vector<std::string> e = fromVersion5(8, "2");
        cases.push_back({"version 8", 8, e, 2, true, 4096, 3, 3});
        // Version 9 brings the dialogs' own list: an empty one exports none.
        Case nine = cases.back();
        // The copy keeps the expectations of version 8, so only what version 9 changes is set
        // here.
        nine.what = "version 9";
        nine.version = 9;
        nine.elements = Head(9);
        // Takes over the version 8 record from behind its head. Head(8) has 18 elements, so the
        // copy starts at index 18, the ExportVeltraImages key, and the new head of 19 elements
        // takes the place of the old one.
        nine.elements.insert(nine.elements.end(), e.begin() + static_cast<long>(Head(8).size()), e.end());
        // Records before version 9 have no dialog list, and for them Main counts as exported.
        nine.bMainExported = false;
        cases.push_back(nine);
    }

    for (const Case& c : cases)
    {
        // Cleared for each case, so the check at the end of the loop sees only what this read
        // logged.
        m_Log.lines.clear();
        ASSERT_NO_THROW(ReadList(List(c.version, {{"Old", Block(c.elements)}}))) << c.what;
        const ExportConfiguration& read = Settings().GetExportConfiguration(Utf8Text("Old"));
        // Only "Old" is left: the configurations from before the read, among them the default one,
        // are gone.
        EXPECT_EQ(Settings().GetExportConfigurationNames().size(), 1u) << c.what;
        EXPECT_EQ(read.GetScreenHeight(), 272) << c.what;
        // The record holds "res"; the separator is added on the way in.
        EXPECT_EQ(ToUtf8(read.GetResourcePathPrefix()), "res/") << c.what;
        EXPECT_EQ(read.GetExportVeltraImages(), c.standardMode) << c.what;
        EXPECT_EQ(read.GetExportVeltraGeneralResources(), c.standardMode) << c.what;
        EXPECT_EQ(read.IsSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("Main")), c.bMainExported) << c.what;
        EXPECT_EQ(read.GetSegmentSize(), c.segmentSize) << c.what;
        EXPECT_EQ(ToUtf8(read.GetPreProcessingScriptPath()), "pre") << c.what;
        EXPECT_TRUE(read.GetPreProcessingEnabled()) << c.what;
        EXPECT_EQ(ToUtf8(read.GetFlashingScriptPath()), "flash") << c.what;
        EXPECT_EQ(read.GetDefaultImageExportFormat(), c.imageFormat) << c.what;
        EXPECT_EQ(read.GetGfxWrap(), c.gfxWrap) << c.what;
        // A version without the profiling font keeps the default one.
        EXPECT_EQ(read.GetProfilingFont(), 0) << c.what;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{}) << c.what;
    }
}

// A dialog name in the file that the project does not know must cost one log line and nothing
// else.
TEST_F(ExportConfigurationListTest, StoredNamesTheProjectLacksAreLoggedAndSkipped)
{
    Workspace().GetDialogManager()->CreateDialog(10.0f, 10.0f, Utf8Text("Main"), 0);
    ExportConfiguration& config = Settings().GetActiveExportConfiguration();
    // Synchronising with true marks Main as exported, so that its name is written and can be
    // exchanged below.
    config.SynchronizeSets(true, Qo_String(), Qo_String());
    std::string text = WriteList();
    const std::string main = "<DialogName>Main</DialogName>";
    // If Main had not been written, find would return npos and replace would throw, so the test
    // cannot pass by changing nothing.
    text.replace(text.find(main), main.size(), "<DialogName>Gone</DialogName>");
    m_Log.lines.clear();
    ReadList(text);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: Set not found: Gone\n"});
    const ExportConfiguration& read = Settings().GetActiveExportConfiguration();
    // The one row is that of Main, which the project has. The unknown name does not get a row.
    EXPECT_EQ(read.GetSetModel(qev::EXPORT_SET_DIALOGS)->GetRowCount(), 1u);
    EXPECT_FALSE(read.IsSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("Gone")));

    m_Log.lines.clear();
    // No set kind has the number 9, so the call finds no list and logs that instead of looking for
    // the name.
    Settings().GetActiveExportConfiguration().SetSetExported(9, Utf8Text("Main"), true);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: Model not set up for requested resource-type: 9\n"});
}

TEST_F(ExportConfigurationListTest, ANameGivenTwiceKeepsItsFirstBlockAndReadsOn)
{
    const std::string first = WriteList();
    const std::string blockStart = "<ExportConfigurationName>";
    // Runs from the name element up to the closing root tag. The list holds one configuration, so
    // this is exactly one name with its block.
    const std::string block = first.substr(first.find(blockStart), first.rfind("</ExportConfigurations>") - first.find(blockStart));
    std::string second = block;
    const std::string width = "<ScreenWidth>240</ScreenWidth>";
    second.replace(second.find(width), width.size(), "<ScreenWidth>999</ScreenWidth>");
    std::string third = block;
    // The block starts with the name element, so the first "Default" is the name and not part of a
    // later key; 7 is its length.
    third.replace(third.find("Default"), 7, "Zeta");
    // The count covers blocks, not different names: with 3, the repeated one has to be read
    // through for Zeta to be reached.
    std::string list = "<ExportConfigurations>\n<FileVersion>10</FileVersion>\n<ExportConfigurationsCount>3"
                       "</ExportConfigurationsCount>\n" +
                       block + second + third + "</ExportConfigurations>\n";
    ReadList(list);
    EXPECT_EQ(Settings().GetExportConfigurationNames(), (std::vector<Qo_String>{Utf8Text("Default"), Utf8Text("Zeta")}));
    // 240 comes from the first block; the 999 of the repeated one must not overwrite it.
    EXPECT_EQ(Settings().GetExportConfiguration(Utf8Text("Default")).GetScreenWidth(), 240);
}

// The number of configurations left shows how far a read got before it threw: 3 means that the old
// list was not touched.
TEST_F(ExportConfigurationListTest, AMalformedListKeepsWhatWasReadAndDetachesTheFile)
{
    // Adds the second configuration. Its width of 7 marks the place where the text is cut below
    // and identifies the block after the last read.
    Settings().GetExportConfiguration(Utf8Text("Second")).SetScreenWidth(7);
    const std::string good = WriteList();
    struct Case
    {
        const char* what;
        std::string bytes;
        size_t configurationsLeft;
    };
    // Ten characters past the start of the element the text ends in "<ScreenWid", in the middle of
    // a tag. Default is complete by then, and Second has only its name and the start of its block.
    const std::string cut = good.substr(0, good.find("<ScreenWidth>7</ScreenWidth>") + 10);
    // A wrong root or a missing count throws before the old list is dropped, leaving 3. The cut
    // list has dropped it and leaves Default and the half-read Second. The huge count still fits a
    // signed 32-bit number, but no block follows, so the list ends up empty.
    const Case cases[] = {
        {"wrong root", "<Settings>\n<FileVersion>10</FileVersion>\n", 3},
        {"no count", "<ExportConfigurations>\n<FileVersion>10</FileVersion>\n", 3},
        {"cut inside the second block", cut, 2},
        {"a count beyond the blocks", "<ExportConfigurations>\n<FileVersion>10</FileVersion>\n"
                                      "<ExportConfigurationsCount>2000000000</ExportConfigurationsCount>\n",
         0},
    };
    for (const Case& c : cases)
    {
        // Brings back the same two configurations whatever the case before left behind; Third then
        // makes three and is not in any of the files.
        ReadList(good);
        Settings().GetExportConfiguration(Utf8Text("Third"));
        ASSERT_EQ(Settings().GetExportConfigurationNames().size(), 3u) << c.what;
        EXPECT_THROW(ReadList(c.bytes), CGUIStreamingException) << c.what;
        EXPECT_EQ(Settings().GetExportConfigurationNames().size(), c.configurationsLeft) << c.what;
    }
    // The reader was left without the failed file: the next read starts clean.
    ReadList(good);
    // Fetching an unknown name would add it, so it is the width of 7 that shows Second came from
    // the file.
    EXPECT_EQ(Settings().GetExportConfiguration(Utf8Text("Second")).GetScreenWidth(), 7);
}

// A rename is passed to the synchronisation as old and new name, which lets a row keep its place
// and its mark. Without the names the row would count as gone and the new name as a new set.
TEST_F(ExportConfigurationListTest, SynchronisingFollowsTheProjectsDialogs)
{
    qev::QEVDialogManager& dialogs = *Workspace().GetDialogManager();
    for (const char* name : {"A", "B"})
        dialogs.CreateDialog(10.0f, 10.0f, Utf8Text(name), 0);
    // This configuration does not belong to the settings, yet SynchronizeSets still finds the
    // dialogs of the project.
    ExportConfiguration config;
    config.SynchronizeSets(false, Qo_String(), Qo_String());
    config.SetSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("A"), true);
    // A start dialog the project lacks becomes the first exported one.
    config.SetStartDialog(Utf8Text("Gone"));
    dialogs.RenameDialog(Utf8Text("A"), Utf8Text("D"));
    dialogs.CreateDialog(10.0f, 10.0f, Utf8Text("C"), 0);
    // The rows are A+ and B- before this call. A is renamed to D in place, B stays as it is and C
    // is added at the end unmarked, giving D+, B-, C-.
    config.SynchronizeSets(false, Utf8Text("A"), Utf8Text("D"));
    std::vector<std::string> rows;
    const CGUITableModel& model = *config.GetSetModel(qev::EXPORT_SET_DIALOGS);
    // Column 1 holds the name and column 0 the mark.
    for (Qo_UInt32 uiRow = 0; uiRow < model.GetRowCount(); ++uiRow)
        rows.push_back(ToUtf8(model.GetRow(uiRow)->GetItem(1)->GetValue().ToString()) +
                       (model.GetRow(uiRow)->GetItem(0)->GetValue().ToBool() ? "+" : "-"));
    EXPECT_EQ(rows, (std::vector<std::string>{"D+", "B-", "C-"}));
    EXPECT_EQ(ToUtf8(config.GetStartDialog()), "D");

    dialogs.RemoveDialog(Utf8Text("B"));
    // True also marks rows that are already there: C was unmarked and is exported afterwards. B
    // loses its row along with its dialog.
    config.SynchronizeSets(true, Qo_String(), Qo_String());
    EXPECT_EQ(config.GetExportedSetNames(qev::EXPORT_SET_DIALOGS), (std::vector<Qo_String>{Utf8Text("D"), Utf8Text("C")}))
        << "rows stay in their order";
}

} // namespace
