// The player program: runs an exported project in a window through the
// software renderer until its main loop quits.
#include "CRavelrunStartup.h"
#include "Qo_String.h"

#include <vector>

int main(int argc, char** argv)
{
    std::vector<Qo_String> arguments;
    arguments.reserve(static_cast<size_t>(argc > 0 ? argc : 0));
    for (int i = 0; i < argc; ++i)
        arguments.emplace_back(argv[i], 0, Qo_String::ENCODING_UTF8);
    return NRavelrun::CRavelrunStartup::RunProgram(arguments);
}
