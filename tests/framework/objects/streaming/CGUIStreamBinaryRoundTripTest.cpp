/*
 * Checks that the binary stream writer and reader agree under each of the eight byte-order and
 * alignment settings. WrittenBinary turns a series of writes into bytes behind a version 1 header,
 * and the tests hand those bytes to a fresh reader, which learns the settings from the header
 * alone. Values and object trees get no reader or writer as an argument but use the current one,
 * so it has to exist while they are streamed. Later tests cut streams short and compare a memory
 * file read in place with one read through its own operations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../CGUIFactoryManagerTestSupport.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "CGUIValue.h"
#include "StreamTestSupport.h"

namespace
{

struct Settings
{
    // 0 stores the high byte first, 1 the low byte first: the int -21 is FF FF FF EB or EB FF FF
    // FF.
    int endianness;
    // A power of two: 0 means no padding, while 1, 2 and 3 pad to 2, 4 and 8 bytes. With 2, the
    // single byte FF is stored as 00 00 00 FF and the string "AB" as 41 42 00 00, so numbers are
    // padded in front and strings behind.
    int alignment;
};

const Settings ALL_SETTINGS[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}};

std::string Describe(const Settings& s)
{
    return "endianness " + std::to_string(s.endianness) + ", alignment " + std::to_string(s.alignment);
}

// The bytes of a stream with the settings: the header of version 1, then
// what body writes.
std::string WrittenBinary(const Settings& s, const std::function<void(CGUIStreamWriterBinary&)>& body)
{
    // The file is declared before the writer, so the writer is destroyed first, while the file it
    // writes to still exists.
    COutputFile output;
    CGUIStreamWriterBinary writer;
    writer.SetStreamingFile(output.Get());
    // Both settings must be in place before the header is written, because its first two bytes
    // carry them to the reader. These are EXPECT checks since the fatal ASSERT macros cannot be
    // used in a function that returns a value.
    EXPECT_TRUE(writer.SetEndianness(s.endianness));
    EXPECT_TRUE(writer.SetAlignment(s.alignment));
    writer.WriteStreamingFileHeader(1);
    body(writer);
    return output.Text();
}

// Gives each byte a value that depends on its position, so that a shifted or swapped byte shows: a
// count of 5 gives A0 A1 A2 A3 A4.
void Fill(Qo_TArray<Qo_UByte>& data, unsigned count)
{
    data.SetSize(count, false);
    for (unsigned i = 0; i < count; ++i)
        data[i] = static_cast<Qo_UByte>(0xA0 + i);
}

TEST(CGUIStreamBinaryRoundTripTest, EveryOperationReadsBackWhatWasWrittenInEverySetting)
{
    for (const Settings& s : ALL_SETTINGS)
    {
        // The stream holds no names or types, so the reads below must follow these writes one for
        // one. The values are chosen to expose mistakes: -128 and -32768 are the lowest of their
        // types, and the four bytes of 0xDEADBEEF all differ, so a wrong byte order cannot go
        // unnoticed.
        const std::string bytes = WrittenBinary(s, [](CGUIStreamWriterBinary& writer) {
            writer.WriteCommentTag("Dialog");
            writer.WriteUByte(0xFE, "B");
            writer.WriteByte(-128, "B");
            writer.WriteUShort(0xBEEF, "S");
            writer.WriteShort(-32768, "S");
            writer.WriteUInt(0xDEADBEEFu, "U");
            writer.WriteInt(-21, "I");
            writer.WriteHex(0xFF00FF00u, "H");
            writer.WriteFloat(-0.15625f, "F");
            writer.WriteBool(true, "V");
            writer.WriteBool(false, "V");
            writer.WriteColor({0, 0x80FF0000u}, "C");
            // The value field is unsigned, so the property number -18 travels as 4294967278 and is
            // cast back to a signed int after reading.
            writer.WriteColor({1, static_cast<uint32_t>(-18)}, "C");
            writer.WriteString(Qo_String(u"Gr\u00fc\u00dfe \u20ac"), "T");
            writer.WriteString(Qo_String(""), "T");
            writer.WriteUUID(CreateUUID(), "UUID");
            // The lengths cover the padding behind the array: aligned to four bytes, 0 and 8 need
            // none, while 1 and 5 need three bytes each.
            for (unsigned count : {0u, 1u, 5u, 8u})
            {
                Qo_TArray<Qo_UByte> data;
                Fill(data, count);
                writer.WriteBinary(data, "D");
            }
            writer.WriteObjectID(904, "ObjectID");
            writer.WriteCommentTag("/Dialog");
        });

        CInputFile input(bytes);
        CGUIStreamReaderBinary reader;
        reader.SetStreamingFile(input.Get());
        const std::string where = Describe(s);
        ASSERT_EQ(reader.ReadStreamingFileHeader(), 1) << where;
        reader.DeleteCommentTag("Dialog");
        EXPECT_EQ(reader.ReadUByte("B"), 0xFE) << where;
        EXPECT_EQ(reader.ReadByte("B"), -128) << where;
        EXPECT_EQ(reader.ReadUShort("S"), 0xBEEF) << where;
        EXPECT_EQ(reader.ReadShort("S"), -32768) << where;
        EXPECT_EQ(reader.ReadUInt("U"), 0xDEADBEEFu) << where;
        EXPECT_EQ(reader.ReadInt("I"), -21) << where;
        EXPECT_EQ(reader.ReadHex("H"), 0xFF00FF00u) << where;
        // Exact comparison is sound here because -0.15625 is -5/32, which a float holds without
        // rounding.
        EXPECT_EQ(reader.ReadFloat("F"), -0.15625f) << where;
        EXPECT_TRUE(reader.ReadBool("V")) << where;
        EXPECT_FALSE(reader.ReadBool("V")) << where;
        const ColorOrProperty_t colour = reader.ReadColor("C");
        EXPECT_EQ(colour.kind, 0u) << where;
        EXPECT_EQ(colour.value, 0x80FF0000u) << where;
        const ColorOrProperty_t property = reader.ReadColor("C");
        EXPECT_EQ(property.kind, 1u) << where;
        EXPECT_EQ(static_cast<int32_t>(property.value), -18) << where;
        EXPECT_EQ(reader.ReadString("T"), Qo_String(u"Gr\u00fc\u00dfe \u20ac")) << where;
        EXPECT_TRUE(reader.ReadString("T").IsEmpty()) << where;
        // The binary form carries no UUID: the reader consumes nothing and returns a default one,
        // whatever UUID was written.
        EXPECT_EQ(reader.ReadUUID("UUID"), UUID_t()) << where;
        for (unsigned count : {0u, 1u, 5u, 8u})
        {
            Qo_TArray<Qo_UByte> data;
            reader.ReadBinary(data, "D");
            // A wrong size ends the test here, before the loop indexes past the end of the array.
            ASSERT_EQ(data.GetSize(), count) << where;
            for (unsigned i = 0; i < count; ++i)
                EXPECT_EQ(data[i], 0xA0 + i) << where << ", byte " << i;
        }
        EXPECT_EQ(reader.ReadObjectID("ObjectID"), 904) << where;
        reader.DeleteCommentTag("/Dialog");
        // Nothing may be left over, which also catches padding that the writer added and the
        // reader did not skip.
        EXPECT_EQ(input.Get()->GetBytesLeft(), 0u) << where;
        reader.ClearStreamingFile();
    }
}

TEST(CGUIStreamBinaryRoundTripTest, ValuesOfEveryKindReadBackTheSame)
{
    // These three kinds are reached by conversion from a value built as another kind. -1.25 and
    // 2.5 are exact binary fractions.
    CGUIValue fixed(-1.25);
    fixed.ConvertTo(CGUIValue::FIXED);
    CGUIValue value(2.5);
    value.ConvertTo(CGUIValue::VALUE);
    CGUIValue ushort(65535);
    ushort.ConvertTo(CGUIValue::USHORT);
    const CGUIValue values[] = {
        CGUIValue(-7),
        CGUIValue(1.5),
        CGUIValue("text"),
        CGUIValue(Qo_String("ff00ff"), CGUIValue::HEX),
        CGUIValue(true),
        CGUIValue(static_cast<signed char>(-3)),
        CGUIValue(static_cast<unsigned char>(200)),
        CGUIValue(u'\u0416'),
        CGUIValue(static_cast<short>(-2)),
        ushort,
        CGUIValue(4000000000u),
        value,
        fixed,
    };
    for (const Settings& s : ALL_SETTINGS)
    {
        for (const CGUIValue& original : values)
        {
            // The lambda ignores its writer argument, because WriteToStream uses the current
            // writer, the one WrittenBinary has just created. It streams a temporary copy, so the
            // original stays untouched for the comparisons.
            CInputFile input(WrittenBinary(s, [&original](auto&) { CGUIValue(original).WriteToStream(false); }));
            CGUIStreamReaderBinary reader;
            reader.SetStreamingFile(input.Get());
            ASSERT_EQ(reader.ReadStreamingFileHeader(), 1);
            CGUIValue copy;
            copy.ReadFromStream();
            const std::string what = Describe(s) + ", " + Utf8(original.ToString());
            // The type is compared separately, so that a value which comes back as another kind
            // with an equal content is still noticed.
            EXPECT_EQ(copy.GetType(), original.GetType()) << what;
            EXPECT_TRUE(copy == original) << what;
            EXPECT_EQ(copy.ToString(), original.ToString()) << what;
            EXPECT_EQ(input.Get()->GetBytesLeft(), 0u) << what;
        }
    }
}

// Trees are rebuilt by the standard factory.
class BinaryObjectTreeTest : public FactoryManagerTestBase
{
protected:
    BinaryObjectTreeTest() { m_pManager->AddFactory(new CGUIStandardFactory(), true); }

    // Turns a tree into text, so that two trees can be compared as strings. The object writes
    // through the XML writer because that is the current one while it exists here.
    static std::string AsXML(CGUIObject& object, bool writeClassID = false)
    {
        COutputFile output;
        CGUIStreamWriterXML writer;
        writer.SetStreamingFile(output.Get());
        object.WriteToStream(writeClassID);
        return output.Text();
    }
};

TEST_F(BinaryObjectTreeTest, ADialogTreeLoadsBackTheSameInEverySetting)
{
    auto pSource = MakeRoot("source", 1, 2, 300, 200, 7);
    Leaf("first", pSource.get(), 3, 4, 5, 6, 8)->SetAlpha(128);
    CProbeComposite* pGroup = Group("group", pSource.get(), 10, 20, 100, 50, 9);
    Leaf("inner", pGroup, 0.5f, 0.25f, 10, 10, 10);
    // Taken once before the loop, since the expected tree must not depend on the binary settings.
    const std::string expected = AsXML(*pSource, true);

    for (const Settings& s : ALL_SETTINGS)
    {
        std::string bytes = WrittenBinary(s, [&pSource](CGUIStreamWriterBinary& writer) {
            pSource->WriteToStream(true);
            writer.WriteCommentTag("/Dialog");
        });
        // A dialog file opens with its group tag, which writes nothing here.
        CInputFile input(bytes);
        // The reader is not passed on: creating it makes it the current reader, and
        // LoadDialogFromFile reads the file through that one.
        CGUIStreamReaderBinary reader;
        CLogCapture log;
        std::unique_ptr<CGUIObject> pLoaded(m_pManager->LoadDialogFromFile(input.Get()));
        ASSERT_NE(pLoaded, nullptr) << Describe(s);
        EXPECT_TRUE(log.Lines().empty()) << Describe(s);
        EXPECT_EQ(input.Get()->GetBytesLeft(), 0u) << Describe(s);
        EXPECT_EQ(AsXML(*pLoaded, true), expected) << Describe(s);
    }
}

TEST_F(BinaryObjectTreeTest, ACutTreeEndsInAStreamingErrorAtEveryLength)
{
    auto pSource = MakeRoot("source", 1, 2, 300, 200, 7);
    Leaf("first", pSource.get(), 3, 4, 5, 6, 8);
    Leaf("inner", Group("group", pSource.get()));
    // The class ID is left out because ReadFromStream below fills an object that already exists
    // and has no need to choose a class.
    const std::string bytes = WrittenBinary({0, 2}, [&pSource](auto&) { pSource->WriteToStream(false); });
    // Starts at 4, the size of the header, so that the header is always whole and the error comes
    // from the tree. The last length is one byte short of the full stream.
    for (size_t length = 4; length < bytes.size(); ++length)
    {
        // Each length gets a new target, so that what a failed read left behind cannot affect the
        // next one.
        auto pCopy = MakeRoot("copy", 0, 0, 1, 1);
        CInputFile input(bytes.substr(0, length));
        CGUIStreamReaderBinary reader;
        reader.SetStreamingFile(input.Get());
        ASSERT_EQ(reader.ReadStreamingFileHeader(), 1);
        CLogCapture log;
        EXPECT_THROW(pCopy->ReadFromStream(), CGUIStreamingException) << "cut at " << length;
        EXPECT_FALSE(log.Lines().empty()) << "cut at " << length;
        reader.ClearStreamingFile();
    }
}

// A memory file of a type of its own, which the reader does not take in place
// but reads through the file's operations.
class CReadThroughFile : public Qo_MemoryFile
{
public:
    CReadThroughFile(void* pBuffer, unsigned size) : Qo_MemoryFile(pBuffer, size, Qo_File::MODE_READ) {}
};

// What each read gave and where it left the file, up to the first failure.
std::vector<std::string> TraceOfReading(Qo_MemoryFile& file)
{
    using ReadOne = std::function<std::string(CGUIStreamReaderBinary&)>;
    // The order matches the writes of the test below, with the header first. A read added here
    // needs its write there, and the expected number of entries changes with it.
    const ReadOne reads[] = {
        [](auto& r) { return std::to_string(r.ReadStreamingFileHeader()); },
        [](auto& r) { return std::to_string(r.ReadUByte("B")); },
        [](auto& r) { return std::to_string(r.ReadShort("S")); },
        [](auto& r) { return Utf8(r.ReadString("T")); },
        [](auto& r) { return std::to_string(r.ReadInt("I")); },
        [](auto& r) { return std::to_string(r.ReadUShort("S")); },
        [](auto& r) { return Utf8(r.ReadString("T")); },
        [](auto& r) { return std::to_string(r.ReadFloat("F")); },
        [](auto& r) {
            const ColorOrProperty_t c = r.ReadColor("C");
            return std::to_string(c.kind) + "/" + std::to_string(c.value);
        },
        [](auto& r) { return std::to_string(r.ReadByte("B")); },
        [](auto& r) { return std::to_string(r.ReadHex("H")); },
        [](auto& r) { return std::to_string(r.ReadBool("V")); },
        [](auto& r) { return Utf8(r.ReadString("T")); },
    };
    std::vector<std::string> trace;
    CLogCapture log;
    CGUIStreamReaderBinary reader;
    reader.SetStreamingFile(&file);
    try
    {
        // Without padding, the first entries begin "1 at 4", "254 at 5" and "-2 at 7". Position
        // and error code are part of the text, so reading in place must also leave the file as
        // ordinary reads would.
        for (const ReadOne& read : reads)
            trace.push_back(read(reader) + " at " + std::to_string(file.GetCurrentPos()) + ", error " +
                            std::to_string(file.GetErrorCode()));
    }
    catch (const CGUIStreamingException&)
    {
        // The last log line becomes the final entry, so both ways of reading must fail with the
        // same message. The check for an empty log is needed because back() on an empty vector is
        // undefined.
        trace.push_back("failed: " + (log.Lines().empty() ? std::string() : log.Lines().back()));
    }
    reader.ClearStreamingFile();
    return trace;
}

TEST(CGUIStreamBinaryRoundTripTest, AMemoryFileTakenInPlaceReadsAsTheFilesOwnReadsDo)
{
    for (const Settings& s : ALL_SETTINGS)
    {
        const std::string bytes = WrittenBinary(s, [](CGUIStreamWriterBinary& writer) {
            writer.WriteUByte(0xFE, "B");
            writer.WriteShort(-2, "S");
            writer.WriteString(Qo_String("abc"), "T");
            writer.WriteInt(-21, "I");
            writer.WriteUShort(0xBEEF, "S");
            writer.WriteString(Qo_String(u"Gr\u00fc\u00dfe"), "T");
            writer.WriteFloat(-0.15625f, "F");
            writer.WriteColor({1, 7}, "C");
            writer.WriteByte(-128, "B");
            writer.WriteHex(0xFF00FF00u, "H");
            writer.WriteBool(true, "V");
            writer.WriteString(Qo_String(""), "T");
        });
        // Every cut of the stream too, so that values and strings that end
        // at the end of the data, or run past it, are read both ways.
        for (size_t length = 1; length <= bytes.size(); ++length)
        {
            // The buffer holds just the bytes of this cut, so the data really ends there instead
            // of running on into the rest of the stream.
            std::vector<char> data(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
            Qo_MemoryFile inPlace(data.data(), static_cast<unsigned>(length), Qo_File::MODE_READ);
            CReadThroughFile readThrough(data.data(), static_cast<unsigned>(length));
            // Reading through the file's own operations sets the standard. Both files share one
            // buffer but keep their own positions.
            const std::vector<std::string> expected = TraceOfReading(readThrough);
            EXPECT_EQ(TraceOfReading(inPlace), expected) << Describe(s) << ", " << length << " bytes";
            if (length == bytes.size())
            {
                // The uncut stream gives one entry for the header and one for each of the twelve
                // values.
                EXPECT_EQ(expected.size(), 13u) << Describe(s);
            }
        }
    }
}

} // namespace
