#ifndef DIALOGTESTSUPPORT_H
#define DIALOGTESTSUPPORT_H

// The editor over a new, empty project, driven as a user drives its modal
// windows: pointer clicks and keys through the event handler, and main-loop
// turns of the command handler that run what the controls queued.

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "DialogManager.h"
#include "NewProjectEditorTest.h"

#include <gtest/gtest.h>

class EditorDialogTest : public NewProjectEditorTest
{
protected:
    // Large enough for the editor's biggest window.
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor(nullptr, 1280, 1024);
    }

    static CGUICommandHandler& Handler() { return *CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }
    static CGUIEventHandler& Events() { return *CGUIComponentRegistry::GetInstance()->GetEventHandler(); }
    qev::DialogManager& Registry() { return *m_pGui->GetDialogManager(); }
    CGUICompositeObject& WindowOf(Qo_Int32 dialogID)
    {
        return *static_cast<CGUICompositeObject*>(Registry().GetDialogWindow(dialogID));
    }
    bool IsOpen(Qo_Int32 dialogID)
    {
        return !Registry().GetDialogWindow(dialogID)->IsInvisible() && Registry().IsModal(dialogID);
    }
    // The control of the ID anywhere in the application, as a T.
    template <typename T>
    T& Control(ObjectHandle_t id)
    {
        auto* pControl = dynamic_cast<T*>(m_pGui->GetObjectByID(id, false));
        EXPECT_NE(pControl, nullptr) << id;
        return *pControl;
    }

    // Queues the command as a menu entry or button would, then runs it and
    // what it queues in turns of the command handler.
    void Run(CGUICommand* pCommand)
    {
        Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
        RunQueued();
    }
    void RunQueued()
    {
        // Enough for a multi-step command over a few dialogs.
        for (int turn = 0; turn < 40; ++turn)
            Handler().Process();
    }

    void Send(CGUIEvent&& event) { Events().HandleEvent(&event); }
    // A press and a release at the object's centre, far apart in time from
    // the last click; then what the click queued runs.
    void Click(const CGUIObject& object)
    {
        m_pEditor->Clock().Advance(2000);
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect area = object.GetCurrentAbsRect();
        const int x = static_cast<int>((area.x1 + area.x2) / 2);
        const int y = static_cast<int>((area.y1 + area.y2) / 2);
        Send(CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, 0, x, y, true, false));
        Send(CGUIMouseEvent(CGUIEvent::LBUTTON_UP, 0, x, y, false, false));
        RunQueued();
    }
    void Click(ObjectHandle_t id) { Click(*m_pGui->GetObjectByID(id, false)); }
    void Key(int iKey)
    {
        Send(CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, iKey));
        Send(CGUIKeyboardEvent(CGUIEvent::KEY_UP, 0, 0, iKey));
        RunQueued();
    }
};

#endif
