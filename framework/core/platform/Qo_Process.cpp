#include "Qo_Process.h"
#include "Qo_Termination.h"

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace
{
// The spawn's file actions, released however the start ends.
class SpawnActions
{
public:
    SpawnActions() : m_bValid(posix_spawn_file_actions_init(&m_Actions) == 0) {}
    ~SpawnActions()
    {
        if (m_bValid)
            posix_spawn_file_actions_destroy(&m_Actions);
    }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    bool IsValid() const { return m_bValid; }
    posix_spawn_file_actions_t* Get() { return &m_Actions; }

private:
    posix_spawn_file_actions_t m_Actions;
    bool m_bValid;
};

// The program followed by its arguments, ended by null, as exec wants it.
std::vector<char*> ArgumentVector(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Programs started without waiting that have not been reaped yet.
std::mutex s_StartedMutex;
std::vector<pid_t> s_Started;

void ReapEndedPrograms()
{
    std::vector<pid_t> running;
    for (const pid_t child : s_Started)
    {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == 0)
            running.push_back(child);
    }
    s_Started.swap(running);
}
// Waits for the child without a time limit; its wait status, -1 when it
// cannot be waited for.
int WaitForChild(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
    {
        if (errno != EINTR)
            return -1;
    }
    return status;
}

// Starts the program in the working directory (unless empty); with bSearch
// a name without '/' is looked up in PATH. False when it could not be
// started.
bool Spawn(const std::string& program, const std::string& workingDirectory, const std::vector<std::string>& arguments,
           bool bSearch, pid_t& child)
{
    if (program.empty())
        return false;
    SpawnActions actions;
    if (!actions.IsValid())
        return false;
    // The child changes its directory before the program starts; a directory
    // that does not exist fails the start.
    if (!workingDirectory.empty() &&
        posix_spawn_file_actions_addchdir_np(actions.Get(), workingDirectory.c_str()) != 0)
        return false;

    std::vector<char*> argv = ArgumentVector(program, arguments);
    const int iResult = bSearch ? posix_spawnp(&child, program.c_str(), actions.Get(), nullptr, argv.data(), environ)
                                : posix_spawn(&child, program.c_str(), actions.Get(), nullptr, argv.data(), environ);
    return iResult == 0;
}

// How often a wait for a program looks at the system's request to end the
// editor, and how long a program asked to end may take before it is killed.
constexpr int TERMINATION_POLL_MS = 50;
constexpr int TERMINATION_GRACE_MS = 500;

// Whether the child has ended, waiting at most the time for it to end.
bool AwaitChildEnd(int descriptor, pid_t child, int iMilliseconds)
{
    if (descriptor >= 0)
    {
        pollfd entry{descriptor, POLLIN, 0};
        const int iReady = poll(&entry, 1, iMilliseconds);
        return iReady > 0;
    }
    // Without a process descriptor: look, sleep a slice, look again.
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child)
        return true;
    const timespec slice{0, static_cast<long>(iMilliseconds) * 1000000L};
    nanosleep(&slice, nullptr);
    return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child;
}

// Waits for the child until it ends, or until the system asks the editor to
// end: then the child is asked to end as well (SIGTERM), and killed should
// it stay beyond a grace time. Its wait status, -1 when it cannot be waited
// for.
int WaitForChildUnlessTerminated(pid_t child)
{
    const int descriptor = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    int iAskedFor = -1;
    while (!AwaitChildEnd(descriptor, child, TERMINATION_POLL_MS))
    {
        if (iAskedFor < 0 && Qo_IsTerminationRequested())
        {
            kill(child, SIGTERM);
            iAskedFor = 0;
        }
        else if (iAskedFor >= 0 && (iAskedFor += TERMINATION_POLL_MS) >= TERMINATION_GRACE_MS)
        {
            kill(child, SIGKILL);
        }
    }
    if (descriptor >= 0)
        close(descriptor);
    return WaitForChild(child);
}

// Starts the program and waits for it; false when it could not be started
// (nothing starts while the system asks the editor to end), else the wait
// status.
bool SpawnAndWait(const std::string& program, const std::string& workingDirectory,
                const std::vector<std::string>& arguments, int& status)
{
    pid_t child = 0;
    if (Qo_IsTerminationRequested() || !Spawn(program, workingDirectory, arguments, true, child))
        return false;
    status = WaitForChildUnlessTerminated(child);
    return true;
}

// The programs of Qo_StartProgramIn that have not ended yet. Each has a
// watcher thread of its own that waits for it, so it is reaped as soon as
// it ends. Never destroyed: a watcher may still run while the process
// ends.
struct WatchedPrograms
{
    std::mutex mutex;
    std::condition_variable ended;
    unsigned uiRunning = 0;
};

WatchedPrograms& Watched()
{
    static WatchedPrograms* s_pWatched = new WatchedPrograms;
    return *s_pWatched;
}

void WatchUntilEnded(pid_t child)
{
    WaitForChild(child);
    WatchedPrograms& watched = Watched();
    const std::lock_guard<std::mutex> lock(watched.mutex);
    --watched.uiRunning;
    watched.ended.notify_all();
}
} // namespace

bool Qo_RunAndWait(const std::string& program, const std::string& workingDirectory,
                   const std::vector<std::string>& arguments)
{
    int status = 0;
    return SpawnAndWait(program, workingDirectory, arguments, status);
}

int Qo_RunAndWaitForExitCode(const std::string& program, const std::string& workingDirectory,
                             const std::vector<std::string>& arguments)
{
    int status = 0;
    if (!SpawnAndWait(program, workingDirectory, arguments, status) || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

bool Qo_StartProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    if (program.empty())
        return false;
    const std::lock_guard<std::mutex> lock(s_StartedMutex);
    ReapEndedPrograms();
    pid_t child = 0;
    if (!Spawn(program, std::string(), arguments, true, child))
        return false;
    s_Started.push_back(child);
    return true;
}

bool Qo_StartProgramIn(const std::string& program, const std::string& workingDirectory,
                       const std::vector<std::string>& arguments)
{
    pid_t child = 0;
    if (!Spawn(program, workingDirectory, arguments, false, child))
        return false;
    WatchedPrograms& watched = Watched();
    {
        const std::lock_guard<std::mutex> lock(watched.mutex);
        ++watched.uiRunning;
    }
    try
    {
        std::thread(WatchUntilEnded, child).detach();
    }
    catch (const std::system_error&)
    {
        // No thread to spare: the program is reaped with those of
        // Qo_StartProgram instead, on the next start.
        {
            const std::lock_guard<std::mutex> lock(watched.mutex);
            --watched.uiRunning;
            watched.ended.notify_all();
        }
        const std::lock_guard<std::mutex> lock(s_StartedMutex);
        s_Started.push_back(child);
    }
    return true;
}

void Qo_WaitForStartedPrograms()
{
    WatchedPrograms& watched = Watched();
    std::unique_lock<std::mutex> lock(watched.mutex);
    watched.ended.wait(lock, [&watched] { return watched.uiRunning == 0; });
}

bool Qo_OpenWithDefaultProgram(const std::string& target)
{
    return Qo_StartProgram("xdg-open", {target});
}

unsigned long Qo_GetProcessID()
{
    return static_cast<unsigned long>(::getpid());
}

std::string Qo_GetHostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof(name) - 1) != 0)
        return std::string();
    return std::string(name);
}

bool Qo_IsProcessRunning(unsigned long processID)
{
    const pid_t process = static_cast<pid_t>(processID);
    if (processID == 0 || static_cast<unsigned long>(process) != processID || process < 0)
        return false;
    // Signal 0 only asks; a process of another user refuses it, but runs.
    return ::kill(process, 0) == 0 || errno == EPERM;
}
