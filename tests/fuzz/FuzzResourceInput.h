#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input served to the framework's readers as they meet their files in the console mode (the
// command-line export): through the resource-file handler, as the packed resource of the given name.
// Names that the input itself holds never reach the disk: the handler looks in the packed table first
// and on disk below a folder that does not exist.
class FuzzResourceInput
{
public:
    // The console mode's start-up (null back ends, the image decoders) with a log without sinks; the
    // environment variable VELTRA_FUZZ_LOG=1 adds the standard-output sink, for looking at a finding.
    // The first input runs it; run again after the image loader was deleted, it registers a fresh set
    // of decoders.
    static void StartConsoleMode();

    FuzzResourceInput(const uint8_t* data, size_t size, const char* name);
    // Closes whatever the reader left open and forgets the packed table.
    ~FuzzResourceInput();
    FuzzResourceInput(const FuzzResourceInput&) = delete;
    FuzzResourceInput& operator=(const FuzzResourceInput&) = delete;

private:
    static bool s_bStarted;
};
