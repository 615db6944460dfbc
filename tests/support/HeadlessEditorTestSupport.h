#ifndef HEADLESSEDITORTESTSUPPORT_H
#define HEADLESSEDITORTESTSUPPORT_H

// The editor's window-less start-up for tests of the application object:
// a recording graphics back end, then the null font, sound and input back
// ends, the user settings and the image decoders of the command-line
// export's start-up. The test clock drives every wait of the main loop.
// Torn down as the program does, and the right-to-left mode (which the
// application object switches on) is put back.

#include "CGUIComponentRegistry.h"
#include "NStartup.h"
#include "Qo_TestClock.h"
#include "RecordingGfxWrap.h"
#include "ScopedRightToLeftMode.h"
#include "UserSettings.h"
#include "UserSettingsWin.h"

class HeadlessEditor
{
public:
    // The back end may be one of the test's own (taken over).
    explicit HeadlessEditor(RecordingGfxWrap* pGfx = nullptr)
        : m_RightToLeft(false), m_pGfx(pGfx != nullptr ? pGfx : new RecordingGfxWrap(320, 240))
    {
        NStartup::GetProgramServices().pCreateUserSettings = &qev::UserSettingsWin::CreateInstance;
        NStartup::InitConsole();
    }
    ~HeadlessEditor()
    {
        qev::UserSettings::DeleteInstance();
        NStartup::DeleteWrapperClasses();
        CGUIComponentRegistry::GetInstance()->DeleteImageLoader();
        NStartup::GetProgramServices() = NStartup::ProgramServices_t();
    }
    HeadlessEditor(const HeadlessEditor&) = delete;
    HeadlessEditor& operator=(const HeadlessEditor&) = delete;

    RecordingGfxWrap& Gfx() { return *m_pGfx; }
    Qo_TestClock& Clock() { return m_Clock; }

private:
    Qo_TestClock m_Clock;
    ScopedRightToLeftMode m_RightToLeft;
    // Owned by the registry.
    RecordingGfxWrap* m_pGfx;
};

#endif
