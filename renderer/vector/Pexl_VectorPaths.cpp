/*
 * Probes the processor on first use and keeps the result beside an adjustable limit, both in one
 * process-wide object that the queries read and Limit changes.
 */
#include "vector/Pexl_VectorPaths.h"

#include "vector/Pexl_Lanes16.h"

namespace {

Pexl_VectorPaths::Unit Detect()
{
#if defined(PEXL_AVX2_KERNELS)
    // The detection may run before the run-time library's own constructors.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? Pexl_VectorPaths::Unit::AVX2 : Pexl_VectorPaths::Unit::SSE2;
#elif defined(__SSE2__)
    return Pexl_VectorPaths::Unit::SSE2;
#else
    return Pexl_VectorPaths::Unit::None;
#endif
}

struct Units {
    Pexl_VectorPaths::Unit available;
    Pexl_VectorPaths::Unit widest;
};

// Detected on first use, whenever that is.
Units& Current()
{
    static Units units{Detect(), Detect()};
    return units;
}

} // namespace

Pexl_VectorPaths::Unit Pexl_VectorPaths::Widest()
{
    return Current().widest;
}

void Pexl_VectorPaths::Limit(Unit unit)
{
    Units& units = Current();
    // Compares with the detected unit, not the current limit, so a later call can raise what an
    // earlier one lowered; AVX2 asked for where only SSE2 was detected gives SSE2.
    units.widest = unit < units.available ? unit : units.available;
}

Pexl_VectorPaths::Unit Pexl_VectorPaths::Available()
{
    return Current().available;
}
