#ifndef CSNDWRAPNULL_H
#define CSNDWRAPNULL_H

// Only the editor runs without a window.
#ifndef VELTRA_PLAYER_BUILD

#include "CSndWrap.h"

// The sound back end of runs without a window (the editor's command-line
// export): nothing is loaded or played, every playing operation reports
// false and the volume is 0. The sound count can be set, so that sound lists
// of any size can be registered.
class CSndWrapNull : public CSndWrap
{
public:
    CSndWrapNull();
    ~CSndWrapNull() override;

    unsigned char GetVolume() override;
    bool PauseSnd(const unsigned& id) override;
    bool Play(const unsigned& id, unsigned flags) override;
    bool ResumeSnd(const unsigned& id) override;
    bool SetVolume(unsigned char percent) override;
    bool StopSnd(const unsigned& id) override;
    // Stores the count; always true.
    bool SetSoundCount(unsigned count) override;
    void LoadSnd(const Qo_String& file, const unsigned& id, unsigned device) override;
    void UnloadSnd(const unsigned& id) override;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CSNDWRAPNULL_H
