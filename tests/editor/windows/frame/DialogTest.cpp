/*
 * Checks the dialog record: building one puts a window with its geometry and dialog ID under the
 * parent, and destroying it takes that window away again. One helper class builds the window in
 * its constructor, the other leaves it out, which covers the destructor with and without a window.
 */
#include "ControlTestSupport.h"

#include "Dialog.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// A record that builds its frame only when asked.
class FramedDialog : public qev::Dialog
{
public:
    FramedDialog(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight, ObjectHandle_t dialogID,
                 bool bInvisible)
        : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
    {
        // The call passes on visibility alone, so the geometry, parent and ID must already be
        // stored by the base constructor.
        CreateMainObject(bInvisible);
    }
};

class BareDialog : public qev::Dialog
{
public:
    BareDialog() = default;
};

using DialogTest = ControlTest;

TEST_F(DialogTest, TheFrameCarriesTheRequestedGeometryAndTheDialogID)
{
    struct Case
    {
        bool invisible;
    };
    for (const Case& c : {Case{true}, Case{false}})
    {
        auto pDialog = std::make_unique<FramedDialog>(Root(), 12, 34, 505, 180, 871, c.invisible);
        auto* pWindow = dynamic_cast<qev::Window*>(pDialog->GetMainObject());
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(pWindow->GetParent(), Root());
        EXPECT_EQ(pWindow->GetObjectID(), 871);
        // The rectangle reads left, top, right, bottom: 12 + 505 = 517 and 34 + 180 = 214.
        EXPECT_EQ(RectOf(pWindow->GetRect()), "12,34,517,214");
        EXPECT_EQ(pWindow->IsInvisible(), c.invisible);
        EXPECT_EQ(pDialog->GetParent(), Root());
        EXPECT_EQ(pDialog->GetDialogID(), 871);

        // The empty hooks change nothing.
        pDialog->OnAdd();
        pDialog->OnShow();
        pDialog->OnHide();
        pDialog->OnCancel();
        pDialog->OnConfirm();
        EXPECT_EQ(pWindow->IsInvisible(), c.invisible);

        // The record deletes its window, which leaves its parent.
        const Qo_UInt32 uiChildren = Root()->GetChildCount();
        pDialog.reset();
        EXPECT_EQ(Root()->GetChildCount(), uiChildren - 1);
    }
}

TEST_F(DialogTest, ARecordWithoutWindowDeletesNothing)
{
    // This unrelated child gives the root something to lose, so a wrong deletion would show in the
    // count below.
    new CGUIObject(Root(), 0, 0, 10, 10, 5);
    const Qo_UInt32 uiChildren = Root()->GetChildCount();
    {
        BareDialog dialog;
        EXPECT_EQ(dialog.GetMainObject(), nullptr);
        EXPECT_EQ(dialog.GetParent(), nullptr);
        EXPECT_EQ(dialog.GetDialogID(), 0);
        EXPECT_EQ(dialog.GetWidth(), 0.0f);
    }
    EXPECT_EQ(Root()->GetChildCount(), uiChildren);
}

} // namespace
