#include "Qo_Process.h"

#include <cerrno>
#include <mutex>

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
// Starts the program and waits for it; false when it could not be started,
// else the wait status.
bool SpawnAndWait(const std::string& program, const std::string& workingDirectory,
                const std::vector<std::string>& arguments, int& status)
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
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), actions.Get(), nullptr, argv.data(), environ) != 0)
        return false;
    status = 0;
    while (waitpid(child, &status, 0) < 0)
    {
        if (errno != EINTR)
        {
            status = -1;
            break;
        }
    }
    return true;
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
    std::vector<char*> argv = ArgumentVector(program, arguments);
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    s_Started.push_back(child);
    return true;
}

bool Qo_OpenWithDefaultProgram(const std::string& target)
{
    return Qo_StartProgram("xdg-open", {target});
}
