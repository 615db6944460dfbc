/*
 * Checks a sound back end that keeps WAV sounds in slots addressed by ID and plays, pauses,
 * resumes and stops them. The fixture writes one long and one short sound to a temporary resource
 * folder and collects the log, because most refusals are told apart by their log line. Each
 * fixture test has a back end of its own; the last test works with the one held by the registry. A
 * slot has to be loaded before it can be played, and it must be unloaded before it takes another
 * sound.
 */
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUITrace.h"
#include "CSndWrapWin.h"
#include "LogCapture.h"
#include "TempResourceFolder.h"
#include "WavTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// These play on SDL's dummy audio output, which takes the samples at the
// real pace: a sound of 30 s stays playing for the whole test, a sound of a
// few samples is done after the device's first buffer.
namespace
{

// 240000 samples.
constexpr unsigned LONG_SOUND = 30 * 8000;

class CSndWrapWinTest : public ::testing::Test
{
protected:
    CSndWrapWinTest()
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log);
        // The additional LIST chunk makes the loader pass over a chunk it does not need in each
        // test that uses the long sound.
        m_Folder.Write("long.wav", wav::Pcm8(LONG_SOUND, wav::Chunk("LIST", "INFOISFT\x05\0\0\0test\0")));
        m_Folder.Write("short.wav", wav::Pcm8(100));
    }
    ~CSndWrapWinTest() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log); }

    void LoadLong(unsigned id = 0)
    {
        m_Sound.LoadSnd(Qo_String("long.wav"), id, 0);
        // A fatal failure in a helper ends the helper alone and the calling test runs on. The last
        // log line is printed to tell why the load failed.
        ASSERT_TRUE(m_Sound.IsLoaded(id)) << (m_Log.lines.empty() ? "" : m_Log.lines.back());
    }

    LogCapture m_Log;
    TempResourceFolder m_Folder;
    // Declared last and so destroyed first, while the folder with its files still exists.
    CSndWrapWin m_Sound;
};

TEST_F(CSndWrapWinTest, ALoadedSoundTakesTheVolumeItIsGiven)
{
    EXPECT_EQ(m_Sound.GetSoundCount(), 3u);
    LoadLong(1);
    EXPECT_TRUE(m_Log.lines.empty());

    struct Case
    {
        unsigned char percent;
        unsigned char read;
    };
    // 1 and 99 would reveal a loss if the percentage were rounded on its way to the device's scale
    // and back.
    const Case cases[] = {{50, 50}, {0, 0}, {1, 1}, {99, 99}, {100, 100}};
    for (const Case& c : cases)
    {
        EXPECT_TRUE(m_Sound.SetVolume(c.percent)) << int(c.percent);
        EXPECT_EQ(m_Sound.GetVolume(), c.read) << int(c.percent);
    }
    EXPECT_FALSE(m_Sound.SetVolume(101));
    ASSERT_EQ(m_Log.lines.size(), 1u);
    EXPECT_EQ(m_Log.lines[0], "ERROR: CSndWrapWin::SetVolume: Sound level has to be between 0% and 100%.\n");
    // The refused 101 leaves the volume at the last value of the table.
    EXPECT_EQ(m_Sound.GetVolume(), 100);
}

TEST_F(CSndWrapWinTest, WithoutASoundTheVolumeCannotBeReachedAndIDsAreChecked)
{
    // The volume is reached through a loaded sound, so with empty slots it cannot be set and reads
    // as 0.
    EXPECT_FALSE(m_Sound.SetVolume(50));
    EXPECT_EQ(m_Sound.GetVolume(), 0);

    struct Case
    {
        const char* name;
        std::function<bool()> call;
        std::string log;
    };
    CSndWrapWin& s = m_Sound;
    // There are three slots, so 3 is the first invalid ID. LoadSnd and UnloadSnd return nothing;
    // their lambdas return false to fit the common check. The ID 4000000000 does not fit a signed
    // 32-bit number and must still be logged as it was given.
    const Case cases[] = {
        {"Play not loaded", [&] { return s.Play(1, 0); }, "CSndWrapWin::Play: Sound with ID 1 not loaded.\n"},
        {"PauseSnd not loaded", [&] { return s.PauseSnd(1); }, "CSndWrapWin::PauseSnd: Sound with ID 1 not loaded.\n"},
        {"ResumeSnd not loaded", [&] { return s.ResumeSnd(1); }, "CSndWrapWin::Play: Sound with ID 1 not loaded.\n"},
        {"StopSnd not loaded", [&] { return s.StopSnd(1); }, "CSndWrapWin::Play: Sound with ID 1 not loaded.\n"},
        {"Play beyond the count", [&] { return s.Play(3, 0); }, "CSndWrapWin::Play: Invalid sound ID 3.\n"},
        {"PauseSnd beyond the count", [&] { return s.PauseSnd(7); }, "CSndWrapWin::PauseSnd: Invalid sound ID 7.\n"},
        {"ResumeSnd beyond the count", [&] { return s.ResumeSnd(3); }, "CSndWrapWin::ResumeSnd: Invalid sound ID 3.\n"},
        {"StopSnd beyond the count", [&] { return s.StopSnd(3); }, "CSndWrapWin::StopSnd: Invalid sound ID 3.\n"},
        {"LoadSnd beyond the count", [&] { s.LoadSnd(Qo_String("long.wav"), 3, 0); return false; },
         "CSndWrapWin::LoadSnd: Invalid sound ID 3.\n"},
        {"UnloadSnd beyond the count", [&] { s.UnloadSnd(4000000000u); return false; },
         "CSndWrapWin::UnloadSnd: Invalid sound ID 4000000000.\n"},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_FALSE(c.call()) << c.name;
        ASSERT_EQ(m_Log.lines.size(), 1u) << c.name;
        EXPECT_EQ(m_Log.lines[0], "ERROR: " + c.log) << c.name;
    }
    m_Log.lines.clear();
    // Unloading an empty slot with a valid ID is no error and logs nothing.
    m_Sound.UnloadSnd(1);
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CSndWrapWinTest, SoundsThatCannotBePlayedLeaveTheSlotEmpty)
{
    using namespace wav;
    m_Folder.Write("float.wav", File(Chunk("fmt ", Format(3, 1, 8000, 32)) + Chunk("data", "abcd")));
    m_Folder.Write("24bit.wav", File(Chunk("fmt ", Format(1, 1, 8000, 24)) + Chunk("data", "abc")));
    struct Case
    {
        const char* file;
        unsigned device;
        std::string log;
    };
    // The cases fail at different stages: format tag 3 is refused by its number, whereas 24-bit
    // samples carry the accepted tag 1 and fail when the device is opened. The last case pairs a
    // good file with a device that does not exist.
    const Case cases[] = {
        {"float.wav", 0, "CSndWrapWin::LoadSnd: Invalid wave format 3.\n"},
        {"24bit.wav", 0, "CSndWrapWin::LoadSnd: Could not open device.\n"},
        {"missing.wav", 0, "CSndWrapWin::LoadSnd: Could not load sound 'missing.wav'.\n"},
        {"long.wav", 1000, "CSndWrapWin::LoadSnd: Invalid device ID 1000 .\n"},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        // The cases share slot 0. This works because each refusal leaves it empty; a load into an
        // occupied slot would be ignored.
        m_Sound.LoadSnd(Qo_String(c.file), 0, c.device);
        EXPECT_FALSE(m_Sound.IsLoaded(0)) << c.file;
        ASSERT_FALSE(m_Log.lines.empty()) << c.file;
        // Looks at the last line, since other lines may be logged ahead of the back end's own.
        EXPECT_EQ(m_Log.lines.back(), "ERROR: " + c.log) << c.file;
    }
}

TEST_F(CSndWrapWinTest, LoadingAnIDTwiceKeepsTheFirstSound)
{
    LoadLong(0);
    m_Sound.LoadSnd(Qo_String("missing.wav"), 0, 0);
    // The missing file is not reported, which shows that an occupied slot is left alone before the
    // file is looked for.
    EXPECT_TRUE(m_Log.lines.empty());
    EXPECT_TRUE(m_Sound.IsLoaded(0));
    m_Sound.UnloadSnd(0);
    EXPECT_FALSE(m_Sound.IsLoaded(0));
}

TEST_F(CSndWrapWinTest, ASoundPlaysPausesResumesAndStops)
{
    LoadLong(0);
    ASSERT_TRUE(m_Sound.Play(0, 0));
    EXPECT_TRUE(m_Sound.IsPlaying(0));
    EXPECT_FALSE(m_Sound.IsPaused(0));

    ASSERT_TRUE(m_Sound.PauseSnd(0));
    EXPECT_TRUE(m_Sound.IsPaused(0));
    // A paused sound still holds its buffer.
    EXPECT_TRUE(m_Sound.IsPlaying(0));

    ASSERT_TRUE(m_Sound.ResumeSnd(0));
    EXPECT_FALSE(m_Sound.IsPaused(0));
    EXPECT_TRUE(m_Sound.IsPlaying(0));

    ASSERT_TRUE(m_Sound.StopSnd(0));
    EXPECT_FALSE(m_Sound.IsPlaying(0));
    // Stopping rewinds the sound, unlike a pause.
    EXPECT_EQ(m_Sound.GetPlayPosition(0), 0u);
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CSndWrapWinTest, ThePlayFlagsDecideWhatHappensToAPlayingSound)
{
    LoadLong(0);
    ASSERT_TRUE(m_Sound.Play(0, 0));
    ASSERT_TRUE(m_Sound.PauseSnd(0));
    // Read while the sound is paused, so it cannot move on and the later comparison can be exact.
    const unsigned position = m_Sound.GetPlayPosition(0);

    // Keep playing: nothing changes, the pause included.
    EXPECT_TRUE(m_Sound.Play(0, CSndWrap::PLAY_KEEP_PLAYING));
    EXPECT_TRUE(m_Sound.IsPaused(0));
    EXPECT_EQ(m_Sound.GetPlayPosition(0), position);

    // Ignoring the state restarts the sound.
    EXPECT_TRUE(m_Sound.Play(0, CSndWrap::PLAY_KEEP_PLAYING | CSndWrap::PLAY_IGNORE_PLAYING));
    EXPECT_FALSE(m_Sound.IsPaused(0));
    EXPECT_TRUE(m_Sound.IsPlaying(0));

    // Waiting for a paused sound stops it first, so the wait ends.
    ASSERT_TRUE(m_Sound.PauseSnd(0));
    EXPECT_TRUE(m_Sound.Play(0, CSndWrap::PLAY_WAIT_WHILE_PLAYING));
    EXPECT_FALSE(m_Sound.IsPaused(0));
    EXPECT_TRUE(m_Sound.IsPlaying(0));
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CSndWrapWinTest, ASynchronousPlayReturnsWhenTheSoundIsDone)
{
    m_Sound.LoadSnd(Qo_String("short.wav"), 2, 0);
    ASSERT_TRUE(m_Sound.IsLoaded(2));
    EXPECT_TRUE(m_Sound.Play(2, CSndWrap::PLAY_SYNCHRONOUS));
    EXPECT_FALSE(m_Sound.IsPlaying(2));
    // The sound is at its end, not rewound: it has 100 samples of one byte each.
    EXPECT_EQ(m_Sound.GetPlayPosition(2), 100u);
}

TEST_F(CSndWrapWinTest, SoundsOfDifferentFormatsPlayAtTheSameTime)
{
    using namespace wav;
    LoadLong(0);
    m_Folder.Write("stereo.wav", File(Chunk("fmt ", Format(1, 2, 44100, 16)) + Chunk("data", std::string(400, '\0'))));
    m_Sound.LoadSnd(Qo_String("stereo.wav"), 1, 0);
    ASSERT_TRUE(m_Sound.IsLoaded(1));
    ASSERT_TRUE(m_Sound.Play(0, 0));
    // Returns when the short stereo sound is done. The long sound must still be playing then, so
    // neither the wait nor the second format may disturb it.
    EXPECT_TRUE(m_Sound.Play(1, CSndWrap::PLAY_SYNCHRONOUS));
    // The position counts bytes, not sample frames: at 4 bytes a frame, these 400 bytes are only
    // 100 frames.
    EXPECT_EQ(m_Sound.GetPlayPosition(1), 400u);
    EXPECT_TRUE(m_Sound.IsPlaying(0));
}

TEST_F(CSndWrapWinTest, TheSoundCountGrowsTheTableAndAShrinkKeepsIt)
{
    EXPECT_TRUE(m_Sound.SetSoundCount(5));
    EXPECT_EQ(m_Sound.GetSoundCount(), 5u);
    LoadLong(4);
    LoadLong(2);
    // Sounds 2 and 4 now lie beyond the count. They can no longer be reached, but they are not
    // unloaded.
    EXPECT_TRUE(m_Sound.SetSoundCount(2));
    EXPECT_FALSE(m_Sound.IsLoaded(4));
    EXPECT_FALSE(m_Sound.Play(2, 0));
    // Sounds beyond the count no longer serve the volume.
    EXPECT_FALSE(m_Sound.SetVolume(10));
    EXPECT_TRUE(m_Sound.SetSoundCount(5));
    // Sound 4 is back without another load, so the shrink had merely hidden it.
    EXPECT_TRUE(m_Sound.IsLoaded(4));
    // A shrunk table is released whole when the back end goes.
    EXPECT_TRUE(m_Sound.SetSoundCount(1));
}

TEST(CSndWrapWinRegistry, TheBackEndIsRegisteredOnceAndNeverCreatedByTheRegistry)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // Starts from an empty registry. Asking for the back end must then throw and must not create
    // one on the way.
    pRegistry->DeleteSndWrap();
    EXPECT_THROW(pRegistry->GetSndWrap(), CGUIException);
    EXPECT_FALSE(pRegistry->HasSndWrap());

    CSndWrapWin::CreateInstance();
    CSndWrap* pSound = pRegistry->GetSndWrap();
    ASSERT_NE(dynamic_cast<CSndWrapWin*>(pSound), nullptr);
    EXPECT_EQ(pSound->GetSoundCount(), 3u);
    CSndWrapWin::CreateInstance();
    // The same pointer shows that the second CreateInstance kept the registered back end, so
    // pointers to it stay valid.
    EXPECT_EQ(pRegistry->GetSndWrap(), pSound);
    // DeleteAll spares the sound back end; it takes DeleteSndWrap to remove it.
    pRegistry->DeleteAll();
    EXPECT_EQ(pRegistry->GetSndWrap(), pSound);
    pRegistry->DeleteSndWrap();
    EXPECT_FALSE(pRegistry->HasSndWrap());
}

} // namespace
