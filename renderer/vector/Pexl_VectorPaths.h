#pragma once

#include <cstdint>

// Which vector kernels the drawing calls run for the format pairs that have them (inner loops that do
// the same integer arithmetic on several pixels at once), or whether every pixel goes through the
// per-pixel code those kernels are measured against. All give the same bytes; the per-pixel code is the
// reference the tests compare the kernels with. The kernels are built for SSE2, which every x86-64
// processor has, and some also for AVX2, chosen at run time where the processor has it; other builds
// have none. By default the widest unit the processor has is used. The choice is process-wide and read
// from the GUI thread, like every drawing call.
class Pexl_VectorPaths {
public:
    // Narrowest first.
    enum class Unit : uint8_t { None, SSE2, AVX2 };

    // The widest unit the kernels may use now.
    static Unit Widest();
    // Limits the kernels to the unit (None: the per-pixel code everywhere); a unit the processor or the
    // build lacks gives the widest one it has.
    static void Limit(Unit unit);
    // The widest unit the processor and the build have.
    static Unit Available();

    static bool Enabled() { return Widest() != Unit::None; }
    // Whether the kernels of the unit are to run.
    static bool Uses(Unit unit) { return Widest() >= unit; }
};
