#ifndef CGFXENVNULL_H
#define CGFXENVNULL_H

#include "CGfxEnv.h"

// The environment without a window: memory surfaces of the 16-bit format,
// size 0 by 0, one buffer, not resizable. The registry creates it when a
// program asks for an environment that it never registered (for example the
// command-line export).
class CGfxEnvNull : public CGfxEnv
{
public:
    CGfxEnvNull();
    ~CGfxEnvNull() override;

    bool IsNullEnvironment() override;
};

#endif
