#ifndef CSNDWRAP_H
#define CSNDWRAP_H

class Qo_String;

// The framework's sound back end: sounds are loaded into numbered slots (the
// resource manager's sound IDs, each below the sound count) and played,
// paused, resumed and stopped by ID. The slot order of the virtual
// operations is part of the interface.
class CSndWrap
{
public:
    // Play flags.
    enum PlayFlags_t : unsigned
    {
        // Value 1 in the low two bits: return only when the sound is done.
        PLAY_SYNCHRONOUS = 1,
        // A sound that is playing is waited for (a paused one is stopped).
        PLAY_WAIT_WHILE_PLAYING = 4,
        // A sound that is playing is left alone and true is returned.
        PLAY_KEEP_PLAYING = 8,
        // Whether the sound is playing does not matter (overrides 4 and 8).
        PLAY_IGNORE_PLAYING = 16
    };

    // The built-in sound IDs of the build: the standard ones and 0.
#ifdef VELTRA_PLAYER_BUILD
    static constexpr unsigned DEFAULT_SOUND_COUNT = 1;
#else
    static constexpr unsigned DEFAULT_SOUND_COUNT = 3;
#endif

    CSndWrap();
    CSndWrap(const CSndWrap&) = delete;
    CSndWrap& operator=(const CSndWrap&) = delete;

    // Percent of the full volume.
    virtual unsigned char GetVolume() = 0;
    virtual bool PauseSnd(const unsigned& id) = 0;
    virtual bool Play(const unsigned& id, unsigned flags) = 0;
    virtual bool ResumeSnd(const unsigned& id) = 0;
    virtual bool SetVolume(unsigned char percent) = 0;
    virtual bool StopSnd(const unsigned& id) = 0;
    virtual unsigned GetSoundCount();
    virtual ~CSndWrap();
    // False here: a back end without a table of its own keeps its count.
    virtual bool SetSoundCount(unsigned count);
    virtual void LoadSnd(const Qo_String& file, const unsigned& id, unsigned device) = 0;
    virtual void UnloadSnd(const unsigned& id) = 0;

protected:
    unsigned m_uiSoundCount;
};

#endif
