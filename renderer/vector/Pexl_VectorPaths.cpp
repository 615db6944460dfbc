#include "vector/Pexl_VectorPaths.h"

namespace {

bool g_enabled = true;

} // namespace

bool Pexl_VectorPaths::Enabled()
{
    return g_enabled;
}

void Pexl_VectorPaths::SetEnabled(bool enabled)
{
    g_enabled = enabled;
}
