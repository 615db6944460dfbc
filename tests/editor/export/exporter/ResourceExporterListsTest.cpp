/*
 * Runs complete exports and reads back the files that describe a project to the player: resource
 * lists for each set, the property list, the data pool, the language files and the animation file.
 * ExportAll drives a new ResourceExporter step by step and lets a test step in just before the
 * lists are written, to plant copied paths, name standard files or remove records. List then
 * parses a written file into head fields and entries, while Written asks the exporter which files
 * it has entered. The exporter stays in the fixture after the run, so those questions have to
 * follow an export.
 */
#include "../../project/OpenEditorTestSupport.h"

#include "CGUIAnimationChain.h"
#include "CGUIAnimationHandler.h"
#include "CGUIDataPool.h"
#include "CGUILocalisationTable.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIValue.h"
#include "DataPoolIDManager.h"
#include "ExportedListText.h"
#include "DetailedExportStatisticsDialog.h"
#include "ExportStatisticsRows.h"
#include "DialogManager.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "ObjectIDManager.h"
#include "PropertyIDManager.h"
#include "ResourceExporter.h"
#include "SavedResourceEntries.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

class ResourceExporterListsTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        LoadProjectResources();
        MakeFolder("out");
        MakeFolder("outside");
        // Each file's text contains its own name, such as "bytes of a.bmp", so no two have the
        // same content.
        for (const char* pName : {"a.bmp", "b.bmp", "c.bmp", "a.ttf", "a.wav", "a.bin"})
            MakeFile(std::string("outside/") + pName, std::string("bytes of ") + pName);
        m_Log.lines.clear();
    }

    qev::ExportConfiguration& Config() { return Workspace().GetSettings()->GetActiveExportConfiguration(); }
    qev::DetailedExportStatisticsDialog& Statistics()
    {
        // The cast's result is used without a check, so dialog 864 must be a
        // DetailedExportStatisticsDialog.
        return *dynamic_cast<qev::DetailedExportStatisticsDialog*>(m_pGui->GetDialogManager()->GetDialog(864));
    }

    // The image gets no reference, so the copier leaves it out and its list entry has no path. A
    // test that wants a path there records one itself before the lists are written.
    int AddImage(const std::string& name, const std::string& file, bool bPermanent = false)
    {
        return Workspace().AddImageFromFile(Utf8Text(name), TextOf("outside"), Utf8Text(file), bPermanent, false, 0,
                                            false);
    }

    // Runs the export to its end with every set exported; beforeLists runs
    // just before the step that writes the lists, where the copiers' records
    // and the maps of standard files are complete.
    void ExportAll(const std::function<void(ResourceExporter&)>& beforeLists = {})
    {
        // Done on each run, so that sets a test has added since the last one are known and
        // exported too.
        Config().SynchronizeSets(true, Qo_String(), Qo_String());
        // Replaces the exporter of an earlier run; Written and WrittenFiles then answer for the
        // latest run only.
        m_pExporter = std::make_unique<ResourceExporter>();
        Qo_String status;
        m_pExporter->Init(TextOf("out"), status);
        // A limit instead of an endless loop: should Export never return false, the test fails at
        // HasFinished rather than hanging.
        for (int guard = 0; guard < 200; ++guard)
        {
            // GetStep is asked before Export, so the callback runs ahead of the work of step 12.
            // It would run again for a further call that still starts at that step, so a callback
            // should bear repetition.
            if (m_pExporter->GetStep() == 12 && beforeLists)
                beforeLists(*m_pExporter);
            if (!m_pExporter->Export(status))
                break;
        }
        ASSERT_TRUE(m_pExporter->HasFinished());
    }
    // The names are relative to the export folder and use "/", for example
    // "images/Standard/first.png".
    std::vector<std::string> WrittenFiles() const
    {
        std::vector<std::string> names;
        for (const Qo_String& name : m_pExporter->GetWrittenFiles())
            names.push_back(ToUtf8(name));
        return names;
    }
    // Tells whether the exporter has entered the name among its files, not whether the file exists
    // on disk.
    bool Written(const std::string& name) const
    {
        const std::vector<std::string> names = WrittenFiles();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // A parse that fails shows in the wellFormed flag, so tests check it before they rely on heads
    // and entries.
    ListText List(const std::string& name) const { return ParseList(PathOf("out/" + name)); }

    // Null until ExportAll has run; WrittenFiles and Written dereference it and must not be called
    // earlier.
    std::unique_ptr<ResourceExporter> m_pExporter;
};

TEST_F(ResourceExporterListsTest, EachListStartsWithTheStandardEntriesWhenItsKindExportsThem)
{
    // The project's own IDs are asserted because they depend on what the editor registered before.
    // In the lists these resources are numbered anew from 1, as the first IDs without standard
    // entries show.
    ASSERT_EQ(AddImage("IMG_A", "a.bmp"), 766);
    ASSERT_EQ(AddImage("IMG_B", "b.bmp"), 767);
    ASSERT_EQ(Workspace().AddFontFromFile(Utf8Text("FNT_A"), TextOf("outside"), Utf8Text("a.ttf"), 12, 0, false,
                                          false, 0, false),
              8);
    ASSERT_EQ(Workspace().AddSoundFromFile(Utf8Text("SND_A"), TextOf("outside"), Utf8Text("a.wav"), false, false,
                                           false),
              3);
    ASSERT_EQ(Workspace().AddGeneralResourceFromFile(Utf8Text("RES_A"), TextOf("outside"), Utf8Text("a.bin"),
                                                     false, false, false),
              14);
    ASSERT_EQ(Workspace().GetPropertyIDM()->AddProperty(CGUIValue(5), Utf8Text("PROP_A")), 59u);

    struct Case
    {
        const char* file;
        const char* firstTag;
        const char* countTag;
        const char* entryTag;
        // The "With" pair applies to modes 1 and 2, the "Without" pair to mode 0.
        std::string firstWith, countWith;
        std::string firstWithout, countWithout;
        std::function<void(qev::ExportConfiguration&, Qo_Int32)> setStandard;
    };
    // A count with standard entries is the negative IDs, ID 0 and the project's own. Images run
    // from -77 to 0, which is 78, plus 2 gives 80; fonts 3 + 1 = 4; sounds 1 + 1 = 2; general
    // resources 5 + 1 = 6; properties 19 + 1 = 20.
    const Case cases[] = {
        {"images_Default.xml", "IDofFirstImage", "ImageCount", "Image", "-77", "80", "1", "2",
         [](qev::ExportConfiguration& c, Qo_Int32 mode) { c.SetExportVeltraImages(mode); }},
        {"fonts_Default.xml", "IDofFirstFont", "FontCount", "Font", "-2", "4", "1", "1",
         [](qev::ExportConfiguration& c, Qo_Int32 mode) { c.SetExportVeltraFonts(mode); }},
        {"sounds_Default.xml", "IDofFirstSound", "SoundCount", "Sound", "0", "2", "1", "1",
         [](qev::ExportConfiguration& c, Qo_Int32 mode) { c.SetExportVeltraSounds(mode); }},
        {"other_resources_Default.xml", "IDofFirstResource", "ResourceCount", "Resource", "-4", "6", "1", "1",
         [](qev::ExportConfiguration& c, Qo_Int32 mode) { c.SetExportVeltraGeneralResources(mode); }},
        // The global properties are always listed.
        {"properties_Default.xml", "IDofFirstProp", "PropertyCount", "GlobalProp", "-18", "20", "-18", "20",
         [](qev::ExportConfiguration&, Qo_Int32) {}},
    };
    // "All" and "Used" both list the standard entries.
    for (const Qo_Int32 mode : {0, 1, 2})
    {
        // All kinds are switched to the mode before a single export, so one run serves every row
        // of the table.
        for (const Case& c : cases)
            c.setStandard(Config(), mode);
        ExportAll();
        for (const Case& c : cases)
        {
            const std::string what = std::string(c.file) + " mode " + std::to_string(mode);
            const ListText list = List(c.file);
            ASSERT_TRUE(list.wellFormed) << what;
            // Only the property list has version 2. The std::string on the right makes this a
            // comparison of text; two char pointers would be compared by address.
            EXPECT_EQ(list.Head("FileVersion"), c.entryTag == std::string("GlobalProp") ? "2" : "1") << what;
            const std::string& first = mode != 0 ? c.firstWith : c.firstWithout;
            const std::string& count = mode != 0 ? c.countWith : c.countWithout;
            EXPECT_EQ(list.Head(c.firstTag), first) << what;
            EXPECT_EQ(list.Head(c.countTag), count) << what;
            // The head's count is also held against the entries really present, since a reader
            // that trusts the head would otherwise run past the end or stop short.
            EXPECT_EQ(std::to_string(list.entries.size()), count) << what;
            // The empty field name stands for the entry's own tag.
            for (const ListEntryText& entry : list.entries)
                EXPECT_EQ(entry.Field(""), c.entryTag) << what;
            EXPECT_TRUE(Written(c.file)) << what;
        }
    }
}

TEST_F(ResourceExporterListsTest, StandardEntriesNameTheExportedStandardFilesAndTheirIDs)
{
    // Mode 2 on purpose: no standard image is in use here, and the list must still carry an entry
    // for each ID, with an empty path where no file was exported.
    Config().SetExportVeltraImages(2);
    Config().SetExportVeltraFonts(1);
    Config().SetExportVeltraSounds(1);
    ExportAll(
        [](ResourceExporter& exporter)
        {
            // The map takes bare file names; the folder "images/Standard/" is put in front when
            // the list is written. The IDs chosen are the lowest and the highest negative one.
            exporter.GetStandardImageFiles()[-77] = Qo_String("first.png");
            exporter.GetStandardImageFiles()[-1] = Qo_String("last.zbm");
            exporter.GetStandardFontFiles()[-2] = Qo_String("sans.ttf");
        });

    const ListText images = List("images_Default.xml");
    ASSERT_EQ(images.entries.size(), 78u);
    struct Case
    {
        std::size_t index;
        std::string path;
        std::string comment;
    };
    // An image's index is its ID plus 77: -77 is entry 0, -1 is entry 76 and 0 is entry 77. ID 0
    // has an entry but no file.
    const Case imageCases[] = {
        {0, "images/Standard/first.png", "ImageID -77"},
        {1, "", "ImageID -76"},
        {76, "images/Standard/last.zbm", "ImageID -1"},
        {77, "", "ImageID 0"},
    };
    for (const Case& c : imageCases)
    {
        EXPECT_EQ(images.entries[c.index].Field("ImagePath"), c.path) << c.comment;
        EXPECT_EQ(images.entries[c.index].Field("Comment"), c.comment);
        EXPECT_EQ(images.entries[c.index].Field("Permanent"), "false") << c.comment;
    }

    const ListText fonts = List("fonts_Default.xml");
    // The entries stand for the IDs -2, -1 and 0, so index 2 is ID 0, again without a path.
    ASSERT_EQ(fonts.entries.size(), 3u);
    EXPECT_EQ(fonts.entries[0].Field("FontPath"), "fonts/Standard/sans.ttf");
    EXPECT_EQ(fonts.entries[0].Field("Comment"), "FontID -2");
    EXPECT_EQ(fonts.entries[2].Field("FontPath"), "");
    EXPECT_EQ(fonts.entries[2].Field("Comment"), "FontID 0");

    // The framework has no standard sounds: ID 0 alone, without a path.
    const ListText sounds = List("sounds_Default.xml");
    ASSERT_EQ(sounds.entries.size(), 1u);
    EXPECT_EQ(sounds.entries[0].Field("SoundPath"), "");
    EXPECT_EQ(sounds.entries[0].Field("Comment"), "SoundID 0");

    // The files the entries name are packed with the lists; empty paths are
    // no files.
    for (const char* pName : {"images/Standard/first.png", "images/Standard/last.zbm", "fonts/Standard/sans.ttf"})
        EXPECT_TRUE(Written(pName)) << pName;
    EXPECT_FALSE(Written(""));
}

TEST_F(ResourceExporterListsTest, ProjectEntriesNameTheCopiedFilesAndNumberTheIDsHeldDensely)
{
    Config().SetExportVeltraImages(0);
    Config().SetExportVeltraFonts(0);
    ASSERT_EQ(AddImage("IMG_A", "a.bmp", true), 766);
    ASSERT_EQ(AddImage("IMG_B", "b.bmp"), 767);
    ASSERT_EQ(AddImage("IMG_C", "c.bmp"), 768);
    // Leaves a hole at 767 between the two images that remain, which the exported numbering has to
    // close.
    ASSERT_TRUE(Workspace().GetImageIDM()->RemoveImage(Utf8Text("IMG_B")));
    ASSERT_EQ(Workspace().AddFontFromFile(Utf8Text("FNT_A"), TextOf("outside"), Utf8Text("a.ttf"), 14, 2, true,
                                          false, 0, false),
              8);
    // Added after the removal and made from "Default", so "Night" holds IMG_A and IMG_C as well.
    // The copied paths are kept for each set, so the two lists can differ.
    Workspace().GetImageIDM()->AddSet(Utf8Text("Night"), Utf8Text("Default"));
    MakeFolder("out/images/sub");
    // The file is placed in "out" beforehand so that the statistics find a size for the path
    // recorded below: "converted" has 9 bytes.
    MakeFile("out/images/sub/a.zbm", "converted");

    ExportAll(
        [](ResourceExporter& exporter)
        {
            // Written on Windows, the copier's path carries "\".
            exporter.GetCopier(qev::EXPORT_SET_IMAGES)
                .RecordCopiedPath(Qo_String("Default"), 766, Qo_String("images\\sub\\a.zbm"));
            // Only "Night" gets a path for 768 and only "Default" one for 766. Each list must
            // therefore show one path and one empty field, at opposite places.
            exporter.GetCopier(qev::EXPORT_SET_IMAGES)
                .RecordCopiedPath(Qo_String("Night"), 768, Qo_String("images/c.bmp"));
            exporter.GetCopier(qev::EXPORT_SET_FONTS)
                .RecordCopiedPath(Qo_String("Default"), 8, Qo_String("fonts/a_14.bm4"));
        });

    struct Case
    {
        const char* file;
        std::vector<std::vector<std::string>> entries; // path, permanent, comment
    };
    // IMG_C follows IMG_A without a gap: its exported ID is 2. A resource
    // the copier did not copy has no path.
    const Case cases[] = {
        {"images_Default.xml", {{"images/sub/a.zbm", "true", "IMG_A 1"}, {"", "false", "IMG_C 2"}}},
        {"images_Night.xml", {{"", "true", "IMG_A 1"}, {"images/c.bmp", "false", "IMG_C 2"}}},
    };
    for (const Case& c : cases)
    {
        const ListText list = List(c.file);
        ASSERT_TRUE(list.wellFormed) << c.file;
        EXPECT_EQ(list.Head("IDofFirstImage"), "1") << c.file;
        EXPECT_EQ(list.Head("ImageCount"), "2") << c.file;
        ASSERT_EQ(list.entries.size(), c.entries.size()) << c.file;
        for (std::size_t i = 0; i < c.entries.size(); ++i)
        {
            EXPECT_EQ(list.entries[i].Field("ImagePath"), c.entries[i][0]) << c.file << " entry " << i;
            EXPECT_EQ(list.entries[i].Field("Permanent"), c.entries[i][1]) << c.file << " entry " << i;
            EXPECT_EQ(list.entries[i].Field("Comment"), c.entries[i][2]) << c.file << " entry " << i;
        }
    }

    const ListText fonts = List("fonts_Default.xml");
    ASSERT_EQ(fonts.entries.size(), 1u);
    // Collected into one vector so that a single comparison covers the entry, and a failure prints
    // all its fields together.
    const std::vector<std::string> fontFields = {fonts.entries[0].Field("FontPath"), fonts.entries[0].Field("FontSize"),
                                                 fonts.entries[0].Field("FontStyle"),
                                                 fonts.entries[0].Field("Permanent"), fonts.entries[0].Field("Comment")};
    EXPECT_EQ(fontFields, (std::vector<std::string>{"fonts/a_14.bm4", "14", "2", "true", "FNT_A 1"}));

    // Each named file is entered once, with its kind's category and size.
    EXPECT_TRUE(Written("images/sub/a.zbm"));
    // The test puts neither this file nor the font file into "out". Being named by an entry is
    // enough to be entered.
    EXPECT_TRUE(Written("images/c.bmp"));
    EXPECT_TRUE(Written("fonts/a_14.bm4"));
    const std::vector<ExportStatisticsRow> rows = BookedRows(Statistics());
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [](const ExportStatisticsRow& file) { return file.name == "images/sub/a.zbm"; });
    // Has to be an ASSERT, since the lines after it dereference the iterator.
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->iCategory, ResourceExporter::CATEGORY_IMAGE);
    EXPECT_EQ(row->uiSize, 9u);
}

TEST_F(ResourceExporterListsTest, APropertyListHoldsTheGlobalPropertiesThenTheProjectsWithTheirProjectIDs)
{
    qev::PropertyIDManager& properties = *Workspace().GetPropertyIDM();
    // Properties keep their project IDs in the list, 59 and 60, whereas images and fonts are
    // numbered anew from 1.
    ASSERT_EQ(properties.AddProperty(CGUIValue(7), Utf8Text("PROP_SEVEN")), 59u);
    // "&" and "<" have a meaning in XML, so the value can only come back unchanged if it was
    // escaped on writing.
    ASSERT_EQ(properties.AddProperty(CGUIValue("text & <more>"), Utf8Text("PROP_TEXT")), 60u);
    ExportAll();

    const ListText list = List("properties_Default.xml");
    ASSERT_TRUE(list.wellFormed);
    // The global properties -18 to 0 make 19 entries, and the two of the project bring it to 21.
    ASSERT_EQ(list.entries.size(), 21u);
    // Entry 0 is property -18 and entry 18 is property 0, hence the 18 taken from the index.
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(list.entries[i].Field("Comment"), "PropID " + std::to_string(i - 18)) << "entry " << i;
    EXPECT_EQ(list.entries[19].Field("Comment"), "PROP_SEVEN 59");
    EXPECT_EQ(list.entries[19].Field("PropertyValue"), "7");
    EXPECT_EQ(list.entries[20].Field("Comment"), "PROP_TEXT 60");
    EXPECT_EQ(list.entries[20].Field("PropertyValue"), "text & <more>");
}

TEST_F(ResourceExporterListsTest, TheDataPoolFileHasOneBlockPerEntryHeldWithItsObserversAndValues)
{
    qev::DataPoolIDManager& pool = *Workspace().GetDataPoolIDM();
    qev::ObjectIDManager& objects = *Workspace().GetObjectIDM();
    const int first = pool.AddDataPoolEntry(Utf8Text("DP_FIRST"), Utf8Text("first"));
    const int gone = pool.AddDataPoolEntry(Utf8Text("DP_GONE"), Utf8Text("gone"));
    const int grid = pool.AddDataPoolEntry(Utf8Text("DP_GRID"), Utf8Text("grid"));
    ASSERT_EQ(first, 2);
    // The entry between the other two goes away. The file must then count 2 entries starting at 1,
    // without a block for the hole, although the project's first ID is 2.
    ASSERT_TRUE(pool.RemoveDataPoolEntry(Utf8Text("DP_GONE")));
    ASSERT_EQ(gone, 3);
    const int objectA = objects.AddObjectID(Utf8Text("AID_A"), true);
    const int objectB = objects.AddObjectID(Utf8Text("AID_B"), true);
    pool.AddObserver(grid, objectA);
    pool.AddObserver(grid, objectB);
    // The sizes are given as columns, then rows: 2 and 1 here, which the file shows as ColumnCount
    // 2 and RowCount 1. The last two arguments of Set follow the same order, so 12 goes into the
    // second column.
    CGUIDataPool::SetMaxSize(grid, 2, 1, false);
    CGUIDataPool::Set(grid, CGUIValue(11), 0, 0);
    CGUIDataPool::Set(grid, CGUIValue(12), 1, 0);
    // No size is set for this entry, so it goes out with one row and one column.
    CGUIDataPool::Set(first, CGUIValue(4), 0, 0);
    ExportAll();

    const ListText list = List("DataPool.xml");
    ASSERT_TRUE(list.wellFormed);
    EXPECT_EQ(list.root, "DataPool");
    EXPECT_EQ(list.Head("FileVersion"), "3");
    EXPECT_EQ(list.Head("IDofFirstEntry"), "1");
    EXPECT_EQ(list.Head("NumberOfEntries"), "2");
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].Field("NumberOfObservers"), "0");
    EXPECT_EQ(list.entries[0].Field("RowCount"), "1");
    EXPECT_EQ(list.entries[0].Field("ColumnCount"), "1");
    EXPECT_EQ(list.entries[0].Field("PropertyValue"), "4");
    // The observers go out under their exported object IDs, 1 and 2.
    EXPECT_EQ(list.entries[1].Field("NumberOfObservers"), "2");
    EXPECT_EQ(list.entries[1].Field("Observers"), "1,2");
    EXPECT_EQ(list.entries[1].Field("RowCount"), "1");
    EXPECT_EQ(list.entries[1].Field("ColumnCount"), "2");
    std::vector<std::string> values;
    // A block has one PropertyValue for each cell, all under the same name, so the fields are
    // walked through instead of asking for one by name.
    for (const auto& field : list.entries[1].fields)
        if (field.first == "PropertyValue")
            values.push_back(field.second);
    EXPECT_EQ(values, (std::vector<std::string>{"11", "12"}));
    EXPECT_TRUE(Written("DataPool.xml"));
}

TEST_F(ResourceExporterListsTest, ALanguageFileHoldsOneLineForEachTextInUseAndReadsBack)
{
    qev::TextIDManager& texts = *Workspace().GetTextIDM();
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> add; // name, text
        std::vector<std::string> remove;
        std::string bytes;
        std::vector<std::string> readBack;
    };
    // The bytes begin with the UTF-8 byte order mark EF BB BF, and each text ends with CR LF. A
    // line break inside a text is written as a backslash and an "n", and a CR LF inside a text
    // becomes a single such pair. The literal is split before "e" because a hex escape takes in
    // all hex digits that follow, and "e" is one.
    const Case cases[] = {
        // The reader takes a file without a line end for one empty line.
        {"no texts", {}, {}, "\xEF\xBB\xBF", {""}},
        {"two texts", {{"TXT_A", "Hallo"}, {"TXT_B", "Gr\xC3\xBC\xC3\x9F" "e"}}, {},
         "\xEF\xBB\xBFHallo\r\nGr\xC3\xBC\xC3\x9F" "e\r\n", {"Hallo", "Gr\xC3\xBC\xC3\x9F" "e"}},
        // A text ID not in use gives no line.
        {"a gap", {{"TXT_A", "one"}, {"TXT_B", "two"}, {"TXT_C", "three"}}, {"TXT_B"},
         "\xEF\xBB\xBFone\r\nthree\r\n", {"one", "three"}},
        // A line break inside a text stays inside its line.
        {"line breaks", {{"TXT_A", "up\ndown"}, {"TXT_B", "left\r\nright"}}, {},
         "\xEF\xBB\xBFup\\ndown\r\nleft\\nright\r\n", {"up\ndown", "left\nright"}},
    };
    for (const Case& c : cases)
    {
        // Drops the texts of the case before; otherwise they would appear as extra lines.
        texts.Reset();
        for (const auto& text : c.add)
            texts.AddText(Utf8Text(text.second), Utf8Text(text.first));
        for (const std::string& name : c.remove)
            ASSERT_TRUE(texts.RemoveText(Utf8Text(name))) << c.name;
        ExportAll();
        EXPECT_EQ(ReadFile("out/Default.lng"), c.bytes) << c.name;
        EXPECT_TRUE(Written("Default.lng")) << c.name;

        CGUILocalisationTable table;
        // Reads the file with the framework's own table, so the test covers the agreement between
        // writer and reader and not the bytes alone.
        table.LoadLocalisationFile(TextOf("out/Default.lng"));
        ASSERT_EQ(table.GetLoadedTextCount(), c.readBack.size()) << c.name;
        for (std::size_t i = 0; i < c.readBack.size(); ++i)
        {
            // Text IDs start at 1, so line i of the expected list is asked for as i + 1. After the
            // removal in "a gap", "three" is therefore text 2.
            const Qo_String* pText = table.GetText(static_cast<unsigned>(i + 1));
            ASSERT_NE(pText, nullptr) << c.name;
            EXPECT_EQ(ToUtf8(*pText), c.readBack[i]) << c.name << " line " << i + 1;
        }
    }
}

TEST_F(ResourceExporterListsTest, ASetNameThatIsNoFileNameWritesNoFileAndTheExportGoesOn)
{
    ASSERT_EQ(AddImage("IMG_A", "a.bmp"), 766);
    qev::TextIDManager& texts = *Workspace().GetTextIDM();
    texts.AddText(Utf8Text("text"), Utf8Text("TXT_A"));
    // Two names that mean folders and two that contain a separator. The backslash is refused on
    // every platform, though on Linux it could be part of a file name.
    const char* const names[] = {".", "..", "up/down", "back\\slash"};
    for (const char* pName : names)
    {
        // Each name is used for an image set and for a language, so both places that build a file
        // name from a set are tried, which gives two log lines for each name.
        ASSERT_TRUE(Workspace().GetImageIDM()->AddSet(Utf8Text(pName), Utf8Text("Default"))) << pName;
        ASSERT_TRUE(texts.AddSet(Utf8Text(pName), Utf8Text("Default"))) << pName;
    }
    // With these folders in place, "images_up/down.xml" and "up/down.lng" could really be created.
    // Their absence then shows that the name was refused, not that the file could not be opened.
    MakeFolder("out/images_up");
    MakeFolder("out/up");
    ExportAll();

    for (const char* pName : names)
    {
        const std::string line =
            std::string("ERROR: ResourceExporter::CheckFileName: '") + pName + "' is not a valid file name.\n";
        // Once for the language, once for the image list.
        EXPECT_EQ(std::count(m_Log.lines.begin(), m_Log.lines.end(), line), 2) << pName;
    }
    EXPECT_EQ(Files("out/images_up"), std::set<std::string>{});
    EXPECT_EQ(Files("out/up"), std::set<std::string>{});
    // These are the names that would result from joining prefix, set name and extension without a
    // check: "." gives "images_..xml" and "..lng".
    for (const char* pName : {"images_..xml", "images_...xml", "..lng", "...lng", "images_back\\slash.xml"})
        EXPECT_FALSE(std::filesystem::exists(m_Dir / "out" / pName)) << pName;
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "images_.xml"));
    // The valid sets are written all the same.
    EXPECT_TRUE(List("images_Default.xml").wellFormed);
    EXPECT_TRUE(std::filesystem::exists(m_Dir / "out/Default.lng"));
}

TEST_F(ResourceExporterListsTest, AnIDWithoutARecordOrTextKeepsItsPlaceWithAnEmptyEntry)
{
    Config().SetExportVeltraImages(0);
    ASSERT_EQ(AddImage("IMG_A", "a.bmp"), 766);
    ASSERT_EQ(AddImage("IMG_B", "b.bmp", true), 767);
    qev::TextIDManager& texts = *Workspace().GetTextIDM();
    texts.AddText(Utf8Text("first"), Utf8Text("TXT_A"));
    texts.AddText(Utf8Text("second"), Utf8Text("TXT_B"));
    // Only the record in the language is erased; the ID manager still holds TXT_A. The two now
    // disagree, which is the state under test.
    texts.GetPropertyMap(Utf8Text("Default")).erase(Utf8Text("TXT_A"));
    // The image's record goes only now: the ID headers before the lists need
    // it.
    ExportAll(
        [&](ResourceExporter& exporter)
        {
            Workspace().GetImageIDM()->GetPropertyMap(Utf8Text("Default")).erase(Utf8Text("IMG_A"));
            // A copied path is on record for the image, yet the entry must stay empty and the file
            // must not be entered: without the set's record the path is not used.
            exporter.GetCopier(qev::EXPORT_SET_IMAGES)
                .RecordCopiedPath(Qo_String("Default"), 766, Qo_String("images/a.bmp"));
        });

    const ListText list = List("images_Default.xml");
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].Field("ImagePath"), "");
    EXPECT_EQ(list.entries[0].Field("Permanent"), "false");
    // Name and number come from the ID manager, so they are there even though the record is gone.
    EXPECT_EQ(list.entries[0].Field("Comment"), "IMG_A 1");
    EXPECT_EQ(list.entries[1].Field("Permanent"), "true");
    EXPECT_EQ(list.entries[1].Field("Comment"), "IMG_B 2");
    EXPECT_FALSE(Written("images/a.bmp"));
    EXPECT_EQ(ReadFile("out/Default.lng"), "\xEF\xBB\xBF\r\nsecond\r\n");
    const std::vector<std::string> expected = {
        "ERROR: ResourceExporter::WriteLanguageFile: Text ID 'TXT_A' has no text in the language 'Default'; an "
        "empty text is written.\n",
        "ERROR: ResourceExporter::WriteImageEntries: ID 'IMG_A' has no record in the set 'Default'; its entry stays "
        "empty.\n"};
    for (const std::string& line : expected)
        EXPECT_EQ(std::count(m_Log.lines.begin(), m_Log.lines.end(), line), 1) << line;
}

TEST_F(ResourceExporterListsTest, TheAnimationFileIsWrittenOnlyWithAnimationsAndThePlayerIsToldSo)
{
    struct Case
    {
        const char* name;
        bool chain;
        bool file;
        const char* configured;
    };
    // The order matters: the chain added for the second row stays in the handler, so the row
    // without animations has to run first.
    const Case cases[] = {{"no animations", false, false, "<Animations></Animations>"},
                          {"a chain", true, true, "<Animations>Default</Animations>"}};
    CGUIAnimationHandler& handler = *CGUIComponentRegistry::GetInstance()->GetAnimationHandler();
    for (const Case& c : cases)
    {
        if (c.chain)
            handler.AddAnimationChain(new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false));
        ExportAll();
        EXPECT_EQ(std::filesystem::exists(m_Dir / "out/animations_Default.xml"), c.file) << c.name;
        EXPECT_EQ(Written("animations_Default.xml"), c.file) << c.name;
        // The configuration names the animation set only when there is a file for it; otherwise
        // the element is written empty.
        EXPECT_NE(ReadFile("out/RavelrunConfig.xml").find(c.configured), std::string::npos) << c.name;
    }
    // The handler belongs to the component registry and not to the fixture, so the chain would
    // outlive this test if it were not deleted.
    handler.DeleteAllAnimationChains();
}

TEST_F(ResourceExporterListsTest, InBinaryModeTheListsAreBinFilesThatTheFrameworkReads)
{
    // Mode 1 switches the lists from ".xml" to ".bin"; the names before the extension stay the
    // same.
    Config().SetStreamingMode(1);
    Config().SetExportVeltraImages(1);
    ASSERT_EQ(AddImage("IMG_A", "a.bmp", true), 766);
    ExportAll(
        [](ResourceExporter& exporter)
        {
            // One standard and one project image get a known path, so that both parts of the
            // binary list can be checked after loading.
            exporter.GetStandardImageFiles()[-3] = Qo_String("three.png");
            exporter.GetCopier(qev::EXPORT_SET_IMAGES)
                .RecordCopiedPath(Qo_String("Default"), 766, Qo_String("images/a.bmp"));
        });
    for (const char* pName : {"images_Default.bin", "fonts_Default.bin", "sounds_Default.bin",
                              "other_resources_Default.bin", "properties_Default.bin", "DataPool.bin"})
        EXPECT_TRUE(Written(pName)) << pName;
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "out/images_Default.xml"));

    const SavedResourceEntries saved;
    CGUIResourceManager* pResources = SavedResourceEntries::Resources();
    {
        CGUIStreamReaderBinary reader;
        // Loading registers the listed images with the framework under the exported IDs, so the
        // checks below ask the resource manager and not the file.
        ASSERT_TRUE(pResources->RegisterImageResourcesFromFile(TextOf("out/images_Default.bin")));
    }
    EXPECT_EQ(ToUtf8(pResources->GetImagePath(-3)), "images/Standard/three.png");
    // The others are the editor's default pack, copied as they are.
    EXPECT_EQ(ToUtf8(pResources->GetImagePath(-2)), "images/Standard/CheckBoxSelectedNormal.png");
    // Project image 766 is the first of its list and was exported as ID 1; the permanent flag has
    // to arrive with it.
    EXPECT_EQ(ToUtf8(pResources->GetImagePath(1)), "images/a.bmp");
    EXPECT_TRUE(pResources->IsImagePermanent(1));
}

TEST_F(ResourceExporterListsTest, AListThatCannotBeCreatedEndsTheStepWithTheCreationError)
{
    ASSERT_EQ(AddImage("IMG_A", "a.bmp"), 766);
    // The list's name is taken by a folder.
    MakeFolder("out/images_Default.xml");
    // The steps of ExportAll are repeated here by hand, because that helper insists on a finished
    // export and this one has to break off at step 12.
    Config().SynchronizeSets(true, Qo_String(), Qo_String());
    ResourceExporter exporter;
    Qo_String status;
    exporter.Init(TextOf("out"), status);
    // Brings the exporter up to the list step. A false from Export on the way would mean an early
    // end, and the ASSERT then stops the test.
    while (exporter.GetStep() < 12)
        ASSERT_TRUE(exporter.Export(status));
    m_Log.lines.clear();
    // The failure comes as an exception and not as a false return value, which would look like an
    // export that has reached its end.
    EXPECT_ANY_THROW(exporter.Export(status));
    // Comparing the whole log proves that the failure is reported once, with the full path, and
    // that nothing else is logged.
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: CommonHelpers::CreatePlatformFile: Unable to create file '" +
                                                    PathOf("out/images_Default.xml") + "'.\n"});
    // The property list before it is whole.
    EXPECT_TRUE(List("properties_Default.xml").wellFormed);
}

} // namespace
