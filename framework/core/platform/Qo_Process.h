#ifndef QO_PROCESS_H
#define QO_PROCESS_H

// Running other programs. A program is started directly with its argument
// list, never through a shell, so no text of the arguments can change what is
// run. Texts cross as UTF-8.

#include <string>
#include <vector>

// Starts the program (a name without '/' is looked up in PATH) with the
// arguments, in the working directory unless that is empty, and waits
// without a time limit until it ends. False when it could not be started;
// then nothing ran. The program's own exit status does not count.
bool Qo_RunAndWait(const std::string& program, const std::string& workingDirectory,
                   const std::vector<std::string>& arguments);

#endif
