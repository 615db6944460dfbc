#ifndef CGUINULLINPUT_H
#define CGUINULLINPUT_H

// Only the editor runs without a window.
#ifndef VELTRA_PLAYER_BUILD

#include "CGUIInputMedia.h"

// The input media of runs without a window (the editor's command-line
// export): there is no platform input to fetch and no queue. GetEvent hands
// out only an event stored into the media's single slot and otherwise waits
// its full timeout, since nothing can end the wait early.
class CGUINullInput : public CGUIInputMedia
{
public:
    CGUINullInput();
    ~CGUINullInput() override;

    void StoreEvents() override;
    void StopWaiting() override;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUINULLINPUT_H
