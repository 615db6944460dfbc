#include "PsdImporterTest.h"

#include "ImageIDManager.h"
#include "ImageResourceProperties.h"
#include "StandardImageID.h"

#include <png.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

// A PNG file read back: its header fields and its pixels as RGBA bytes.
struct PngFile_t
{
    bool bRead = false;
    unsigned width = 0;
    unsigned height = 0;
    int bitDepth = 0;
    int colorType = 0;
    int interlace = 0;
    std::vector<std::uint8_t> rgba;
};

PngFile_t ReadPng(const std::string& path)
{
    PngFile_t file;
    const std::string bytes = [&]
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    if (bytes.size() < 33)
        return file;
    // The IHDR chunk follows the signature and its own length and name.
    auto u32 = [&](size_t at)
    {
        return (static_cast<unsigned>(static_cast<std::uint8_t>(bytes[at])) << 24) |
               (static_cast<std::uint8_t>(bytes[at + 1]) << 16) | (static_cast<std::uint8_t>(bytes[at + 2]) << 8) |
               static_cast<std::uint8_t>(bytes[at + 3]);
    };
    file.width = u32(16);
    file.height = u32(20);
    file.bitDepth = static_cast<std::uint8_t>(bytes[24]);
    file.colorType = static_cast<std::uint8_t>(bytes[25]);
    file.interlace = static_cast<std::uint8_t>(bytes[28]);
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
        return file;
    image.format = PNG_FORMAT_RGBA;
    file.rgba.resize(PNG_IMAGE_SIZE(image));
    file.bRead = png_image_finish_read(&image, nullptr, file.rgba.data(), 0, nullptr) != 0;
    return file;
}


// A 3 x 2 pixel layer whose red channel starts with the given value.
PsdFileLayer_t Layer(const std::string& name, std::uint8_t first = 0x10)
{
    PsdBytes_t red = RED;
    red[0] = first;
    return PsdPixelLayer(name, 5, 6, 8, 8, {PsdRawChannel(0, red), PsdRawChannel(1, GREEN), PsdRawChannel(2, BLUE)});
}

class CPSDImporterBitmapsTest : public PsdImportProjectTest
{
protected:
    void SetUp() override
    {
        PsdImportProjectTest::SetUp();
        StartEditor();
        // Project images get IDs of their own; only existing files load.
        m_pEditor->Gfx().growImageTable = true;
        m_pEditor->Gfx().acceptLoad = [](const Qo_String& path) { return std::filesystem::exists(ToUtf8(path)); };
    }

    // Writes every eligible layer, as the import's steps do.
    void WriteAll()
    {
        Qo_UInt32 first = 0;
        while (first < Importer().GetLayers().size() && !Importer().IsEligibleLayer(Importer().GetLayers()[first].get()))
            ++first;
        Importer().SetImageCursor(first);
        for (int step = 0; step < 100 && Importer().WriteNextLayerImage(); ++step)
        {
        }
    }
    std::string Temp(const std::string& name) const { return PathOf("tmp_import/" + name); }
    std::string ProjectImage(const std::string& idName)
    {
        qev::ImageResourceProperties record;
        Workspace().GetImageIDM()->GetImageProperties(Utf8Text(idName), record);
        return ToUtf8(record.GetFileName());
    }
    int IdOf(const std::string& idName)
    {
        return Workspace().GetImageIDM()->HasName(Utf8Text(idName))
                   ? Workspace().GetImageIDM()->GetID(Utf8Text(idName), true)
                   : 0;
    }
};

TEST_F(CPSDImporterBitmapsTest, ALayerBecomesAPngAndAnImageOfTheProject)
{
    PsdFileDocument_t document;
    document.layers = {Layer("Background")};
    ASSERT_TRUE(ReadDocument(document));
    EXPECT_FALSE(Importer().WriteNextLayerImage());

    const std::string written = Temp("design.psd_EMPTY_NAME_BACKGROUND.png");
    const PngFile_t png = ReadPng(written);
    ASSERT_TRUE(png.bRead);
    EXPECT_EQ(png.width, 3u);
    EXPECT_EQ(png.height, 2u);
    EXPECT_EQ(png.bitDepth, 8);
    EXPECT_EQ(png.colorType, PNG_COLOR_TYPE_RGBA);
    EXPECT_EQ(png.interlace, PNG_INTERLACE_NONE);
    EXPECT_EQ(png.rgba, (std::vector<std::uint8_t>{0x10, 0x20, 0x30, 0xFF, 0x11, 0x21, 0x31, 0xFF, 0x12, 0x22, 0x32,
                                                   0xFF, 0x13, 0x23, 0x33, 0xFF, 0x14, 0x24, 0x34, 0xFF, 0x15, 0x25,
                                                   0x35, 0xFF}));

    const int id = IdOf("IMGI_DESIGN_PSD_EMPTY_NAME_BACKGROUND_PNG");
    EXPECT_GT(id, 0);
    EXPECT_EQ(Importer().GetLayers()[0]->imageID, id);
    // The project keeps a copy of its own.
    const std::string copy = ProjectImage("IMGI_DESIGN_PSD_EMPTY_NAME_BACKGROUND_PNG");
    EXPECT_NE(copy, written);
    EXPECT_EQ(ReadPng(copy).rgba, png.rgba);
    EXPECT_TRUE(Errors().empty());

    // The bitmaps go with the folder that the reading made.
    Importer().Reset();
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "tmp_import"));
    EXPECT_TRUE(std::filesystem::exists(copy));
}

TEST_F(CPSDImporterBitmapsTest, FileNamesJoinTheDocumentTheGroupAndTheLayer)
{
    PsdFileDocument_t document;
    document.layers = {PsdEndOfGroup(), Layer("Icon"), PsdGroupLayer("Buttons", 1), Layer("my icon?")};
    ASSERT_TRUE(ReadDocument(document));
    WriteAll();
    EXPECT_TRUE(ReadPng(Temp("design.psd_BUTTONS_ICON.png")).bRead);
    EXPECT_TRUE(ReadPng(Temp("design.psd_EMPTY_NAME_MY_ICON_.png")).bRead);
    EXPECT_GT(IdOf("IMGI_DESIGN_PSD_BUTTONS_ICON_PNG"), 0);
    EXPECT_GT(IdOf("IMGI_DESIGN_PSD_EMPTY_NAME_MY_ICON__PNG"), 0);
}

// Ordinary layers that can be read get a bitmap, hidden ones too; groups,
// end markers and unreadable layers do not, and a layer without area keeps
// image ID 0.
TEST_F(CPSDImporterBitmapsTest, OnlyEligibleLayersGetABitmap)
{
    PsdFileDocument_t document;
    PsdFileLayer_t hidden = Layer("hidden");
    hidden.flags = 2;
    PsdFileLayer_t unreadable = Layer("unreadable");
    unreadable.channels[1].compression = 9;
    document.layers = {Layer("bottom"), PsdEndOfGroup(), hidden, PsdGroupLayer("group", 1),
                       unreadable, PsdPixelLayer("empty", 0, 0, 0, 0), Layer("top")};
    ASSERT_TRUE(ReadDocument(document));
    const auto& layers = Importer().GetLayers();
    std::string eligible;
    for (const auto& pLayer : layers)
        eligible += Importer().IsEligibleLayer(pLayer.get()) ? "1" : "0";
    EXPECT_EQ(eligible, "1010011");
    WriteAll();
    std::string withImage;
    for (const auto& pLayer : layers)
        withImage += pLayer->imageID > 0 ? "1" : "0";
    EXPECT_EQ(withImage, "1010001");
    EXPECT_EQ(Importer().GetImageCursor(), layers.size());
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "tmp_import" / "design.psd_EMPTY_NAME_GROUP.png"));
}

// With dialogs imported only the layers of the chosen entries are written.
TEST_F(CPSDImporterBitmapsTest, ImportingDialogsWritesTheSelectedLayersOnly)
{
    PsdFileDocument_t document;
    document.layers = {PsdEndOfGroup(), Layer("inside"), PsdGroupLayer("Dialog", 1), Layer("outside")};
    ASSERT_TRUE(ReadDocument(document));
    Importer().SetImportDialogs(true);
    Importer().GetRootLayer()->children[1]->SetSelected(true);
    WriteAll();
    EXPECT_GT(Importer().GetLayers()[1]->imageID, 0);
    EXPECT_EQ(Importer().GetLayers()[3]->imageID, 0);
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "tmp_import" / "design.psd_EMPTY_NAME_OUTSIDE.png"));
}

// Two layers of one name in one group write one file; unless images are
// overwritten the second takes the first one's ID and nothing is copied again.
TEST_F(CPSDImporterBitmapsTest, LayersOfOneNameShareTheirImage)
{
    for (const bool bOverwrite : {false, true})
    {
        PsdFileDocument_t document;
        document.layers = {Layer("twin", 0x40), Layer("twin", 0x80)};
        ASSERT_TRUE(ReadDocument(document));
        Importer().SetOverwriteImages(bOverwrite);
        WriteAll();
        const auto& layers = Importer().GetLayers();
        EXPECT_EQ(layers[0]->imageID, layers[1]->imageID) << bOverwrite;
        // The records go in file order, the bottom-most first: the upper layer's file replaces the lower one's.
        EXPECT_EQ(ReadPng(Temp("design.psd_EMPTY_NAME_TWIN.png")).rgba[0], 0x80) << bOverwrite;
        EXPECT_EQ(ReadPng(ProjectImage("IMGI_DESIGN_PSD_EMPTY_NAME_TWIN_PNG")).rgba[0], bOverwrite ? 0x80 : 0x40)
            << bOverwrite;
        Importer().Reset();
        Workspace().GetImageIDM()->Reset();
    }
}

// A folder "tmp_import" of the user's own keeps everything but the bitmaps
// that the import wrote.
TEST_F(CPSDImporterBitmapsTest, ResetLeavesAFolderOfTheUsersOwn)
{
    MakeFolder("tmp_import");
    MakeFile("tmp_import/mine.png", "mine");
    PsdFileDocument_t document;
    document.layers = {Layer("Background")};
    ASSERT_TRUE(ReadDocument(document));
    WriteAll();
    ASSERT_TRUE(std::filesystem::exists(Temp("design.psd_EMPTY_NAME_BACKGROUND.png")));
    Importer().Reset();
    EXPECT_FALSE(std::filesystem::exists(Temp("design.psd_EMPTY_NAME_BACKGROUND.png")));
    EXPECT_EQ(ReadFile("tmp_import/mine.png"), "mine");
}

TEST_F(CPSDImporterBitmapsTest, ImagesThatCannotBeRegisteredShowThePlaceholder)
{
    EXPECT_EQ(Importer().RegisterLayerImage(""), IMG_STDCTRL_PLACEHOLDER);
    EXPECT_TRUE(Errors().empty());
    Workspace().Close(false);
    MakeFile("layer.png", "x");
    EXPECT_EQ(Importer().RegisterLayerImage(PathOf("layer.png")), IMG_STDCTRL_PLACEHOLDER);
    EXPECT_EQ(Errors(), std::vector<std::string>{"ERROR: exception thrown during image-import of '" +
                                                 PathOf("layer.png") + "'\n"});
}

} // namespace
