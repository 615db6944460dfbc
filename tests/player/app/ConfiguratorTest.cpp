/*
 * Checks how Configurator reads a configuration file: which elements a file version brings, which
 * defaults stand in for missing ones, and how a bad file is refused. Typically a test fills a
 * PlayerConfig, turns it into text with PlayerConfigText, writes that to a temporary folder, loads
 * it by name and compares the getters. The log observer is attached before a test body and
 * detached after it, so log.lines holds what the loads reported. A refusal shows twice, as a
 * CGUIStreamingException with a line number and as closing error lines in the log, whereas a file
 * that cannot be opened gives false.
 */
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIStreamingException.h"
#include "CGUITrace.h"
#include "Configurator.h"
#include "LogCapture.h"
#include "PlayerConfigText.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const char* const FILE_NAME = "RavelrunConfig.xml";

// A configuration file in a folder of its own, read with the log captured.
class ConfiguratorTest : public ::testing::Test
{
protected:
    // The trace is reached through a singleton and is handed the address of a fixture member, so
    // TearDown has to take it out again before the log is destroyed.
    void SetUp() override { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log); }
    void TearDown() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log); }

    void Write(const std::string& text) { folder.Write(FILE_NAME, text); }
    // Uses the fixture's own configurator. The table-driven tests create a fresh one per row
    // instead, so a value left from an earlier row cannot pass for one that was just read.
    bool Load() { return configurator.LoadConfiguration(FILE_NAME); }

    // Loads a file that must be refused; the exception's line number.
    int LoadRefused(Configurator& target)
    {
        // Only the streaming exception counts as a refusal. An exception of another type leaves
        // this helper and fails the test through gtest.
        try
        {
            target.LoadConfiguration(FILE_NAME);
        }
        catch (const CGUIStreamingException& e)
        {
            EXPECT_EQ(ToUtf8(e.GetFileName()), FILE_NAME);
            return e.GetLineNumber();
        }
        ADD_FAILURE() << "the file was not refused";
        // ADD_FAILURE does not stop the test, so a value that is no line number is returned and
        // the caller's comparison fails as well.
        return -1;
    }

    // The last two lines every refused file ends with.
    void ExpectRefusalLines(int line)
    {
        // With fewer than two lines the unsigned size() - 2 would wrap around and index far
        // outside the vector. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_GE(log.lines.size(), 2u);
        EXPECT_EQ(log.lines[log.lines.size() - 2], "ERROR: Problem encountered while streaming file " +
                                                       std::string(FILE_NAME) + " (Line " + std::to_string(line) +
                                                       ") \n");
        EXPECT_EQ(log.lines.back(),
                  "ERROR: Configurator::LoadConfiguration: Caught an exception while reading the configuration "
                  "file.\n");
    }

    TempResourceFolder folder;
    LogCapture log;
    Configurator configurator;
};

// Replaces the first occurrence only. If the text to replace is absent, a failure is recorded and
// the text comes back unchanged, so a row cannot silently test an unmodified file.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const size_t position = text.find(from);
    EXPECT_NE(position, std::string::npos) << from;
    // std::string::replace throws std::out_of_range for npos, and the EXPECT above does not stop
    // execution.
    if (position != std::string::npos)
        text.replace(position, from.size(), to);
    return text;
}
} // namespace

TEST_F(ConfiguratorTest, EachVersionReadsTheElementsItHas)
{
    struct Case
    {
        int version;
        // What the file is written from, not what is expected: the rows for versions 0 to 4 set it
        // and still expect profilingActive to be false.
        bool profiling;
        // What the reading must give.
        bool resizable;
        const char* animations;
        bool profilingActive;
        unsigned memoryAvailable;
        int profilerFont;
        unsigned gfxWrap;
        unsigned fntWrap;
        unsigned ftCacheSize;
        unsigned ftMaxFaces;
    };
    const Case cases[] = {
        // Before version 2 no Resizable, before 3 no Animations, before 5 no
        // groups, profiling or back ends: those keep their defaults.
        {0, true, false, "", false, 0, 0, 1, 0, 0, 0},
        {1, true, false, "", false, 0, 0, 1, 0, 0, 0},
        {2, true, true, "", false, 0, 0, 1, 0, 0, 0},
        {3, true, true, "anim", false, 0, 0, 1, 0, 0, 0},
        {4, true, true, "anim", false, 0, 0, 1, 0, 0, 0},
        // Without profiling the back-end values follow ProfilingActive.
        {5, false, true, "anim", false, 0, 0, 3, 1, 20000, 7},
        // Version 5 has no profiler font; version 6 reads it in the group.
        {5, true, true, "anim", true, 1000000, 0, 3, 1, 20000, 7},
        {6, true, true, "anim", true, 1000000, -2, 3, 1, 20000, 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("version " + std::to_string(c.version) + (c.profiling ? " with profiling" : ""));
        PlayerConfig config;
        config.version = c.version;
        config.profilingActive = c.profiling;
        // Both values differ from the defaults 1 and 0 that the rows before version 5 expect. A
        // back-end value that was skipped can thus be told from one that was read.
        config.gfxWrap = 3;
        config.fntWrap = 1;
        Write(PlayerConfigText(config));
        Configurator fresh;
        ASSERT_TRUE(fresh.LoadConfiguration(FILE_NAME));
        EXPECT_EQ(fresh.GetFileVersion(), c.version);
        EXPECT_EQ(fresh.GetScreenWidth(), 800);
        EXPECT_EQ(fresh.GetScreenHeight(), 480);
        EXPECT_EQ(fresh.IsResizable(), c.resizable);
        EXPECT_EQ(fresh.GetLayerCount(), 0u);
        EXPECT_EQ(ToUtf8(fresh.GetResourcePathPrefix()), "res/");
        EXPECT_EQ(ToUtf8(fresh.GetAnimationsFile()), c.animations);
        EXPECT_EQ(ToUtf8(fresh.GetImagesFile()), "images");
        EXPECT_EQ(ToUtf8(fresh.GetFontsFile()), "fonts");
        EXPECT_EQ(ToUtf8(fresh.GetSoundsFile()), "sounds");
        EXPECT_EQ(ToUtf8(fresh.GetGeneralResourcesFile()), "general");
        EXPECT_EQ(ToUtf8(fresh.GetDataPoolFile()), "datapool");
        EXPECT_EQ(ToUtf8(fresh.GetPropertiesFile()), "props");
        EXPECT_EQ(ToUtf8(fresh.GetLanguageFile()), "English");
        EXPECT_TRUE(fresh.IsBackgroundEnabled());
        EXPECT_EQ(fresh.GetBackgroundColor(), 0xFF000000u);
        EXPECT_EQ(ToUtf8(fresh.GetDialogName()), "Start.xml");
        EXPECT_EQ(fresh.GetStreamingMode(), 1);
        EXPECT_EQ(fresh.IsProfilingActive(), c.profilingActive);
        EXPECT_EQ(fresh.GetMemoryAvailable(), c.memoryAvailable);
        // The two thresholds follow the profiling flag like the available memory does: 700000 and
        // 900000 when it was read as active, otherwise 0.
        EXPECT_EQ(fresh.GetMemoryUsageWarning(), c.profilingActive ? 700000u : 0u);
        EXPECT_EQ(fresh.GetMemoryUsageAlert(), c.profilingActive ? 900000u : 0u);
        EXPECT_EQ(fresh.GetProfilerFont(), c.profilerFont);
        EXPECT_EQ(fresh.GetGfxWrap(), c.gfxWrap);
        EXPECT_EQ(fresh.GetFntWrap(), c.fntWrap);
        EXPECT_EQ(fresh.GetFTCacheSize(), c.ftCacheSize);
        EXPECT_EQ(fresh.GetFTMaxFaces(), c.ftMaxFaces);
    }
    // The log is not cleared between rows, so a single line from one of the loads above is enough
    // to fail here.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ConfiguratorTest, TheBackgroundColourIsReadAsDecimalOrHexadecimal)
{
    struct Case
    {
        const char* text;
        unsigned expected;
    };
    // The first three values are above 0x7FFFFFFF and would not fit a signed 32-bit number. The
    // last has no prefix and is decimal: 255 becomes 0x000000FF, with no alpha bits added.
    const Case cases[] = {
        {"0xFF000000", 0xFF000000u},
        {"0x80FF0000", 0x80FF0000u},
        {"0xffffffff", 0xFFFFFFFFu},
        {"255", 255u},
    };
    for (const Case& c : cases)
    {
        PlayerConfig config;
        config.backgroundColor = c.text;
        Write(PlayerConfigText(config));
        Configurator fresh;
        ASSERT_TRUE(fresh.LoadConfiguration(FILE_NAME)) << c.text;
        EXPECT_EQ(fresh.GetBackgroundColor(), c.expected) << c.text;
    }
}

TEST_F(ConfiguratorTest, LayersAreKeptInFileOrderWithTheRestOfTheRecordCleared)
{
    PlayerConfig config;
    // The IDs 3, 1, 0 are deliberately not ascending, so sorting by ID would show. The first layer
    // has a padded width of 104 against a width of 100, which tells uiLineWidth from uiWidth.
    config.layers = {{3, 100, 104, 50, 0x2000000u, 2}, {1, 20, 20, 30, 0x4000000u, 4}, {0, 800, 800, 480, 0x2000000u, 1}};
    Write(PlayerConfigText(config));
    ASSERT_TRUE(Load());
    ASSERT_EQ(configurator.GetLayerCount(), 3u);
    for (unsigned i = 0; i < 3; ++i)
    {
        SCOPED_TRACE("layer " + std::to_string(i));
        const PlayerConfigLayer& expected = config.layers[i];
        const LayerInfo_t& layer = *configurator.GetLayerConfig(i);
        EXPECT_EQ(layer.uiLayerID, expected.id);
        EXPECT_EQ(layer.uiWidth, expected.width);
        EXPECT_EQ(layer.uiLineWidth, expected.paddedWidth);
        EXPECT_EQ(layer.uiHeight, expected.height);
        EXPECT_EQ(layer.uiColorFormat, expected.colorFormat);
        EXPECT_EQ(layer.uiBufferCount, expected.bufferCount);
        // From here on the fields have no counterpart in PlayerConfigLayer. They are expected to
        // be false, null or 0, except for the alpha, which starts at 255.
        EXPECT_FALSE(layer.bIsDefault);
        EXPECT_FALSE(layer.bVisible);
        EXPECT_EQ(layer.ubAlpha, 255);
        for (void* pBuffer : layer.apBuffers)
            EXPECT_EQ(pBuffer, nullptr);
        EXPECT_EQ(layer.iX, 0);
        EXPECT_EQ(layer.iY, 0);
        EXPECT_EQ(layer.iOffsetX, 0);
        EXPECT_EQ(layer.iOffsetY, 0);
        EXPECT_EQ(layer.uiVisibleWidth, 0u);
        EXPECT_EQ(layer.uiVisibleHeight, 0u);
    }
}

TEST_F(ConfiguratorTest, ALayerThePlayerCannotMakeRefusesTheFile)
{
    struct Case
    {
        PlayerConfigLayer layer;
        const char* line;
    };
    // The rows probe the limits one at a time: width 0, width 16385, height 0, a padded width of
    // 99 below the width of 100, and buffer counts 0 and 5. In the second row the padded width
    // equals the width, so it is the size itself that is refused. The test above loads a layer
    // with 4 buffers, so 4 is still accepted.
    const Case cases[] = {
        {{4, 0, 0, 50, 0x2000000u, 1}, "Layer 4 cannot be made: width 0, padded width 0, height 50, buffer count 1.\n"},
        {{4, 16385, 16385, 50, 0x2000000u, 1},
         "Layer 4 cannot be made: width 16385, padded width 16385, height 50, buffer count 1.\n"},
        {{4, 100, 100, 0, 0x2000000u, 1}, "Layer 4 cannot be made: width 100, padded width 100, height 0, buffer count 1.\n"},
        {{4, 100, 99, 50, 0x2000000u, 1}, "Layer 4 cannot be made: width 100, padded width 99, height 50, buffer count 1.\n"},
        {{4, 100, 100, 50, 0x2000000u, 0}, "Layer 4 cannot be made: width 100, padded width 100, height 50, buffer count 0.\n"},
        {{4, 100, 100, 50, 0x2000000u, 5}, "Layer 4 cannot be made: width 100, padded width 100, height 50, buffer count 5.\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        // Without this the lines of earlier rows would add up and the exact count of three below
        // would fail from the second row on.
        log.lines.clear();
        PlayerConfig config;
        config.layers = {c.layer};
        Write(PlayerConfigText(config));
        Configurator fresh;
        // The block ends on line 17: the header, the display group and the
        // layer group up to the block's closing tag.
        EXPECT_EQ(LoadRefused(fresh), 17);
        ASSERT_EQ(log.lines.size(), 3u);
        EXPECT_EQ(log.lines[0], std::string("ERROR: Configurator::LoadConfiguration: ") + c.line);
        ExpectRefusalLines(17);
        // The refused layer must not be left in the list, although the fields were read far enough
        // to be logged.
        EXPECT_EQ(fresh.GetLayerCount(), 0u);
    }
}

TEST_F(ConfiguratorTest, ANewerFileVersionIsRefused)
{
    PlayerConfig config;
    config.version = 7;
    Write(PlayerConfigText(config));
    EXPECT_EQ(LoadRefused(configurator), 2);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "ERROR: Configurator::LoadConfiguration: Invalid file version 7.\n");
    ExpectRefusalLines(2);
}

TEST_F(ConfiguratorTest, AFaultyFileIsRefusedWithWhatWasReadBeforeKept)
{
    const std::string good = PlayerConfigText(PlayerConfig());
    struct Case
    {
        const char* name;
        std::string text;
        int line;
    };
    const Case cases[] = {
        // Line 14 holds the fonts' element where the images' is expected.
        {"Fonts before Images",
         Replace(Replace(good, "<Images>images</Images>", "<Fonts>X</Fonts>"), "<Fonts>fonts</Fonts>",
                 "<Images>images</Images>"),
         14},
        {"no Sounds", Replace(good, "<Sounds>sounds</Sounds>\n", ""), 16},
        {"a number that is none", Replace(good, "<StreamingMode>1</StreamingMode>", "<StreamingMode>one</StreamingMode>"),
         25},
        // The line end before the missing element still counts.
        {"the file ends early", good.substr(0, good.find("<Dialog>")), 24},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        log.lines.clear();
        Write(c.text);
        Configurator fresh;
        EXPECT_EQ(LoadRefused(fresh), c.line);
        ExpectRefusalLines(c.line);
        EXPECT_EQ(fresh.GetScreenWidth(), 800);
        EXPECT_EQ(ToUtf8(fresh.GetResourcePathPrefix()), "res/");
    }
}

TEST_F(ConfiguratorTest, AMissingFileIsLoggedAndFalse)
{
    // Nothing was written to the folder. Unlike a faulty file, a missing one must not throw: the
    // call returns false, and the version stays at 0.
    EXPECT_FALSE(Load());
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back(), "ERROR: Configurator::LoadConfiguration: Could not open file \"RavelrunConfig.xml\".\n");
    EXPECT_EQ(configurator.GetFileVersion(), 0);
}

TEST_F(ConfiguratorTest, AnEmptyNameKeepsEveryDefault)
{
    // An empty name counts as success without reading a file, so the getters show the starting
    // values. The screen width is 0 here, not the 800 that the written files contain.
    EXPECT_TRUE(configurator.LoadConfiguration(Qo_String()));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(configurator.GetScreenWidth(), 0);
    EXPECT_EQ(configurator.GetBackgroundColor(), 0xFF000000u);
    EXPECT_EQ(configurator.GetGfxWrap(), 1u);
    EXPECT_EQ(configurator.GetLayerCount(), 0u);
    EXPECT_TRUE(configurator.GetDialogName().IsEmpty());
}

TEST_F(ConfiguratorTest, ALayerIndexBeyondTheListIsLoggedAndThrown)
{
    PlayerConfig config;
    // One layer makes index 0 the last valid one and index 1 the first beyond the end.
    config.layers = {PlayerConfigLayer()};
    Write(PlayerConfigText(config));
    ASSERT_TRUE(Load());
    EXPECT_NE(configurator.GetLayerConfig(0), nullptr);
    EXPECT_THROW(configurator.GetLayerConfig(1), CGUIException);
    // Exactly one line: neither the load nor the valid request may log anything.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "ERROR: Configurator::GetLayerConfig: requested index is out of bounds.\n");
}
