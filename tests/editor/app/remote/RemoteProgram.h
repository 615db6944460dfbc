// The editor program "qev remote" started by a test, in a folder of its own
// with a fresh home and on the SDL drivers the tests use, and a client of its
// remote control on the fixed port of the protocol. CTest runs the suites
// that use it one at a time, holding the port's lock.

#ifndef REMOTEPROGRAM_H
#define REMOTEPROGRAM_H

#include "FreshTempPath.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

#if defined(QEV_PROGRAM)

namespace remote_program
{

constexpr uint16_t REMOTE_PORT = 27015;
// Only a hung program takes this long (a sanitized start-up takes seconds).
constexpr int HANG_LIMIT_MS = 120000;

// One connection to the program's server on the loopback address. A call
// that fails or would wait past the hang limit records a test failure and
// reports it by its result.
class Client
{
public:
    Client() = default;
    ~Client() { Close(); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // To the server on the loopback address, or on the one named.
    bool Connect(const char* pHost = nullptr)
    {
        m_Socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(REMOTE_PORT);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (pHost != nullptr)
            inet_pton(AF_INET, pHost, &address.sin_addr);
        if (m_Socket >= 0 && connect(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
            return true;
        Close();
        return false;
    }

    // False when the server has let the connection go meanwhile, which it
    // may do to a client that sends what it cannot take.
    bool Send(const std::string& bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size())
        {
            if (!Await(POLLOUT))
                return false;
            const ssize_t result = send(m_Socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (result < 0)
                return errno == EPIPE || errno == ECONNRESET ? false : Fail("send");
            sent += static_cast<size_t>(result);
        }
        return true;
    }

    // Says the client sends no more; the server closes its end once it has
    // taken everything, which ReadToEnd waits for.
    void EndSending() { shutdown(m_Socket, SHUT_WR); }

    // Everything until the server closes the connection.
    std::string ReadToEnd()
    {
        std::string bytes;
        char buffer[65536];
        while (Await(POLLIN))
        {
            const ssize_t result = recv(m_Socket, buffer, sizeof(buffer), 0);
            if (result <= 0)
                break;
            bytes.append(buffer, static_cast<size_t>(result));
        }
        return bytes;
    }

    // One reply of a "json:" command: the text for a missing object, or the
    // header with its byte count and exactly that many bytes. Empty when the
    // connection ended before a whole reply came.
    std::string ReadReply()
    {
        static const std::string NOT_FOUND = "dialog not found\r\n";
        std::string reply;
        size_t expected = 0;
        while (expected == 0 || reply.size() < expected)
        {
            if (!ReadSome(reply))
            {
                ADD_FAILURE() << "the reply ended after " << reply.size() << " bytes: " << reply.substr(0, 80);
                return std::string();
            }
            if (expected == 0 && !DropDialogNews(reply))
                continue;
            const size_t lineEnd = reply.find('\n');
            if (expected == 0 && reply.size() >= NOT_FOUND.size() && reply.compare(0, 2, "di") == 0)
                expected = NOT_FOUND.size();
            else if (expected == 0 && lineEnd != std::string::npos && reply.compare(0, 5, "json:") == 0)
                expected = lineEnd + 1 + std::stoul(reply.substr(5, lineEnd - 5));
            else if (expected == 0 && reply.size() > 32)
                expected = reply.size(); // neither form: the caller sees it
        }
        if (reply.size() > expected)
        {
            // What follows may only be such news, or the start of it.
            std::string after = reply.substr(expected);
            reply.resize(expected);
            DropDialogNews(after);
            const bool bNews = after.rfind(SHOWN_DIALOG, 0) == 0 ||
                               (after.size() < SHOWN_DIALOG.size() && SHOWN_DIALOG.compare(0, after.size(), after) == 0);
            if (!after.empty() && !bNews)
                ADD_FAILURE() << "more bytes than the reply counts: " << after.substr(0, 80);
        }
        return reply;
    }

    // A close at once; with reset, the unread bytes go with it and the
    // server sees a connection reset instead of an end.
    void Close(bool bReset = false)
    {
        if (m_Socket < 0)
            return;
        if (bReset)
        {
            const linger abort{1, 0};
            setsockopt(m_Socket, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
        }
        close(m_Socket);
        m_Socket = -1;
    }

private:
    bool Await(short events)
    {
        pollfd entry{m_Socket, events, 0};
        const int result = poll(&entry, 1, HANG_LIMIT_MS);
        if (result == 1)
            return true;
        return Fail(result == 0 ? "waiting past the hang limit" : "poll");
    }

    bool ReadSome(std::string& bytes)
    {
        char buffer[65536];
        if (!Await(POLLIN))
            return false;
        const ssize_t result = recv(m_Socket, buffer, sizeof(buffer), 0);
        if (result <= 0)
            return false;
        bytes.append(buffer, static_cast<size_t>(result));
        return true;
    }

    static bool Fail(const char* pWhat)
    {
        ADD_FAILURE() << "client: " << pWhat << ": " << std::strerror(errno);
        return false;
    }

    // The program tells its client of each dialog it shows, by "diagid:"
    // and the dialog's ID without a line end, between its replies. Drops
    // such news from the front; false while the last of it may still lack
    // digits.
    static bool DropDialogNews(std::string& bytes)
    {
        while (bytes.rfind(SHOWN_DIALOG, 0) == 0)
        {
            const size_t end = bytes.find_first_not_of("0123456789", SHOWN_DIALOG.size());
            if (end == std::string::npos)
                return false;
            bytes.erase(0, end);
        }
        return true;
    }

    static inline const std::string SHOWN_DIALOG = "diagid:";

    int m_Socket = -1;
};

// The program's run: started by SetUp, killed by TearDown if a test left it
// running; its folder stays behind for a failed test.
class RemoteProgramTest : public ::testing::Test
{
protected:
    // A program given a host serves on that address instead of the
    // loopback address.
    explicit RemoteProgramTest(const char* pFolderPrefix, const char* pHost = nullptr)
        : m_pFolderPrefix(pFolderPrefix), m_pHost(pHost)
    {
    }
    // A program started with these arguments in place of "remote": it
    // serves no remote control.
    RemoteProgramTest(const char* pFolderPrefix, std::vector<std::string> arguments)
        : m_pFolderPrefix(pFolderPrefix), m_pHost(nullptr), m_Arguments(std::move(arguments))
    {
    }

    void SetUp() override
    {
        m_Folder = FreshTempPath(m_pFolderPrefix);
        std::filesystem::create_directories(m_Folder / "home");
        PrepareFolder();
        if (m_Arguments.empty())
        {
            Client other;
            ASSERT_FALSE(other.Connect(m_pHost)) << "another program serves on port " << REMOTE_PORT;
        }
        ASSERT_TRUE(Start());
    }

    // What the program finds in its folder when it starts.
    virtual void PrepareFolder() {}

    void TearDown() override
    {
        if (m_Pid > 0)
        {
            // Only a failed test leaves the program running.
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, nullptr, 0);
        }
        if (m_PidFd >= 0)
            close(m_PidFd);
        if (!HasFailure())
            std::filesystem::remove_all(m_Folder);
    }

    bool Start()
    {
        const std::string home = (m_Folder / "home").string();
        std::vector<std::string> environment;
        for (char** pEntry = environ; *pEntry != nullptr; ++pEntry)
        {
            const std::string entry = *pEntry;
            if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_CONFIG_HOME=", 0) != 0)
                environment.push_back(entry);
        }
        environment.push_back("HOME=" + home);
        environment.push_back("XDG_CONFIG_HOME=" + home + "/.config");
#if defined(__SANITIZE_ADDRESS__)
        // The program unloads the GL driver before its leak check, whose
        // report then cannot name the driver's own allocations; the server's
        // leaks are checked by the tests of the connection in this process.
        // Every other error of the sanitizers still ends the program.
        const char* pOptions = std::getenv("ASAN_OPTIONS");
        environment.erase(std::remove_if(environment.begin(), environment.end(),
                                         [](const std::string& entry) { return entry.rfind("ASAN_OPTIONS=", 0) == 0; }),
                          environment.end());
        // The GL driver's compiler registers the frames of its code with the
        // unwinder's lock held, and a slow unwind in the allocator it calls
        // then waits for that lock for ever: the program's allocations are
        // traced by the fast unwinder.
        environment.push_back(std::string("ASAN_OPTIONS=") + (pOptions != nullptr ? pOptions : "") +
                              ":detect_leaks=0:fast_unwind_on_malloc=1");
#endif
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = QEV_PROGRAM;
        std::vector<std::string> arguments = m_Arguments;
        if (arguments.empty())
        {
            arguments.push_back("remote");
            if (m_pHost != nullptr)
                arguments.push_back(m_pHost);
        }
        std::vector<char*> argv{program.data()};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, m_Folder.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, "output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const int result = posix_spawn(&m_Pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (result != 0)
        {
            m_Pid = -1;
            ADD_FAILURE() << "qev could not be started: " << std::strerror(result);
            return false;
        }
        m_PidFd = static_cast<int>(syscall(SYS_pidfd_open, m_Pid, 0));
        if (m_PidFd < 0)
        {
            ADD_FAILURE() << "pidfd_open: " << std::strerror(errno);
            return false;
        }
        return true;
    }

    // The program started again in its folder with the same home, once its
    // first run has ended: what that run saved in the home is there for it.
    bool Restart()
    {
        if (m_Pid > 0)
        {
            ADD_FAILURE() << "qev is restarted while it still runs";
            return false;
        }
        if (m_PidFd >= 0)
            close(m_PidFd);
        m_PidFd = -1;
        m_iExitCode = -1;
        return Start();
    }

    // True when the program ended within the time; a program that has ended
    // is reaped and its exit code kept.
    bool WaitForExit(int iMilliseconds)
    {
        pollfd entry{m_PidFd, POLLIN, 0};
        if (poll(&entry, 1, iMilliseconds) != 1)
            return false;
        int status = 0;
        waitpid(m_Pid, &status, 0);
        m_Pid = -1;
        m_iExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }

    // The server listens once the editor has started: until then a
    // connection is refused at once, and the program is given a moment
    // before the next try (its end, should it fail to start, ends the wait).
    bool ConnectWhenListening(Client& client)
    {
        for (int iWaited = 0; iWaited < HANG_LIMIT_MS; iWaited += 20)
        {
            if (client.Connect(m_pHost))
                return true;
            if (WaitForExit(20))
            {
                ADD_FAILURE() << "qev ended with " << m_iExitCode << " before it served:\n" << Log();
                return false;
            }
        }
        ADD_FAILURE() << "qev did not serve within the hang limit";
        return false;
    }

    // A process the program started: its arguments and its working folder,
    // as the system shows them.
    struct ChildProcess
    {
        pid_t pid = -1;
        std::vector<std::string> arguments;
        std::filesystem::path folder;
    };

    // A file of /proc; empty once its process has gone, which a read of it
    // then fails with.
    static std::string ProcFile(const std::filesystem::path& path)
    {
        try
        {
            std::ifstream in(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        catch (const std::ios_base::failure&)
        {
            return std::string();
        }
    }

    // The processes whose parent is the program, read from /proc.
    std::vector<ChildProcess> Children() const
    {
        std::vector<ChildProcess> children;
        std::error_code error;
        for (std::filesystem::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error))
        {
            const std::filesystem::directory_entry& entry = *it;
            const std::string name = entry.path().filename().string();
            if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const std::string stat = ProcFile(entry.path() / "stat");
            // The parent follows the state, after the name in parentheses
            // (which may itself hold spaces and parentheses).
            const size_t nameEnd = stat.rfind(')');
            if (nameEnd == std::string::npos)
                continue;
            char state = 0;
            int iParent = 0;
            if (std::sscanf(stat.c_str() + nameEnd + 1, " %c %d", &state, &iParent) != 2 || iParent != m_Pid ||
                state == 'Z')
                continue;
            ChildProcess child;
            child.pid = static_cast<pid_t>(std::stoi(name));
            const std::string command = ProcFile(entry.path() / "cmdline");
            for (size_t start = 0; start < command.size();)
            {
                const size_t end = command.find('\0', start);
                child.arguments.push_back(command.substr(start, end - start));
                start = end == std::string::npos ? command.size() : end + 1;
            }
            child.folder = std::filesystem::read_symlink(entry.path() / "cwd", error);
            children.push_back(child);
        }
        return children;
    }

    // Ends a process the program started: SIGTERM, then SIGKILL should it
    // stay. The program reaps it; true once it has gone.
    static bool EndChild(pid_t pid)
    {
        const auto gone = [pid] {
            const std::string stat = ProcFile("/proc/" + std::to_string(pid) + "/stat");
            const size_t nameEnd = stat.rfind(')');
            return nameEnd == std::string::npos || stat.compare(nameEnd + 1, 3, " Z ") == 0;
        };
        for (int signal : {SIGTERM, SIGKILL})
        {
            kill(pid, signal);
            for (int iWaited = 0; iWaited < HANG_LIMIT_MS / 2; iWaited += 20)
            {
                if (gone())
                    return true;
                usleep(20 * 1000);
            }
        }
        return gone();
    }

    std::string Log() const
    {
        std::ifstream in(m_Folder / "QEV.log", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    const char* m_pFolderPrefix;
    const char* m_pHost;
    // Empty for "remote" (and the host).
    std::vector<std::string> m_Arguments;
    std::filesystem::path m_Folder;
    pid_t m_Pid = -1;
    int m_PidFd = -1;
    int m_iExitCode = -1;

};

} // namespace remote_program

#endif

#endif
