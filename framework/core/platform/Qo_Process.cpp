#include "Qo_Process.h"

#include <cerrno>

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
} // namespace

bool Qo_RunAndWait(const std::string& program, const std::string& workingDirectory,
                   const std::vector<std::string>& arguments)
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

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), actions.Get(), nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
    {
        if (errno != EINTR)
            break;
    }
    return true;
}
