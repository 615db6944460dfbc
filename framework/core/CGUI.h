#ifndef CGUI_H
#define CGUI_H

#include "CGUICompositeObject.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

class CGUIPointerOverlay;

// The application object: the root of the visible object tree, the owner of
// the main loop and the place from which the framework services are torn
// down. Exactly one exists per process; programs derive from it.
class CGUI : public CGUICompositeObject
{
public:
    CGUI(const float& fX, const float& fY, const float& fWidth, const float& fHeight,
         const ObjectHandle_t& objectID);
    ~CGUI() override;

    bool RequestFocusRecursive() override;
    bool DoPostDraw() override;

    // Ends the main loop after the current turn.
    virtual void Quit();
    // The system asked the program to end while no window can be seen, so
    // nobody can be asked anything: the program's own quit without
    // questions. The framework's ends the main loop after the current turn.
    virtual void QuitUnattended();
    // Called by every other object's destructor with the dying object.
    virtual void ObjectDestroyed(CGUIObject* pObject);
    // The door from dialog data to application code (the call-API command).
    virtual void CallApplicationAPI(const Qo_String& apiName, const Qo_String& parameter);
    // Loads a dialog file through the factory manager; null on failure. The
    // dialog is returned without a parent.
    // A name that is being loaded at that moment is refused (logged, null),
    // so that dialog files that embed each other end after one level.
    virtual CGUICompositeObject* LoadDialog(const Qo_String& fileName, bool& bOutFlag, int& iOutValue);

    static CGUI* GetInstance();

    bool Run();
    bool RunOnce();

    // 0 left, 1 right, 2 up, 3 down.
    bool MoveFocus(const Qo_UInt32& uiDirection);

#ifdef VELTRA_PLAYER_BUILD
    void AttachPointerOverlay();
#endif

    static Qo_UInt32 GetVersionNumber();
    static const Qo_String& GetVersionString();

    // The wait that the next turn's input poll starts with.
    static Qo_UInt32 GetCurrentTimeout();
    static bool IsRunning();

protected:
    // Marks a dialog name as being loaded while it lives; a name that is
    // already being loaded is refused with a log line and not marked again.
    // Each guard takes out only its own name, however the load ends.
    class NestedLoadGuard
    {
    public:
        NestedLoadGuard(CGUI& app, const Qo_String& name);
        ~NestedLoadGuard();
        NestedLoadGuard(const NestedLoadGuard&) = delete;
        NestedLoadGuard& operator=(const NestedLoadGuard&) = delete;
        bool IsRefused() const { return m_bRefused; }

    private:
        std::vector<Qo_String>& m_rNames;
        bool m_bRefused;
    };

private:
    CGUIPointerOverlay* m_pPointerOverlay = nullptr;
    // The dialog names whose loads are running, outermost first.
    std::vector<Qo_String> m_LoadingDialogs;
};

#endif
