/*
 * Runs the font, image, sound and general resource ID managers of an open test workspace against
 * ID files built as text and against the resource manager of the GUI framework. Text goes in
 * through Read, comes out through Written, and Describe turns a record into one line that a test
 * can compare whole. Changes made through the managers are then checked on two sides: in the
 * property map of each set, and in the path and request count the framework holds for the numeric
 * ID. The fixture's SetUp has to run first, as it decides which image files load and empties the
 * log.
 */
#include "../project/OpenEditorTestSupport.h"

#include "CGUICommandHandler.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "IDNotFoundException.h"
#include "ImageIDManager.h"
#include "MemFile.h"
#include "SoundIDManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

// The first line that ResourceIDFile writes is this text between angle brackets. Both spellings
// have to stay equal, as ReadIDs is given this one as the header of the file.
const Qo_String FILE_RESOURCES_HEADER("!-- QEV workspace file. Do not modify. --");

// An ID file of one set "Default" and one ID per record given, each record
// given as its element lines.
std::string ResourceIDFile(const std::string& rootTag, const std::string& versionTag, int classVersion,
                           const std::vector<std::string>& records)
{
    // The record class version stands ahead of the sets, and NumberOfIDs is taken from the size of
    // the list, so the count and the ID blocks below cannot drift apart.
    std::string text = "<!-- QEV workspace file. Do not modify. -->\n<" + rootTag +
                       ">\n<FileVersion>23</FileVersion>\n<" + versionTag + ">" + std::to_string(classVersion) +
                       "</" + versionTag +
                       ">\n<NumberOfSets>1</NumberOfSets>\n<ResourcePropertySet>\n<SetName>Default</SetName>\n"
                       "</ResourcePropertySet>\n<IDManagerClassVersion>1</IDManagerClassVersion>\n<NumberOfIDs>" +
                       std::to_string(records.size()) + "</NumberOfIDs>\n<IDnames>\n";
    // Names follow the position in the list: three records become ID_0, ID_1 and ID_2, and the
    // tests look them up by these names.
    for (size_t i = 0; i < records.size(); ++i)
        text += "<ID>ID_" + std::to_string(i) + "</ID>\n<IDContent>\n" + records[i] + "</IDContent>\n";
    return text + "</IDnames>\n</" + rootTag + ">\n";
}

// The closing line feed lets calls be chained with + into the lines of one record. The value goes
// in unescaped, so it must not hold markup characters.
std::string Element(const std::string& tag, const std::string& value)
{
    return "<" + tag + ">" + value + "</" + tag + ">\n";
}

// Flags show up when set and leave no trace otherwise, so a record with no file name and no flags
// gives an empty string. Sound and general resource records also end up in this overload.
std::string Describe(const qev::FileResourceProperties& record)
{
    return ToUtf8(record.GetFileName()) + (record.IsPermanent() ? " permanent" : "") +
           (record.IsMarkedAsUsed() ? " marked" : "");
}
std::string Describe(const qev::FontResourceProperties& record)
{
    // The cast selects the overload for the base record. Without it the call would pick this same
    // function again and recurse without end.
    return Describe(static_cast<const qev::FileResourceProperties&>(record)) + " size " +
           std::to_string(record.GetSize()) + " style " + std::to_string(record.GetStyle()) + " format " +
           std::to_string(record.GetOwnExportFormat());
}
std::string Describe(const qev::ImageResourceProperties& record)
{
    return Describe(static_cast<const qev::FileResourceProperties&>(record)) + " format " +
           std::to_string(record.GetOwnExportFormat());
}

class FileResourceIDManagersTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        // The base class has to go first, because the lines below already use the editor and the
        // log.
        OpenEditorTest::SetUp();
        LoadNumberedTexts();
        // Project images get IDs of their own, and only existing files load.
        m_pEditor->Gfx().growImageTable = true;
        // An image whose path does not exist is thereby turned down, which is why tests that need
        // a successful load call MakeFile beforehand.
        m_pEditor->Gfx().acceptLoad = [](const Qo_String& path) { return std::filesystem::exists(ToUtf8(path)); };
        // Drops what the set-up itself logged, so that a later check of the log sees the messages
        // of the test alone.
        m_Log.lines.clear();
    }

    CGUIResourceManager& Resources() { return *CGUIComponentRegistry::GetInstance()->GetResourceManager(); }
    // Ends in a slash so that a relative name can be appended as it is: Folder("fonts") +
    // "sub/a.ttf".
    std::string Folder(const std::string& name) { return PathOf(ProjectPath(name)) + "/"; }

    void Read(qev::IDManager& manager, const std::string& text, const char* rootTag)
    {
        // The manager gets a bare pointer, so this owner has to live until ReadIDs has returned.
        const std::unique_ptr<qev::MemFile> pFile = FileOf(text);
        // Not passed to the manager: records fetch the current reader through
        // CGUIStreamReader::GetInstance(). The object looks unused, but has to exist while ReadIDs
        // runs. The writer in Written plays the same part for WriteIDs.
        CGUIStreamReaderXML reader;
        manager.ReadIDs(pFile.get(), Qo_String(rootTag), FILE_RESOURCES_HEADER);
    }
    std::string Written(qev::IDManager& manager, const char* rootTag)
    {
        qev::MemFile file(Qo_String("written.xml"));
        CGUIStreamWriterXML writer;
        manager.WriteIDs(&file, Qo_String(rootTag), FILE_RESOURCES_HEADER);
        return BytesOf(file);
    }
};

TEST_F(FileResourceIDManagersTest, DefaultRecordsAreEmpty)
{
    // The leading blank is right: file name and flags add nothing, and the font part begins with "
    // size ".
    EXPECT_EQ(Describe(qev::FontResourceProperties()), " size 0 style 0 format 0");
    EXPECT_EQ(Describe(qev::ImageResourceProperties()), " format 0");
    EXPECT_EQ(Describe(qev::SoundResourceProperties()), "");
    EXPECT_EQ(Describe(qev::GeneralResourceProperties()), "");
    EXPECT_TRUE(qev::FontResourceProperties().GetStoredExportFileName().IsEmpty());
}

// Each kind gained fields over its versions, and older files must still load. Font version 1 ends
// after Permanent, version 2 adds ExportFormat, and version 3 puts MarkedAsUsed in front of it. A
// field the version lacks comes out as false or 0.
TEST_F(FileResourceIDManagersTest, RecordsReadTheFieldsOfTheirClassVersion)
{
    struct Case
    {
        const char* description;
        const char* kind;
        int classVersion;
        std::string record;
        std::string expected;
    };
    // Holds the fields of version 1; the cases append the later ones in file order.
    const std::string font = Element("FontName", "sub/a.ttf") + Element("FontSize", "12") + Element("Style", "2") +
                             Element("Permanent", "true");
    // The backslash is deliberate: the expected path has "icons/ok.png", so reading also has to
    // turn separators round.
    const std::string image = Element("FileName", "icons\\ok.png") + Element("Permanent", "true");
    const std::string sound = Element("FileName", "click.wav") + Element("Permanent", "false");
    // Two image rows show special values. Export format 5 in the file arrives as 3, while 4 stays
    // 4. An empty file name stays empty and does not turn into the bare images folder.
    const Case cases[] = {
        {"font 1", "font", 1, font, Folder("fonts") + "sub/a.ttf permanent size 12 style 2 format 0"},
        {"font 2", "font", 2, font + Element("ExportFormat", "3"),
         Folder("fonts") + "sub/a.ttf permanent size 12 style 2 format 3"},
        {"font 3", "font", 3, font + Element("MarkedAsUsed", "true") + Element("ExportFormat", "255"),
         Folder("fonts") + "sub/a.ttf permanent marked size 12 style 2 format 255"},
        {"image 1", "image", 1, image, Folder("images") + "icons/ok.png permanent format 0"},
        {"image 3", "image", 3, image + Element("MarkedAsUsed", "true") + Element("ExportFormat", "4"),
         Folder("images") + "icons/ok.png permanent marked format 4"},
        {"image of the old RLE code", "image", 3,
         image + Element("MarkedAsUsed", "false") + Element("ExportFormat", "5"),
         Folder("images") + "icons/ok.png permanent format 3"},
        {"image without a file", "image", 3,
         Element("FileName", "") + Element("Permanent", "false") + Element("MarkedAsUsed", "false") +
             Element("ExportFormat", "0"),
         " format 0"},
        {"sound 1", "sound", 1, sound, Folder("sounds") + "click.wav"},
        {"sound 2", "sound", 2, sound + Element("MarkedAsUsed", "true"), Folder("sounds") + "click.wav marked"},
        {"general resource 2", "general resource", 2, sound + Element("MarkedAsUsed", "true"),
         Folder("other_resources") + "click.wav marked"},
    };
    qev::Workspace& w = Workspace();
    // The cases share the managers of one workspace, and each file names its record ID_0. A read
    // therefore has to replace what the case before it left under that name.
    for (const Case& c : cases)
    {
        const std::string kind = c.kind;
        std::string got;
        if (kind == "font")
        {
            Read(*w.GetFontIDM(), ResourceIDFile("FontProperties", "FontResourcePropertiesClassVersion",
                                                 c.classVersion, {c.record}),
                 "FontProperties");
            qev::FontResourceProperties record;
            w.GetFontIDM()->GetFontProperties(Utf8Text("ID_0"), record);
            got = Describe(record);
        }
        else if (kind == "image")
        {
            Read(*w.GetImageIDM(), ResourceIDFile("ImageProperties", "ImageResourcePropertiesClassVersion",
                                                  c.classVersion, {c.record}),
                 "ImageProperties");
            qev::ImageResourceProperties record;
            w.GetImageIDM()->GetImageProperties(Utf8Text("ID_0"), record);
            got = Describe(record);
        }
        else if (kind == "sound")
        {
            Read(*w.GetSoundIDM(), ResourceIDFile("SoundProperties", "SoundResourcePropertiesClassVersion",
                                                  c.classVersion, {c.record}),
                 "SoundProperties");
            qev::SoundResourceProperties record;
            w.GetSoundIDM()->GetSoundProperties(Utf8Text("ID_0"), record);
            got = Describe(record);
        }
        else
        {
            // Takes whatever kind the branches above did not match, so a misspelt kind in the
            // table would be read as a general resource.
            Read(*w.GetGenResIDM(),
                 ResourceIDFile("GeneralResourceProperties", "GeneralResourcePropertiesClassVersion", c.classVersion,
                                {c.record}),
                 "GeneralResourceProperties");
            qev::GeneralResourceProperties record;
            w.GetGenResIDM()->GetResourceProperties(Utf8Text("ID_0"), record);
            got = Describe(record);
        }
        EXPECT_EQ(got, c.expected) << c.description;
    }
    // Holds for all cases together: neither an old class version nor an empty file name may log
    // anything.
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(FileResourceIDManagersTest, RecordsStoreTheirFileRelativeToTheKindsFolder)
{
    qev::Workspace& w = Workspace();
    // The constructor takes style before size, whereas the file has size before style: the 1 and 9
    // here come out as FontSize 9 and Style 1.
    w.GetFontIDM()->AddID(8, Utf8Text("FNT_SUB"),
                          qev::FontResourceProperties(Utf8Text(Folder("fonts") + "sub/a.ttf"), 1, 9, false, true, 2));
    w.GetFontIDM()->AddID(9, Utf8Text("FNT_SHORT"), qev::FontResourceProperties(Utf8Text("a.ttf"), 0, 0, 0, 0, 0));
    const std::string fonts = Written(*w.GetFontIDM(), "FontProperties");
    // Writing uses the newest layout, version 3, and the version line has to come directly before
    // the sets, where reading expects it.
    EXPECT_NE(fonts.find("<FontResourcePropertiesClassVersion>3</FontResourcePropertiesClassVersion>\n"
                         "<NumberOfSets>1</NumberOfSets>"),
              std::string::npos);
    // The folder prefix is cut off, so the full path given above is stored as "sub/a.ttf".
    EXPECT_NE(fonts.find(Element("FontName", "sub/a.ttf") + Element("FontSize", "9") + Element("Style", "1") +
                         Element("Permanent", "false") + Element("MarkedAsUsed", "true") +
                         Element("ExportFormat", "2")),
              std::string::npos)
        << fonts;
    // A font name not longer than the folder is kept whole.
    EXPECT_NE(fonts.find(Element("FontName", "a.ttf")), std::string::npos) << fonts;

    // Images differ from fonts here: a name shorter than the images folder is written as an empty
    // FileName, while the other fields are kept.
    w.GetImageIDM()->AddID(766, Utf8Text("IMG_SHORT"),
                           qev::ImageResourceProperties(Utf8Text("a.png"), true, false, 6));
    const std::string images = Written(*w.GetImageIDM(), "ImageProperties");
    EXPECT_NE(images.find("<ImageResourcePropertiesClassVersion>3</ImageResourcePropertiesClassVersion>"),
              std::string::npos);
    EXPECT_NE(images.find(Element("FileName", "") + Element("Permanent", "true") + Element("MarkedAsUsed", "false") +
                          Element("ExportFormat", "6")),
              std::string::npos)
        << images;

    // Read back, the whole file name comes again.
    Read(*w.GetFontIDM(), fonts, "FontProperties");
    qev::FontResourceProperties record;
    // The relative name gets its folder back on reading, so the record equals the one added at the
    // start of the test.
    w.GetFontIDM()->GetFontProperties(Utf8Text("FNT_SUB"), record);
    EXPECT_EQ(Describe(record), Folder("fonts") + "sub/a.ttf marked size 9 style 1 format 2");
}

TEST_F(FileResourceIDManagersTest, AssigningARecordKeepsItsExportFileName)
{
    qev::ImageResourceProperties record(Utf8Text("a.png"), false, false, 0);
    record.SetExportFileName(Utf8Text("a.zbm"));
    // Copy construction carries the export file name over, in contrast to the assignment further
    // down.
    const qev::ImageResourceProperties copy(record);
    EXPECT_EQ(ToUtf8(copy.GetStoredExportFileName()), "a.zbm");
    qev::ImageResourceProperties target(Utf8Text("b.png"), true, true, 4);
    target.SetExportFileName(Utf8Text("b.raw"));
    // Assignment takes over file name, flags and format, but the target keeps its own "b.raw".
    target = qev::ImageResourceProperties(Utf8Text("c.png"), false, true, 2);
    EXPECT_EQ(Describe(target), "c.png marked format 2");
    EXPECT_EQ(ToUtf8(target.GetStoredExportFileName()), "b.raw");
}

TEST_F(FileResourceIDManagersTest, AnAddedFontIsAFrameworkFontInEverySet)
{
    qev::FontIDManager& fonts = *Workspace().GetFontIDM();
    EXPECT_EQ(fonts.GetSetNames(), std::vector<Qo_String>{Utf8Text("Default")});
    ASSERT_TRUE(fonts.AddSet(Utf8Text("Large"), Qo_String()));
    MakeFile("a.ttf", "font");
    // 8 is the first font ID that belongs to the project, so the first font added gets it.
    EXPECT_EQ(fonts.AddFont(Utf8Text("FNT_A"), TextOf("a.ttf"), 1, 16, false, false, 0), 8);
    for (const char* set : {"Default", "Large"})
        EXPECT_EQ(Describe(fonts.GetPropertyMap(Utf8Text(set)).at(Utf8Text("FNT_A"))),
                  PathOf("a.ttf") + " size 16 style 1 format 0")
            << set;
    // Two sets hold the record, yet the framework is asked for the font once.
    EXPECT_EQ(Resources().GetFontRequestCount(8), 1);
    EXPECT_EQ(ToUtf8(Resources().GetFontPath(8)), PathOf("a.ttf"));
}

TEST_F(FileResourceIDManagersTest, AnImageTheFrameworkCannotTakeAddsNothing)
{
    struct Case
    {
        const char* description;
        bool bRequireFile;
        std::string expectedBox;
        // -1: the image table did not even grow.
        int expectedRequests;
    };
    // The order of the rows matters. The refused case expects no table entry for 766, whereas the
    // second case grows the table and leaves an entry with 0 requests behind.
    const Case cases[] = {
        {"refused by the framework", true, "INFO: T596: T597\n", -1},
        {"not loaded", false, "INFO: T598: T599\n", 0},
    };
    qev::ImageIDManager& images = *Workspace().GetImageIDM();
    for (const Case& c : cases)
    {
        Resources().SetRequireFile(CGUIResourceManager::KIND_IMAGES, c.bRequireFile);
        // A return value of 0 means that no ID was given out.
        EXPECT_EQ(images.AddImage(Utf8Text("IMG_GONE"), TextOf("missing.png"), false, false, 0), 0) << c.description;
        EXPECT_FALSE(images.HasName(Utf8Text("IMG_GONE"))) << c.description;
        EXPECT_EQ(Resources().GetImageRequestCount(766), c.expectedRequests) << c.description;
        const std::vector<std::string> boxes = Boxes();
        // Searches the whole list, so boxes from other messages or from the case before do not
        // disturb the check.
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), c.expectedBox), boxes.end()) << c.description;
    }
}

TEST_F(FileResourceIDManagersTest, AChangeReplacesTheActiveSetsRecordOnly)
{
    qev::SoundIDManager& sounds = *Workspace().GetSoundIDM();
    ASSERT_EQ(sounds.AddSound(Utf8Text("SND_A"), Utf8Text("one.wav"), true, false), 3);
    EXPECT_EQ(Describe(sounds.GetPropertyMap(Utf8Text("Default")).at(Utf8Text("SND_A"))), "one.wav permanent");
    ASSERT_TRUE(sounds.AddSet(Utf8Text("Loud"), Utf8Text("Default")));
    // ChangeSound works on the active set. Without this switch the change would land in Default,
    // and the two checks below would fail.
    sounds.SelectSet(Utf8Text("Loud"));
    EXPECT_TRUE(sounds.ChangeSound(Utf8Text("SND_A"), Utf8Text("two.wav"), false, true));
    EXPECT_EQ(Describe(sounds.GetPropertyMap(Utf8Text("Default")).at(Utf8Text("SND_A"))), "one.wav permanent");
    EXPECT_EQ(Describe(sounds.GetPropertyMap(Utf8Text("Loud")).at(Utf8Text("SND_A"))), "two.wav marked");
    EXPECT_EQ(ToUtf8(Resources().GetSoundPath(3)), "two.wav");

    // An image change without registration leaves the framework's file.
    qev::ImageIDManager& images = *Workspace().GetImageIDM();
    MakeFile("a.png", "image");
    ASSERT_EQ(images.AddImage(Utf8Text("IMG_A"), TextOf("a.png"), false, false, 0), 766);
    // The last argument decides about registration. With false the record changes to b.png while
    // the framework keeps a.png; the call with true further down moves both to c.png.
    images.ChangeImage(Utf8Text("IMG_A"), Utf8Text("b.png"), false, false, 4, false);
    EXPECT_EQ(ToUtf8(Resources().GetImagePath(766)), PathOf("a.png"));
    qev::ImageResourceProperties changed;
    images.GetImageProperties(766, changed);
    EXPECT_EQ(Describe(changed), "b.png format 4");
    images.ChangeImage(Utf8Text("IMG_A"), Utf8Text("c.png"), false, false, 4, true);
    EXPECT_EQ(ToUtf8(Resources().GetImagePath(766)), "c.png");

    // A name without an ID is refused before any set holds a record of it.
    m_Log.lines.clear();
    EXPECT_THROW(sounds.ChangeSound(Utf8Text("SND_NONE"), Utf8Text("x.wav"), false, false), qev::IDNotFoundException);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: IDManager::GetID: No ID for name 'SND_NONE' found.\n"});
    for (const char* set : {"Default", "Loud"})
        EXPECT_EQ(sounds.GetPropertyMap(Utf8Text(set)).count(Utf8Text("SND_NONE")), 0u) << set;
}

TEST_F(FileResourceIDManagersTest, FontsReadFromAFileReachTheFrameworkWithTheirSet)
{
    qev::FontIDManager& fonts = *Workspace().GetFontIDM();
    std::vector<std::string> records;
    // Three different file names make a mix-up visible: the files must arrive in reading order
    // under the IDs 8, 9 and 10.
    for (const char* name : {"a.ttf", "b.ttf", "c.ttf"})
        records.push_back(Element("FontName", name) + Element("FontSize", "10") + Element("Style", "0") +
                          Element("Permanent", "false") + Element("MarkedAsUsed", "false") +
                          Element("ExportFormat", "0"));
    Read(fonts, ResourceIDFile("FontProperties", "FontResourcePropertiesClassVersion", 3, records), "FontProperties");
    for (int id : {8, 9, 10})
        EXPECT_TRUE(fonts.HasID(id)) << id;
    fonts.SelectSet(Utf8Text("Default"));
    const char* files[] = {"a.ttf", "b.ttf", "c.ttf"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(ToUtf8(Resources().GetFontPath(8 + i)), Folder("fonts") + files[i]) << files[i];
        EXPECT_EQ(Resources().GetFontRequestCount(8 + i), 1) << files[i];
    }

    // A plain switch hands over the other set's files without new requests.
    ASSERT_TRUE(fonts.AddSet(Utf8Text("Other"), Utf8Text("Default")));
    fonts.SelectSet(Utf8Text("Other"));
    // Registration is off, so the framework does not learn of other.ttf here. It has to come from
    // the switch to Default and back, which activates the changed set.
    fonts.ChangeFont(Utf8Text("ID_1"), Utf8Text("other.ttf"), 0, 20, false, false, 0, false);
    fonts.SelectSet(Utf8Text("Default"));
    fonts.SelectSet(Utf8Text("Other"));
    EXPECT_EQ(ToUtf8(Resources().GetFontPath(9)), "other.ttf");
    EXPECT_EQ(Resources().GetFontSize(9), 20);
    // Still 1 from the first selection: a switch replaces path and size without counting as
    // another request.
    EXPECT_EQ(Resources().GetFontRequestCount(9), 1);
}

} // namespace
