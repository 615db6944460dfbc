#include "CGfxEnvNull.h"

CGfxEnvNull::CGfxEnvNull() : CGfxEnv(1, 0x2000000u, 0, 0, 1, nullptr, false)
{
}

CGfxEnvNull::~CGfxEnvNull() = default;
