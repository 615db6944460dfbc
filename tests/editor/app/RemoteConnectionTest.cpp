#include "RemoteConnection.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIConnectionHandler.h"
#include "EditorAppTestSupport.h"
#include "HeadlessEditorTestSupport.h"
#include "Qo_Socket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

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

} // namespace
