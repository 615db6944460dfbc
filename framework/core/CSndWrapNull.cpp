/*
 * Answers sound calls without using a device: loading and unloading do nothing and playing
 * operations fail. Only SetSoundCount has an effect, storing the count that the inherited
 * GetSoundCount returns. The player build leaves this code out.
 */
#include "CSndWrapNull.h"

#ifndef VELTRA_PLAYER_BUILD

CSndWrapNull::CSndWrapNull() = default;

CSndWrapNull::~CSndWrapNull() = default;

unsigned char CSndWrapNull::GetVolume() { return 0; }
bool CSndWrapNull::PauseSnd(const unsigned&) { return false; }
bool CSndWrapNull::Play(const unsigned&, unsigned) { return false; }
bool CSndWrapNull::ResumeSnd(const unsigned&) { return false; }
bool CSndWrapNull::SetVolume(unsigned char) { return false; }
bool CSndWrapNull::StopSnd(const unsigned&) { return false; }

bool CSndWrapNull::SetSoundCount(unsigned count)
{
    m_uiSoundCount = count;
    return true;
}

void CSndWrapNull::LoadSnd(const Qo_String&, const unsigned&, unsigned) {}
void CSndWrapNull::UnloadSnd(const unsigned&) {}

#endif // VELTRA_PLAYER_BUILD
