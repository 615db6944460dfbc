/*
 * Takes a project through a full round trip: it fills three managers, saves, exports to "before",
 * closes, opens from disk and exports to "after". The fixture supplies an empty project and the
 * helpers, and the single test does the rest. Two things are checked at the end: the state that
 * the managers and the framework report after opening, and the two export trees byte for byte. The
 * steps depend on their order, since a set has to be selected before its own values are written,
 * and the export choices have to be made before the save.
 */
#include "OpenEditorTestSupport.h"

#include "../../export/ImageConverterTestSupport.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "ImageIDManager.h"
#include "ResourceExporter.h"
#include "TextIDManager.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace workspace_stored_sets_test
{

// Has to exist on the machine running the test: copy_file is called without an error code, so a
// missing font ends the test with an exception.
const char* const SYSTEM_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A project "Demo" with two sets of each of images, fonts and languages,
// the second of each active, saved, exported and closed: opening it again
// brings back what a user left.
class WorkspaceStoredSetsTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        // The workspace left by the base fixture is closed first, so that Create starts without
        // one.
        Workspace().Close(false);
        LoadProjectResources();
        MakeFolder("base");
        Workspace().Create(TextOf("base"), Utf8Text("Demo"));
        Boxes();
        m_Project = PathOf("base/Demo");
    }
    void TearDown() override
    {
        // Also runs after a failed ASSERT in the test body, so the project is closed before the
        // base fixture is torn down.
        Workspace().Close(false);
        OpenEditorTest::TearDown();
    }

    std::string InProject(const std::string& file) const { return m_Project + "/" + file; }
    // Keeps the order of the names, so comparing the result also checks the order of the sets.
    std::vector<std::string> Names(const std::vector<Qo_String>& names)
    {
        std::vector<std::string> texts;
        for (const Qo_String& name : names)
            texts.push_back(ToUtf8(name));
        return texts;
    }
    CGUIResourceManager& Framework() { return *CGUIComponentRegistry::GetInstance()->GetResourceManager(); }

    // Every file below the folder with its bytes, by its path there.
    std::map<std::string, std::string> Contents(const std::string& folder)
    {
        // Keys are relative to the folder, so "before/a/b" and "after/a/b" both become "a/b" and
        // the two trees can be compared directly.
        std::map<std::string, std::string> files;
        const std::filesystem::path root = m_Dir / folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        {
            // Directories are passed over; only files count in the comparison.
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[std::filesystem::relative(entry.path(), root).string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return files;
    }
    bool Export(const std::string& folder)
    {
        MakeFolder(folder);
        // A new exporter for each call, so the second export takes over nothing held in the first
        // one's object.
        ResourceExporter exporter;
        return exporter.CommandLineExport(TextOf(folder));
    }

    std::string m_Project;
};

TEST_F(WorkspaceStoredSetsTest, AReopenedProjectHasItsSetsActiveSetsAndResourcesBackAndExportsTheSame)
{
    // Images: "Night" shows another file under the same ID.
    MakeFolder("base/Demo/images");
    // One value per pixel: 2 x 2 takes four here, and 2 x 1 takes two for the night image.
    WritePngFile(InProject("images/day.png"), 2, 2, {0xFF0000FFu, 0xFF0000FFu, 0xFF00FF00u, 0xFF00FF00u}, false);
    WritePngFile(InProject("images/night.png"), 2, 1, {0xFF101010u, 0xFF202020u}, false);
    qev::ImageIDManager& images = *Workspace().GetImageIDM();
    // The ID is kept to be compared with the one found under the same name after reopening.
    const int sky = images.AddImage(Utf8Text("IMG_SKY"), Utf8Text(InProject("images/day.png")), false, true, 0);
    ASSERT_GT(sky, 0);
    ASSERT_TRUE(images.AddSet(Utf8Text("Night"), Utf8Text("Default")));
    // Selected before ChangeImage, so that the night file belongs to "Night"; the reopened project
    // is expected to show it with that set active.
    images.SelectSet(Utf8Text("Night"));
    ASSERT_TRUE(images.ChangeImage(Utf8Text("IMG_SKY"), Utf8Text(InProject("images/night.png")), false, true, 0, true));

    // Fonts: "Large" has the font larger.
    MakeFolder("base/Demo/fonts");
    std::filesystem::copy_file(SYSTEM_FONT, InProject("fonts/Sans.ttf"));
    qev::FontIDManager& fonts = *Workspace().GetFontIDM();
    const int text = fonts.AddFont(Utf8Text("FNT_TEXT"), Utf8Text(InProject("fonts/Sans.ttf")), 0, 12, false, true, 0);
    ASSERT_GT(text, 0);
    ASSERT_TRUE(fonts.AddSet(Utf8Text("Large"), Utf8Text("Default")));
    fonts.SelectSet(Utf8Text("Large"));
    // Both sets use the same file, so only the size, 12 against 20, tells them apart after
    // reopening.
    ASSERT_TRUE(fonts.ChangeFont(Utf8Text("FNT_TEXT"), Utf8Text(InProject("fonts/Sans.ttf")), 0, 20, false, true, 0,
                                 true));

    // Languages: "German" active, "Default" the reference.
    qev::TextIDManager& texts = *Workspace().GetTextIDM();
    const unsigned hello = texts.AddText(Utf8Text("Hello"), Utf8Text("TXT_HELLO"));
    ASSERT_TRUE(texts.AddSet(Utf8Text("German"), Utf8Text("Default")));
    texts.SelectSet(Utf8Text("German"));
    ASSERT_TRUE(texts.SetText(Utf8Text("TXT_HELLO"), Utf8Text("Hallo")));
    // Differs from the active language on purpose: a mix-up of the two settings on reopening would
    // show.
    texts.SetReferenceLanguage(Utf8Text("Default"));

    // Every set goes out.
    Workspace().GetSettings()->SynchronizeAllExportConfigurations(Qo_String(), Qo_String());
    qev::ExportConfiguration& config = Workspace().GetSettings()->GetActiveExportConfiguration();
    // The conditional picks the set names that go with the kind. With two sets in each of the
    // three managers, six sets are marked.
    for (const int kind : {int(qev::EXPORT_SET_IMAGES), int(qev::EXPORT_SET_FONTS), int(qev::EXPORT_SET_LANGUAGES)})
        for (const Qo_String& set : kind == qev::EXPORT_SET_IMAGES  ? images.GetSetNames()
                                    : kind == qev::EXPORT_SET_FONTS ? fonts.GetSetNames()
                                                                    : texts.GetSetNames())
            config.SetSetExported(kind, set, true);

    // Saved before the first export, so "before" comes from the project in memory and "after" from
    // what was read back from disk.
    Workspace().Save(Qo_String(), Qo_String());
    ASSERT_TRUE(Export("before"));
    Workspace().Close(false);
    ASSERT_EQ(Boxes(), std::vector<std::string>{});

    OpenAll(m_Project, "Demo");
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    ASSERT_FALSE(Workspace().IsUninitialized());
    // The managers are fetched again because the earlier references belong to the workspace that
    // was closed.
    qev::ImageIDManager& openedImages = *Workspace().GetImageIDM();
    qev::FontIDManager& openedFonts = *Workspace().GetFontIDM();
    qev::TextIDManager& openedTexts = *Workspace().GetTextIDM();
    EXPECT_EQ(Names(openedImages.GetSetNames()), (std::vector<std::string>{"Default", "Night"}));
    EXPECT_EQ(Names(openedFonts.GetSetNames()), (std::vector<std::string>{"Default", "Large"}));
    EXPECT_EQ(Names(openedTexts.GetSetNames()), (std::vector<std::string>{"Default", "German"}));
    EXPECT_EQ(ToUtf8(openedImages.GetActiveSetName()), "Night");
    EXPECT_EQ(ToUtf8(openedFonts.GetActiveSetName()), "Large");
    EXPECT_EQ(ToUtf8(openedTexts.GetActiveSetName()), "German");
    EXPECT_EQ(ToUtf8(openedTexts.GetReferenceLanguage()), "Default");

    // The framework shows the active sets' files under the same IDs.
    const int openedSky = openedImages.GetID(Utf8Text("IMG_SKY"), true);
    EXPECT_EQ(openedSky, sky);
    EXPECT_EQ(ToUtf8(Framework().GetImagePath(static_cast<ImageResource_t>(openedSky))), InProject("images/night.png"));
    const int openedText = openedFonts.GetID(Utf8Text("FNT_TEXT"), true);
    EXPECT_EQ(ToUtf8(Framework().GetFontPath(static_cast<FontResource_t>(openedText))), InProject("fonts/Sans.ttf"));
    EXPECT_EQ(Framework().GetFontSize(static_cast<FontResource_t>(openedText)), 20);
    const int openedHello = openedTexts.GetID(Utf8Text("TXT_HELLO"), true);
    EXPECT_EQ(ToUtf8(CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(openedHello)), "Hallo");
    EXPECT_GT(hello, 0u);

    ASSERT_TRUE(Export("after"));
    const std::map<std::string, std::string> before = Contents("before");
    const std::map<std::string, std::string> after = Contents("after");
    // Two empty exports would otherwise pass as equal.
    EXPECT_FALSE(before.empty());
    for (const auto& [file, bytes] : before)
    {
        // Must stop the test on a missing file, because at() below would throw for it.
        ASSERT_EQ(after.count(file), 1u) << file;
        // Compared inside EXPECT_TRUE so that a failure prints the file name and not the binary
        // contents.
        EXPECT_TRUE(after.at(file) == bytes) << file << " differs";
    }
    // The loop only looks for the files of "before"; equal counts then rule out extra files in
    // "after".
    EXPECT_EQ(after.size(), before.size());
}

} // namespace workspace_stored_sets_test
