#ifndef VELTRA_PLAYER_BUILD

#include "CGUIScriptedInput.h"

#include "CGUIComponentRegistry.h"
#include "CGUIConnectionHandler.h"
#include "CGUIEvent.h"
#include "CGUIGestureEvent.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "CGUITimer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

using Entry = CGUIScriptedInput::ScriptedInputEvent_t;
using EntryList = Qo_TListDoubleLinked<Entry>;

// The one script of the program. The cursor is the next entry to replay;
// null stands for no entry (at the start and after the last one).
struct ScriptState
{
    EntryList entries;
    EntryList::Node* pCursor = nullptr;
    CGUIInputMedia* pPreviousMedia = nullptr;
    CGUIInputMedia* pInstalled = nullptr;
    bool bRemovePlayed = false;
};

ScriptState& State()
{
    static ScriptState s_State;
    return s_State;
}

unsigned TimerTime()
{
    return CGUIComponentRegistry::GetInstance()->GetTimer()->GetTime();
}

CGUIEvent* MakeEvent(const Entry& entry)
{
    if (!entry.pointer)
        return new CGUIKeyboardEvent(entry.type, 0, entry.keyContent, entry.keyIdentifier);
    if (entry.type == CGUIEvent::GESTURE_SCALE)
        return new CGUIGestureEvent(0, entry.x, entry.y, entry.value, 0.0f, 0.0f);
    if (entry.type == CGUIEvent::MOUSE_WHEEL)
        return new CGUIMouseEvent(entry.type, entry.modifiers, entry.x, entry.y, false, false, entry.value);
    return new CGUIMouseEvent(entry.type, 0, entry.x, entry.y, false, false);
}

// start + trunc(offset), clamped to the 32-bit range. The offset is at
// most the distance of two 32-bit values, which a double holds exactly
// enough to truncate without undefined conversion.
int ScriptedMovePoint(int iStart, float fOffset)
{
    const double dPoint = static_cast<double>(iStart) + std::trunc(static_cast<double>(fOffset));
    return static_cast<int>(std::clamp(dPoint, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

} // namespace

CGUIScriptedInput::CGUIScriptedInput(unsigned uiInitialDelay)
    : CGUIInputMedia(false, false), m_uiCurrentDelay(uiInitialDelay), m_uiLastReplayTime(TimerTime())
{
}

CGUIScriptedInput::~CGUIScriptedInput()
{
    ScriptState& state = State();
    if (state.pInstalled != this)
        return;
    // Deleted while still installed (at shut-down rather than through
    // Uninstall): the media it stood in for goes with it, as nobody else
    // holds it any more.
    CGUIInputMedia* pPrevious = state.pPreviousMedia;
    state.pPreviousMedia = nullptr;
    state.pInstalled = nullptr;
    delete pPrevious;
}

void CGUIScriptedInput::Install(unsigned uiInitialDelay)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    ScriptState& state = State();
    state.pPreviousMedia = pRegistry->HasInputMedia() ? pRegistry->GetInputMedia() : nullptr;
    CGUIScriptedInput* pScripted = new CGUIScriptedInput(uiInitialDelay);
    ClearEvents();
    state.bRemovePlayed = false;
    state.pInstalled = pScripted;
    pRegistry->SetInputMedia(pScripted);
}

void CGUIScriptedInput::Uninstall()
{
    ScriptState& state = State();
    if (state.pPreviousMedia == nullptr)
        return;
    CGUIInputMedia* pPrevious = state.pPreviousMedia;
    // Forgotten first, so that the scripted input's destructor leaves it.
    state.pPreviousMedia = nullptr;
    state.pInstalled = nullptr;
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    pRegistry->DeleteInputMedia();
    pRegistry->SetInputMedia(pPrevious);
}

void CGUIScriptedInput::ClearEvents()
{
    State().entries.RemoveAll();
    State().pCursor = nullptr;
}

void CGUIScriptedInput::SetRemovePlayedEvents(bool bRemove)
{
    State().bRemovePlayed = bRemove;
}

const Qo_TListDoubleLinked<CGUIScriptedInput::ScriptedInputEvent_t>& CGUIScriptedInput::GetEvents()
{
    return State().entries;
}

void CGUIScriptedInput::AddEntry(const ScriptedInputEvent_t& entry, bool bPlayNext)
{
    ScriptState& state = State();
    if (!bPlayNext)
    {
        state.entries.AddAtEnd(entry);
        return;
    }
    ScriptedInputEvent_t next = entry;
    next.playNext = true;
    // Without a cursor the next pass starts at the front.
    if (state.pCursor == nullptr)
        state.entries.AddAtBegin(next);
    else
        state.pCursor = state.entries.InsertBefore(state.pCursor, next);
}

void CGUIScriptedInput::AddKeyboardEvent(const int& iType, const int& iKeyContent, const int& iKeyIdentifier,
                                         const unsigned& uiDelay, const bool& bPlayNext)
{
    ScriptedInputEvent_t entry;
    entry.type = iType;
    entry.keyContent = iKeyContent;
    entry.keyIdentifier = iKeyIdentifier;
    entry.delay = uiDelay;
    AddEntry(entry, bPlayNext);
}

void CGUIScriptedInput::AddMouseEvent(int iType, int iX, int iY, unsigned uiDelay, bool bPlayNext)
{
    ScriptedInputEvent_t entry;
    entry.type = iType;
    entry.x = iX;
    entry.y = iY;
    entry.pointer = true;
    entry.delay = uiDelay;
    AddEntry(entry, bPlayNext);
}

void CGUIScriptedInput::AddMouseMoveSequence(int iX1, int iY1, int iX2, int iY2, unsigned uiDuration,
                                             bool bButtonFlag, unsigned uiFinalDelay, bool bPlayNext)
{
    const unsigned uiSteps = uiDuration / 10;
    if (uiSteps == 0)
        return;
    // Entries inserted at the cursor replay in reverse, so a sequence played
    // next is generated from the end towards the start.
    const int iStartX = bPlayNext ? iX2 : iX1;
    const int iStartY = bPlayNext ? iY2 : iY1;
    const int iEndX = bPlayNext ? iX1 : iX2;
    const int iEndY = bPlayNext ? iY1 : iY2;
    // The ends may come from a remote client: the differences are taken in
    // 64 bits and the points kept inside the 32-bit range, so no end point
    // can overflow; within that range the points are the plain ones.
    const float fStepX =
        static_cast<float>(static_cast<int64_t>(iEndX) - iStartX) / static_cast<float>(uiSteps);
    const float fStepY =
        static_cast<float>(static_cast<int64_t>(iEndY) - iStartY) / static_cast<float>(uiSteps);
    for (unsigned i = 1; i <= uiSteps; ++i)
    {
        ScriptedInputEvent_t entry;
        entry.type = CGUIEvent::MOUSE_MOVE;
        entry.x = ScriptedMovePoint(iStartX, fStepX * static_cast<float>(i));
        entry.y = ScriptedMovePoint(iStartY, fStepY * static_cast<float>(i));
        entry.buttonFlags[0] = bButtonFlag ? 1 : 0;
        entry.pointer = true;
        entry.delay = i == uiSteps ? uiFinalDelay : 10;
        AddEntry(entry, bPlayNext);
    }
}

void CGUIScriptedInput::StoreEvents()
{
    ScriptState& state = State();
    // Real input goes first.
    if (state.pPreviousMedia != nullptr)
    {
        state.pPreviousMedia->StoreEvents();
        if (CGUIEvent* pReal = state.pPreviousMedia->TakeEvent())
        {
            StoreEvent(pReal);
            return;
        }
    }
    CGUIEvent* pEvent = nullptr;
    const unsigned uiNow = TimerTime();
    if (uiNow - m_uiLastReplayTime >= m_uiCurrentDelay)
    {
        if (state.pCursor == nullptr)
            state.pCursor = state.entries.GetFirstNode();
        if (state.pCursor != nullptr)
        {
            const ScriptedInputEvent_t entry = state.pCursor->m_Element;
            m_uiCurrentDelay = entry.delay;
            pEvent = MakeEvent(entry);
            EntryList::Node* pNext = state.pCursor->m_pNext;
            if (entry.playNext || state.bRemovePlayed)
                state.entries.RemoveNode(state.pCursor);
            state.pCursor = pNext;
            m_uiLastReplayTime = uiNow;
        }
    }
    StoreEvent(pEvent);
    // An idle script leaves the main loop waiting as it waits without one,
    // until an entry is due, real input comes or a device of the connection
    // handler (the remote control feeding the script) has bytes to move.
    if (pEvent == nullptr)
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        if (pRegistry->HasConnectionHandler() && pRegistry->GetConnectionHandler()->HasPendingWork())
            CGUIInputMedia::StopWaiting();
    }
}

Qo_UInt32 CGUIScriptedInput::GetTimeToNextEvent()
{
    if (State().entries.GetCount() == 0)
        return CGUIInputMedia::GetTimeToNextEvent();
    const unsigned uiElapsed = TimerTime() - m_uiLastReplayTime;
    return uiElapsed >= m_uiCurrentDelay ? 0 : m_uiCurrentDelay - uiElapsed;
}

void CGUIScriptedInput::StopWaiting()
{
    CGUIInputMedia::StopWaiting();
    if (State().pPreviousMedia != nullptr)
        State().pPreviousMedia->StopWaiting();
}

#endif // VELTRA_PLAYER_BUILD
