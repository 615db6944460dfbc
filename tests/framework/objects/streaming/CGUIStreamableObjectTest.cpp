/*
 * Checks how a streamable object frames its data, names itself and judges a stored class version,
 * along with the writer's handling of absent and present parts, the streaming exception and UUID
 * creation. Objects write to the writer found through CGUIStreamWriter::GetInstance(), not to a
 * parameter, so a test must create a writer and give it a file before any object writes. Reading
 * follows the same pattern: the reader is set up first, and the version check is then called on
 * the object without naming it.
 */
#include <gtest/gtest.h>

#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamableObject.h"
#include "CGUIStreamingException.h"
#include "NSmartPtrRefCounted.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_Clock.h"
#include "Qo_TestClock.h"
#include "StreamTestSupport.h"

namespace
{

// A streamable class as persistent classes are written: header, one field,
// footer.
class CTestPart : public CGUIStreamableObject
{
public:
    CTestPart() { SetTagName(Qo_String("TestPart")); }
    void WriteToStream(const bool& bWriteClassID) override
    {
        // Header and footer must get the same flag, since the footer closes the tag that the
        // header opens only when the flag is true. The field has to come between them to end up
        // inside the block.
        WriteClassHeader(bWriteClassID, "LayouterClassID", -3, 2);
        CGUIStreamWriter::GetInstance()->WriteInt(9, "Field");
        WriteClassFooter(bWriteClassID);
    }
};

// A counted command, to see the writer release its reference.
class CTestCommand : public CTestPart, public NSmartPtr::RefCounted
{
public:
    explicit CTestCommand(bool* pDeleted) : m_pDeleted(pDeleted) {}
    ~CTestCommand() override { *m_pDeleted = true; }

private:
    // Not owned. The flag has to outlive the last reference to the command, because the destructor
    // writes to it.
    bool* m_pDeleted;
};

class CGUIStreamableObjectTest : public ::testing::Test
{
protected:
    CGUIStreamableObjectTest() { m_Writer.SetStreamingFile(m_Output.Get()); }

    // Declared first, so it is attached before the writer exists and detached after the writer is
    // gone.
    CLogCapture m_Log;
    COutputFile m_Output;
    CGUIStreamWriterXML m_Writer;
    CTestPart m_Part;
};

TEST_F(CGUIStreamableObjectTest, TheClassBlockCarriesTagAndIDOnlyWhenAsked)
{
    m_Part.WriteToStream(true);
    EXPECT_EQ(m_Output.Text(),
              "<TestPart>\n<LayouterClassID>-3</LayouterClassID>\n<ClassVersion>2</ClassVersion>\n"
              "<Field>9</Field>\n</TestPart>\n");
    COutputFile bare;
    // Switching to a second file lets the bare form be compared as a whole text. Without the flag
    // the enclosing tag and the class ID disappear, but the version is still written.
    m_Writer.SetStreamingFile(bare.Get());
    m_Part.WriteToStream(false);
    EXPECT_EQ(bare.Text(), "<ClassVersion>2</ClassVersion>\n<Field>9</Field>\n");
}

TEST_F(CGUIStreamableObjectTest, AbsentPartsAreEmptyBlocksOfClassIDZero)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        // They name the template argument themselves, as a bare nullptr carries no type to deduce
        // it from.
        void (*write)(CGUIStreamWriter&);
        const char* expected;
    };
    const Case cases[] = {
        {"animation", [](CGUIStreamWriter& w) { w.WriteGUIAnimation<CTestPart>(nullptr); },
         "<GUIAnimation>\n<AnimationClassID>0</AnimationClassID>\n</GUIAnimation>\n"},
        {"behaviour", [](CGUIStreamWriter& w) { w.WriteGUIBehaviour<CTestPart>(nullptr); },
         "<GUIBehaviour>\n<BehaviourClassID>0</BehaviourClassID>\n</GUIBehaviour>\n"},
        {"command", [](CGUIStreamWriter& w) { w.WriteGUICommand<CTestCommand>(NSmartPtr::SharedPtr<CTestCommand>()); },
         "<GUICommand>\n<CommandClassID>0</CommandClassID>\n</GUICommand>\n"},
        {"layouter", [](CGUIStreamWriter& w) { w.WriteGUILayouter<CTestPart>(nullptr); },
         "<GUILayouter>\n<LayouterClassID>0</LayouterClassID>\n</GUILayouter>\n"},
        {"text", [](CGUIStreamWriter& w) { w.WriteGUIText<CTestPart>(nullptr); },
         "<GUIText>\n<TextTypeID>0</TextTypeID>\n</GUIText>\n"},
    };
    for (const Case& c : cases)
    {
        // A new output for each case keeps the earlier blocks out of the comparison.
        COutputFile output;
        m_Writer.SetStreamingFile(output.Get());
        c.write(m_Writer);
        EXPECT_EQ(output.Text(), c.expected) << c.name;
    }
}

TEST_F(CGUIStreamableObjectTest, PresentPartsWriteTheirOwnBlock)
{
    // A present part names its own block, so the text starts with TestPart and has no GUILayouter
    // tag around it, unlike the block for an absent layouter.
    m_Writer.WriteGUILayouter<CTestPart>(&m_Part);
    EXPECT_EQ(m_Output.Text(),
              "<TestPart>\n<LayouterClassID>-3</LayouterClassID>\n<ClassVersion>2</ClassVersion>\n"
              "<Field>9</Field>\n</TestPart>\n");
}

TEST_F(CGUIStreamableObjectTest, TheCommandWriterReleasesItsReference)
{
    bool deleted = false;
    // The temporary pointer holds the only reference outside the writer. Once the statement ends
    // the command must be gone; a reference kept by the writer would leave the flag false.
    m_Writer.WriteGUICommand<CTestCommand>(NSmartPtr::SharedPtr<CTestCommand>(new CTestCommand(&deleted)));
    EXPECT_TRUE(deleted);
    // Eleven bytes are the ten of the tag and its line feed, which shows that the command was
    // written before it was destroyed.
    EXPECT_EQ(m_Output.Text().substr(0, 11), "<TestPart>\n");

    deleted = false;
    // Here the test keeps a reference of its own, so the command must survive the call. Releasing
    // one reference too many would set the flag.
    NSmartPtr::SharedPtr<CTestCommand> kept(new CTestCommand(&deleted));
    m_Writer.WriteGUICommand<CTestCommand>(kept);
    EXPECT_FALSE(deleted);
}

TEST_F(CGUIStreamableObjectTest, TheClassVersionIsCheckedAgainstTheSupportedRange)
{
    const std::string tooNew = "ERROR: TestPart::ReadFromStream: Incompatible class version! Current version is 7, "
                               "read version is ";
    struct Case
    {
        const char* stored;
        uint32_t oldest;
        bool accepted;
        std::string message;
    };
    // A version passes when it lies between the oldest supported one and 7, both included. The
    // stored -1 is taken as unsigned 4294967295 and is therefore rejected as too new, even with 0
    // as the oldest. A stored 0 passes if the oldest is 0, but with 1 it fails with the message
    // about versions that are no longer supported.
    const Case cases[] = {
        {"7", 1, true, ""},
        {"1", 1, true, ""},
        {"0", 0, true, ""},
        {"8", 1, false, tooNew + "8.\n"},
        {"-1", 0, false, tooNew + "4294967295.\n"},
        {"0", 1, false,
         "ERROR: TestPart::ReadFromStream: Incompatible class version!\nVersions before 1 are not supported anymore. "
         "Current version is 7, read version is 0.\nTo solve this problem, please run the QEV converter.\n"},
    };
    for (const Case& c : cases)
    {
        // The capture is shared by all cases, so lines of the previous case must go before the
        // count is checked.
        m_Log.Clear();
        CInputFile input(std::string("\n\n<ClassVersion>") + c.stored + "</ClassVersion>\n");
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(input.Get());
        if (c.accepted)
        {
            EXPECT_EQ(m_Part.ReadAndCheckClassVersion(7, c.oldest), static_cast<uint32_t>(std::stoi(c.stored)))
                << c.stored;
            EXPECT_TRUE(m_Log.Lines().empty()) << c.stored;
            continue;
        }
        // The exception is caught by hand because its line number and file name are examined, not
        // just its type.
        try
        {
            m_Part.ReadAndCheckClassVersion(7, c.oldest);
            ADD_FAILURE() << "accepted " << c.stored;
        }
        catch (const CGUIStreamingException& e)
        {
            EXPECT_EQ(e.GetLineNumber(), 3) << c.stored;
            EXPECT_TRUE(e.GetFileName().IsEmpty()) << c.stored;
        }
        ASSERT_EQ(m_Log.Lines().size(), 1u) << c.stored;
        EXPECT_EQ(m_Log.Lines()[0], c.message);
    }
}

// A class that names itself by a shared class text, and subclasses that name themselves otherwise.
class CClassNamedPart : public CTestPart
{
public:
    CClassNamedPart()
    {
        // The static reference is set up once, when the first object is constructed, and later
        // objects reuse the same text. This runs after the base constructor, so it replaces the
        // name TestPart given there.
        static const Qo_String& ClassTagName = MakeClassTagName("ClassNamedPart");
        SetClassTagName(ClassTagName);
    }
    using CGUIStreamableObject::CopyTagName;
};

class CAssigningPart : public CClassNamedPart
{
public:
    // The member is assigned directly, without a setter, and must still win over the class text
    // set by the base constructor.
    CAssigningPart() { m_TagName = Qo_String("AssigningPart"); }
};

class CReclassedPart : public CClassNamedPart
{
public:
    CReclassedPart()
    {
        // This static belongs to this constructor alone, despite having the same name as the one
        // in the base class.
        static const Qo_String& ClassTagName = MakeClassTagName("ReclassedPart");
        SetClassTagName(ClassTagName);
    }
};

TEST(CGUIStreamableObject, TheTagNameIsTheLastOneGiven)
{
    CClassNamedPart classNamed;
    CAssigningPart assigning;
    CReclassedPart reclassed;
    CClassNamedPart renamed;
    renamed.SetTagName(Qo_String("Renamed"));
    CClassNamedPart emptied;
    // An empty name counts as given, so it must not fall back to the class text.
    emptied.SetTagName(Qo_String(""));
    // Copying into the base type does not run the default constructor, so the name can only come
    // from the source object.
    CClassNamedPart copied(assigning);
    CClassNamedPart assigned;
    // Assignment from a subclass has to bring along that subclass's class text, replacing the one
    // set at construction.
    assigned = reclassed;
    CClassNamedPart taken;
    taken.CopyTagName(renamed);
    CClassNamedPart takenBack;
    takenBack.SetTagName(Qo_String("Other"));
    // The opposite direction to the copy before: a class text has to displace a name that was set
    // explicitly.
    takenBack.CopyTagName(classNamed);

    struct Case
    {
        const char* name;
        const CGUIStreamableObject& part;
        const char* expected;
    };
    const Case cases[] = {
        {"class text", classNamed, "ClassNamedPart"},
        {"subclass assigns its own", assigning, "AssigningPart"},
        {"subclass has its own class text", reclassed, "ReclassedPart"},
        {"set over the class text", renamed, "Renamed"},
        {"set empty over the class text", emptied, ""},
        {"copy of an assigned name", copied, "AssigningPart"},
        {"assignment of a class text", assigned, "ReclassedPart"},
        {"copied set name", taken, "Renamed"},
        {"copied class text over a set name", takenBack, "ClassNamedPart"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(c.part.GetTagName()), c.expected) << c.name;

    // Objects of one class share one text.
    CClassNamedPart other;
    // Comparing addresses instead of contents proves that the text is shared and not copied into
    // each object.
    EXPECT_EQ(&other.GetTagName(), &classNamed.GetTagName());

    // The class block is named by it.
    CLogCapture log;
    COutputFile output;
    CGUIStreamWriterXML writer;
    writer.SetStreamingFile(output.Get());
    classNamed.WriteToStream(true);
    EXPECT_EQ(output.Text(),
              "<ClassNamedPart>\n<LayouterClassID>-3</LayouterClassID>\n<ClassVersion>2</ClassVersion>\n"
              "<Field>9</Field>\n</ClassNamedPart>\n");
}

TEST(CGUIStreamReader, TheBaseReaderHasNoUUIDs)
{
    CInputFile input("<A>3</A>");
    CGUIStreamReaderXML reader;
    reader.SetStreamingFile(input.Get());
    // The qualified call bypasses any override and runs the base version, which yields a default
    // UUID. The read that follows shows that the input was not consumed by it.
    EXPECT_EQ(reader.CGUIStreamReader::ReadUUID("UUID"), UUID_t());
    EXPECT_EQ(reader.ReadInt("A"), 3);
}

TEST(CGUIStreamingException, TheDescriptionNamesFileLineAndTags)
{
    struct Case
    {
        CGUIStreamingException exception;
        const char* expected;
    };
    // Each tag sentence appears only if its tag is not empty, and the second line is missing when
    // both are. An empty file name still leaves its surrounding blanks, hence the two spaces
    // before the line number.
    const Case cases[] = {
        {CGUIStreamingException(Qo_String(""), 12, Qo_String(""), Qo_String("")),
         "Problem encountered while streaming file  (Line 12) \n"},
        {CGUIStreamingException(Qo_String("dlg.xml"), 3, Qo_String("XPos"), Qo_String("YPos")),
         "Problem encountered while streaming file dlg.xml (Line 3) \nExpected tag: XPos. Read tag: YPos. \n"},
        {CGUIStreamingException(Qo_String(""), 1, Qo_String("A"), Qo_String("")),
         "Problem encountered while streaming file  (Line 1) \nExpected tag: A. \n"},
        {CGUIStreamingException(Qo_String(""), 2, Qo_String(""), Qo_String("B")),
         "Problem encountered while streaming file  (Line 2) \nRead tag: B. \n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(c.exception.GetDescription()), c.expected) << c.expected;

    CGUIStreamingException e(Qo_String(""), 4, Qo_String(""), Qo_String(""));
    // A file name supplied after construction must show up too, so the description cannot be fixed
    // when the exception is created.
    e.SetFileName(Qo_String("a.xml"));
    EXPECT_EQ(Utf8(e.GetDescription()), "Problem encountered while streaming file a.xml (Line 4) \n");
}

TEST(CreateUUID, TakesTheCounterInItsFirstWord)
{
    Qo_TestClock clock(123456789);
    Qo_HighResCounter_t counter;
    // The counter is read before the UUIDs are created, to have its high half at hand for the
    // comparison with the first word.
    Qo_QueryCounter(counter);
    const UUID_t first = CreateUUID();
    const UUID_t second = CreateUUID();
    EXPECT_EQ(first.data1, counter.high);
    EXPECT_NE(first, second);
    EXPECT_NE(first, UUID_t());
}

} // namespace
