/*
 * Starts the sound count at the build's default and refuses changes.
 */
#include "CSndWrap.h"

CSndWrap::CSndWrap() : m_uiSoundCount(DEFAULT_SOUND_COUNT)
{
}

CSndWrap::~CSndWrap()
{
}

unsigned CSndWrap::GetSoundCount()
{
    return m_uiSoundCount;
}

bool CSndWrap::SetSoundCount(unsigned)
{
    return false;
}
