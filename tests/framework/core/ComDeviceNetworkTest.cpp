#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "CGUIComponentRegistry.h"
#include "CGUIConnectionHandler.h"
#include "CGUITrace.h"
#include "ComDeviceNetwork.h"
#include "LogCapture.h"
#include "Qo_Socket.h"

namespace
{

// A device that records what it is handed and consumes it or not.
class RecordingDevice : public ComDeviceNetwork
{
public:
    RecordingDevice(unsigned short port = 0) : ComDeviceNetwork(port) {}
    bool OnReceive(char* pData, unsigned& ruiLength) override
    {
        received.push_back(std::string(pData, ruiLength));
        return consume;
    }
    std::vector<std::string> received;
    bool consume = true;
};

// Polls the device until the condition holds; loopback traffic arrives at
// once, the bound only keeps a broken test from hanging.
bool PollUntil(ComDevice& device, const std::function<bool()>& condition)
{
    for (int i = 0; i < 2000; ++i)
    {
        device.Process();
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

class ComDeviceNetworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log);
        ASSERT_TRUE(m_Device.Open());
        ASSERT_EQ(m_Device.GetState(), ComDeviceNetwork::STATE_LISTENING);
        m_Port = m_Device.GetListeningPort();
        ASSERT_NE(m_Port, 0);
    }
    void TearDown() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log); }

    void Connect(Qo_Socket& client)
    {
        ASSERT_TRUE(client.Connect("127.0.0.1", m_Port));
        ASSERT_TRUE(PollUntil(m_Device, [&] { return m_Device.GetState() == ComDeviceNetwork::STATE_CONNECTED; }));
    }

    std::string ReadFrom(Qo_Socket& client, size_t count)
    {
        std::string text;
        char buffer[4096];
        while (text.size() < count)
        {
            const int n = client.Receive(buffer, sizeof(buffer));
            if (n <= 0)
                break;
            text.append(buffer, static_cast<size_t>(n));
        }
        return text;
    }

    LogCapture m_Log;
    RecordingDevice m_Device;
    Qo_UInt16 m_Port = 0;
};

TEST_F(ComDeviceNetworkTest, TheOutputBufferHoldsOneByteLessThanItsSize)
{
    std::vector<char> data(ComDeviceNetwork::BUFFER_SIZE, 'x');
    EXPECT_FALSE(m_Device.Send(data.data(), 1)) << "not connected";
    Qo_Socket client;
    Connect(client);
    EXPECT_FALSE(m_Device.Send(data.data(), 512000));
    EXPECT_TRUE(m_Device.Send(data.data(), 511999));
    EXPECT_FALSE(m_Device.Send(data.data(), 1));
    EXPECT_FALSE(m_Device.Send(data.data(), 0xFFFFFFFFu)) << "no overflow of the room check";
}

TEST_F(ComDeviceNetworkTest, BufferedOutputIsSentAtTheNextStep)
{
    Qo_Socket client;
    Connect(client);
    EXPECT_TRUE(m_Device.Send("abc", 3));
    EXPECT_TRUE(m_Device.Send("def", 3));
    m_Device.Process();
    EXPECT_EQ(m_Device.GetOutputLength(), 0u);
    EXPECT_EQ(ReadFrom(client, 6), "abcdef");
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_NE(m_Log.lines[0].find("accepted a connection from 127.0.0.1:"), std::string::npos) << m_Log.lines[0];
    EXPECT_EQ(m_Log.lines[0].rfind("DEBUG: ", 0), 0u) << "a debugging line, not one for the console";
}

TEST_F(ComDeviceNetworkTest, AClientThatLeavesMakesRoomForTheNext)
{
    {
        Qo_Socket client;
        Connect(client);
        ASSERT_EQ(client.Send("xyz", 3), 3);
        ASSERT_TRUE(PollUntil(m_Device, [&] { return !m_Device.received.empty(); }));
        EXPECT_EQ(m_Device.received[0], "xyz");
    }
    ASSERT_TRUE(PollUntil(m_Device, [&] { return m_Device.GetState() == ComDeviceNetwork::STATE_LISTENING; }));
    Qo_Socket second;
    Connect(second);
    ASSERT_EQ(second.Send("2", 1), 1);
    ASSERT_TRUE(PollUntil(m_Device, [&] { return m_Device.received.size() == 2; }));
    EXPECT_EQ(m_Device.received[1], "2");
}

TEST_F(ComDeviceNetworkTest, UnconsumedInputAccumulatesAndNothingReachesTheNextClient)
{
    m_Device.consume = false;
    {
        Qo_Socket client;
        Connect(client);
        ASSERT_EQ(client.Send("ab", 2), 2);
        ASSERT_TRUE(PollUntil(m_Device, [&] { return m_Device.received.size() == 1; }));
        ASSERT_EQ(client.Send("cd", 2), 2);
        ASSERT_TRUE(PollUntil(m_Device, [&] { return m_Device.received.size() == 2; }));
        EXPECT_EQ(m_Device.received[1], "abcd");
    }
    ASSERT_TRUE(PollUntil(m_Device, [&] { return m_Device.GetState() == ComDeviceNetwork::STATE_LISTENING; }));
    EXPECT_EQ(m_Device.GetInputLength(), 0u);
    Qo_Socket second;
    Connect(second);
    ASSERT_EQ(second.Send("e", 1), 1);
    ASSERT_TRUE(PollUntil(m_Device, [&] { return m_Device.received.size() == 3; }));
    EXPECT_EQ(m_Device.received[2], "e");
}

TEST_F(ComDeviceNetworkTest, AFullInputBufferThatIsNotConsumedClosesTheConnection)
{
    m_Device.consume = false;
    Qo_Socket client;
    Connect(client);
    // The client writes from its own thread: its blocking send needs the
    // device to read.
    std::thread writer([&] {
        std::vector<char> data(ComDeviceNetwork::BUFFER_SIZE + 1000, 'q');
        size_t sent = 0;
        while (sent < data.size())
        {
            const int n = client.Send(data.data() + sent, static_cast<unsigned>(data.size() - sent));
            if (n <= 0)
                break;
            sent += static_cast<size_t>(n);
        }
    });
    const bool bClosed =
        PollUntil(m_Device, [&] { return m_Device.GetState() == ComDeviceNetwork::STATE_LISTENING; });
    client.Close();
    writer.join();
    EXPECT_TRUE(bClosed);
    EXPECT_EQ(m_Device.GetInputLength(), 0u);
    bool bLogged = false;
    for (const std::string& line : m_Log.lines)
        bLogged = bLogged || line.find("input buffer full") != std::string::npos;
    EXPECT_TRUE(bLogged);
}

TEST_F(ComDeviceNetworkTest, OpeningAPortInUseLogsTheBindErrorAndStaysClosed)
{
    RecordingDevice second(m_Port);
    EXPECT_FALSE(second.Open());
    EXPECT_EQ(second.GetState(), ComDeviceNetwork::STATE_CLOSED);
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_NE(m_Log.lines.back().find("ERROR: ComDeviceNetwork::Open: bind failed with error: "), std::string::npos)
        << m_Log.lines.back();
}

TEST(ConnectionHandler, DevicesAreProcessedNewestFirstAndNullIsRefused)
{
    struct Counting : ComDevice
    {
        Counting(std::vector<int>& order, int id) : order(order), id(id) {}
        bool Open() override { return true; }
        void Close() override {}
        bool Send(const void*, const unsigned&) override { return false; }
        bool OnReceive(char*, unsigned&) override { return true; }
        void Process() override { order.push_back(id); }
        std::vector<int>& order;
        int id;
    };
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    pRegistry->DeleteConnectionHandler();
    CGUIConnectionHandler* pHandler = pRegistry->GetConnectionHandler();
    LogCapture log;
    pRegistry->GetTrace()->AddObserver(&log);
    std::vector<int> order;
    Counting first(order, 1);
    Counting second(order, 2);
    pHandler->AddConnection(&first);
    pHandler->AddConnection(&second);
    pHandler->AddConnection(&first);
    pHandler->AddConnection(nullptr);
    pHandler->RemoveConnection(nullptr);
    pHandler->ProcessConnections();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
    pHandler->RemoveConnection(&first);
    order.clear();
    pHandler->ProcessConnections();
    EXPECT_EQ(order, (std::vector<int>{2, 1})) << "only the first entry goes";
    pRegistry->GetTrace()->RemoveObserver(&log);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("ERROR: CGUIConnectionHandler::AddConnection: adding NULL-pointer.\n"),
              std::string::npos);
    EXPECT_NE(log.lines[1].find("ERROR: CGUIConnectionHandler::RemoveConnection: removing NULL-pointer.\n"),
              std::string::npos);
    pRegistry->DeleteConnectionHandler();
}

} // namespace
