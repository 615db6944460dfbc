/*
 * Passes fixed settings to CGfxEnv and identifies itself as the null environment.
 */
#include "CGfxEnvNull.h"

CGfxEnvNull::CGfxEnvNull() : CGfxEnv(SURFACE_MEMORY, 0x2000000u, 0, 0, 1, nullptr, false)
{
}

CGfxEnvNull::~CGfxEnvNull() = default;

bool CGfxEnvNull::IsNullEnvironment()
{
    return true;
}
