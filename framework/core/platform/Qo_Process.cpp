#include "Qo_Process.h"

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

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

// Starts the program and waits for it; false when it could not be started,
// else the wait status.
bool SpawnAndWait(const std::string& program, const std::string& workingDirectory,
                const std::vector<std::string>& arguments, int& status)
{
    pid_t child = 0;
    if (!Spawn(program, workingDirectory, arguments, true, child))
        return false;
    status = WaitForChild(child);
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
