/*
 * Checks that CommonHelpers can show a dialog and select one of its objects, given the dialog's
 * name and a path of child indices. The fixture creates a project with two dialogs and keeps
 * pointers to their objects. A single table drives the test, and each row starts from the dialog
 * and selection that the row before left. After each call the result, the shown dialog and the
 * selected object are compared.
 */
#include "../../project/OpenEditorTestSupport.h"

#include "CGUICompositeObject.h"
#include "CommonHelpers.h"
#include "DialogListController.h"
#include "HierarchyManager.h"
#include "QEVController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A project of two dialogs: "Main" holds the plain object A and the panel P
// with the objects C and D; "Other" holds the object E. "Other" is shown.
class SelectObjectByPathTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        Workspace().Close(false);
        MakeFolder("base");
        Workspace().Create(TextOf("base"), Utf8Text("Proj"));
        ASSERT_TRUE(List().AddDialog(Utf8Text("Main"), 400.0f, 300.0f, 0));
        // The dialog just added is the current one, so Shown returns it here. The order in which
        // its children are created next gives their indices: A is 0 and P is 1.
        m_pMain = Shown();
        m_pA = new CGUIObject(m_pMain, 0.0f, 0.0f, 20.0f, 20.0f, 0);
        m_pP = new CGUICompositeObject(m_pMain, 50.0f, 50.0f, 100.0f, 100.0f, 0);
        m_pC = new CGUIObject(m_pP, 0.0f, 0.0f, 20.0f, 20.0f, 0);
        m_pD = new CGUIObject(m_pP, 30.0f, 0.0f, 20.0f, 20.0f, 0);
        // "Main" is only closed; the pointers to its objects are compared later, when a path opens
        // it again.
        List().CloseCurrentDialog();
        ASSERT_TRUE(List().AddDialog(Utf8Text("Other"), 400.0f, 300.0f, 0));
        m_pOther = Shown();
        m_pE = new CGUIObject(m_pOther, 0.0f, 0.0f, 20.0f, 20.0f, 0);
    }
    void TearDown() override
    {
        ForgetEditing();
        OpenEditorTest::TearDown();
    }

    qev::DialogListController& List() { return *m_pGui->GetQEVController()->GetDialogListController(); }
    CGUICompositeObject* Shown() { return static_cast<CGUICompositeObject*>(List().GetCurrentDialog()); }
    CGUIObject* Selected()
    {
        const auto& selection = Workspace().GetHierarchyManager()->GetSelection();
        // Gives null unless exactly one object is selected, so a selection that grew instead of
        // being replaced fails the comparison.
        return selection.GetCount() == 1 ? selection.GetFirstNode()->m_Element : nullptr;
    }

    CGUICompositeObject* m_pMain = nullptr;
    CGUIObject* m_pA = nullptr;
    CGUICompositeObject* m_pP = nullptr;
    CGUIObject* m_pC = nullptr;
    CGUIObject* m_pD = nullptr;
    CGUICompositeObject* m_pOther = nullptr;
    CGUIObject* m_pE = nullptr;
};

TEST_F(SelectObjectByPathTest, TheChildIndicesLeadFromTheDialogsRootToTheObjectThatIsSelected)
{
    struct Case
    {
        const char* description;
        const char* dialog;
        std::vector<Qo_UInt32> path;
        bool bFound;
        const char* shown;
        CGUIObject* selected;
    };
    // The order of the rows matters. In "Main" the path {1, 1} goes to child 1, the panel P, and
    // then to its child 1, the object D; an empty path stays at the dialog. The four rows that
    // fail follow the one that selects A, and they expect "Main" and A to remain, so a failed call
    // must change neither the dialog nor the selection.
    const Case cases[] = {
        {"an object of the shown dialog", "Other", {0}, true, "Other", m_pE},
        {"an object of a panel in another dialog", "Main", {1, 1}, true, "Main", m_pD},
        {"a panel", "Main", {1}, true, "Main", m_pP},
        {"the dialog itself", "Main", {}, true, "Main", m_pMain},
        {"a plain object of the dialog", "Main", {0}, true, "Main", m_pA},
        {"an index past the children", "Main", {2}, false, "Main", m_pA},
        {"an index below a plain object", "Main", {0, 0}, false, "Main", m_pA},
        {"an index below a panel's last child", "Main", {1, 2}, false, "Main", m_pA},
        {"a dialog the project does not hold", "Missing", {}, false, "Main", m_pA},
        {"back to the first dialog", "Other", {}, true, "Other", m_pOther},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CommonHelpers::SelectObjectByPath(Utf8Text(c.dialog), c.path), c.bFound) << c.description;
        EXPECT_EQ(ToUtf8(List().GetCurrentDialogName()), c.shown) << c.description;
        EXPECT_EQ(Selected(), c.selected) << c.description;
    }
}

} // namespace
