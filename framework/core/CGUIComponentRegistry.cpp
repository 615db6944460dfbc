/*
 * Hands out the process-wide services and decides what happens when one is missing. A getter
 * returns its stored pointer; when that is null, the environment falls back to a null one, a back
 * end throws CGUIException, and a lazy service is made by its own CreateInstance, which writes the
 * entry that the getter then returns. Deleting a service empties its entry, so a later request for
 * a lazy one builds a fresh instance, even during shut-down.
 */
#include "CGUIComponentRegistry.h"

#include "CGUIAnimationHandler.h"
#include "CFntWrap.h"
#include "CGUIClipboard.h"
#include "CGUICommandHandler.h"
#include "CGUIConnectionHandler.h"
#include "CGUIEventHandler.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIGeneralResourceManager.h"
#include "CGUIImageLoader.h"
#include "CGUIInputMedia.h"
#include "CGUILocalisationHandler.h"
#include "CGUIProfiler.h"
#include "CGUIProperties.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIResourceManager.h"
#include "CGUITimer.h"
#include "CGUITrace.h"
#include "CGfxEnvNull.h"
#include "CGfxWrap.h"
#include "CSndWrap.h"

#include <new>

// Constant-initialised to null, so constructors of static objects in other files can already call
// GetInstance.
std::atomic<CGUIComponentRegistry*> CGUIComponentRegistry::s_pInstance{nullptr};

// Reached only while the published pointer is still null. Threads that arrive together are
// serialised by the initialisation of the local static, so they all publish the same record.
CGUIComponentRegistry* CGUIComponentRegistry::MakeInstance()
{
    // Created on first access and kept until the process ends, so that
    // services torn down late (the trace, the stream stacks) stay reachable.
    static CGUIComponentRegistry* s_pMade = new CGUIComponentRegistry();
    // Pairs with the acquire load in GetInstance: a thread that sees the pointer also sees the
    // constructed record.
    s_pInstance.store(s_pMade, std::memory_order_release);
    return s_pMade;
}

CGfxEnv* CGUIComponentRegistry::GetGfxEnv()
{
    if (m_pGfxEnv == nullptr)
    {
        // When memory runs out the entry stays null, null is returned, and the next call tries
        // again.
        m_pGfxEnv = new (std::nothrow) CGfxEnvNull();
    }
    return m_pGfxEnv;
}

namespace
{
// Checks at every request, so a back end that was deleted throws from then on. Callers that can do
// without one ask the matching Has method first, as CGUICommandHandler::Execute does for the input
// media.
template <typename T>
T* RequireBackEnd(T* pBackEnd)
{
    if (pBackEnd == nullptr)
    {
        throw CGUIException();
    }
    return pBackEnd;
}

// A lazy entry: created through the service's own creation operation, which
// stores it in the registry.
template <typename T>
T* CreateOnDemand(T*& rEntry, void (*pCreate)())
{
    if (rEntry == nullptr)
    {
        // The creation operation must test the entry without calling this getter, which would come
        // back here endlessly while the entry is empty.
        pCreate();
    }
    // The entry is taken by reference, so this reads what the creation just stored; it is null
    // when the creation failed.
    return rEntry;
}

// The entry is emptied before the delete, so a destructor that looks into the registry finds its
// service gone: ~CGUICommandHandler then skips its own deregistration. The delete needs the
// complete type, hence the includes of all service headers above.
template <typename T>
void DeleteEntry(T*& rEntry)
{
    T* pService = rEntry;
    rEntry = nullptr;
    delete pService;
}
}

CGfxWrap* CGUIComponentRegistry::MissingGfxWrap()
{
    throw CGUIException();
}
CFntWrap* CGUIComponentRegistry::GetFntWrap() { return RequireBackEnd(m_pFntWrap); }
CGUIInputMedia* CGUIComponentRegistry::GetInputMedia() { return RequireBackEnd(m_pInputMedia); }

CSndWrap* CGUIComponentRegistry::GetSndWrap() { return RequireBackEnd(m_pSndWrap); }

CGUIAnimationHandler* CGUIComponentRegistry::GetAnimationHandler()
{
    return CreateOnDemand(m_pAnimationHandler, &CGUIAnimationHandler::CreateInstance);
}

CGUIClipboard* CGUIComponentRegistry::GetClipboard()
{
    return CreateOnDemand(m_pClipboard, &CGUIClipboard::CreateInstance);
}

CGUICommandHandler* CGUIComponentRegistry::GetCommandHandler()
{
    // Creates the timer as well when there is none, since the handler's constructor reads the
    // timer's time.
    return CreateOnDemand(m_pCommandHandler, &CGUICommandHandler::CreateInstance);
}

CGUIConnectionHandler* CGUIComponentRegistry::GetConnectionHandler()
{
    return CreateOnDemand(m_pConnectionHandler, &CGUIConnectionHandler::CreateInstance);
}

CGUIEventHandler* CGUIComponentRegistry::GetEventHandler()
{
    return CreateOnDemand(m_pEventHandler, &CGUIEventHandler::CreateInstance);
}

CGUIFactoryManager* CGUIComponentRegistry::GetFactoryManager()
{
    return CreateOnDemand(m_pFactoryManager, &CGUIFactoryManager::CreateInstance);
}

CGUIGeneralResourceManager* CGUIComponentRegistry::GetGeneralResourceManager()
{
    return CreateOnDemand(m_pGeneralResourceManager, &CGUIGeneralResourceManager::CreateInstance);
}

CGUILocalisationHandler* CGUIComponentRegistry::GetLocalisationHandler()
{
    return CreateOnDemand(m_pLocalisationHandler, &CGUILocalisationHandler::CreateInstance);
}

CGUIImageLoader* CGUIComponentRegistry::GetImageLoader()
{
    return CreateOnDemand(m_pImageLoader, &CGUIImageLoader::CreateInstance);
}

CGUIProfiler* CGUIComponentRegistry::GetProfiler()
{
    return CreateOnDemand(m_pProfiler, &CGUIProfiler::CreateInstance);
}

CGUIProperties* CGUIComponentRegistry::GetProperties()
{
    return CreateOnDemand(m_pProperties, &CGUIProperties::CreateInstance);
}

CGUIResourceFileHandler* CGUIComponentRegistry::GetResourceFileHandler()
{
    return CreateOnDemand(m_pResourceFileHandler, &CGUIResourceFileHandler::CreateInstance);
}

CGUIResourceManager* CGUIComponentRegistry::GetResourceManager()
{
    return CreateOnDemand(m_pResourceManager, &CGUIResourceManager::CreateInstance);
}

CGUITimer* CGUIComponentRegistry::GetTimer()
{
    // Code that may run after the timer's deletion asks HasTimer first, as CGUIAnimatable does;
    // otherwise this would make a new timer during shut-down.
    return CreateOnDemand(m_pTimer, &CGUITimer::CreateInstance);
}

CGUITrace* CGUIComponentRegistry::GetTrace()
{
    return CreateOnDemand(m_pTrace, &CGUITrace::CreateInstance);
}

// After this the next GetGfxEnv makes a null environment, whereas the getters of the four back
// ends below throw until a new one is set.
void CGUIComponentRegistry::DeleteGfxEnv() { DeleteEntry(m_pGfxEnv); }
void CGUIComponentRegistry::DeleteGfxWrap() { DeleteEntry(m_pGfxWrap); }
void CGUIComponentRegistry::DeleteFntWrap() { DeleteEntry(m_pFntWrap); }
void CGUIComponentRegistry::DeleteInputMedia() { DeleteEntry(m_pInputMedia); }
void CGUIComponentRegistry::DeleteSndWrap() { DeleteEntry(m_pSndWrap); }
void CGUIComponentRegistry::DeleteAnimationHandler() { DeleteEntry(m_pAnimationHandler); }
void CGUIComponentRegistry::DeleteClipboard() { DeleteEntry(m_pClipboard); }
void CGUIComponentRegistry::DeleteCommandHandler() { DeleteEntry(m_pCommandHandler); }
void CGUIComponentRegistry::DeleteConnectionHandler() { DeleteEntry(m_pConnectionHandler); }
void CGUIComponentRegistry::DeleteEventHandler() { DeleteEntry(m_pEventHandler); }
void CGUIComponentRegistry::DeleteFactoryManager() { DeleteEntry(m_pFactoryManager); }
void CGUIComponentRegistry::DeleteGeneralResourceManager() { DeleteEntry(m_pGeneralResourceManager); }
void CGUIComponentRegistry::DeleteLocalisationHandler() { DeleteEntry(m_pLocalisationHandler); }
void CGUIComponentRegistry::DeleteImageLoader() { DeleteEntry(m_pImageLoader); }
void CGUIComponentRegistry::DeleteProfiler() { DeleteEntry(m_pProfiler); }
void CGUIComponentRegistry::DeleteProperties() { DeleteEntry(m_pProperties); }
void CGUIComponentRegistry::DeleteResourceFileHandler() { DeleteEntry(m_pResourceFileHandler); }
void CGUIComponentRegistry::DeleteResourceManager() { DeleteEntry(m_pResourceManager); }
void CGUIComponentRegistry::DeleteTimer() { DeleteEntry(m_pTimer); }
void CGUIComponentRegistry::DeleteTrace() { DeleteEntry(m_pTrace); }

// Can be called again, as empty entries are passed over. A service that is requested after its own
// deletion is created anew and stays registered.
void CGUIComponentRegistry::DeleteAll()
{
    // Order: animation handler, clipboard, command handler, connection
    // handler, event handler, factory manager, localisation handler, global
    // properties, resource manager, timer. The back ends, the stream stacks,
    // the general-resource manager, the image loader, the profiler, the
    // resource-file handler and the trace stay.
    DeleteAnimationHandler();
    DeleteClipboard();
    // Releases the commands still queued.
    DeleteCommandHandler();
    DeleteConnectionHandler();
    DeleteEventHandler();
    DeleteFactoryManager();
    DeleteLocalisationHandler();
    DeleteProperties();
    DeleteResourceManager();
    // Last, so that clients destroyed by the steps above can still take themselves off the timer;
    // those destroyed later find none and skip that.
    DeleteTimer();
}
