#ifndef QO_PROCESS_H
#define QO_PROCESS_H

// Running other programs. A program is started directly with its argument
// list, never through a shell, so no text of the arguments can change what is
// run. Texts cross as UTF-8.

#include <string>
#include <vector>

// Starts the program (a name without '/' is looked up in PATH) with the
// arguments, in the working directory unless that is empty, and waits
// without a time limit until it ends. When the system asks the editor to
// end meanwhile (Qo_IsTerminationRequested), the program is asked to end
// too and killed should it stay half a second longer; while such a request
// is in force nothing is started. False when it could not be started; then
// nothing ran. The program's own exit status does not count.
bool Qo_RunAndWait(const std::string& program, const std::string& workingDirectory,
                   const std::vector<std::string>& arguments);
// The same, and the program's exit code: -1 when it could not be started or
// did not end by itself (a signal ended it).
int Qo_RunAndWaitForExitCode(const std::string& program, const std::string& workingDirectory,
                             const std::vector<std::string>& arguments);

// Starts the program with the arguments and returns at once; the program
// runs on by itself. False when it could not be started. Programs started
// earlier that have ended are reaped on the next call, so none lingers.
bool Qo_StartProgram(const std::string& program, const std::vector<std::string>& arguments);

// Starts the program at that path (not looked up in PATH) with the
// arguments, in the working directory unless that is empty, and returns at
// once: the program runs on by itself, and a watcher reaps it the moment it
// ends, so it never lingers as a zombie. False when it could not be started
// (no such program, not executable, no such working directory); then
// nothing runs.
bool Qo_StartProgramIn(const std::string& program, const std::string& workingDirectory,
                       const std::vector<std::string>& arguments);
// Waits without a time limit until every program that Qo_StartProgramIn
// started has ended and was reaped.
void Qo_WaitForStartedPrograms();

// Opens the target (a file or an address) with the user's default program
// for it: "xdg-open" with the target as its one argument. False when the
// opener could not be started.
bool Qo_OpenWithDefaultProgram(const std::string& target);

// This process's number, as the system gives it.
unsigned long Qo_GetProcessID();
// The machine's name, empty when the system gives none.
std::string Qo_GetHostName();
// Whether a process of that number runs on this machine (one of another
// user counts too; a process that has ended and was not reaped yet as well).
bool Qo_IsProcessRunning(unsigned long processID);

#endif
