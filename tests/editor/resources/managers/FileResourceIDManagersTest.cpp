/*
 * Runs the font, image, sound and general resource managers against the framework's resource
 * tables in an open editor project. Kinds wraps the calls of the four managers in one common form,
 * so a single loop can check adding, removing, resetting and reading for each of them; tests of
 * one kind's own rules call its manager directly. The element helpers build ID files, Read and
 * Written pass them through memory files, and Describe turns a record into text for comparison.
 * Two states are compared throughout: the records that a manager keeps per set, and the path,
 * request count and permanent flag that the framework keeps per ID.
 */
#include "../../project/OpenEditorTestSupport.h"

#include "CGUICommandHandler.h"
#include "CGUIGeneralResourceManager.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "IDNotFoundException.h"
#include "IllegalResourceIDException.h"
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

// The inner text of the header comment. ResourceIDFile spells the same line out with its brackets,
// so the two have to be changed together.
const Qo_String FILE_RESOURCES_HEADER("!-- QEV workspace file. Do not modify. --");

// An ID file of one set "Default" and one ID per record given, each record
// given as its element lines.
std::string ResourceIDFile(const std::string& rootTag, const std::string& versionTag, int classVersion,
                           const std::vector<std::string>& records)
{
    // The number of IDs is taken from the records, so count and content agree. The set Default is
    // the one set declared.
    std::string text = "<!-- QEV workspace file. Do not modify. -->\n<" + rootTag +
                       ">\n<FileVersion>23</FileVersion>\n<" + versionTag + ">" + std::to_string(classVersion) +
                       "</" + versionTag +
                       ">\n<NumberOfSets>1</NumberOfSets>\n<ResourcePropertySet>\n<SetName>Default</SetName>\n"
                       "</ResourcePropertySet>\n<IDManagerClassVersion>1</IDManagerClassVersion>\n<NumberOfIDs>" +
                       std::to_string(records.size()) + "</NumberOfIDs>\n<IDnames>\n";
    // IDs are named by position: the first record is ID_0, the second ID_1. A record has to end
    // with a line break, as Element leaves it, because the closing tag follows directly.
    for (size_t i = 0; i < records.size(); ++i)
        text += "<ID>ID_" + std::to_string(i) + "</ID>\n<IDContent>\n" + records[i] + "</IDContent>\n";
    return text + "</IDnames>\n</" + rootTag + ">\n";
}

std::string Element(const std::string& tag, const std::string& value)
{
    return "<" + tag + ">" + value + "</" + tag + ">\n";
}

// Flags that are not set leave no text, so a default record gives an empty string, and an image
// a.png with both flags gives "a.png permanent marked".
std::string Describe(const qev::FileResourceProperties& record)
{
    return ToUtf8(record.GetFileName()) + (record.IsPermanent() ? " permanent" : "") +
           (record.IsMarkedAsUsed() ? " marked" : "");
}
// The cast picks the overload for the common part. Without it the call would choose this function
// again and not come back.
std::string Describe(const qev::FontResourceProperties& record)
{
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
    // Loading the project's resources may log messages of its own. They are dropped here so that
    // tests can compare m_Log with the exact lines they expect.
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        LoadProjectResources();
        m_Log.lines.clear();
    }

    CGUIResourceManager& Resources() { return *CGUIComponentRegistry::GetInstance()->GetResourceManager(); }
    // The closing slash is part of the result, so a file name can be appended directly.
    std::string Folder(const std::string& name) { return PathOf(ProjectPath(name)) + "/"; }

    // Works on the base class, so it serves the four managers alike. The root tag has to match the
    // one in the text. The memory file and the XML reader both stay alive until ReadIDs has
    // returned.
    void Read(qev::IDManager& manager, const std::string& text, const char* rootTag)
    {
        const std::unique_ptr<qev::MemFile> pFile = FileOf(text);
        CGUIStreamReaderXML reader;
        manager.ReadIDs(pFile.get(), Qo_String(rootTag), FILE_RESOURCES_HEADER);
    }
    // The operations of one file resource kind that the tests below run on
    // each of the four managers.
    struct Kind_t
    {
        const char* name;
        // Not owned: the manager belongs to the workspace, which has to outlive the Kind_t.
        qev::IDManager* pManager;
        const char* rootTag;
        const char* versionTag;
        int classVersion;
        std::string folder;
        // The element lines of a record of the class version above.
        std::function<std::string(const std::string& file)> record;
        // The path the framework holds for an ID. It can differ from the manager's record, for
        // instance after a change without registration or after a removal.
        std::function<std::string(int id)> frameworkPath;
        // -1 where the framework does not count the kind's requests.
        std::function<int(int id)> requestCount;
        // Makes a request directly at the framework, past the manager, as another holder of the
        // resource would.
        std::function<void(int id)> request;
        // Adds a project resource and returns its new ID. The style, size and export format are
        // fixed where the kind has them, as the common tests do not look at them.
        std::function<int(const std::string& name, const std::string& file, bool bPermanent)> addUser;
        // Gives a name to an ID from the framework's own range. It returns nothing and throws when
        // the ID is too high.
        std::function<void(const std::string& name, int id)> addStandard;
        std::function<bool(const std::string& name)> remove;
        std::function<bool(int id)> isPermanent;
        // Selecting the set is what passes the records read from a file on to the framework.
        std::function<void()> selectDefault;
        // The number of sets that hold a record of the name; 0 means that no set has one.
        std::function<size_t(const std::string& name)> recordsOf;
    };
    // A template, because the property maps are reached through the concrete manager. The function
    // it returns refers to the manager and does not copy it. A name found in two sets is counted
    // twice.
    template <typename TManager>
    static std::function<size_t(const std::string&)> RecordsIn(TManager& manager)
    {
        return [&manager](const std::string& name)
        {
            size_t count = 0;
            for (const Qo_String& set : manager.GetSetNames())
                count += manager.GetPropertyMap(set).count(Utf8Text(name));
            return count;
        };
    }
    // The order font, image, sound, general resource is relied on by the tests: they take kinds by
    // index and pair them with cases, files and first IDs at the same position. The functions hold
    // references to the managers and the framework's resource manager, so the list must not be
    // used after the workspace is gone.
    std::vector<Kind_t> Kinds()
    {
        qev::Workspace& w = Workspace();
        CGUIResourceManager& r = Resources();
        qev::FontIDManager& fonts = *w.GetFontIDM();
        qev::ImageIDManager& images = *w.GetImageIDM();
        qev::SoundIDManager& sounds = *w.GetSoundIDM();
        qev::GeneralResourceIDManager& general = *w.GetGenResIDM();
        // The record of sounds and general resources in class version 2. Images add the export
        // format at its end. Fonts need a builder of their own, since their file tag is FontName
        // and size and style come before the flags.
        const auto plainRecord = [](const std::string& file)
        { return Element("FileName", file) + Element("Permanent", "false") + Element("MarkedAsUsed", "false"); };
        // Sounds and general resources report -1 as request count, and the tests skip or
        // neutralise their count checks for such kinds.
        return {
            {"font", &fonts, "FontProperties", "FontResourcePropertiesClassVersion", 3, Folder("fonts"),
             [](const std::string& file)
             {
                 return Element("FontName", file) + Element("FontSize", "10") + Element("Style", "0") +
                        Element("Permanent", "false") + Element("MarkedAsUsed", "false") +
                        Element("ExportFormat", "0");
             },
             [&r](int id) { return ToUtf8(r.GetFontPath(id)); }, [&r](int id) { return r.GetFontRequestCount(id); },
             [&r](int id) { r.RequestFontResource(id); },
             [&fonts](const std::string& name, const std::string& file, bool bPermanent)
             { return fonts.AddFont(Utf8Text(name), Utf8Text(file), 2, 14, bPermanent, false, 0); },
             [&fonts](const std::string& name, int id) { fonts.AddFont(Utf8Text(name), id); },
             [&fonts](const std::string& name) { return fonts.RemoveFont(Utf8Text(name)); },
             [&r](int id) { return r.IsFontPermanent(id); }, [&fonts]() { fonts.SelectSet(Utf8Text("Default")); },
             RecordsIn(fonts)},
            {"image", &images, "ImageProperties", "ImageResourcePropertiesClassVersion", 3, Folder("images"),
             [plainRecord](const std::string& file) { return plainRecord(file) + Element("ExportFormat", "0"); },
             [&r](int id) { return ToUtf8(r.GetImagePath(id)); }, [&r](int id) { return r.GetImageRequestCount(id); },
             [&r](int id) { r.RequestImageResource(id); },
             [&images](const std::string& name, const std::string& file, bool bPermanent)
             { return images.AddImage(Utf8Text(name), Utf8Text(file), bPermanent, false, 0); },
             [&images](const std::string& name, int id) { images.AddImage(Utf8Text(name), id); },
             [&images](const std::string& name) { return images.RemoveImage(Utf8Text(name)); },
             [&r](int id) { return r.IsImagePermanent(id); }, [&images]() { images.SelectSet(Utf8Text("Default")); },
             RecordsIn(images)},
            {"sound", &sounds, "SoundProperties", "SoundResourcePropertiesClassVersion", 2, Folder("sounds"),
             plainRecord, [&r](int id) { return ToUtf8(r.GetSoundPath(id)); }, [](int) { return -1; },
             [&r](int id) { r.RequestSoundResource(id); },
             [&sounds](const std::string& name, const std::string& file, bool bPermanent)
             { return sounds.AddSound(Utf8Text(name), Utf8Text(file), bPermanent, false); },
             [&sounds](const std::string& name, int id) { sounds.AddSound(Utf8Text(name), id); },
             [&sounds](const std::string& name) { return sounds.RemoveSound(Utf8Text(name)); },
             [&r](int id) { return r.IsSoundPermanent(id); }, [&sounds]() { sounds.SelectSet(Utf8Text("Default")); },
             RecordsIn(sounds)},
            {"general resource", &general, "GeneralResourceProperties", "GeneralResourcePropertiesClassVersion", 2,
             Folder("other_resources"), plainRecord,
             [&r](int id) { return ToUtf8(r.GetGeneralResourcePath(id)); }, [](int) { return -1; },
             [&r](int id) { r.RequestGeneralResource(id); },
             [&general](const std::string& name, const std::string& file, bool bPermanent)
             { return general.AddResource(Utf8Text(name), Utf8Text(file), bPermanent, false); },
             [&general](const std::string& name, int id) { general.AddResource(Utf8Text(name), id); },
             [&general](const std::string& name) { return general.RemoveResource(Utf8Text(name)); },
             [&r](int id) { return r.IsGeneralResourcePermanent(id); },
             [&general]() { general.SelectSet(Utf8Text("Default")); }, RecordsIn(general)},
        };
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
    // The text starts with a space because the file name in front of it is empty.
    EXPECT_EQ(Describe(qev::FontResourceProperties()), " size 0 style 0 format 0");
    EXPECT_EQ(Describe(qev::ImageResourceProperties()), " format 0");
    EXPECT_EQ(Describe(qev::SoundResourceProperties()), "");
    EXPECT_EQ(Describe(qev::GeneralResourceProperties()), "");
    EXPECT_TRUE(qev::FontResourceProperties().GetStoredExportFileName().IsEmpty());
}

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
    // The fields of class version 1. Version 2 of a font adds the export format at the end;
    // version 3 puts the used mark in front of it. The cases below append just the fields that
    // their version has.
    const std::string font = Element("FontName", "sub/a.ttf") + Element("FontSize", "12") + Element("Style", "2") +
                             Element("Permanent", "true");
    // The stored name has a backslash and is expected with a forward slash, behind the path of the
    // image folder.
    const std::string image = Element("FileName", "icons\\ok.png") + Element("Permanent", "true");
    const std::string sound = Element("FileName", "click.wav") + Element("Permanent", "false");
    // In an image record of version 3 the stored export format 5 is read as 3, while 4 stays 4; a
    // font keeps its 255. Fields that a version lacks come out as 0 or not set. An image without a
    // file name gets no folder in front, so its text is just the format.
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
    // The managers are not reset between the cases. A later read of the same kind replaces the
    // earlier content, so ID_0 is the record of the current case.
    qev::Workspace& w = Workspace();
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
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(FileResourceIDManagersTest, RecordsStoreTheirFileRelativeToTheKindsFolder)
{
    qev::Workspace& w = Workspace();
    // The arguments after the file are style 1 and size 9, and the file shows them as FontSize 9,
    // then Style 1. The path starts with the font folder, so sub/a.ttf is left once the folder is
    // taken off.
    w.GetFontIDM()->AddID(8, Utf8Text("FNT_SUB"),
                          qev::FontResourceProperties(Utf8Text(Folder("fonts") + "sub/a.ttf"), 1, 9, false, true, 2));
    w.GetFontIDM()->AddID(9, Utf8Text("FNT_SHORT"), qev::FontResourceProperties(Utf8Text("a.ttf"), 0, 0, 0, 0, 0));
    const std::string fonts = Written(*w.GetFontIDM(), "FontProperties");
    EXPECT_NE(fonts.find("<FontResourcePropertiesClassVersion>3</FontResourcePropertiesClassVersion>\n"
                         "<NumberOfSets>1</NumberOfSets>"),
              std::string::npos);
    EXPECT_NE(fonts.find(Element("FontName", "sub/a.ttf") + Element("FontSize", "9") + Element("Style", "1") +
                         Element("Permanent", "false") + Element("MarkedAsUsed", "true") +
                         Element("ExportFormat", "2")),
              std::string::npos)
        << fonts;
    // A font name not longer than the folder is kept whole.
    EXPECT_NE(fonts.find(Element("FontName", "a.ttf")), std::string::npos) << fonts;

    // For an image, a name shorter than the folder is written as empty, unlike the font above,
    // which keeps a.ttf. The other fields are written as they are.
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
    // The file holds sub/a.ttf and the record has the folder in front again, so writing and
    // reading give back the path that was added.
    qev::FontResourceProperties record;
    w.GetFontIDM()->GetFontProperties(Utf8Text("FNT_SUB"), record);
    EXPECT_EQ(Describe(record), Folder("fonts") + "sub/a.ttf marked size 9 style 1 format 2");
}

TEST_F(FileResourceIDManagersTest, AssigningARecordKeepsItsExportFileName)
{
    qev::ImageResourceProperties record(Utf8Text("a.png"), false, false, 0);
    record.SetExportFileName(Utf8Text("a.zbm"));
    // Copy construction takes the export file name along; assignment, checked below, does not.
    const qev::ImageResourceProperties copy(record);
    EXPECT_EQ(ToUtf8(copy.GetStoredExportFileName()), "a.zbm");
    qev::ImageResourceProperties target(Utf8Text("b.png"), true, true, 4);
    target.SetExportFileName(Utf8Text("b.raw"));
    // The other fields change to those of c.png, while the target keeps its own b.raw. The source
    // has no export name set, and the target's name is not cleared by that either.
    target = qev::ImageResourceProperties(Utf8Text("c.png"), false, true, 2);
    EXPECT_EQ(Describe(target), "c.png marked format 2");
    EXPECT_EQ(ToUtf8(target.GetStoredExportFileName()), "b.raw");
}

TEST_F(FileResourceIDManagersTest, AnAddedFontIsAFrameworkFontInEverySet)
{
    qev::FontIDManager& fonts = *Workspace().GetFontIDM();
    EXPECT_EQ(fonts.GetSetNames(), std::vector<Qo_String>{Utf8Text("Default")});
    // The second set exists before the font is added, so AddFont has to put a record into both
    // sets, not just into the active one.
    ASSERT_TRUE(fonts.AddSet(Utf8Text("Large"), Qo_String()));
    MakeFile("a.ttf", "font");
    // Style comes before size in this call: 1, 16 is described as size 16 style 1. The framework's
    // first entry for a project font is 8.
    EXPECT_EQ(fonts.AddFont(Utf8Text("FNT_A"), TextOf("a.ttf"), 1, 16, false, false, 0), 8);
    for (const char* set : {"Default", "Large"})
        EXPECT_EQ(Describe(fonts.GetPropertyMap(Utf8Text(set)).at(Utf8Text("FNT_A"))),
                  PathOf("a.ttf") + " size 16 style 1 format 0")
            << set;
    // One request for the ID, not one for each set that has a record of it.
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
    // The refused case has to run first. The second one leaves the table grown as far as ID 766
    // with a count of 0, after which the count of -1 could not be expected.
    const Case cases[] = {
        {"refused by the framework", true, "INFO: T596: T597\n", -1},
        {"not loaded", false, "INFO: T598: T599\n", 0},
    };
    qev::ImageIDManager& images = *Workspace().GetImageIDM();
    for (const Case& c : cases)
    {
        Resources().SetRequireFile(CGUIResourceManager::KIND_IMAGES, c.bRequireFile);
        // Failure is reported by the return value 0, not by an exception, and the name is not
        // taken.
        EXPECT_EQ(images.AddImage(Utf8Text("IMG_GONE"), TextOf("missing.png"), false, false, 0), 0) << c.description;
        EXPECT_FALSE(images.HasName(Utf8Text("IMG_GONE"))) << c.description;
        EXPECT_EQ(Resources().GetImageRequestCount(766), c.expectedRequests) << c.description;
        // The entry is free again for the next image, not kept for the file that failed.
        EXPECT_TRUE(Resources().GetImagePath(766).IsEmpty()) << c.description;
        const std::vector<std::string> boxes = Boxes();
        // The text is looked for among the boxes instead of comparing the whole list, so boxes
        // from the case before do no harm.
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), c.expectedBox), boxes.end()) << c.description;
    }
}

TEST_F(FileResourceIDManagersTest, AChangeReplacesTheActiveSetsRecordOnly)
{
    qev::SoundIDManager& sounds = *Workspace().GetSoundIDM();
    ASSERT_EQ(sounds.AddSound(Utf8Text("SND_A"), Utf8Text("one.wav"), true, false), 3);
    EXPECT_EQ(Describe(sounds.GetPropertyMap(Utf8Text("Default")).at(Utf8Text("SND_A"))), "one.wav permanent");
    // Loud starts with the records of Default. SND_A is therefore in both sets, and the change
    // below must reach one of them alone.
    ASSERT_TRUE(sounds.AddSet(Utf8Text("Loud"), Utf8Text("Default")));
    sounds.SelectSet(Utf8Text("Loud"));
    EXPECT_TRUE(sounds.ChangeSound(Utf8Text("SND_A"), Utf8Text("two.wav"), false, true));
    EXPECT_EQ(Describe(sounds.GetPropertyMap(Utf8Text("Default")).at(Utf8Text("SND_A"))), "one.wav permanent");
    EXPECT_EQ(Describe(sounds.GetPropertyMap(Utf8Text("Loud")).at(Utf8Text("SND_A"))), "two.wav marked");
    EXPECT_EQ(ToUtf8(Resources().GetSoundPath(3)), "two.wav");

    // An image change without registration leaves the framework's file.
    qev::ImageIDManager& images = *Workspace().GetImageIDM();
    MakeFile("a.png", "image");
    ASSERT_EQ(images.AddImage(Utf8Text("IMG_A"), TextOf("a.png"), false, false, 0), 766);
    // The last argument decides on registration. With false the manager's record changes to b.png
    // while the framework keeps a.png; with true, further down, the framework gets c.png as well.
    images.ChangeImage(Utf8Text("IMG_A"), Utf8Text("b.png"), false, false, 4, false);
    EXPECT_EQ(ToUtf8(Resources().GetImagePath(766)), PathOf("a.png"));
    qev::ImageResourceProperties changed;
    images.GetImageProperties(766, changed);
    EXPECT_EQ(Describe(changed), "b.png format 4");
    images.ChangeImage(Utf8Text("IMG_A"), Utf8Text("c.png"), false, false, 4, true);
    EXPECT_EQ(ToUtf8(Resources().GetImagePath(766)), "c.png");

    // A name without an ID is refused before any set holds a record of it.
    m_Log.lines.clear();
    // The lookup of the name fails first, so neither set gets a record and the lookup's message is
    // the one line logged.
    EXPECT_THROW(sounds.ChangeSound(Utf8Text("SND_NONE"), Utf8Text("x.wav"), false, false), qev::IDNotFoundException);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: IDManager::GetID: No ID for name 'SND_NONE' found.\n"});
    for (const char* set : {"Default", "Loud"})
        EXPECT_EQ(sounds.GetPropertyMap(Utf8Text(set)).count(Utf8Text("SND_NONE")), 0u) << set;
}

TEST_F(FileResourceIDManagersTest, FontsReadFromAFileReachTheFrameworkWithTheirSet)
{
    qev::FontIDManager& fonts = *Workspace().GetFontIDM();
    std::vector<std::string> records;
    for (const char* name : {"a.ttf", "b.ttf", "c.ttf"})
        records.push_back(Element("FontName", name) + Element("FontSize", "10") + Element("Style", "0") +
                          Element("Permanent", "false") + Element("MarkedAsUsed", "false") +
                          Element("ExportFormat", "0"));
    // The three records get IDs 8, 9 and 10 in file order. The font files are not created here;
    // the test looks at paths and request counts.
    Read(fonts, ResourceIDFile("FontProperties", "FontResourcePropertiesClassVersion", 3, records), "FontProperties");
    for (int id : {8, 9, 10})
        EXPECT_TRUE(fonts.HasID(id)) << id;
    fonts.SelectSet(Utf8Text("Default"));
    const char* files[] = {"a.ttf", "b.ttf", "c.ttf"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(ToUtf8(Resources().GetFontPath(8 + i)), Folder("fonts") + files[i]) << files[i];
        // Reading and then selecting the set leave one request per font, not two.
        EXPECT_EQ(Resources().GetFontRequestCount(8 + i), 1) << files[i];
    }

    // A plain switch hands over the other set's files without new requests.
    ASSERT_TRUE(fonts.AddSet(Utf8Text("Other"), Utf8Text("Default")));
    fonts.SelectSet(Utf8Text("Other"));
    // ID_1 has ID 9. The change is made without registration, so the framework learns of other.ttf
    // and size 20 through the switch to Default and back to Other. The count stays 1 after the
    // switches.
    fonts.ChangeFont(Utf8Text("ID_1"), Utf8Text("other.ttf"), 0, 20, false, false, 0, false);
    fonts.SelectSet(Utf8Text("Default"));
    fonts.SelectSet(Utf8Text("Other"));
    EXPECT_EQ(ToUtf8(Resources().GetFontPath(9)), "other.ttf");
    EXPECT_EQ(Resources().GetFontSize(9), 20);
    EXPECT_EQ(Resources().GetFontRequestCount(9), 1);
}

TEST_F(FileResourceIDManagersTest, StandardNamesTakeOnlyStandardIDs)
{
    struct Case
    {
        const char* kind;
        int highestStandardID;
        std::string refusal;
    };
    // The highest standard IDs are 6, 764, 1 and 12. The next number is refused, and project
    // resources begin one after that, at 8, 766, 3 and 14. The cases stand in the order of Kinds,
    // as the loop pairs them by index.
    const Case cases[] = {
        {"font", 6,
         "ERROR: FontIDManager::AddFont(name, ID): This method must not be called for non-standard font IDs. Use "
         "AddFont(file, size, style, name) instead.\n"},
        {"image", 764,
         "ERROR: ImageIDManager::AddImage(name, ID): This method must not be called for non-standard image IDs. Use "
         "AddImage(file, permanent, name) instead.\n"},
        {"sound", 1,
         "ERROR: SoundIDManager::AddSound(name, ID): This method must not be called for non-standard sound IDs. Use "
         "AddSound(file, name) instead.\n"},
        {"general resource", 12,
         "ERROR: GeneralResourceIDManager::AddResource: This method must not be called for non-standard resource "
         "IDs. Use AddResource(file, name) instead.\n"},
    };
    const std::vector<Kind_t> kinds = Kinds();
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        const Kind_t& k = kinds[i];
        const Case& c = cases[i];
        // Taken before the call because the framework may already have requests for its standard
        // resources; the test expects one more. For kinds without a count this is -1 and the check
        // is skipped.
        const int before = k.requestCount(c.highestStandardID);
        k.addStandard("STD_LAST", c.highestStandardID);
        EXPECT_EQ(k.pManager->GetID(Utf8Text("STD_LAST"), false), c.highestStandardID) << c.kind;
        if (before >= 0)
        {
            EXPECT_EQ(k.requestCount(c.highestStandardID), before + 1) << c.kind;
        }
        // A standard name is known to the manager but has no record in a set, so it has no
        // set-dependent file.
        EXPECT_EQ(k.recordsOf("STD_LAST"), 0u) << c.kind;

        m_Log.lines.clear();
        const int refused = c.highestStandardID + 1;
        const int refusedBefore = k.requestCount(refused);
        EXPECT_THROW(k.addStandard("STD_TOO_HIGH", refused), qev::IllegalResourceIDException) << c.kind;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{c.refusal}) << c.kind;
        EXPECT_FALSE(k.pManager->HasName(Utf8Text("STD_TOO_HIGH"))) << c.kind;
        // The refusal comes before a request is made, so the count of the refused ID does not
        // move.
        EXPECT_EQ(k.requestCount(refused), refusedBefore) << c.kind;
    }
    // The first user font still gets the first user ID, with one request.
    MakeFile("a.ttf", "font");
    // Neither the standard ID nor the refused one has used up ID 8.
    EXPECT_EQ(kinds[0].addUser("FNT_A", PathOf("a.ttf"), false), 8);
    EXPECT_EQ(Resources().GetFontRequestCount(8), 1);
}

TEST_F(FileResourceIDManagersTest, AUserAddThatTheIDManagerRefusesGivesItsRequestBack)
{
    MakeFile("a.ttf", "font");
    MakeFile("a.png", "image");
    MakeFile("a.wav", "sound");
    MakeFile("a.kbd", "layout");
    // In the order of Kinds. The four files exist, so an add fails because of the name and not
    // because of a missing file.
    const char* files[] = {"a.ttf", "a.png", "a.wav", "a.kbd"};
    const std::vector<Kind_t> kinds = Kinds();
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        const Kind_t& k = kinds[i];
        const int first = k.addUser("RES_A", PathOf(files[i]), false);
        ASSERT_GT(first, 0) << k.name;
        // The same name again: the framework hands out the next entry, which
        // the ID manager then refuses.
        m_Log.lines.clear();
        EXPECT_THROW(k.addUser("RES_A", PathOf(files[i]), false), qev::IllegalResourceIDException) << k.name;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: IDManager::AddID: ID RES_A already exists.\n"})
            << k.name;
        // The framework's next entry is first + 1. It must not become an ID of the manager, and
        // its request is given back, which leaves 0 there. The first resource keeps its single
        // request.
        EXPECT_FALSE(k.pManager->HasID(first + 1)) << k.name;
        if (k.requestCount(first) >= 0)
        {
            EXPECT_EQ(k.requestCount(first + 1), 0) << k.name;
            EXPECT_EQ(k.requestCount(first), 1) << k.name;
        }
    }
}

TEST_F(FileResourceIDManagersTest, RemovingDropsTheRecordsAndTheManagersRequest)
{
    struct Case
    {
        const char* kind;
        const char* file;
        // Requests left after removal when a dialog holds one more: images
        // drop all of them, the others only the manager's own.
        int requestsLeft;
        std::string failure;
    };
    // A font has two requests before removal, the manager's and the extra one, so 1 is left. For
    // an image the same two go down to 0. The -1 of the other kinds means that the framework does
    // not count theirs.
    const Case cases[] = {
        {"font", "a.ttf", 1, "ERROR: FontIDManager::RemoveFont: Caught an exception. Wrong ID?\n"},
        {"image", "a.png", 0, "ERROR: ImageIDManager::RemoveImage: Caught an exception. Wrong ID?\n"},
        {"sound", "a.wav", -1, "ERROR: SoundIDManager::RemoveSound: Caught an exception. Wrong ID?\n"},
        {"general resource", "a.kbd", -1,
         "ERROR: GeneralResourceIDManager::RemoveResource: Caught an exception. Wrong ID?\n"},
    };
    const std::vector<Kind_t> kinds = Kinds();
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        const Kind_t& k = kinds[i];
        const Case& c = cases[i];
        MakeFile(c.file, "content");
        // Added as permanent, so that the check after the removal can show that the flag is taken
        // back.
        const int id = k.addUser("RES_GONE", PathOf(c.file), true);
        ASSERT_GT(id, 0) << c.kind;
        k.request(id);
        EXPECT_TRUE(k.isPermanent(id)) << c.kind;

        EXPECT_TRUE(k.remove("RES_GONE")) << c.kind;
        EXPECT_FALSE(k.pManager->HasName(Utf8Text("RES_GONE"))) << c.kind;
        EXPECT_EQ(k.recordsOf("RES_GONE"), 0u) << c.kind;
        EXPECT_EQ(k.requestCount(id), c.requestsLeft) << c.kind;
        // Made releasable, with the file it had.
        EXPECT_FALSE(k.isPermanent(id)) << c.kind;
        // Removal leaves the path in the framework's entry. A reset, checked in a later test,
        // clears it.
        EXPECT_EQ(k.frameworkPath(id), PathOf(c.file)) << c.kind;

        // An unknown name, and the dummy ID that the editor names at its
        // start.
        const std::string dummy = ToUtf8(k.pManager->GetIDName(0));
        ASSERT_FALSE(dummy.empty()) << c.kind;
        for (const std::string& name : {std::string("RES_UNKNOWN"), dummy})
        {
            m_Log.lines.clear();
            EXPECT_FALSE(k.remove(name)) << c.kind << " " << name;
            // Two lines are logged per refusal. The second is the manager's own message, and it is
            // the same for an unknown name and for the dummy.
            ASSERT_EQ(m_Log.lines.size(), 2u) << c.kind << " " << name;
            EXPECT_EQ(m_Log.lines[1], c.failure) << c.kind << " " << name;
        }
        EXPECT_TRUE(k.pManager->HasName(Utf8Text(dummy))) << c.kind;
    }
}

TEST_F(FileResourceIDManagersTest, AResetReleasesTheProjectsResourcesAndKeepsTheStandardOnes)
{
    MakeFile("a.ttf", "font");
    MakeFile("b.ttf", "font");
    MakeFile("a.png", "image");
    const std::vector<Kind_t> kinds = Kinds();
    const Kind_t& fontKind = kinds[0];
    const Kind_t& imageKind = kinds[1];
    struct Case
    {
        // A reference into the list kinds above, which has to stay alive as long as the cases are
        // used.
        const Kind_t& kind;
        const char* file;
        const char* otherFile;
        int standardID;
    };
    // Just fonts and images, the two kinds whose requests the framework counts. The image case
    // gives the same file twice, so both of its resources share a.png under different IDs.
    const Case cases[] = {{fontKind, "a.ttf", "b.ttf", 6}, {imageKind, "a.png", "a.png", 764}};
    for (const Case& c : cases)
    {
        const Kind_t& k = c.kind;
        k.addStandard("STD_KEPT", c.standardID);
        // Taken after the standard name was added, so the number includes the manager's request,
        // and the reset must leave it as it is.
        const int standardRequests = k.requestCount(c.standardID);
        const int permanent = k.addUser("RES_PERMANENT", PathOf(c.file), true);
        const int plain = k.addUser("RES_PLAIN", PathOf(c.otherFile), false);
        ASSERT_GT(permanent, 0) << k.name;
        ASSERT_GT(plain, 0) << k.name;
        // The two project resources now have two requests each. The reset must bring them to 0,
        // including the request made past the manager, whereas removing a font by name leaves such
        // a request in place.
        k.request(permanent);
        k.request(plain);
        ASSERT_EQ(k.pManager->GetNumberOfUserIDs(), 2u) << k.name;

        k.pManager->Reset();
        EXPECT_EQ(k.pManager->GetNumberOfUserIDs(), 0u) << k.name;
        // The reset also brings the sets back to the single set Default.
        EXPECT_EQ(k.pManager->GetSetNames(), std::vector<Qo_String>{Utf8Text("Default")}) << k.name;
        for (int id : {permanent, plain})
        {
            EXPECT_EQ(k.requestCount(id), 0) << k.name << " " << id;
            EXPECT_FALSE(k.isPermanent(id)) << k.name << " " << id;
            EXPECT_EQ(k.frameworkPath(id), "") << k.name << " " << id;
        }
        EXPECT_TRUE(k.pManager->HasName(Utf8Text("STD_KEPT"))) << k.name;
        EXPECT_EQ(k.requestCount(c.standardID), standardRequests) << k.name;

        // The next project's first resource gets the first entry again, and
        // its path is kept once its last request goes.
        const int next = k.addUser("RES_NEXT", PathOf(c.file), false);
        // The entry of the first project resource is free again, so its ID is given out once more.
        EXPECT_EQ(next, permanent) << k.name;
        EXPECT_TRUE(k.remove("RES_NEXT")) << k.name;
        EXPECT_EQ(k.frameworkPath(next), PathOf(c.file)) << k.name;
    }
}

TEST_F(FileResourceIDManagersTest, AManagerGoingAwayReleasesEveryIDOnce)
{
    MakeFile("a.ttf", "font");
    MakeFile("a.png", "image");
    CGUIResourceManager& r = Resources();
    // Counts of the two standard resources before the local managers exist. The workspace's
    // managers and the framework may hold requests of their own, so the test compares with these
    // numbers and not with 0.
    const int fontRequests = r.GetFontRequestCount(6);
    const int imageRequests = r.GetImageRequestCount(764);
    int userFont = 0;
    int userImage = 0;
    {
        // These managers are separate from those of the workspace and end with the block, so what
        // their destructors release can be checked afterwards.
        qev::FontIDManager fonts;
        qev::ImageIDManager images;
        fonts.AddFont(Utf8Text("FNT_STD"), 6);
        images.AddImage(Utf8Text("IMG_STD"), 764);
        userFont = fonts.AddFont(Utf8Text("FNT_A"), TextOf("a.ttf"), 0, 12, false, false, 0);
        userImage = images.AddImage(Utf8Text("IMG_A"), TextOf("a.png"), false, false, 0);
        // A second request for the font, made past the manager. It must survive the manager, while
        // the image has just the manager's request.
        r.RequestFontResource(userFont);
        EXPECT_EQ(r.GetFontRequestCount(6), fontRequests + 1);
        EXPECT_EQ(r.GetImageRequestCount(userImage), 1);
    }
    EXPECT_EQ(r.GetFontRequestCount(6), fontRequests);
    EXPECT_EQ(r.GetImageRequestCount(764), imageRequests);
    // One release each: the other holder's request of the font stays.
    EXPECT_EQ(r.GetFontRequestCount(userFont), 1);
    EXPECT_EQ(r.GetImageRequestCount(userImage), 0);
}

TEST_F(FileResourceIDManagersTest, EveryIDOfALargeFileGetsAFrameworkEntryOfItsOwn)
{
    constexpr int COUNT = 12;
    // The first project IDs of the kinds, in the order of Kinds.
    const int firstIDs[] = {8, 766, 3, 14};
    const std::vector<Kind_t> kinds = Kinds();
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        const Kind_t& k = kinds[i];
        std::vector<std::string> records;
        for (int n = 0; n < COUNT; ++n)
            records.push_back(k.record("file" + std::to_string(n) + ".bin"));
        Read(*k.pManager, ResourceIDFile(k.rootTag, k.versionTag, k.classVersion, records), k.rootTag);
        ASSERT_EQ(k.pManager->GetNumberOfUserIDs(), static_cast<unsigned>(COUNT)) << k.name;
        // With 12 records the highest IDs are 19 for fonts, 777 for images, 14 for sounds and 25
        // for general resources.
        EXPECT_EQ(k.pManager->GetHighestID(), firstIDs[i] + COUNT - 1) << k.name;

        // Needed before the paths are compared, as the selection passes the records to the
        // framework. The numbered files are not created in this test; late.bin is.
        k.selectDefault();
        for (int n = 0; n < COUNT; ++n)
        {
            const int id = firstIDs[i] + n;
            EXPECT_EQ(k.frameworkPath(id), k.folder + "file" + std::to_string(n) + ".bin") << k.name << " " << id;
            if (k.requestCount(id) >= 0)
            {
                EXPECT_EQ(k.requestCount(id), 1) << k.name << " " << id;
            }
        }
        // A resource added afterwards gets an entry none of them holds.
        MakeFile("late.bin", "late");
        // For fonts the IDs read are 8 to 19, so the late one gets 20. Were entries shared or left
        // unclaimed, the framework could give out a lower ID here.
        EXPECT_EQ(k.addUser("RES_LATE", PathOf("late.bin"), false), firstIDs[i] + COUNT) << k.name;
    }
}

TEST_F(FileResourceIDManagersTest, ReadingGeneralResourcesGrowsTheFrameworksTable)
{
    struct Case
    {
        int count;
        Qo_UInt32 leastEntries;
    };
    // The highest ID is 13 + count; the table holds at least 5 entries more.
    const Case cases[] = {{1, 19}, {17, 35}, {25, 43}};
    qev::GeneralResourceIDManager& general = *Workspace().GetGenResIDM();
    // A copy, because the list returned by Kinds is a temporary that ends with this statement.
    const Kind_t kind = Kinds()[3];
    for (const Case& c : cases)
    {
        std::vector<std::string> records;
        for (int n = 0; n < c.count; ++n)
            records.push_back(kind.record("layout" + std::to_string(n) + ".kbd"));
        Read(general, ResourceIDFile(kind.rootTag, kind.versionTag, 2, records), kind.rootTag);
        EXPECT_EQ(general.GetHighestID(), 13 + c.count) << c.count;
        // A lower bound, not an exact size, as the table may grow in larger steps.
        EXPECT_GE(CGUIComponentRegistry::GetInstance()->GetGeneralResourceManager()->GetResourceCount(),
                  c.leastEntries)
            << c.count;
        general.SelectSet(Utf8Text("Default"));
        // The last record has the index count - 1 and the ID 13 + count.
        EXPECT_EQ(kind.frameworkPath(13 + c.count), kind.folder + "layout" + std::to_string(c.count - 1) + ".kbd")
            << c.count;
        // Frees the entries, so the next case starts again at ID 14.
        general.Reset();
    }
}

TEST_F(FileResourceIDManagersTest, AReadFileNameThatLeavesTheFolderIsRefused)
{
    struct Case
    {
        const char* stored;
        // Empty: refused.
        std::string expected;
    };
    // Refused are names that start with a slash or backslash, names with a drive letter even
    // without a slash after it, and names with a part that is exactly two dots. The last rule
    // looks at the parts and not at the final location, so icons, two dots, a.png is refused
    // although it ends up inside the folder. Two dots inside a longer name and a single dot as a
    // part are accepted and stay in the path as they are.
    const Case cases[] = {
        {"/etc/passwd", ""},
        {"\\share\\a.png", ""},
        {"C:a.png", ""},
        {"d:\\a.png", ""},
        {"../a.png", ""},
        {"icons/../../a.png", ""},
        {"icons\\..\\a.png", ""},
        {"icons/..", ""},
        {"..a.png", Folder("images") + "..a.png"},
        {"icons/a..b.png", Folder("images") + "icons/a..b.png"},
        {"icons/./a.png", Folder("images") + "icons/./a.png"},
    };
    qev::ImageIDManager& images = *Workspace().GetImageIDM();
    const Kind_t kind = Kinds()[1];
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        // The second record is a plain one. It shows that a refused name costs just its own record
        // its file and does not end the read.
        Read(images, ResourceIDFile(kind.rootTag, kind.versionTag, 3, {kind.record(c.stored), kind.record("b.png")}),
             kind.rootTag);
        qev::ImageResourceProperties record;
        images.GetImageProperties(Utf8Text("ID_0"), record);
        EXPECT_EQ(ToUtf8(record.GetFileName()), c.expected) << c.stored;
        // Reading goes on with the next record.
        images.GetImageProperties(Utf8Text("ID_1"), record);
        EXPECT_EQ(ToUtf8(record.GetFileName()), Folder("images") + "b.png") << c.stored;
        // The message quotes the name as it stands in the file, with its backslashes not yet
        // turned.
        const std::vector<std::string> refusal = {std::string("ERROR: FileResourceProperties::ReadFromStream: File name '") +
                                                  c.stored + "' leaves the resource folder.\n"};
        EXPECT_EQ(m_Log.lines, c.expected.empty() ? refusal : std::vector<std::string>{}) << c.stored;
    }
}

TEST_F(FileResourceIDManagersTest, TheExportPathIsRelativeToTheKindsFolder)
{
    struct Case
    {
        // The path is worked out when the function is called in the loop below. The functions
        // refer to the local helpers and folders, so they must not be used outside this test.
        const char* description;
        std::function<Qo_String()> exportPath;
        std::string expected;
    };
    const std::string images = Folder("images");
    const std::string fonts = Folder("fonts");
    // Sets the export name separately after construction, as the constructor has no argument for
    // it.
    const auto image = [](const std::string& file, const std::string& exported)
    {
        qev::ImageResourceProperties record(Utf8Text(file), false, false, 0);
        record.SetExportFileName(Utf8Text(exported));
        return record.GetExportFileName();
    };
    const auto font = [](const std::string& file, const std::string& exported)
    {
        qev::FontResourceProperties record(Utf8Text(file), 0, 12, false, false, 0);
        record.SetExportFileName(Utf8Text(exported));
        return record.GetExportFileName();
    };
    const auto sound = [](const std::string& file, const std::string& exported)
    {
        qev::SoundResourceProperties record(Utf8Text(file), false, false);
        record.SetExportFileName(Utf8Text(exported));
        return record.GetExportFileName();
    };
    // Images and fonts take the sub-folder from the source file and the file name from the export
    // name: icons/ok.png exported as /tmp/out/ok.zbm gives icons/ok.zbm. The export's own folder
    // is dropped. Without an export name the source name stays, and without a source file the bare
    // export name is left. A sound keeps its source name even when an export name is set, so one
    // without a file gives an empty path.
    const Case cases[] = {
        {"image in a sub-folder", [&] { return image(images + "icons/ok.png", ""); }, "icons/ok.png"},
        {"image exported", [&] { return image(images + "icons/ok.png", "/tmp/out/ok.zbm"); }, "icons/ok.zbm"},
        {"image in the folder", [&] { return image(images + "ok.png", "/tmp/out/ok.zbm"); }, "ok.zbm"},
        {"image without a file", [&] { return image("", "out/ok.zbm"); }, "ok.zbm"},
        {"font in a sub-folder", [&] { return font(fonts + "sub/a.ttf", "/x/a.fnt"); }, "sub/a.fnt"},
        {"sound ignores the export name", [&] { return sound(Folder("sounds") + "sfx/click.wav", "/x/c.raw"); },
         "sfx/click.wav"},
        {"sound without a file", [&] { return sound("", "/x/c.raw"); }, ""},
        {"general resource", [&] {
             qev::GeneralResourceProperties record(Utf8Text(Folder("other_resources") + "kbd/de.xml"), false, false);
             return record.GetExportFileName();
         },
         "kbd/de.xml"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(c.exportPath()), c.expected) << c.description;
}

} // namespace
