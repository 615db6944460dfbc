/*
 * Checks that the four border values survive a trip through the text and the binary stream, and
 * that a failed read leaves the target as it was. The text test wraps the borders in a small
 * streamable part so that WritePart and ReadPart can drive them. The binary test sets up a writer
 * and then a reader itself. The borders' stream calls take no stream argument, so the writer or
 * reader has to be ready before they run.
 */
#include <gtest/gtest.h>

#include "CGUINinePatch.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamingException.h"
#include "PartStream.h"

#include <string>

namespace
{

// The borders as a streamed part: its block alone.
class CNinePatchPart : public CGUIStreamableObject
{
public:
    void ReadFromStream() override { borders.ReadFromStream(); }
    void WriteToStream(const bool&) override { borders.WriteToStream(); }
    CGUINinePatch borders;
};

TEST(NinePatchTest, TheBordersStreamInTheirBlockAndABrokenBlockChangesNothing)
{
    CNinePatchPart part;
    EXPECT_EQ(part.borders, CGUINinePatch(0, 0, 0, 0));
    part.borders = CGUINinePatch(1, 2, 3, 4);
    const std::string xml = WritePart(part, false);
    // The distinct values 1 to 4 pin the constructor's order to top, bottom, left, right.
    EXPECT_EQ(xml, "<NinePatchBorders>\n<Top>1</Top>\n<Bottom>2</Bottom>\n<Left>3</Left>\n<Right>4</Right>\n"
                   "</NinePatchBorders>\n");

    CNinePatchPart read;
    ReadPart(read, xml);
    EXPECT_EQ(read.borders, CGUINinePatch(1, 2, 3, 4));

    struct Case
    {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"no group tag", "<Top>1</Top>\n"},
        {"a border missing", "<NinePatchBorders>\n<Top>5</Top>\n<Bottom>6</Bottom>\n<Left>7</Left>\n"},
        {"no closing tag", xml.substr(0, xml.find("</NinePatchBorders>"))},
    };
    // The last two texts fail after some or all borders have been parsed, so a read that assigned
    // each value as it came would leave 5, 6, 7 or 1 to 4 behind.
    for (const Case& c : cases)
    {
        CNinePatchPart kept;
        // None of the texts holds a 9, so a single value taken over would show.
        kept.borders = CGUINinePatch(9, 9, 9, 9);
        EXPECT_THROW(ReadPart(kept, c.text), CGUIStreamingException) << c.name;
        EXPECT_EQ(kept.borders, CGUINinePatch(9, 9, 9, 9)) << c.name;
    }
}

TEST(NinePatchTest, TheBordersRoundTripThroughTheBinaryStream)
{
    // Values that need all four bytes of a UInt, in both byte orders.
    const CGUINinePatch borders(0u, 1u, 0x10203u, 0xFFFFFFFFu);
    for (int iEndianness : {0, 1})
    {
        COutputFile output;
        CGUIStreamWriterBinary writer;
        writer.SetStreamingFile(output.Get());
        ASSERT_TRUE(writer.SetEndianness(iEndianness));
        writer.WriteStreamingFileHeader(1);
        borders.WriteToStream();
        const std::string bytes = output.Text();

        CInputFile input(bytes);
        CGUIStreamReaderBinary reader;
        reader.SetStreamingFile(input.Get());
        // The reader is told no byte order, so it has to find it from the stream in both rounds.
        // Borders are read only once the header's number has come back intact.
        ASSERT_EQ(reader.ReadStreamingFileHeader(), 1) << iEndianness;
        CGUINinePatch read;
        read.ReadFromStream();
        // Detaches the reader while the input's file still exists.
        reader.ClearStreamingFile();
        EXPECT_EQ(read, borders) << iEndianness;
    }
}

} // namespace
