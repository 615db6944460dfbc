/*
 * Drives the workspace through its canvas commands and its view calls and checks where objects end
 * up, what is selected and how many undo steps result. The dialog is 200 x 100 and holds, in this
 * order, the button at (10, 20), 30 x 40, the panel at (50, 10), 100 x 40, and the label at (150,
 * 60), 40 x 20; the inner object lies in the panel at (10, 5), 20 x 10. Expected values below
 * follow from these numbers. Undo may replace the dialog's objects, so tests that go on afterwards
 * look them up again by name or UUID.
 */
#include "WorkspaceControllerTestSupport.h"

#include "CGUIBaseInputField.h"
#include "DialogListControllerCmd.h"

namespace
{

// --- showing --------------------------------------------------------------------------

TEST_F(WorkspaceControllerTest, TheDialogIsShownInTheDialogParentWithItsBackgroundAndTitle)
{
    EXPECT_EQ(View().GetCurrentDialog(), Dialog());
    EXPECT_EQ(Dialog()->GetParent(), m_pDialogParent);
    EXPECT_EQ(m_pDialogParent->GetWidth(), 200.0f);
    EXPECT_EQ(m_pDialogParent->GetHeight(), 100.0f);
    EXPECT_FALSE(m_pBackground->IsInvisible());
    // The background lies 24 to the right of and below the dialog's own position, here (0, 0), and
    // has the dialog's size.
    EXPECT_EQ(std::make_tuple(m_pBackground->GetXPos(), m_pBackground->GetYPos(), m_pBackground->GetWidth(),
                              m_pBackground->GetHeight()),
              std::make_tuple(24.0f, 24.0f, 200.0f, 100.0f));
    EXPECT_EQ(Title(), "Main / " + NameOf(Dialog()));
    // Showing it again changes nothing.
    const auto before = Places();
    // False reports that nothing was switched. The comparison of all places makes sure the dialog
    // was not taken out and put back differently.
    EXPECT_FALSE(View().SetCurrentDialog(Dialog(), true));
    EXPECT_EQ(Places(), before);
    EXPECT_EQ(Dialog()->GetParent(), m_pDialogParent);
}

TEST_F(WorkspaceControllerTest, ACompositeIsShownAloneAndGoesBackToItsPlace)
{
    // The panel is moved out of the dialog into the dialog parent and set to (0, 0), so its old
    // parent, index and position have to be remembered for the way back.
    ASSERT_TRUE(View().SetCurrentDialog(m_pPanel, true));
    EXPECT_EQ(View().GetCurrentDialog(), m_pPanel);
    EXPECT_EQ(ChildrenOf(m_pDialogParent), std::vector<CGUIObject*>{m_pPanel});
    EXPECT_EQ(m_pPanel->GetXPos(), 0.0f);
    EXPECT_EQ(m_pPanel->GetYPos(), 0.0f);
    // The view shrinks from the dialog's 200 x 100 to the panel's 100 x 40.
    EXPECT_EQ(m_pDialogParent->GetWidth(), 100.0f);
    EXPECT_EQ(m_pDialogParent->GetHeight(), 40.0f);
    // The rest of the dialog waits in the holder.
    EXPECT_EQ(Dialog()->GetParent(), View().GetHolder());
    EXPECT_EQ(Title(), "Main / PANEL");
    EXPECT_EQ(Hierarchy().GetRootObject(), m_pPanel);

    ASSERT_TRUE(View().SetCurrentDialog(Dialog(), true));
    EXPECT_EQ(m_pPanel->GetParent(), Dialog());
    // Index 1 is between button and label. Simply attaching the panel again at the end would put
    // it above the label.
    EXPECT_EQ(Dialog()->GetChildIndex(m_pPanel), 1u);
    EXPECT_EQ(m_pPanel->GetXPos(), 50.0f);
    EXPECT_EQ(m_pPanel->GetYPos(), 10.0f);
    EXPECT_EQ(ChildrenOf(m_pDialogParent), std::vector<CGUIObject*>{Dialog()});
    // Going back up selects the composite that was shown.
    EXPECT_EQ(ListOf(Hierarchy().GetSelection()), std::vector<CGUIObject*>{m_pPanel});
    EXPECT_EQ(PaneSelection(), std::vector<CGUIObject*>{m_pPanel});
}

TEST_F(WorkspaceControllerTest, OnlyTheCurrentDialogAndWhatLiesInsideItCanBeShown)
{
    // It has no parent and so lies outside the dialog. Its position is not (0, 0), so a move to
    // the view's origin would be noticed.
    auto* pForeign = new CGUICompositeObject(nullptr, 5.0f, 6.0f, 7.0f, 8.0f, NewID("FOREIGN"));
    m_Owned.push_back(pForeign);
    const auto before = Places();
    // The refusal has to come before the shown object is detached, otherwise the view would be
    // left empty or the dialog moved.
    EXPECT_FALSE(View().SetCurrentDialog(pForeign, true));
    EXPECT_EQ(pForeign->GetParent(), nullptr);
    EXPECT_EQ(pForeign->GetXPos(), 5.0f);
    EXPECT_EQ(Places(), before);
    EXPECT_EQ(View().GetCurrentDialog(), Dialog());
    EXPECT_EQ(Dialog()->GetParent(), m_pDialogParent);
    // The same from a composite shown alone: it stays shown where it is.
    View().SetCurrentDialog(m_pPanel, true);
    EXPECT_FALSE(View().SetCurrentDialog(pForeign, true));
    EXPECT_EQ(View().GetCurrentDialog(), m_pPanel);
    EXPECT_EQ(m_pPanel->GetParent(), m_pDialogParent);
}

TEST_F(WorkspaceControllerTest, AShownObjectWithoutObjectIDLeavesTheDialogNameAlone)
{
    // An object ID of 0 means that there is no name to add, so the title is the dialog's name
    // without the separator.
    auto* pBox = new CGUICompositeObject(Dialog(), 0.0f, 0.0f, 10.0f, 10.0f, ObjectHandle_t(0));
    View().SetCurrentDialog(pBox, true);
    EXPECT_EQ(Title(), "Main");
}

TEST_F(WorkspaceControllerTest, ClosingTheDialogGivesTheShownCompositeBackAndEmptiesTheView)
{
    // Closing while the panel is shown alone is the harder case: the panel has to return to index
    // 1 at x = 50 before the dialog itself leaves the view.
    View().SetCurrentDialog(m_pPanel, true);
    CGUICompositeObject* pDialog = Dialog();
    Dialogs().CloseCurrentDialog();
    EXPECT_EQ(View().GetCurrentDialog(), nullptr);
    EXPECT_EQ(m_pPanel->GetParent(), pDialog);
    EXPECT_EQ(pDialog->GetChildIndex(m_pPanel), 1u);
    EXPECT_EQ(m_pPanel->GetXPos(), 50.0f);
    // Closing does not delete the dialog. It waits in the holder, and showing it by name below
    // brings back the same object.
    EXPECT_EQ(pDialog->GetParent(), View().GetHolder());
    EXPECT_EQ(m_pDialogParent->GetChildCount(), 0u);
    EXPECT_TRUE(m_pBackground->IsInvisible());
    EXPECT_EQ(Hierarchy().GetRootObject(), nullptr);
    EXPECT_TRUE(PaneSelection().empty());
    EXPECT_EQ(Title(), "");

    Dialogs().ShowDialog(Utf8Text("Main"));
    EXPECT_EQ(View().GetCurrentDialog(), pDialog);
    EXPECT_EQ(pDialog->GetParent(), m_pDialogParent);
    EXPECT_FALSE(m_pBackground->IsInvisible());
}

TEST_F(WorkspaceControllerTest, AShownObjectThatIsDeletedIsForgotten)
{
    View().SetCurrentDialog(m_pPanel, true);
    // The panel is the hierarchy's root at this point, so the hierarchy is emptied before the
    // object it points to is deleted.
    Hierarchy().Clear();
    delete m_pPanel;
    m_pPanel = nullptr;
    // The view must answer null here and not hand out a pointer to the deleted panel.
    EXPECT_EQ(View().GetCurrentDialog(), nullptr);
    // The dialog can be shown again.
    EXPECT_TRUE(View().SetCurrentDialog(Dialog(), false));
    EXPECT_EQ(Dialog()->GetParent(), m_pDialogParent);
}

TEST_F(WorkspaceControllerTest, ACompositeShownAloneStaysShownAcrossUndo)
{
    View().SetCurrentDialog(m_pPanel, true);
    Select({m_pInner});
    // The inner object is the only one selected, so it is aligned to the panel and its x goes from
    // 10 to 0.
    Run(Cmd::ALIGN_LEFT);
    ASSERT_EQ(Undo().GetStackSize(), 1u);
    EXPECT_EQ(m_pInner->GetXPos(), 0.0f);
    // Taken before the undo, because the panel may be another object afterwards; the UUID is what
    // stays the same.
    const UUID_t panelUUID = m_pPanel->GetUUID();
    // The selection points to objects that undo may replace, so it is emptied first.
    Select({});
    Undo().Undo(true);
    CGUIObject* pShown = View().GetCurrentDialog();
    ASSERT_NE(pShown, nullptr);
    EXPECT_NE(pShown, Dialog());
    EXPECT_EQ(pShown->GetUUID(), panelUUID);
    ASSERT_TRUE(pShown->IsComposite());
    EXPECT_EQ(static_cast<CGUICompositeObject*>(pShown)->GetChild(0)->GetXPos(), 10.0f);
    // Going back to the dialog shows that the panel's own place, x = 50, also survived the undo
    // while it was shown at 0.
    View().SetCurrentDialog(Dialog(), false);
    EXPECT_EQ(Find("PANEL")->GetXPos(), 50.0f);
}

TEST_F(WorkspaceControllerTest, TheViewIsSizedToTheShownObjectAndTheOrigin)
{
    struct Case
    {
        const char* name;
        float x, y;
        float width, height; // of the dialog parent and the pane
    };
    // A positive offset is added to the size: 30 + 200 = 230 and 20 + 100 = 120. A negative one
    // does not make the view smaller, so at (-10, -5) it stays 200 x 100.
    const Case cases[] = {
        {"at the origin", 0.0f, 0.0f, 200.0f, 100.0f},
        {"right and below", 30.0f, 20.0f, 230.0f, 120.0f},
        {"left and above", -10.0f, -5.0f, 200.0f, 100.0f},
    };
    for (const Case& c : cases)
    {
        Dialog()->SetXPos(c.x);
        Dialog()->SetYPos(c.y);
        // The position is set directly on the dialog, so the view is asked to lay itself out.
        View().LayoutView();
        // The two pointers have different types, and a braced list needs a single one, hence the
        // casts.
        for (const CGUIObject* pSized : {static_cast<const CGUIObject*>(m_pDialogParent),
                                         static_cast<const CGUIObject*>(m_pPane)})
            EXPECT_EQ(std::make_tuple(pSized->GetXPos(), pSized->GetYPos(), pSized->GetWidth(), pSized->GetHeight()),
                      std::make_tuple(0.0f, 0.0f, c.width, c.height))
                << c.name;
        // The background follows the dialog in both directions: at (-10, -5) it lies at (14, 19).
        EXPECT_EQ(std::make_tuple(m_pBackground->GetXPos(), m_pBackground->GetYPos()),
                  std::make_tuple(24.0f + c.x, 24.0f + c.y))
            << c.name;
    }
}

// The dialog-list tool bar's resize button shows the resize window; the
// sizes are typed into its fields and its OK button applies them, which
// ends the window.
void ResizeThroughTheWindow(const char* pWidth, const char* pHeight)
{
    qev::DialogListControllerCmd(qev::DialogListControllerCmd::RESIZE_DIALOG).Do();
    // The command handler is run before the window is looked up, so that whatever the command left
    // with it has been carried out.
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    qev::MyGUI* pGui = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    // A failing ASSERT only returns from this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_NE(pGui, nullptr);
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(
        pGui->GetDialogManager()->GetDialogWindow(qev::DialogListControllerCmd::RESIZE_DIALOG_ID));
    ASSERT_NE(pWindow, nullptr);
    ASSERT_FALSE(pWindow->IsInvisible());
    // Field 221 takes the width and 222 the height; a field that is not found is reported with its
    // ID.
    for (const auto& [fieldID, pText] : {std::make_pair(221, pWidth), std::make_pair(222, pHeight)})
    {
        auto* pField = dynamic_cast<CGUIBaseInputField*>(pWindow->GetObjectByID(ObjectHandle_t(fieldID), false));
        ASSERT_NE(pField, nullptr) << fieldID;
        pField->SetText(Qo_String(pText));
    }
    qev::DialogListControllerCmd(qev::DialogListControllerCmd::APPLY_RESIZE).Do();
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    // The window is hidden and not deleted, so the pointer from above can still be asked.
    EXPECT_TRUE(pWindow->IsInvisible());
}

// The resize window's OK resizes the shown dialog, and the canvas follows at
// once: the dialog parent, the selection pane and the background take the
// new size, as after undo and redo.
TEST_F(WorkspaceControllerTest, TheResizeWindowResizesTheCanvasWithTheDialog)
{
    ASSERT_NO_FATAL_FAILURE(ResizeThroughTheWindow("300", "150"));
    using Sizes = std::vector<std::tuple<float, float>>;
    // Four equal entries, one each for the dialog, the dialog parent, the selection pane and the
    // background.
    const Sizes resized(4, {300.0f, 150.0f});
    const Sizes before(4, {200.0f, 100.0f});
    // Reads the sizes anew at each call and gets the dialog through Dialog(), since undo and redo
    // may have put another object in its place.
    const auto sizes = [&] {
        return Sizes{{Dialog()->GetWidth(), Dialog()->GetHeight()},
                                                     {m_pDialogParent->GetWidth(), m_pDialogParent->GetHeight()},
                                                     {m_pPane->GetWidth(), m_pPane->GetHeight()},
                                                     {m_pBackground->GetWidth(), m_pBackground->GetHeight()}};
    };
    EXPECT_EQ(sizes(), resized);
    Undo().Undo(true);
    EXPECT_EQ(sizes(), before);
    Undo().Redo(true);
    EXPECT_EQ(sizes(), resized);
}

// The attribute window shows the resized dialog's new size: a later edit
// there writes all shown records back, and would undo the resize if they
// still held the size from before.
TEST_F(WorkspaceControllerTest, TheAttributeWindowShowsTheSizeTheResizeGave)
{
    qev::AttributeManager& attributes = *Top().GetAttributeManager();
    // Selected before the resize, so the records first hold 200 x 100 and the resize itself has to
    // bring them up to date.
    attributes.SelectObject(Dialog());
    ASSERT_NO_FATAL_FAILURE(ResizeThroughTheWindow("300", "150"));
    ASSERT_EQ(Dialog()->GetWidth(), 300.0f);

    const qev::AttributeVector& records = attributes.GetAttributes();
    // A missing tag gives "none", for which std::stof throws, so the test fails instead of
    // comparing a made-up number. Comparing as numbers leaves the text format of the value open.
    const auto value = [&](const char* pTag) {
        for (const qev::AttributeRecord& record : records)
            if (ToUtf8(record.tag) == pTag)
                return ToUtf8(record.value);
        return std::string("none");
    };
    EXPECT_EQ(std::stof(value("Width")), 300.0f);
    EXPECT_EQ(std::stof(value("Height")), 150.0f);
}

TEST_F(WorkspaceControllerTest, TheOverlayCoversTheShownObjectWhileItsSwitchIsOn)
{
    // The third pass shows that an overlay hidden by the second comes back. Its place and size are
    // expected to be right even while it is hidden.
    for (const bool bOn : {true, false, true})
    {
        m_pSwitch->SetSelected(bOn);
        View().UpdateBackground();
        EXPECT_EQ(m_pOverlay->IsInvisible(), !bOn) << bOn;
        EXPECT_EQ(std::make_tuple(m_pOverlay->GetXPos(), m_pOverlay->GetYPos(), m_pOverlay->GetWidth(),
                                  m_pOverlay->GetHeight()),
                  std::make_tuple(24.0f, 24.0f, 200.0f, 100.0f))
            << bOn;
    }
}

TEST_F(WorkspaceControllerTest, AMissingViewPartIsLoggedAndThrown)
{
    // The panel is shown next because showing the dialog again would change nothing and might not
    // need the background at all.
    delete m_pBackground;
    EXPECT_THROW(View().SetCurrentDialog(m_pPanel, true), CGUIException);
    // Asking an empty vector for its last line is undefined, so the test stops here if nothing was
    // logged.
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_NE(m_Log.lines.back().find("(background)"), std::string::npos) << m_Log.lines.back();
}

TEST_F(WorkspaceControllerTest, TheHolderIsMadeOnceAndEmptiedAtShutDown)
{
    CGUICompositeObject* pHolder = View().GetHolder();
    ASSERT_NE(pHolder, nullptr);
    EXPECT_EQ(pHolder->GetParent(), m_pGui.get());
    EXPECT_EQ(pHolder->GetWidth(), 0.0f);
    // A second Init must find the existing holder; a new one would leave the objects waiting in
    // the old one behind.
    View().Init();
    EXPECT_EQ(View().GetHolder(), pHolder);
    // No pointer is kept, as the holder is the parent and DeInit is expected to clear it out. The
    // holder itself stays, so it can be asked for its child count afterwards.
    new CGUIObject(pHolder, 0.0f, 0.0f, 1.0f, 1.0f, ObjectHandle_t(0));
    View().DeInit();
    EXPECT_EQ(pHolder->GetChildCount(), 0u);
    EXPECT_EQ(View().GetCurrentDialog(), nullptr);
    EXPECT_EQ(Workspace().GetDialogManager()->GetNumberOfDialogs(), 0u);
}

// --- the canvas commands ------------------------------------------------------------------

TEST_F(WorkspaceControllerTest, WithoutASelectionPaneNoCommandDoesAnything)
{
    Select({m_pButton, m_pLabel});
    // Selection and clipboard are both filled, so that commands which need either of them have
    // something to work on and a change would show.
    View().GetClipboard()->Copy({m_pButton});
    const Qo_String clipboardText = SystemClipboard().GetText();
    View().SetSelectionPane(nullptr);
    const auto before = Places();
    // The codes are run by number, and the checks stand inside the loop so that a failure names
    // the code that caused it.
    for (int iCode = 0; iCode <= 25; ++iCode)
    {
        Run(iCode);
        EXPECT_EQ(Places(), before) << iCode;
        EXPECT_EQ(Undo().GetStackSize(), 0u) << iCode;
    }
    // Copy and cut would not show in the places or, for copy, in the undo stack, so the clipboard
    // text is compared too.
    EXPECT_EQ(SystemClipboard().GetText(), clipboardText);
    EXPECT_FALSE(m_pPane->IsPassThrough());
}

TEST_F(WorkspaceControllerTest, CopyTakesTheSelectedObjectsOutsideOtherSelectedComposites)
{
    // The inner object lies in the selected panel and is copied along with it. A separate copy of
    // it would make three entries and paste it twice.
    Select({m_pPanel, m_pInner, m_pButton});
    Run(Cmd::COPY);
    const std::vector<CGUIObject*> copies = ChildrenOf(View().GetClipboard());
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->GetObjectID(), m_pPanel->GetObjectID());
    EXPECT_EQ(copies[1]->GetObjectID(), m_pButton->GetObjectID());
    EXPECT_EQ(SystemClipboard().GetText().GetLength() > 0, true);
    // Copying changes nothing in the dialog and so must not leave an undo step.
    EXPECT_EQ(Undo().GetStackSize(), 0u);
}

TEST_F(WorkspaceControllerTest, CutCopiesAndDeletesAsOneUndoStep)
{
    const auto before = Places();
    Select({m_pButton, m_pLabel});
    // Two objects are copied and deleted, yet the stack grows by one, so a single undo brings both
    // back.
    Run(Cmd::CUT);
    EXPECT_EQ(ChildrenOf(Dialog()), std::vector<CGUIObject*>{m_pPanel});
    EXPECT_EQ(View().GetClipboard()->GetChildCount(), 2u);
    ASSERT_EQ(Undo().GetStackSize(), 1u);
    Select({});
    Undo().Undo(true);
    EXPECT_EQ(Places(), before);
}

TEST_F(WorkspaceControllerTest, PasteGoesIntoTheSelectedObjectsCompositeAndIsSelected)
{
    Select({m_pButton, m_pLabel});
    Run(Cmd::COPY);
    // The inner object is no composite, so the paste goes into its parent, the panel, which then
    // has three children.
    Select({m_pInner});
    Run(Cmd::PASTE);
    const std::vector<CGUIObject*> children = ChildrenOf(m_pPanel);
    ASSERT_EQ(children.size(), 3u);
    // The first copied ends on top.
    EXPECT_EQ(children[1]->GetWidth(), 40.0f);
    // Widths tell the copies apart: 40 is the label and 30 the button. The button was copied first
    // and ends last in the child list, which is on top, while the selection keeps the order of
    // copying.
    EXPECT_EQ(children[2]->GetWidth(), 30.0f);
    EXPECT_EQ(PaneSelection(), (std::vector<CGUIObject*>{children[2], children[1]}));
    EXPECT_EQ(Undo().GetStackSize(), 1u);
}

TEST_F(WorkspaceControllerTest, DuplicateCopiesTheOneSelectedObjectBesideItself)
{
    Select({m_pButton});
    Run(Cmd::DUPLICATE);
    const std::vector<CGUIObject*> children = ChildrenOf(Dialog());
    ASSERT_EQ(children.size(), 4u);
    CGUIObject* pCopy = children.back();
    EXPECT_NE(pCopy, m_pButton);
    EXPECT_EQ(pCopy->GetObjectID(), m_pButton->GetObjectID());
    // The copy is moved by 10 in both directions, from (10, 20) to (20, 30), and keeps the size
    // and the object ID.
    EXPECT_EQ(std::make_tuple(pCopy->GetXPos(), pCopy->GetYPos(), pCopy->GetWidth(), pCopy->GetHeight()),
              std::make_tuple(20.0f, 30.0f, 30.0f, 40.0f));
    EXPECT_EQ(PaneSelection(), std::vector<CGUIObject*>{pCopy});
    EXPECT_EQ(Undo().GetStackSize(), 1u);

    // Inside a composite the copy stays with its original: the panel gets a second child at x = 10
    // + 10 = 20.
    Select({m_pInner});
    Run(Cmd::DUPLICATE);
    ASSERT_EQ(m_pPanel->GetChildCount(), 2u);
    EXPECT_EQ(m_pPanel->GetChild(1)->GetXPos(), 20.0f);
}

TEST_F(WorkspaceControllerTest, DuplicateNeedsExactlyOneObjectOtherThanTheDialog)
{
    struct Case
    {
        const char* name;
        std::vector<CGUIObject*> selection;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"two objects", {m_pButton, m_pLabel}},
        {"the dialog", {Dialog()}},
    };
    const auto before = Places();
    for (const Case& c : cases)
    {
        Select(c.selection);
        Run(Cmd::DUPLICATE);
        EXPECT_EQ(Places(), before) << c.name;
        // A refused command must not leave an empty undo step behind either.
        EXPECT_EQ(Undo().GetStackSize(), 0u) << c.name;
    }
}

TEST_F(WorkspaceControllerTest, OneSelectedObjectIsAlignedToItsParent)
{
    struct Case
    {
        int code;
        float x, y;
    };
    // The button (30 x 40) in the dialog (200 x 100).
    const Case cases[] = {{Cmd::ALIGN_LEFT, 0.0f, 20.0f},        {Cmd::ALIGN_RIGHT, 170.0f, 20.0f},
                          {Cmd::ALIGN_TOP, 10.0f, 0.0f},         {Cmd::ALIGN_BOTTOM, 10.0f, 60.0f},
                          {Cmd::ALIGN_HORIZONTALLY, 85.0f, 20.0f}, {Cmd::ALIGN_VERTICALLY, 10.0f, 30.0f}};
    for (const Case& c : cases)
    {
        // The case before moved the button, so it is put back, and the state is stored because
        // these setters bypass the commands.
        m_pButton->SetXPos(10.0f);
        m_pButton->SetYPos(20.0f);
        Undo().StoreDialogState();
        Select({m_pButton});
        Run(c.code);
        EXPECT_EQ(std::make_pair(m_pButton->GetXPos(), m_pButton->GetYPos()), std::make_pair(c.x, c.y)) << c.code;
    }
}

TEST_F(WorkspaceControllerTest, SeveralSelectedObjectsAreAlignedToTheFirstByAbsolutePosition)
{
    struct Case
    {
        int code;
        float x, y; // of the inner object in the panel (the panel lies at 50, 10)
    };
    // The label (150, 60, 40 x 20) is the reference; the inner object is 20 x 10.
    const Case cases[] = {{Cmd::ALIGN_LEFT, 100.0f, 5.0f},        {Cmd::ALIGN_RIGHT, 120.0f, 5.0f},
                          {Cmd::ALIGN_TOP, 10.0f, 50.0f},         {Cmd::ALIGN_BOTTOM, 10.0f, 60.0f},
                          {Cmd::ALIGN_HORIZONTALLY, 110.0f, 5.0f}, {Cmd::ALIGN_VERTICALLY, 10.0f, 55.0f}};
    for (const Case& c : cases)
    {
        m_pInner->SetXPos(10.0f);
        m_pInner->SetYPos(5.0f);
        Select({m_pLabel, m_pInner});
        Run(c.code);
        EXPECT_EQ(std::make_pair(m_pInner->GetXPos(), m_pInner->GetYPos()), std::make_pair(c.x, c.y)) << c.code;
        EXPECT_EQ(std::make_pair(m_pLabel->GetXPos(), m_pLabel->GetYPos()), std::make_pair(150.0f, 60.0f)) << c.code;
    }
}

TEST_F(WorkspaceControllerTest, UnifySizeGivesEverySelectedObjectTheFirstOnesSize)
{
    // With one object there is nothing to take a size from, so no undo step is made.
    Select({m_pButton});
    Run(Cmd::UNIFY_SIZE);
    EXPECT_EQ(Undo().GetStackSize(), 0u);
    // The label comes first and gives its 40 x 20 to the others, whatever parent they have.
    Select({m_pLabel, m_pButton, m_pInner});
    Run(Cmd::UNIFY_SIZE);
    for (const CGUIObject* pObject : {m_pButton, m_pInner})
        EXPECT_EQ(std::make_pair(pObject->GetWidth(), pObject->GetHeight()), std::make_pair(40.0f, 20.0f));
    EXPECT_EQ(Undo().GetStackSize(), 1u);
}

TEST_F(WorkspaceControllerTest, DistributingSpacesTheCentresInSelectionOrder)
{
    struct Case
    {
        int code;
        std::vector<float> positions; // x or y of label, panel and button
    };
    // Horizontally the button has the leftmost edge (centre 25) and the
    // label the rightmost (centre 170); vertically the panel the top (centre
    // 30) and the label the bottom (centre 70).
    const Case cases[] = {{Cmd::DISTRIBUTE_HORIZONTALLY, {5.0f, 47.5f, 155.0f}},
                          {Cmd::DISTRIBUTE_VERTICALLY, {20.0f, 30.0f, 50.0f}}};
    for (const Case& c : cases)
    {
        const bool bHorizontal = c.code == Cmd::DISTRIBUTE_HORIZONTALLY;
        const auto before = Places();
        // Two objects already define both ends and leave none to space out between them.
        Select({m_pLabel, m_pPanel});
        Run(c.code);
        EXPECT_EQ(Places(), before) << "two objects, " << c.code;

        Select({m_pLabel, m_pPanel, m_pButton});
        Run(c.code);
        std::vector<float> positions;
        // The vector type is written out because the panel's pointer type differs from the others
        // and a bare braced list could not be deduced.
        for (const CGUIObject* pObject : std::vector<const CGUIObject*>{m_pLabel, m_pPanel, m_pButton})
            positions.push_back(bHorizontal ? pObject->GetXPos() : pObject->GetYPos());
        EXPECT_EQ(positions, c.positions) << c.code;
        Select({});
        Undo().Undo(true);
        ASSERT_EQ(Places(), before) << c.code;
        Undo().ClearUndoList(true);
        // The undo may have replaced the dialog's objects, so the fixture's pointers are looked up
        // again before the next case uses them.
        m_pButton = Find("BUTTON");
        m_pPanel = static_cast<CGUICompositeObject*>(Find("PANEL"));
        m_pInner = Find("INNER");
        m_pLabel = Find("LABEL");
    }
}

TEST_F(WorkspaceControllerTest, ZOrderCommandsMoveTheObjectTheAttributesShow)
{
    struct Case
    {
        int code;
        const char* object;
        std::vector<std::string> order;
    };
    // The dialog's children start as button, panel, label.
    const Case cases[] = {
        {Cmd::TO_FOREGROUND, "BUTTON", {"PANEL", "LABEL", "BUTTON"}},
        {Cmd::TO_BACKGROUND, "LABEL", {"LABEL", "BUTTON", "PANEL"}},
        {Cmd::RAISE, "BUTTON", {"PANEL", "BUTTON", "LABEL"}},
        {Cmd::LOWER, "LABEL", {"BUTTON", "LABEL", "PANEL"}},
    };
    for (const Case& c : cases)
    {
        // Looked up by name in each pass, since the undo at the end of the previous one may have
        // replaced the object.
        CGUIObject* pObject = Find(c.object);
        Select({pObject});
        // These commands take their object from the attribute manager, so the test first makes
        // sure that the selection reached it.
        ASSERT_EQ(Top().GetAttributeManager()->GetObject(), pObject) << c.code;
        Run(c.code);
        std::vector<std::string> order;
        for (const CGUIObject* pChild : ChildrenOf(Dialog()))
            order.push_back(NameOf(pChild));
        EXPECT_EQ(order, c.order) << c.code;
        EXPECT_EQ(Undo().GetStackSize(), 1u) << c.code;
        Select({});
        Undo().Undo(true);
        Undo().ClearUndoList(true);
    }
}

TEST_F(WorkspaceControllerTest, ResizeToOriginalSizeTakesTheImageOfTheFirstImageAttribute)
{
    // Registers image 7 as 64 x 32 with the test graphics, a size that differs from the object's
    // 10 x 10 in both directions.
    m_pEditor->Gfx().images[ImageResource_t(7)] = {64, 32};
    auto* pImage = new CGUIImage(Dialog(), 5.0f, 5.0f, 10.0f, 10.0f, ImageResource_t(7), true, NewID("PICTURE"));
    // With two objects selected the command does nothing, which is also why the undo stack holds
    // just one step further down.
    Select({pImage, m_pButton});
    Run(Cmd::ORIGINAL_SIZE);
    EXPECT_EQ(pImage->GetWidth(), 10.0f) << "two objects";
    Select({pImage});
    Run(Cmd::ORIGINAL_SIZE);
    EXPECT_EQ(std::make_pair(pImage->GetWidth(), pImage->GetHeight()), std::make_pair(64.0f, 32.0f));
    EXPECT_EQ(Undo().GetStackSize(), 1u);
    // An object without an image keeps its size.
    Select({m_pButton});
    Run(Cmd::ORIGINAL_SIZE);
    EXPECT_EQ(std::make_pair(m_pButton->GetWidth(), m_pButton->GetHeight()), std::make_pair(30.0f, 40.0f));
}

TEST_F(WorkspaceControllerTest, GroupingPutsObjectsOfOneParentIntoANewCompositeWithoutMovingThem)
{
    const std::vector<CGUIObject*> objects{m_pButton, m_pPanel, m_pLabel};
    // Grouping changes the coordinates inside the parent, so the positions on the canvas are noted
    // beforehand to compare with.
    std::vector<std::pair<float, float>> screen;
    for (const CGUIObject* pObject : objects)
        screen.emplace_back(AbsX(pObject), AbsY(pObject));
    Select(objects);
    Run(Cmd::GROUP);
    ASSERT_EQ(Dialog()->GetChildCount(), 1u);
    auto* pGroup = dynamic_cast<CGUICompositeObject*>(Dialog()->GetChild(0));
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(pGroup->GetObjectID(), ObjectHandle_t(0));
    // The group is the box around its members: from 10 to the label's right edge 190 across, and
    // from the panel's top 10 to the label's bottom 80 down, which gives 180 x 70.
    EXPECT_EQ(std::make_tuple(pGroup->GetXPos(), pGroup->GetYPos(), pGroup->GetWidth(), pGroup->GetHeight()),
              std::make_tuple(10.0f, 10.0f, 180.0f, 70.0f));
    for (size_t i = 0; i < objects.size(); ++i)
    {
        EXPECT_EQ(objects[i]->GetParent(), pGroup) << i;
        EXPECT_EQ(std::make_pair(AbsX(objects[i]), AbsY(objects[i])), screen[i]) << i;
    }
    EXPECT_EQ(Undo().GetStackSize(), 1u);

    // Ungrouping all of them deletes the group again.
    Select(objects);
    Run(Cmd::UNGROUP);
    // Three children again means that the group, empty and without an object ID, is gone; it would
    // be a fourth otherwise.
    EXPECT_EQ(Dialog()->GetChildCount(), 3u);
    for (size_t i = 0; i < objects.size(); ++i)
    {
        EXPECT_EQ(objects[i]->GetParent(), Dialog()) << i;
        EXPECT_EQ(std::make_pair(AbsX(objects[i]), AbsY(objects[i])), screen[i]) << i;
    }
    EXPECT_EQ(Undo().GetStackSize(), 2u);
}

TEST_F(WorkspaceControllerTest, GroupingAndUngroupingNeedTwoObjectsOfOneParent)
{
    struct Case
    {
        const char* name;
        int code;
        std::vector<CGUIObject*> selection;
    };
    // The last case differs from the others in that both objects share a parent, but that parent
    // is what the view shows, and there is nowhere further out to move them.
    const Case cases[] = {
        {"group one", Cmd::GROUP, {m_pButton}},
        {"group different parents", Cmd::GROUP, {m_pButton, m_pInner}},
        {"ungroup one", Cmd::UNGROUP, {m_pInner}},
        {"ungroup different parents", Cmd::UNGROUP, {m_pButton, m_pInner}},
        // The dialog's children: their parent is the shown object.
        {"ungroup out of the shown dialog", Cmd::UNGROUP, {m_pButton, m_pLabel}},
    };
    const auto before = Places();
    for (const Case& c : cases)
    {
        Select(c.selection);
        Run(c.code);
        EXPECT_EQ(Places(), before) << c.name;
        EXPECT_EQ(Undo().GetStackSize(), 0u) << c.name;
    }
}

TEST_F(WorkspaceControllerTest, AnEmptiedGroupWithAnObjectIDStays)
{
    auto* pSecond = new CGUIObject(m_pPanel, 60.0f, 20.0f, 5.0f, 5.0f, NewID("SECOND"));
    // The new object was added behind the hierarchy's back, so the hierarchy is given the dialog
    // again and the state is stored before the object is selected.
    Hierarchy().SetDialog(Dialog());
    Undo().StoreDialogState();
    Select({m_pInner, pSecond});
    Run(Cmd::UNGROUP);
    EXPECT_EQ(m_pPanel->GetChildCount(), 0u);
    EXPECT_EQ(m_pPanel->GetParent(), Dialog());
    // The panel's position (50, 10) is added to keep both objects where they are on the canvas:
    // (10, 5) becomes (60, 15) and (60, 20) becomes (110, 30).
    EXPECT_EQ(std::make_pair(m_pInner->GetXPos(), m_pInner->GetYPos()), std::make_pair(60.0f, 15.0f));
    EXPECT_EQ(std::make_pair(pSecond->GetXPos(), pSecond->GetYPos()), std::make_pair(110.0f, 30.0f));

    // Shown alone, the panel keeps its children.
    m_pInner->SetParent(m_pPanel);
    pSecond->SetParent(m_pPanel);
    // Now the panel is the shown object itself, so the same selection must be refused.
    View().SetCurrentDialog(m_pPanel, true);
    Select({m_pInner, pSecond});
    Run(Cmd::UNGROUP);
    EXPECT_EQ(m_pPanel->GetChildCount(), 2u);
}

TEST_F(WorkspaceControllerTest, FlippingMirrorsTheCompositeTheAttributesShow)
{
    struct Case
    {
        int code;
        float panelX, panelY, innerX, innerY;
    };
    // The panel at (30, 10), 100 x 40, in the dialog (200 x 100); the inner
    // object at (10, 5), 20 x 10.
    const Case cases[] = {{Cmd::FLIP_LEFT_RIGHT, 70.0f, 10.0f, 70.0f, 5.0f},
                          {Cmd::FLIP_TOP_BOTTOM, 30.0f, 50.0f, 10.0f, 25.0f}};
    for (const Case& c : cases)
    {
        // At its usual x of 50 the panel is centred in the dialog, and flipping it left to right
        // would leave it in place; 30 makes the move visible.
        m_pPanel->SetXPos(30.0f);
        m_pPanel->SetYPos(10.0f);
        m_pInner->SetXPos(10.0f);
        m_pInner->SetYPos(5.0f);
        Undo().StoreDialogState();
        Select({m_pPanel});
        Run(c.code);
        EXPECT_EQ(std::make_tuple(m_pPanel->GetXPos(), m_pPanel->GetYPos(), m_pInner->GetXPos(), m_pInner->GetYPos()),
                  std::make_tuple(c.panelX, c.panelY, c.innerX, c.innerY))
            << c.code;
    }
    // A plain object does not change.
    const auto before = Places();
    Select({m_pButton});
    Run(Cmd::FLIP_LEFT_RIGHT);
    EXPECT_EQ(Places(), before);
}

TEST_F(WorkspaceControllerTest, RotatingTurnsTheCompositeAndItsChildren)
{
    struct Case
    {
        int code;
        float innerX, innerY;
    };
    // Turned right, the inner object's x becomes 40 - 5 - 10 = 25 and its y the old x, 10. Turned
    // left, its x becomes the old y, 5, and its y 100 - 10 - 20 = 70.
    const Case cases[] = {{Cmd::ROTATE_RIGHT, 25.0f, 10.0f}, {Cmd::ROTATE_LEFT, 5.0f, 70.0f}};
    for (const Case& c : cases)
    {
        // The case before swapped widths and heights, so these are set back too. The panel's
        // position needs no reset because rotating keeps its top left corner.
        m_pPanel->SetWidth(100.0f);
        m_pPanel->SetHeight(40.0f);
        m_pInner->SetXPos(10.0f);
        m_pInner->SetYPos(5.0f);
        m_pInner->SetWidth(20.0f);
        m_pInner->SetHeight(10.0f);
        Select({m_pPanel});
        Run(c.code);
        // Width and height are swapped while the corner stays at (50, 10), so the panel now
        // reaches down to 110, past the dialog's height of 100.
        EXPECT_EQ(std::make_tuple(m_pPanel->GetXPos(), m_pPanel->GetYPos(), m_pPanel->GetWidth(),
                                  m_pPanel->GetHeight()),
                  std::make_tuple(50.0f, 10.0f, 40.0f, 100.0f))
            << c.code;
        EXPECT_EQ(std::make_tuple(m_pInner->GetXPos(), m_pInner->GetYPos(), m_pInner->GetWidth(),
                                  m_pInner->GetHeight()),
                  std::make_tuple(c.innerX, c.innerY, 10.0f, 20.0f))
            << c.code;
    }
}

TEST_F(WorkspaceControllerTest, PassThroughDeselectsEverythingAndIsNotUndone)
{
    Select({m_pButton, m_pLabel});
    Run(Cmd::TOGGLE_PASS_THROUGH);
    EXPECT_TRUE(m_pPane->IsPassThrough());
    EXPECT_TRUE(PaneSelection().empty());
    EXPECT_EQ(Hierarchy().GetSelection().GetCount(), 0u);
    // Objects can still be selected while the pane passes input through, and switching back must
    // keep that selection; only switching on clears it.
    Select({m_pButton});
    Run(Cmd::TOGGLE_PASS_THROUGH);
    EXPECT_FALSE(m_pPane->IsPassThrough());
    EXPECT_EQ(PaneSelection(), std::vector<CGUIObject*>{m_pButton});
    EXPECT_EQ(Undo().GetStackSize(), 0u);
}

TEST_F(WorkspaceControllerTest, EveryCanvasEditIsOneUndoStepThatUndoReverts)
{
    struct Case
    {
        // The objects are named and not pointed to, because the undo in each pass may replace
        // them.
        int code;
        std::vector<std::string> selection;
    };
    const Case cases[] = {
        {Cmd::CUT, {"BUTTON"}},
        {Cmd::DUPLICATE, {"LABEL"}},
        {Cmd::ALIGN_BOTTOM, {"LABEL", "BUTTON"}},
        {Cmd::UNIFY_SIZE, {"PANEL", "LABEL"}},
        {Cmd::DISTRIBUTE_HORIZONTALLY, {"LABEL", "PANEL", "BUTTON"}},
        {Cmd::TO_FOREGROUND, {"BUTTON"}},
        {Cmd::GROUP, {"BUTTON", "LABEL"}},
        {Cmd::FLIP_TOP_BOTTOM, {"PANEL"}},
        {Cmd::ROTATE_LEFT, {"PANEL"}},
    };
    const auto before = Places();
    for (const Case& c : cases)
    {
        std::vector<CGUIObject*> selection;
        for (const std::string& name : c.selection)
            selection.push_back(Find(name));
        Select(selection);
        Run(c.code);
        // Without this check a command that did nothing would pass the comparison after the undo.
        // Bringing the button to the foreground changes just the order of the children, so Places
        // has to cover that too.
        EXPECT_NE(Places(), before) << c.code;
        EXPECT_EQ(Undo().GetStackSize(), 1u) << c.code;
        Select({});
        Undo().Undo(true);
        EXPECT_EQ(Places(), before) << c.code;
        // Emptied so that the next case starts from zero and its count of one is its own step.
        Undo().ClearUndoList(true);
    }
}

} // namespace
