/*
 * Writes real image, font and data files into a project, registers them with the ID managers, and
 * checks what a copy leaves in the folder "out" and which path it records for a set and ID. Most
 * tests take the same route: register, count a reference or set the mark, build a ResourceCopier
 * for one kind, call CreateConverters with the active configuration, then run Copy through
 * CopyInto. The ID managers, the configuration and the log are shared by the cases of a test, so
 * loops clear "out" and remove their images between cases. The standard resources are tested
 * through a complete ResourceExporter run instead.
 */
#include "../../project/OpenEditorTestSupport.h"
#include "ImageConverterTestSupport.h"

#include "CGUIResourceManager.h"
#include "DialogManager.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "ImageResourceProperties.h"
#include "ProgressDialog.h"
#include "Qo_Termination.h"
#include "ResourceCopier.h"
#include "ResourceExporter.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{

const char* const COPIER_TEST_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Four pixels of two colours, opaque.
std::vector<std::uint32_t> CopierPixels(std::uint32_t second)
{
    // The argument fills only the two middle pixels. Equal arguments therefore give files of equal
    // content, which the duplicate test needs, and different arguments keep images apart.
    return {0xFF102030u, second, second, 0xFF102030u};
}

// A project whose resource files the test writes into the kind folders,
// copied by a copier of its own into the folder "out".
class ResourceCopierTest : public OpenEditorTest
{
protected:
    // The base class opens the editor first, since everything after it works on the workspace. The
    // sets are synchronised after the project's resources are loaded, so that the configuration
    // knows them when a copier asks which sets to export.
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        LoadProjectResources();
        MakeFolder("out");
        Config().SynchronizeSets(true, Qo_String(), Qo_String());
        // Converted files pass through this scratch folder on their way to "out". Tests that call
        // the copier directly run no export steps, so the fixture provides the folder.
        Workspace().CreateTempExportFolder();
        // Loading may log lines of its own; from here on the log holds only what the test causes.
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        // The scratch folder goes while the workspace is still there; the base class's teardown
        // has to come last.
        Workspace().RemoveTempExportFolder();
        OpenEditorTest::TearDown();
    }

    qev::ExportConfiguration& Config() { return Workspace().GetSettings()->GetActiveExportConfiguration(); }
    qev::ProgressDialog& Progress()
    {
        // The result of the cast is dereferenced at once, so the GUI must hold a ProgressDialog
        // under ID 871.
        return *dynamic_cast<qev::ProgressDialog*>(m_pGui->GetDialogManager()->GetDialog(871));
    }

    // A PNG below the project's "images" folder, registered as an image.
    int AddImage(const std::string& name, const std::string& file, std::uint32_t second, bool bPermanent,
                 bool bMarked, int iFormat = 1)
    {
        const std::string path = PathOf(ProjectPath("images/" + file));
        // The file name may carry sub-folders, as in "icons/small/deep.png", and these have to
        // exist before the file is written.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WritePngFile(path, 2, 2, CopierPixels(second), false);
        // Returns the new ID, which the tests compare with 0 to detect a failed registration. The
        // default format 1 has no converter in the image table, so such an image is copied as it
        // is.
        return Workspace().GetImageIDM()->AddImage(Utf8Text(name), Utf8Text(path), bPermanent, bMarked, iFormat);
    }
    // A reference is what makes a resource count as used. The ASSERT leaves only this helper when
    // it fails; the calling test is marked as failed but runs on.
    void Use(qev::IDManager& manager, int id) { ASSERT_TRUE(manager.IncrementReferenceCount(id)) << id; }

    // The copier's pass over the kind folder, into "out".
    void CopyInto(ResourceCopier& copier, const char* pKindFolder)
    {
        // Each call has an exporter of its own, which is gone when the call returns. The recorded
        // paths live in the copier, so they can still be asked for afterwards.
        ResourceExporter exporter;
        Qo_String status;
        exporter.Init(Utf8Text(PathOf("out") + "/"), status);
        copier.Copy(exporter, Qo_String(pKindFolder));
    }
    // FindCopiedPath gives null for an ID without a copy in that set. The text in brackets cannot
    // be mistaken for a path and shows up clearly in a failed comparison.
    std::string CopiedPath(const ResourceCopier& copier, int id, const char* pSet = "Default") const
    {
        const Qo_String* pPath = copier.FindCopiedPath(Qo_String(pSet), id);
        return pPath != nullptr ? ToUtf8(*pPath) : "(not copied)";
    }
    // The name is relative to the test's own folder. std::filesystem::exists follows symbolic
    // links, so a check for a link itself needs symlink_status.
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_Dir / name); }
};

// The permanent image is the telling row: being permanent alone does not bring a resource into the
// export, only a reference or the mark does. Two of the four images are therefore copied, which is
// also the number of progress steps.
TEST_F(ResourceCopierTest, OnlyUsedOrMarkedResourcesGoIntoTheExport)
{
    struct Case
    {
        const char* name;
        bool permanent;
        bool marked;
        bool used;
        bool copied;
    };
    const Case cases[] = {
        {"IMG_USED", false, false, true, true},
        {"IMG_MARKED", false, true, false, true},
        {"IMG_PERMANENT", true, false, false, false},
        {"IMG_IDLE", false, false, false, false},
    };
    std::vector<int> ids;
    // Counted up for each image, from 0xFF000001 to 0xFF000004, so that no two files have the same
    // content and none can be taken for a duplicate of another.
    std::uint32_t colour = 0xFF000001u;
    for (const Case& c : cases)
    {
        ids.push_back(AddImage(c.name, std::string(c.name) + ".png", colour++, c.permanent, c.marked));
        ASSERT_NE(ids.back(), 0) << c.name;
        if (c.used)
            Use(*Workspace().GetImageIDM(), ids.back());
    }
    ResourceCopier copier(qev::EXPORT_SET_IMAGES, "image");
    copier.CreateConverters(Config());
    // Registering the images may have logged something; the comparison below is about the copy
    // alone, which must log nothing when all goes well.
    m_Log.lines.clear();
    CopyInto(copier, "images");
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        EXPECT_EQ(Exists("out/images/" + std::string(c.name) + ".png"), c.copied) << c.name;
        // The recorded path is relative to the export folder and begins with the kind folder, for
        // example "images/IMG_USED.png".
        EXPECT_EQ(CopiedPath(copier, ids[i]), c.copied ? "images/" + std::string(c.name) + ".png" : "(not copied)")
            << c.name;
    }
    // One step per exported resource; the lines name the kind and the last
    // resource.
    EXPECT_EQ(Progress().GetStepsDone(), 2u);
    EXPECT_EQ(ToUtf8(Progress().GetUpperText()), "Exporting image");
    EXPECT_EQ(ToUtf8(Progress().GetStepText()), "Set: Default ID: IMG_MARKED");
}

// With replacement on, the second image gets no file and its ID is recorded with the path of the
// first copy. General resources are copied twice even with replacement on, as the third row shows.
TEST_F(ResourceCopierTest, TheSameContentIsCopiedOnceWhenDuplicatesAreReplaced)
{
    struct Case
    {
        const char* name;
        int kind;
        bool replace;
        bool secondCopied;
        std::string secondPath;
    };
    const Case cases[] = {
        {"images replaced", qev::EXPORT_SET_IMAGES, true, false, "images/a.png"},
        {"images kept", qev::EXPORT_SET_IMAGES, false, true, "images/b.png"},
        {"general resources always", qev::EXPORT_SET_GENERAL_RESOURCES, true, true, "other_resources/b.png"},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove_all(m_Dir / "out");
        MakeFolder("out");
        Workspace().GetSettings()->SetReplaceDuplicates(c.replace);
        const std::string folder = c.kind == qev::EXPORT_SET_IMAGES ? "images" : "other_resources";
        // Keeps the resource names of the cases apart: "R" and "K" separate the two image cases,
        // and the kind's number separates the general resources from them.
        const std::string prefix = std::string(c.replace ? "R" : "K") + std::to_string(c.kind);
        int first = 0;
        int second = 0;
        for (const char* pFile : {"a.png", "b.png"})
        {
            const std::string path = PathOf(ProjectPath(folder + "/" + pFile));
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            WritePngFile(path, 2, 2, CopierPixels(0xFF405060u), false);
            // The constructor with a length takes just the first character, so "a.png" gives a
            // name that ends in "_a".
            const Qo_String name = Utf8Text(prefix + "_" + std::string(pFile, 1));
            // The first pass finds first still 0 and fills it; the second pass finds it set and
            // fills second. This relies on a successful registration never returning 0, which the
            // ASSERT below checks.
            int& id = first == 0 ? first : second;
            if (c.kind == qev::EXPORT_SET_IMAGES)
            {
                id = Workspace().GetImageIDM()->AddImage(name, Utf8Text(path), false, false, 1);
                Use(*Workspace().GetImageIDM(), id);
            }
            else
            {
                id = Workspace().GetGenResIDM()->AddResource(name, Utf8Text(path), false, false);
                Use(*Workspace().GetGenResIDM(), id);
            }
            ASSERT_NE(id, 0) << c.name << ": " << pFile;
        }
        ResourceCopier copier(c.kind, "copier");
        copier.CreateConverters(Config());
        CopyInto(copier, folder.c_str());
        EXPECT_TRUE(Exists("out/" + folder + "/a.png")) << c.name;
        EXPECT_EQ(Exists("out/" + folder + "/b.png"), c.secondCopied) << c.name;
        EXPECT_EQ(CopiedPath(copier, first), folder + "/a.png") << c.name;
        EXPECT_EQ(CopiedPath(copier, second), c.secondPath) << c.name;
        // Each case starts from files of its own.
        if (c.kind == qev::EXPORT_SET_IMAGES)
        {
            // RemoveImage wants a name, hence the way through GetIDName. Without the removal the
            // next image case would register the same two paths a second time beside the old
            // entries.
            Workspace().GetImageIDM()->RemoveImage(Workspace().GetImageIDM()->GetIDName(first));
            Workspace().GetImageIDM()->RemoveImage(Workspace().GetImageIDM()->GetIDName(second));
        }
    }
}

// Three folders are compared: one with a used image, one whose only image is unused, and one empty
// from the start. Only the first may be left in the export.
TEST_F(ResourceCopierTest, TheExportKeepsTheSubFoldersThatHoldCopiedFiles)
{
    Use(*Workspace().GetImageIDM(), AddImage("IMG_DEEP", "icons/small/deep.png", 0xFF00FF00u, false, false));
    AddImage("IMG_UNUSED", "unused/idle.png", 0xFF0000FFu, false, false);
    MakeFolder(ProjectPath("images/empty"));
    ResourceCopier copier(qev::EXPORT_SET_IMAGES, "image");
    copier.CreateConverters(Config());
    CopyInto(copier, "images");
    EXPECT_TRUE(Exists("out/images/icons/small/deep.png"));
    EXPECT_FALSE(Exists("out/images/unused")) << "a folder left empty goes again";
    EXPECT_FALSE(Exists("out/images/empty"));
    // The ID returned by AddImage went straight into Use, so it is looked up again by name.
    EXPECT_EQ(CopiedPath(copier, Workspace().GetImageIDM()->GetID(Utf8Text("IMG_DEEP"), true)),
              "images/icons/small/deep.png");
}

// "images/up" -> ".." leads back to the project: the copy walks the
// project's own folders once and leaves the link out.
TEST_F(ResourceCopierTest, ALinkBackIntoTheProjectIsNotFollowed)
{
    Use(*Workspace().GetImageIDM(), AddImage("IMG_DEEP", "icons/deep.png", 0xFF00FF00u, false, false));
    // A relative link target is resolved from the folder that holds the link, so ".." in "images"
    // means the project folder. A walk that followed it would meet "images" again below "up", and
    // so on in a circle.
    std::filesystem::create_directory_symlink("..", m_Dir / ProjectPath("images/up"));
    ResourceCopier copier(qev::EXPORT_SET_IMAGES, "image");
    copier.CreateConverters(Config());
    CopyInto(copier, "images");
    EXPECT_TRUE(Exists("out/images/icons/deep.png"));
    // symlink_status looks at the entry itself. A plain exists would follow a copied link and
    // report false if its target were missing, which would hide the copy.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(m_Dir / "out/images/up")));
    EXPECT_TRUE(std::filesystem::is_symlink(m_Dir / ProjectPath("images/up"))) << "the project's link stays";
}

// The copy of a kind's files is one export step of many files: the system's
// request to end the editor stops it at the next file, not at its end.
TEST_F(ResourceCopierTest, TheSystemsRequestToEndTheEditorStopsTheCopyAtTheNextFile)
{
    for (const char* pName : {"IMG_A", "IMG_B", "IMG_C"})
        Use(*Workspace().GetImageIDM(),
            AddImage(pName, std::string(pName) + ".png", 0xFF00FF00u, false, false));
    ResourceCopier copier(qev::EXPORT_SET_IMAGES, "image");
    copier.CreateConverters(Config());
    // The request is made before the copy begins, so not even the first file may appear: the
    // copier has to look for the request ahead of each file, not after it.
    Qo_RequestTermination();
    CopyInto(copier, "images");
    // The request is not bound to the fixture and has to be ended here. Both the check of
    // IsCancelled and the second copy depend on it being over.
    Qo_EndTerminationRequest();
    for (const char* pFile : {"out/images/IMG_A.png", "out/images/IMG_B.png", "out/images/IMG_C.png"})
        EXPECT_FALSE(Exists(pFile)) << pFile;
    EXPECT_FALSE(Progress().IsCancelled()) << "the cancel lasts as long as the request";

    // The same copier runs again, which shows that a stopped pass leaves nothing behind that would
    // keep the files from being copied later.
    CopyInto(copier, "images");
    EXPECT_TRUE(Exists("out/images/IMG_C.png"));
}

// An image's own format wins over the configured default, and own format 0 means that the default
// applies. So 0 with default 6 gives "logo.rw5", while 1 with the same default keeps "logo.png".
TEST_F(ResourceCopierTest, TheExportFormatChoosesTheConvertedFile)
{
    struct Case
    {
        const char* name;
        int ownFormat;
        int defaultFormat;
        const char* file;
    };
    const Case cases[] = {
        {"RAW", 2, 1, "logo.raw"},
        {"the default RAW565", 0, 6, "logo.rw5"},
        {"native", 1, 6, "logo.png"},
        {"ZBM", 4, 1, "logo.zbm"},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove_all(m_Dir / "out");
        MakeFolder("out");
        Config().SetDefaultImageExportFormat(c.defaultFormat);
        const std::string name = std::string("IMG_") + std::to_string(c.ownFormat) + "_" + std::to_string(c.defaultFormat);
        // The image is marked, so it is exported without a reference. All cases write the same
        // "logo.png" and differ only in the format.
        const int id = AddImage(name, "logo.png", 0xFF806040u, false, true, c.ownFormat);
        ASSERT_NE(id, 0) << c.name;
        ResourceCopier copier(qev::EXPORT_SET_IMAGES, "image");
        copier.CreateConverters(Config());
        CopyInto(copier, "images");
        // Comparing the whole folder also proves that the original PNG does not lie beside the
        // converted file.
        EXPECT_EQ(Files("out/images"), std::set<std::string>{c.file}) << c.name;
        EXPECT_EQ(CopiedPath(copier, id), std::string("images/") + c.file) << c.name;
        // The record knows the converted file, so its export path names it.
        qev::ImageResourceProperties& record = Workspace().GetImageIDM()->GetPropertyMap(Qo_String("Default"))[Utf8Text(name)];
        EXPECT_EQ(ToUtf8(record.GetExportFileName()), c.file) << c.name;
        // The converted file was moved out of the scratch folder; the
        // resource's own file stays where it is.
        EXPECT_TRUE(Files(ProjectPath("temp_export")).empty()) << c.name;
        EXPECT_TRUE(Exists(ProjectPath("images/logo.png"))) << c.name;
        // An image left registered would be exported again in the next case: IMG_2_1 would add
        // "logo.raw" to the folder expected to hold only "logo.rw5".
        Workspace().GetImageIDM()->RemoveImage(Utf8Text(name));
    }
}

TEST_F(ResourceCopierTest, AFontInARuneSetFormatGoesOutRendered)
{
    MakeFolder(ProjectPath("fonts"));
    // The font comes from the system, so the machine that runs the test must have it at this path.
    std::filesystem::copy_file(COPIER_TEST_FONT, m_Dir / ProjectPath("fonts/Text.ttf"));
    qev::FontIDManager& fonts = *Workspace().GetFontIDM();
    // The 12 is the size that returns in the file name "Text_12.bm4", and the final 2 is a font
    // format with a converter. The font is marked, so no reference is needed.
    const int id =
        fonts.AddFont(Utf8Text("FNT_TEXT"), TextOf(ProjectPath("fonts/Text.ttf")), 0, 12, false, true, 2);
    ASSERT_NE(id, 0);
    ResourceCopier copier(qev::EXPORT_SET_FONTS, "font");
    copier.CreateConverters(Config());
    CopyInto(copier, "fonts");
    EXPECT_EQ(Files("out/fonts"), std::set<std::string>{"Text_12.bm4"});
    EXPECT_EQ(CopiedPath(copier, id), "fonts/Text_12.bm4");
    // 190 glyphs below the default limit.
    const std::string bytes = ReadFile("out/fonts/Text_12.bm4");
    ASSERT_GE(bytes.size(), 8u);
    // Bytes 4 and 5 hold the glyph count with the low byte first: 190 is 0xBE, stored as BE 00.
    // Without the casts a signed char would turn 0xBE into -66 and spoil the sum.
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]) | (static_cast<unsigned char>(bytes[5]) << 8), 190);
}

TEST_F(ResourceCopierTest, AMissingOrUnconvertibleFileIsReportedAndTheExportGoesOn)
{
    const std::string gone = PathOf(ProjectPath("images/gone.png"));
    // AddImage writes the file and registers it; the file is deleted only afterwards, so the ID
    // manager still knows an image whose file is gone when the copy starts.
    const int goneID = AddImage("IMG_GONE", "gone.png", 0xFF111111u, false, true);
    std::filesystem::remove(gone);
    const std::string broken = PathOf(ProjectPath("images/broken.png"));
    MakeFile(ProjectPath("images/broken.png"), "not an image");
    // Format 2 has a converter, so the text in the file is really handed to one and makes it fail.
    // With format 1 it would simply be copied and nothing would be reported.
    const int brokenID =
        Workspace().GetImageIDM()->AddImage(Utf8Text("IMG_BROKEN"), Utf8Text(broken), false, true, 2);
    ASSERT_NE(goneID, 0);
    ASSERT_NE(brokenID, 0);
    ResourceCopier copier(qev::EXPORT_SET_IMAGES, "image");
    copier.CreateConverters(Config());
    m_Log.lines.clear();
    CopyInto(copier, "images");

    // In ID order: the missing file, then the broken one, which is copied as
    // it is after the converter's own line.
    ASSERT_EQ(m_Log.lines.size(), 5u) << testing::PrintToString(m_Log.lines);
    EXPECT_EQ(m_Log.lines[0],
              "ERROR: Error exporting file. Original file does not exist. Please check ID IMG_GONE in the set "
              "'Default'\n");
    EXPECT_EQ(m_Log.lines[1], "ERROR: ResourceCopier::Copy: The source file '" + gone + "' does not exist!\n");
    EXPECT_EQ(m_Log.lines[4], "ERROR: Error executing converter for: " + broken + ". Keeping original file\n");
    EXPECT_EQ(Files("out/images"), std::set<std::string>{"broken.png"});
    EXPECT_EQ(CopiedPath(copier, brokenID), "images/broken.png");
    EXPECT_EQ(CopiedPath(copier, goneID), "(not copied)");
    EXPECT_EQ(ReadFile("out/images/broken.png"), "not an image");
    EXPECT_EQ(ReadFile(ProjectPath("images/broken.png")), "not an image") << "copied, not moved";
}

TEST_F(ResourceCopierTest, ASetThatIsNotExportedStaysOut)
{
    Use(*Workspace().GetImageIDM(), AddImage("IMG_A", "a.png", 0xFF222222u, false, false));
    // The new set is made from "Default", so IMG_A exists in both under the same ID, and only the
    // set decides which path is found.
    ASSERT_TRUE(Workspace().GetImageIDM()->AddSet(Utf8Text("Night"), Utf8Text("Default")));
    // The fixture synchronised before "Night" existed, so it has to be done again. "Default" is
    // switched off only after that.
    Config().SynchronizeSets(true, Qo_String(), Qo_String());
    Config().SetSetExported(qev::EXPORT_SET_IMAGES, Utf8Text("Default"), false);
    ResourceCopier copier(qev::EXPORT_SET_IMAGES, "image");
    copier.CreateConverters(Config());
    CopyInto(copier, "images");
    const int id = Workspace().GetImageIDM()->GetID(Utf8Text("IMG_A"), true);
    EXPECT_EQ(CopiedPath(copier, id, "Default"), "(not copied)");
    EXPECT_EQ(CopiedPath(copier, id, "Night"), "images/a.png");
}

TEST_F(ResourceCopierTest, ConvertReportsWhatItCouldUse)
{
    MakeFile("present.png", "bytes");
    struct Case
    {
        const char* name;
        std::string source;
        bool result;
        std::string converted;
        std::vector<std::string> log;
    };
    // Success needs an existing source. The output names the source even when that file is
    // missing, and an empty source fails without a log line.
    const Case cases[] = {
        {"no source", "", false, "", {}},
        {"a source without conversion", PathOf("present.png"), true, PathOf("present.png"), {}},
        {"a missing source", PathOf("absent.png"), false, PathOf("absent.png"),
         {"ERROR: Error exporting file. Original file does not exist. Please check ID IMG_X in the set 'Night'\n"}},
    };
    ResourceCopier copier(qev::EXPORT_SET_IMAGES, "image");
    copier.CreateConverters(Config());
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        // The preset value shows that Convert writes its output in every case, even when it
        // returns false; for an empty source it must become empty.
        Qo_String converted("before");
        // The test registers neither IMG_X nor "Night"; they serve only to fill in the message
        // about the missing file.
        EXPECT_EQ(copier.Convert(1, 0, Qo_String("IMG_X"), Qo_String("Night"), Utf8Text(c.source), converted),
                  c.result)
            << c.name;
        EXPECT_EQ(ToUtf8(converted), c.converted) << c.name;
        EXPECT_EQ(m_Log.lines, c.log) << c.name;
    }
}

TEST_F(ResourceCopierTest, TheTablesHoldAConverterForEachConvertingFormat)
{
    struct Case
    {
        int kind;
        std::vector<int> converting;
        std::vector<int> plain;
    };
    // A null converter means that a file goes out unchanged. Sounds and general resources have
    // none at all, so CreateConverters leaves their tables empty for the formats tried here.
    const Case cases[] = {
        {qev::EXPORT_SET_IMAGES, {2, 3, 4, 6, 7, 8, 255}, {0, 1, 5}},
        {qev::EXPORT_SET_FONTS, {2, 3, 255}, {0, 1, 4}},
        {qev::EXPORT_SET_SOUNDS, {}, {0, 1, 2, 3, 255}},
        {qev::EXPORT_SET_GENERAL_RESOURCES, {}, {0, 1, 2, 3, 255}},
    };
    for (const Case& c : cases)
    {
        ResourceCopier copier(c.kind, "kind");
        copier.CreateConverters(Config());
        for (const int format : c.converting)
            EXPECT_NE(copier.GetConverter(format), nullptr) << c.kind << ": " << format;
        for (const int format : c.plain)
            EXPECT_EQ(copier.GetConverter(format), nullptr) << c.kind << ": " << format;
    }
}

// The names in a folder of the test's folder; none when it is missing.
std::set<std::string> StandardFilesIn(const std::filesystem::path& folder)
{
    // A directory iterator gives entries in no fixed order, and a set makes the comparison
    // independent of it. The check for the folder matters because the iterator's constructor
    // throws on a missing one, and with mode 0 there may be none.
    std::set<std::string> names;
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
    return names;
}

TEST_F(ResourceCopierTest, TheStandardResourcesGoIntoStandardAllOrWhenUsed)
{
    // Two standard images and a general resource of the framework, in place
    // of those the editor registers at start-up; its two standard fonts are
    // the editor's, registered at 12 and 18 points.
    CGUIResourceManager& resources = *CGUIComponentRegistry::GetInstance()->GetResourceManager();
    // An empty path takes the place of the registered file for -77 to -1, so that only the images
    // set up below can turn up. The next loop does the same for the general resources -4 to -1.
    for (ImageResource_t id = -77; id < 0; ++id)
        resources.RegisterImage(Qo_String(), id, true);
    for (Qo_Int32 id = -4; id < 0; ++id)
        resources.RegisterGeneralResource(Qo_String(), id, true);
    MakeFolder("framework");
    for (const int id : {-5, -9})
    {
        const std::string path = PathOf("framework/check" + std::to_string(-id) + ".png");
        // The ID goes into the colour, giving 0xFF000005 and 0xFF000009, so the two files differ
        // in content.
        WritePngFile(path, 2, 2, CopierPixels(0xFF000000u + static_cast<std::uint32_t>(-id)), false);
        resources.RegisterImage(Utf8Text(path), id, true);
        // The ID manager may already hold the standard ID, so it is added only when absent.
        if (!Workspace().GetImageIDM()->HasID(id))
            Workspace().GetImageIDM()->AddImage(Utf8Text("IMG_STD_" + std::to_string(-id)), id);
    }
    MakeFile("framework/table.bin", "general");
    resources.RegisterGeneralResource(TextOf("framework/table.bin"), -3, true);
    if (!Workspace().GetGenResIDM()->HasID(-3))
        Workspace().GetGenResIDM()->AddResource(Utf8Text("GEN_STD_3"), -3);
    if (!Workspace().GetFontIDM()->HasID(-2))
        Workspace().GetFontIDM()->AddFont(Utf8Text("FNT_STD_2"), -2);
    // Only image -5 and font -2 get a reference. In the "used" mode image -9, font -1 and general
    // resource -3 must therefore stay out.
    Use(*Workspace().GetImageIDM(), -5);
    Use(*Workspace().GetFontIDM(), -2);
    // Fonts go out rendered in the default font format.
    Config().SetDefaultFontExportFormat(2);

    struct Case
    {
        const char* name;
        int mode;
        std::set<std::string> images;
        std::set<std::string> fonts;
        std::set<std::string> general;
    };
    // Mode 1 exports all standard resources, 2 only those in use, and 0 none. The number in a
    // font's file name is its registered size, so ID -2 at 18 points gives "DejaVuSans_18.bm4".
    const Case cases[] = {
        {"all", 1, {"check5.png", "check9.png"}, {"OpenSans-Regular_12.bm4", "DejaVuSans_18.bm4"}, {"table.bin"}},
        {"used", 2, {"check5.png"}, {"DejaVuSans_18.bm4"}, {}},
        {"none", 0, {}, {}, {}},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove_all(m_Dir / "out");
        MakeFolder("out");
        Config().SetExportVeltraImages(c.mode);
        Config().SetExportVeltraFonts(c.mode);
        Config().SetExportVeltraGeneralResources(c.mode);
        ResourceExporter exporter;
        Qo_String status;
        exporter.Init(TextOf("out"), status);
        // Export returns true while steps remain. The limit of 100 keeps a run that never ends
        // from hanging the test, and HasFinished below tells a real end from a spent limit.
        for (int guard = 0; guard < 100 && exporter.Export(status); ++guard)
        {
        }
        ASSERT_TRUE(exporter.HasFinished()) << c.name;
        EXPECT_EQ(StandardFilesIn(m_Dir / "out/images/Standard"), c.images) << c.name;
        EXPECT_EQ(StandardFilesIn(m_Dir / "out/fonts/Standard"), c.fonts) << c.name;
        EXPECT_EQ(StandardFilesIn(m_Dir / "out/other_resources/Standard"), c.general) << c.name;
        // The lists learn the file names by ID.
        std::set<std::string> named;
        // The map leads from ID to bare file name, without the "images/Standard/" folder, which is
        // why it can be compared with the folder's content directly.
        for (const auto& entry : exporter.GetStandardImageFiles())
            named.insert(ToUtf8(entry.second));
        EXPECT_EQ(named, c.images) << c.name;
        if (c.mode == 2)
        {
            // The count is asserted first because at() throws when the ID is missing.
            ASSERT_EQ(exporter.GetStandardFontFiles().count(-2), 1u) << c.name;
            EXPECT_EQ(ToUtf8(exporter.GetStandardFontFiles().at(-2)), "DejaVuSans_18.bm4") << c.name;
        }
    }
}

} // namespace
