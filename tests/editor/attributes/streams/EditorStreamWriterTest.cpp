/*
 * Typed writes on the framework's writer interface are turned into text records and compared with
 * the expected tag, value and kind. An EditorStreamWriter is built on an AttributeVectorStreamer,
 * which collects the records in the order of the calls and is read once the writer is gone. The
 * constructor also makes the writer the current one, so a test can write through
 * CGUIStreamWriter::GetInstance as framework objects do. Further tests cover raw blocks, the
 * format settings and nested writers.
 */
#include "AttributeTestSupport.h"
#include "CGUIException.h"
#include "EditorStreamWriter.h"
#include "ExtensionAttributeManager.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

namespace
{

using Streamer = qev::ExtensionAttributeManager::AttributeVectorStreamer;

// Every typed write of the framework's writer interface becomes one record
// with the value text and kind of its operation.
TEST(EditorStreamWriter, EachWriteBecomesOneTypedRecord)
{
    struct Case
    {
        const char* name;
        std::function<void(CGUIStreamWriter&)> write;
        // Compared as a whole record, so a wrong tag, text or kind fails the row.
        qev::AttributeRecord expected;
    };
    // Declared before the table because the UUID row captures it by reference; it has to live
    // until the rows have run.
    UUID_t uuid;
    uuid.data1 = 0x0123ABCD;
    uuid.data2 = 0x4567;
    uuid.data3 = 0x89EF;
    uuid.data4 = 0x0A0B;
    const Qo_UByte tail[6] = {0x01, 0x02, 0x03, 0xFD, 0xFE, 0xFF};
    for (int i = 0; i < 6; ++i)
        uuid.data5[i] = tail[i];
    // The lowest int is spelled -2147483647 - 1 because 2147483648 does not fit an int literal.
    // FLT_MAX, about 3.4028E38, lies beyond the limit of 3.402E38, so a message takes the place of
    // the number while the kind stays 7. Hexadecimal texts are padded to eight digits: 255 gives
    // 0x000000FF. A colour of kind 0 is written with 0x and one of kind 1 as a signed decimal,
    // 0xFFFFFFF0 becoming -16; that prefix is how the reader tells the two apart.
    const Case cases[] = {
        {"byte -1", [](CGUIStreamWriter& w) { w.WriteByte(-1, "A"); }, Record("A", "-1", 0)},
        {"ubyte 255", [](CGUIStreamWriter& w) { w.WriteUByte(255, "B"); }, Record("B", "255", 1)},
        {"int", [](CGUIStreamWriter& w) { w.WriteInt(-2147483647 - 1, "I"); }, Record("I", "-2147483648", 2)},
        {"uint", [](CGUIStreamWriter& w) { w.WriteUInt(4294967295u, "U"); }, Record("U", "4294967295", 3)},
        {"hex", [](CGUIStreamWriter& w) { w.WriteHex(255, "H"); }, Record("H", "0x000000FF", 4)},
        {"short -2", [](CGUIStreamWriter& w) { w.WriteShort(-2, "S"); }, Record("S", "-2", 5)},
        {"ushort 65535", [](CGUIStreamWriter& w) { w.WriteUShort(65535, "US"); }, Record("US", "65535", 6)},
        {"float 1.5", [](CGUIStreamWriter& w) { w.WriteFloat(1.5f, "F"); }, Record("F", "1.500000", 7)},
        {"float -0.25", [](CGUIStreamWriter& w) { w.WriteFloat(-0.25f, "F"); }, Record("F", "-0.250000", 7)},
        {"float beyond the range", [](CGUIStreamWriter& w) { w.WriteFloat(FLT_MAX, "F"); },
         Record("F", "Number not within boundary ]-3.402E38,3.402E38[", 7)},
        {"float below the range", [](CGUIStreamWriter& w) { w.WriteFloat(-FLT_MAX, "F"); },
         Record("F", "Number not within boundary ]-3.402E38,3.402E38[", 7)},
        {"bool true", [](CGUIStreamWriter& w) { w.WriteBool(true, "T"); }, Record("T", "true", 8)},
        {"bool false", [](CGUIStreamWriter& w) { w.WriteBool(false, "T"); }, Record("T", "false", 8)},
        {"string", [](CGUIStreamWriter& w) { w.WriteString(Qo_String(u"Grüße \u4e2d"), "Text"); },
         Record("Text", "Grüße 中", 9)},
        {"uuid", [&uuid](CGUIStreamWriter& w) { w.WriteUUID(uuid, "UUID"); },
         Record("UUID", "0123ABCD-4567-89EF-0A0B-010203FDFEFF", 9)},
        {"object ID", [](CGUIStreamWriter& w) { w.WriteObjectID(-3, "O"); }, Record("O", "-3", 10)},
        {"image ID", [](CGUIStreamWriter& w) { w.WriteImageID(766, "Img"); }, Record("Img", "766", 11)},
        {"text ID", [](CGUIStreamWriter& w) { w.WriteTextID(927, "Txt"); }, Record("Txt", "927", 12)},
        {"font ID", [](CGUIStreamWriter& w) { w.WriteFontID(-1, "Fnt"); }, Record("Fnt", "-1", 13)},
        {"sound ID", [](CGUIStreamWriter& w) { w.WriteSoundID(3, "Snd"); }, Record("Snd", "3", 14)},
        {"general resource ID", [](CGUIStreamWriter& w) { w.WriteGeneralResourceID(14, "Res"); },
         Record("Res", "14", 15)},
        {"data-pool ID", [](CGUIStreamWriter& w) { w.WriteDatapoolID(2, "DP"); }, Record("DP", "2", 16)},
        {"comment tag", [](CGUIStreamWriter& w) { w.WriteCommentTag(Qo_String("GUIObject")); },
         Record("GUIObject", "", 17)},
        {"8-bit comment tag", [](CGUIStreamWriter& w) { w.WriteCommentTag("/GUIObject"); },
         Record("/GUIObject", "", 17)},
        {"plain colour", [](CGUIStreamWriter& w) { w.WriteColor(ColorOrProperty_t{0, 0xFF000000u}, "C"); },
         Record("C", "0xFF000000", 18)},
        {"transparent colour", [](CGUIStreamWriter& w) { w.WriteColor(ColorOrProperty_t{0, 0}, "C"); },
         Record("C", "0x00000000", 18)},
        {"colour bound to a property", [](CGUIStreamWriter& w) { w.WriteColor(ColorOrProperty_t{1, 5}, "C"); },
         Record("C", "5", 18)},
        {"colour bound to a standard property",
         [](CGUIStreamWriter& w) { w.WriteColor(ColorOrProperty_t{1, 0xFFFFFFF0u}, "C"); }, Record("C", "-16", 18)},
        {"property ID", [](CGUIStreamWriter& w) { w.WritePropertyID(-18, "P"); }, Record("P", "-18", 20)},
        {"animation-chain ID", [](CGUIStreamWriter& w) { w.WriteAnimationChainID(1, "AC"); },
         Record("AC", "1", 21)},
        {"file header", [](CGUIStreamWriter& w) { w.WriteStreamingFileHeader(23); }, Record("FileVersion", "23", 2)},
    };
    for (const Case& c : cases)
    {
        // A new streamer for each row, so that exactly one record is expected every time.
        Streamer streamer;
        {
            qev::EditorStreamWriter writer(&streamer);
            c.write(*CGUIStreamWriter::GetInstance());
        }
        // An ASSERT, because the next line takes element 0, which must not be touched in an empty
        // vector.
        ASSERT_EQ(streamer.GetAttributeVector().size(), 1u) << c.name;
        EXPECT_EQ(streamer.GetAttributeVector()[0], c.expected) << c.name;
    }
}

// A raw block has no text form; the records around it stay in step.
TEST(EditorStreamWriter, BinaryDataLeavesNoRecord)
{
    Streamer streamer;
    {
        qev::EditorStreamWriter writer(&streamer);
        writer.WriteInt(1, "Before");
        Qo_TArray<Qo_UByte> data;
        // Placed between two ordinary writes, so that a stray record would show up in the middle
        // of the expected vector.
        writer.WriteBinary(data, "Blob");
        writer.WriteInt(2, "After");
    }
    const qev::AttributeVector expected = {Record("Before", "1", 2), Record("After", "2", 2)};
    // Comparing whole vectors checks the number of records and their order together.
    EXPECT_EQ(streamer.GetAttributeVector(), expected);
}

// Both setters report by their return value whether they took the setting. Of the values tried,
// 255 is accepted and 0, 1 and 3 are refused, for endianness and alignment alike.
TEST(EditorStreamWriter, AcceptsOnlyTheNoneFormat)
{
    Streamer streamer;
    qev::EditorStreamWriter writer(&streamer);
    struct Case
    {
        int value;
        bool accepted;
    };
    const Case cases[] = {{255, true}, {0, false}, {1, false}, {3, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(writer.SetEndianness(c.value), c.accepted) << "endianness " << c.value;
        EXPECT_EQ(writer.SetAlignment(c.value), c.accepted) << "alignment " << c.value;
    }
    EXPECT_TRUE(writer.GetFileSuffix().IsEmpty());
}

// The writer is the current one while it lives; a nested writer stacks above
// it and the outer one is current again once the inner one is gone.
TEST(EditorStreamWriter, IsTheCurrentWriterWhileItLives)
{
    // Both streamers stand outside the block, so they outlive their writers and can be examined
    // afterwards.
    Streamer outer;
    Streamer inner;
    {
        qev::EditorStreamWriter outerWriter(&outer);
        EXPECT_EQ(CGUIStreamWriter::GetInstance(), &outerWriter);
        {
            qev::EditorStreamWriter innerWriter(&inner);
            EXPECT_EQ(CGUIStreamWriter::GetInstance(), &innerWriter);
            // Written through GetInstance and not through innerWriter, so the record's destination
            // shows which writer was current.
            CGUIStreamWriter::GetInstance()->WriteInt(2, "Inner");
        }
        EXPECT_EQ(CGUIStreamWriter::GetInstance(), &outerWriter);
        // The outer writer must still write to its own streamer after having been covered by the
        // inner one.
        CGUIStreamWriter::GetInstance()->WriteInt(1, "Outer");
    }
    // One record in each streamer: nothing written while the inner writer was current reached the
    // outer one, nor the other way round.
    EXPECT_EQ(outer.GetAttributeVector(), qev::AttributeVector{Record("Outer", "1", 2)});
    EXPECT_EQ(inner.GetAttributeVector(), qev::AttributeVector{Record("Inner", "2", 2)});
}

} // namespace
