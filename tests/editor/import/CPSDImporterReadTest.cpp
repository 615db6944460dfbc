/*
 * Tests that the PSD importer turns a document into a header, a flat list of layer records and a
 * tree of groups, and that it refuses damaged or unsupported documents with logged lines and a
 * text for the user. Many tests describe a document in a PsdFileDocument_t, have it written and
 * read, and compare the result; others cut or patch the bytes first, or let ImageMagick make the
 * file. Tree and Bounds render records as short strings, so one comparison covers nesting or
 * coordinates. Importer and log outlive a single read, so loops reset the importer between
 * documents and clear the log where exact lines matter.
 */
#include "PsdImporterTest.h"

#include "CGUICompositeObject.h"
#include "EditorTexts.h"

#include <cfloat>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

// A record and the records below it: name, bounds and children.
std::string Tree(const PSDLayer_t& layer)
{
    std::string out = layer.GetNameText();
    // Type 0 is an ordinary layer and adds no suffix. A group G of type 1 that holds a layer A and
    // its end marker reads "G#1{A </Layer group>#3}".
    if (layer.sectionType != 0)
        out += "#" + std::to_string(layer.sectionType);
    // Children are joined with single spaces in their stored order, so a test that compares the
    // string also fixes the order of siblings. A record without children gets no braces, hence an
    // empty group that had lost its end marker would look like a layer.
    std::string children;
    for (const PSDLayer_t* pChild : layer.children)
        children += (children.empty() ? "" : " ") + Tree(*pChild);
    return children.empty() ? out : out + "{" + children + "}";
}

// Gives "x1,y1,x2,y2" in whole units, with " invalid" added when the rectangle is not marked
// valid. Fractions are cut off toward zero, so the text cannot tell 5.0 from 5.9.
std::string Bounds(const PSDLayer_t& layer)
{
    const CGUIRect& r = layer.bounds;
    auto text = [](float value)
    {
        // The two extremes are the start values of a union to which nothing was added. They need
        // their own text because FLT_MAX does not fit a long long, and such a cast has no defined
        // result.
        if (value == FLT_MAX)
            return std::string("MAX");
        if (value == -FLT_MAX)
            return std::string("-MAX");
        return std::to_string(static_cast<long long>(value));
    };
    return text(r.x1) + "," + text(r.y1) + "," + text(r.x2) + "," + text(r.y2) + (r.valid ? "" : " invalid");
}

class CPSDImporterReadTest : public PsdImporterTest
{
protected:
    // Dereferences the root without a check: call it only after a read that succeeded, since the
    // root is null again after Reset.
    const PSDLayer_t& Root() { return *Importer().GetRootLayer(); }
    std::vector<std::string> TopLevelNames()
    {
        std::vector<std::string> names;
        for (const PSDLayer_t* pChild : Root().children)
            names.push_back(pChild->GetNameText());
        return names;
    }
};

// Each case spoils one header field of a document that is otherwise readable, so the refusal can
// only come from that field. The log must hold exactly two lines, in order: the reader's own, then
// the one that repeats its reason together with the path of the file.
TEST_F(CPSDImporterReadTest, DocumentsOfOtherKindsAreRefused)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(PsdFileDocument_t&);
        const char* error;
        qev::EditorTextID shown; // the reason the user reads
    };
    using qev::EditorTextID;
    const Case cases[] = {
        {"another signature", [](PsdFileDocument_t& d) { d.signature = "8BPX"; },
         "ERROR: CPSDImporter::ReadFile: invalid header. aborting.\n", EditorTextID::PSD_READ_INVALID_HEADER},
        {"version 2", [](PsdFileDocument_t& d) { d.version = 2; },
         "ERROR: CPSDImporter::ReadFile: invalid header. aborting.\n", EditorTextID::PSD_READ_INVALID_HEADER},
        {"CMYK", [](PsdFileDocument_t& d) { d.colorMode = 4; },
         "ERROR: CPSDImporter::ReadFile: incorrect color-mode. need RGB.\n", EditorTextID::PSD_READ_NOT_RGB},
        {"grayscale", [](PsdFileDocument_t& d) { d.colorMode = 1; },
         "ERROR: CPSDImporter::ReadFile: incorrect color-mode. need RGB.\n", EditorTextID::PSD_READ_NOT_RGB},
        {"32 bits", [](PsdFileDocument_t& d) { d.depth = 32; },
         "ERROR: CPSDImporter::ReadFile: incorrect number of bpp. only 8bit/16bit supported.\n",
         EditorTextID::PSD_READ_CHANNEL_DEPTH},
        {"five channels", [](PsdFileDocument_t& d) { d.channels = 5; },
         "ERROR: CPSDImporter::ReadFile: incorrect number of channels. maximum is 4.\n",
         EditorTextID::PSD_READ_CHANNEL_COUNT},
    };
    // The part that the reader's lines in the table share; it is cut off below to get the bare
    // reason.
    const std::string reader = "ERROR: CPSDImporter::ReadFile: ";
    for (const Case& c : cases)
    {
        PsdFileDocument_t document;
        document.layers.push_back(PsdPixelLayer("a", 0, 0, 2, 2));
        c.change(document);
        // Errors() is compared as a whole list, so lines left by the previous case would make this
        // one fail.
        m_Log.lines.clear();
        EXPECT_FALSE(ReadDocument(document)) << c.name;
        // The reader's line, then one naming the file and the reason.
        const std::string reason = std::string(c.error).substr(reader.size(), std::string(c.error).size() -
                                                                                    reader.size() - 1);
        EXPECT_EQ(Errors(), (std::vector<std::string>{c.error, "ERROR: CPSDImporter::ReadPSD: '" +
                                                                   PathOf("design.psd") + "' could not be read: " +
                                                                   reason + "\n"}))
            << c.name;
        // The expected text is looked up by its ID, so the test holds whatever the wording of the
        // text is.
        EXPECT_EQ(ToUtf8(Importer().GetReadFailure()), ToUtf8(qev::EditorText(c.shown))) << c.name;
        // A refused document must not leave the temporary folder behind that a successful read
        // makes.
        EXPECT_FALSE(IsFolder("tmp_import")) << c.name;
        // Reset has to clear the failure text too, or the next document would start with the
        // reason of the last one.
        Importer().Reset();
        EXPECT_TRUE(Importer().GetReadFailure().IsEmpty()) << c.name;
    }
}

// A path that opens no file: the open's line, then one naming the file and
// why.
TEST_F(CPSDImporterReadTest, AFileThatCannotBeOpenedIsNamedWithTheReason)
{
    // A folder whose name ends like a document's, so only the kind of the entry can give it away.
    MakeFolder("folder.psd");
    struct Case
    {
        const char* name;
        const char* reason;
        qev::EditorTextID shown;
    };
    const Case cases[] = {
        {"none.psd", "the file does not exist", qev::EditorTextID::PSD_READ_NO_FILE},
        {"folder.psd", "the path names a folder, not a file", qev::EditorTextID::PSD_READ_FOLDER},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_FALSE(Read(c.name)) << c.name;
        // The file system's own line on a folder comes first.
        std::vector<std::string> errors = Errors();
        // Keeps the last two lines, which both cases have in common. The size check guards the
        // subtraction, which would step before the start of a shorter list.
        if (errors.size() > 2)
            errors.erase(errors.begin(), errors.end() - 2);
        EXPECT_EQ(errors, (std::vector<std::string>{"ERROR: failed to open file\n",
                                                      "ERROR: CPSDImporter::ReadPSD: '" + PathOf(c.name) +
                                                          "' could not be read: " + c.reason + ".\n"}))
            << c.name;
        EXPECT_EQ(ToUtf8(Importer().GetReadFailure()), ToUtf8(qev::EditorText(c.shown))) << c.name;
        Importer().Reset();
    }
}

// A file that ends inside its layer section is logged with the offset
// where it ends; the user reads that it is cut short.
TEST_F(CPSDImporterReadTest, AFileCutShortIsNamedWithWhereItEnds)
{
    PsdFileDocument_t document;
    document.layers.push_back(PsdPixelLayer("a", 0, 0, 2, 2, {PsdRawChannel(0, {1, 2, 3, 4})}));
    PsdBytes_t bytes = BuildPsdFile(document);
    // Shortens the finished bytes and leaves the lengths written in them as they were, so they now
    // promise more than the file holds. The 60 expected in the message below is this new size.
    bytes.resize(60);
    WriteBytes("cut.psd", bytes);
    EXPECT_FALSE(Read("cut.psd"));
    EXPECT_EQ(ToUtf8(Importer().GetReadFailure()), ToUtf8(qev::EditorText(qev::EditorTextID::PSD_READ_CUT_SHORT)));
    const std::vector<std::string> errors = Errors();
    // The indexing below counts from the end of the list and needs two entries; a fatal check
    // stops the test before it reads outside the vector.
    ASSERT_GE(errors.size(), 2u);
    const std::string reader = "ERROR: CPSDImporter::ReadFile: ";
    // The last line names the file, so the reader's line is the one before it. Its text after the
    // prefix, line break included, must come back unchanged at the end of the last line.
    const std::string& line = errors[errors.size() - 2];
    ASSERT_EQ(line.rfind(reader, 0), 0u) << line;
    EXPECT_NE(line.find("passes the end of its block at 60."), std::string::npos) << line;
    EXPECT_EQ(errors.back(), "ERROR: CPSDImporter::ReadPSD: '" + PathOf("cut.psd") + "' could not be read: " +
                                 line.substr(reader.size()));
}

// The depth in bits becomes bytes per channel, 8 to 1 and 16 to 2, and the root composite takes
// the document's size. Reset must then bring back the state before any read: no root layer and a
// colour mode of 0xFFFFFFFF, which cannot be taken for RGB, stored as 3.
TEST_F(CPSDImporterReadTest, TheHeaderGivesSizeAndBytesPerChannel)
{
    struct Case
    {
        std::uint16_t depth;
        std::uint16_t bytes;
    };
    for (const Case c : {Case{8, 1}, Case{16, 2}})
    {
        PsdFileDocument_t document;
        document.width = 640;
        document.height = 480;
        document.channels = 4;
        document.depth = c.depth;
        ASSERT_TRUE(ReadDocument(document)) << c.depth;
        const PSDHeader_t& header = Importer().GetHeader();
        EXPECT_EQ(header.version, 1);
        EXPECT_EQ(header.channels, 4);
        EXPECT_EQ(header.width, 640u);
        EXPECT_EQ(header.height, 480u);
        EXPECT_EQ(header.bytesPerChannel, c.bytes);
        EXPECT_EQ(header.colorMode, 3u);
        ASSERT_NE(Importer().GetRootComposite(), nullptr);
        EXPECT_EQ(Importer().GetRootComposite()->GetWidth(), 640.0f);
        EXPECT_EQ(Importer().GetRootComposite()->GetHeight(), 480.0f);
        EXPECT_EQ(Importer().GetFileName(), "design.psd");
        Importer().Reset();
        EXPECT_EQ(Importer().GetHeader().colorMode, 0xFFFFFFFFu);
        EXPECT_EQ(Importer().GetRootLayer(), nullptr);
    }
    // The log is not cleared in the loop, so this covers both depths at once.
    EXPECT_TRUE(Errors().empty());
}

// A document without a layer section is still a successful read: the root exists, has its default
// name and no children, and the temporary folder is made. The blocks in front of the layer section
// are filled to show that the reader gets past them.
TEST_F(CPSDImporterReadTest, ADocumentWithoutLayersIsRead)
{
    PsdFileDocument_t document;
    document.bNoLayerSection = true;
    document.imageResources = PsdImageResource(1005, "", PsdBytes_t(16, 1));
    // Five data bytes are an odd length, which the PSD format pads to an even one; the other
    // resource has an even length and an empty name.
    const PsdBytes_t odd = PsdImageResource(1039, "icc", PsdBytes_t(5, 2));
    document.imageResources.insert(document.imageResources.end(), odd.begin(), odd.end());
    document.colorModeData = PsdBytes_t(12, 7);
    ASSERT_TRUE(ReadDocument(document));
    EXPECT_TRUE(Root().children.empty());
    EXPECT_TRUE(Importer().GetLayers().empty());
    EXPECT_EQ(Root().GetNameText(), "Empty_Name");
    EXPECT_TRUE(IsFolder("tmp_import"));
    EXPECT_TRUE(Errors().empty());
}

// Records in file order [end marker, B, A, group G, C] (bottom-most first).
TEST_F(CPSDImporterReadTest, GroupsCollectTheRecordsAboveTheirEndMarker)
{
    PsdFileDocument_t document;
    // The importer builds the tree from the top-most record down, so the list is walked from its
    // end: C goes to the root, G opens, A and B go into G, and the marker closes it. The marker
    // itself stays in the tree as the last child of its group.
    document.layers = {PsdEndOfGroup(), PsdPixelLayer("B", 0, 0, 2, 2), PsdPixelLayer("A", 0, 0, 2, 2),
                       PsdGroupLayer("G", 1), PsdPixelLayer("C", 0, 0, 2, 2)};
    ASSERT_TRUE(ReadDocument(document));
    EXPECT_EQ(Tree(Root()), "Empty_Name{C G#1{A B </Layer group>#3}}");
    // Index 1, since C lies above the group and comes first.
    const PSDLayer_t& group = *Root().children[1];
    EXPECT_EQ(group.pParent, &Root());
    EXPECT_EQ(group.children[0]->pParent, &group);
    EXPECT_EQ(Root().pParent, nullptr);
}

// The same three layers are written with a positive or negative count and in the ordinary or the
// 16-bit layout. The sign must not change how many records are read, and the result must be the
// same in all four combinations.
TEST_F(CPSDImporterReadTest, LayerCountsAndLayoutsGiveTheSameRecords)
{
    PsdFileDocument_t document;
    document.depth = 16;
    document.layers = {PsdPixelLayer("one", 1, 2, 3, 4), PsdPixelLayer("two", 5, 6, 7, 8),
                       PsdPixelLayer("three", 9, 10, 11, 12)};
    struct Case
    {
        const char* name;
        bool bNegative;
        bool bSixteenBit;
    };
    for (const Case c : {Case{"ordinary", false, false}, Case{"negative count", true, false},
                         Case{"16-bit layout", false, true}, Case{"both", true, true}})
    {
        document.bNegativeCount = c.bNegative;
        document.bSixteenBitLayout = c.bSixteenBit;
        ASSERT_TRUE(ReadDocument(document)) << c.name;
        ASSERT_EQ(Importer().GetLayers().size(), 3u) << c.name;
        EXPECT_EQ(Tree(Root()), "Empty_Name{three two one}") << c.name;
        // GetLayers() keeps the file order, bottom-most first, while the tree lists the top-most
        // first: index 0 is "one" here, but "one" is the last child of the root.
        EXPECT_EQ(Bounds(*Importer().GetLayers()[0]), "1,2,3,4") << c.name;
        EXPECT_EQ(Bounds(*Importer().GetLayers()[2]), "9,10,11,12") << c.name;
        Importer().Reset();
    }
    EXPECT_TRUE(Errors().empty());
}

// The mask and the blending ranges stand before the name and the blocks in a record, so their
// lengths must be stepped over exactly for the rest to be found. Blocks that carry neither a name
// nor a section type leave the record an ordinary, unselected layer.
TEST_F(CPSDImporterReadTest, RecordsKeepOpacityFlagsAndChannels)
{
    PsdFileDocument_t document;
    PsdFileLayer_t layer =
        PsdPixelLayer("a", 0, 0, 0, 0, {PsdRawChannel(-1, {}), PsdRawChannel(0, {}), PsdRawChannel(-2, {})});
    layer.opacity = 128;
    layer.flags = 2;
    layer.layerMask = PsdBytes_t(20, 9);
    layer.blendingRanges = PsdBytes_t(40, 3);
    layer.blocks.push_back(PsdInfoBlock("lyid", {0, 0, 0, 7}));
    layer.blocks.push_back(PsdInfoBlock("clbl", {1, 0, 0, 0}));
    document.layers = {layer};
    ASSERT_TRUE(ReadDocument(document));
    const PSDLayer_t& record = *Importer().GetLayers()[0];
    EXPECT_EQ(record.opacity, 128);
    EXPECT_EQ(record.flags, 2);
    EXPECT_EQ(record.channelCount, 3);
    EXPECT_EQ(record.channelIDs, (std::vector<Qo_Int32>{-1, 0, -2}));
    // Channels without pixels still take two bytes each, the compression code that precedes the
    // data. The IDs are signed: -1 is transparency and -2 a mask.
    EXPECT_EQ(record.channelLengths, (std::vector<Qo_UInt32>{2, 2, 2}));
    EXPECT_EQ(record.sectionType, 0u);
    EXPECT_FALSE(record.bTextLayer);
    EXPECT_FALSE(record.bSelected);
    EXPECT_EQ(record.imageID, 0);
    EXPECT_TRUE(Errors().empty());
}

// Top-level groups keep their bounds and their children document
// coordinates; a group inside a group takes the union of its children, which
// become relative to it.
TEST_F(CPSDImporterReadTest, NestedGroupsTakeTheBoundsOfTheirChildren)
{
    PsdFileDocument_t document;
    // From the bottom: the outer group's end, the inner group's end, its two
    // layers, the inner group, an empty nested group, a layer of the outer
    // group, the outer group.
    document.layers = {PsdEndOfGroup(),
                       PsdEndOfGroup(),
                       PsdPixelLayer("low", 30, 40, 50, 45),
                       PsdPixelLayer("high", 20, 50, 25, 70),
                       PsdGroupLayer("inner", 2, 1, 1, 2, 2),
                       PsdEndOfGroup(),
                       PsdGroupLayer("empty", 1),
                       PsdPixelLayer("side", 5, 6, 7, 8),
                       PsdGroupLayer("outer", 1, 100, 200, 300, 400)};
    ASSERT_TRUE(ReadDocument(document));
    // Siblings run from the top-most down, and each of the three groups ends with its own marker,
    // so "side" comes first in "outer" although it is written near the end of the list.
    EXPECT_EQ(Tree(Root()), "Empty_Name{outer#1{side empty#1{</Layer group>#3} inner#2{high low </Layer group>#3} "
                            "</Layer group>#3}}");
    const PSDLayer_t& outer = *Root().children[0];
    EXPECT_EQ(Bounds(outer), "100,200,300,400");
    EXPECT_EQ(Bounds(*outer.children[0]), "5,6,7,8");
    // The end marker is the only child of this group and adds nothing to the union, so the start
    // values remain and the rectangle is not valid.
    EXPECT_EQ(Bounds(*outer.children[1]), "MAX,MAX,-MAX,-MAX invalid");
    const PSDLayer_t& inner = *outer.children[2];
    // The union of high (20,50,25,70) and low (30,40,50,45) is 20,40,50,70; the group's own
    // 1,1,2,2 from the file is replaced. The children then lose its corner (20,40): high becomes
    // 0,10,5,30 and low 10,0,30,5.
    EXPECT_EQ(Bounds(inner), "20,40,50,70");
    EXPECT_EQ(Bounds(*inner.children[0]), "0,10,5,30");
    EXPECT_EQ(Bounds(*inner.children[1]), "10,0,30,5");
}

// A layer with bounds 0,0,0,0 counts in the union like any other. With "void" the group spans
// 0,0,30,40 and "box" keeps its coordinates, as the corner it is made relative to is 0,0; without
// it the group would be 10,20,30,40 and the box 0,0,20,20.
TEST_F(CPSDImporterReadTest, AnEmptyLayerPullsItsNestedGroupToTheOrigin)
{
    PsdFileDocument_t document;
    document.layers = {PsdEndOfGroup(), PsdEndOfGroup(),   PsdPixelLayer("void", 0, 0, 0, 0),
                       PsdPixelLayer("box", 10, 20, 30, 40), PsdGroupLayer("inner", 1), PsdGroupLayer("outer", 1)};
    ASSERT_TRUE(ReadDocument(document));
    const PSDLayer_t& inner = *Root().children[0]->children[0];
    EXPECT_EQ(Bounds(inner), "0,0,30,40");
    EXPECT_EQ(Bounds(*inner.children[0]), "10,20,30,40");
}

// More end markers than groups: the records after them stay at the top level.
TEST_F(CPSDImporterReadTest, AnEndMarkerWithoutItsGroupEndsNothing)
{
    PsdFileDocument_t document;
    document.layers = {PsdPixelLayer("last", 0, 0, 1, 1), PsdEndOfGroup(), PsdEndOfGroup(), PsdGroupLayer("G", 1)};
    ASSERT_TRUE(ReadDocument(document));
    // Read from the top, G opens and the first marker closes it. The second marker finds no open
    // group, so it becomes a record of the root, and "last" follows it there.
    EXPECT_EQ(Tree(Root()), "Empty_Name{G#1{</Layer group>#3} </Layer group>#3 last}");
}

// Checks both forms of a name: the stored bytes, which may keep a zero at the end, and the text,
// which stops at it. A final space is turned into such a zero, so "Ok " is stored as three bytes
// and reads as "Ok". A block without units leaves the Pascal name in place.
TEST_F(CPSDImporterReadTest, UnicodeNamesReplaceThePascalName)
{
    struct Case
    {
        const char* name;
        std::u16string unicode;
        std::string expected;
        std::string stored;
    };
    // Lengths are passed to the string constructors where a zero belongs to the value; without
    // them the literal would end at that zero.
    const Case cases[] = {
        {"terminated", std::u16string(u"Caf\u00E9\0", 5), "Caf\xE9", std::string("Caf\xE9\0", 5)},
        {"final space", u"Ok ", "Ok", std::string("Ok\0", 3)},
        {"beyond Latin-1", u"\u20AC 5", "_ 5", "_ 5"},
        {"no units", u"", "pascal", "pascal"},
    };
    for (const Case& c : cases)
    {
        PsdFileDocument_t document;
        PsdFileLayer_t layer = PsdPixelLayer("pascal", 0, 0, 1, 1);
        layer.blocks.push_back(PsdUnicodeNameBlock(c.unicode));
        // Follows the name block so that the reader has to land on the next signature after each
        // name; a miscounted length would end in an error line, which the check after the loop
        // would catch.
        layer.blocks.push_back(PsdSectionBlock(0));
        document.layers = {layer};
        ASSERT_TRUE(ReadDocument(document)) << c.name;
        EXPECT_EQ(Importer().GetLayers()[0]->GetNameText(), c.expected) << c.name;
        EXPECT_EQ(Importer().GetLayers()[0]->name, c.stored) << c.name;
        Importer().Reset();
    }
    EXPECT_TRUE(Errors().empty());
}

// Writers that add no "luni" block write a layer's own name as UTF-8: such a
// name reads as a "luni" name does (code points up to U+00FF one byte each,
// others '_'); a name that is plain ASCII or no valid UTF-8 is 8-bit text as
// it stands, and a "luni" block, even an empty one, keeps the Part's rule.
TEST_F(CPSDImporterReadTest, ALegacyNameInUtf8ReadsAsItsWriterMeantIt)
{
    struct Case
    {
        const char* name;
        std::string legacy;
        bool bUnicodeBlock;
        std::string expected;
        std::string part;
    };
    // Literals are split where a letter such as 'b' follows a hex escape, because the escape would
    // take it as a further digit. The last column shows the effect on a name part: "Bl\xC3\xA5"
    // decoded is one byte and one '_', while undecoded it is two bytes and gives "BL__".
    const Case cases[] = {
        {"UTF-8 Latin letters", "Bl\xC3\xA5" "b\xC3\xA6r", false, "Bl\xE5" "b\xE6r", "BL_B_R"},
        {"UTF-8 beyond Latin-1", "\xE6\x97\xA5\xE6\x9C\xAC 1", false, "__ 1", "___1"},
        {"UTF-8 of four bytes", "a\xF0\x9F\x98\x80", false, "a_", "A_"},
        {"plain ASCII", "Layer 1", false, "Layer 1", "LAYER_1"},
        {"8-bit Latin-1", "caf\xE9", false, "caf\xE9", "CAF_"},
        {"an overlong form", "a\xC0\xAF", false, "a\xC0\xAF", "A__"},
        {"a surrogate in UTF-8", "a\xED\xA0\x80", false, "a\xED\xA0\x80", "A___"},
        {"a sequence cut off", "Bl\xC3", false, "Bl\xC3", "BL_"},
        {"an empty luni block keeps the name as read", "Bl\xC3\xA5", true, "Bl\xC3\xA5", "BL__"},
    };
    for (const Case& c : cases)
    {
        PsdFileDocument_t document;
        PsdFileLayer_t layer = PsdPixelLayer(c.legacy, 0, 0, 1, 1);
        if (c.bUnicodeBlock)
            layer.blocks.push_back(PsdUnicodeNameBlock(u""));
        document.layers = {layer};
        ASSERT_TRUE(ReadDocument(document)) << c.name;
        EXPECT_EQ(Importer().GetLayers()[0]->GetNameText(), c.expected) << c.name;
        EXPECT_EQ(CPSDImporter::MakeNamePart(Importer().GetLayers()[0]->GetNameText()), c.part) << c.name;
        Importer().Reset();
    }
    EXPECT_TRUE(Errors().empty());
}

// Names of 252 to 255 bytes fill a padded string of 256 bytes; a block of
// 70,000 bytes is skipped whole: the blocks after them are still found.
TEST_F(CPSDImporterReadTest, LongNamesAndLongBlocksAreCountedWhole)
{
    // The string is its length byte and the name, padded to a multiple of four: 1 + 251 fills 252
    // exactly, 1 + 252 is 253 and grows to 256, and 1 + 255 fills 256. A wrong padding at either
    // edge would shift all the blocks behind the name.
    for (size_t length : {251u, 252u, 253u, 254u, 255u})
    {
        PsdFileDocument_t document;
        PsdFileLayer_t group = PsdPixelLayer(std::string(length, 'n'), 0, 0, 1, 1);
        // 70,000 is more than 16 bits can hold (65,535), so a length kept in too small a type
        // would land inside this block and miss the section block after it.
        group.blocks.push_back(PsdInfoBlock("Txt2", PsdBytes_t(70000, 'x')));
        group.blocks.push_back(PsdSectionBlock(1));
        document.layers = {PsdEndOfGroup(), group, PsdPixelLayer("top", 0, 0, 1, 1)};
        ASSERT_TRUE(ReadDocument(document)) << length;
        EXPECT_EQ(Tree(Root()), "Empty_Name{top " + std::string(length, 'n') + "#1{</Layer group>#3}}") << length;
        Importer().Reset();
    }
    EXPECT_TRUE(Errors().empty());
}

// The block data grow from 4 bytes to 12, 16 and 20, and only the type in the first four is
// expected in the result. The rest must be skipped by the block's length, which the name block
// behind it proves: the group reads "Group" instead of "G".
TEST_F(CPSDImporterReadTest, SectionBlocksOfEachLengthAreRead)
{
    PsdBytes_t shortForm;
    PsdPut32(shortForm, 1);
    PsdBytes_t longForm = shortForm;
    PsdPutText(longForm, "8BIMnorm");
    PsdBytes_t withSubType = longForm;
    PsdPut32(withSubType, 1);
    PsdBytes_t withMore = withSubType;
    PsdPutText(withMore, "more");
    for (const PsdBytes_t& data : {shortForm, longForm, withSubType, withMore})
    {
        PsdFileDocument_t document;
        PsdFileLayer_t group = PsdPixelLayer("G", 0, 0, 1, 1);
        group.blocks.push_back(PsdInfoBlock("lsct", data));
        group.blocks.push_back(PsdUnicodeNameBlock(u"Group"));
        document.layers = {PsdEndOfGroup(), group};
        ASSERT_TRUE(ReadDocument(document)) << data.size();
        EXPECT_EQ(Tree(Root()), "Empty_Name{Group#1{</Layer group>#3}}") << data.size();
        Importer().Reset();
    }
    EXPECT_TRUE(Errors().empty());
}

// A block of another signature takes its four bytes; a block that would pass
// the record's extra data ends it, and the next record is read from the
// record's end.
TEST_F(CPSDImporterReadTest, ExtraDataThatDoesNotAddUpEndsAtTheRecordsEnd)
{
    PsdFileDocument_t document;
    PsdFileLayer_t odd = PsdPixelLayer("odd", 0, 0, 1, 1);
    // Four bytes with no known signature: the reader logs one line, moves on by these four and
    // finds the name block right behind them, so the record becomes "Renamed".
    odd.blocks.push_back(PsdBytes_t{'x', 'x', 'x', 'x'});
    odd.blocks.push_back(PsdUnicodeNameBlock(u"Renamed"));
    PsdFileLayer_t passing = PsdPixelLayer("passing", 0, 0, 1, 1);
    // The block claims 60 bytes but holds 6. Its name must not be taken, so the record keeps
    // "passing", and no error is logged for it.
    passing.blocks.push_back(PsdInfoBlock("luni", {0, 0, 0, 1, 0, 'Z'}, 60));
    PsdFileLayer_t tail = PsdPixelLayer("tail", 0, 0, 1, 1);
    // Six bytes are too few for a signature, key and length, so the record ends here with its
    // Pascal name.
    tail.blocks.push_back(PsdBytes_t{'8', 'B', 'I', 'M', 'l', 'u'});
    document.layers = {odd, passing, tail, PsdPixelLayer("next", 0, 0, 1, 1)};
    ASSERT_TRUE(ReadDocument(document));
    EXPECT_EQ(Tree(Root()), "Empty_Name{next tail passing Renamed}");
    EXPECT_EQ(Errors(), std::vector<std::string>{"ERROR: CPSDImporter::ReadLayerInfo: invalid info type!!\n"});
}

// Resources of another signature end the resource loop where it is; the
// layer section's length is then read from there.
TEST_F(CPSDImporterReadTest, AResourceOfAnotherSignatureEndsTheResources)
{
    PsdFileDocument_t document;
    // The zeros are no resource signature, and what is read as the layer section's length is zero
    // as well. The document therefore counts as one without layers, and the read succeeds without
    // an error.
    document.imageResources = PsdBytes_t(8, 0);
    document.layers = {PsdPixelLayer("unseen", 0, 0, 1, 1)};
    ASSERT_TRUE(ReadDocument(document));
    EXPECT_TRUE(Root().children.empty());
    EXPECT_TRUE(Errors().empty());
}

// Lengths that pass the file or their block, and files cut short, are
// refused with a line that names the reader.
TEST_F(CPSDImporterReadTest, DamagedDocumentsAreRefused)
{
    struct Case
    {
        const char* name;
        void (*change)(PsdFileDocument_t&);
        std::string reader;
        // What the user reads: past the end of the file, the file is cut
        // short; past a block inside it, a part of it is damaged.
        qev::EditorTextID shown;
        // A byte of the file set to 0x7F.
        size_t patched = 0;
    };
    using qev::EditorTextID;
    // Offset 26 is the high byte of the big-endian colour-mode length, which becomes 0x7F000004,
    // far past the file. In the last case the name claims 9 units, 18 bytes, where its block has 2
    // left.
    const Case cases[] = {
        // The colour-mode length, just after the header.
        {"colour-mode data past the file", [](PsdFileDocument_t& d) { d.colorModeData = PsdBytes_t(4, 0xFF); },
         "ReadFile", EditorTextID::PSD_READ_CUT_SHORT, 26},
        {"a resource past its section",
         [](PsdFileDocument_t& d)
         {
             d.imageResources = PsdImageResource(1005, "", PsdBytes_t(8, 1));
             // Byte 11 is the low byte of the resource's data length, after 4 bytes of signature,
             // 2 of ID and 2 of empty name. The 8 becomes 40, while the section ends 8 bytes after
             // the length.
             d.imageResources[11] = 40;
         },
         "ReadImageResource", EditorTextID::PSD_READ_PART_OVERRUN},
        {"a channel past the layer info",
         [](PsdFileDocument_t& d) { d.layers[0].channels[0].length = 5000; }, "ReadLayerChannels",
         EditorTextID::PSD_READ_PART_OVERRUN},
        {"a mask past the extra data",
         [](PsdFileDocument_t& d)
         {
             // The mask takes 4 bytes of length and 4 of data, 8 in all, but the record declares
             // only 6 bytes of extra data.
             d.layers[0].layerMask = PsdBytes_t(4, 0);
             d.layers[0].extraLength = 6;
         },
         "ReadLayerRecord", EditorTextID::PSD_READ_PART_OVERRUN},
        {"a Unicode name past its block",
         [](PsdFileDocument_t& d) { d.layers[0].blocks = {PsdInfoBlock("luni", {0, 0, 0, 9, 0, 'a'})}; },
         "ReadLayerInfo", EditorTextID::PSD_READ_PART_OVERRUN},
    };
    for (const Case& c : cases)
    {
        PsdFileDocument_t document;
        document.layers = {PsdPixelLayer("a", 0, 0, 2, 1, {PsdRawChannel(0, {1, 2})})};
        c.change(document);
        PsdBytes_t bytes = BuildPsdFile(document);
        // Zero stands for no patch, so the first byte of the file cannot be chosen. The patch is
        // made on the finished bytes, after the change to the description.
        if (c.patched != 0)
            bytes[c.patched] = 0x7F;
        WriteBytes("design.psd", bytes);
        m_Log.lines.clear();
        EXPECT_FALSE(Read("design.psd")) << c.name;
        // The reader's line, then the file's with the same reason.
        ASSERT_EQ(Errors().size(), 2u) << c.name;
        const std::string prefix = "ERROR: CPSDImporter::" + c.reader + ": ";
        // Only the method's name is fixed here; the reason after it is taken from the line itself
        // and must be repeated in the second one.
        EXPECT_EQ(Errors()[0].rfind(prefix, 0), 0u) << c.name << ": " << Errors()[0];
        EXPECT_EQ(Errors()[1], "ERROR: CPSDImporter::ReadPSD: '" + PathOf("design.psd") + "' could not be read: " +
                                   Errors()[0].substr(prefix.size()))
            << c.name;
        EXPECT_EQ(ToUtf8(Importer().GetReadFailure()), ToUtf8(qev::EditorText(c.shown))) << c.name;
        EXPECT_FALSE(IsFolder("tmp_import")) << c.name;
        Importer().Reset();
    }
}

// Every cut of a document ends in a refusal or in what the part before the
// cut holds, never in a read past it; the user reads that the file is cut
// short.
TEST_F(CPSDImporterReadTest, DocumentsCutShortAreRefused)
{
    PsdFileDocument_t document;
    PsdFileLayer_t group = PsdGroupLayer("G", 1);
    group.blocks.push_back(PsdUnicodeNameBlock(u"Group"));
    document.layers = {PsdEndOfGroup(), PsdPixelLayer("a", 0, 0, 2, 2, {PsdRawChannel(0, {1, 2, 3, 4})}), group};
    document.imageResources = PsdImageResource(1005, "x", PsdBytes_t(6, 1));
    const PsdBytes_t whole = BuildPsdFile(document);
    // Sizes run 0, 3, 6 and so on and leave off at least the last three bytes. A step of three
    // also meets every position within a four-byte field. Size 0 is an empty file, which must be
    // reported as cut short too, not as an invalid header.
    for (size_t size = 0; size < whole.size() - 2; size += 3)
    {
        WriteBytes("cut.psd", PsdBytes_t(whole.begin(), whole.begin() + static_cast<long>(size)));
        m_Log.lines.clear();
        EXPECT_FALSE(Read("cut.psd")) << size;
        ASSERT_FALSE(Errors().empty()) << size;
        EXPECT_EQ(ToUtf8(Importer().GetReadFailure()), ToUtf8(qev::EditorText(qev::EditorTextID::PSD_READ_CUT_SHORT)))
            << size << ": " << Errors().front();
        Importer().Reset();
    }
}

TEST_F(CPSDImporterReadTest, ResetRemovesTheFolderItMadeOnly)
{
    PsdFileDocument_t document;
    ASSERT_TRUE(ReadDocument(document));
    ASSERT_TRUE(IsFolder("tmp_import"));
    EXPECT_EQ(ToUtf8(Importer().GetTempFolder()), PathOf("tmp_import"));
    // A file the importer did not write itself: Reset removes the folder with all it holds, as
    // long as the importer made it.
    MakeFile("tmp_import/left.png", "x");
    Importer().Reset();
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "tmp_import"));

    // A folder of the user's own stays with what it holds.
    MakeFolder("tmp_import");
    MakeFile("tmp_import/mine.txt", "mine");
    ASSERT_TRUE(Read("design.psd"));
    Importer().Reset();
    EXPECT_EQ(ReadFile("tmp_import/mine.txt"), "mine");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CPSDImporterReadTest, ResetClearsTheOptions)
{
    Importer().SetImportImages(true);
    Importer().SetImportDialogs(true);
    EXPECT_TRUE(Importer().GetImportImages());
    EXPECT_TRUE(Importer().GetImportDialogs());
    Importer().Reset();
    EXPECT_FALSE(Importer().GetImportImages());
    EXPECT_FALSE(Importer().GetImportDialogs());
}

// The flat list is in file order: outer marker, inner marker, deep, in, out, other. Selecting
// "out" marks the first five, which include the markers. Clearing "in" then clears itself, "deep"
// and the inner marker, but leaves its parent and the outer marker selected: 100010.
TEST_F(CPSDImporterReadTest, SelectingARecordSelectsEverythingBelowIt)
{
    PsdFileDocument_t document;
    document.layers = {PsdEndOfGroup(), PsdEndOfGroup(), PsdPixelLayer("deep", 0, 0, 1, 1), PsdGroupLayer("in", 1),
                       PsdGroupLayer("out", 1), PsdPixelLayer("other", 0, 0, 1, 1)};
    ASSERT_TRUE(ReadDocument(document));
    Root().children[1]->SetSelected(true);
    std::string selected;
    for (const auto& pLayer : Importer().GetLayers())
        selected += pLayer->bSelected ? "1" : "0";
    EXPECT_EQ(selected, "111110");
    Root().children[1]->children[0]->SetSelected(false);
    selected.clear();
    for (const auto& pLayer : Importer().GetLayers())
        selected += pLayer->bSelected ? "1" : "0";
    EXPECT_EQ(selected, "100010");
}

// Each byte gives exactly one character, so a part is as long as its name: lower-case letters are
// raised, and spaces, bytes above ASCII and the punctuation listed in the third case become '_'.
// Different names can thus share one part, as "a/b" and "a?b" both give "A_B".
TEST_F(CPSDImporterReadTest, NamePartsAreUpperCaseWithoutSpecialCharacters)
{
    struct Case
    {
        std::string name;
        std::string part;
    };
    const Case cases[] = {
        {"Button 1/a?", "BUTTON_1_A_"},
        {"my icon?", "MY_ICON_"},
        {"a!b\"c%d&e'f*g,h/i:j;k<l=m>n?o\\p|q", "A_B_C_D_E_F_G_H_I_J_K_L_M_N_O_P_Q"},
        {"keep-#$()+.@[]^_`{}~", "KEEP-#$()+.@[]^_`{}~"},
        {"caf\xE9\x80", "CAF__"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPSDImporter::MakeNamePart(c.name), c.part) << c.name;
}

// A layered 8-bit RGB document that ImageMagick wrote: one top-level record
// per layer, with its name and bounds.
TEST_F(CPSDImporterReadTest, ALayeredDocumentOfConvertIsRead)
{
    // The first image is the flattened picture and does not appear as a record. The offsets and
    // sizes give the bounds: 4x3 at +2+1 is 2,1,6,4 and 3x5 at +6+2 is 6,2,9,7. Blue is written
    // last, so it is on top and comes first.
    Convert("-size 10x8 xc:'#336699' \\( -size 4x3 xc:red -set label 'Red box' -repage +2+1 \\) "
            "\\( -size 3x5 xc:'rgba(0,0,255,0.5)' -set label Blue -repage +6+2 \\) -depth 8 layered.psd");
    ASSERT_TRUE(Read("layered.psd"));
    EXPECT_EQ(Importer().GetHeader().bytesPerChannel, 1);
    EXPECT_EQ(Importer().GetHeader().width, 10u);
    EXPECT_EQ(Importer().GetHeader().height, 8u);
    EXPECT_EQ(Tree(Root()), "Empty_Name{Blue Red box}");
    EXPECT_EQ(Bounds(*Root().children[0]), "6,2,9,7");
    EXPECT_EQ(Bounds(*Root().children[1]), "2,1,6,4");
    EXPECT_TRUE(Errors().empty());
}

// ImageMagick writes a layer's label as its UTF-8 name without a "luni"
// block: the name reads whole.
TEST_F(CPSDImporterReadTest, ALayerNameOfConvertInUtf8IsReadWhole)
{
    Convert("-size 10x8 xc:'#336699' \\( -size 4x3 xc:red -set label 'Bl\xC3\xA5" "b\xC3\xA6r' -repage +2+1 \\) "
            "-depth 8 utf8name.psd");
    // The message looks at the list first, since a failed read that logged nothing would otherwise
    // index an empty vector.
    ASSERT_TRUE(Read("utf8name.psd")) << (Errors().empty() ? std::string() : Errors()[0]);
    ASSERT_EQ(Root().children.size(), 1u);
    EXPECT_EQ(Root().children[0]->GetNameText(), "Bl\xE5" "b\xE6r");
    EXPECT_EQ(Qo_String(Root().children[0]->GetNameText().c_str()), Qo_String(u"Bl\u00E5b\u00E6r"));
    EXPECT_EQ(CPSDImporter::MakeNamePart(Root().children[0]->GetNameText()), "BL_B_R");
    EXPECT_TRUE(Errors().empty());
}

} // namespace
