#ifndef CGUISCRIPTEDINPUT_H
#define CGUISCRIPTEDINPUT_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIInputMedia.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

// An input media that replays a list of timed, synthetic input entries while
// the real input (the media that was registered before) keeps working and
// goes first. The editor's remote control installs it and fills the list.
// The script state is one per program and lives on the GUI thread.
class CGUIScriptedInput : public CGUIInputMedia
{
public:
    // One script entry.
    struct ScriptedInputEvent_t
    {
        Qo_Int32 type = 0;
        Qo_Int32 keyIdentifier = 0;
        Qo_Int32 keyContent = 0;
        Qo_Int32 x = 0;
        Qo_Int32 y = 0;
        Qo_UByte buttonFlags[2] = {0, 0};
        Qo_UInt32 delay = 0;     // until the next entry's replay
        bool pointer = false;    // false: a keyboard entry
        bool playNext = false;   // inserted at the cursor; removed once replayed
        float value = 0.0f;      // wheel or scale delta
        Qo_Int32 modifiers = 0;  // wheel entries
    };

    // Registers a scripted input in place of the current input media, which
    // is kept (not deleted) and fed through.
    static void Install(unsigned uiInitialDelay);
    // Gives the previous media back; nothing when not installed.
    static void Uninstall();
    static void ClearEvents();
    static void SetRemovePlayedEvents(bool bRemove);
    static void AddKeyboardEvent(const int& iType, const int& iKeyContent, const int& iKeyIdentifier,
                                 const unsigned& uiDelay, const bool& bPlayNext);
    static void AddMouseEvent(int iType, int iX, int iY, unsigned uiDelay, bool bPlayNext);
    // A straight pointer move in steps of 10 ms.
    static void AddMouseMoveSequence(int iX1, int iY1, int iX2, int iY2, unsigned uiDuration, bool bButtonFlag,
                                     unsigned uiFinalDelay, bool bPlayNext);
    static const Qo_TListDoubleLinked<ScriptedInputEvent_t>& GetEvents();

    // Real input first, else the next entry when its time has come. Without
    // either the main loop waits as it does without a script, until an
    // entry is due or a device of the connection handler has work.
    void StoreEvents() override;
    Qo_UInt32 GetTimeToNextEvent() override;
    void StopWaiting() override;
    ~CGUIScriptedInput() override;

private:
    explicit CGUIScriptedInput(unsigned uiInitialDelay);

    static void AddEntry(const ScriptedInputEvent_t& entry, bool bPlayNext);

    unsigned m_uiCurrentDelay;
    unsigned m_uiLastReplayTime;
};

#endif // VELTRA_PLAYER_BUILD

#endif
