/*
 * Hand-made attribute records go through a provider into the editor's stream reader, and the tests
 * check what the typed reads make of their texts. A test fills an AttributeVector, builds an
 * AttributeProvider from it and then a reader on the provider's address, so the provider has to be
 * declared first and outlive the reader. Reads take the records in order and go by kind, not by
 * the tag they are given. The last two tests take their records from an EditorStreamWriter
 * instead, which puts an object's fields into an AttributeVectorStreamer.
 */
#include "AttributeProvider.h"
#include "AttributeTestSupport.h"
#include "CGUIException.h"
#include "CGUIObject.h"
#include "EditorStreamReader.h"
#include "EditorStreamWriter.h"
#include "ExtensionAttributeManager.h"
#include "InvalidTypeException.h"
#include "NoMoreAttributesException.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace
{

using ReaderTest = AttributeTest;

// One record read by one operation: the number or text it gives.
TEST_F(ReaderTest, EachReadParsesItsRecord)
{
    // The last argument of Record is the kind number, which has to be the one the called read
    // expects; ReadInt, for example, wants kind 2 and throws on another.
    struct Case
    {
        const char* name;
        qev::AttributeRecord record;
        // Takes the framework's base class, so a row exercises the interface that framework
        // objects read through, not the editor class directly.
        std::function<std::string(CGUIStreamReader&)> read;
        std::string expected;
    };
    // std::to_string prints a float with six decimals and a bool as 1 or 0, which is why the
    // expected texts below are "1.500000" and "1" rather than "1.5" and "true".
    auto number = [](auto value) { return std::to_string(value); };
    // Numbers too large for their type wrap instead of failing. 384 is 0x180, whose low byte 0x80
    // is -128 when signed; 300 - 256 gives 44; 70000 - 65536 gives 4464; 65537 - 65536 gives 1. A
    // text without a usable number gives 0, and so does a leading plus sign, while blanks and wide
    // characters before the digits are passed over. A bool is true for the exact text "true" and
    // false for the other spellings tried here.
    const Case cases[] = {
        {"byte -1", Record("A", "-1", 0), [&](CGUIStreamReader& r) { return number(int(r.ReadByte("A"))); }, "-1"},
        {"byte keeps the low 8 bits", Record("A", "384", 0),
         [&](CGUIStreamReader& r) { return number(int(r.ReadByte("A"))); }, "-128"},
        {"ubyte 255", Record("B", "255", 1), [&](CGUIStreamReader& r) { return number(int(r.ReadUByte("B"))); },
         "255"},
        {"ubyte keeps the low 8 bits", Record("B", "300", 1),
         [&](CGUIStreamReader& r) { return number(int(r.ReadUByte("B"))); }, "44"},
        {"int", Record("I", "-42", 2), [&](CGUIStreamReader& r) { return number(r.ReadInt("I")); }, "-42"},
        {"int read as hexadecimal after 0x", Record("I", "0x1F", 2),
         [&](CGUIStreamReader& r) { return number(r.ReadInt("I")); }, "31"},
        {"int after blanks", Record("I", " \t 17", 2), [&](CGUIStreamReader& r) { return number(r.ReadInt("I")); },
         "17"},
        {"int up to the first other character", Record("I", "12px", 2),
         [&](CGUIStreamReader& r) { return number(r.ReadInt("I")); }, "12"},
        {"int without digits", Record("I", "abc", 2), [&](CGUIStreamReader& r) { return number(r.ReadInt("I")); },
         "0"},
        {"int of an empty text", Record("I", "", 2), [&](CGUIStreamReader& r) { return number(r.ReadInt("I")); },
         "0"},
        {"int with a plus sign", Record("I", "+5", 2), [&](CGUIStreamReader& r) { return number(r.ReadInt("I")); },
         "0"},
        {"int behind wide characters", Record("I", "中文12", 2),
         [&](CGUIStreamReader& r) { return number(r.ReadInt("I")); }, "12"},
        {"uint", Record("U", "4294967295", 3), [&](CGUIStreamReader& r) { return number(r.ReadUInt("U")); },
         "4294967295"},
        {"hex with prefix", Record("H", "0x000000FF", 4), [&](CGUIStreamReader& r) { return number(r.ReadHex("H")); },
         "255"},
        {"hex without prefix", Record("H", "ff", 4), [&](CGUIStreamReader& r) { return number(r.ReadHex("H")); },
         "255"},
        {"short", Record("S", "-2", 5), [&](CGUIStreamReader& r) { return number(r.ReadShort("S")); }, "-2"},
        {"short keeps the low 16 bits", Record("S", "70000", 5),
         [&](CGUIStreamReader& r) { return number(r.ReadShort("S")); }, "4464"},
        {"ushort", Record("US", "65535", 6), [&](CGUIStreamReader& r) { return number(r.ReadUShort("US")); },
         "65535"},
        {"ushort keeps the low 16 bits", Record("US", "65537", 6),
         [&](CGUIStreamReader& r) { return number(r.ReadUShort("US")); }, "1"},
        {"float", Record("F", "1.500000", 7), [&](CGUIStreamReader& r) { return number(r.ReadFloat("F")); },
         "1.500000"},
        {"float without digits", Record("F", "x", 7), [&](CGUIStreamReader& r) { return number(r.ReadFloat("F")); },
         "0.000000"},
        {"bool true", Record("T", "true", 8), [&](CGUIStreamReader& r) { return number(r.ReadBool("T")); }, "1"},
        {"bool in capitals", Record("T", "TRUE", 8), [&](CGUIStreamReader& r) { return number(r.ReadBool("T")); },
         "0"},
        {"bool as a number", Record("T", "1", 8), [&](CGUIStreamReader& r) { return number(r.ReadBool("T")); }, "0"},
        {"string unchanged", Record("S", " Grüße 中 ", 9),
         [&](CGUIStreamReader& r) { return ToUtf8(r.ReadString("S")); }, " Grüße 中 "},
        {"object ID", Record("O", "-3", 10), [&](CGUIStreamReader& r) { return number(r.ReadObjectID("O")); }, "-3"},
        {"image ID", Record("Img", "766", 11), [&](CGUIStreamReader& r) { return number(r.ReadImageID("Img")); },
         "766"},
        {"text ID", Record("T", "927", 12), [&](CGUIStreamReader& r) { return number(r.ReadTextID("T")); }, "927"},
        {"font ID", Record("F", "-1", 13), [&](CGUIStreamReader& r) { return number(r.ReadFontID("F")); }, "-1"},
        {"sound ID", Record("S", "3", 14), [&](CGUIStreamReader& r) { return number(r.ReadSoundID("S")); }, "3"},
        {"general resource ID", Record("R", "14", 15),
         [&](CGUIStreamReader& r) { return number(r.ReadGeneralResourceID("R")); }, "14"},
        {"data-pool ID", Record("D", "2", 16), [&](CGUIStreamReader& r) { return number(r.ReadDatapoolID("D")); },
         "2"},
        {"property ID", Record("P", "-18", 20), [&](CGUIStreamReader& r) { return number(r.ReadPropertyID("P")); },
         "-18"},
        {"animation-chain ID", Record("AC", "1", 21),
         [&](CGUIStreamReader& r) { return number(r.ReadAnimationChainID("AC")); }, "1"},
        {"file header", Record("FileVersion", "23", 2),
         [&](CGUIStreamReader& r) { return number(r.ReadStreamingFileHeader()); }, "23"},
    };
    for (const Case& c : cases)
    {
        // A new provider and reader for each row, so that no row depends on how far an earlier one
        // moved the cursor.
        qev::AttributeProvider provider(qev::AttributeVector{c.record});
        qev::EditorStreamReader reader(&provider);
        // The read goes through GetInstance, so each row also relies on the constructor having
        // made this reader the current one.
        EXPECT_EQ(c.read(*CGUIStreamReader::GetInstance()), c.expected) << c.name;
    }
    // Wrapped numbers and texts without digits leave no log entry either.
    EXPECT_TRUE(TakeLog().empty());
}

// The first two characters decide the kind: "0x" or "0X" makes a plain colour, kind 0, and another
// start makes a property, kind 1. The number is scanned separately from that decision.
TEST_F(ReaderTest, ColourTextsTellPlainColoursFromPropertyBindings)
{
    struct Case
    {
        const char* text;
        uint32_t kind;
        // Unsigned even for a negative property ID, which keeps its 32-bit pattern: "-16" becomes
        // 2^32 - 16, that is 0xFFFFFFF0.
        uint32_t value;
    };
    const Case cases[] = {
        {"5", 1, 5},
        {"0Xff", 0, 255},
        {"0xFF000000", 0, 0xFF000000u},
        {"-16", 1, 0xFFFFFFF0u},
        {"x5", 1, 0},
        {" 0x10", 1, 16},   // not "0x" first: a property, though the scan reads hexadecimal
        {"", 1, 0},
    };
    for (const Case& c : cases)
    {
        qev::AttributeProvider provider(qev::AttributeVector{Record("C", c.text, 18)});
        qev::EditorStreamReader reader(&provider);
        const ColorOrProperty_t colour = reader.ReadColor("C");
        // The quotes in the message make the empty text and the one with a leading blank
        // recognisable when a row fails.
        EXPECT_EQ(colour.kind, c.kind) << "'" << c.text << "'";
        EXPECT_EQ(colour.value, c.value) << "'" << c.text << "'";
    }
}

// The first four groups of hexadecimal digits become the numbers data1 to data4; the last group of
// twelve digits becomes the six bytes of data5.
TEST_F(ReaderTest, AUuidReadsBackFromItsText)
{
    // Both records have the same tag and are told apart by their order alone: the first ReadUUID
    // gets the well-formed text, the second gets "zz".
    qev::AttributeProvider provider(
        qev::AttributeVector{Record("UUID", "0123ABCD-4567-89EF-0A0B-010203FDFEFF", 9), Record("UUID", "zz", 9)});
    qev::EditorStreamReader reader(&provider);
    const UUID_t uuid = reader.ReadUUID("UUID");
    EXPECT_EQ(uuid.data1, 0x0123ABCDu);
    EXPECT_EQ(uuid.data2, 0x4567u);
    EXPECT_EQ(uuid.data3, 0x89EFu);
    EXPECT_EQ(uuid.data4, 0x0A0Bu);
    // "010203FDFEFF" is split into pairs from the left, so data5[0] is 0x01 and data5[5] is 0xFF.
    const uint8_t tail[6] = {0x01, 0x02, 0x03, 0xFD, 0xFE, 0xFF};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(uuid.data5[i], tail[i]) << "byte " << i;
    // A malformed UUID gives a default-constructed value and no exception, unlike a record of the
    // wrong kind.
    EXPECT_EQ(reader.ReadUUID("UUID"), UUID_t()) << "a text that does not parse";
}

// Comment tags are consumed whatever their text; raw blocks consume nothing.
TEST_F(ReaderTest, CommentTagsAndBinaryBlocksKeepTheReadsInStep)
{
    // An integer between an opening and a closing comment tag. If one of the steps below took a
    // record too many or too few, the next read would meet the wrong kind and throw.
    qev::AttributeProvider provider(qev::AttributeVector{Record("GUIObject", "", 17), Record("X", "7", 2),
                                                         Record("/GUIObject", "", 17)});
    qev::EditorStreamReader reader(&provider);
    reader.DeleteCommentTag(Qo_String("SomethingElse"));
    Qo_TArray<Qo_UByte> data;
    // The cursor has to stay on X here. Were a record consumed, the ReadInt below would find the
    // closing tag of kind 17.
    reader.ReadBinary(data, "Blob");
    EXPECT_EQ(reader.ReadInt("Y"), 7);
    reader.DeleteCommentTag("/Other");
    // The two tags and the integer are used up by now, so the reader is exactly at the end.
    EXPECT_THROW(reader.ReadInt("Z"), qev::NoMoreAttributesException);
}

// A read of the wrong kind names the record and leaves the cursor on it, so
// a read of the right kind still gets it; past the end nothing is left.
// Neither failure is logged: the callers decide what it means.
TEST_F(ReaderTest, FailedReadsThrowWithoutLogging)
{
    qev::AttributeProvider provider(qev::AttributeVector{Record("Name", "Button", 9)});
    qev::EditorStreamReader reader(&provider);
    // A try block instead of EXPECT_THROW, because the content of the exception is checked as
    // well.
    try
    {
        reader.ReadInt("XPos");
        // Reached only when ReadInt returns normally; without it the test would pass even though
        // nothing was thrown.
        ADD_FAILURE() << "no exception";
    }
    catch (const qev::InvalidTypeException& e)
    {
        EXPECT_EQ(e.GetFoundType(), 9);
        EXPECT_EQ(e.GetExpectedType(), 2);
        // The information gives the tag of the record found, "Name", not the "XPos" that was asked
        // for, so it points at the data.
        EXPECT_EQ(ToUtf8(e.GetInformation()), "current tag = 'Name'");
    }
    // The matching tag does not help: a comment tag needs kind 17 and the record has kind 9.
    EXPECT_THROW(reader.DeleteCommentTag("Name"), qev::InvalidTypeException);
    // Two failed reads have gone before, and the record is still there for the read that fits its
    // kind.
    EXPECT_EQ(ToUtf8(reader.ReadString("Other")), "Button");
    EXPECT_THROW(reader.ReadString("Name"), qev::NoMoreAttributesException);
    // At the end there is no record whose kind could be wrong, so a bool read gets the same
    // exception as a string read.
    EXPECT_THROW(reader.ReadBool("Name"), qev::NoMoreAttributesException);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ReaderTest, TheProviderKeepsItsOwnCopy)
{
    qev::AttributeVector records{Record("A", "1", 2)};
    qev::AttributeProvider provider(records);
    // One value changed and one record added after construction. The reader must still see "1" and
    // a single record, so later edits of the caller's vector cannot disturb a read in progress.
    records[0].value = Qo_String("2");
    records.push_back(Record("B", "3", 2));
    qev::EditorStreamReader reader(&provider);
    EXPECT_EQ(reader.ReadInt("A"), 1);
    EXPECT_THROW(reader.ReadInt("B"), qev::NoMoreAttributesException);
}

TEST_F(ReaderTest, IsTheCurrentReaderWhileItLivesAndMakesNoFreshReader)
{
    // An empty provider is enough, since nothing is read in this test.
    qev::AttributeProvider provider(qev::AttributeVector{});
    {
        qev::EditorStreamReader reader(&provider);
        EXPECT_EQ(CGUIStreamReader::GetInstance(), &reader);
        // A null result is the expected answer, and the next check makes sure that asking has not
        // replaced the current reader.
        EXPECT_EQ(reader.CreateInstance(), nullptr);
        EXPECT_EQ(CGUIStreamReader::GetInstance(), &reader);
        EXPECT_TRUE(reader.GetFileSuffix().IsEmpty());
    }
    // With the reader destroyed at the end of the block, asking for the current one throws and
    // does not return null. This also needs every earlier test to have let its own reader go.
    EXPECT_THROW(CGUIStreamReader::GetInstance(), CGUIException);
}

// An object that writes nothing gives no records, and any read of it fails.
TEST_F(ReaderTest, AnObjectWithoutFieldsGivesAnEmptyVector)
{
    qev::ExtensionAttributeManager::AttributeVectorStreamer streamer;
    CGUIStreamableObject empty;
    {
        // The block ends the writer's life before its records are looked at and a reader is set
        // up.
        qev::EditorStreamWriter writer(&streamer);
        // No writer is passed in: the object writes to whichever one is current, so the writer
        // above only has to exist.
        empty.WriteToStream(false);
    }
    EXPECT_TRUE(streamer.GetAttributeVector().empty());
    qev::AttributeProvider provider(streamer.GetAttributeVector());
    qev::EditorStreamReader reader(&provider);
    EXPECT_THROW(reader.ReadInt("ClassVersion"), qev::NoMoreAttributesException);
}

// The editor's round trip: an object's records, one of them edited, read
// back into another object. Tags are not compared, only kinds and order.
TEST_F(ReaderTest, AnObjectReadsBackItsEditedRecords)
{
    // Four different numbers for position and size, so that fields read in the wrong order would
    // show up in the checks at the end.
    CGUIObject source(nullptr, 10.0f, 20.0f, 30.0f, 40.0f, 77);
    source.SetAlpha(128);
    qev::ExtensionAttributeManager::AttributeVectorStreamer streamer;
    {
        qev::EditorStreamWriter writer(&streamer);
        source.WriteToStream(false);
    }
    // A copy of the streamer's records, which can be edited like the attributes in the editor
    // without touching the streamer.
    qev::AttributeVector records = streamer.GetAttributeVector();
    ASSERT_FALSE(records.empty());
    // Guards the edit: without an XPos record the loop would change nothing, and the failure would
    // appear only later as a wrong position.
    bool bEdited = false;
    for (qev::AttributeRecord& record : records)
    {
        // Records that come from the writer carry index -1.
        EXPECT_EQ(record.index, -1) << ToUtf8(record.tag);
        // The comparison must come before the tag is overwritten at the end of the loop body, or
        // no record would match.
        if (record.tag == Qo_String("XPos"))
        {
            EXPECT_EQ(ToUtf8(record.value), "10.000000");
            record.value = Qo_String("12.5");
            bEdited = true;
        }
        // With the same tag on all records, the read can succeed only by order and kind.
        record.tag = Qo_String("Renamed");
    }
    ASSERT_TRUE(bEdited);

    // Starts with zeros for place, size and ID, so the values expected below must have come from
    // the records.
    CGUIObject target(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    {
        qev::AttributeProvider provider(records);
        qev::EditorStreamReader reader(&provider);
        target.ReadFromStream();
    }
    // The edited text "12.5" is read although the writer itself would have put "12.500000"; the
    // fields after it keep their values.
    EXPECT_FLOAT_EQ(target.GetXPos(), 12.5f);
    EXPECT_FLOAT_EQ(target.GetYPos(), 20.0f);
    EXPECT_FLOAT_EQ(target.GetWidth(), 30.0f);
    EXPECT_FLOAT_EQ(target.GetHeight(), 40.0f);
    EXPECT_EQ(target.GetObjectID(), 77);
    EXPECT_EQ(target.GetAlpha(), 128);
    // The UUID travels as text like the other fields, so the target takes over the source's
    // identity.
    EXPECT_EQ(target.GetUUID(), source.GetUUID());
    EXPECT_TRUE(TakeLog().empty());
}

} // namespace
