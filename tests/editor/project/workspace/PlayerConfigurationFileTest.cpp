/*
 * Checks the XML that an export configuration writes for the player, and how its values get there.
 * The fixture streams a configuration into a memory file and returns the bytes, and it can also
 * feed a list-file block back into a configuration. The tests compare that text with a literal,
 * with the text PlayerConfigText builds from a filled PlayerConfig, or with fragments that must or
 * must not occur. Profiling is the switch to watch: the memory limits and the profiling font
 * appear in the file when it is on and are left out when it is off. The font test also relies on
 * the open project's font IDs, since the number written depends on them.
 */
#include "ModelProjectTestSupport.h"

#include "CGUIException.h"
#include "CGUIStreamReaderFileGuard.h"
#include "CGUIStreamWriterXML.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "PlayerConfigText.h"
#include "WorkspaceStreamReaderXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using qev::ExportConfiguration;

class PlayerConfigurationFileTest : public ModelProjectTest
{
protected:
    // What a write of the configuration puts into a file, through a plain
    // XML writer as the export and the list file use.
    static std::string WrittenBy(const ExportConfiguration& config, void (ExportConfiguration::*pWrite)() const)
    {
        // Declared before the writer, so it is destroyed after it and the writer does not outlive
        // the file it was given.
        qev::MemFile file(Qo_String("written.xml"));
        CGUIStreamWriterXML writer;
        // The write method takes no arguments, so the file reaches the configuration through the
        // streaming writer set up here and not through the call.
        writer.SetStreamingFile(&file);
        (config.*pWrite)();
        // The file is detached before its bytes are taken, so the writer holds no pointer to it
        // when the text is returned.
        writer.SetStreamingFile(nullptr);
        return BytesOf(file);
    }
    static std::string PlayerFileOf(const ExportConfiguration& config)
    {
        return WrittenBy(config, &ExportConfiguration::WritePlayerConfiguration);
    }
    // The configuration's block of the list file.
    static std::string ListBlockOf(const ExportConfiguration& config)
    {
        return WrittenBy(config, &ExportConfiguration::Write);
    }

    static void ReadListBlock(ExportConfiguration& config, const std::string& block)
    {
        // The order of these locals matters: the guard goes first, then the reader, then the file,
        // so the reader is released while both it and the file still exist.
        auto pFile = FileOf(block);
        qev::WorkspaceStreamReaderXML reader;
        const CGUIStreamReaderFileGuard guard(&reader, pFile.get());
        // The version is an argument of Read. The blocks used here come from ListBlockOf, which
        // writes the current layout, so the current record version fits them.
        config.Read(ExportConfiguration::RECORD_VERSION);
    }

    // The open project's font IDs 8 and 10: 9 is unused.
    void AddProjectFonts()
    {
        // The gap at 9 is deliberate. It lets the font test tell a number that skips unused IDs
        // from a plain offset: 10 has to come out as 2, not 3.
        qev::FontIDManager* pFonts = Workspace().GetFontIDM();
        pFonts->AddID(8, Utf8Text("FONT_FIRST"), false);
        pFonts->AddID(10, Utf8Text("FONT_SECOND"), false);
    }
};

TEST_F(PlayerConfigurationFileTest, ADefaultConfigurationWritesTheDefaultsInFileOrder)
{
    // The whole text is compared, so a changed order, line break or default fails here. DataPool
    // is the one resource with a default name, and with profiling off there is no Profiling group
    // between ProfilingActive and GfxWrap.
    const std::string expected = "<Configuration>\n"
                                 "<FileVersion>6</FileVersion>\n"
                                 "<Display>\n"
                                 "<ScreenWidth>240</ScreenWidth>\n"
                                 "<ScreenHeight>320</ScreenHeight>\n"
                                 "<Resizable>false</Resizable>\n"
                                 "</Display>\n"
                                 "<Layers>\n"
                                 "<LayerCount>0</LayerCount>\n"
                                 "</Layers>\n"
                                 "<ResourcePathPrefix></ResourcePathPrefix>\n"
                                 "<Resources>\n"
                                 "<Animations></Animations>\n"
                                 "<Images></Images>\n"
                                 "<Fonts></Fonts>\n"
                                 "<Sounds></Sounds>\n"
                                 "<GeneralResources></GeneralResources>\n"
                                 "<DataPool>DataPool</DataPool>\n"
                                 "<Properties></Properties>\n"
                                 "<Language></Language>\n"
                                 "</Resources>\n"
                                 "<BackgroundEnabled>true</BackgroundEnabled>\n"
                                 "<BackgroundColor>0xFF000000</BackgroundColor>\n"
                                 "<Dialog></Dialog>\n"
                                 "<StreamingMode>0</StreamingMode>\n"
                                 "<ProfilingActive>false</ProfilingActive>\n"
                                 "<GfxWrap>1</GfxWrap>\n"
                                 "<FntWrap>0</FntWrap>\n"
                                 "<FTCacheSize>0</FTCacheSize>\n"
                                 "<FTMaxFaces>0</FTMaxFaces>\n"
                                 "</Configuration>\n";
    EXPECT_EQ(PlayerFileOf(ExportConfiguration()), expected);
}

TEST_F(PlayerConfigurationFileTest, EveryPlayerValueComesFromItsFieldAndNothingElseIsWritten)
{
    // Resizable has no setter: it comes from a list-file block.
    std::string block = ListBlockOf(ExportConfiguration());
    // The position is checked before the replacement because std::string::replace throws when it
    // is given npos. The element text has to match what the list block writes, down to the
    // lower-case value.
    const std::string notResizable = "<Resizable>false</Resizable>";
    ASSERT_NE(block.find(notResizable), std::string::npos);
    block.replace(block.find(notResizable), notResizable.size(), "<Resizable>true</Resizable>");
    ExportConfiguration config;
    // The block is read before the setters run. It carries the default values as well, so reading
    // it later would put them back over what the test had set.
    ReadListBlock(config, block);

    // The expected values differ from the defaults nearly throughout, and mostly from each other,
    // so a field that is dropped or swapped with another shows in the text.
    PlayerConfig expected;
    expected.screenWidth = 800;
    expected.screenHeight = 480;
    expected.resizable = true;
    // The first layer holds both 800 and 832, so a swap of width and line width would show. The
    // second has 200 for both and checks instead that a further layer follows in order with its
    // own ID, 4.
    expected.layers = {{1, 800, 832, 480, 0x2000000u, 2}, {4, 200, 200, 100, 0x1000000u, 1}};
    expected.resourcePathPrefix = "res/";
    expected.animations = "Default";
    expected.images = "ImagesHigh";
    expected.fonts = "FontsLatin";
    expected.sounds = "SoundsQuiet";
    expected.generalResources = "General & more";
    // No setter is called for this one: the default name has to come through unchanged.
    expected.dataPool = "DataPool";
    expected.properties = "PropsDark";
    expected.language = "German";
    expected.backgroundEnabled = false;
    expected.backgroundColor = "0xFF336699";
    expected.dialog = "Start";
    expected.streamingMode = 1;
    expected.profilingActive = true;
    // These three limits and the font below belong to the profiling group, so they reach the text
    // because profilingActive is true.
    expected.memoryAvailable = 65536;
    expected.memoryUsageWarning = 40000;
    expected.memoryUsageAlert = 60000;
    // A negative ID belongs to a standard font and is written as it is, so this test needs no
    // project fonts.
    expected.profilerFont = -2;
    expected.gfxWrap = 3;
    expected.fntWrap = 1;
    expected.ftCacheSize = 20000;
    expected.ftMaxFaces = 7;

    std::vector<LayerInfo_t> layers;
    for (const PlayerConfigLayer& l : expected.layers)
    {
        LayerInfo_t layer;
        layer.uiLayerID = l.id;
        layer.uiWidth = l.width;
        layer.uiLineWidth = l.paddedWidth;
        layer.uiHeight = l.height;
        layer.uiColorFormat = l.colorFormat;
        layer.uiBufferCount = l.bufferCount;
        layers.push_back(layer);
    }
    config.SetLayers(layers);
    config.SetScreenWidth(expected.screenWidth);
    config.SetScreenHeight(expected.screenHeight);
    // Set without a separator while the expected text has "res/": the configuration has to add the
    // slash itself.
    config.SetResourcePathPrefix(Utf8Text("res"));
    config.SetAnimationSet(Utf8Text(expected.animations));
    config.SetImageSet(Utf8Text(expected.images));
    config.SetFontSet(Utf8Text(expected.fonts));
    config.SetSoundSet(Utf8Text(expected.sounds));
    config.SetGeneralResourceSet(Utf8Text(expected.generalResources));
    config.SetPropertySet(Utf8Text(expected.properties));
    config.SetLanguageSet(Utf8Text(expected.language));
    config.SetBackgroundEnabled(expected.backgroundEnabled);
    config.SetBackgroundColor(Utf8Text(expected.backgroundColor));
    config.SetStartDialog(Utf8Text(expected.dialog));
    config.SetStreamingMode(expected.streamingMode);
    config.SetProfilingActive(true);
    config.SetRAM(expected.memoryAvailable);
    config.SetMemoryUsageWarning(expected.memoryUsageWarning);
    config.SetMemoryUsageAlert(expected.memoryUsageAlert);
    config.SetProfilingFont(expected.profilerFont);
    config.SetGfxWrap(expected.gfxWrap);
    config.SetFntWrap(expected.fntWrap);
    config.SetFTCacheSize(expected.ftCacheSize);
    config.SetFTMaxFaces(expected.ftMaxFaces);
    // Kept for the export itself: none of these reaches the player's file.
    config.SetROM(123456);
    config.SetExportHeader(true);
    config.SetExportFile(true);
    config.SetSegmentSize(4096);
    config.SetFileEndianess(1);
    config.SetFileAlignment(3);
    config.SetPreProcessingEnabled(true);
    config.SetPreProcessingScriptPath(Utf8Text("pre.sh"));
    config.SetDefaultImageExportFormat(4);
    config.SetExportAllGlyphs(true);
    config.SetExportQuality(1);
    config.SetPreferROM(false);

    // The expected text holds the ampersand unescaped, so it is patched below. The 14 is the
    // length of "General & more", which makes the replacement cover exactly that value.
    std::string text = PlayerConfigText(expected);
    // The writer escapes what XML cannot hold as it is.
    text.replace(text.find("General & more"), 14, "General &amp; more");
    EXPECT_EQ(PlayerFileOf(config), text);
}

TEST_F(PlayerConfigurationFileTest, TheProfilingFontIsWrittenWithItsExportNumber)
{
    // Without these fonts the last two cases would have no IDs to count.
    AddProjectFonts();
    struct Case
    {
        const char* what;
        Qo_Int32 fontID;
        int written;
    };
    // IDs up to 6 are written unchanged. From 7 on, the results match the ID less 7 and less the
    // unused IDs below it: 7 gives 0, 8 gives 1, and 10 gives 10 - 7 - 1 = 2, because 9 is unused.
    const Case cases[] = {
        {"a standard font keeps its negative ID", -2, -2},
        {"the dummy font", 0, 0},
        {"the last ID below the user start tag", 6, 6},
        {"the user start tag, with no unused ID below it", 7, 0},
        {"the first project font", 8, 1},
        {"a project font above an unused ID", 10, 2},
    };
    for (const Case& c : cases)
    {
        ExportConfiguration config;
        // Needed in each case, as the font element is left out while profiling is off.
        config.SetProfilingActive(true);
        config.SetProfilingFont(c.fontID);
        const std::string text = PlayerFileOf(config);
        const std::string element = "<Font>" + std::to_string(c.written) + "</Font>\n";
        // The search text includes the neighbouring tags, which pins the font to its place as the
        // last element of the profiling group and keeps a Font element elsewhere from passing.
        EXPECT_NE(text.find("</MemoryUsageAlert>\n" + element + "</Profiling>\n"), std::string::npos)
            << c.what << "\n"
            << text;
    }
}

TEST_F(PlayerConfigurationFileTest, ProfilingOffLeavesTheProfilingGroupOutWhateverItsValues)
{
    ExportConfiguration config;
    config.SetRAM(1000);
    config.SetMemoryUsageWarning(500);
    config.SetProfilingFont(10);
    const std::string text = PlayerFileOf(config);
    // ProfilingActive directly followed by GfxWrap proves that nothing was written in between.
    EXPECT_NE(text.find("<ProfilingActive>false</ProfilingActive>\n<GfxWrap>"), std::string::npos) << text;
    // With the closing bracket this matches the opening and closing tags of the group but not
    // ProfilingActive, where "Profiling" is followed by another letter.
    EXPECT_EQ(text.find("Profiling>"), std::string::npos) << text;
    EXPECT_EQ(text.find("<Font>"), std::string::npos) << text;
}

} // namespace
