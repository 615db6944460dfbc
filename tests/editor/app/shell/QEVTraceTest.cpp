/*
 * Checks which log lines a sink copies into the console text of an object tree, and in what form.
 * Most cases build a small tree, make a sink on its root with a fixed clock, log through the
 * registry's trace and compare the console's text, and where it matters also the lines kept in
 * m_Log, which come without the time. The sink searches the tree while lines arrive, so it has to
 * be destroyed before the tree. Two cases use the application object's own console instead, one
 * for the wall clock and one for the connections of remote clients.
 */
#include "MyGUITestSupport.h"

#include "CGUIMultiLineEdit.h"
#include "ComDeviceNetwork.h"
#include "Qo_Socket.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUITrace.h"
#include "QEVTrace.h"
#include "UserSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <chrono>
#include <thread>

namespace
{

// The single digits are wanted: month 3, day 7 and second 1 have to come out padded, as 2026-03-07
// 09:05:01.
bool QEVTraceTestTime(Qo_LocalTime_t& time)
{
    time = Qo_LocalTime_t{2026, 3, 7, 9, 5, 1};
    return true;
}

// Clears the time and reports failure, so the text shown then cannot come from a leftover value.
bool QEVTraceTestNoTime(Qo_LocalTime_t& time)
{
    time = Qo_LocalTime_t{};
    return false;
}

void QEVTraceTestLog(const char* pPrefix, const char* pMessage)
{
    Registry()->GetTrace()->Log(Qo_String(pPrefix), Qo_String(pMessage), Qo_String(), Qo_String());
}

// A tree of the test's own with the console window (868) and its text
// (869), and a sink on it with a fixed clock; the application object's own
// sink looks in the application object, which holds no console text.
class QEVTraceTest : public MyGUITest
{
  protected:
    void SetUp() override
    {
        MyGUITest::SetUp();
        Start();
        m_pRoot = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 400.0f, 300.0f, 0);
        m_pWindow = new CGUICompositeObject(m_pRoot.get(), 0.0f, 0.0f, 400.0f, 300.0f, 868);
        m_pWindow->SetInvisible(true);
        m_pConsole = new CGUIMultiLineEdit(m_pWindow, 0.0f, 0.0f, 400.0f, 300.0f, Qo_String(), false, false, 869);
        qev::UserSettings::GetInstance()->SetAutoOpenConsole(false);
    }
    void TearDown() override
    {
        // The sink was given the root by reference and goes first; with the tree gone, a line
        // logged later would make it search freed objects.
        m_pTrace.reset();
        m_pRoot.reset();
        MyGUITest::TearDown();
    }
    // The new sink is built before the one held so far is destroyed; a case that makes several
    // resets m_pTrace in between.
    void MakeSink(qev::QEVTrace::LocalTimeSource_t pTime = &QEVTraceTestTime)
    {
        m_pTrace = std::make_unique<qev::QEVTrace>(*m_pRoot, pTime);
    }
    std::string ConsoleText() const
    {
        return ToUtf8(m_pConsole->GetText());
    }
    CGUIRange& Range()
    {
        return m_pConsole->GetVerticalScrollBar()->GetRange();
    }

    std::unique_ptr<CGUICompositeObject> m_pRoot;
    CGUICompositeObject* m_pWindow = nullptr;
    CGUIMultiLineEdit* m_pConsole = nullptr;
    std::unique_ptr<qev::QEVTrace> m_pTrace;
};

TEST_F(QEVTraceTest, ErrorAndInformationLinesGetTheLocalTimeInFront)
{
    struct Case
    {
        const char* prefix;
        const char* message;
        std::string shown;
    };
    const Case cases[] = {
        {"ERROR: ", "CGUIImage: missing.\n", "2026-03-07 09:05:01 ERROR: CGUIImage: missing.\n"},
        {"INFO: ", "exported\n", "2026-03-07 09:05:01 INFO: exported\n"},
        // The marker may stand anywhere; the whole line is shown.
        {"", "Workspace: ERROR: no folder\n", "2026-03-07 09:05:01 Workspace: ERROR: no folder\n"},
        {"", "plain line\n", ""},
        {"WARNING: ", "error: lower case\n", ""},
        {"", "INFO without colon\n", ""},
    };
    MakeSink();
    for (const Case& c : cases)
    {
        // Emptied for each case, so an empty result means that this very line was left out.
        m_pConsole->SetText(Qo_String());
        QEVTraceTestLog(c.prefix, c.message);
        EXPECT_EQ(ConsoleText(), c.shown) << c.message;
    }
}

TEST_F(QEVTraceTest, LinesFollowOneAnotherAndTheConsoleScrollsToTheEnd)
{
    MakeSink();
    for (int i = 0; i < 40; ++i)
        QEVTraceTestLog("INFO: ", "line\n");
    std::string expected;
    for (int i = 0; i < 40; ++i)
        expected += "2026-03-07 09:05:01 INFO: line\n";
    EXPECT_EQ(ConsoleText(), expected);
    EXPECT_EQ(Range().GetValue(), Range().GetMaxValue());
}

TEST_F(QEVTraceTest, AClockThatCannotTellGivesZeros)
{
    MakeSink(&QEVTraceTestNoTime);
    QEVTraceTestLog("ERROR: ", "x\n");
    EXPECT_EQ(ConsoleText(), "0000-00-00 00:00:00 ERROR: x\n");
}

TEST_F(QEVTraceTest, AFullConsoleDropsLinesWhichTheOtherSinksStillGet)
{
    MakeSink();
    struct Case
    {
        int maximum;
        bool bShown;
    };
    const Case cases[] = {{1999, true}, {2000, false}, {5000, false}};
    for (const Case& c : cases)
    {
        m_pConsole->SetText(Qo_String());
        // The maximum is set by hand, so the console counts as full although it holds no text.
        Range().SetMinMax(0, c.maximum);
        m_Log.lines.clear();
        QEVTraceTestLog("ERROR: ", "full?\n");
        EXPECT_EQ(ConsoleText().empty(), !c.bShown) << c.maximum;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: full?\n"}) << c.maximum;
    }
}

TEST_F(QEVTraceTest, TheConsoleOpensItselfOnlyWhenTheUserAsked)
{
    MakeSink();
    struct Case
    {
        const char* name;
        bool bAutoOpen;
        bool bFull;
        const char* prefix;
        bool bOpened;
    };
    const Case cases[] = {
        {"error, auto-open", true, false, "ERROR: ", true},
        {"information, auto-open", true, false, "INFO: ", true},
        // Opening does not depend on the console's room.
        {"error into a full console, auto-open", true, true, "ERROR: ", true},
        {"plain line, auto-open", true, false, "", false},
        {"error, no auto-open", false, false, "ERROR: ", false},
    };
    for (const Case& c : cases)
    {
        // Hidden again for each case, or the plain line would find the window still open from the
        // case before it.
        m_pWindow->SetInvisible(true);
        m_pConsole->SetText(Qo_String());
        Range().SetMinMax(0, c.bFull ? 2000 : 0);
        qev::UserSettings::GetInstance()->SetAutoOpenConsole(c.bAutoOpen);
        QEVTraceTestLog(c.prefix, "text\n");
        EXPECT_EQ(!m_pWindow->IsInvisible(), c.bOpened) << c.name;
    }
}

TEST_F(QEVTraceTest, WithoutAConsoleTextNothingHappensAndTheLogGoesOn)
{
    MakeSink();
    m_pWindow->RemoveObject(m_pConsole);
    delete m_pConsole;
    m_pConsole = nullptr;
    m_Log.lines.clear();
    QEVTraceTestLog("ERROR: ", "first\n");
    // A second line shows that the first, which found no console, did not stop the log.
    QEVTraceTestLog("ERROR: ", "second\n");
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: first\n", "ERROR: second\n"}));
}

// A sink that kept a pointer to the console it found first would write into a deleted or detached
// object here, so the console has to be looked up again by its ID.
TEST_F(QEVTraceTest, ALineGoesToTheConsoleTextThatTheTreeHoldsNow)
{
    struct Case
    {
        const char* name;
        // What becomes of the console that took the first line.
        std::function<void(CGUIMultiLineEdit*& pOld)> change;
    };
    const Case cases[] = {
        {"deleted",
         [](CGUIMultiLineEdit*& pOld) {
             pOld->GetParent()->RemoveObject(pOld);
             delete pOld;
             pOld = nullptr;
         }},
        {"moved out of the tree",
         [](CGUIMultiLineEdit*& pOld) { pOld->GetParent()->RemoveObject(pOld); }},
        {"given another ID", [](CGUIMultiLineEdit*& pOld) { pOld->SetObjectID(5); }},
    };
    for (const Case& c : cases)
    {
        // An empty console of its own for each case.
        m_pWindow->RemoveObject(m_pConsole);
        delete m_pConsole;
        m_pConsole = new CGUIMultiLineEdit(m_pWindow, 0.0f, 0.0f, 400.0f, 300.0f, Qo_String(), false, false, 869);
        MakeSink();
        // This line makes the sink use the old console once, before that console is changed.
        QEVTraceTestLog("ERROR: ", "first\n");
        ASSERT_EQ(ConsoleText(), "2026-03-07 09:05:01 ERROR: first\n") << c.name;
        CGUIMultiLineEdit* pOld = m_pConsole;
        // The change works on pOld by reference: the deleting case sets it to null, and the checks
        // on the old console are then skipped.
        c.change(pOld);
        m_pConsole = new CGUIMultiLineEdit(m_pWindow, 0.0f, 0.0f, 400.0f, 300.0f, Qo_String(), false, false, 869);
        QEVTraceTestLog("ERROR: ", "second\n");
        EXPECT_EQ(ConsoleText(), "2026-03-07 09:05:01 ERROR: second\n") << c.name;
        if (pOld != nullptr)
        {
            EXPECT_EQ(ToUtf8(pOld->GetText()), "2026-03-07 09:05:01 ERROR: first\n") << c.name;
            // The console moved out of the tree has no parent and must be deleted here; the one
            // with ID 5 still belongs to the window.
            if (pOld->GetParent() == nullptr)
                delete pOld;
        }
        m_pTrace.reset();
    }
}

TEST_F(QEVTraceTest, ALineLoggedOnAnotherThreadStaysOutOfTheConsole)
{
    MakeSink();
    m_Log.lines.clear();
    std::thread other([] { QEVTraceTestLog("ERROR: ", "from elsewhere\n"); });
    // Joined before the checks, so m_Log is not read while the other thread may still write to it.
    other.join();
    EXPECT_EQ(ConsoleText(), "");
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: from elsewhere\n"});
    QEVTraceTestLog("ERROR: ", "from the GUI thread\n");
    EXPECT_EQ(ConsoleText(), "2026-03-07 09:05:01 ERROR: from the GUI thread\n");
}

TEST_F(QEVTraceTest, TheSinkLeavesTheLogWithItsDestruction)
{
    MakeSink();
    m_pTrace.reset();
    QEVTraceTestLog("ERROR: ", "after\n");
    EXPECT_EQ(ConsoleText(), "");
}

TEST_F(QEVTraceTest, TheApplicationsSinkWritesIntoItsConsoleWithTheWallClock)
{
    // The application object made its sink with the console window, whose
    // text area shows the lines.
    qev::MyGUI& gui = *m_pGui;
    auto* pText = dynamic_cast<CGUIMultiLineEdit*>(gui.GetObjectByID(869, false));
    ASSERT_NE(pText, nullptr);
    ASSERT_NE(gui.GetObjectByID(868, false), nullptr);
    pText->SetText(Qo_String());
    QEVTraceTestLog("ERROR: ", "Editor: wired\n");
    const std::string text = ToUtf8(pText->GetText());
    // The time is not known beforehand, so only its form is checked; the match covers the whole
    // text, so a second line would fail.
    EXPECT_TRUE(std::regex_match(text, std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ERROR: Editor: wired\n")))
        << text;
}

// A remote server that takes every block; the editor's own listens on a fixed
// port that other programs on the machine may hold.
class QEVTraceTestServer : public ComDeviceNetwork
{
  public:
    // Port 0 lets the system choose a free port, which GetListeningPort then tells the client.
    QEVTraceTestServer() : ComDeviceNetwork(0) {}
    bool OnReceive(char*, unsigned&) override { return true; }
};

TEST_F(QEVTraceTest, EachRemoteClientsConnectionReachesTheLogFileButNotTheConsole)
{
    // A remote driver connects once per command: the console would fill
    // with one line per command.
    qev::MyGUI& gui = *m_pGui;
    auto* pText = dynamic_cast<CGUIMultiLineEdit*>(gui.GetObjectByID(869, false));
    ASSERT_NE(pText, nullptr);
    pText->SetText(Qo_String());
    QEVTraceTestServer server;
    ASSERT_TRUE(server.Open());
    m_Log.lines.clear();
    for (int client = 0; client < 2; ++client)
    {
        Qo_Socket socket;
        ASSERT_TRUE(socket.Connect("127.0.0.1", server.GetListeningPort()));
        // The server accepts within Process, so it is polled, up to 2000 times with a pause of 1
        // ms.
        for (int i = 0; i < 2000 && server.GetState() != ComDeviceNetwork::STATE_CONNECTED; ++i)
        {
            server.Process();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(server.GetState(), ComDeviceNetwork::STATE_CONNECTED);
        socket.Close();
        // The server has to notice the close before the next client comes; otherwise the state
        // would still be connected and the wait above would end without a second accept.
        for (int i = 0; i < 2000 && server.GetState() == ComDeviceNetwork::STATE_CONNECTED; ++i)
        {
            server.Process();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    size_t accepted = 0;
    for (const std::string& line : m_Log.lines)
    {
        if (line.find("ComDeviceNetwork::Process: accepted a connection from 127.0.0.1:") == std::string::npos)
            continue;
        ++accepted;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // line begins with the prefix.
        EXPECT_EQ(line.rfind("DEBUG: ", 0), 0u) << line;
    }
    // Without this count the loop would also pass when no connection was logged at all.
    EXPECT_EQ(accepted, 2u);
    EXPECT_EQ(ToUtf8(pText->GetText()), "");
}

} // namespace
