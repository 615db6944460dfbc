/*
 * Runs the GUI as a loop of turns and ties the registry's services to the lifetime of one root
 * object. A turn waits for input, dispatches it, lets commands, timers, data changes and
 * connections do their work, redraws, and then works out how long the next turn may wait. The run
 * flag and that timeout are shared by the whole process, as is the pointer to the single instance.
 * Dialog loading and directional focus movement work on the same object tree.
 */
#include "CGUI.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIConnectionHandler.h"
#include "CGUIDataPool.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIInputMedia.h"
#include "CGUIPointerOverlay.h"
#include "CGUIProfiler.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIText.h"
#include "CGUITimer.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"

#include <atomic>
#include <memory>

namespace
{
// Set as the constructor's last step and cleared by the destructor, so it is null while no root
// object is in use.
CGUI* s_pGUIInstance = nullptr;
// Read by other threads (IsRunning) while the GUI thread ends the loop.
std::atomic<unsigned char> s_RunFlag{0};
// The wait handed to the input media at the start of the next turn.
Qo_UInt32 s_CurrentTimeout = 0;

const Qo_UInt32 VERSION_MAJOR = 2;
const Qo_UInt32 VERSION_MINOR = 6;
const Qo_UInt32 VERSION_BUILD = 7285;

// Runs one step of a turn so that whatever it throws is logged with the
// step's message and the turn goes on.
template <typename Step>
void Guarded(const char* message, Step step)
{
    try
    {
        step();
    }
    catch (...)
    {
        LogError(message);
    }
}
}

CGUI::CGUI(const float& fX, const float& fY, const float& fWidth, const float& fHeight,
           const ObjectHandle_t& objectID)
    : CGUICompositeObject(nullptr, fX, fY, fWidth, fHeight, objectID)
{
    // Tested before this body touches shared state, so a refused second instance leaves the first
    // one's run flag and text settings alone. Because the constructor throws, ~CGUI does not run
    // for the refused object and cannot tear down the services the first one uses.
    if (s_pGUIInstance != nullptr)
    {
        LogError("Trying to create a second instance of CGUI!\n");
        throw CGUIException();
    }
    CGUIObject::ResetFocusCycleState();
    s_RunFlag = 0;
    CGUIText::SetHyphenString("-");
    CGUIText::SetEllipsisString("...");
    CGUIDataPool::Init();
    s_pGUIInstance = this;
}

CGUI::~CGUI()
{
    // Children go first, while the registry's services still exist; whatever the base class
    // destructor does runs only after DeleteAll.
    DeleteChildren();
    if (s_pGUIInstance == this)
    {
        s_pGUIInstance = nullptr;
    }
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    pRegistry->GetCommandHandler()->RemoveAllCommands();
    if (pRegistry->HasGfxWrap())
    {
        pRegistry->GetGfxWrap()->DeleteAllBitmapPlanes();
    }
    pRegistry->GetResourceManager()->FreeAllResources();
    pRegistry->GetResourceFileHandler()->ReleaseAll();
    CGUIFileSysWrapWin::GetInstance()->ClearDrives();
    pRegistry->DeleteConnectionHandler();
    CGUIDataPool::Shutdown();
    pRegistry->DeleteAll();
    delete m_pPointerOverlay;
    m_pPointerOverlay = nullptr;
}

CGUI* CGUI::GetInstance()
{
    return s_pGUIInstance;
}

bool CGUI::IsRunning()
{
    return s_RunFlag != 0;
}

Qo_UInt32 CGUI::GetCurrentTimeout()
{
    return s_CurrentTimeout;
}

void CGUI::Quit()
{
    // Only clears the flag: the turn in progress continues to its end, and Run sees the change
    // before it starts another.
    s_RunFlag = 0;
}

void CGUI::QuitUnattended()
{
    CGUI::Quit();
}

void CGUI::ObjectDestroyed(CGUIObject* /*pObject*/)
{
}

void CGUI::CallApplicationAPI(const Qo_String& /*apiName*/, const Qo_String& /*parameter*/)
{
}

CGUI::NestedLoadGuard::NestedLoadGuard(CGUI& app, const Qo_String& name)
    : m_rNames(app.m_LoadingDialogs), m_bRefused(false)
{
    // The list belongs to the CGUI object, so nested loads see the names of the loads around them.
    // If A loads B and B asks for A again, the list holds A and B and the second A is refused; a
    // different name is let through.
    for (const Qo_String& loading : m_rNames)
    {
        if (loading == name)
        {
            m_bRefused = true;
            CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", "recursion detected.\n", "", "");
            return;
        }
    }
    m_rNames.push_back(name);
}

CGUI::NestedLoadGuard::~NestedLoadGuard()
{
    // A refused guard added nothing, so popping here would remove the name of an outer load that
    // is still running. Guards end in reverse order, which makes the last name this guard's own.
    if (!m_bRefused)
        m_rNames.pop_back();
}

// Returns a dialog that the caller then owns, or null when the load is refused, fails or throws.
// The flag is set to false on every path and the last parameter is left untouched.
CGUICompositeObject* CGUI::LoadDialog(const Qo_String& fileName, bool& bOutFlag, int& /*iOutValue*/)
{
    bOutFlag = false;
    const NestedLoadGuard guard(*this, fileName);
    if (guard.IsRefused())
        return nullptr;
    try
    {
        CGUIFactoryManager* pFactoryManager = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
        // The reader is current while it exists; the unique_ptr pops it again
        // whatever the load does.
        std::unique_ptr<CGUIStreamReader> pReader;
        if (pFactoryManager->GetStreamingMode() == 0)
        {
            pReader.reset(new CGUIStreamReaderXML());
        }
        else
        {
            pReader.reset(new CGUIStreamReaderBinary());
        }
        std::unique_ptr<CGUIObject> pDialog(pFactoryManager->LoadDialogFromFile(fileName));
        if (pDialog == nullptr)
        {
            return nullptr;
        }
        // A dialog file may hold a plain object at its top; only a composite
        // can be a dialog.
        auto* pComposite = dynamic_cast<CGUICompositeObject*>(pDialog.get());
        // Ownership is given up only for a composite. A plain object is deleted when the block
        // ends, and control falls through to the error message below.
        if (pComposite != nullptr)
        {
            pDialog.release();
            return pComposite;
        }
    }
    catch (...)
    {
    }
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
        "ERROR: ", Qo_String("could not load dialog '") + fileName + "'.\n", "", "");
    return nullptr;
}

bool CGUI::Run()
{
    // Exceptions from the unguarded steps of RunOnce leave this loop as well.
    s_RunFlag = 1;
    while (s_RunFlag != 0)
    {
        RunOnce();
    }
    return s_RunFlag != 0;
}

bool CGUI::RunOnce()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // Set here too, so RunOnce also works when called without Run; a false result then means that
    // the flag was cleared during this turn.
    s_RunFlag = 1;
    CGUIProfiler* pProfiler = pRegistry->GetProfiler();
    pProfiler->FrameStart();

    // Owned by this turn from here on, also when an unguarded step throws.
    std::unique_ptr<CGUIEvent> pEvent(pRegistry->GetInputMedia()->GetEvent(s_CurrentTimeout));
    pProfiler->InputWaitEnd();

    // Stays 0 until the turn has computed a new value, so if an unguarded step throws, the next
    // turn does not wait on an outdated timeout.
    s_CurrentTimeout = 0;
    CGUITimer* pTimer = pRegistry->GetTimer();
    // Taken after the input wait, so that idle time does not count as work.
    const Qo_UInt32 uiStart = pTimer->GetTime();

    // The dispatch runs without an event too: it repairs the focus and
    // checks for long presses.
    Guarded("CGUI::RunOnce: Caught an exception during event handling.\n",
            [&] { pRegistry->GetEventHandler()->HandleEvent(pEvent.get()); });

    if (m_pPointerOverlay != nullptr)
    {
        m_pPointerOverlay->Update();
    }

    pRegistry->GetCommandHandler()->Process();

    Guarded("CGUI::RunOnce: Caught an exception during timer processing.\n",
            [&] { pRegistry->GetTimer()->Process(); });
    Guarded("CGUI::RunOnce: Caught an exception during DataPool processing.\n",
            [] { CGUIDataPool::DeliverChanges(); });
    Guarded("CGUI::RunOnce: Caught an exception during Connection processing.\n",
            [&] { pRegistry->GetConnectionHandler()->ProcessConnections(); });
    // Drawn after events, commands, timers, data changes and connections, so that what they
    // altered can appear in this same turn.
    Guarded("CGUI::RunOnce: An error occurred while redrawing the GUI.\n",
            [&] { pRegistry->GetGfxWrap()->Refresh(); });

    pRegistry->GetResourceManager()->HandleDeferredImages();

    Qo_UInt32 uiCandidate = 0;
    // Changes still pending keep the candidate at 0, so the next turn starts without waiting;
    // otherwise the earliest of the three due times wins.
    if (!CGUIDataPool::HasPendingChanges())
    {
        uiCandidate = pRegistry->GetTimer()->GetNextDueTime();
        const Qo_UInt32 uiCommands = pRegistry->GetCommandHandler()->GetNextDueTime();
        if (uiCommands < uiCandidate)
        {
            uiCandidate = uiCommands;
        }
        const Qo_UInt32 uiEvents = pRegistry->GetEventHandler()->GetNextDueTime();
        if (uiEvents < uiCandidate)
        {
            uiCandidate = uiEvents;
        }
    }
    // The time this turn worked is taken off the next wait, so that timers
    // keep their period; a turn that worked longer waits not at all.
    const Qo_UInt32 uiElapsed = pRegistry->GetTimer()->GetTime() - uiStart;
    // With due times of 100, 40 and 250 the candidate is 40: after 15 of work the wait is 25,
    // after 60 it is 0. The comparison is needed because the unsigned 40 - 60 would wrap to a huge
    // wait.
    s_CurrentTimeout = (uiElapsed > uiCandidate) ? 0 : uiCandidate - uiElapsed;

    pRegistry->GetProfiler()->FrameEnd();
    return s_RunFlag != 0;
}

bool CGUI::RequestFocusRecursive()
{
    const bool bResult = CGUICompositeObject::RequestFocusRecursive();
    // When nothing in the tree takes the focus, the event handler is told to let go of it.
    if (!bResult)
    {
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->ReleaseFocus();
    }
    return bResult;
}

bool CGUI::DoPostDraw()
{
    if (m_pPointerOverlay != nullptr)
    {
        return m_pPointerOverlay->Draw();
    }
    return false;
}

#ifdef VELTRA_PLAYER_BUILD
void CGUI::AttachPointerOverlay()
{
    if (m_pPointerOverlay != nullptr)
    {
        return;
    }
    m_pPointerOverlay = new CGUIPointerOverlay();
    m_pPointerOverlay->Update();
}
#endif

bool CGUI::MoveFocus(const Qo_UInt32& uiDirection)
{
    // The record is shared by all searches, so results of an earlier move must be cleared first.
    FocusCandidateRecord_t& record = CGUIObject::GetFocusCandidateRecord();
    record.Reset();

    CGUIObject* pFocussed = CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetFocussedObject();
    if (pFocussed == nullptr)
    {
        return false;
    }

    // Explicit neighbours first; one that cannot take the focus is skipped
    // along the chain.
    ObjectHandle_t neighbourID = (uiDirection <= 3) ? pFocussed->GetNeighbor(uiDirection) : ObjectHandle_t(0);
    // Only directions 0 to 3 have explicit neighbours; a higher value looks up handle 0 instead.
    CGUIObject* pNeighbour = GetObjectByID(neighbourID, false);
    while (pNeighbour != nullptr)
    {
        // A chain that leads back to the focussed object ends there and counts as success, which
        // keeps such a ring from being followed forever.
        if (pNeighbour->RequestFocus() || pNeighbour == pFocussed)
        {
            return true;
        }
        pNeighbour = GetObjectByID(pNeighbour->GetNeighbor(uiDirection), false);
    }

    // Geometric search inside the nearest focus boundary, or the whole tree.
    CGUIObject* pScope = pFocussed;
    while (pScope != nullptr && !pScope->IsFocusBoundary())
    {
        pScope = pScope->GetParent();
    }
    // True ends the move at once; after false, the loop below tries the best candidate left in the
    // record.
    bool bResult = (pScope != nullptr) ? pScope->CheckFocusCandidate(uiDirection) : CheckFocusCandidate(uiDirection);

    while (!bResult)
    {
        CGUIObject* pBest = record.pBestCandidate;
        if (pBest == nullptr)
        {
            return false;
        }
        if (pBest->RequestFocus())
        {
            return true;
        }
        // A refused candidate: search again beyond its distance, this time in
        // the whole tree.
        record.refused.AddAtBegin(pBest);
        // The distance must be copied before ResetBest clears it. The cleared candidate matters
        // too: a null pBestCandidate after the next search is how the loop learns that nothing is
        // left.
        record.uiMinDistance = record.uiBestDistance;
        record.ResetBest();
        bResult = CheckFocusCandidate(uiDirection);
    }
    return bResult;
}

Qo_UInt32 CGUI::GetVersionNumber()
{
    // Major sits in the top byte, minor in the next and build in the low 16 bits: 2, 6 and 7285
    // give 0x02061C75. A build above 65535 would spill into the minor number.
    return VERSION_MAJOR << 24 | VERSION_MINOR << 16 | VERSION_BUILD;
}

const Qo_String& CGUI::GetVersionString()
{
    // Built on the first call and kept, so the returned reference stays valid after the call.
    static const Qo_String s_Version =
        Qo_String(VERSION_MAJOR) + "." + Qo_String(VERSION_MINOR) + "." + Qo_String(VERSION_BUILD);
    return s_Version;
}
