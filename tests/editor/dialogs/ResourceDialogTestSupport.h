#ifndef RESOURCEDIALOGTESTSUPPORT_H
#define RESOURCEDIALOGTESTSUPPORT_H

// The editor over the window-less start-up with a new, empty project "List",
// for the tests of the resource dialogs: texts "T<n>" for text ID n, so that
// every caption and message can be told apart; project images get IDs of
// their own and only existing files of the test load; every message box is noted as
// "box <icon> <title>/<message> [<button text ID>]..." and answered with the
// button the test chose. Input reaches the dialogs through the event
// handler.

#include "CGUIBaseInputField.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILocalisationHandler.h"
#include "CGUIMouseEvent.h"
#include "DialogManager.h"
#include "MessageBoxCmd.h"
#include "NewProjectEditorTest.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class ResourceDialogTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor(new RecordingGfxWrap(1200, 800));
        std::string text;
        for (int i = 1; i <= 926; ++i)
            text += "T" + std::to_string(i) + "\n";
        MakeFile("Numbered.lng", text);
        CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->LoadLanguageFile(TextOf("Numbered.lng"));
        m_pEditor->Gfx().growImageTable = true;
        // The test's own files load when they exist; the editor's images
        // (the skin's too, so that check boxes have a height) always do.
        const std::string folder = PathOf("");
        m_pEditor->Gfx().acceptLoad = [folder](const Qo_String& path) {
            const std::string file = ToUtf8(path);
            return file.rfind(folder, 0) != 0 || std::filesystem::exists(file);
        };
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            std::string note = "box " + std::to_string(box.GetIconImageID()) + " " + ToUtf8(box.GetTitle()) + "/" +
                               ToUtf8(box.GetMessage());
            for (const qev::MessageBoxCmd::Button_t& button : box.GetButtons())
                note += " [" + std::to_string(button.iTextID) + "]";
            m_Boxes.push_back(note);
            return m_iAnswer;
        });
        m_pGui->SetWidth(1200.0f);
        m_pGui->SetHeight(800.0f);
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        qev::MessageBoxCmd::ResetPresenter();
        NewProjectEditorTest::TearDown();
    }

    static CGUICommandHandler* Handler() { return CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }
    qev::DialogManager& Registered() { return *m_pGui->GetDialogManager(); }
    // The window of a registered dialog.
    CGUICompositeObject& WindowOf(Qo_Int32 dialogID)
    {
        return *static_cast<CGUICompositeObject*>(Registered().GetDialogWindow(dialogID));
    }
    // An object inside a registered dialog's window, of its class; a failure
    // when there is none.
    template <typename T = CGUIObject>
    T& In(Qo_Int32 dialogID, ObjectHandle_t id)
    {
        auto* pObject = dynamic_cast<T*>(WindowOf(dialogID).GetObjectByID(id, false));
        if (pObject == nullptr)
        {
            ADD_FAILURE() << "no object " << id << " of that class in window " << dialogID;
            throw std::runtime_error("missing object");
        }
        return *pObject;
    }
    bool Visible(Qo_Int32 dialogID, ObjectHandle_t id)
    {
        CGUIObject* pObject = WindowOf(dialogID).GetObjectByID(id, false);
        return pObject != nullptr && !pObject->IsInvisible();
    }
    bool Shown(Qo_Int32 dialogID) { return !WindowOf(dialogID).IsInvisible(); }
    std::string FieldText(Qo_Int32 dialogID, ObjectHandle_t id)
    {
        return ToUtf8(In<CGUIBaseInputField>(dialogID, id).GetText());
    }
    void SetFieldText(Qo_Int32 dialogID, ObjectHandle_t id, const std::string& text)
    {
        In<CGUIBaseInputField>(dialogID, id).SetText(Utf8Text(text));
    }

    // Runs what is queued, and what that queues, a few turns deep.
    void Run()
    {
        for (int turn = 0; turn < 6; ++turn)
            Handler()->Process();
    }
    // The boxes shown since the last call, after running what is queued.
    std::vector<std::string> TakeBoxes()
    {
        Run();
        std::vector<std::string> boxes;
        boxes.swap(m_Boxes);
        return boxes;
    }
    // A box with the editor's OK button only.
    static std::string Box(int icon, const std::string& title, const std::string& message)
    {
        return "box " + std::to_string(icon) + " " + title + "/" + message + " [6]";
    }

    // --- input through the event handler --------------------------------------------

    void Refresh() { m_pGui->UpdateGeometryRecursive(); }
    void Send(CGUIEvent* pEvent)
    {
        std::unique_ptr<CGUIEvent> owner(pEvent);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(pEvent);
    }
    void PressAt(int x, int y, int iModifiers = 0)
    {
        Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, iModifiers, x, y, true, false));
        Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_UP, iModifiers, x, y, false, false));
    }
    // A click at the object's centre as it is on screen now, far apart in
    // time from the last one; then what it queued runs.
    void Click(const CGUIObject& object, int iModifiers = 0)
    {
        m_pEditor->Clock().Advance(2000);
        Refresh();
        const CGUIRect area = object.GetCurrentAbsRect();
        PressAt(static_cast<int>((area.x1 + area.x2) / 2), static_cast<int>((area.y1 + area.y2) / 2), iModifiers);
        Run();
    }
    void DoubleClick(const CGUIObject& object)
    {
        m_pEditor->Clock().Advance(2000);
        Refresh();
        const CGUIRect area = object.GetCurrentAbsRect();
        const int x = static_cast<int>((area.x1 + area.x2) / 2);
        const int y = static_cast<int>((area.y1 + area.y2) / 2);
        PressAt(x, y);
        m_pEditor->Clock().Advance(50);
        PressAt(x, y);
        Run();
    }
    void Key(int iKey, int iModifiers = 0)
    {
        Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, iModifiers, 0, iKey));
        Send(new CGUIKeyboardEvent(CGUIEvent::KEY_UP, iModifiers, 0, iKey));
        Run();
    }

    std::vector<std::string> m_Boxes;
    int m_iAnswer = 0;
};

#endif
