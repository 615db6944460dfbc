/*
 * Tests a single export configuration without any file: the texts for its formats and modes, the
 * resource path prefix, the set lists and copying. The tests on texts and empty lists need no
 * project, while those on ExportConfigurationTest use the workspace's dialogs as the sets to
 * follow. A configuration's rows are a snapshot of the project that changes only when
 * SynchronizeSets is called, and several tests let the two drift apart on purpose before calling
 * it.
 */
#include "ModelProjectTestSupport.h"

#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "ExportConfiguration.h"
#include "QEVDialogManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using qev::ExportConfiguration;

// Converted to standard strings so that whole lists can be compared, and printed readably when
// they differ.
std::vector<std::string> ExportFormatUtf8Names(const std::vector<Qo_String>& names)
{
    std::vector<std::string> texts;
    for (const Qo_String& name : names)
        texts.push_back(ToUtf8(name));
    return texts;
}

// The dialog rows as "name+" (exported) or "name-".
std::vector<std::string> ExportDialogRows(const ExportConfiguration& config)
{
    std::vector<std::string> rows;
    const CGUITableModel& model = *config.GetSetModel(qev::EXPORT_SET_DIALOGS);
    // Goes through the model in row order, so a comparison with the result also checks the order
    // of the sets.
    for (Qo_UInt32 uiRow = 0; uiRow < model.GetRowCount(); ++uiRow)
        rows.push_back(ToUtf8(model.GetRow(uiRow)->GetItem(1)->GetValue().ToString()) +
                       (model.GetRow(uiRow)->GetItem(0)->GetValue().ToBool() ? "+" : "-"));
    return rows;
}

class ExportConfigurationTest : public ModelProjectTest
{
protected:
    // A configuration whose dialog rows are A (exported) and B (not), over
    // a project whose dialogs are then B and C.
    void MakeRowsAThenDialogsBC(ExportConfiguration& config)
    {
        qev::QEVDialogManager& dialogs = *Workspace().GetDialogManager();
        for (const char* name : {"A", "B"})
            dialogs.CreateDialog(10.0f, 10.0f, Utf8Text(name), 0);
        // Both rows start out unmarked; only A is marked in the next step.
        config.SynchronizeSets(false, Qo_String(), Qo_String());
        config.SetSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("A"), true);
        // These two calls change the project only. The configuration keeps its rows A+ and B-
        // until it is synchronised again.
        dialogs.RemoveDialog(Utf8Text("A"));
        dialogs.CreateDialog(10.0f, 10.0f, Utf8Text("C"), 0);
    }
};

// Names are matched by case: "RLE" gives 3 and "rle" the fallback. An unknown image name becomes 0
// and an unknown image code "unsupported", whereas fonts fall back to native, which is 1, in both
// directions.
TEST(ExportConfigurationNames, FormatsMapBothWaysWithTheirFallbacks)
{
    // Holds two independent checks, name to fromString and code to toString. For known formats
    // they are each other's reverse; in the fallback rows they have nothing to do with each other,
    // as with "rle" and code 5.
    struct Case
    {
        bool bFont;
        const char* name;
        Qo_Int32 fromString;
        Qo_Int32 code;
        const char* toString;
    };
    const Case cases[] = {
        {false, "default", 0, 0, "default"},      {false, "native", 1, 1, "native"},
        {false, "RAW", 2, 2, "RAW"},              {false, "RLE", 3, 3, "RLE"},
        {false, "ZBM", 4, 4, "ZBM"},              {false, "RAW565", 6, 6, "RAW565"},
        {false, "RAW4444", 7, 7, "RAW4444"},      {false, "RAW8", 8, 8, "RAW8"},
        {false, "AUTO", 255, 255, "AUTO"},        {false, "rle", 0, 5, "unsupported"},
        {false, "", 0, -1, "unsupported"},        {false, "JPG", 0, 9, "unsupported"},
        {true, "default", 0, 0, "default"},       {true, "native", 1, 1, "native"},
        {true, "RUNESET_A4", 2, 2, "RUNESET_A4"}, {true, "RUNESET_A8", 3, 3, "RUNESET_A8"},
        {true, "AUTO", 255, 255, "AUTO"},         {true, "auto", 1, 4, "native"},
        {true, "", 1, -1, "native"},
    };
    for (const Case& c : cases)
    {
        const Qo_String name(c.name);
        const Qo_Int32 fromString = c.bFont ? ExportConfiguration::FontExportFormatFromString(name)
                                            : ExportConfiguration::ImageExportFormatFromString(name);
        const Qo_String toString = c.bFont ? ExportConfiguration::FontExportFormatToString(c.code)
                                           : ExportConfiguration::ImageExportFormatToString(c.code);
        EXPECT_EQ(fromString, c.fromString) << (c.bFont ? "font " : "image ") << c.name;
        EXPECT_EQ(ToUtf8(toString), c.toString) << (c.bFont ? "font " : "image ") << c.code;
    }
    // The argument decides whether "default" leads the list. The order is not that of the codes:
    // RAW565 with code 6 comes before RLE with code 3.
    EXPECT_EQ(ExportFormatUtf8Names(ExportConfiguration::GetImageExportFormatNames(true)),
              (std::vector<std::string>{"default", "native", "RAW", "RAW565", "RAW4444", "RAW8", "RLE", "ZBM", "AUTO"}));
    EXPECT_EQ(ExportFormatUtf8Names(ExportConfiguration::GetImageExportFormatNames(false)),
              (std::vector<std::string>{"native", "RAW", "RAW565", "RAW4444", "RAW8", "RLE", "ZBM", "AUTO"}));
    EXPECT_EQ(ExportFormatUtf8Names(ExportConfiguration::GetFontExportFormatNames(true)),
              (std::vector<std::string>{"default", "native", "RUNESET_A4", "RUNESET_A8", "AUTO"}));
    EXPECT_EQ(ExportFormatUtf8Names(ExportConfiguration::GetFontExportFormatNames(false)),
              (std::vector<std::string>{"native", "RUNESET_A4", "RUNESET_A8", "AUTO"}));
}

// Checks the texts shown for a configuration's own default formats and for its mode, byte order
// and alignment values, including values outside their ranges.
TEST(ExportConfigurationNames, DefaultFormatsAndModesHaveTheirTexts)
{
    struct FormatCase
    {
        Qo_Int32 code;
        const char* image;
        const char* font;
    };
    // Code 0 gives "native" here, although the static conversion calls it "default". Unknown codes
    // give "native" too, so 5 never appears as "unsupported". Code 7 is an image format only and
    // falls back for fonts.
    const FormatCase formats[] = {{0, "native", "native"},  {1, "native", "native"},       {2, "RAW", "RUNESET_A4"},
                                  {3, "RLE", "RUNESET_A8"}, {5, "native", "native"},       {7, "RAW4444", "native"},
                                  {255, "AUTO", "AUTO"},    {-3, "native", "native"}};
    for (const FormatCase& c : formats)
    {
        ExportConfiguration config;
        config.SetDefaultImageExportFormat(c.code);
        config.SetDefaultFontExportFormat(c.code);
        EXPECT_EQ(ToUtf8(config.GetDefaultImageExportFormatName()), c.image) << c.code;
        EXPECT_EQ(ToUtf8(config.GetDefaultFontExportFormatName()), c.font) << c.code;
    }

    struct ModeCase
    {
        Qo_Int32 value;
        const char* mode;
        const char* endianess;
        const char* alignment;
    };
    // One number is set in three unrelated fields. For the standard resources 0 is "None", 2 is
    // "Used" and the other values tried give "All", even -1. The byte order knows 0 and 1, and the
    // alignment 0 to 3, doubling from 8 bits at 0 to 64 bits at 3.
    const ModeCase modes[] = {{0, "None", "Big Endian", "Alignment 8-Bit"},
                              {1, "All", "Little Endian", "Alignment 16-Bit"},
                              {2, "Used", "unknown", "Alignment 32-Bit"},
                              {3, "All", "unknown", "Alignment 64-Bit"},
                              {-1, "All", "unknown", "unknown"},
                              {4, "All", "unknown", "unknown"}};
    for (const ModeCase& c : modes)
    {
        ExportConfiguration config;
        config.SetExportVeltraImages(c.value);
        config.SetExportVeltraFonts(c.value);
        config.SetExportVeltraSounds(c.value);
        config.SetExportVeltraGeneralResources(c.value);
        config.SetFileEndianess(c.value);
        config.SetFileAlignment(c.value);
        // All four kinds of standard resources must use the same wording.
        for (const Qo_String& text : {config.GetExportVeltraImagesText(), config.GetExportVeltraFontsText(),
                                      config.GetExportVeltraSoundsText(), config.GetExportVeltraGeneralResourcesText()})
            EXPECT_EQ(ToUtf8(text), c.mode) << c.value;
        EXPECT_EQ(ToUtf8(config.GetFileEndianessText()), c.endianess) << c.value;
        EXPECT_EQ(ToUtf8(config.GetFileAlignmentText()), c.alignment) << c.value;
    }
}

TEST(ExportConfigurationNames, AResourcePathPrefixEndsInTheSeparator)
{
    struct Case
    {
        const char* prefix;
        const char* stored;
    };
    // An empty prefix stays empty, as a lone separator would turn relative paths into absolute
    // ones. One that already ends in the separator does not get a second.
    const Case cases[] = {{"", ""}, {"res", "res/"}, {"res/", "res/"}, {"a/b", "a/b/"}};
    for (const Case& c : cases)
    {
        ExportConfiguration config;
        config.SetResourcePathPrefix(Qo_String(c.prefix));
        EXPECT_EQ(ToUtf8(config.GetResourcePathPrefix()), c.stored) << c.prefix;
    }
}

TEST(ExportConfigurationNames, SetListsAreTwoColumnTablesAndOtherKindsHaveNone)
{
    ExportConfiguration config;
    // The kinds are numbered from 0 without gaps, so the loop reaches each list by its number.
    for (int kind = 0; kind < qev::EXPORT_SET_KIND_COUNT; ++kind)
    {
        const CGUITableModel* pModel = config.GetSetModel(kind);
        ASSERT_NE(pModel, nullptr) << kind;
        EXPECT_EQ(pModel->GetColumnCount(), 2u) << kind;
        EXPECT_EQ(pModel->GetColumnTextID(0), 428) << kind;
        EXPECT_EQ(pModel->GetColumnTextID(1), 429) << kind;
        EXPECT_EQ(pModel->GetRowCount(), 0u) << kind;
        // The temporary copy lives until the comparison is done, so two different addresses mean
        // that a copy has models of its own.
        EXPECT_NE(pModel, ExportConfiguration(config).GetSetModel(kind)) << kind;
    }
    // For a number without a list the questions are answered quietly with null, false, 0 and an
    // empty list.
    for (int kind : {-1, 7, 9})
    {
        EXPECT_EQ(config.GetSetModel(kind), nullptr) << kind;
        EXPECT_FALSE(config.IsSetExported(kind, Qo_String("A"))) << kind;
        EXPECT_EQ(config.CountExportedSets(kind), 0u) << kind;
        EXPECT_TRUE(config.GetExportedSetNames(kind).empty()) << kind;
    }
}

TEST_F(ExportConfigurationTest, SynchronisingDropsGoneSetsAndAppendsNewOnesMarkedOnRequest)
{
    struct Case
    {
        bool bMarkNew;
        std::vector<std::string> rows;
    };
    // Both start from rows A+ and B- with the project at B and C. A is dropped, B stays and C is
    // added at the end. The flag also reaches rows that were there before: B- turns into B+ when
    // it is true.
    const Case cases[] = {{false, {"B-", "C-"}}, {true, {"B+", "C+"}}};
    for (const Case& c : cases)
    {
        ExportConfiguration config;
        MakeRowsAThenDialogsBC(config);
        config.SynchronizeSets(c.bMarkNew, Qo_String(), Qo_String());
        EXPECT_EQ(ExportDialogRows(config), c.rows) << c.bMarkNew;
        // The check is the view's to toggle, the name is not.
        const CGUITableModel& model = *config.GetSetModel(qev::EXPORT_SET_DIALOGS);
        for (Qo_UInt32 uiRow = 0; uiRow < model.GetRowCount(); ++uiRow)
        {
            EXPECT_TRUE(model.GetRow(uiRow)->GetItem(0)->IsEditable());
            EXPECT_FALSE(model.GetRow(uiRow)->GetItem(0)->IsSelectable());
            EXPECT_FALSE(model.GetRow(uiRow)->GetItem(1)->IsEditable());
        }
        // The project outlives the loop pass while the configuration does not, so B and C are
        // removed to let the next case create its dialogs from nothing.
        qev::QEVDialogManager& dialogs = *Workspace().GetDialogManager();
        for (const char* name : {"B", "C"})
            dialogs.RemoveDialog(Utf8Text(name));
    }
}

TEST_F(ExportConfigurationTest, MarkingASetExportedLogsUnknownKindsAndNames)
{
    ExportConfiguration config;
    struct Case
    {
        const char* what;
        int kind;
        const char* name;
        std::vector<std::string> log;
    };
    // An unknown kind is logged, but a name looked up in a list without rows is not.
    const Case before[] = {
        {"an unknown kind", 9, "A", {"ERROR: Model not set up for requested resource-type: 9\n"}},
        {"an empty list", qev::EXPORT_SET_DIALOGS, "A", {}},
    };
    for (const Case& c : before)
    {
        m_Log.lines.clear();
        config.SetSetExported(c.kind, Utf8Text(c.name), true);
        EXPECT_EQ(m_Log.lines, c.log) << c.what;
    }
    Workspace().GetDialogManager()->CreateDialog(10.0f, 10.0f, Utf8Text("A"), 0);
    config.SynchronizeSets(false, Qo_String(), Qo_String());
    m_Log.lines.clear();
    // Now that the list has a row, a name it lacks is logged. The existing row must stay unmarked.
    config.SetSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("Z"), true);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: Set not found: Z\n"});
    EXPECT_EQ(ExportDialogRows(config), std::vector<std::string>{"A-"});
    config.SetSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("A"), true);
    EXPECT_EQ(ExportDialogRows(config), std::vector<std::string>{"A+"});
    // Marking a set must leave its check editable, or the user could no longer toggle it in the
    // view.
    EXPECT_TRUE(config.GetSetModel(qev::EXPORT_SET_DIALOGS)->GetRow(0)->GetItem(0)->IsEditable());
}

// Covers assignment and copy construction. The source is out of step with the project, so the
// copies must repeat its rows A+ and B- and not fetch the current dialogs B and C.
TEST_F(ExportConfigurationTest, ACopyHoldsItsOwnRowsAndFields)
{
    ExportConfiguration source;
    MakeRowsAThenDialogsBC(source);
    source.SetScreenWidth(800);
    source.SetStartDialog(Utf8Text("B"));
    source.SetLayers({LayerInfo_t()});
    ExportConfiguration copy;
    // Set to something other than the default, so that the 320 checked below can only come from
    // the assignment.
    copy.SetScreenHeight(1);
    copy = source;
    EXPECT_EQ(ExportDialogRows(copy), (std::vector<std::string>{"A+", "B-"}));
    EXPECT_EQ(copy.GetScreenWidth(), 800);
    EXPECT_EQ(copy.GetScreenHeight(), 320);
    EXPECT_EQ(ToUtf8(copy.GetStartDialog()), "B");
    EXPECT_EQ(copy.GetLayerCount(), 1u);
    // Synchronising the copy turns its rows into B+ and C+. If the two shared a model, the source
    // would change as well.
    copy.SynchronizeSets(true, Qo_String(), Qo_String());
    EXPECT_EQ(ExportDialogRows(copy), (std::vector<std::string>{"B+", "C+"}));
    EXPECT_EQ(ExportDialogRows(source), (std::vector<std::string>{"A+", "B-"}));
    const ExportConfiguration constructed(source);
    EXPECT_EQ(ExportDialogRows(constructed), (std::vector<std::string>{"A+", "B-"}));
}

} // namespace
