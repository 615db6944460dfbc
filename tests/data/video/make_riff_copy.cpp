// Writes the JPEG frames of a motion-JPEG AVI file into a new file of the
// tests' RIFF writer (tests/support/AviTestFile.h), laid out as the chunk
// walk must handle: an odd-sized JUNK chunk before "movi", a "rec " list
// that starts with another, a main header of 64 bytes and no index, so
// that the last frame ends the file. See README.md for the command.

#include "AviTestFile.h"

#include <fstream>
#include <iterator>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s SOURCE.avi TARGET.avi\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const Bytes_t source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<Bytes_t> frames = ReadFrameChunks(source);
    if (source.size() < 72 || frames.size() < 6)
    {
        std::fprintf(stderr, "%s: not a motion-JPEG AVI of at least 6 frames\n", argv[1]);
        return 1;
    }
    AviFileBuilder builder;
    builder.microsecondsPerFrame = ReadAvi32(source, 32);
    builder.width = ReadAvi32(source, 64);
    builder.height = ReadAvi32(source, 68);
    builder.mainHeaderSize = 64;
    builder.bWriteIndex = false;
    builder.AddBeforeMovi("JUNK", Bytes_t(13, 0));
    for (size_t i = 0; i < frames.size(); ++i)
    {
        // Frames 2 to 5 in a list whose first chunk is a list of frames 2
        // and 3.
        if (i == 2)
        {
            builder.BeginRecList();
            builder.BeginRecList();
        }
        builder.AddFrame(frames[i]);
        if (i == 3 || i == 5)
            builder.EndRecList();
    }
    const Bytes_t file = builder.Build();
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return out ? 0 : 1;
}
