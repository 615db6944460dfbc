// The main of the fuzz targets built without libFuzzer: the first argument names the target, and
// every file named after it, and every file in every folder named there, runs through that target
// once. CTest replays the committed corpora this way in both builds, so a mended finding stays mended.

#include "FuzzReplayEntries.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& path)
{
    if (!std::filesystem::is_directory(path))
        return {path};
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(path))
    {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s TARGET FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    const FuzzReplayEntry_t* pEntry = FUZZ_REPLAY_ENTRIES;
    while (pEntry->pName != nullptr && std::string(pEntry->pName) != argv[1])
        ++pEntry;
    if (pEntry->pName == nullptr)
    {
        std::fprintf(stderr, "unknown target '%s'; this program replays:", argv[1]);
        for (const FuzzReplayEntry_t* pKnown = FUZZ_REPLAY_ENTRIES; pKnown->pName != nullptr; ++pKnown)
            std::fprintf(stderr, " %s", pKnown->pName);
        std::fprintf(stderr, "\n");
        return 2;
    }
    size_t count = 0;
    for (int i = 2; i < argc; ++i)
    {
        for (const std::filesystem::path& file : InputsOf(argv[i]))
        {
            std::ifstream stream(file, std::ios::binary);
            if (!stream)
            {
                std::fprintf(stderr, "cannot read %s\n", file.c_str());
                return 1;
            }
            const std::vector<char> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
            // A block of exactly the input's size, as libFuzzer gives it, so that the sanitizer sees any
            // read past the end.
            std::unique_ptr<uint8_t[]> data(new uint8_t[bytes.size()]);
            std::copy(bytes.begin(), bytes.end(), data.get());
            std::fprintf(stderr, "replaying %s\n", file.c_str());
            pEntry->pRun(data.get(), bytes.size());
            ++count;
        }
    }
    std::fprintf(stderr, "replayed %zu inputs\n", count);
    // An empty corpus would pass without testing anything.
    return count > 0 ? 0 : 1;
}
