/*
 * Tests the stream format of CGUIObject: the exact text written, the reading of versions 1 to 7,
 * the UUID and the handling of bad input. Expected texts and input are put together from the same
 * small pieces, Value for one field and Block for a whole object of a given version. Reading
 * starts at the class version, so writing with false gives a text that can be read straight back.
 * A failed read must throw and leave the object's own values as they were, which the tests check
 * with values that differ from those in the block.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "CGUIException.h"
#include "CGUIObjectTestSupport.h"
#include "PartStreamTestSupport.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "Qo_Random.h"
#include "XmlElementText.h"
#include "streaming/StreamTestSupport.h"

namespace
{

// An object without behaviour and layouter still writes both blocks, each with class ID 0. They
// are therefore part of every expected text and of every block that is read.
const char* const ABSENT_PARTS = "<GUIBehaviour>\n<BehaviourClassID>0</BehaviourClassID>\n</GUIBehaviour>\n"
                                  "<GUILayouter>\n<LayouterClassID>0</LayouterClassID>\n</GUILayouter>\n";

// The XML form has no UUID; this reader hands out a fixed one, as a format
// that carries UUIDs would.
class CUUIDReader : public CGUIStreamReaderXML
{
public:
    UUID_t ReadUUID(const char*) override
    {
        UUID_t uuid;
        // Only the first field gets a value that is easy to recognize; the rest stays as UUID_t
        // sets it up.
        uuid.data1 = 0x12345678u;
        return uuid;
    }
};

class ObjectStreamTest : public ObjectTest
{
protected:
    std::string Write(CGUIObject& object, bool bWriteClassID)
    {
        // With true the text gets an outer GUIObject element with the control's class ID; with
        // false it begins at the class version.
        return WritePart(object, bWriteClassID);
    }

    // Reads the object from the text, which starts at its "ClassVersion" as
    // after the factory manager consumed the class header.
    template <class TReader = CGUIStreamReaderXML>
    void Read(CGUIObject& object, const std::string& text)
    {
        ReadPart<TReader>(object, text);
    }

    // An object block of the given version in the field order of that
    // version: position (1.5, 2), size 30 x 40, ID 7, not focussable,
    // grayed out, click-through where the version has it, neighbours 11 (right)
    // to 14 (bottom) and the alpha text given.
    static std::string Block(unsigned version, const std::string& alpha)
    {
        // From version 4 on the fields stand inside a GUIObject element of their own; before that
        // they follow the version directly.
        const bool bTags = version > 3;
        // Kept apart because the group is the same in all versions and only its place changes:
        // right, left, top, bottom, always after the flag.
        std::string neighbours = Value("OverriddenNeighbors", "true") + Value("NeighborRight", "11") +
                                 Value("NeighborLeft", "12") + Value("NeighborTop", "13") +
                                 Value("NeighborBottom", "14");
        std::string text = Value("ClassVersion", std::to_string(version));
        if (bTags)
            text += "<GUIObject>\n";
        text += Value("XPos", "1.5") + Value("YPos", "2") + Value("Width", "30") + Value("Height", "40") +
                Value("ObjectID", "7") + Value("Focussable", "false") + Value("Invisible", "false") +
                Value("GrayedOut", "true") + Value("Disabled", "false");
        if (version >= 3)
            text += Value("ClickThrough", "true");
        // Version 6 moved the alpha in front of the neighbours. Versions 2 to 5 have it after them
        // and version 1 does not have it, so the alpha text is ignored there.
        if (version >= 6)
            text += Value("Alpha", alpha) + neighbours;
        else
        {
            text += neighbours;
            if (version >= 2)
                text += Value("Alpha", alpha);
        }
        text += ABSENT_PARTS;
        if (bTags)
            text += "</GUIObject>\n";
        return text;
    }
};

// The block of an object at (1, 2) sized 3 x 4 with ID 5 and default flags,
// up to the neighbour flag.
const std::string DEFAULT_FIELDS = Value("XPos", "1.000000") + Value("YPos", "2.000000") +
                                   Value("Width", "3.000000") + Value("Height", "4.000000") + Value("ObjectID", "5") +
                                   Value("Focussable", "true") + Value("Invisible", "false") +
                                   Value("GrayedOut", "false") + Value("Disabled", "false") +
                                   Value("ClickThrough", "false") + Value("Alpha", "255");

TEST_F(ObjectStreamTest, WritingGivesTheObjectBlockWithNeighboursOnlyWhenOneIsSet)
{
    struct Case
    {
        const char* name;
        // Handle 0 means that there is no neighbour. As soon as one of the four is set, the flag
        // turns true and all four are written, the unset ones as 0.
        ObjectHandle_t top;
        std::string neighbours;
    };
    const Case cases[] = {
        {"no neighbours", 0, Value("OverriddenNeighbors", "false")},
        {"only the top one", 9,
         Value("OverriddenNeighbors", "true") + Value("NeighborRight", "0") + Value("NeighborLeft", "0") +
             Value("NeighborTop", "9") + Value("NeighborBottom", "0")},
    };
    for (const Case& c : cases)
    {
        CProbeObject* pObject = Leaf("a", m_pRoot.get(), 1, 2, 3, 4, 5);
        pObject->SetNeighborTop(c.top);
        const std::string body =
            "<ClassVersion>7</ClassVersion>\n<GUIObject>\n" + DEFAULT_FIELDS + c.neighbours + ABSENT_PARTS +
            "</GUIObject>\n";
        EXPECT_EQ(Write(*pObject, false), body) << c.name;
        // With the class ID there are two nested GUIObject elements: the outer one holds the class
        // ID and the version, the inner one the fields.
        EXPECT_EQ(Write(*pObject, true), "<GUIObject>\n<ControlClassID>-22</ControlClassID>\n" + body +
                                             "</GUIObject>\n")
            << c.name;
        delete pObject;
    }
}

TEST_F(ObjectStreamTest, EveryStreamVersionIsReadInItsOwnFieldOrder)
{
    struct Case
    {
        unsigned version;
        const char* alpha;
        // For the integer versions, 300 = 0x12C leaves 0x2C = 44, and -2 ends in the byte 0xFE =
        // 254.
        Qo_UByte expectedAlpha;
        // Versions 1 and 2 have no such field, so the object keeps its default of false.
        bool bExpectedClickThrough;
    };
    // From version 5 the alpha is a byte; before, an integer of which the
    // low byte counts (300 = 0x12C); version 1 has none and keeps 255.
    const Case cases[] = {
        {7, "77", 77, true}, {6, "77", 77, true}, {5, "77", 77, true}, {4, "300", 44, true},
        {3, "-2", 254, true}, {2, "300", 44, false}, {1, "", 255, false},
    };
    for (const Case& c : cases)
    {
        // A new object for every version, so that a field missing from the block shows the default
        // and not the value of the previous case.
        CGUIObject object;
        Read(object, Block(c.version, c.alpha));
        const std::string name = "version " + std::to_string(c.version);
        EXPECT_EQ(object.GetXPos(), 1.5f) << name;
        EXPECT_EQ(object.GetCurrentXPos(), 1.5f) << name << ": the current geometry too";
        EXPECT_EQ(object.GetCurrentHeight(), 40.0f) << name;
        EXPECT_EQ(object.GetObjectID(), 7) << name;
        EXPECT_FALSE(object.IsFocussable()) << name;
        EXPECT_TRUE(object.IsGrayedOut()) << name;
        EXPECT_EQ(object.IsClickThrough(), c.bExpectedClickThrough) << name;
        EXPECT_EQ(object.GetAlpha(), c.expectedAlpha) << name;
        EXPECT_EQ(object.GetNeighborRight(), 11) << name;
        EXPECT_EQ(object.GetNeighborLeft(), 12) << name;
        EXPECT_EQ(object.GetNeighborTop(), 13) << name;
        EXPECT_EQ(object.GetNeighborBottom(), 14) << name;
    }
}

TEST_F(ObjectStreamTest, OnlyVersionSevenReadsTheUUID)
{
    CGUIObject current;
    Read<CUUIDReader>(current, Block(7, "1"));
    EXPECT_EQ(current.GetUUID().data1, 0x12345678u);

    CGUIObject older;
    // Taken before the read, so that there is a UUID to keep. The reader would hand out 0x12345678
    // if it were asked, so an unchanged UUID shows that version 6 does not ask for one.
    const UUID_t made = older.GetUUID();
    Read<CUUIDReader>(older, Block(6, "1"));
    EXPECT_EQ(older.GetUUID(), made);
}

// A thread's first draw of the random sequence that UUIDs are made from.
int FirstDrawOfAThread()
{
    int value = 0;
    // Joined at once, so the value is complete before it is returned and the captured local still
    // exists. The comparison below relies on every new thread starting the random sequence at the
    // same point.
    std::thread([&value] { value = Qo_Rand(); }).join();
    return value;
}

TEST_F(ObjectStreamTest, AReadObjectMakesNoUUIDOfItsOwnWhileANewOneGetsAFreshOne)
{
    // The object is made and read in a thread of its own: had it made a UUID, the thread's sequence would have
    // moved on before the draw after the read.
    const int first = FirstDrawOfAThread();
    // Both results live outside the thread and are looked at only after the join.
    UUID_t read;
    int afterRead = 0;
    std::thread([&] {
        CGUIObject object;
        Read<CUUIDReader>(object, Block(7, "1"));
        read = object.GetUUID();
        afterRead = Qo_Rand();
    }).join();
    EXPECT_EQ(read.data1, 0x12345678u);
    // An equal draw means that neither the constructor nor the read took a number from the
    // sequence. Making a UUID in the constructor and overwriting it later would fail here.
    EXPECT_EQ(afterRead, first);

    CGUIObject made;
    CGUIObject other(nullptr, 1.0f, 2.0f, 3.0f, 4.0f, 5);
    // Differs from an empty UUID and from the one of another object, and asking again gives the
    // same one.
    EXPECT_NE(made.GetUUID(), UUID_t());
    EXPECT_NE(made.GetUUID(), other.GetUUID());
    const UUID_t kept = made.GetUUID();
    EXPECT_EQ(made.GetUUID(), kept);
}

TEST_F(ObjectStreamTest, WhatIsWrittenReadsBackTheSame)
{
    CProbeObject* pSource = Leaf("a", m_pRoot.get(), 4, 5, 60, 70, 3);
    // These fields are given values other than their defaults, so that a field lost in reading
    // changes the second text.
    pSource->SetAlpha(100);
    pSource->SetNeighborLeft(8);
    pSource->SetDisabled(true);
    const std::string text = Write(*pSource, false);

    CGUIObject copy;
    Read(copy, text);
    // Comparing the texts covers all written fields at once, including the neighbours, which are
    // written only because one of them is set.
    EXPECT_EQ(Write(copy, false), text);
}

TEST_F(ObjectStreamTest, UnsupportedVersionsAreRejectedBeforeAnythingIsRead)
{
    struct Case
    {
        const char* version;
        const char* message;
    };
    const Case cases[] = {
        {"8", "ERROR: GUIObject::ReadFromStream: Incompatible class version! Current version is 7, read version is "
              "8.\n"},
        {"0", "ERROR: GUIObject::ReadFromStream: Incompatible class version!\nVersions before 1 are not supported "
              "anymore. Current version is 7, read version is 0.\nTo solve this problem, please run the QEV "
              "converter.\n"},
    };
    for (const Case& c : cases)
    {
        CProbeObject* pObject = Leaf("a", m_pRoot.get(), 4, 5, 6, 7);
        pObject->SetBehaviour(new CRecordingBehaviour(m_Log, "bhv"));
        // Cleared after the behaviour is attached, so the log holds only what the read does to it.
        m_Log.clear();
        CLogCapture log;
        // A complete and valid version 7 block follows the bad version. If the version were not
        // checked first, reading could go on, so the exception has to come from the version alone.
        EXPECT_THROW(Read(*pObject, Value("ClassVersion", c.version) + Block(7, "1")), CGUIStreamingException)
            << c.version;
        // The whole log is compared, so a second message would fail the test as well.
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.message}) << c.version;
        EXPECT_EQ(pObject->GetXPos(), 4.0f) << c.version;
        // The parts go before the version is checked.
        EXPECT_EQ(m_Log, EventLog{"bhv deleted"}) << c.version;
        delete pObject;
    }
}

TEST_F(ObjectStreamTest, ABrokenBlockLeavesTheObjectAsItWas)
{
    struct Case
    {
        const char* name;
        std::string from;
        std::string to;
    };
    // Each case damages one spot of a valid block. The last one lacks only the end tag, after all
    // values have been read without error, so the object may take them over no earlier than after
    // that tag.
    const Case cases[] = {
        {"unreadable value", Value("Width", "30"), Value("Width", "wide")},
        {"missing flag", Value("Disabled", "false"), ""},
        {"unknown behaviour class", "<BehaviourClassID>0</BehaviourClassID>", "<BehaviourClassID>5</BehaviourClassID>"},
        {"unknown layouter class", "<LayouterClassID>0</LayouterClassID>", "<LayouterClassID>-1</LayouterClassID>"},
        {"missing end tag", "</GUILayouter>\n</GUIObject>\n", "</GUILayouter>\n"},
    };
    for (const Case& c : cases)
    {
        std::string text = Block(7, "1");
        // If the text to replace were not in the block, find would give npos and replace would
        // throw outside the expectation, so a case that no longer fits the block cannot pass
        // unnoticed.
        text.replace(text.find(c.from), c.from.size(), c.to);
        CProbeObject* pObject = Leaf("a", m_pRoot.get(), 4, 5, 6, 7, 2);
        pObject->SetNeighborLeft(3);
        CLogCapture log;
        EXPECT_ANY_THROW(Read(*pObject, text)) << c.name;
        // The block holds 1.5, 30, 7, 12 and an alpha of 1 for these fields, so any value taken
        // over before the failure would show.
        EXPECT_EQ(pObject->GetXPos(), 4.0f) << c.name;
        EXPECT_EQ(pObject->GetWidth(), 6.0f) << c.name;
        EXPECT_EQ(pObject->GetObjectID(), 2) << c.name;
        EXPECT_EQ(pObject->GetNeighborLeft(), 3) << c.name;
        EXPECT_EQ(pObject->GetAlpha(), 255) << c.name;
        delete pObject;
    }
}

TEST_F(ObjectStreamTest, AReadObjectIsRedrawn)
{
    CProbeObject* pObject = Leaf("a", m_pRoot.get(), 0, 0, 1, 1);
    // Creating the object may already have marked areas, so they are removed and only the read can
    // invalidate the one checked.
    m_Gfx.ClearInvalidatedAreas();
    std::string text = Block(7, "255");
    Read(*pObject, text);
    // The new rectangle from the block: 1.5 + 30 = 31.5 and 2 + 40 = 42. The old one, 1 x 1 at the
    // origin, would not cover it.
    EXPECT_TRUE(m_Gfx.IsInvalidated(CGUIRect(1.5f, 2, 31.5f, 42)));
}

} // namespace
