#ifndef CGUICOMPONENTREGISTRY_H
#define CGUICOMPONENTREGISTRY_H

// The one process-wide holder of the framework's singletons. Back ends are
// registered by the program at start-up; the other services are created the
// first time somebody asks for them. The record itself is never deleted.

#include <atomic>

class CGfxEnv;
class CGfxWrap;
class CFntWrap;
class CGUIInputMedia;
class CSndWrap;
class CGUIStreamReaderStack;
class CGUIStreamWriterStack;
class CGUIAnimationHandler;
class CGUIClipboard;
class CGUICommandHandler;
class CGUIConnectionHandler;
class CGUIEventHandler;
class CGUIFactoryManager;
class CGUIGeneralResourceManager;
class CGUIImageLoader;
class CGUILocalisationHandler;
class CGUIProfiler;
class CGUIProperties;
class CGUIResourceFileHandler;
class CGUIResourceManager;
class CGUITimer;
class CGUITrace;

class CGUIComponentRegistry
{
public:
    // Inline, as the paint of every control asks for it and its graphics back end many times.
    static CGUIComponentRegistry* GetInstance()
    {
        CGUIComponentRegistry* pInstance = s_pInstance.load(std::memory_order_acquire);
        return pInstance != nullptr ? pInstance : MakeInstance();
    }

    // Environment: a null environment is created when none was registered.
    CGfxEnv* GetGfxEnv();

    // Back ends: never created here, since they need the program's platform
    // settings; asking for a missing one throws CGUIException.
    CGfxWrap* GetGfxWrap() { return m_pGfxWrap != nullptr ? m_pGfxWrap : MissingGfxWrap(); }
    CFntWrap* GetFntWrap();
    CGUIInputMedia* GetInputMedia();
    CSndWrap* GetSndWrap();

    CGUIStreamReaderStack* GetReaderStack() { return m_pReaderStack; }
    CGUIStreamWriterStack* GetWriterStack() { return m_pWriterStack; }
    void SetReaderStack(CGUIStreamReaderStack* pStack) { m_pReaderStack = pStack; }
    void SetWriterStack(CGUIStreamWriterStack* pStack) { m_pWriterStack = pStack; }

    // Lazy services: created with their defaults on first use.
    CGUIAnimationHandler* GetAnimationHandler();
    CGUIClipboard* GetClipboard();
    CGUICommandHandler* GetCommandHandler();
    CGUIConnectionHandler* GetConnectionHandler();
    CGUIEventHandler* GetEventHandler();
    CGUIFactoryManager* GetFactoryManager();
    CGUIGeneralResourceManager* GetGeneralResourceManager();
    CGUIImageLoader* GetImageLoader();
    CGUILocalisationHandler* GetLocalisationHandler();
    CGUIProfiler* GetProfiler();
    CGUIProperties* GetProperties();
    CGUIResourceFileHandler* GetResourceFileHandler();
    CGUIResourceManager* GetResourceManager();
    CGUITimer* GetTimer();
    CGUITrace* GetTrace();

    // Setters store the pointer and delete nothing.
    void SetGfxEnv(CGfxEnv* p) { m_pGfxEnv = p; }
    void SetGfxWrap(CGfxWrap* p) { m_pGfxWrap = p; }
    void SetFntWrap(CFntWrap* p) { m_pFntWrap = p; }
    void SetInputMedia(CGUIInputMedia* p) { m_pInputMedia = p; }
    void SetSndWrap(CSndWrap* p) { m_pSndWrap = p; }
    void SetAnimationHandler(CGUIAnimationHandler* p) { m_pAnimationHandler = p; }
    void SetClipboard(CGUIClipboard* p) { m_pClipboard = p; }
    void SetCommandHandler(CGUICommandHandler* p) { m_pCommandHandler = p; }
    void SetConnectionHandler(CGUIConnectionHandler* p) { m_pConnectionHandler = p; }
    void SetEventHandler(CGUIEventHandler* p) { m_pEventHandler = p; }
    void SetFactoryManager(CGUIFactoryManager* p) { m_pFactoryManager = p; }
    void SetGeneralResourceManager(CGUIGeneralResourceManager* p) { m_pGeneralResourceManager = p; }
    void SetImageLoader(CGUIImageLoader* p) { m_pImageLoader = p; }
    void SetLocalisationHandler(CGUILocalisationHandler* p) { m_pLocalisationHandler = p; }
    void SetProfiler(CGUIProfiler* p) { m_pProfiler = p; }
    void SetProperties(CGUIProperties* p) { m_pProperties = p; }
    void SetResourceFileHandler(CGUIResourceFileHandler* p) { m_pResourceFileHandler = p; }
    void SetResourceManager(CGUIResourceManager* p) { m_pResourceManager = p; }
    void SetTimer(CGUITimer* p) { m_pTimer = p; }
    void SetTrace(CGUITrace* p) { m_pTrace = p; }

    bool HasGfxEnv() const { return m_pGfxEnv != nullptr; }
    bool HasGfxWrap() const { return m_pGfxWrap != nullptr; }
    bool HasFntWrap() const { return m_pFntWrap != nullptr; }
    bool HasInputMedia() const { return m_pInputMedia != nullptr; }
    bool HasSndWrap() const { return m_pSndWrap != nullptr; }
    bool HasAnimationHandler() const { return m_pAnimationHandler != nullptr; }
    bool HasClipboard() const { return m_pClipboard != nullptr; }
    bool HasCommandHandler() const { return m_pCommandHandler != nullptr; }
    bool HasConnectionHandler() const { return m_pConnectionHandler != nullptr; }
    bool HasEventHandler() const { return m_pEventHandler != nullptr; }
    bool HasFactoryManager() const { return m_pFactoryManager != nullptr; }
    bool HasGeneralResourceManager() const { return m_pGeneralResourceManager != nullptr; }
    bool HasImageLoader() const { return m_pImageLoader != nullptr; }
    bool HasLocalisationHandler() const { return m_pLocalisationHandler != nullptr; }
    bool HasProfiler() const { return m_pProfiler != nullptr; }
    bool HasProperties() const { return m_pProperties != nullptr; }
    bool HasResourceFileHandler() const { return m_pResourceFileHandler != nullptr; }
    bool HasResourceManager() const { return m_pResourceManager != nullptr; }
    bool HasTimer() const { return m_pTimer != nullptr; }

    // Each deletes its service when set and clears the entry in any case.
    void DeleteGfxEnv();
    void DeleteGfxWrap();
    void DeleteFntWrap();
    void DeleteInputMedia();
    void DeleteSndWrap();
    void DeleteAnimationHandler();
    void DeleteClipboard();
    void DeleteCommandHandler();
    void DeleteConnectionHandler();
    void DeleteEventHandler();
    void DeleteFactoryManager();
    void DeleteGeneralResourceManager();
    void DeleteImageLoader();
    void DeleteLocalisationHandler();
    void DeleteProfiler();
    void DeleteProperties();
    void DeleteResourceFileHandler();
    void DeleteResourceManager();
    void DeleteTimer();
    void DeleteTrace();

    // Deletes the lazily created services that do not outlive the application
    // object; back ends, stacks and the long-lived services stay.
    void DeleteAll();

private:
    // The trace's creation must tell whether a trace exists without creating one.
    friend class CGUITrace;

    CGUIComponentRegistry() = default;
    CGUIComponentRegistry(const CGUIComponentRegistry&) = delete;
    // The record made at the first ask, and the back end's absence (which throws CGUIException).
    static CGUIComponentRegistry* MakeInstance();
    [[noreturn]] static CGfxWrap* MissingGfxWrap();
    static std::atomic<CGUIComponentRegistry*> s_pInstance;
    CGUIComponentRegistry& operator=(const CGUIComponentRegistry&) = delete;

    CGfxEnv* m_pGfxEnv = nullptr;
    CGfxWrap* m_pGfxWrap = nullptr;
    CFntWrap* m_pFntWrap = nullptr;
    CGUIInputMedia* m_pInputMedia = nullptr;
    CSndWrap* m_pSndWrap = nullptr;
    CGUIStreamReaderStack* m_pReaderStack = nullptr;
    CGUIStreamWriterStack* m_pWriterStack = nullptr;
    CGUIAnimationHandler* m_pAnimationHandler = nullptr;
    CGUIClipboard* m_pClipboard = nullptr;
    CGUICommandHandler* m_pCommandHandler = nullptr;
    CGUIConnectionHandler* m_pConnectionHandler = nullptr;
    CGUIEventHandler* m_pEventHandler = nullptr;
    CGUIFactoryManager* m_pFactoryManager = nullptr;
    CGUIGeneralResourceManager* m_pGeneralResourceManager = nullptr;
    CGUIImageLoader* m_pImageLoader = nullptr;
    CGUILocalisationHandler* m_pLocalisationHandler = nullptr;
    CGUIProfiler* m_pProfiler = nullptr;
    CGUIProperties* m_pProperties = nullptr;
    CGUIResourceFileHandler* m_pResourceFileHandler = nullptr;
    CGUIResourceManager* m_pResourceManager = nullptr;
    CGUITimer* m_pTimer = nullptr;
    CGUITrace* m_pTrace = nullptr;
};

#endif
