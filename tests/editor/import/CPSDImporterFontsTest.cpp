#include "PsdImporterTest.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{

const std::filesystem::path DEJAVU = "/usr/share/fonts/truetype/dejavu";

class CPSDImporterFontsTest : public PsdImporterTest
{
protected:
    void CopyFont(const std::string& source, const std::string& name) const
    {
        std::filesystem::copy_file(DEJAVU / source, m_Dir / name);
    }
    std::map<std::string, std::string> ReadFonts()
    {
        PsdFileDocument_t document;
        EXPECT_TRUE(ReadDocument(document));
        return Importer().GetFontMap();
    }
};

// Fonts are known by the names that documents use for them; a later file of
// the same name wins.
TEST_F(CPSDImporterFontsTest, FontFilesNextToTheDocumentAreKnownByName)
{
    CopyFont("DejaVuSans.ttf", "DejaVuSans.ttf");
    CopyFont("DejaVuSans-Bold.ttf", "bold.ttf");
    CopyFont("DejaVuSerif.ttf", "a.otf");
    CopyFont("DejaVuSerif.ttf", "b.ttf");
    CopyFont("DejaVuSansMono.ttf", "mono.ttf.txt");
    MakeFolder("sub");
    CopyFont("DejaVuSansMono.ttf", "sub/mono.ttf");
    const std::map<std::string, std::string> expected = {
        {"DejaVuSans", "DejaVuSans.ttf"}, {"DejaVuSans-Bold", "bold.ttf"}, {"DejaVuSerif", "b.ttf"}};
    EXPECT_EQ(ReadFonts(), expected);
    EXPECT_TRUE(Errors().empty());
    Importer().Reset();
    EXPECT_TRUE(Importer().GetFontMap().empty());
}

TEST_F(CPSDImporterFontsTest, AFolderWithoutFontsLeavesTheMapEmpty)
{
    MakeFile("notes.txt", "no font");
    EXPECT_TRUE(ReadFonts().empty());
    EXPECT_TRUE(Errors().empty());
}

// A file FreeType cannot read is logged and left out; the files after it are
// still entered.
TEST_F(CPSDImporterFontsTest, UnreadableFontFilesAreLoggedAndPassedOver)
{
    MakeFile("a.fon", "not a font at all");
    // A Type 1 header that FreeType takes up and then finds broken.
    MakeFile("b.ttf", "%!PS-AdobeFont-1.0: Broken 001\n/FontName /Broken def\ngarbage");
    CopyFont("DejaVuSans.ttf", "c.ttf");
    EXPECT_EQ(ReadFonts(), (std::map<std::string, std::string>{{"DejaVuSans", "c.ttf"}}));
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "ERROR: CPSDImporter::CollectFontNames: unsupported format '" + PathOf("a.fon") + "'.\n");
    EXPECT_EQ(errors[1], "ERROR: CPSDImporter::CollectFontNames: other error '" + PathOf("b.ttf") + "'.\n");
}

// The fonts are collected before the document is read, so that a document
// that cannot be read leaves them known.
TEST_F(CPSDImporterFontsTest, FontsAreKnownWhenTheDocumentIsRefused)
{
    CopyFont("DejaVuSans.ttf", "DejaVuSans.ttf");
    PsdFileDocument_t document;
    document.colorMode = 4;
    EXPECT_FALSE(ReadDocument(document));
    EXPECT_EQ(Importer().GetFontMap().count("DejaVuSans"), 1u);
}

} // namespace
