#ifndef SPECIALFILES_H
#define SPECIALFILES_H

// What a hostile user puts where a program expects a file it reads: a named
// pipe (which would hold an open until a writer came), a link to a device
// that never ends, and a socket. The tests' guard lets go of an open that
// waits on a pipe after all, so that such a test fails instead of hanging.

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

enum SpecialFile_t
{
    SPECIAL_PIPE,
    SPECIAL_DEVICE,
    SPECIAL_SOCKET
};

inline const char* SpecialFileName(SpecialFile_t kind)
{
    switch (kind)
    {
    case SPECIAL_PIPE:
        return "a pipe";
    case SPECIAL_DEVICE:
        return "a link to /dev/zero";
    default:
        return "a socket";
    }
}

inline constexpr SpecialFile_t SPECIAL_FILES[] = {SPECIAL_PIPE, SPECIAL_DEVICE, SPECIAL_SOCKET};

// Puts the special file in place of what the path names (folders made as
// needed); false when it cannot be made.
inline bool MakeSpecialFile(const std::filesystem::path& path, SpecialFile_t kind)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::remove(path, error);
    switch (kind)
    {
    case SPECIAL_PIPE:
        return mkfifo(path.c_str(), 0600) == 0;
    case SPECIAL_DEVICE:
        std::filesystem::create_symlink("/dev/zero", path, error);
        return !error;
    default:
    {
        // A socket's path is short: it is made under a short name beside
        // the system's temporary files and moved into place.
        static int s_Made = 0;
        const std::filesystem::path made = std::filesystem::temp_directory_path() /
                                           ("qev_socket_" + std::to_string(getpid()) + "_" + std::to_string(++s_Made));
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (listener < 0 || made.string().size() >= sizeof(address.sun_path))
            return false;
        std::strncpy(address.sun_path, made.c_str(), sizeof(address.sun_path) - 1);
        // The file stays when the socket is closed; nothing listens on it.
        const bool bound = bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        close(listener);
        std::filesystem::rename(made, path, error);
        if (error)
            std::filesystem::remove(made, error);
        return bound && std::filesystem::is_socket(path, error);
    }
    }
}

// Lets go of every open that waits on one of the pipes below the folder once
// the time is up, by opening its other end; Released says it had to.
class WaitingOpenRelease
{
public:
    explicit WaitingOpenRelease(std::filesystem::path folder, int iSeconds = 20)
        : m_Folder(std::move(folder)), m_Thread([this, iSeconds] {
              for (int waited = 0; waited < iSeconds * 100 && !m_bDone; ++waited)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              if (m_bDone)
                  return;
              m_bReleased = true;
              std::error_code error;
              std::vector<int> held;
              for (auto it = std::filesystem::recursive_directory_iterator(m_Folder, error);
                   !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
              {
                  if (it->is_fifo(error))
                      held.push_back(open(it->path().c_str(), O_RDWR | O_NONBLOCK));
              }
              // Closed again, the pipes give a waiting reader the end of
              // their data and a writer its failure.
              std::this_thread::sleep_for(std::chrono::milliseconds(200));
              for (const int descriptor : held)
              {
                  if (descriptor >= 0)
                      close(descriptor);
              }
          })
    {
    }
    ~WaitingOpenRelease()
    {
        m_bDone = true;
        m_Thread.join();
    }
    WaitingOpenRelease(const WaitingOpenRelease&) = delete;
    WaitingOpenRelease& operator=(const WaitingOpenRelease&) = delete;

    bool Released() const { return m_bReleased; }

private:
    std::filesystem::path m_Folder;
    std::atomic<bool> m_bDone{false};
    std::atomic<bool> m_bReleased{false};
    std::thread m_Thread;
};

#endif
