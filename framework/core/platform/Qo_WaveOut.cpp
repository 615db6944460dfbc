/*
 * Plays sample buffers of several wave devices through one shared SDL output. Opening a device
 * creates a voice with its own converter and adds it to the mixer, which opens the output for the
 * first user and closes it after the last. SDL's audio thread then calls the mixer, which pulls
 * each queued voice through its converter, scales it by the process-wide volume and sums the
 * results. The device methods change a voice only under the output's lock, so a mix never sees a
 * half-made change.
 */
#include "Qo_WaveOut.h"

#include <SDL.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace
{
// Full volume on both channels.
std::atomic<Qo_UInt32> s_Volume{0xFFFFFFFFu};

// Starts the audio subsystem (counted by SDL, so every successful call is
// matched by one QuitAudio).
bool InitAudio()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        return true;
    // No real output could be started: the dummy output keeps sounds working.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// To be called once for each InitAudio that returned true, and not after a failed one.
void QuitAudio()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Holds the output's lock, which the audio thread holds while it mixes.
class OutputLock
{
public:
    // SDL knows the lock by the device number, so the number is kept: the same device must be
    // unlocked.
    explicit OutputLock(SDL_AudioDeviceID id) : m_ID(id) { SDL_LockAudioDevice(m_ID); }
    ~OutputLock() { SDL_UnlockAudioDevice(m_ID); }
    OutputLock(const OutputLock&) = delete;
    OutputLock& operator=(const OutputLock&) = delete;

private:
    SDL_AudioDeviceID m_ID;
};

// The mixer's output format: 16-bit stereo; the platform converts it to what
// the hardware takes.
constexpr int MIX_RATE = 44100;
constexpr Uint8 MIX_CHANNELS = 2;
// Counted in frames: 1024 at 44100 per second make about 23 ms a mix, and 1024 * 2 channels * 2
// bytes = 4096 bytes.
constexpr Uint16 MIX_SAMPLES = 1024;
// Source bytes handed to a converter at a time.
constexpr unsigned FEED_BYTES = 4096;
} // namespace

// One open device as the mixer sees it. The converter and frame size are set before the voice is
// added and then stay. A fresh voice is done and not in the queue, so the mixer passes over it
// until a Write.
struct Qo_WaveOut::Voice_t
{
    SDL_AudioStream* pStream = nullptr;
    unsigned frameBytes = 0;
    // Under the output's lock from here on.
    const Uint8* pData = nullptr;
    unsigned length = 0;
    unsigned position = 0;
    bool bInQueue = false;
    bool bDone = true;
    bool bPaused = false;
    bool bFlushed = false;
};

// The one platform output of the process and the devices mixed into it.
struct Qo_WaveOutMixer
{
    using Voice_t = Qo_WaveOut::Voice_t;

    static Qo_WaveOutMixer& Get()
    {
        static Qo_WaveOutMixer s_Mixer;
        return s_Mixer;
    }

    // Opens the output for its first user.
    bool Acquire()
    {
        // Guards the user count and the opening and closing. The audio thread never takes this
        // lock, so Release can wait for that thread while holding it.
        std::lock_guard<std::mutex> guard(m_UserLock);
        if (m_Users == 0)
        {
            if (!InitAudio())
                return false;
            SDL_AudioSpec wanted;
            SDL_zero(wanted);
            wanted.freq = MIX_RATE;
            wanted.format = AUDIO_S16SYS;
            wanted.channels = MIX_CHANNELS;
            wanted.samples = MIX_SAMPLES;
            wanted.callback = [](void* pUser, Uint8* pStream, int length) {
                static_cast<Qo_WaveOutMixer*>(pUser)->Mix(pStream, length);
            };
            wanted.userdata = this;
            SDL_AudioSpec obtained;
            // With no changes allowed, SDL converts for the hardware itself and the callback gets
            // the wanted format, which Mix relies on.
            m_Output = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
            if (m_Output == 0)
            {
                QuitAudio();
                return false;
            }
            // SDL opens a device paused; this starts the callbacks.
            SDL_PauseAudioDevice(m_Output, 0);
        }
        ++m_Users;
        return true;
    }

    // Closes the output when its last user leaves.
    void Release()
    {
        std::lock_guard<std::mutex> guard(m_UserLock);
        if (m_Users == 0 || --m_Users != 0)
            return;
        // Waits for the audio thread to finish its last mix.
        SDL_CloseAudioDevice(m_Output);
        m_Output = 0;
        QuitAudio();
    }

    // Steady for a caller that has an open device, since its place in the user count keeps the
    // output open.
    SDL_AudioDeviceID GetOutput() const { return m_Output; }

    void Add(Voice_t* pVoice)
    {
        // The push may move the vector's memory while the audio thread would be walking it, hence
        // the lock.
        OutputLock lock(m_Output);
        m_Voices.push_back(pVoice);
    }

    void Remove(Voice_t* pVoice)
    {
        // Once this returns, no mix can reach the voice any more, so the caller may free it.
        OutputLock lock(m_Output);
        for (size_t i = 0; i < m_Voices.size(); ++i)
        {
            if (m_Voices[i] == pVoice)
            {
                m_Voices.erase(m_Voices.begin() + static_cast<long>(i));
                break;
            }
        }
    }

private:
    // Runs on the audio thread with the output's lock held.
    void Mix(Uint8* pOut, int length)
    {
        const unsigned bytes = length > 0 ? static_cast<unsigned>(length) : 0;
        const unsigned samples = bytes / sizeof(Sint16);
        // Starting from zero gives silence wherever no voice adds samples; the whole output block
        // is written below.
        m_Sum.assign(samples, 0);
        m_Converted.resize(bytes);
        const Qo_UInt32 volume = s_Volume;
        // The low word is the left channel, the high word the right. With volume 0x80004000 a
        // sample of 10000 becomes 10000 * 16384 / 65535 = 2500 on the left and 5000 on the right;
        // 0xFFFF leaves it unchanged. The 64-bit factors keep the product from overflowing.
        const Qo_Int64 factors[2] = {volume & 0xFFFFu, volume >> 16};
        for (Voice_t* pVoice : m_Voices)
        {
            if (!pVoice->bInQueue || pVoice->bPaused)
                continue;
            Feed(*pVoice, bytes);
            const int got = SDL_AudioStreamGet(pVoice->pStream, m_Converted.data(), static_cast<int>(bytes));
            const unsigned gotSamples = got > 0 ? static_cast<unsigned>(got) / sizeof(Sint16) : 0;
            const Sint16* pSamples = reinterpret_cast<const Sint16*>(m_Converted.data());
            for (unsigned i = 0; i < gotSamples; ++i)
                m_Sum[i] += static_cast<Qo_Int32>(pSamples[i] * factors[i % 2] / 0xFFFF);
            // Using up the source is not enough: the converter may still hold samples for the next
            // mix. Done means that the last samples were mixed, which is before they are heard.
            if (pVoice->position >= pVoice->length && SDL_AudioStreamAvailable(pVoice->pStream) == 0)
            {
                pVoice->bInQueue = false;
                pVoice->bDone = true;
            }
        }
        Sint16* pMixed = reinterpret_cast<Sint16*>(pOut);
        for (unsigned i = 0; i < samples; ++i)
        {
            const Qo_Int32 sum = m_Sum[i];
            // Clipped, not wrapped: 30000 + 20000 gives 32767.
            pMixed[i] = static_cast<Sint16>(sum > 32767 ? 32767 : (sum < -32768 ? -32768 : sum));
        }
    }

    // Hands source samples to the voice's converter until it holds what one
    // mix needs or the buffer is used up.
    static void Feed(Voice_t& voice, unsigned needed)
    {
        while (voice.position < voice.length && SDL_AudioStreamAvailable(voice.pStream) < static_cast<int>(needed))
        {
            const unsigned left = voice.length - voice.position;
            // For 6-byte frames a full chunk shrinks from 4096 to 4092 bytes. With 10 bytes left
            // and 4-byte frames, 8 are handed over and the next round finds a chunk of 0.
            unsigned chunk = left < FEED_BYTES ? left : FEED_BYTES;
            // Only whole frames can be converted; a cut last frame is dropped.
            chunk -= chunk % voice.frameBytes;
            if (chunk == 0 || SDL_AudioStreamPut(voice.pStream, voice.pData + voice.position, static_cast<int>(chunk)) != 0)
            {
                // Jumping to the end lets the voice finish; otherwise it would stay in the queue
                // forever.
                voice.position = voice.length;
                break;
            }
            voice.position += chunk;
        }
        if (voice.position >= voice.length && !voice.bFlushed)
        {
            // The converter gives out what it still keeps for its filters.
            SDL_AudioStreamFlush(voice.pStream);
            voice.bFlushed = true;
        }
    }

    std::mutex m_UserLock;
    unsigned m_Users = 0;
    SDL_AudioDeviceID m_Output = 0;
    std::vector<Voice_t*> m_Voices;
    // Audio thread only.
    std::vector<Qo_Int32> m_Sum;
    std::vector<Uint8> m_Converted;
};

unsigned Qo_WaveOut::GetDeviceCount()
{
    if (!InitAudio())
        return 0;
    const int count = SDL_GetNumAudioDevices(0);
    QuitAudio();
    // An output that lists no devices still has its default one.
    return count > 0 ? static_cast<unsigned>(count) : 1;
}

Qo_WaveOut::Qo_WaveOut() : m_pVoice(nullptr)
{
}

Qo_WaveOut::~Qo_WaveOut()
{
    Close();
}

bool Qo_WaveOut::Open(unsigned device, const Qo_WaveFormat_t& format)
{
    // The upper bounds fit the casts below: the channel count goes into a Uint8 and the rate into
    // an int.
    if (IsOpen() || format.formatTag != 1 || format.channels == 0 || format.channels > 255 ||
        format.samplesPerSec == 0 || format.samplesPerSec > 0x7FFFFFFFu)
        return false;
    SDL_AudioFormat sourceFormat = 0;
    switch (format.bitsPerSample)
    {
    case 8:
        sourceFormat = AUDIO_U8;
        break;
    case 16:
        sourceFormat = AUDIO_S16LSB;
        break;
    case 32:
        sourceFormat = AUDIO_S32LSB;
        break;
    default:
        return false;
    }
    // The number is only checked against the count; the sound goes to the shared default output.
    if (device >= GetDeviceCount())
        return false;

    SDL_AudioStream* pStream =
        SDL_NewAudioStream(sourceFormat, static_cast<Uint8>(format.channels), static_cast<int>(format.samplesPerSec),
                           AUDIO_S16SYS, MIX_CHANNELS, MIX_RATE);
    if (pStream == nullptr)
        return false;
    Qo_WaveOutMixer& mixer = Qo_WaveOutMixer::Get();
    if (!mixer.Acquire())
    {
        SDL_FreeAudioStream(pStream);
        return false;
    }
    Voice_t* pVoice = new Voice_t;
    pVoice->pStream = pStream;
    // For 16-bit stereo this is 2 * 2 = 4. The largest possible, 255 * 4 = 1020, still fits into
    // one feed chunk.
    pVoice->frameBytes = format.channels * (format.bitsPerSample / 8u);
    mixer.Add(pVoice);
    m_pVoice = pVoice;
    return true;
}

void Qo_WaveOut::Close()
{
    if (!IsOpen())
        return;
    Qo_WaveOutMixer& mixer = Qo_WaveOutMixer::Get();
    // The order matters: the voice leaves the mix before its converter is freed, and the output is
    // released last because Remove needs it for its lock.
    mixer.Remove(m_pVoice);
    SDL_FreeAudioStream(m_pVoice->pStream);
    delete m_pVoice;
    m_pVoice = nullptr;
    mixer.Release();
}

bool Qo_WaveOut::Write(const void* pData, unsigned length)
{
    if (!IsOpen())
        return false;
    OutputLock lock(Qo_WaveOutMixer::Get().GetOutput());
    // One buffer at a time: the next is refused until this one is mixed to its end or Reset drops
    // it.
    if (m_pVoice->bInQueue)
        return false;
    // The samples are not copied, so the caller must keep them until IsDone, Reset or Close. A
    // null or empty buffer is accepted and done at once. A paused device stays paused.
    m_pVoice->pData = static_cast<const Uint8*>(pData);
    m_pVoice->length = pData != nullptr ? length : 0;
    m_pVoice->position = 0;
    m_pVoice->bFlushed = false;
    m_pVoice->bInQueue = m_pVoice->length > 0;
    m_pVoice->bDone = m_pVoice->length == 0;
    // Drops what the converter may keep of an earlier buffer, so that it does not sound at the
    // start of this one.
    SDL_AudioStreamClear(m_pVoice->pStream);
    return true;
}

bool Qo_WaveOut::Pause()
{
    if (!IsOpen())
        return false;
    OutputLock lock(Qo_WaveOutMixer::Get().GetOutput());
    m_pVoice->bPaused = true;
    return true;
}

bool Qo_WaveOut::Restart()
{
    if (!IsOpen())
        return false;
    OutputLock lock(Qo_WaveOutMixer::Get().GetOutput());
    m_pVoice->bPaused = false;
    return true;
}

bool Qo_WaveOut::Reset()
{
    if (!IsOpen())
        return false;
    OutputLock lock(Qo_WaveOutMixer::Get().GetOutput());
    // The buffer is given up and counts as done, so the caller may free it after this returns. The
    // pause ends too.
    m_pVoice->pData = nullptr;
    m_pVoice->length = 0;
    m_pVoice->position = 0;
    m_pVoice->bInQueue = false;
    m_pVoice->bDone = true;
    m_pVoice->bPaused = false;
    SDL_AudioStreamClear(m_pVoice->pStream);
    return true;
}

bool Qo_WaveOut::IsInQueue() const
{
    if (!IsOpen())
        return false;
    OutputLock lock(Qo_WaveOutMixer::Get().GetOutput());
    return m_pVoice->bInQueue;
}

bool Qo_WaveOut::IsDone() const
{
    if (!IsOpen())
        return true;
    OutputLock lock(Qo_WaveOutMixer::Get().GetOutput());
    return m_pVoice->bDone;
}

unsigned Qo_WaveOut::GetPosition() const
{
    if (!IsOpen())
        return 0;
    OutputLock lock(Qo_WaveOutMixer::Get().GetOutput());
    // Counts source bytes handed to the converter, so it runs ahead of what is heard and starts
    // again at 0 with each Write.
    return m_pVoice->position;
}

bool Qo_WaveOut::SetVolume(Qo_UInt32 volume)
{
    if (!IsOpen())
        return false;
    // Shared by all devices of the process. Being atomic it needs no output lock, and a mix reads
    // it once, so a change takes effect from the next mix.
    s_Volume = volume;
    return true;
}

bool Qo_WaveOut::GetVolume(Qo_UInt32& volume) const
{
    if (!IsOpen())
        return false;
    volume = s_Volume;
    return true;
}
