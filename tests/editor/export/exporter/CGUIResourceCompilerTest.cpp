/*
 * Runs the resource compiler in a test folder and checks its two forms of output: binary packs
 * (.dat) and C++ sources whose arrays hold the same bytes. Files are added by name and alignment
 * and segment limit set; then either the pack steps or the header steps run, each as start, write
 * and end. The start step reads the inputs and divides them into segments, so failures show there.
 * PackResourceFiles and WriteSources wrap the two sequences, and ArrayBytes turns a source back
 * into bytes so that it can be compared with a pack.
 */
#include "CGUIResourceCompiler.h"
#include "EditorFolderTest.h"
#include "ResourcePackBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// The export folder is the test's folder: the inputs lie in it and the
// outputs go into it, as the exporter runs the compiler.
class CGUIResourceCompilerTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        // The base class goes first, because the folder it prepares is the one handed to the
        // compiler as base path.
        EditorFolderTest::SetUp();
        m_Compiler.SetBasePath(FolderText());
    }

    // Writes the files and adds each by its name.
    void AddFiles(const std::vector<PackEntry>& files)
    {
        for (const PackEntry& file : files)
        {
            // A name may contain folders, as "fonts/f.rsf" does. Creating a folder that is there
            // already is no error, so plain names pass through as well.
            std::filesystem::create_directories((m_Dir / file.name).parent_path());
            MakeFile(file.name, file.data);
            // A failed ASSERT leaves only this helper, not the test that called it; the remaining
            // files are then not added.
            ASSERT_TRUE(m_Compiler.AddResource(Utf8Text(file.name))) << file.name;
        }
    }
    void PackResourceFiles()
    {
        // Start gathers the contents and opens the destination, so a missing input or folder is
        // reported here and not by the write step.
        m_Compiler.StartResourceFile(FolderText());
        m_Compiler.WriteResourceFile();
        m_Compiler.EndResourceFile();
    }
    // The number of page calls it took.
    unsigned WriteSources()
    {
        m_Compiler.StartHeader(FolderText());
        // Starts at 1 because the call that returns false counts too; it writes the lines left
        // after the last whole page. The result is therefore the number of whole pages plus one.
        unsigned calls = 1;
        while (m_Compiler.WriteHeaderPage())
            ++calls;
        m_Compiler.EndHeader();
        return calls;
    }

    // The lines of the array's body: between "{" and "};".
    std::vector<std::string> ArrayLines(const std::string& source) const
    {
        std::vector<std::string> lines;
        std::istringstream in(ReadFile(source));
        bool bInside = false;
        for (std::string line; std::getline(in, line);)
        {
            if (line == "};")
                break;
            if (bInside)
                lines.push_back(line);
            // Set after the line has been handled, so the "{" itself is not collected and the line
            // behind it is the first one. The brace must stand alone on its line to be found.
            bInside = bInside || line == "{";
        }
        return lines;
    }
    // The values of the array, in order.
    std::string ArrayBytes(const std::string& source) const
    {
        std::string bytes;
        for (const std::string& line : ArrayLines(source))
        {
            std::istringstream values(line);
            for (std::string value; std::getline(values, value, ',');)
            {
                // stoul throws on text without digits, so a piece made of blanks is passed over.
                // Otherwise it skips the leading space and accepts the 0x prefix in base 16.
                if (value.find_first_not_of(' ') != std::string::npos)
                    bytes += static_cast<char>(std::stoul(value, nullptr, 16));
            }
        }
        return bytes;
    }

    // One compiler serves all cases of a test. Its resources stay until ClearResources, and tests
    // that loop over cases clear them or reuse them on purpose.
    CGUIResourceCompiler m_Compiler;
    // Used by the test of failing steps alone, where a case may point it at a folder that does not
    // exist.
    Qo_String m_Destination;
};

const std::vector<PackEntry> TWO_FILES = {{"a.xml", "<a/>\n"},
                                         {"b.bin", std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8)}};

TEST_F(CGUIResourceCompilerTest, TwoFilesAlignedToFourBytesFormOneSegment)
{
    AddFiles(TWO_FILES);
    m_Compiler.SetAlignment(2);
    PackResourceFiles();

    const std::string pack = ReadFile("Resources.dat");
    // 32 header bytes and two entries of 16 make 64. The 5 bytes of a.xml are padded to 8 and
    // b.bin has 8: 80 in all.
    ASSERT_EQ(pack.size(), 80u);
    // 64 is where the contents begin, the 2 after it the number of files, 80 the size of the whole
    // pack and 4 the alignment in bytes.
    const std::uint32_t header[] = {2, 64, 2, 80, 4, 0, 0, 0};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(WordAt(pack, 4 * i), header[i]) << "header word " << i;
    // Each entry: the name, its 0 and two padding bytes, size, offset.
    EXPECT_EQ(pack.substr(32, 8), std::string("a.xml\0\0\0", 8));
    // The entry keeps the real size of 5, not the padded 8, so a reader can tell content from
    // padding. The next offset, 72, does include the padding.
    EXPECT_EQ(WordAt(pack, 40), 5u);
    EXPECT_EQ(WordAt(pack, 44), 64u);
    EXPECT_EQ(pack.substr(48, 8), std::string("b.bin\0\0\0", 8));
    EXPECT_EQ(WordAt(pack, 56), 8u);
    EXPECT_EQ(WordAt(pack, 60), 72u);
    EXPECT_EQ(pack.substr(64, 8), std::string("<a/>\n\0\0\0", 8));
    EXPECT_EQ(pack.substr(72), TWO_FILES[1].data);
    // A number in the file name appears only when there is more than one segment.
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "Resources0.dat"));
}

TEST_F(CGUIResourceCompilerTest, EveryAlignmentCodePadsNamesAndContents)
{
    struct Case
    {
        int code;
        std::uint32_t alignment;
    };
    // Codes 0 to 3 stand for 2 to the power of the code, so 3 means 8 bytes. Codes outside that
    // range, such as 4 and -1, give an alignment of 1.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {4, 1}, {-1, 1}};
    // Names and contents of several lengths, one in a folder; map order.
    const std::vector<PackEntry> files = {
        {"a.xml", "12345"}, {"fonts/f.rsf", "abcdefghijk"}, {"list.bin", ""}, {"zz", "Q"}};
    // Added once for all cases: packing leaves the resources in place, so each pass writes the
    // same files again with another alignment. The empty list.bin must still get its entry.
    AddFiles(files);
    for (const Case& c : cases)
    {
        m_Compiler.SetAlignment(c.code);
        EXPECT_EQ(m_Compiler.GetAlignment(), c.alignment) << "code " << c.code;
        PackResourceFiles();
        EXPECT_EQ(ReadFile("Resources.dat"), PackBytes({2, c.alignment, files})) << "code " << c.code;
    }
}

TEST_F(CGUIResourceCompilerTest, TheSegmentLimitSplitsTheFilesInMapOrder)
{
    struct Case
    {
        const char* what;
        std::vector<PackEntry> files;
        Qo_UInt32 limit;
        std::vector<std::vector<PackEntry>> segments;
    };
    const std::vector<PackEntry> big = {{"a", std::string(20, 'a')}, {"b", "bbbbb"}, {"c", "ccccc"}};
    // The limit counts contents without header, entries or padding: 5 + 8 = 13 fits a limit of 13.
    // In the first-fit case a has 6 bytes and b 7, which would make 13, so b opens a second
    // segment; c with 3 goes back to the first, at 9 of 10.
    const Case cases[] = {
        {"no limit", TWO_FILES, 0, {TWO_FILES}},
        {"limit 10", TWO_FILES, 10, {{TWO_FILES[0]}, {TWO_FILES[1]}}},
        {"limit of the sum", TWO_FILES, 13, {TWO_FILES}},
        // The 20-byte file raises the limit to 20: b and c fit together.
        {"a larger file raises the limit", big, 10, {{big[0]}, {big[1], big[2]}}},
        // A later file fills the gap an earlier one left.
        {"first fit", {{"a", "aaaaaa"}, {"b", "bbbbbbb"}, {"c", "ccc"}}, 10,
         {{{"a", "aaaaaa"}, {"c", "ccc"}}, {{"b", "bbbbbbb"}}}},
    };
    for (const Case& c : cases)
    {
        // Removes the packs of the case before, so that the checks for files that must not exist
        // see this case alone.
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
        m_Compiler.ClearResources();
        AddFiles(c.files);
        m_Compiler.SetAlignment(2);
        m_Compiler.SetMaxSegmentSize(c.limit);
        // The steps are called one by one here, because the number of segments and the total size
        // are looked at as soon as the start step has settled them.
        m_Compiler.StartResourceFile(FolderText());
        EXPECT_EQ(m_Compiler.GetNumberOfSegments(), c.segments.size()) << c.what;
        Qo_UInt64 total = 0;
        // The total covers whole packs with headers, entries and padding. Two files in two
        // segments come to 56 + 56 = 112 bytes, against 80 in one.
        for (const auto& segment : c.segments)
            total += PackBytes({2, 4, segment}).size();
        EXPECT_EQ(m_Compiler.GetTotalSize(), total) << c.what;
        m_Compiler.WriteResourceFile();
        m_Compiler.EndResourceFile();

        if (c.segments.size() == 1)
        {
            EXPECT_EQ(ReadFile("Resources.dat"), PackBytes({2, 4, c.segments[0]})) << c.what;
            continue;
        }
        EXPECT_FALSE(std::filesystem::exists(m_Dir / "Resources.dat")) << c.what;
        for (size_t i = 0; i < c.segments.size(); ++i)
            EXPECT_EQ(ReadFile("Resources" + std::to_string(i) + ".dat"), PackBytes({2, 4, c.segments[i]}))
                << c.what << ", segment " << i;
    }
}

TEST_F(CGUIResourceCompilerTest, OneSegmentBecomesOneArrayDeclaredInTheHeader)
{
    AddFiles({{"a", "123456"}});
    m_Compiler.SetAlignment(0);
    EXPECT_EQ(WriteSources(), 1u);

    EXPECT_EQ(ReadFile("Resources.h"), "#ifndef __GENERATED_RESOURCES_H__\n"
                                       "#define __GENERATED_RESOURCES_H__\n\n"
                                       "#include \"Qo_Types.h\"\n\n"
                                       "//VELTRA-RESOURCE-FILE\n\n"
                                       "extern const Qo_UByte GUIResourceData[];\n"
                                       "\n#endif\n");
    // 32 header bytes, the entry of "a" (2 + 8) and the 6 bytes: 48.
    const std::string source = ReadFile("Resources.cpp");
    // The text up to the opening brace and its line break is compared; the 2 takes in both of
    // those characters. The array size is written out and must equal the number of values.
    EXPECT_EQ(source.substr(0, source.find("{\n") + 2),
              "#include \"Qo_Types.h\"\n\nextern const Qo_UByte GUIResourceData[48] =\n{\n");
    EXPECT_EQ(source.substr(source.size() - 4), "\n};\n");
    const std::vector<std::string> lines = ArrayLines("Resources.cpp");
    ASSERT_EQ(lines.size(), 3u);
    // Words are stored with the highest byte first. 0x2a is 42, where the contents begin, and 0x30
    // is the total of 48.
    EXPECT_EQ(lines[0], "0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x2a, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, "
                        "0x30,");
    // "a", its 0, size 6 and offset 42, then the contents.
    EXPECT_EQ(lines[2], "0x61, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x2a, 0x31, 0x32, 0x33, 0x34, 0x35, "
                        "0x36");
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "Resources.dat"));
}

TEST_F(CGUIResourceCompilerTest, ArrayLinesHoldSixteenValuesAndOnlyTheLastHasNoComma)
{
    struct Case
    {
        const char* what;
        size_t fileSize;     // after the 42 bytes of header and entry of "a"
        size_t lines;
        size_t lastLineValues;
        // A page is 512 lines. Whole pages return true and one more call ends the job, even if no
        // line is left for it.
        unsigned pageCalls;
    };
    // For "600 lines and a rest" the segment has 9605 bytes: 600 full lines and one of 5 values.
    // That is one whole page, so two calls.
    const Case cases[] = {
        {"whole lines", 6, 3, 16, 1},
        {"one more byte", 7, 4, 1, 1},
        {"a header and entry alone", 0, 3, 10, 1},
        {"exactly one page", 512 * 16 - 42, 512, 16, 2},
        {"600 lines and a rest", 600 * 16 + 5 - 42, 601, 5, 2},
        {"two pages and a line", 1025 * 16 - 42, 1025, 16, 3},
    };
    for (const Case& c : cases)
    {
        m_Compiler.ClearResources();
        AddFiles({{"a", std::string(c.fileSize, '\x7f')}});
        m_Compiler.SetAlignment(0);
        EXPECT_EQ(WriteSources(), c.pageCalls) << c.what;

        const std::vector<std::string> lines = ArrayLines("Resources.cpp");
        ASSERT_EQ(lines.size(), c.lines) << c.what;
        for (size_t i = 0; i + 1 < lines.size(); ++i)
        {
            // A value takes four characters and ", " two more. Sixteen of them give 96, less the
            // two behind the last value, plus the comma that ends the line: 95.
            ASSERT_EQ(lines[i].size(), 16 * 6 - 2 + 1) << c.what << ", line " << i << ": " << lines[i];
            ASSERT_EQ(lines[i].back(), ',') << c.what << ", line " << i;
        }
        // The last line has no comma: 5 values give 5 x 6 - 2 = 28 characters.
        EXPECT_EQ(lines.back().size(), c.lastLineValues * 6 - 2) << c.what << ": " << lines.back();
        EXPECT_EQ(lines.back().substr(0, 2), "0x") << c.what;

        // Packs the same resources once more, now as a binary file, to prove that both ways of
        // output give identical bytes.
        PackResourceFiles();
        EXPECT_EQ(ArrayBytes("Resources.cpp"), ReadFile("Resources.dat")) << c.what;
    }
}

TEST_F(CGUIResourceCompilerTest, ThePageCountIsThatOfTheLongestSegment)
{
    // 9605 and 90 bytes of segment: one whole page and none.
    AddFiles({{"a", std::string(9605 - 42, 'x')}, {"b", std::string(90 - 42, 'y')}});
    m_Compiler.SetAlignment(0);
    // The limit is exactly the content size of a, so b finds no room beside it and gets a segment
    // of its own.
    m_Compiler.SetMaxSegmentSize(9605 - 42);
    m_Compiler.StartHeader(FolderText());
    EXPECT_EQ(m_Compiler.GetPageCount(), 1u);
    EXPECT_EQ(m_Compiler.GetCurrentPage(), 0u);
    // The first call writes the whole page and returns true because 89 lines of the longer segment
    // remain. The second writes them and returns false.
    EXPECT_TRUE(m_Compiler.WriteHeaderPage());
    EXPECT_EQ(m_Compiler.GetCurrentPage(), 1u);
    EXPECT_FALSE(m_Compiler.WriteHeaderPage());
    m_Compiler.EndHeader();
    EXPECT_EQ(ArrayLines("Resources0.cpp").size(), 601u);
    // 90 bytes are five full lines and one of ten values. The shorter segment has to come out
    // complete although it fills no page.
    EXPECT_EQ(ArrayLines("Resources1.cpp").size(), 6u);
}

TEST_F(CGUIResourceCompilerTest, SeveralSegmentsBecomeNumberedSourcesAndArrays)
{
    AddFiles(TWO_FILES);
    m_Compiler.SetAlignment(2);
    m_Compiler.SetMaxSegmentSize(10);
    WriteSources();
    // Each segment: 32 header bytes, a 16-byte entry and 8 bytes of data.

    const std::string header = ReadFile("Resources.h");
    EXPECT_NE(header.find("extern const Qo_UByte GUIResourceData_0[];\nextern const Qo_UByte GUIResourceData_1[];\n"
                          "\n#endif\n"),
              std::string::npos)
        << header;
    // The 5 bytes of a.xml are padded to 8, so both arrays have 32 + 16 + 8 = 56 values.
    EXPECT_NE(ReadFile("Resources0.cpp").find("extern const Qo_UByte GUIResourceData_0[56] =\n{\n"),
              std::string::npos);
    EXPECT_NE(ReadFile("Resources1.cpp").find("extern const Qo_UByte GUIResourceData_1[56] =\n{\n"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "Resources.cpp"));
    EXPECT_EQ(ArrayBytes("Resources0.cpp"), PackBytes({2, 4, {TWO_FILES[0]}}));
    EXPECT_EQ(ArrayBytes("Resources1.cpp"), PackBytes({2, 4, {TWO_FILES[1]}}));
}

// The generated files are C++ that a target's build takes as they are.
TEST_F(CGUIResourceCompilerTest, TheGeneratedSourcesCompile)
{
    // The generated files include "Qo_Types.h", so the compiler call needs the folder of the
    // framework's core headers.
    const std::string frameworkCore = std::string(VELTRA_TEST_DATA_DIR) + "/../../framework/core";
    // Without g++ the test is skipped and not failed, since it could say nothing about the
    // sources. The redirection keeps the probe out of the test's output.
    if (std::system("g++ --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "no g++ to compile with";
    AddFiles(TWO_FILES);
    m_Compiler.SetAlignment(3);
    // No limit gives one array in Resources.cpp; a limit of 10 splits the 5 and 8 bytes into two
    // numbered sources. Only the files of the current pass are compiled.
    for (const Qo_UInt32 limit : {0u, 10u})
    {
        m_Compiler.SetMaxSegmentSize(limit);
        WriteSources();
        std::vector<std::string> sources = {"Resources.h"};
        if (limit == 0)
            sources.push_back("Resources.cpp");
        else
            sources.insert(sources.end(), {"Resources0.cpp", "Resources1.cpp"});
        for (const std::string& source : sources)
        {
            // -fsyntax-only checks a file without writing an object, -x c++ makes the header count
            // as a source too, and -Werror turns warnings into failures. The quotes keep paths
            // with spaces in one piece.
            const std::string command = "g++ -std=c++20 -fsyntax-only -Werror -x c++ -I\"" +
                                        frameworkCore + "\" \"" + PathOf(source) + "\"";
            EXPECT_EQ(std::system(command.c_str()), 0) << source << ":\n" << ReadFile(source);
        }
    }
}

TEST_F(CGUIResourceCompilerTest, AFolderNameAddsEveryFileBelowIt)
{
    struct Case
    {
        const char* name;
    };
    // A separator at the end marks the name as a folder, and either kind is accepted. The names in
    // the pack have "/" in both cases.
    const Case cases[] = {{"images/"}, {"images\\"}};
    for (const Case& c : cases)
    {
        m_Compiler.ClearResources();
        std::filesystem::remove_all(m_Dir);
        MakeFolder("images/standard/deeper");
        // A folder without files adds nothing, so the count below stays at three.
        MakeFolder("images/empty");
        MakeFile("images/b.zbm", "bb");
        MakeFile("images/standard/a.zbm", "a");
        MakeFile("images/standard/deeper/c.zbm", "ccc");
        MakeFile("other.bin", "not below the folder");
        EXPECT_TRUE(m_Compiler.AddResource(Utf8Text(c.name))) << c.name;
        EXPECT_EQ(m_Compiler.GetNumberOfResources(), 3u) << c.name;
        m_Compiler.SetAlignment(0);
        PackResourceFiles();
        EXPECT_EQ(ReadFile("Resources.dat"),
                  PackBytes({2, 1, {{"images/b.zbm", "bb"}, {"images/standard/a.zbm", "a"},
                                    {"images/standard/deeper/c.zbm", "ccc"}}}))
            << c.name;
    }
}

TEST_F(CGUIResourceCompilerTest, AFolderLinkBackUpTheTreeIsNotFollowed)
{
    MakeFolder("fonts");
    MakeFile("fonts/f.rsf", "f");
    // The link leads to a folder that contains "fonts" again. Following it would meet f.rsf under
    // ever longer names, so a count of 1 shows that the walk passes it by.
    std::filesystem::create_directory_symlink(m_Dir, m_Dir / "fonts" / "loop");
    EXPECT_TRUE(m_Compiler.AddResource(Utf8Text("fonts/")));
    EXPECT_EQ(m_Compiler.GetNumberOfResources(), 1u);
}

TEST_F(CGUIResourceCompilerTest, MissingInputsAreLeftOutAndMakeTheResultFalse)
{
    struct Case
    {
        const char* name;
        bool found;
    };
    MakeFile("a.xml", "<a/>\n");
    const Case cases[] = {
        {"missing.bin", false}, {"nowhere/", false}, {"a.xml", true},
        // A second add keeps the first entry.
        {"a.xml", true},
    };
    // Adding a file that is there already returns true but makes no second entry, so two
    // successful adds leave one resource.
    for (const Case& c : cases)
        EXPECT_EQ(m_Compiler.AddResource(Utf8Text(c.name)), c.found) << c.name;
    EXPECT_EQ(m_Compiler.GetNumberOfResources(), 1u);

    m_Compiler.ClearResources();
    // The missing name comes first, to show that it does not keep the files after it from being
    // added.
    m_Compiler.AddResources({Utf8Text("missing.bin"), Utf8Text("a.xml")});
    m_Compiler.SetAlignment(2);
    PackResourceFiles();
    EXPECT_EQ(ReadFile("Resources.dat"), PackBytes({2, 4, {{"a.xml", "<a/>\n"}}}));
}

TEST_F(CGUIResourceCompilerTest, TheBasePathGetsItsSeparator)
{
    MakeFile("a.xml", "<a/>\n");
    const std::string folder = m_Dir.string();
    for (const std::string& base : {folder, folder + "/", folder + "\\"})
    {
        m_Compiler.ClearResources();
        m_Compiler.SetBasePath(Utf8Text(base));
        // A missing separator is added and a backslash becomes "/", so all three spellings give
        // the same base path.
        EXPECT_EQ(ToUtf8(m_Compiler.GetBasePath()), folder + "/") << base;
        EXPECT_TRUE(m_Compiler.AddResource(Utf8Text("a.xml"))) << base;
    }
}

TEST_F(CGUIResourceCompilerTest, AFailingStepThrowsItsMessageAndWritesNoPack)
{
    struct Case
    {
        const char* what;
        // Runs after the files are added and before the start step, so the compiler already knows
        // inputs that then change or vanish.
        std::function<void()> spoil;
        bool header;
        const char* message;
    };
    // In the shrunk case b.bin drops from 8 bytes to 4 after it was added, so it opens but cannot
    // be read in full. The lambdas reach the fixture through this and act only when called.
    const Case cases[] = {
        {"input removed", [this] { std::filesystem::remove(m_Dir / "b.bin"); }, false,
         "CGUIResourceCompiler::FillBuffer -> Cannot open current input file"},
        {"input removed, header mode", [this] { std::filesystem::remove(m_Dir / "b.bin"); },
         true, "CGUIResourceCompiler::FillBuffer -> Cannot open current input file"},
        {"input shrunk", [this] { MakeFile("b.bin", "1234"); }, false,
         "CGUIResourceCompiler::FillBuffer: Could not read input file"},
        {"no destination folder", [this] { m_Destination = TextOf("gone/"); }, false,
         "CGUIResourceCompiler::StartResourceFile -> Could not open destination file"},
        {"no destination folder, header mode",
         [this] { m_Destination = TextOf("gone/"); }, true,
         "CGUIResourceCompiler::StartHeader -> Problem with header"},
    };
    for (const Case& c : cases)
    {
        m_Compiler.ClearResources();
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
        // Must be reset before spoil runs, because a case may replace it, and the value of one
        // case must not carry over to the next.
        m_Destination = FolderText();
        AddFiles(TWO_FILES);
        c.spoil();
        try
        {
            if (c.header)
                m_Compiler.StartHeader(m_Destination);
            else
                m_Compiler.StartResourceFile(m_Destination);
            // Reached only if the start step returned normally, which would mean that the failure
            // went unnoticed.
            ADD_FAILURE() << c.what << ": no exception";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), c.message) << c.what;
        }
        // A failed start must not leave segments behind, as the write steps would otherwise work
        // on half-prepared data.
        EXPECT_EQ(m_Compiler.GetNumberOfSegments(), 0u) << c.what;
        EXPECT_FALSE(std::filesystem::exists(m_Dir / "Resources.dat")) << c.what;
        EXPECT_FALSE(std::filesystem::exists(m_Dir / "Resources.cpp")) << c.what;
        // The steps after a failure find nothing to write.
        EXPECT_NO_THROW(m_Compiler.WriteResourceFile()) << c.what;
        // False at the first call means that a loop over pages, like the one in WriteSources, ends
        // at once after a failure.
        EXPECT_FALSE(m_Compiler.WriteHeaderPage()) << c.what;
    }
}

} // namespace
