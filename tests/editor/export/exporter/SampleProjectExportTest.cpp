#include "../../app/DialogPictures.h"
#include "../../project/OpenEditorTestSupport.h"
#include "../RuneSetTestFile.h"

#include "CGUICompositeObject.h"
#include "CGUIFactoryManager.h"
#include "CGUILocalisationTable.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamReaderXML.h"
#include "ExportedListText.h"
#include "MD5Digest.h"
#include "MyGUIResources.h"
#include "SavedResourceEntries.h"
#include "Qo_Process.h"
#include "ScopedEnvironmentVariable.h"
#include "core/Pexl.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"
#include "decoders/Pexl_DecoderRegistry.h"
#include "decoders/Pexl_ImageLoader.h"
#include "decoders/Pexl_ImageRecord.h"
#include "decoders/Pexl_MemoryFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#if defined(QEV_PROGRAM) && defined(QEV_SAMPLE_PROGRAM)

namespace
{

// The editor's sample project, written by its writer program and exported
// by the editor program's command-line export, as the run script does.
class SampleProjectExportTest : public OpenEditorTest
{
protected:
    // Runs a program in the test's folder; its exit code.
    int Run(const char* pProgram, const std::vector<std::string>& arguments)
    {
        return Qo_RunAndWaitForExitCode(pProgram, m_Dir.string(), arguments);
    }

    // The sample written into the test's folder and exported as XML into its folder "export".
    void ExportSample()
    {
        ASSERT_EQ(Run(QEV_SAMPLE_PROGRAM, {m_Dir.string()}), 0);
        ASSERT_NO_FATAL_FAILURE(ExportInto("export", {}));
    }

    // The written sample exported as XML into the folder, with the options
    // of the command line.
    void ExportInto(const std::string& folder, const std::vector<std::string>& options)
    {
        MakeFolder(folder);
        std::vector<std::string> arguments = {"export", PathOf("Sample/Sample.qvp"), PathOf(folder), "XML"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        ASSERT_EQ(Run(QEV_PROGRAM, arguments), 0) << ReadFile("QEV.log");
    }

    // The sample's export configuration with the members given set, as the
    // export configuration dialog writes them.
    void Configure(const std::vector<std::pair<std::string, std::string>>& members)
    {
        std::string config = ReadFile("Sample/ExportConfig.xml");
        for (const auto& [tag, value] : members)
        {
            const std::string open = "<" + tag + ">";
            const size_t at = config.find(open);
            ASSERT_NE(at, std::string::npos) << tag;
            const size_t end = config.find("</" + tag + ">", at);
            config.replace(at + open.size(), end - at - open.size(), value);
        }
        MakeFile("Sample/ExportConfig.xml", config);
    }

    // The programs keep their user settings in the test's folder.
    const ScopedEnvironmentVariable m_Config{"XDG_CONFIG_HOME", PathOf("config").c_str()};
};

TEST_F(SampleProjectExportTest, TheEditorExportsTheSampleProjectForThePlayer)
{
    ASSERT_NO_FATAL_FAILURE(ExportSample());
    ASSERT_TRUE(std::filesystem::exists(m_Dir / "Sample/Sample.qvp"));
    EXPECT_NE(ReadFile("QEV.log").find("INFO: Sample was exported successfully to " + PathOf("export") + "\n"),
              std::string::npos)
        << ReadFile("QEV.log");
    // The project names the framework's standard IDs, which the editor knows
    // from its start on.
    for (const char* pName : {"NO_HANDLE", "DUMMY_IMAGE", "FNT_DEFAULT"})
        EXPECT_EQ(ReadFile("QEV.log").find(pName), std::string::npos) << pName << "\n" << ReadFile("QEV.log");

    for (const char* pName : {"RavelrunConfig.xml", "UserPropertyResource.h", "UserObjectResource.h",
                              "UserImageResource.h", "UserFontResource.h", "UserTextResource.h",
                              "UserSoundResource.h", "UserGeneralResource.h", "UserDataPoolResource.h",
                              "UserAnimationResource.h"})
        EXPECT_TRUE(std::filesystem::is_regular_file(m_Dir / "export" / pName)) << pName;
    EXPECT_NE(ReadFile("export/RavelrunConfig.xml").find("<Dialog>Start</Dialog>"), std::string::npos);

    // Each dialog stream loads back through the factories, with its
    // children.
    const struct
    {
        const char* pFile;
        unsigned children;
    } dialogs[] = {{"export/Start.xml", 4}, {"export/Second.xml", 2}};
    for (const auto& dialog : dialogs)
    {
        CGUIStreamReaderXML reader;
        std::unique_ptr<CGUIObject> pLoaded(
            CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromFile(TextOf(dialog.pFile)));
        auto* pComposite = dynamic_cast<CGUICompositeObject*>(pLoaded.get());
        ASSERT_NE(pComposite, nullptr) << dialog.pFile;
        EXPECT_EQ(pComposite->GetChildCount(), dialog.children) << dialog.pFile;
    }
}

// The digest of every file the export of the sample writes: what the export
// writes must not depend on how it gets there (the dialogs its count read
// reused, its files flushed together, converted files moved into place). The
// fonts are the system's own, copied as they are, and stay out.
TEST_F(SampleProjectExportTest, TheExportWritesTheSampleProjectByteForByteAsBefore)
{
    ASSERT_NO_FATAL_FAILURE(ExportSample());
    const std::map<std::string, std::string> expected = {
        {"DataPool.xml", "2616e7873f30536c477a2bde2f6731ed"},
        {"Default.lng", "7130892462b8a6e8181c5de6fbdfc50f"},
        {"Deutsch.lng", "603c9c87d2a787bdbbca67dc7fc22678"},
        {"RavelrunConfig.xml", "9bea680d65dbebb8302220aa27f8313a"},
        {"Second.xml", "741ea068af0c3694914980755cc9c444"},
        {"Start.xml", "afc8ab72474858aba2f867b68787ac73"},
        {"UserAnimationResource.h", "f7aed0451e964a7c676988c23cbba9bf"},
        {"UserDataPoolResource.h", "8b55e94944bfb84facfcd8dbccbc4a86"},
        {"UserFontResource.h", "9dfd3ad42a738289f6d799f1dd05bd65"},
        {"UserGeneralResource.h", "1a2abc00298406d0f01cd6661be7f686"},
        {"UserImageResource.h", "06929c36105b55e522404ec64e6dfb23"},
        {"UserObjectResource.h", "57d7aadef2c5a0f3a1cf184263862bf1"},
        {"UserPropertyResource.h", "6157bbecf32d859bee9baade6315e000"},
        {"UserSoundResource.h", "26c43af0254c19463488e23476e50918"},
        {"UserTextResource.h", "785d2f54b702561b4c590afc54f8fc27"},
        {"fonts_Default.xml", "581da9034a11101999af6e4e3adff60e"},
        {"images/badge.raw", "c40b06ba0c6c82cd26e2fe7ab7e9a6e9"},
        {"images/logo.rle", "bf1a8b128ac3ef2a24d78532c58deb93"},
        {"images_Default.xml", "d0d1069b0fcb4835d788b1d6d404da76"},
        {"other_resources_Default.xml", "3efa55f80e02a301d38716f680276131"},
        {"properties_Default.xml", "b82dba35da05becc76fdf5a37bdc231c"},
        {"sounds_Default.xml", "d40e0bcaf1574ab4d20af519395db920"},
    };
    // The framework's standard files, as one digest of the lines
    // "<digest>  ./<path>\n" in path order (what md5sum prints for them).
    const std::string standardDigest = "edc2d8b0f4a5260de43c736b6b039401";
    const std::filesystem::path root = m_Dir / "export";
    std::map<std::string, std::string> digests;
    std::string standardLines;
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            paths.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths)
    {
        if (path.rfind("fonts/", 0) == 0)
            continue;
        MD5Digest digest;
        const std::string text = digest.DigestFile((root / path).string().c_str());
        if (path.find("Standard/") != std::string::npos)
            standardLines += text + "  ./" + path + "\n";
        else
            digests[path] = text;
    }
    EXPECT_EQ(digests, expected);
    MD5Digest standard;
    EXPECT_EQ(standard.DigestString(standardLines.c_str()), standardDigest) << standardLines;
}

TEST_F(SampleProjectExportTest, TheExportedListsAndLanguagesReadBackThroughTheFrameworksReaders)
{
    ASSERT_NO_FATAL_FAILURE(ExportSample());

    // The project's two images and its font follow the standard entries,
    // numbered from 1; every path a list names is a file of the export.
    struct Case
    {
        const char* file;
        const char* firstTag;
        const char* pathTag;
        std::function<bool(const Qo_String&)> read;
        std::function<Qo_String(Qo_Int32)> registeredPath;
        std::vector<std::pair<Qo_Int32, std::string>> projectEntries;
    };
    CGUIResourceManager* pResources = SavedResourceEntries::Resources();
    const Case cases[] = {
        {"images_Default.xml", "IDofFirstImage", "ImagePath",
         [&](const Qo_String& path) { return pResources->RegisterImageResourcesFromFile(path); },
         [&](Qo_Int32 id) { return pResources->GetImagePath(id); },
         {{1, "IMG_LOGO 1"}, {2, "IMG_BADGE 2"}}},
        {"fonts_Default.xml", "IDofFirstFont", "FontPath",
         [&](const Qo_String& path) { return pResources->RegisterFontResourcesFromFile(path); },
         [&](Qo_Int32 id) { return pResources->GetFontPath(id); },
         {{1, "FNT_TEXT 1"}}},
    };
    const SavedResourceEntries saved;
    for (const Case& c : cases)
    {
        const ListText list = ParseList(PathOf(std::string("export/") + c.file));
        ASSERT_TRUE(list.wellFormed) << c.file;
        const int first = std::stoi(list.Head(c.firstTag));
        ASSERT_EQ(list.entries.size(), static_cast<std::size_t>(1 - first) + c.projectEntries.size()) << c.file;
        {
            CGUIStreamReaderXML reader;
            ASSERT_TRUE(c.read(TextOf(std::string("export/") + c.file))) << c.file;
        }
        for (std::size_t i = 0; i < list.entries.size(); ++i)
        {
            const Qo_Int32 id = first + static_cast<Qo_Int32>(i);
            const std::string path = list.entries[i].Field(c.pathTag);
            EXPECT_EQ(ToUtf8(c.registeredPath(id)), path) << c.file << " ID " << id;
            if (!path.empty())
            {
                EXPECT_TRUE(std::filesystem::is_regular_file(m_Dir / "export" / path)) << c.file << " " << path;
            }
        }
        for (const auto& entry : c.projectEntries)
            EXPECT_EQ(list.entries[static_cast<std::size_t>(entry.first - first)].Field("Comment"), entry.second)
                << c.file;
    }

    // The sound and general-resource lists hold their standard entries
    // alone; the global properties read as they were written.
    {
        CGUIStreamReaderXML reader;
        EXPECT_TRUE(pResources->RegisterSoundResourcesFromFile(TextOf("export/sounds_Default.xml")));
        EXPECT_TRUE(pResources->RegisterGeneralResourcesFromFile(TextOf("export/other_resources_Default.xml")));
        m_Log.lines.clear();
        CGUIComponentRegistry::GetInstance()->GetProperties()->ReadGlobalPropertiesFromFile(
            TextOf("export/properties_Default.xml"));
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
    }

    struct Language
    {
        const char* file;
        std::vector<std::string> texts;
    };
    const Language languages[] = {{"export/Default.lng", {"Hello from QEV", "Second dialog"}},
                                  {"export/Deutsch.lng", {"Hallo von QEV", "Zweiter Dialog"}}};
    for (const Language& language : languages)
    {
        CGUILocalisationTable table;
        table.LoadLocalisationFile(TextOf(language.file));
        ASSERT_EQ(table.GetLoadedTextCount(), language.texts.size()) << language.file;
        for (std::size_t i = 0; i < language.texts.size(); ++i)
            EXPECT_EQ(ToUtf8(*table.GetText(static_cast<unsigned>(i + 1))), language.texts[i]) << language.file;
    }
}

TEST_F(SampleProjectExportTest, TheCommandLineOptionsReachTheExport)
{
    ASSERT_EQ(Run(QEV_SAMPLE_PROGRAM, {m_Dir.string()}), 0);
    struct Case
    {
        const char* name;
        std::vector<std::string> options;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {"binary streams", {"BIN"}, {"Start.bin", "Second.bin"}, {"Start.xml", "Resources.h", "Resources.dat"}},
        {"packed resources", {"XML", "--force_header", "--force_resfile"},
         {"Start.xml", "Resources.h", "Resources.cpp", "Resources.dat"}, {"Start.bin"}},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove_all(m_Dir / "export");
        MakeFolder("export");
        std::vector<std::string> arguments = {"export", PathOf("Sample/Sample.qvp"), PathOf("export")};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(Run(QEV_PROGRAM, arguments), 0) << c.name;
        for (const char* pName : c.present)
            EXPECT_TRUE(std::filesystem::exists(m_Dir / "export" / pName)) << c.name << ": " << pName;
        for (const char* pName : c.absent)
            EXPECT_FALSE(std::filesystem::exists(m_Dir / "export" / pName)) << c.name << ": " << pName;
    }
}

// The colours the sample draws its square images in, seen from the top: its
// rows go into the BMP bottom-up, so the upper colour lies right of the
// diagonal from the bottom-left corner.
std::uint32_t SampleColourAt(std::uint32_t x, std::uint32_t y, std::uint32_t size, std::uint32_t upper,
                             std::uint32_t lower)
{
    return x > size - 1 - y ? upper : lower;
}

// A bitmap's pixels as values of its pixel size, row by row.
std::vector<std::uint32_t> SamplePixelsOf(const Pexl_Bitmap& bitmap)
{
    const std::uint32_t size = Pexl_PixelType::BytesPerPixel(bitmap.GetPixelType());
    std::vector<std::uint32_t> pixels;
    for (std::uint32_t y = 0; y < bitmap.GetHeight(); ++y)
        for (std::uint32_t x = 0; x < bitmap.GetWidth(); ++x)
        {
            std::uint32_t value = 0;
            std::memcpy(&value, bitmap.GetPixels() + y * bitmap.GetStride() + x * size, size);
            pixels.push_back(value);
        }
    return pixels;
}

TEST_F(SampleProjectExportTest, TheSampleImagesGoOutConvertedAndThePlayersDecodersReadThem)
{
    ASSERT_NO_FATAL_FAILURE(ExportSample());
    EXPECT_EQ(Files("export/images"), (std::set<std::string>{"Standard", "badge.raw", "logo.rle"}));
    // The framework's standard images beside them: the editor's default
    // pack, converted as the project's own images are (each file in the
    // format that suits it); its standard fonts as they are.
    std::set<std::string> standardImages;
    for (const MyGUIResources::StandardFile_t& image : MyGUIResources::GetStandardControlImages())
        standardImages.insert(std::filesystem::path(image.pFile).stem().string());
    std::set<std::string> exportedImages;
    for (const std::string& file : Files("export/images/Standard"))
        exportedImages.insert(std::filesystem::path(file).stem().string());
    EXPECT_EQ(exportedImages, standardImages);
    EXPECT_EQ(Files("export/fonts/Standard"), (std::set<std::string>{"DejaVuSans.ttf", "OpenSans-Regular.ttf"}));

    Pexl* pLibrary = Pexl_Acquire();
    Pexl_Screen* pScreen = pLibrary->CreateScreen(0, Pexl_PixelType::RGB32, 64, 64, 1, 0);
    ASSERT_NE(pScreen, nullptr);
    Pexl_CreateDecoders();
    struct Case
    {
        const char* file;
        std::uint32_t size;
        std::uint32_t upper;
        std::uint32_t lower;
        std::uint32_t type;
    };
    // The logo's run-length file and the badge's 32-bit file (the format the
    // export picks for an image with an alpha channel at high quality) keep
    // every colour.
    const Case cases[] = {
        {"export/images/logo.rle", 64, 0xD04030u, 0xF0C020u, Pexl_PixelType::RGB32RLE8},
        {"export/images/badge.raw", 32, 0x30A040u, 0x204080u, Pexl_PixelType::ARGB32},
    };
    for (const Case& c : cases)
    {
        std::ifstream in(PathOf(c.file), std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        Pexl_MemoryFile file(bytes.data(), bytes.size());
        Pexl_ImageRecord record;
        ASSERT_TRUE(Pexl_LoadImage(&file, pScreen, &record, Pexl_PixelType::RGB32, Pexl_PixelType::A8, 0, 0, 0))
            << c.file;
        ASSERT_NE(record.colorBitmap, nullptr) << c.file;
        EXPECT_EQ(record.alphaBitmap, nullptr) << c.file;
        EXPECT_EQ(record.colorBitmap->GetPixelType(), c.type) << c.file;
        std::vector<std::uint32_t> expected;
        for (std::uint32_t y = 0; y < c.size; ++y)
            for (std::uint32_t x = 0; x < c.size; ++x)
                expected.push_back(SampleColourAt(x, y, c.size, c.upper, c.lower));
        std::vector<std::uint32_t> decoded;
        if (c.type == Pexl_PixelType::ARGB32)
        {
            for (const std::uint32_t pixel : SamplePixelsOf(*record.colorBitmap))
                decoded.push_back(pixel);
            for (std::uint32_t& value : expected)
                value |= 0xFF000000u;
        }
        else
        {
            // Run-length bitmaps are drawn, not read.
            Pexl_Bitmap* pTarget = pScreen->CreateBitmap(Pexl_PixelType::RGB32, c.size, c.size, 0, nullptr);
            ASSERT_NE(pTarget, nullptr) << c.file;
            pTarget->Clear(0);
            pTarget->Blit(record.colorBitmap, static_cast<int32_t>(c.size), static_cast<int32_t>(c.size), 0, 0, 0,
                          0, 0, 255, 0);
            for (const std::uint32_t pixel : SamplePixelsOf(*pTarget))
                decoded.push_back(pixel & 0xFFFFFF);
            pTarget->Release();
        }
        EXPECT_EQ(decoded, expected) << c.file;
        record.colorBitmap->Release();
    }
    Pexl_DestroyDecoders();
    pScreen->Release();
    Pexl_Release();
}

// The system asks the editor to end (here the export's own pre-processing
// script asks, then would sleep far beyond the test): the wait for the
// script ends with the script, the export stops before it writes anything,
// and the run ends as a failed export. The folder keeps the files of the
// export before.
TEST_F(SampleProjectExportTest, ASignalDuringTheExportEndsItAndTheScriptItWaitsFor)
{
    ASSERT_NO_FATAL_FAILURE(ExportSample());
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Dir / "export"))
        if (entry.is_regular_file())
            before[entry.path().string()] = ReadFile(std::filesystem::relative(entry.path(), m_Dir).string());
    ASSERT_FALSE(before.empty());

    MakeFile("stop.sh", "#!/bin/sh\necho $$ > " + PathOf("script.pid") + "\nkill -TERM $PPID\nexec sleep 30\n");
    std::filesystem::permissions(m_Dir / "stop.sh", std::filesystem::perms::owner_all);
    std::string config = ReadFile("Sample/ExportConfig.xml");
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"<PreProcessingEnabled>false<", "<PreProcessingEnabled>true<"},
          {"<PreProcessingScriptPath><", "<PreProcessingScriptPath>" + PathOf("stop.sh") + "<"}})
    {
        ASSERT_NE(config.find(from), std::string::npos) << from;
        config.replace(config.find(from), from.size(), to);
    }
    MakeFile("Sample/ExportConfig.xml", config);

    EXPECT_EQ(Run(QEV_PROGRAM, {"export", PathOf("Sample/Sample.qvp"), PathOf("export"), "XML", "--load_extensions"}),
              1);
    const std::string log = ReadFile("QEV.log");
    for (const std::string& line :
         {std::string("INFO: ResourceExporter::CommandLineExport: The export stops: the system asked the editor to "
                      "end.\n"),
          "ERROR: Sample was not exported to " + PathOf("export") + "\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << log;
    EXPECT_EQ(log.find("Export Step: Converting and copying the images"), std::string::npos) << log;
    const std::string pid = ReadFile("script.pid");
    ASSERT_FALSE(pid.empty());
    EXPECT_FALSE(std::filesystem::exists("/proc/" + pid.substr(0, pid.find('\n')))) << "the script was ended";
    std::map<std::string, std::string> after;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Dir / "export"))
        if (entry.is_regular_file())
            after[entry.path().string()] = ReadFile(std::filesystem::relative(entry.path(), m_Dir).string());
    EXPECT_TRUE(after == before) << "the earlier export's files stay as they were";
}

#if defined(RAVELRUN_PROGRAM)

// The greeting of the sample's start dialog: its text field's place and
// size, the text, its colour, and the panel's fill behind it.
constexpr int GREETING_X = 120;
constexpr int GREETING_Y = 50;
constexpr int GREETING_WIDTH = 320;
constexpr int GREETING_HEIGHT = 40;
const char* const GREETING = "Hello from QEV";
constexpr std::uint32_t GREETING_COLOUR = 0x202020;
constexpr std::uint32_t PANEL_COLOUR = 0xE0E0E0;
constexpr const char* PLAYED_MS = "600";

// The export in the folder as the player shows it; an empty picture (after
// a failure naming the player's output) when it shows nothing.
dialog_pictures::Picture Played(const std::filesystem::path& folder)
{
    std::string output;
    dialog_pictures::Picture picture = dialog_pictures::PlayedPicture(RAVELRUN_PROGRAM, folder, PLAYED_MS, output);
    EXPECT_GT(picture.width, 0) << output;
    return picture;
}

// The greeting's text as a drawing made from the font file's own glyph
// records: each glyph's coverage at the pen plus its left bearing and the
// baseline less its top bearing over the panel's colour, the pen moved by
// the advance; in 0xRRGGBB words, the text field's rows from its top.
std::vector<std::uint32_t> GreetingFromGlyphRecords(const std::vector<std::uint8_t>& bytes, bool bA4)
{
    const RuneSetTestFile file = ReadRuneSet(bytes);
    std::vector<std::uint32_t> drawing(static_cast<size_t>(GREETING_WIDTH) * GREETING_HEIGHT, PANEL_COLOUR);
    if (file.header.size() < 21)
        return drawing;
    const std::int32_t ascender = static_cast<std::int32_t>(file.header[2]);
    const int baseline = GREETING_Y + (ascender + 63) / 64;
    float pen = static_cast<float>(GREETING_X);
    for (const char* c = GREETING; *c != '\0'; ++c)
    {
        const long index = RuneSetGlyphIndex(file, static_cast<unsigned char>(*c));
        if (index < 0 || static_cast<size_t>(index) >= file.records.size())
            continue;
        const RuneSetTestRecord& record = file.records[static_cast<size_t>(index)];
        const std::vector<std::uint8_t> coverage = RuneSetCoverage(bytes, record, bA4);
        const int left = static_cast<int>(pen) + record.left;
        const int top = baseline - record.top;
        for (std::uint32_t y = 0; y < record.rows; ++y)
        {
            for (std::uint32_t x = 0; x < record.width; ++x)
            {
                const int column = left + static_cast<int>(x) - GREETING_X;
                const int row = top + static_cast<int>(y) - GREETING_Y;
                if (column < 0 || row < 0 || column >= GREETING_WIDTH || row >= GREETING_HEIGHT)
                    continue;
                const std::uint32_t a = coverage[y * record.width + x];
                std::uint32_t colour = 0;
                for (int shift = 0; shift < 24; shift += 8)
                {
                    const std::uint32_t back = (PANEL_COLOUR >> shift) & 0xFF;
                    const std::uint32_t fore = (GREETING_COLOUR >> shift) & 0xFF;
                    colour |= ((back * (255 - a) + fore * a + 127) / 255) << shift;
                }
                drawing[static_cast<size_t>(row) * GREETING_WIDTH + static_cast<size_t>(column)] = colour;
            }
        }
        pen += static_cast<float>(record.advance) / 64.0f;
    }
    return drawing;
}

// The bounds of the greeting's drawn pixels: those of its field that the
// panel's colour does not show.
dialog_pictures::Box GreetingInk(const dialog_pictures::Picture& picture)
{
    const std::uint32_t panel = picture.At(GREETING_X + GREETING_WIDTH - 2, GREETING_Y + GREETING_HEIGHT - 2);
    return picture.Bounds(GREETING_X, GREETING_Y, GREETING_X + GREETING_WIDTH, GREETING_Y + GREETING_HEIGHT,
                          [panel](std::uint32_t pixel) { return pixel != panel; });
}

// Exported with RuneSet fonts, in either coverage depth, under either font
// back end of the configuration: the player draws the greeting with the
// glyphs of the exported font file, as a device with that font shows it.
TEST_F(SampleProjectExportTest, ThePlayerShowsTheGreetingInTheExportedRuneSetFont)
{
    ASSERT_NO_FATAL_FAILURE(ExportSample());
    const dialog_pictures::Picture freeType = Played(m_Dir / "export");
    ASSERT_GT(freeType.width, 0);
    const dialog_pictures::Box freeTypeInk = GreetingInk(freeType);
    ASSERT_FALSE(freeTypeInk.Empty()) << "the default export shows no greeting";
    const std::string original = ReadFile("Sample/ExportConfig.xml");

    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> members;
        std::vector<std::string> options;
        const char* font;
        bool a4;
        int tolerance;
    };
    const Case cases[] = {
        {"RUNESET_A8 under the FreeType back end", {}, {"--font_format=RUNESET_A8"}, "fonts/DejaVuSans_18.bm8", false,
         8},
        {"RUNESET_A4 under the FreeType back end", {}, {"--font_format=RUNESET_A4"}, "fonts/DejaVuSans_18.bm4", true,
         16},
        {"the RuneSet back end's default format RUNESET_A4", {{"FntWrap", "1"}, {"DefaultFontExportFormat", "2"}}, {},
         "fonts/DejaVuSans_18.bm4", true, 16},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeFile("Sample/ExportConfig.xml", original);
        ASSERT_NO_FATAL_FAILURE(Configure(c.members));
        const std::string folder = "runeset" + std::to_string(index++);
        ASSERT_NO_FATAL_FAILURE(ExportInto(folder, c.options));
        const std::string font = folder + "/" + c.font;
        ASSERT_TRUE(std::filesystem::is_regular_file(m_Dir / font)) << font;
        const dialog_pictures::Picture played = Played(m_Dir / folder);
        ASSERT_GT(played.width, 0);
        const std::string log = ReadFile(folder + "/Ravelrun.log");
        EXPECT_EQ(log.find("ERROR: "), std::string::npos) << log;

        const std::string text = ReadFile(font);
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        const std::vector<std::uint32_t> drawing = GreetingFromGlyphRecords(bytes, c.a4);
        size_t agreeing = 0;
        for (int y = 0; y < GREETING_HEIGHT; ++y)
            for (int x = 0; x < GREETING_WIDTH; ++x)
                agreeing += dialog_pictures::Near(
                    played.At(GREETING_X + x, GREETING_Y + y),
                    dialog_pictures::Quantised565(drawing[static_cast<size_t>(y) * GREETING_WIDTH + x]), c.tolerance);
        EXPECT_GE(static_cast<double>(agreeing), 0.98 * GREETING_WIDTH * GREETING_HEIGHT)
            << agreeing << " of " << GREETING_WIDTH * GREETING_HEIGHT << " pixels agree";

        // The glyphs were rendered 67 dpi across and 72 down: the text has
        // the FreeType export's height and baseline, and its width scaled by
        // 67/72, within a pixel a glyph.
        const dialog_pictures::Box ink = GreetingInk(played);
        ASSERT_FALSE(ink.Empty()) << "the player shows no greeting";
        EXPECT_EQ(ink.top, freeTypeInk.top);
        EXPECT_EQ(ink.bottom, freeTypeInk.bottom);
        EXPECT_EQ(ink.left, freeTypeInk.left);
        const double scaled = (freeTypeInk.right - freeTypeInk.left) * 67.0 / 72.0;
        EXPECT_NEAR(ink.right - ink.left, scaled, std::strlen(GREETING))
            << "FreeType's greeting is " << freeTypeInk.right - freeTypeInk.left << " pixels wide";
    }
}

// Exported for the QUOR target, the logo is a QUOR RLE file: the player
// shows the start dialog as the default export does, pixel for pixel (both
// formats keep the logo's colours).
TEST_F(SampleProjectExportTest, TheSampleExportedForTheQuorTargetPlaysAsTheDefaultExport)
{
    ASSERT_NO_FATAL_FAILURE(ExportSample());
    const dialog_pictures::Picture standard = Played(m_Dir / "export");
    ASSERT_GT(standard.width, 0);
    ASSERT_NO_FATAL_FAILURE(Configure({{"GfxWrap", "2"}}));
    ASSERT_NO_FATAL_FAILURE(ExportInto("quor", {}));
    EXPECT_EQ(ReadFile("quor/images/logo.rle").substr(0, 8), "QUOR_RLE");
    const dialog_pictures::Picture quor = Played(m_Dir / "quor");
    ASSERT_GT(quor.width, 0);
    const std::string log = ReadFile("quor/Ravelrun.log");
    EXPECT_EQ(log.find("ERROR: "), std::string::npos) << log;
    ASSERT_EQ(quor.width, standard.width);
    ASSERT_EQ(quor.height, standard.height);
    size_t differing = 0;
    for (size_t i = 0; i < quor.pixels.size(); ++i)
        differing += quor.pixels[i] != standard.pixels[i];
    EXPECT_EQ(differing, 0u) << "pixels differ from the default export's";
}

#endif

} // namespace

#endif
