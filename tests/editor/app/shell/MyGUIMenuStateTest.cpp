/*
 * Takes the editor's undo manager through a short history and checks after each step whether two
 * menu objects are grayed out. The menu state manager sits between them: entries are registered
 * with it by object ID, and it must also be found among the clipboard's observers. The steps share
 * one undo manager, so their order matters.
 */
#include "MyGUITestSupport.h"

#include "Clipboard.h"
#include "MenuStateManager.h"
#include "QEVController.h"
#include "UndoAction.h"
#include "UndoManager.h"
#include "Workspace.h"
#include "WorkspaceController.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

class MenuStateTestAction : public qev::UndoAction
{
public:
    // Both directions succeed without doing anything, so the test exercises just the bookkeeping
    // of the history.
    bool Undo() override { return true; }
    bool Redo() override { return true; }
};

TEST_F(MyGUITest, TheMenuStateFollowsTheUndoHistoryAndListensToTheClipboard)
{
    qev::MyGUI& gui = Start();
    qev::MenuStateManager* pMenuState = gui.GetWorkspace()->GetMenuStateManager();

    const std::vector<qev::ClipboardObserver*>& observers =
        gui.GetQEVController()->GetWorkspaceController()->GetClipboard()->GetObservers();
    EXPECT_NE(std::find(observers.begin(), observers.end(), pMenuState), observers.end());

    CGUIObject* pUndoEntry = new CGUIObject(&gui, 0, 0, 10, 10, 950);
    CGUIObject* pRedoEntry = new CGUIObject(&gui, 0, 0, 10, 10, 951);
    // These IDs match the ones the two objects above were constructed with.
    pMenuState->RegisterUndoEntry(950, nullptr);
    pMenuState->RegisterRedoEntry(951, nullptr);
    qev::UndoManager* pUndo = gui.GetWorkspace()->GetUndoManager();
    pUndo->SetRecording(true);
    struct Step
    {
        const char* name;
        void (*act)(qev::UndoManager&);
        bool bUndoGrayed;
        bool bRedoGrayed;
    };
    // Every row starts from the state the row before it left: the single action makes undo
    // available (false, true), and undoing it moves it to the redo side (true, false).
    const Step steps[] = {
        {"one action", [](qev::UndoManager& u) { u.AddUndoAction(new MenuStateTestAction()); }, false, true},
        {"undone", [](qev::UndoManager& u) { u.Undo(true); }, true, false},
        {"redone", [](qev::UndoManager& u) { u.Redo(true); }, false, true},
        {"history cleared", [](qev::UndoManager& u) { u.ClearUndoList(true); }, true, true},
    };
    for (const Step& step : steps)
    {
        step.act(*pUndo);
        EXPECT_EQ(pUndoEntry->IsGrayedOut(), step.bUndoGrayed) << step.name;
        EXPECT_EQ(pRedoEntry->IsGrayedOut(), step.bRedoGrayed) << step.name;
    }
    pUndo->SetRecording(false);
}

} // namespace
