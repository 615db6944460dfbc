#ifndef CSNDWRAPWIN_H
#define CSNDWRAPWIN_H

#include "CGUIWavLoader.h"
#include "CSndWrap.h"
#include "Qo_TArray.h"
#include "Qo_WaveOut.h"

// The sound back end on the platform's wave-out devices: uncompressed PCM
// sounds read from RIFF/WAVE files, each loaded sound with a device of its
// own that plays its one buffer. Every failure is logged with "ERROR: " and
// leaves the slot as it was; nothing is thrown. GUI thread only: the state
// of a playing sound is polled, never called back.
class CSndWrapWin : public CSndWrap
{
public:
    // Registers a new back end unless the registry holds one.
    static void CreateInstance();

    CSndWrapWin();
    // Unloads every sound.
    ~CSndWrapWin() override;

    unsigned char GetVolume() override;
    bool PauseSnd(const unsigned& id) override;
    bool Play(const unsigned& id, unsigned flags) override;
    bool ResumeSnd(const unsigned& id) override;
    bool SetVolume(unsigned char percent) override;
    bool StopSnd(const unsigned& id) override;
    // A larger count adds empty slots; a smaller one keeps the table.
    bool SetSoundCount(unsigned count) override;
    void LoadSnd(const Qo_String& file, const unsigned& id, unsigned device) override;
    void UnloadSnd(const unsigned& id) override;

    bool IsLoaded(unsigned id) const;
    // The sound's buffer is queued (also while it is paused).
    bool IsPlaying(unsigned id) const;
    bool IsPaused(unsigned id) const;
    // Bytes of the sound played since its last start.
    unsigned GetPlayPosition(unsigned id) const;

private:
    struct SoundEntry_t
    {
        bool bPaused = false;
        // The samples with their format and whether they are owned.
        WavSound_t samples;
        Qo_WaveOut device;
    };

    // The loaded entry of an ID below the count, else null after the log
    // line of the operation.
    SoundEntry_t* FindLoaded(unsigned id, const char* operation, const char* notLoadedOperation);
    bool CheckID(unsigned id, const char* operation) const;
    SoundEntry_t* FirstLoaded() const;
    // Stops and closes the slot's device, frees its samples and empties it.
    void FreeEntry(unsigned index);
    // Polls until the device no longer plays (done) or no longer holds the
    // buffer (in queue).
    static void WaitUntilDone(const Qo_WaveOut& device);
    static void WaitWhileQueued(const Qo_WaveOut& device);

    Qo_TArray<SoundEntry_t*> m_Sounds;
};

#endif
