// The hierarchy window's rows name each composite with the number of its
// children, right after every change the designer makes.

#include "EditingSessionTest.h"

#include "DeleteSelectedObjectsCmd.h"
#include "RedoCmd.h"
#include "UndoCmd.h"
#include "WorkspaceControllerCmd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace hierarchy_counts_test
{

// Puts one editing session through a fixed chain of edits and compares the complete list of
// hierarchy rows after each. A case starts from the state the one before it left, so their order
// matters: the undo and redo cases act on the deletion and the paste above them. Controls arrive
// through Place, commands through Run, and the outcome is read back with HierarchyRows.
class HierarchyCountsTest : public EditingSessionTest
{
protected:
    // The shared pointer takes over the command, so pass a freshly allocated one and neither keep
    // nor delete it.
    void Run(CGUICommand* pCommand)
    {
        Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
        Turns();
    }
};

TEST_F(HierarchyCountsTest, TheRowsCountTheChildrenAfterEveryChange)
{
    struct Case
    {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"a text field from the controls window", [&] { Place("Textfield", 10.0f, 10.0f); },
         {"HOME (1)", "AID_TEXTFIELD_1"}},
        {"a composite", [&] { Place("CompositeObject", 10.0f, 60.0f); },
         {"HOME (2)", "AID_COMPOSITEOBJECT_1 (0)", "AID_TEXTFIELD_1"}},
        {"a button into the selected composite",
         [&] {
             // The new button goes into the selected composite. Its count rises from 0 to 1 while
             // HOME stays at 2, because a count covers direct children only.
             SelectInHierarchy("AID_COMPOSITEOBJECT_1");
             Place("Button", 5.0f, 5.0f);
         },
         {"HOME (2)", "AID_COMPOSITEOBJECT_1 (1)", "AID_BUTTON_1", "AID_TEXTFIELD_1"}},
        {"the text field copied and pasted",
         [&] {
             SelectInHierarchy("AID_TEXTFIELD_1");
             Run(new qev::WorkspaceControllerCmd(qev::WorkspaceControllerCmd::COPY));
             // With nothing selected, the paste is expected directly under HOME, which goes from 2
             // to 3.
             Hierarchy().SelectObject(nullptr);
             Run(new qev::WorkspaceControllerCmd(qev::WorkspaceControllerCmd::PASTE));
         },
         {"HOME (3)", "AID_TEXTFIELD_1", "AID_COMPOSITEOBJECT_1 (1)", "AID_BUTTON_1", "AID_TEXTFIELD_1"}},
        {"the button deleted",
         [&] {
             SelectInHierarchy("AID_BUTTON_1");
             Run(new qev::DeleteSelectedObjectsCmd(&Hierarchy()));
         },
         {"HOME (3)", "AID_TEXTFIELD_1", "AID_COMPOSITEOBJECT_1 (0)", "AID_TEXTFIELD_1"}},
        {"the deletion undone", [&] { Run(new qev::UndoCmd()); },
         {"HOME (3)", "AID_TEXTFIELD_1", "AID_COMPOSITEOBJECT_1 (1)", "AID_BUTTON_1", "AID_TEXTFIELD_1"}},
        {"the paste undone", [&] { Run(new qev::UndoCmd()); },
         {"HOME (2)", "AID_COMPOSITEOBJECT_1 (1)", "AID_BUTTON_1", "AID_TEXTFIELD_1"}},
        {"the paste redone", [&] { Run(new qev::RedoCmd()); },
         {"HOME (3)", "AID_TEXTFIELD_1", "AID_COMPOSITEOBJECT_1 (1)", "AID_BUTTON_1", "AID_TEXTFIELD_1"}},
    };
    for (const Case& c : cases)
    {
        c.change();
        // Order counts too: the newest sibling comes first, and a composite's children follow it.
        EXPECT_EQ(HierarchyRows(), c.rows) << "after " << c.what;
    }
}

} // namespace
