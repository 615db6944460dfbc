/*
 * Checks what commands share: comparing priorities, running and owning additional commands,
 * changing the time to wait, and streaming the base part. The running tests queue recording
 * commands in the handler and compare the names that each ProcessAfter call returns, so one
 * expected list stands for one turn. The streaming tests write a quit command or feed it XML by
 * hand, where its own part comes first, then the base part with the list of additional commands.
 * The last test runs the quit command against an application.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../streaming/StreamTestSupport.h"
#include "../PartStreamTestSupport.h"
#include "CGUIQuitCmd.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "CommandTestSupport.h"

namespace
{

class CGUICommandTest : public CCommandHandlerFixture
{
};

TEST_F(CGUICommandTest, PriorityComparisonOfSharedCommands)
{
    struct Case
    {
        const char* name;
        int left;  // a priority, or -1 for an empty pointer
        int right;
        bool equal;
        bool greater;
    };
    // An empty pointer ranks below each real priority and equal to another empty one. With left
    // empty and right 3, both comparisons are therefore false, which is also the result for 2
    // against 3.
    const Case cases[] = {
        {"both empty", -1, -1, true, false},
        {"left empty", -1, 3, false, false},
        {"right empty", 3, -1, false, true},
        {"equal", 3, 3, true, false},
        {"left greater", 4, 3, false, true},
        {"left smaller", 2, 3, false, false},
    };
    // Negative numbers turn into an empty pointer before the cast, so -1 never becomes a huge
    // unsigned priority.
    auto make = [this](int priority) {
        return priority < 0 ? CommandPtr() : CommandPtr(MakeCmd("cmd", static_cast<Qo_UInt32>(priority)));
    };
    for (const Case& c : cases)
    {
        const CommandPtr pLeft = make(c.left);
        const CommandPtr pRight = make(c.right);
        EXPECT_EQ(CGUICommand::IsPriorityEqual(pLeft, pRight), c.equal) << c.name;
        EXPECT_EQ(CGUICommand::IsPriorityGreater(pLeft, pRight), c.greater) << c.name;
    }
}

TEST_F(CGUICommandTest, AdditionalCommandsRunAtOnceInListOrderDepthFirst)
{
    NSmartPtr::SharedPtr<CRecordingCmd> pOwner = MakeCmd("owner");
    NSmartPtr::SharedPtr<CRecordingCmd> pFirst = MakeCmd("first");
    // Their own time to wait and priority play no part here.
    pFirst->AddAdditionalCmd(MakeCmd("first's own", 9, 500), false);
    pOwner->AddAdditionalCmd(pFirst, false);
    pOwner->AddAdditionalCmd(MakeCmd("second", 0, 500), false);
    m_pHandler->Execute(pOwner);

    // All four run in a single turn, although two of them carry a time to wait of 500. The list of
    // "first" is worked off before the owner's next entry.
    EXPECT_EQ(ProcessAfter(0), (RunLog{"owner", "first", "first's own", "second"}));
}

TEST_F(CGUICommandTest, RemoveAfterExecutionRunsTheEntryOnlyOnce)
{
    NSmartPtr::SharedPtr<CRecordingCmd> pOwner = MakeCmd("owner");
    // The second argument decides whether the entry leaves the list after its run. Both kinds are
    // added so that the second Execute of the same owner shows the difference.
    pOwner->AddAdditionalCmd(MakeCmd("once"), true);
    pOwner->AddAdditionalCmd(MakeCmd("always"), false);

    m_pHandler->Execute(pOwner);
    EXPECT_EQ(ProcessAfter(0), (RunLog{"owner", "once", "always"}));
    EXPECT_EQ(pOwner->GetAdditionalCmds().GetCount(), 1u);
    // The list entry held the last reference to "once", so removing the entry destroys the command
    // as well.
    EXPECT_EQ(m_iDestroyed, 1) << "the removed entry released its command";

    m_pHandler->Execute(pOwner);
    EXPECT_EQ(ProcessAfter(0), (RunLog{"owner", "always"}));
}

TEST_F(CGUICommandTest, UnfinishedAdditionalCommandIsQueuedAndItsOwnAdditionalCommandsWait)
{
    NSmartPtr::SharedPtr<CRecordingCmd> pOwner = MakeCmd("owner");
    NSmartPtr::SharedPtr<CRecordingCmd> pSlow = MakeCmd("slow");
    // The command reports itself unfinished after its first run and finished after the second, so
    // it needs two turns.
    pSlow->m_uiUnfinishedRuns = 1;
    pSlow->AddAdditionalCmd(MakeCmd("after slow"), false);
    pOwner->AddAdditionalCmd(pSlow, false);
    pOwner->AddAdditionalCmd(MakeCmd("after owner"), false);
    m_pHandler->Execute(pOwner);

    // An unfinished entry holds back its own additional commands but not the owner's remaining
    // ones, so "after owner" runs before "after slow".
    EXPECT_EQ(ProcessAfter(0), (RunLog{"owner", "slow", "after owner"}));
    // The handler has queued "slow" by itself; the owner is not run again.
    EXPECT_EQ(ProcessAfter(0), (RunLog{"slow", "after slow"}));
    EXPECT_EQ(ProcessAfter(0), RunLog{});
}

TEST_F(CGUICommandTest, EmptyAdditionalCommandIsNotAdded)
{
    NSmartPtr::SharedPtr<CRecordingCmd> pOwner = MakeCmd("owner");
    pOwner->AddAdditionalCmd(CommandPtr(), true);
    EXPECT_EQ(pOwner->GetAdditionalCmds().GetCount(), 0u);
}

TEST_F(CGUICommandTest, LastReleaseDeletesTheCommandWithItsAdditionalCommands)
{
    NSmartPtr::SharedPtr<CRecordingCmd> pOwner = MakeCmd("owner");
    NSmartPtr::SharedPtr<CRecordingCmd> pShared = MakeCmd("shared");
    pOwner->AddAdditionalCmd(MakeCmd("only here"), false);
    pOwner->AddAdditionalCmd(pShared, false);

    // The owner was never queued, so this pointer is its last reference. "shared" survives through
    // the local pointer, which makes two destroyed commands instead of three.
    pOwner.Reset();
    EXPECT_EQ(m_iDestroyed, 2) << "the owner and the command only its list held";
    EXPECT_EQ(pShared->Runs(), 0u);
}

TEST_F(CGUICommandTest, SetTimeToWaitGoesThroughTheHandlerOnlyForANewValue)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // With no handler in place, HasCommandHandler tells whether a later call asked for one, since
    // asking creates it. The fixture's pointer is cleared because it would refer to the deleted
    // handler.
    pRegistry->DeleteCommandHandler();
    m_pHandler = nullptr;
    NSmartPtr::SharedPtr<CRecordingCmd> pCommand = MakeCmd("cmd", 0, 40);

    // The command was made with 40 already, so setting 40 again returns without touching the
    // handler.
    pCommand->SetTimeToWait(40);
    EXPECT_FALSE(pRegistry->HasCommandHandler());
    EXPECT_EQ(pCommand->GetTimeToWait(), 40u);

    // A different value goes through the handler, which is created on the way, and is stored even
    // though the command is not queued.
    pCommand->SetTimeToWait(70);
    EXPECT_TRUE(pRegistry->HasCommandHandler());
    EXPECT_EQ(pCommand->GetTimeToWait(), 70u);
}

// Streaming of the base part, shown with the quit command, whose own part has
// no fields.
class CGUICommandStreamTest : public CCommandHandlerFixture
{
protected:
    std::string WriteXML(CGUICommand& command, bool bWriteClassID)
    {
        return WritePart(command, bWriteClassID);
    }

    // Counts line ends, so text after the last line end is not counted: "a\nb" gives 1.
    static size_t CountLines(const std::string& text)
    {
        size_t count = 0;
        for (char c : text)
            count += c == '\n' ? 1 : 0;
        return count;
    }
};

TEST_F(CGUICommandStreamTest, QuitCommandInXMLIsSixLines)
{
    CGUIQuitCmd quit;
    const std::string text = WriteXML(quit, true);
    // The first ClassVersion belongs to the quit command's part and the second to the base part.
    // Each part has its own version, so both lines stay even though they look like a duplicate.
    EXPECT_EQ(text, "<GUIQuitCommand>\n"
                    "<CommandClassID>-1</CommandClassID>\n"
                    "<ClassVersion>1</ClassVersion>\n"
                    "<ClassVersion>1</ClassVersion>\n"
                    "<AdditionalCmdCount>0</AdditionalCmdCount>\n"
                    "</GUIQuitCommand>\n");
    EXPECT_EQ(CountLines(text), 6u);
}

TEST_F(CGUICommandStreamTest, AdditionalCommandsAreWrittenAsCompleteBlocksInListOrder)
{
    NSmartPtr::SharedPtr<CGUIQuitCmd> pOwner(new CGUIQuitCmd());
    pOwner->AddAdditionalCmd(CommandPtr(new CGUIQuitCmd()), true);
    pOwner->AddAdditionalCmd(CommandPtr(new CGUIQuitCmd()), false);

    // Entries in the list are written with tag and class ID, whatever was asked for the owner,
    // because a reader has to know which class to build. The flag for removal stands in front of
    // each block, not inside it.
    const std::string quitBlock = "<GUIQuitCommand>\n"
                                  "<CommandClassID>-1</CommandClassID>\n"
                                  "<ClassVersion>1</ClassVersion>\n"
                                  "<ClassVersion>1</ClassVersion>\n"
                                  "<AdditionalCmdCount>0</AdditionalCmdCount>\n"
                                  "</GUIQuitCommand>\n";
    // Without the class ID the block has neither the tag nor the ID.
    EXPECT_EQ(WriteXML(*pOwner, false), "<ClassVersion>1</ClassVersion>\n"
                                        "<ClassVersion>1</ClassVersion>\n"
                                        "<AdditionalCmdCount>2</AdditionalCmdCount>\n"
                                        "<RemoveAfterExecution>true</RemoveAfterExecution>\n" +
                                            quitBlock + "<RemoveAfterExecution>false</RemoveAfterExecution>\n" +
                                            quitBlock);
}

TEST_F(CGUICommandStreamTest, ReadingTakesTheStreamsListWithoutACountOfEntries)
{
    struct Case
    {
        const char* name;
        const char* count;
    };
    const Case cases[] = {{"zero", "0"}, {"negative", "-3"}};
    for (const Case& c : cases)
    {
        NSmartPtr::SharedPtr<CGUIQuitCmd> pQuit(new CGUIQuitCmd());
        // This entry shows that reading replaces the list instead of appending to it: with a count
        // of 0 or -3 the list ends up empty.
        pQuit->AddAdditionalCmd(MakeCmd("from code"), false);
        CInputFile input(std::string("<ClassVersion>1</ClassVersion>\n<ClassVersion>1</ClassVersion>\n"
                                     "<AdditionalCmdCount>") +
                         c.count + "</AdditionalCmdCount>\n<Next>5</Next>\n");
        CGUIStreamReaderXML reader;
        // ReadFromStream takes no reader as argument, so the reader has to be set up with its file
        // before the call.
        reader.SetStreamingFile(input.Get());

        EXPECT_NO_THROW(pQuit->ReadFromStream()) << c.name;
        EXPECT_EQ(pQuit->GetAdditionalCmds().GetCount(), 0u) << c.name;
        EXPECT_EQ(reader.ReadInt("Next"), 5) << c.name << ": nothing more was consumed";
    }
}

TEST_F(CGUICommandStreamTest, NewerVersionOfEitherPartIsRefusedWithTheTagName)
{
    struct Case
    {
        const char* name;
        const char* block;
    };
    const Case cases[] = {
        {"quit command's part", "<ClassVersion>2</ClassVersion>\n<ClassVersion>1</ClassVersion>\n"},
        {"base part", "<ClassVersion>1</ClassVersion>\n<ClassVersion>2</ClassVersion>\n"},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case keeps the lines of the previous one out of the exact
        // comparison.
        CLogCapture log;
        CGUIQuitCmd quit;
        CInputFile input(std::string(c.block) + "<AdditionalCmdCount>0</AdditionalCmdCount>\n");
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(input.Get());

        EXPECT_THROW(quit.ReadFromStream(), CGUIStreamingException) << c.name;
        // Both cases expect the same line: the base part reports under the tag name of the
        // concrete command, not under a name of its own.
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"ERROR: GUIQuitCommand::ReadFromStream: Incompatible class "
                                                        "version! Current version is 1, read version is 2.\n"})
            << c.name;
    }
}

TEST_F(CGUICommandStreamTest, BrokenListLeavesTheAdditionalCommandsAsTheyWere)
{
    NSmartPtr::SharedPtr<CGUIQuitCmd> pQuit(new CGUIQuitCmd());
    // The flag is true so that the surviving entry can be recognised by it after the failed read.
    pQuit->AddAdditionalCmd(MakeCmd("from code"), true);
    // The stream ends inside the first entry.
    CInputFile input("<ClassVersion>1</ClassVersion>\n<ClassVersion>1</ClassVersion>\n"
                     "<AdditionalCmdCount>2</AdditionalCmdCount>\n<RemoveAfterExecution>true");
    CGUIStreamReaderXML reader;
    reader.SetStreamingFile(input.Get());

    EXPECT_ANY_THROW(pQuit->ReadFromStream());
    // A new list may take the place of the old one only after it was read completely. Filling the
    // command's list entry by entry would lose "from code" here.
    ASSERT_EQ(pQuit->GetAdditionalCmds().GetCount(), 1u);
    EXPECT_TRUE(pQuit->GetAdditionalCmds().GetFirst().bRemoveAfterExecution);
}

class CGUIQuitCmdTest : public CApplicationFixture
{
};

TEST_F(CGUIQuitCmdTest, QuitEndsTheMainLoopAfterTheTurn)
{
    m_pApplication->RunOnce();
    // The running state is checked first, so that the false after Do can only come from the
    // command.
    ASSERT_TRUE(CGUI::IsRunning());
    CGUIQuitCmd quit;
    quit.Do();
    EXPECT_FALSE(CGUI::IsRunning());
    EXPECT_TRUE(quit.IsFinished());
    EXPECT_EQ(quit.GetTagName(), Qo_String("GUIQuitCommand"));
}

} // namespace
