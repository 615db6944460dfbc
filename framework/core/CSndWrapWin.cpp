/*
 * Plays WAV sounds, with a wave-out device and samples of its own for each loaded slot of
 * m_Sounds. LoadSnd fills an empty slot, Play stops the device and writes the samples to it, and
 * UnloadSnd or the destructor releases both. A null slot means not loaded. IDs are checked against
 * m_uiSoundCount as well as the table size, because the table does not shrink when the count does.
 */
#include "CSndWrapWin.h"

#include "CGUIComponentRegistry.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "Qo_Clock.h"
#include "Qo_String.h"

#include <new>

namespace
{
constexpr unsigned FULL_VOLUME = 0xFFFF;
} // namespace

void CSndWrapWin::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (!pRegistry->HasSndWrap())
        pRegistry->SetSndWrap(new (std::nothrow) CSndWrapWin());
}

CSndWrapWin::CSndWrapWin()
{
    m_Sounds.SetSize(m_uiSoundCount, false);
    for (unsigned i = 0; i < m_uiSoundCount; ++i)
        m_Sounds[i] = nullptr;
}

CSndWrapWin::~CSndWrapWin()
{
    // Also the slots above a reduced count: their devices and samples are
    // still held.
    for (unsigned i = 0; i < m_Sounds.GetSize(); ++i)
        FreeEntry(i);
}

void CSndWrapWin::FreeEntry(unsigned index)
{
    SoundEntry_t* pEntry = m_Sounds[index];
    if (pEntry == nullptr)
        return;
    m_Sounds[index] = nullptr;
    // The device plays from the samples, so it is stopped and closed before they are released.
    pEntry->device.Reset();
    pEntry->device.Close();
    CGUIWavLoader::Free(pEntry->samples);
    delete pEntry;
}

bool CSndWrapWin::CheckID(unsigned id, const char* operation) const
{
    // With 10 slots and a count reduced to 4, ID 6 is refused although its slot exists.
    if (id < m_uiSoundCount && id < m_Sounds.GetSize())
        return true;
    LogError(Qo_String("CSndWrapWin::") + operation + ": Invalid sound ID " + Qo_String(id) + ".\n");
    return false;
}

// Takes two operation names because the message for a bad ID and the one for an empty slot can
// name different operations.
CSndWrapWin::SoundEntry_t* CSndWrapWin::FindLoaded(unsigned id, const char* operation, const char* notLoadedOperation)
{
    if (!CheckID(id, operation))
        return nullptr;
    SoundEntry_t* pEntry = m_Sounds[id];
    if (pEntry == nullptr)
        LogError(Qo_String("CSndWrapWin::") + notLoadedOperation + ": Sound with ID " + Qo_String(id) +
                 " not loaded.\n");
    return pEntry;
}

CSndWrapWin::SoundEntry_t* CSndWrapWin::FirstLoaded() const
{
    for (unsigned i = 0; i < m_uiSoundCount && i < m_Sounds.GetSize(); ++i)
    {
        if (m_Sounds[i] != nullptr)
            return m_Sounds[i];
    }
    return nullptr;
}

bool CSndWrapWin::IsLoaded(unsigned id) const
{
    // The same limits as in CheckID, but without a log line, so that state queries stay silent.
    return id < m_uiSoundCount && id < m_Sounds.GetSize() && m_Sounds[id] != nullptr;
}

bool CSndWrapWin::IsPlaying(unsigned id) const
{
    return IsLoaded(id) && m_Sounds[id]->device.IsInQueue();
}

bool CSndWrapWin::IsPaused(unsigned id) const
{
    return IsLoaded(id) && m_Sounds[id]->bPaused;
}

unsigned CSndWrapWin::GetPlayPosition(unsigned id) const
{
    return IsLoaded(id) ? m_Sounds[id]->device.GetPosition() : 0;
}

void CSndWrapWin::WaitUntilDone(const Qo_WaveOut& device)
{
    while (!device.IsDone())
        Qo_Wait(1, false);
}

void CSndWrapWin::WaitWhileQueued(const Qo_WaveOut& device)
{
    while (device.IsInQueue())
        Qo_Wait(1, false);
}

void CSndWrapWin::LoadSnd(const Qo_String& file, const unsigned& id, unsigned device)
{
    // A loaded slot is not replaced and nothing is logged; the sound must be unloaded first.
    if (!CheckID(id, "LoadSnd") || m_Sounds[id] != nullptr)
        return;
    if (Qo_WaveOut::GetDeviceCount() < device)
    {
        LogError(Qo_String("CSndWrapWin::LoadSnd: Invalid device ID ") + Qo_String(device) + " .\n");
        return;
    }
    WavSound_t samples;
    if (!CGUIWavLoader::Load(file, samples))
    {
        LogError(Qo_String("CSndWrapWin::LoadSnd: Could not load sound '") + file + "'.\n");
        return;
    }
    // Tag 1 is uncompressed PCM. The loader leaves this check to its caller, so the samples are
    // already held and must be freed on refusal.
    if (samples.format.formatTag != 1)
    {
        LogError(Qo_String("CSndWrapWin::LoadSnd: Invalid wave format ") +
                 Qo_String(static_cast<unsigned>(samples.format.formatTag)) + ".\n");
        CGUIWavLoader::Free(samples);
        return;
    }
    SoundEntry_t* pEntry = new SoundEntry_t;
    if (!pEntry->device.Open(device, samples.format))
    {
        LogError("CSndWrapWin::LoadSnd: Could not open device.\n");
        delete pEntry;
        CGUIWavLoader::Free(samples);
        return;
    }
    // The copy takes over the sample buffer, which is why the local record is not freed on this
    // path.
    pEntry->samples = samples;
    pEntry->bPaused = false;
    m_Sounds[id] = pEntry;
}

void CSndWrapWin::UnloadSnd(const unsigned& id)
{
    // A sound above a reduced count cannot be unloaded by ID until the count is raised again.
    if (CheckID(id, "UnloadSnd"))
        FreeEntry(id);
}

bool CSndWrapWin::Play(const unsigned& id, unsigned flags)
{
    SoundEntry_t* pEntry = FindLoaded(id, "Play", "Play");
    if (pEntry == nullptr)
        return false;
    // Flags 5 (4 and 1) wait for the running sound, then play this one and return when it is done.
    if ((flags & PLAY_IGNORE_PLAYING) == 0 && pEntry->device.IsInQueue())
    {
        if ((flags & PLAY_WAIT_WHILE_PLAYING) != 0)
        {
            // A paused sound would never finish.
            if (pEntry->bPaused)
                StopSnd(id);
            WaitWhileQueued(pEntry->device);
        }
        if ((flags & PLAY_KEEP_PLAYING) != 0 && pEntry->device.IsInQueue())
            return true;
    }
    // Stopping first empties the device's queue and ends a pause, so the samples start from the
    // beginning.
    if (!StopSnd(id) || !pEntry->device.Write(pEntry->samples.pData, pEntry->samples.length))
        return false;
    if ((flags & 3u) == PLAY_SYNCHRONOUS)
        WaitUntilDone(pEntry->device);
    pEntry->bPaused = false;
    return true;
}

bool CSndWrapWin::PauseSnd(const unsigned& id)
{
    SoundEntry_t* pEntry = FindLoaded(id, "PauseSnd", "PauseSnd");
    if (pEntry == nullptr || !pEntry->device.Pause())
        return false;
    // Set only after the device has really paused, since Play uses the flag to avoid waiting for a
    // sound that cannot end.
    pEntry->bPaused = true;
    return true;
}

bool CSndWrapWin::ResumeSnd(const unsigned& id)
{
    // The message names Play, as it always has.
    SoundEntry_t* pEntry = FindLoaded(id, "ResumeSnd", "Play");
    if (pEntry == nullptr || !pEntry->device.Restart())
        return false;
    pEntry->bPaused = false;
    return true;
}

bool CSndWrapWin::StopSnd(const unsigned& id)
{
    SoundEntry_t* pEntry = FindLoaded(id, "StopSnd", "Play");
    if (pEntry == nullptr || !pEntry->device.Reset())
        return false;
    pEntry->bPaused = false;
    return true;
}

bool CSndWrapWin::SetVolume(unsigned char percent)
{
    if (percent > 100)
    {
        LogError("CSndWrapWin::SetVolume: Sound level has to be between 0% and 100%.\n");
        return false;
    }
    // The volume is reached through an open device, so at least one sound must be loaded.
    SoundEntry_t* pEntry = FirstLoaded();
    if (pEntry == nullptr)
    {
        LogError("CSndWrapWin::SetVolume: No sound loaded.\n");
        return false;
    }
    // Rounded to the nearest step, the same value for both channels.
    const Qo_UInt32 level = (static_cast<Qo_UInt32>(percent) * FULL_VOLUME + 50) / 100;
    // 50 percent gives (50 * 65535 + 50) / 100 = 32768, or 0x80008000 for both channels.
    return pEntry->device.SetVolume(level | (level << 16));
}

unsigned char CSndWrapWin::GetVolume()
{
    SoundEntry_t* pEntry = FirstLoaded();
    if (pEntry == nullptr)
    {
        LogError("CSndWrapWin::GetVolume: No sound loaded.\n");
        return 0;
    }
    Qo_UInt32 volume = 0;
    if (!pEntry->device.GetVolume(volume))
        return 0;
    // Only the high word is read. Adding half the divisor rounds to the nearest percent, so 0x8000
    // gives 50 again.
    const Qo_UInt32 right = volume >> 16;
    return static_cast<unsigned char>((right * 100 + FULL_VOLUME / 2) / FULL_VOLUME);
}

bool CSndWrapWin::SetSoundCount(unsigned count)
{
    // Grows the table only. A smaller count hides the upper sounds without releasing them, and a
    // larger one later makes them reachable again.
    if (count > m_Sounds.GetSize())
    {
        const unsigned oldSize = m_Sounds.GetSize();
        m_Sounds.SetSize(count, true);
        // Only the new slots are cleared; the old ones still own their entries.
        for (unsigned i = oldSize; i < count; ++i)
            m_Sounds[i] = nullptr;
    }
    m_uiSoundCount = count;
    return true;
}
