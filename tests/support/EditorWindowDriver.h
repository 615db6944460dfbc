#ifndef EDITORWINDOWDRIVER_H
#define EDITORWINDOWDRIVER_H

// Drives the editor's own windows as a user does: pointer and key events
// through the framework's event handler, then the command handler's turns
// that run what they queued. Controls are looked up inside their window,
// since windows share control IDs.

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "DialogManager.h"
#include "MyGUI.h"

#include <gtest/gtest.h>

#include <utility>

class EditorWindowDriver
{
public:
    explicit EditorWindowDriver(qev::MyGUI& gui) : m_Gui(gui) {}

    static CGUICommandHandler& Handler() { return *CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }
    static CGUIEventHandler& Events() { return *CGUIComponentRegistry::GetInstance()->GetEventHandler(); }
    qev::DialogManager& Windows() const { return *m_Gui.GetDialogManager(); }

    CGUICompositeObject& Window(Qo_Int32 window) const
    {
        return *static_cast<CGUICompositeObject*>(Windows().GetDialogWindow(window));
    }
    bool IsOpen(Qo_Int32 window) const { return Windows().IsModal(window); }
    // The control of that class inside the window; a failure names it.
    template <typename T>
    T* Control(Qo_Int32 window, ObjectHandle_t id) const
    {
        T* pControl = dynamic_cast<T*>(Window(window).GetObjectByID(id, false));
        EXPECT_NE(pControl, nullptr) << "control " << id << " of window " << window;
        return pControl;
    }

    void Run(int iTurns = 5) const
    {
        for (int i = 0; i < iTurns; ++i)
            Handler().Process();
    }
    // The command queued, then the turns that run it and what it queued.
    void Execute(CGUICommand* pCommand, int iTurns = 5) const
    {
        Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
        Run(iTurns);
    }

    // A click at the centre of the object as it is on screen now; no turn
    // runs.
    void ClickObject(const CGUIObject& object) const
    {
        m_Gui.RunOnce();
        const CGUIRect rect = object.GetAbsRect();
        const int x = static_cast<int>((rect.x1 + rect.x2) * 0.5f);
        const int y = static_cast<int>((rect.y1 + rect.y2) * 0.5f);
        for (const auto& [type, bHeld] : {std::pair{CGUIEvent::MOUSE_MOVE, false},
                                           std::pair{CGUIEvent::LBUTTON_DOWN, true},
                                           std::pair{CGUIEvent::LBUTTON_UP, false}})
        {
            CGUIMouseEvent event(type, 0, x, y, bHeld, false);
            Events().HandleEvent(&event);
        }
    }
    // A click on the window's control, then the turns.
    void Click(Qo_Int32 window, ObjectHandle_t id, int iTurns = 5) const
    {
        const CGUIObject* pControl = Control<CGUIObject>(window, id);
        if (pControl == nullptr)
            return;
        ClickObject(*pControl);
        Run(iTurns);
    }
    // A key pressed with the pointer resting on the window, then the turns.
    void Key(Qo_Int32 window, int iKey, int iModifiers = 0) const
    {
        m_Gui.RunOnce();
        const CGUIRect rect = Window(window).GetAbsRect();
        CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, static_cast<int>(rect.x1) + 5, static_cast<int>(rect.y1) + 40,
                            false, false);
        Events().HandleEvent(&move);
        CGUIKeyboardEvent key(CGUIEvent::KEY_DOWN, iModifiers, 0, iKey);
        Events().HandleEvent(&key);
        Run();
    }

private:
    qev::MyGUI& m_Gui;
};

#endif
