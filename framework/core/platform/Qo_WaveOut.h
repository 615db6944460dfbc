#ifndef QO_WAVEOUT_H
#define QO_WAVEOUT_H

// A wave-out device: one output stream of uncompressed PCM samples in the
// format it was opened with, fed one buffer at a time. The buffer is played
// on the platform's audio thread; its state (queued, done) is polled.
//
// All devices of the process play through one platform output, into which
// each device's samples are converted and mixed; so any number of devices
// can be open, also on outputs that allow a program one stream only.
// Without a usable audio device the platform's dummy output is used, which
// takes the samples at the real pace and plays them into nothing, so that
// sounds load and run anyway.
//
// The volume is the process's wave-out volume, as on the platform whose
// interface this follows: it is set and read through any open device and
// applies to all of them. Its low 16 bits are the left channel, the high 16
// bits the right one, 0xFFFF each being full volume.

#include "Qo_Types.h"

struct Qo_WaveFormat_t
{
    Qo_UInt16 formatTag = 0;
    Qo_UInt16 channels = 0;
    Qo_UInt32 samplesPerSec = 0;
    Qo_UInt32 avgBytesPerSec = 0;
    Qo_UInt16 blockAlign = 0;
    Qo_UInt16 bitsPerSample = 0;
};

class Qo_WaveOut
{
public:
    // The number of output devices; 0 when there is no audio at all.
    static unsigned GetDeviceCount();

    Qo_WaveOut();
    // Closes the device.
    ~Qo_WaveOut();
    Qo_WaveOut(const Qo_WaveOut&) = delete;
    Qo_WaveOut& operator=(const Qo_WaveOut&) = delete;

    // Any device below the device count (all of them play on the mixer's
    // output). PCM only, with 8, 16 or 32 bits per sample; false for anything
    // the platform cannot play.
    bool Open(unsigned device, const Qo_WaveFormat_t& format);
    void Close();
    bool IsOpen() const { return m_pVoice != nullptr; }

    // Queues the buffer (not copied: it must stay valid until the device is
    // done with it or reset). False when the device is closed or still
    // holds a buffer. A paused device keeps the buffer until Restart.
    bool Write(const void* pData, unsigned length);
    bool Pause();
    bool Restart();
    // Drops the buffer (which counts as done), rewinds and ends a pause.
    bool Reset();

    // The buffer is queued and not yet played out.
    bool IsInQueue() const;
    // The last buffer was played out or dropped.
    bool IsDone() const;
    // Bytes of the buffer played so far.
    unsigned GetPosition() const;

    bool SetVolume(Qo_UInt32 volume);
    bool GetVolume(Qo_UInt32& volume) const;

private:
    // The device's state on the mixer, shared with the audio thread.
    struct Voice_t;
    friend struct Qo_WaveOutMixer;

    Voice_t* m_pVoice;
};

#endif
