/*
 * Checks the stacks that decide which stream reader or writer is current. Constructing a reader or
 * writer puts it on the stack held by the component registry, its destructor takes it off, and
 * GetInstance gives the one on top. They should end in the reverse order of their construction;
 * any other order is logged and the stack repaired. These stacks are shared between the tests, so
 * a test has to leave them as it found them, and some rely on finding them empty. The last test
 * drives a CGUIPointerStack of plain int pointers on its own.
 */
#include <gtest/gtest.h>

#include "CGUIException.h"
#include "CGUIStackUnderflowException.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamReaderStack.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterStack.h"
#include "CGUIStreamWriterXML.h"
#include "StreamTestSupport.h"

namespace
{

const char* const NotOnTopReader =
    "ERROR: CGUIStreamReader::~CGUIStreamReader: Destroyed stream reader that is not on top of the stack. Will try "
    "to find and clean it up inside the stack, nevertheless this is a bug and should be fixed.\n";
const char* const NotOnTopWriter =
    "ERROR: CGUIStreamWriter::~CGUIStreamWriter: Destroyed stream writer that is not on top of the stack. Will try "
    "to find and clean it up inside the stack, nevertheless this is a bug and should be fixed.\n";

TEST(CGUIStreamStack, ReadersNestAndTheNewestIsCurrent)
{
    CLogCapture log;
    CGUIStreamReaderXML outer;
    EXPECT_EQ(CGUIStreamReader::GetInstance(), &outer);
    {
        CGUIStreamReaderXML inner;
        EXPECT_EQ(CGUIStreamReader::GetInstance(), &inner);
    }
    EXPECT_EQ(CGUIStreamReader::GetInstance(), &outer);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(CGUIStreamStack, AReaderDestroyedOutOfOrderIsReportedAndTakenOut)
{
    CLogCapture log;
    CGUIStreamReaderStack* pStack = CGUIStreamReaderStack::Get();
    // The counts below are relative to this, so entries already on the stack would do no harm.
    const unsigned before = pStack->GetCount();
    auto* pA = new CGUIStreamReaderXML();
    auto* pB = new CGUIStreamReaderXML();
    // pB lies above pA, so the destructor does not find its own reader on top: it logs one line
    // and takes pA out from below.
    delete pA;
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], NotOnTopReader);
    EXPECT_EQ(pStack->GetCount(), before + 1);
    EXPECT_EQ(CGUIStreamReader::GetInstance(), pB);
    delete pB;
    EXPECT_EQ(pStack->GetCount(), before);
    // pB was on top when it ended, so no second line was added.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(CGUIStreamStack, TheCurrentReaderFollowsTheRegisteredStackHoweverItChanges)
{
    CLogCapture log;
    CGUIStreamReaderStack* pStack = CGUIStreamReaderStack::Get();
    CGUIStreamReaderXML outer;
    CGUIStreamReaderBinary inner;
    // Pop only takes the entry off the stack; the reader itself lives on and can be pushed again.
    EXPECT_EQ(pStack->Pop(), &inner);
    EXPECT_EQ(CGUIStreamReader::GetInstance(), &outer);
    pStack->Push(&inner);
    EXPECT_EQ(CGUIStreamReader::GetInstance(), &inner);
    // The result is true only for an entry that was on top. The outer reader lies below, so it is
    // removed with false and the top stays.
    EXPECT_FALSE(pStack->PopOrRemove(&outer));
    EXPECT_EQ(CGUIStreamReader::GetInstance(), &inner);
    EXPECT_TRUE(pStack->PopOrRemove(&inner));
    // Both readers still exist, but only the stack counts, and it is empty now.
    EXPECT_THROW(CGUIStreamReader::GetInstance(), CGUIException);
    // A stack of its own is not the registry's: it makes no reader current.
    CGUIStreamReaderStack other;
    other.Push(&inner);
    EXPECT_THROW(CGUIStreamReader::GetInstance(), CGUIException);
    EXPECT_EQ(other.Pop(), &inner);
    // The two lines come from the two failed GetInstance calls. PopOrRemove tells of a wrong order
    // by its result alone; the log line for that comes from the destructors.
    EXPECT_EQ(log.Lines().size(), 2u);
    // Both back, so that they end in their order.
    pStack->Push(&outer);
    // The inner reader goes on last because it was declared last and is destroyed first.
    pStack->Push(&inner);
    EXPECT_EQ(CGUIStreamReader::GetInstance(), &inner);
}

TEST(CGUIStreamStack, AWriterDestroyedOutOfOrderIsReportedAndTakenOut)
{
    CLogCapture log;
    auto* pA = new CGUIStreamWriterXML();
    auto* pB = new CGUIStreamWriterXML();
    auto* pC = new CGUIStreamWriterXML();
    // Takes the middle one of three, so that both a neighbour above and one below must survive.
    delete pB;
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], NotOnTopWriter);
    EXPECT_EQ(CGUIStreamWriter::GetInstance(), pC);
    delete pC;
    EXPECT_EQ(CGUIStreamWriter::GetInstance(), pA);
    delete pA;
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(CGUIStreamStack, AskingAnEmptyStackLogsAndThrowsAPlainException)
{
    CLogCapture log;
    // Asserted rather than expected: with a reader left over, GetInstance would succeed and the
    // cases below would mean nothing.
    ASSERT_TRUE(CGUIStreamReaderStack::Get()->IsEmpty());
    ASSERT_TRUE(CGUIStreamWriterStack::Get()->IsEmpty());
    struct Case
    {
        void (*ask)();
        const char* message;
    };
    const Case cases[] = {
        {[] { CGUIStreamReader::GetInstance(); },
         "ERROR: CGUIStreamReader::GetInstance: No reader initialized. At least one reader needs to be initialized "
         "before requesting the active stream reader.\n"},
        {[] { CGUIStreamWriter::GetInstance(); },
         "ERROR: CGUIStreamWriter::GetInstance: No writer initialized. At least one writer needs to be initialized "
         "before requesting the active stream writer.\n"},
    };
    for (const Case& c : cases)
    {
        log.Clear();
        try
        {
            c.ask();
            ADD_FAILURE() << c.message;
        }
        catch (const CGUIStackUnderflowException&)
        {
            // This handler stands before the one for CGUIException, so an underflow exception is
            // reported even if it derives from that type.
            ADD_FAILURE() << "underflow instead of a plain exception: " << c.message;
        }
        catch (const CGUIException&)
        {
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0], c.message);
    }
}

TEST(CGUIStreamStack, TheRegistryKeepsOneStackOfEachKind)
{
    // Taken before any reader or writer of this test exists and compared after they have ended,
    // which shows that a stack running empty is not replaced by a new one.
    CGUIStreamReaderStack* pReaders = CGUIStreamReaderStack::Get();
    CGUIStreamWriterStack* pWriters = CGUIStreamWriterStack::Get();
    {
        CGUIStreamReaderXML reader;
        CGUIStreamWriterXML writer;
    }
    EXPECT_EQ(CGUIComponentRegistry::GetInstance()->GetReaderStack(), pReaders);
    EXPECT_EQ(CGUIComponentRegistry::GetInstance()->GetWriterStack(), pWriters);
    EXPECT_TRUE(pReaders->IsEmpty());
    EXPECT_TRUE(pWriters->IsEmpty());
}

TEST(CGUIPointerStack, GrowsByFiveAndRepairsItself)
{
    // Only the addresses matter. The seventh entry is never pushed and serves as the stranger.
    int entries[7] = {};
    CGUIPointerStack<int> stack;
    EXPECT_THROW(stack.Top(), CGUIStackUnderflowException);
    EXPECT_THROW(stack.Pop(), CGUIStackUnderflowException);
    for (int i = 0; i < 5; ++i)
        stack.Push(&entries[i]);
    EXPECT_EQ(stack.GetCapacity(), 5u);
    stack.Push(&entries[5]);
    // Five entries fill the first capacity, and the sixth push adds room for five more.
    EXPECT_EQ(stack.GetCapacity(), 10u);

    // Not on the stack: reported, and nothing changes.
    EXPECT_FALSE(stack.PopOrRemove(&entries[6]));
    EXPECT_EQ(stack.GetCount(), 6u);
    // In the middle: reported, taken out, the others keep their order.
    EXPECT_FALSE(stack.PopOrRemove(&entries[2]));
    EXPECT_TRUE(stack.PopOrRemove(&entries[5]));
    // Of the entries 0 to 5, number 2 left from the middle and 5 from the top, so 4, 3, 1 and 0
    // remain from the top down.
    const int expected[] = {4, 3, 1, 0};
    for (int index : expected)
        EXPECT_EQ(stack.Pop(), &entries[index]) << index;
    EXPECT_TRUE(stack.IsEmpty());
    // On an empty stack this answers false, where Pop throws an underflow exception.
    EXPECT_FALSE(stack.PopOrRemove(&entries[0]));
}

} // namespace
