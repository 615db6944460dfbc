#ifndef CGFXENVNULL_H
#define CGFXENVNULL_H

#include "CGfxEnv.h"

// The environment without a window: a 16-bit memory mode of size 0 by 0.
// The registry creates it when a program asks for an environment that it
// never registered (for example the command-line export).
class CGfxEnvNull : public CGfxEnv
{
public:
    CGfxEnvNull();
    ~CGfxEnvNull() override;
};

#endif
