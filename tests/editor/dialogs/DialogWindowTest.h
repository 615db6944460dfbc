#ifndef DIALOGWINDOWTEST_H
#define DIALOGWINDOWTEST_H

// The editor with the open project "List" and its windows as the user meets
// them: message boxes are noted as "<icon> <title>/<message>" (texts "T<n>"
// of a numbered language file, once NoteBoxes ran), each button as
// " [<text>]", and answered with the button index the test chose; clicks
// and keys go through the event handler, then the queued commands run.

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "DialogManager.h"
#include "MessageBoxCmd.h"
#include "NewProjectEditorTest.h"

#include <string>
#include <vector>

class DialogWindowTest : public NewProjectEditorTest
{
protected:
    void TearDown() override
    {
        qev::MessageBoxCmd::ResetPresenter();
        NewProjectEditorTest::TearDown();
    }

    // The numbered texts, and the boxes noted from here on.
    void NoteBoxes()
    {
        LoadNumberedTexts();
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            std::string note = std::to_string(box.GetIconImageID()) + " " + ToUtf8(box.GetTitle()) + "/" +
                               ToUtf8(box.GetMessage());
            for (const qev::MessageBoxCmd::Button_t& button : box.GetButtons())
                note += " [" + std::to_string(button.iTextID) + "]";
            m_Boxes.push_back(note);
            return m_iAnswer;
        });
    }

    static CGUICommandHandler& Handler() { return *CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }
    static CGUIEventHandler& Events() { return *CGUIComponentRegistry::GetInstance()->GetEventHandler(); }
    void Run(int iTurns = 3)
    {
        for (int i = 0; i < iTurns; ++i)
            Handler().Process();
    }
    bool IsOpen(Qo_Int32 window) { return m_pGui->GetDialogManager()->IsModal(window); }
    CGUICompositeObject& Window(Qo_Int32 window)
    {
        return *static_cast<CGUICompositeObject*>(m_pGui->GetDialogManager()->GetDialogWindow(window));
    }
    static void Mouse(int type, float fX, float fY, bool bHeld)
    {
        CGUIMouseEvent event(type, 0, static_cast<int>(fX), static_cast<int>(fY), bHeld, false);
        Events().HandleEvent(&event);
    }
    // A click on the middle of the object, then the queued commands.
    void ClickAt(const CGUIObject& object, int iTurns = 3)
    {
        m_pGui->RunOnce();
        const CGUIRect rect = object.GetAbsRect();
        const float fX = (rect.x1 + rect.x2) * 0.5f;
        const float fY = (rect.y1 + rect.y2) * 0.5f;
        Mouse(CGUIEvent::MOUSE_MOVE, fX, fY, false);
        Mouse(CGUIEvent::LBUTTON_DOWN, fX, fY, true);
        Mouse(CGUIEvent::LBUTTON_UP, fX, fY, false);
        Run(iTurns);
    }
    // A key pressed with the pointer resting on the window, then the queued
    // commands.
    void KeyOn(Qo_Int32 window, int iKey, int iModifiers = 0)
    {
        const CGUIRect rect = Window(window).GetAbsRect();
        Mouse(CGUIEvent::MOUSE_MOVE, rect.x1 + 5.0f, rect.y1 + 40.0f, false);
        CGUIKeyboardEvent event(CGUIEvent::KEY_DOWN, iModifiers, 0, iKey);
        Events().HandleEvent(&event);
        Run();
    }
    // The nearest object with an ID from the focussed one up, 0 for none.
    ObjectHandle_t Focussed()
    {
        for (CGUIObject* pObject = Events().GetFocussedObject(); pObject != nullptr; pObject = pObject->GetParent())
            if (pObject->GetObjectID() != 0)
                return pObject->GetObjectID();
        return 0;
    }

    std::vector<std::string> m_Boxes;
    int m_iAnswer = 0;
};

#endif
