/*
 * Tests how the resource manager registers images, fonts, sounds and general resources from XML
 * lists, and how it writes a dialog back out as XML. The list tests build their text with small
 * helpers, write it into a temporary resource folder, have it registered by name, and then check
 * paths, table sizes and log lines. They cover ID ranges, growth of the tables, composed file
 * names and lists that break off. The dialog tests write into memory buffers of chosen sizes and
 * into real files, and compare the resulting text.
 */
#include "ResourceManagerTestSupport.h"

#include "CGUIException.h"
#include "CGUIObject.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "Qo_MemoryFile.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

// One image entry of an XML image list.
std::string ImageEntry(const std::string& path, bool bPermanent)
{
    return "<Image>\n<ImagePath>" + path + "</ImagePath>\n<Permanent>" + (bPermanent ? "true" : "false") +
           "</Permanent>\n<Comment>c</Comment>\n</Image>\n";
}

// The count is written as given and not taken from the entries, so a test can state a range that
// does not fit them. With bClosed false the end tag of the list is left out, which makes the
// reader fail after the last entry.
std::string ImageList(long long first, long long count, const std::string& entries, bool bClosed = true)
{
    return "<Images>\n<FileVersion>1</FileVersion>\n<IDofFirstImage>" + std::to_string(first) +
           "</IDofFirstImage>\n<ImageCount>" + std::to_string(count) + "</ImageCount>\n" + entries +
           (bClosed ? "</Images>\n" : "");
}

class ResourceListTest : public ResourceManagerTest
{
protected:
    // Writes the text first and then registers it under the same name. A second call with the
    // default name replaces the list, which lets a test read several versions in turn.
    bool ReadImages(const std::string& text, const char* name = "list.xml")
    {
        m_Folder.Write(name, text);
        return Manager()->RegisterImageResourcesFromFile(Text(name));
    }

    TempResourceFolder m_Folder;
    CGUIStreamReaderXML m_Reader;
};

TEST_F(ResourceListTest, AListInsideTheBuiltInTableRegistersItsIDsWithoutGrowing)
{
    EXPECT_TRUE(ReadImages(ImageList(1, 2, ImageEntry("a.png", true) + ImageEntry("dir\\b.png", false))));
    EXPECT_EQ(Utf8(Manager()->GetImagePath(1)), "a.png");
    EXPECT_TRUE(Manager()->IsImagePermanent(1));
    // Paths written on another system come in the platform form.
    EXPECT_EQ(Utf8(Manager()->GetImagePath(2)), "dir/b.png");
    EXPECT_FALSE(Manager()->IsImagePermanent(2));
    // The size is unchanged: with -77 as the lowest ID, 843 entries reach up to ID 765, so 1 and 2
    // were there already.
    EXPECT_EQ(m_Gfx.GetImageCount(), 843u);
    EXPECT_EQ(Utf8(Manager()->GetLastResourceList(CGUIResourceManager::KIND_IMAGES)), "list.xml");
}

// The list covers 800 to 899 and starts beyond the last built-in ID, 765. Counted from -77, the
// table needs 899 + 77 + 1 = 977 entries. The paths at both ends of the list show that the
// manager's own table has grown along with the one in m_Gfx.
TEST_F(ResourceListTest, AListBeyondTheTablesGrowsBothToItsEnd)
{
    std::string entries;
    for (int i = 0; i < 100; ++i)
        entries += ImageEntry("i" + std::to_string(i) + ".png", false);
    EXPECT_TRUE(ReadImages(ImageList(800, 100, entries)));
    EXPECT_EQ(m_Gfx.GetImageCount(), 977u);
    EXPECT_EQ(Utf8(Manager()->GetImagePath(800)), "i0.png");
    EXPECT_EQ(Utf8(Manager()->GetImagePath(899)), "i99.png");
    EXPECT_TRUE(m_Log.lines.empty());
    // 977 entries: 899 is the last ID.
    EXPECT_EQ(Utf8(Manager()->GetImagePath(900)), "");
    // The one line comes from the lookup of 900, one past the end, which gives an empty path and a
    // message instead of growing the table.
    EXPECT_EQ(m_Log.lines.size(), 1u);
}

TEST_F(ResourceListTest, AListWithAnImpossibleRangeIsRefusedBeforeAnythingGrows)
{
    struct Case
    {
        long long first;
        long long count;
    };
    // In order: an ID below the lowest one, -77; a negative count; an end beyond the largest
    // 32-bit int, as 2147483000 + 1000 is 2147484000; a count that is too large although nothing
    // overflows; and a sum of -2147483649, which falls below the smallest 32-bit int. The range
    // has to be checked without relying on a wrapped sum.
    const Case cases[] = {{-78, 1}, {1, -1}, {2147483000, 1000}, {1, 70000}, {-2147483647, -2}};
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_FALSE(ReadImages(ImageList(c.first, c.count, ImageEntry("a.png", false)))) << c.first;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{
                                   "ERROR: CGUIResourceManager::RegisterImageResourcesFromFile: Invalid ID range in "
                                   "file 'list.xml': first ID " +
                                   std::to_string(c.first) + ", count " + std::to_string(c.count) + ".\n"})
            << c.first;
        // The size is checked after each refusal, since a table that had grown before the check
        // would stay large.
        EXPECT_EQ(m_Gfx.GetImageCount(), 843u) << c.first;
    }
    // The lowest standard ID and an empty list are fine.
    EXPECT_TRUE(ReadImages(ImageList(-77, 1, ImageEntry("std.png", false))));
    EXPECT_EQ(Utf8(Manager()->GetImagePath(-77)), "std.png");
    // A count of 0 is a valid list that registers nothing, so it must not be mistaken for a bad
    // range.
    EXPECT_TRUE(ReadImages(ImageList(5, 0, "")));
}

// With both flags set, "set" becomes "images_set.xml" or "fonts_set.xml", depending on the kind.
// The error has to show this composed name, because that is the file a user must look for.
TEST_F(ResourceListTest, AMissingListIsReportedUnderTheNameAsOpened)
{
    Manager()->SetFileSuffixFlag(true);
    Manager()->SetUseFilePrefix(true);
    EXPECT_FALSE(Manager()->RegisterImageResourcesFromFile(Text("set")));
    EXPECT_TRUE(Logged("ERROR: CGUIResourceManager::RegisterImageResourcesFromFile: Could not load file "
                       "'images_set.xml'.\n"));
    EXPECT_FALSE(Manager()->RegisterFontResourcesFromFile(Text("set")));
    EXPECT_TRUE(Logged("ERROR: CGUIResourceManager::RegisterFontResourcesFromFile: Could not load file "
                       "'fonts_set.xml'\n"));

    // With the flags the list is found under its composed name.
    m_Folder.Write("images_set.xml", ImageList(1, 1, ImageEntry("a.png", false)));
    EXPECT_TRUE(Manager()->RegisterImageResourcesFromFile(Text("set")));
    // The name is remembered as the caller passed it, not as composed; passing it in again then
    // leads to the same file and does not get the additions twice.
    EXPECT_EQ(Utf8(Manager()->GetLastResourceList(CGUIResourceManager::KIND_IMAGES)), "set");
}

// Both entries are complete and just the closing tag is missing, so the fault comes after they
// have been registered. There is no rollback: the call fails, yet IDs 1 and 2 keep their new
// paths.
TEST_F(ResourceListTest, ABrokenListKeepsTheEntriesReadBeforeTheFault)
{
    EXPECT_FALSE(ReadImages(ImageList(1, 2, ImageEntry("a.png", false) + ImageEntry("b.png", false), false)));
    EXPECT_TRUE(LoggedStart("ERROR: CGUIResourceManager::RegisterImageResourcesFromFile: Caught a streaming "
                            "exception."));
    EXPECT_EQ(Utf8(Manager()->GetImagePath(1)), "a.png");
    EXPECT_EQ(Utf8(Manager()->GetImagePath(2)), "b.png");
    // The name of the list is recorded only on success, so a failed first list leaves it empty.
    EXPECT_EQ(Utf8(Manager()->GetLastResourceList(CGUIResourceManager::KIND_IMAGES)), "");

    // The file was given back: the list can be read again once repaired.
    EXPECT_TRUE(ReadImages(ImageList(1, 1, ImageEntry("c.png", false))));
}

// The four kinds share one layout but differ in their tag names, and fonts carry a size and a
// style as well. Using three lists in one test also shows that reading one kind does not disturb
// the tables of the others.
TEST_F(ResourceListTest, EveryKindReadsItsOwnTags)
{
    m_Folder.Write("fonts.xml", "<Fonts>\n<FileVersion>1</FileVersion>\n<IDofFirstFont>1</IDofFirstFont>\n"
                                "<FontCount>2</FontCount>\n"
                                "<Font>\n<FontPath>a.ttf</FontPath>\n<FontSize>12</FontSize>\n"
                                "<FontStyle>4</FontStyle>\n"
                                "<Permanent>false</Permanent>\n<Comment></Comment>\n</Font>\n"
                                "<Font>\n<FontPath></FontPath>\n<FontSize>9</FontSize>\n<FontStyle>0</FontStyle>\n"
                                "<Permanent>false</Permanent>\n<Comment></Comment>\n</Font>\n</Fonts>\n");
    m_Folder.Write("sounds.xml", "<Sounds>\n<FileVersion>1</FileVersion>\n<IDofFirstSound>5</IDofFirstSound>\n"
                                 "<SoundCount>1</SoundCount>\n<Sound>\n<SoundPath>a.wav</SoundPath>\n"
                                 "<Permanent>true</Permanent>\n<Comment></Comment>\n</Sound>\n</Sounds>\n");
    m_Folder.Write("other.xml", "<GeneralResources>\n<FileVersion>1</FileVersion>\n"
                                "<IDofFirstResource>20</IDofFirstResource>\n<ResourceCount>1</ResourceCount>\n"
                                "<Resource>\n<ResourcePath>a.bin</ResourcePath>\n<Permanent>false</Permanent>\n"
                                "<Comment></Comment>\n</Resource>\n</GeneralResources>\n");
    EXPECT_TRUE(Manager()->RegisterFontResourcesFromFile(Text("fonts.xml")));
    EXPECT_TRUE(Manager()->RegisterSoundResourcesFromFile(Text("sounds.xml")));
    EXPECT_TRUE(Manager()->RegisterGeneralResourcesFromFile(Text("other.xml")));

    EXPECT_EQ(Utf8(Manager()->GetFontPath(1)), "a.ttf");
    EXPECT_EQ(Manager()->GetFontSize(1), 12);
    EXPECT_EQ(Manager()->GetFontStyle(1), 4);
    // An empty path registers the ID with no path.
    EXPECT_EQ(Utf8(Manager()->GetFontPath(2)), "");
    // The list says 9, but without a path the size is not taken over and reads as 0.
    EXPECT_EQ(Manager()->GetFontSize(2), 0);
    EXPECT_EQ(Utf8(Manager()->GetSoundPath(5)), "a.wav");
    EXPECT_TRUE(Manager()->IsSoundPermanent(5));
    EXPECT_EQ(m_Sounds.GetSoundCount(), 6u);
    EXPECT_EQ(Utf8(Manager()->GetGeneralResourcePath(20)), "a.bin");
    EXPECT_EQ(General()->GetResourceCount(), 25u);
    EXPECT_TRUE(m_Log.lines.empty());
}

// Reads a whole file into text.
std::string ReadText(const std::string& path)
{
    // Opened as binary so that line ends arrive as they are stored. The stream buffer iterators
    // below also keep white space, which formatted reading would skip. A file that cannot be
    // opened gives an empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class DialogFileWriteTest : public ResourceListTest
{
protected:
    CGUIStreamWriterXML m_Writer;
};

// A null object is allowed when writing to a stream, unlike in WriteDialogToFile, which refuses
// it. The position must be 0 afterwards, so the caller can read the dialog without seeking.
TEST_F(DialogFileWriteTest, ANullObjectWritesTheFrameOnlyAndTheFileIsRewound)
{
    // Zeroed, so the text in it is terminated and can be compared as a C string.
    char buffer[256] = {};
    Qo_MemoryFile file(buffer, sizeof buffer, Qo_File::MODE_WRITE);
    EXPECT_TRUE(Manager()->WriteDialogToStream(&file, nullptr));
    EXPECT_EQ(file.GetCurrentPos(), 0u);
    EXPECT_EQ(std::string(buffer), "<Dialog>\n<FileVersion>1</FileVersion>\n</Dialog>\n");
}

TEST_F(DialogFileWriteTest, AFileThatTheDialogFillsExactlyHoldsItWhole)
{
    // The last write leaves the file at its end, which is no failure.
    const std::string expected = "<Dialog>\n<FileVersion>1</FileVersion>\n</Dialog>\n";
    // The frame is 48 bytes long and the buffer has just that size. There is no room for a
    // terminator, which is why the comparison uses the range of the vector.
    std::vector<char> buffer(expected.size());
    Qo_MemoryFile file(buffer.data(), static_cast<unsigned>(buffer.size()), Qo_File::MODE_WRITE);
    EXPECT_TRUE(Manager()->WriteDialogToStream(&file, nullptr));
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), expected);
}

TEST_F(DialogFileWriteTest, AFileTooSmallForTheDialogIsReported)
{
    // The line "<Dialog>" takes 9 of the 16 bytes, and the file version line after it needs 29.
    // The output is cut off inside the frame, before the object matters, and the call must return
    // false instead of leaving a partial dialog unnoticed.
    char buffer[16] = {};
    Qo_MemoryFile file(buffer, sizeof buffer, Qo_File::MODE_WRITE);
    CGUIObject object;
    EXPECT_FALSE(Manager()->WriteDialogToStream(&file, &object));
    EXPECT_TRUE(Logged("ERROR: CGUIResourceManager::WriteDialogToStream: The dialog could not be written "
                       "completely.\n"));
}

TEST_F(DialogFileWriteTest, ADialogFileHoldsTheObjectWithItsClassID)
{
    CGUIObject object;
    const std::string path = m_Folder.PathOf("dialog.xml");
    EXPECT_TRUE(Manager()->WriteDialogToFile(Text(path.c_str()), &object));
    const std::string text = ReadText(path);
    // With a start position of 0, rfind can match only at the very beginning, so this tests for a
    // prefix without searching the whole text. The class ID's value is left out of the comparison.
    EXPECT_EQ(text.rfind("<Dialog>\n<FileVersion>1</FileVersion>\n<GUIObject>\n<ControlClassID>", 0), 0u) << text;
    // The closing tag and its line end are 10 characters, so this checks that nothing follows the
    // frame.
    EXPECT_EQ(text.substr(text.size() - 10), "</Dialog>\n");

    EXPECT_FALSE(Manager()->WriteDialogToFile(Text(path.c_str()), nullptr));
    EXPECT_TRUE(Logged("ERROR: CGUIResourceManager::WriteDialogToFile: Can not write dialog to file. Dialog pointer "
                       "is NULL.\n"));
    const std::string unreachable = m_Folder.PathOf("missing/dialog.xml");
    // The folder "missing" does not exist and is not created for the caller. A file that cannot be
    // opened is both logged and thrown as a CGUIException, while a null dialog above just returns
    // false, so callers have to handle both ways.
    EXPECT_THROW(Manager()->WriteDialogToFile(Text(unreachable.c_str()), &object), CGUIException);
    EXPECT_TRUE(Logged("ERROR: CGUIResourceManager::WriteDialogToFile: Could not open file '" + unreachable +
                       "'.\n"));
}

} // namespace
