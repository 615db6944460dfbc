// The editor program serving its remote control to clients that send what
// they like: 200 clients one after another, each opening, sending and
// closing, with malformed commands, arguments out of every range, random
// bytes, lines of a megabyte and connections cut off mid-line. The editor
// must go on serving, keep its log and its memory bounded, and end with exit
// code 0 on "quit".
//
// The program serves on the fixed port of the protocol: CTest runs this
// suite on its own, holding the port's lock. Every wait below waits for an
// answer of the program; its time limit only ends a hung run.

#include "RemoteProgram.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#if defined(QEV_PROGRAM)

namespace
{

using namespace remote_program;

constexpr unsigned CLIENT_COUNT = 200;
constexpr size_t MEGABYTE = 1 << 20;
// The memory the program may have grown by after all clients.
constexpr long MEMORY_LIMIT_KIB = 20 * 1024;
// IDs looked for beyond the largest one that a reply has shown.
constexpr int ID_MARGIN = 64;
constexpr int IDS_PER_SWEEP = 100;

// How a client ends: it waits until the server has taken all it sent and
// closed, or it closes at once, or it resets the connection.
enum Ending_t
{
    AWAIT_THE_SERVER,
    CLOSE_AT_ONCE,
    RESET
};

// What one hostile client does: its sends, one after another, and its end.
struct ClientScript
{
    std::string what;
    std::vector<std::string> sends;
    Ending_t ending;
};

std::string RandomBytes(std::mt19937& random, size_t count)
{
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// Every command with arguments from every corner: missing, negative, at and
// beyond the ends of the 32-bit range, not numbers, badly separated. The
// valid ones among them point far outside the window.
std::vector<ClientScript> MalformedCommands()
{
    struct Command
    {
        const char* prefix;
        unsigned numbers;
    };
    const Command commands[] = {{"click:", 2}, {"lbd:", 2}, {"lbu:", 2}, {"mm:", 4},  {"key:", 2},
                                {"keyd:", 2},  {"keyu:", 2}, {"char:", 2}, {"json:", 1}};
    const char* const values[] = {"",           "-1",         "-2147483648", "2147483647", "-2147483649",
                                  "4294967296", "99999999999999999999", "x", "0x", "1e3", " ", "-"};
    std::vector<ClientScript> scripts;
    for (const Command& command : commands)
    {
        // Each value in every place.
        for (const char* value : values)
        {
            std::string all;
            for (unsigned i = 0; i < command.numbers; ++i)
                all += (i > 0 ? "," : "") + std::string(value);
            scripts.push_back({command.prefix + all, {command.prefix + all}, AWAIT_THE_SERVER});
        }
        // A number missing at the end.
        if (command.numbers > 1)
        {
            std::string missing;
            for (unsigned i = 0; i + 1 < command.numbers; ++i)
                missing += (i > 0 ? "," : "") + std::string("7");
            scripts.push_back({command.prefix + missing, {command.prefix + missing}, AWAIT_THE_SERVER});
            scripts.push_back({command.prefix + missing + ",,", {command.prefix + missing + ",,"}, AWAIT_THE_SERVER});
        }
    }
    return scripts;
}

std::vector<ClientScript> HostileClients()
{
    std::mt19937 random(1234);
    std::vector<ClientScript> scripts = MalformedCommands();
    // No two clients that leave without waiting follow each other: the
    // server's backlog holds one connection beside the one it serves.
    const std::vector<ClientScript> others = {
        {"nothing, closed at once", {}, CLOSE_AT_ONCE},
        {"nothing, then its end", {}, AWAIT_THE_SERVER},
        {"nothing, reset at once", {}, RESET},
        {"a megabyte without a line end", {std::string(MEGABYTE, 'A')}, AWAIT_THE_SERVER},
        {"a megabyte of text to type", {"string:" + std::string(MEGABYTE, 'a')}, AWAIT_THE_SERVER},
        {"a megabyte of random bytes", {RandomBytes(random, MEGABYTE)}, AWAIT_THE_SERVER},
        {"a megabyte, reset while the server reads", {std::string(MEGABYTE, 'B')}, RESET},
        {"random bytes in many sends", {RandomBytes(random, 3000), RandomBytes(random, 1), RandomBytes(random, 70000)},
         AWAIT_THE_SERVER},
        {"random bytes to type", {"string:" + RandomBytes(random, 4000)}, AWAIT_THE_SERVER},
        {"nothing to type", {"string:"}, AWAIT_THE_SERVER},
        {"line ends and zero bytes", {std::string("\r\n\0\0\n", 5)}, AWAIT_THE_SERVER},
        {"a move cut off mid-line", {"mm:10,20,3"}, RESET},
        {"a command over two sends", {"cli", "ck:-5,-5"}, AWAIT_THE_SERVER},
        {"a click cut off mid-line", {"click:1"}, CLOSE_AT_ONCE},
        {"json of ID 0", {"json:0"}, AWAIT_THE_SERVER},
        {"json, gone before the reply", {"json:1"}, RESET},
        {"names close to quit", {"qui"}, AWAIT_THE_SERVER},
        {"json of a missing object, closed at once", {"json:-7"}, CLOSE_AT_ONCE},
        {"quit in capitals", {"QUIT"}, AWAIT_THE_SERVER},
        {"quit after a blank", {" quit"}, AWAIT_THE_SERVER},
        {"clear", {"clear"}, AWAIT_THE_SERVER},
    };
    scripts.insert(scripts.end(), others.begin(), others.end());
    return scripts;
}

// The lines a client may make the program log about what it sent: one per
// block (a block of a large send holds a kilobyte at least).
size_t BlockBudget(const std::vector<std::string>& sends)
{
    size_t budget = 0;
    for (const std::string& bytes : sends)
        budget += 1 + bytes.size() / 1024;
    return budget;
}

// The server's lines about a connection itself rather than a block.
bool IsConnectionLine(const std::string& line)
{
    return line.find("ComDeviceNetwork::Process: accepted a connection") != std::string::npos ||
           line.find("ComDeviceNetwork::Process: recv failed") != std::string::npos ||
           line.find("ComDeviceNetwork::Process: send failed") != std::string::npos;
}

// The editor program serving the hostile clients.
class RemoteServerProgramTest : public RemoteProgramTest
{
protected:
    RemoteServerProgramTest() : RemoteProgramTest("qev_remote_server_") {}

    long ResidentKiB(const char* pFigure = "VmRSS:") const
    {
        std::ifstream status("/proc/" + std::to_string(m_Pid) + "/status");
        std::string line;
        while (std::getline(status, line))
        {
            if (line.rfind(pFigure, 0) == 0)
                return std::stol(line.substr(std::strlen(pFigure)));
        }
        ADD_FAILURE() << "no " << pFigure << " for " << m_Pid;
        return 0;
    }
    // The peak resident size starts again from the present one.
    void ResetPeak() const { std::ofstream("/proc/" + std::to_string(m_Pid) + "/clear_refs") << "5"; }

    // One client that asks for the next IDs of the sweep, one "json:" at a
    // time, each after the reply to the one before. Every reply must be
    // whole and counted right; the IDs that the objects in it hold widen
    // the sweep.
    void Sweep(Client& client)
    {
        for (int i = 0; i < IDS_PER_SWEEP && m_iNextID <= m_iLargestID + ID_MARGIN; ++i, ++m_iNextID)
        {
            const std::string block = "json:" + std::to_string(m_iNextID);
            ASSERT_TRUE(client.Send(block));
            m_SweepSends.push_back(block);
            const std::string reply = client.ReadReply();
            ASSERT_FALSE(reply.empty()) << block;
            if (reply.compare(0, 5, "json:") != 0)
            {
                ASSERT_EQ(reply, "dialog not found\r\n") << block;
                continue;
            }
            const std::string body = reply.substr(reply.find('\n') + 1);
            ASSERT_EQ(body.compare(0, 2, "{\n"), 0) << block << ": " << body.substr(0, 80);
            m_FoundIDs.insert(m_iNextID);
            if (body.size() < m_SmallestBody)
            {
                m_SmallestBody = body.size();
                m_iSmallObjectID = m_iNextID;
            }
            static const std::regex OBJECT_ID("\"ObjectID\": (-?[0-9]+)");
            for (auto it = std::sregex_iterator(body.begin(), body.end(), OBJECT_ID); it != std::sregex_iterator();
                 ++it)
                m_iLargestID = std::max(m_iLargestID, std::stoi((*it)[1].str()));
        }
    }

    bool SweepDone() const { return m_iNextID > m_iLargestID + ID_MARGIN; }

    int m_iNextID = 1;
    int m_iLargestID = 1;
    std::set<int> m_FoundIDs;
    size_t m_SmallestBody = std::string::npos;
    int m_iSmallObjectID = 0;
    std::vector<std::string> m_SweepSends;
};

// The lines of the text, each with its line end.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t begin = 0; begin < text.size();)
    {
        const size_t end = std::min(text.find('\n', begin), text.size() - 1);
        lines.push_back(text.substr(begin, end + 1 - begin));
        begin = end + 1;
    }
    return lines;
}

} // namespace

TEST_F(RemoteServerProgramTest, KeepsServingBoundedInLogAndMemoryAndQuitsWithExitCodeZero)
{
    // The first client sweeps the first IDs; the program has drawn and
    // answered by then, which is where its memory is measured from.
    {
        Client first;
        ASSERT_TRUE(ConnectWhenListening(first));
        Sweep(first);
        ASSERT_FALSE(HasFatalFailure());
    }
    const long startKiB = ResidentKiB();

    const std::vector<ClientScript> hostile = HostileClients();
    // Per client: what it was, and the lines its blocks may give.
    std::vector<std::string> names(CLIENT_COUNT, "the first sweep");
    std::vector<size_t> budgets(CLIENT_COUNT, 0);
    size_t hostileIndex = 0;
    for (unsigned n = 1; n < CLIENT_COUNT; ++n)
    {
        Client client;
        ASSERT_TRUE(client.Connect()) << "client " << n;
        // A sweep every tenth client, between the hostile ones, until every
        // ID that the tree holds and the margin beyond were asked for.
        if (n % 10 == 0 && !SweepDone())
        {
            const size_t sendsBefore = m_SweepSends.size();
            Sweep(client);
            ASSERT_FALSE(HasFatalFailure()) << "client " << n;
            names[n] = "a sweep";
            budgets[n] = BlockBudget({m_SweepSends.begin() + static_cast<long>(sendsBefore), m_SweepSends.end()});
            client.EndSending();
            client.ReadToEnd();
            continue;
        }
        const ClientScript& script = hostile[hostileIndex++ % hostile.size()];
        SCOPED_TRACE("client " + std::to_string(n) + ": " + script.what);
        names[n] = script.what;
        budgets[n] = BlockBudget(script.sends);
        bool bSent = true;
        for (const std::string& bytes : script.sends)
            bSent = bSent && client.Send(bytes);
        if (script.ending == AWAIT_THE_SERVER)
        {
            client.EndSending();
            // Nothing but a reply to a "json:" may come back.
            const std::string reply = client.ReadToEnd();
            if (!reply.empty())
            {
                EXPECT_TRUE(reply.rfind("json:", 0) == 0 || reply == "dialog not found\r\n") << reply.substr(0, 80);
            }
        }
        else
        {
            client.Close(script.ending == RESET);
        }
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_TRUE(SweepDone()) << "the sweep reached ID " << m_iNextID << " of " << m_iLargestID + ID_MARGIN;
    // The editor's windows hold many objects: the sweep found them.
    EXPECT_GT(m_FoundIDs.size(), 10u);
    ASSERT_NE(m_iSmallObjectID, 0);

    // A fresh client still gets a whole, well-formed reply.
    {
        Client last;
        ASSERT_TRUE(last.Connect());
        ASSERT_TRUE(last.Send("json:" + std::to_string(m_iSmallObjectID)));
        const std::string reply = last.ReadReply();
        const size_t lineEnd = reply.find('\n');
        ASSERT_NE(lineEnd, std::string::npos) << reply.substr(0, 80);
        const std::string body = reply.substr(lineEnd + 1);
        EXPECT_EQ(reply.substr(0, lineEnd), "json:" + std::to_string(body.size()));
        EXPECT_EQ(body.substr(0, 2), "{\n");
        EXPECT_EQ(body.substr(body.size() - 2), "\n}");
        EXPECT_NE(body.find("\"ObjectID\": " + std::to_string(m_iSmallObjectID)), std::string::npos)
            << body.substr(0, 400);
    }

#if !defined(__SANITIZE_ADDRESS__)
    // A sanitized program keeps freed memory aside on purpose: there the
    // figure says nothing.
    EXPECT_LE(ResidentKiB() - startKiB, MEMORY_LIMIT_KIB) << "resident size at the start " << startKiB << " KiB";
#else
    (void)startKiB;
#endif

    {
        Client quit;
        ASSERT_TRUE(quit.Connect());
        ASSERT_TRUE(quit.Send("quit"));
        quit.EndSending();
        quit.ReadToEnd();
    }
    ASSERT_TRUE(WaitForExit(HANG_LIMIT_MS)) << "qev did not end after \"quit\"";
    EXPECT_EQ(m_iExitCode, 0) << Log();

    // What each client after the first made the program log: the lines from
    // its connection to the next client's, which the server accepts only
    // once this one has gone.
    std::vector<std::string> lines = Lines(Log());
    std::vector<size_t> accepts;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (lines[i].find("ComDeviceNetwork::Process: accepted a connection") != std::string::npos)
            accepts.push_back(i);
    }
    ASSERT_EQ(accepts.size(), CLIENT_COUNT + 2) << "one accepted connection per client";
    for (unsigned n = 1; n < CLIENT_COUNT; ++n)
    {
        std::string blockLines;
        size_t blockLineCount = 0;
        size_t connectionLineCount = 0;
        for (size_t i = accepts[n]; i < accepts[n + 1]; ++i)
        {
            if (IsConnectionLine(lines[i]))
            {
                ++connectionLineCount;
                continue;
            }
            ++blockLineCount;
            blockLines += lines[i];
        }
        // Accepted, and at most a failed send and a failed receive.
        EXPECT_LE(connectionLineCount, 3u) << "client " << n << ": " << names[n];
        EXPECT_LE(blockLineCount, budgets[n])
            << "client " << n << ": " << names[n] << "\n" << blockLines.substr(0, 4000);
    }
}

// The whole application object as "json:" (megabytes): the program holds
// the reply while it goes out, and what it needs beside it stays within a
// few times its size. The sanitizer keeps every freed block aside for a
// while, so its build says nothing of this bound.
TEST_F(RemoteServerProgramTest, ALargeJsonReplyRaisesTheMemoryByAtMostTenTimesItsSize)
{
    Client client;
    ASSERT_TRUE(ConnectWhenListening(client));
    ASSERT_TRUE(client.Send("json:1"));
    const size_t warm = client.ReadReply().size();
    ASSERT_GT(warm, 2u * MEGABYTE);
    ResetPeak();
    [[maybe_unused]] const long startKiB = ResidentKiB();
    ASSERT_TRUE(client.Send("json:1"));
    [[maybe_unused]] const size_t size = client.ReadReply().size();
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LE(ResidentKiB("VmHWM:") - startKiB, static_cast<long>(10 * size / 1024))
        << "a reply of " << size << " bytes, from " << startKiB << " KiB";
#endif
    client.Close();
    Client quit;
    ASSERT_TRUE(quit.Connect());
    ASSERT_TRUE(quit.Send("quit"));
    ASSERT_TRUE(WaitForExit(HANG_LIMIT_MS));
}

// A thousand clients connect at once, each sends its command and waits for
// the answer: the server takes them one after another from its backlog,
// and every one is answered. The loop's limit only ends a hung run.
TEST_F(RemoteServerProgramTest, AThousandClientsAtOnceAreAllServed)
{
    constexpr int CLIENTS = 1000;
    {
        Client first;
        ASSERT_TRUE(ConnectWhenListening(first));
    }
    struct Waiting
    {
        int socket = -1;
        std::string reply;
    };
    std::vector<Waiting> clients(CLIENTS);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(REMOTE_PORT);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (Waiting& waiting : clients)
    {
        waiting.socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        ASSERT_GE(waiting.socket, 0) << std::strerror(errno);
        const int result = connect(waiting.socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ASSERT_TRUE(result == 0 || errno == EINPROGRESS) << std::strerror(errno);
    }
    const std::string ask = "json:999999";
    const std::string notFound = "dialog not found\r\n";
    std::vector<bool> sent(CLIENTS, false);
    int iServed = 0;
    int iFailed = 0;
    for (int iWaited = 0; iServed + iFailed < CLIENTS && iWaited < HANG_LIMIT_MS; iWaited += 10)
    {
        std::vector<pollfd> entries;
        std::vector<int> indices;
        for (int i = 0; i < CLIENTS; ++i)
        {
            if (clients[static_cast<size_t>(i)].socket < 0)
                continue;
            entries.push_back({clients[static_cast<size_t>(i)].socket,
                               static_cast<short>(sent[static_cast<size_t>(i)] ? POLLIN : POLLOUT), 0});
            indices.push_back(i);
        }
        if (poll(entries.data(), entries.size(), 10) <= 0)
            continue;
        for (size_t k = 0; k < entries.size(); ++k)
        {
            const size_t i = static_cast<size_t>(indices[k]);
            Waiting& waiting = clients[i];
            if ((entries[k].revents & (POLLERR | POLLHUP)) != 0 && (entries[k].revents & POLLIN) == 0)
            {
                close(waiting.socket);
                waiting.socket = -1;
                ++iFailed;
                continue;
            }
            if (!sent[i] && (entries[k].revents & POLLOUT) != 0)
            {
                sent[i] = send(waiting.socket, ask.data(), ask.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(ask.size());
                continue;
            }
            if ((entries[k].revents & POLLIN) == 0)
                continue;
            char buffer[64];
            const ssize_t got = recv(waiting.socket, buffer, sizeof(buffer), 0);
            if (got > 0)
                waiting.reply.append(buffer, static_cast<size_t>(got));
            if (got <= 0 || waiting.reply.size() >= notFound.size())
            {
                EXPECT_EQ(waiting.reply, notFound) << "client " << i;
                iServed += waiting.reply == notFound ? 1 : 0;
                iFailed += waiting.reply == notFound ? 0 : 1;
                close(waiting.socket);
                waiting.socket = -1;
            }
        }
    }
    for (Waiting& waiting : clients)
        if (waiting.socket >= 0)
            close(waiting.socket);
    EXPECT_EQ(iServed, CLIENTS) << iFailed << " clients were turned away";

    Client quit;
    ASSERT_TRUE(quit.Connect());
    ASSERT_TRUE(quit.Send("quit"));
    ASSERT_TRUE(WaitForExit(HANG_LIMIT_MS));
    EXPECT_EQ(m_iExitCode, 0);
}

TEST_F(RemoteServerProgramTest, AtTheSystemsRequestToEndItEndsWithoutWritingAnything)
{
    static const std::string SPLIT_CONTAINER = "\"ControlClassID\": -52,";
    Client client;
    ASSERT_TRUE(ConnectWhenListening(client));
    // A user without settings finds the tool windows docked, and the
    // hierarchy window with its tree.
    ASSERT_TRUE(client.Send("json:1"));
    const std::string root = client.ReadReply();
    // The first arrangement's five split containers hold the six windows.
    size_t containers = 0;
    for (size_t at = root.find(SPLIT_CONTAINER); at != std::string::npos; at = root.find(SPLIT_CONTAINER, at + 1))
        ++containers;
    EXPECT_EQ(containers, 5u);
    ASSERT_TRUE(client.Send("json:65"));
    EXPECT_EQ(client.ReadReply().compare(0, 5, "json:"), 0);

    // A kill, a closed terminal and Control+C in it are the same request.
    const struct
    {
        int signal;
        const char* name;
    } requests[] = {{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}};
    for (const auto& request : requests)
    {
        if (request.signal != requests[0].signal)
        {
            ASSERT_TRUE(Restart());
            Client again;
            ASSERT_TRUE(ConnectWhenListening(again));
            ASSERT_TRUE(again.Send("json:65"));
            EXPECT_EQ(again.ReadReply().compare(0, 5, "json:"), 0);
        }
        ASSERT_EQ(kill(m_Pid, request.signal), 0);
        ASSERT_TRUE(WaitForExit(HANG_LIMIT_MS)) << "qev did not end after " << request.name;
        // No project was open: nothing was lost.
        EXPECT_EQ(m_iExitCode, 0) << request.name << "\n" << Log();
        // Without a window that anyone sees, the settings stay as they were.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folder / "home"))
            EXPECT_FALSE(entry.is_regular_file()) << request.name << ": " << entry.path();
    }
}

#endif
