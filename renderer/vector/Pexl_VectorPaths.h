#pragma once

// Whether the drawing calls run the vector kernels of the format pairs that have one (inner loops that do
// the same integer arithmetic on several pixels at once), or every pixel through the per-pixel code those
// kernels are measured against. Both give the same bytes; the per-pixel code is the reference the tests
// compare the kernels with. On by default; the choice is process-wide and read once a call, from the GUI
// thread like every drawing call.
class Pexl_VectorPaths {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
};
