#include "RemoteConnection.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIConnectionHandler.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIScriptedInput.h"
#include "EditorAppTestSupport.h"
#include "HeadlessEditorTestSupport.h"
#include "Qo_Clock.h"
#include "Qo_Socket.h"
#include "Qo_TestClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

CGUIConnectionHandler* Connections()
{
    return CGUIComponentRegistry::GetInstance()->GetConnectionHandler();
}

// A plain application object over the window-less start-up; each
// connection listens on a free port of its own.
class RemoteConnectionTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        m_pEditor.reset(new HeadlessEditor());
        m_pGui.reset(new CGUI(0.0f, 0.0f, 320.0f, 240.0f, 1));
    }
    void TearDown() override
    {
        m_pGui.reset();
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }

    // Hands the block to the connection as one received block, then runs a
    // turn: false when the turn ended the main loop.
    bool Receive(qev::RemoteConnection& connection, const std::string& block)
    {
        std::string bytes = block;
        unsigned uiLength = static_cast<unsigned>(bytes.size());
        EXPECT_TRUE(connection.OnReceive(bytes.data(), uiLength)) << block;
        return m_pGui->RunOnce();
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<CGUI> m_pGui;
};

TEST_F(RemoteConnectionTest, ListensAndIsPolledByTheMainLoopWhileItExists)
{
    const unsigned uiBefore = Connections()->GetConnectionCount();
    {
        qev::RemoteConnection connection(0);
        EXPECT_TRUE(connection.IsRegistered());
        EXPECT_EQ(connection.GetState(), ComDeviceNetwork::STATE_LISTENING);
        EXPECT_NE(connection.GetListeningPort(), 0);
        EXPECT_EQ(Connections()->GetConnectionCount(), uiBefore + 1);
    }
    EXPECT_EQ(Connections()->GetConnectionCount(), uiBefore);
    EXPECT_EQ(qev::RemoteConnection::REMOTE_PORT, 27015);
}

TEST_F(RemoteConnectionTest, ListensOnTheLoopbackAddressUnlessAnotherIsNamed)
{
    {
        qev::RemoteConnection loopback(0);
        Qo_Socket client;
        EXPECT_TRUE(client.Connect("127.0.0.1", loopback.GetListeningPort()));
    }
    {
        // Another loopback address stands for an address the user names:
        // the server is bound to it alone.
        qev::RemoteConnection named(0, Qo_String("127.0.0.2"));
        ASSERT_TRUE(named.IsRegistered());
        Qo_Socket client;
        EXPECT_FALSE(client.Connect("127.0.0.1", named.GetListeningPort()));
        Qo_Socket second;
        EXPECT_TRUE(second.Connect("127.0.0.2", named.GetListeningPort()));
    }
    m_Log.lines.clear();
    qev::RemoteConnection bad(0, Qo_String("not an address"));
    EXPECT_FALSE(bad.IsRegistered());
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(m_Log.lines.back(), "ERROR: RemoteConnection::RemoteConnection: Error in init.\n");
}

TEST_F(RemoteConnectionTest, APortInUseIsLoggedAndLeavesTheConnectionUnregistered)
{
    qev::RemoteConnection first(0);
    ASSERT_TRUE(first.IsRegistered());
    const unsigned uiBefore = Connections()->GetConnectionCount();
    m_Log.lines.clear();
    qev::RemoteConnection second(first.GetListeningPort());
    EXPECT_FALSE(second.IsRegistered());
    EXPECT_EQ(second.GetState(), ComDeviceNetwork::STATE_CLOSED);
    EXPECT_EQ(Connections()->GetConnectionCount(), uiBefore);
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(m_Log.lines.back(), "ERROR: RemoteConnection::RemoteConnection: Error in init.\n");
}

TEST_F(RemoteConnectionTest, OnlyABlockThatBeginsWithQuitEndsTheLoop)
{
    struct Case
    {
        const char* block;
        bool quits;
    };
    const Case cases[] = {
        {"quit", true},
        {"quit\r\n", true},
        {"quitclick:1,2", true}, // two commands in one block: the first counts
        {"qui", false},
        {"QUIT", false},
        {" quit", false},
        {"clear", false},
        {"", false},
    };
    qev::RemoteConnection connection(0);
    for (const Case& c : cases)
    {
        ASSERT_TRUE(m_pGui->RunOnce()) << c.block;
        // The quit is queued and runs in the following turn.
        EXPECT_EQ(Receive(connection, c.block), !c.quits) << c.block;
    }
}

TEST_F(RemoteConnectionTest, AQuitSentByAClientEndsTheMainLoop)
{
    qev::RemoteConnection connection(0);
    Qo_Socket client;
    ASSERT_TRUE(client.Connect("127.0.0.1", connection.GetListeningPort()));
    ASSERT_EQ(client.Send("quit", 4), 4);
    // The connect has completed and the bytes lie in the server's queue
    // once the calls return (loopback): a few turns accept, receive and run
    // the quit. The bound only keeps a broken test from hanging.
    bool bRunning = true;
    for (int i = 0; i < 100 && bRunning; ++i)
        bRunning = m_pGui->RunOnce();
    EXPECT_FALSE(bRunning);
    EXPECT_EQ(connection.GetInputLength(), 0u);
}

// What the scripted input holds, entry by entry.
struct QueuedEvent
{
    int type;
    int x;
    int y;
    int keyContent;
    int keyIdentifier;
    unsigned delay;

    bool operator==(const QueuedEvent& other) const
    {
        return type == other.type && x == other.x && y == other.y && keyContent == other.keyContent &&
               keyIdentifier == other.keyIdentifier && delay == other.delay;
    }
};

std::ostream& operator<<(std::ostream& out, const QueuedEvent& e)
{
    return out << "{type " << e.type << " at " << e.x << "," << e.y << " key " << e.keyContent << "/"
               << e.keyIdentifier << " delay " << e.delay << "}";
}

std::vector<QueuedEvent> Queued()
{
    std::vector<QueuedEvent> events;
    const auto& list = CGUIScriptedInput::GetEvents();
    for (const auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const CGUIScriptedInput::ScriptedInputEvent_t& e = pNode->m_Element;
        events.push_back({e.type, e.x, e.y, e.keyContent, e.keyIdentifier, e.delay});
    }
    return events;
}

QueuedEvent Button(int type, int x, int y)
{
    return {type, x, y, 0, 0, 0};
}

QueuedEvent Key(int type, int character, int identifier)
{
    return {type, 0, 0, character, identifier, 0};
}

const std::string NOT_FOUND = "dialog not found\r\n";
constexpr ObjectHandle_t MISSING_ID = 999999;

// A connection with a real client on the loopback address. On loopback the
// bytes a client call sent lie in the server's queue once the call returns,
// so the next turn receives them; the bounds of the loops only keep a
// broken test from hanging.
class RemoteClientTest : public RemoteConnectionTest
{
protected:
    void SetUp() override
    {
        RemoteConnectionTest::SetUp();
        m_pConnection.reset(new qev::RemoteConnection(0));
        ASSERT_TRUE(m_pConnection->IsRegistered());
        ASSERT_TRUE(m_Client.Connect("127.0.0.1", m_pConnection->GetListeningPort()));
        for (int i = 0; i < 100 && m_pConnection->GetState() != ComDeviceNetwork::STATE_CONNECTED; ++i)
            m_pGui->RunOnce();
        ASSERT_EQ(m_pConnection->GetState(), ComDeviceNetwork::STATE_CONNECTED);
    }
    void TearDown() override
    {
        m_Client.Close();
        m_pConnection.reset();
        RemoteConnectionTest::TearDown();
    }

    // Sends the block as one segment; the following turn receives it.
    bool Deliver(const std::string& block)
    {
        EXPECT_EQ(m_Client.Send(block.data(), static_cast<unsigned>(block.size())), static_cast<int>(block.size()));
        return m_pGui->RunOnce();
    }

    // Delivers the block and reads the whole reply it queued (empty when
    // it queued none).
    std::string Exchange(const std::string& block)
    {
        Deliver(block);
        return ReadUnsent();
    }

    // Runs turns until everything queued for the client is sent, reading
    // what each turn sent; a reply larger than the send buffer takes several.
    std::string ReadUnsent()
    {
        std::string reply;
        unsigned uiUnsent = m_pConnection->GetUnsentLength();
        for (int i = 0; i < 10000 && uiUnsent != 0; ++i)
        {
            m_pGui->RunOnce();
            const unsigned uiNow = m_pConnection->GetUnsentLength();
            // On loopback what the server sent lies in the client's queue.
            unsigned uiSent = uiUnsent - uiNow;
            while (uiSent != 0)
            {
                std::string chunk(uiSent, '\0');
                const int iRead = m_Client.Receive(chunk.data(), uiSent);
                if (iRead <= 0)
                    break;
                reply.append(chunk.data(), static_cast<size_t>(iRead));
                uiSent -= static_cast<unsigned>(iRead);
            }
            uiUnsent = uiNow;
        }
        EXPECT_EQ(m_pConnection->GetUnsentLength(), 0u);
        return reply;
    }

    std::unique_ptr<qev::RemoteConnection> m_pConnection;
    Qo_Socket m_Client;
};

TEST_F(RemoteClientTest, JsonRepliesWithTheByteCountAndThenExactlyThatManyBytes)
{
    auto* pGroup = new CGUICompositeObject(m_pGui.get(), 10, 10, 100, 100, 4711);
    new CGUIObject(pGroup, 5, 5, 10, 10, 4712);
    // Invisible objects are found too.
    pGroup->SetInvisible(true);

    const std::string reply = Exchange("json:4711");
    const size_t lineEnd = reply.find('\n');
    ASSERT_NE(lineEnd, std::string::npos) << reply.substr(0, 100);
    ASSERT_EQ(reply.substr(0, 5), "json:");
    const std::string body = reply.substr(lineEnd + 1);
    EXPECT_EQ(reply.substr(5, lineEnd - 5), std::to_string(body.size()));
    ASSERT_GE(body.size(), 4u);
    EXPECT_EQ(body.substr(0, 2), "{\n");
    EXPECT_EQ(body.substr(body.size() - 2), "\n}");
    EXPECT_NE(body.find("\"ObjectID\": 4711"), std::string::npos) << body;
    EXPECT_NE(body.find("\"ObjectID\": 4712"), std::string::npos) << body;
}

// A read of one object writes that object and what it holds, not the
// window around it nor its neighbours.
TEST_F(RemoteClientTest, JsonOfAnObjectWritesItAndItsChildrenOnly)
{
    auto* pWindow = new CGUICompositeObject(m_pGui.get(), 0, 0, 200, 200, 4700);
    auto* pGroup = new CGUICompositeObject(pWindow, 10, 10, 100, 100, 4711);
    new CGUIObject(pGroup, 5, 5, 10, 10, 4712);
    new CGUIObject(pWindow, 120, 10, 10, 10, 4713);

    const std::string reply = Exchange("json:4711");
    const std::string body = reply.substr(reply.find('\n') + 1);
    EXPECT_EQ(body.rfind("{\n\"GUICompositeObject\": {", 0), 0u) << body.substr(0, 100);
    for (const char* pWritten : {"\"ObjectID\": 4711", "\"ObjectID\": 4712"})
        EXPECT_NE(body.find(pWritten), std::string::npos) << pWritten << " is not written";
    for (const char* pLeftOut : {"\"ObjectID\": 4700", "\"ObjectID\": 4713"})
        EXPECT_EQ(body.find(pLeftOut), std::string::npos) << pLeftOut << " is written";
}

TEST_F(RemoteClientTest, JsonOfAMissingObjectSaysSoAndJsonZeroOrAnUnknownTextSayNothing)
{
    struct Case
    {
        const char* block;
        std::string reply;
    };
    const Case cases[] = {
        {"json:999999", NOT_FOUND},
        {"json:-3", NOT_FOUND},
        {"json:0", ""},
        {"hello", ""},
        {"json:", ""},
        {"json:99999999999", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Exchange(c.block), c.reply) << c.block;
        // Nothing came late either: the next reply is the first bytes read.
        EXPECT_EQ(Exchange("json:" + std::to_string(MISSING_ID)), NOT_FOUND) << c.block;
    }
}

TEST_F(RemoteClientTest, JsonLeavesWhatWasTypedIntoAPasswordFieldOut)
{
    auto* pEdit = new CGUIEdit(m_pGui.get(), 5, 5, 40, 20, Qo_String(""), CGUIEdit::AC_ALL, 505);
    pEdit->GetEditableText()->SetPasswordMode(true);
    pEdit->GetEditableText()->InsertText(Qo_String("hunter2"));
    const std::string reply = Exchange("json:505");
    EXPECT_NE(reply.find("PasswordMode"), std::string::npos) << reply.substr(0, 400);
    EXPECT_EQ(reply.find("hunter2"), std::string::npos);
}

// Far more JSON than the device's 512000-byte send buffer.
void AddLargeGroup(CGUICompositeObject& parent, ObjectHandle_t id)
{
    auto* pGroup = new CGUICompositeObject(&parent, 0, 0, 100, 100, id);
    for (int i = 0; i < 3000; ++i)
        new CGUIObject(pGroup, 0, 0, 1, 1, 10000 + i);
}

TEST_F(RemoteClientTest, AnIdleTurnWaitsOutItsTimeoutAsWithoutTheRemoteControlUntilACommandArrives)
{
    Qo_TestClock clock(100000);
    m_pGui->RunOnce();
    m_pGui->RunOnce();
    const Qo_UInt32 uiTimeout = CGUI::GetCurrentTimeout();
    ASSERT_GT(uiTimeout, 0u);
    Qo_UInt32 uiBefore = Qo_GetMilliseconds();
    m_pGui->RunOnce();
    EXPECT_EQ(Qo_GetMilliseconds() - uiBefore, uiTimeout) << "the idle turn sleeps, as the normal mode does";

    // A command waiting on the socket ends the wait at once and is served
    // in that turn.
    const std::string block = "json:" + std::to_string(MISSING_ID);
    ASSERT_EQ(m_Client.Send(block.data(), static_cast<unsigned>(block.size())), static_cast<int>(block.size()));
    ASSERT_GT(CGUI::GetCurrentTimeout(), 0u);
    uiBefore = Qo_GetMilliseconds();
    m_pGui->RunOnce();
    EXPECT_EQ(Qo_GetMilliseconds(), uiBefore);
    EXPECT_EQ(m_pConnection->GetUnsentLength(), NOT_FOUND.size());
    // And a reply waiting to go out does not wait for the timeout either.
    ASSERT_GT(CGUI::GetCurrentTimeout(), 0u);
    m_pGui->RunOnce();
    EXPECT_EQ(Qo_GetMilliseconds(), uiBefore);
    EXPECT_EQ(m_pConnection->GetUnsentLength(), 0u);
}

TEST_F(RemoteClientTest, AnObjectLargerThanTheSendBufferIsSentWholeBehindItsByteCount)
{
    AddLargeGroup(*m_pGui, 4711);
    m_Log.lines.clear();
    const std::string reply = Exchange("json:4711");
    const size_t lineEnd = reply.find('\n');
    ASSERT_NE(lineEnd, std::string::npos) << reply.substr(0, 100);
    const std::string body = reply.substr(lineEnd + 1);
    EXPECT_EQ(reply.substr(0, lineEnd + 1), "json:" + std::to_string(body.size()) + "\n");
    EXPECT_GT(body.size(), 2u * ComDeviceNetwork::BUFFER_SIZE);
    EXPECT_EQ(body.substr(0, 2), "{\n");
    EXPECT_EQ(body.substr(body.size() - 2), "\n}");
    EXPECT_NE(body.find("\"ObjectID\": 12999"), std::string::npos);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
    // The connection goes on serving.
    EXPECT_EQ(Exchange("json:" + std::to_string(MISSING_ID)), NOT_FOUND);
}

// A reply beyond what the connection holds is answered at once with one
// line, as a missing object is, not left for the client to wait for.
TEST_F(RemoteClientTest, AReplyBeyondTheCapIsAnsweredAtOnceWithOneLine)
{
    AddLargeGroup(*m_pGui, 4711);
    m_pConnection->SetMaxUnsentLength(ComDeviceNetwork::BUFFER_SIZE);
    m_Log.lines.clear();
    EXPECT_EQ(Exchange("json:4711"), "too much data\r\n");
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: too much data.\n"});
    // The connection goes on serving.
    EXPECT_EQ(Exchange("json:" + std::to_string(MISSING_ID)), NOT_FOUND);
}

TEST_F(RemoteClientTest, RepliesQueuedBeforeTheClientReadsArriveWholeAndInOrder)
{
    AddLargeGroup(*m_pGui, 4711);
    // Three blocks before the device sends anything: the first reply alone
    // fills the send buffer, the others wait behind it.
    for (const char* text : {"json:4711", "json:999999", "json:4711"})
    {
        std::string block = text;
        unsigned uiLength = static_cast<unsigned>(block.size());
        ASSERT_TRUE(m_pConnection->OnReceive(block.data(), uiLength));
    }
    std::string replies = ReadUnsent();
    std::vector<std::string> bodies;
    while (!replies.empty())
    {
        if (replies.rfind(NOT_FOUND, 0) == 0)
        {
            bodies.push_back(NOT_FOUND);
            replies.erase(0, NOT_FOUND.size());
            continue;
        }
        const size_t lineEnd = replies.find('\n');
        ASSERT_EQ(replies.substr(0, 5), "json:");
        const size_t uiCount = std::stoul(replies.substr(5, lineEnd - 5));
        bodies.push_back(replies.substr(lineEnd + 1, uiCount));
        replies.erase(0, lineEnd + 1 + uiCount);
    }
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0], bodies[2]);
    EXPECT_EQ(bodies[0].substr(bodies[0].size() - 2), "\n}");
    EXPECT_EQ(bodies[1], NOT_FOUND);
}

TEST_F(RemoteClientTest, AClientThatNeverReadsCannotMakeTheEditorHoldMoreThanTheCap)
{
    AddLargeGroup(*m_pGui, 4711);
    EXPECT_EQ(m_pConnection->GetMaxUnsentLength(), qev::RemoteConnection::MAX_WAITING_REPLY_BYTES);
    // A smaller bound than the 64 MiB, reached sooner.
    const unsigned uiCap = 8u * ComDeviceNetwork::BUFFER_SIZE;
    m_pConnection->SetMaxUnsentLength(uiCap);
    std::string block = "json:4711";
    m_Log.lines.clear();
    // Asked again and again without a turn that sends: the replies pile up
    // to the cap, then further ones are refused whole.
    for (int i = 0; i < 200 && m_Log.lines.empty(); ++i)
    {
        unsigned uiLength = static_cast<unsigned>(block.size());
        ASSERT_TRUE(m_pConnection->OnReceive(block.data(), uiLength));
    }
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: too much data.\n"});
    EXPECT_LE(m_pConnection->GetUnsentLength(), uiCap);
    EXPECT_GT(m_pConnection->GetUnsentLength(), uiCap / 2);
    // The client's end frees what waited for it.
    m_Client.Close();
    for (int i = 0; i < 100 && m_pConnection->GetState() == ComDeviceNetwork::STATE_CONNECTED; ++i)
        m_pGui->RunOnce();
    EXPECT_EQ(m_pConnection->GetUnsentLength(), 0u);
}

TEST_F(RemoteClientTest, EachCommandQueuesItsEventsInPlaceOfTheUnplayedOnes)
{
    struct Case
    {
        std::string block;
        std::vector<QueuedEvent> queued;
    };
    const Case cases[] = {
        {"click:10,20",
         {Button(CGUIEvent::LBUTTON_DOWN, 10, 20), Button(CGUIEvent::LBUTTON_UP, 10, 20)}},
        {"lbd:-3,0x10", {Button(CGUIEvent::LBUTTON_DOWN, -3, 16)}},
        {"lbu:7,8", {Button(CGUIEvent::LBUTTON_UP, 7, 8)}},
        {"key:97,20", {Key(CGUIEvent::KEY_DOWN, 97, 20), Key(CGUIEvent::KEY_UP, 97, 20)}},
        {"keyd:0,12", {Key(CGUIEvent::KEY_DOWN, 0, 12)}},
        {"keyu:0,12", {Key(CGUIEvent::KEY_UP, 0, 12)}},
        {"char:228,0", {Key(CGUIEvent::CHARACTER, 228, 0)}},
        // Every byte one character, line ends included; bytes above 0x7F
        // are codes up to 255.
        {"string:a\xE4\xFF\r\n",
         {Key(CGUIEvent::CHARACTER, 97, 1), Key(CGUIEvent::CHARACTER, 228, 1), Key(CGUIEvent::CHARACTER, 255, 1),
          Key(CGUIEvent::CHARACTER, 13, 1), Key(CGUIEvent::CHARACTER, 10, 1)}},
        {"string:", {}},
        {"clear", {}},
    };
    for (const Case& c : cases)
    {
        // Something from before: the first entry is played in the turn
        // that receives the command, the second waits and is discarded.
        CGUIScriptedInput::AddMouseEvent(CGUIEvent::LBUTTON_UP, 1, 1, 500, false);
        CGUIScriptedInput::AddMouseEvent(CGUIEvent::LBUTTON_DOWN, 2, 2, 0, false);
        Deliver(c.block);
        EXPECT_EQ(Queued(), c.queued) << c.block;
        CGUIScriptedInput::ClearEvents();
    }
}

TEST_F(RemoteClientTest, AnUnknownOrMalformedCommandIsLoggedAndKeepsTheQueuedEvents)
{
    const char* const blocks[] = {"click:10", "click:x,y", "mm:1,2,3", "lbd:99999999999,1", "hello", " quit"};
    // An event with a long pause after it is played first; the test clock
    // stands still, so what is queued afterwards waits.
    CGUIScriptedInput::AddMouseEvent(CGUIEvent::LBUTTON_UP, 1, 1, 100000, false);
    m_pGui->RunOnce();
    ASSERT_TRUE(Queued().empty());
    for (const char* block : blocks)
    {
        CGUIScriptedInput::AddMouseEvent(CGUIEvent::LBUTTON_DOWN, 2, 2, 0, false);
        m_Log.lines.clear();
        EXPECT_TRUE(Deliver(block)) << block;
        EXPECT_EQ(Queued(), (std::vector<QueuedEvent>{Button(CGUIEvent::LBUTTON_DOWN, 2, 2)})) << block;
        ASSERT_EQ(m_Log.lines.size(), 1u) << block;
        EXPECT_EQ(m_Log.lines[0].rfind("ERROR: RemoteConnection::OnReceive: ", 0), 0u) << m_Log.lines[0];
        CGUIScriptedInput::ClearEvents();
    }
}

TEST_F(RemoteClientTest, AClickGivesAButtonDownAndAButtonUpInTwoConsecutiveTurns)
{
    Deliver("click:10,20");
    ASSERT_EQ(Queued().size(), 2u);
    CGUIEventHandler* pEvents = CGUIComponentRegistry::GetInstance()->GetEventHandler();
    m_pGui->RunOnce();
    int iX = 0;
    int iY = 0;
    pEvents->GetLastMousePosition(iX, iY);
    EXPECT_EQ(iX, 10);
    EXPECT_EQ(iY, 20);
    // Played events are consumed: only the release is left.
    EXPECT_EQ(Queued(), (std::vector<QueuedEvent>{Button(CGUIEvent::LBUTTON_UP, 10, 20)}));
    m_pGui->RunOnce();
    EXPECT_TRUE(Queued().empty());
}

TEST_F(RemoteClientTest, AMoveIs300StepsOf10MsAndAClickCancelsWhatIsLeftOfIt)
{
    Deliver("mm:0,0,600,-300");
    std::vector<QueuedEvent> moves = Queued();
    ASSERT_EQ(moves.size(), 300u);
    for (unsigned i = 1; i <= 300; ++i)
    {
        const QueuedEvent expected{CGUIEvent::MOUSE_MOVE, static_cast<int>(2 * i), -static_cast<int>(i), 0, 0,
                                   i == 300 ? 0u : 10u};
        ASSERT_EQ(moves[i - 1], expected) << "step " << i;
    }
    EXPECT_EQ(CGUIScriptedInput::GetEvents().GetFirstNode()->m_Element.buttonFlags[0], 1);

    // A few steps are played, then a click replaces the rest.
    for (int i = 0; i < 3; ++i)
    {
        m_pEditor->Clock().Advance(10);
        m_pGui->RunOnce();
    }
    EXPECT_LT(Queued().size(), 300u);
    Deliver("click:5,6");
    EXPECT_EQ(Queued(),
              (std::vector<QueuedEvent>{Button(CGUIEvent::LBUTTON_DOWN, 5, 6), Button(CGUIEvent::LBUTTON_UP, 5, 6)}));
}

TEST_F(RemoteClientTest, AMoveBetweenTheEndsOfThe32BitRangeStaysInsideIt)
{
    Deliver("mm:-2147483648,2147483647,2147483647,-2147483648");
    const std::vector<QueuedEvent> moves = Queued();
    ASSERT_EQ(moves.size(), 300u);
    EXPECT_EQ(moves.back().x, INT32_MAX);
    EXPECT_EQ(moves.back().y, INT32_MIN);
}

TEST_F(RemoteClientTest, OnlyTheFirstOfTwoCommandsInOneSegmentRuns)
{
    EXPECT_TRUE(Deliver("click:1,2quit"));
    EXPECT_EQ(Queued(), (std::vector<QueuedEvent>{Button(CGUIEvent::LBUTTON_DOWN, 1, 2),
                                                   Button(CGUIEvent::LBUTTON_UP, 1, 2)}));
    // The quit would have ended the loop in this turn.
    EXPECT_TRUE(m_pGui->RunOnce());
    EXPECT_EQ(Exchange("json:0json:" + std::to_string(MISSING_ID)), "");
}

TEST(RemoteConnectionScriptedInputTest, TheScriptedInputStandsInFrontOfTheRealInputWhileTheConnectionLives)
{
    HeadlessEditor editor;
    CGUI gui(0.0f, 0.0f, 320.0f, 240.0f, 1);
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUIInputMedia* pReal = pRegistry->GetInputMedia();
    {
        qev::RemoteConnection connection(0);
        ASSERT_TRUE(connection.IsRegistered());
        EXPECT_NE(dynamic_cast<CGUIScriptedInput*>(pRegistry->GetInputMedia()), nullptr);
        CGUIScriptedInput::AddMouseEvent(CGUIEvent::LBUTTON_UP, 1, 1, 500, false);
    }
    EXPECT_EQ(pRegistry->GetInputMedia(), pReal);
    EXPECT_TRUE(CGUIScriptedInput::GetEvents().GetCount() == 0);
}

} // namespace
