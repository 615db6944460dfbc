/*
 * Puts one dialog, or one composite out of it, into the editor's view and runs the editing
 * commands on the selected objects. SetCurrentDialog moves the object from its own parent into the
 * view and notes its place there; GiveBackShownObject uses that note to put it back. While a
 * composite is shown, the dialog is parked in an invisible holder that Init must have created. The
 * commands check their preconditions, change the objects directly or through the hierarchy
 * manager, refresh the frames and then record an undo step. Selection and attribute changes come
 * back through the observer methods, which bring preview and background up to date.
 */
#include "WorkspaceController.h"

#include "AttributeManager.h"
#include "AttributeRecord.h"
#include "CGUI.h"
#include "CGUIBaseCheckBox.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIIllegalChildException.h"
#include "CGUILayoutUtils.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUIServices.h"
#include "CGUITreeView.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "Clipboard.h"
#include "CommonHelpers.h"
#include "DialogListController.h"
#include "HierarchyManager.h"
#include "MessageBoxCmd.h"
#include "ModifyDialogAction.h"
#include "MyGUI.h"
#include "ObjectDuplicator.h"
#include "ObjectIDManager.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "Qo_String.h"
#include "Qo_TIterator.h"
#include "SelectionPane.h"
#include "UndoManager.h"
#include "Window.h"
#include "WindowBar.h"
#include "Workspace.h"
#include "WorkspaceControllerCmd.h"

#include <algorithm>
#include <map>
#include <vector>

namespace
{
// The object ID manager's generation modes that replace a clashing ID.
constexpr int WSC_PASTE_GENERATES_NEW_ID = 1;
constexpr int WSC_PASTE_CLEARS_ID = 2;
// Text numbers for the title and the body of the message that Paste queues when an object was
// refused.
constexpr int WSC_PASTE_REFUSED_TITLE_TEXT = 750;
constexpr int WSC_PASTE_REFUSED_TEXT = 920;
// How far a duplicate lies right of and below its source.
constexpr float WSC_DUPLICATE_OFFSET = 10.0f;

using WscObjectList = Qo_TListDoubleLinked<CGUIObject*>;

// Null both when there is no application and when it is not a MyGUI, because dynamic_cast passes a
// null pointer through. Callers have to check the result.
qev::Workspace* WscWorkspace()
{
    auto* pApplication = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    return pApplication != nullptr ? pApplication->GetWorkspace() : nullptr;
}

// Passes on the null of WscWorkspace, so callers need a single check for a missing application,
// workspace or hierarchy manager.
qev::HierarchyManager* WscHierarchy()
{
    qev::Workspace* pWorkspace = WscWorkspace();
    return pWorkspace != nullptr ? pWorkspace->GetHierarchyManager() : nullptr;
}

// A part of the view found under the root, of the type the controller
// needs; a missing one, or one of another type, is logged and thrown.
template <typename Part_t>
Part_t* WscRequirePart(CGUICompositeObject& root, ObjectHandle_t id, const char* pName)
{
    // The cast also yields null for an object that exists but has another type, so one check
    // covers that case before the pointer is used.
    auto* pPart = dynamic_cast<Part_t*>(root.GetAndCheckObjectByID(id, Qo_String(pName)));
    if (pPart == nullptr)
    {
        LogError(Qo_String("WorkspaceController: The object with ID ") + Qo_String(static_cast<int>(id)) + " (" +
                 Qo_String(pName) + ") is of the wrong type.\n");
        throw CGUIException();
    }
    return pPart;
}

// Throws where WscWorkspace would return null, so the result can be a reference. It suits code
// that has already found a view; code that may run without an application tests
// CGUI::GetInstance() itself.
CGUICompositeObject& WscRequireApplication()
{
    CGUI* pApplication = CGUI::GetInstance();
    if (pApplication == nullptr)
    {
        LogError(Qo_String("WorkspaceController: No application object.\n"));
        throw CGUIException();
    }
    return *pApplication;
}

// The window is looked up from the application. Its inner parts are then looked up from the
// window, which keeps those searches inside it.
qev::Window* WscDialogWindow()
{
    return WscRequirePart<qev::Window>(WscRequireApplication(), qev::WorkspaceController::DIALOG_WINDOW_ID,
                                       "dialog window");
}

// The ID a pasted object takes in the target: its own unless the target's
// subtree, invisible objects included, holds it already.
ObjectHandle_t WscPastedObjectID(CGUIObject& target, const CGUIObject& pasted, qev::ObjectIDManager& ids)
{
    // An ID of 0 stands for no ID, so it cannot clash and is returned unchanged, even if other
    // objects in the target have 0 as well.
    const ObjectHandle_t id = pasted.GetObjectID();
    if (id == ObjectHandle_t(0) || target.FindObjectByID(id, false) == nullptr)
        return id;
    // Reached on a clash only. If ID 40 is taken, the first mode returns a new ID generated from
    // the name of 40, the second returns 0, and any other mode keeps 40, so that both objects then
    // carry it.
    switch (ids.GetIDGenerationMode())
    {
    case WSC_PASTE_GENERATES_NEW_ID:
        return ObjectHandle_t(ids.GenerateObjectID(ids.GetIDName(static_cast<int>(id)), false, false, false));
    case WSC_PASTE_CLEARS_ID:
        return ObjectHandle_t(0);
    default:
        return id;
    }
}

// True when every object of the non-empty list has the same parent.
bool WscShareParent(const WscObjectList& objects, CGUICompositeObject*& pParent)
{
    // An empty list leaves pParent null and so ends in false, as do objects that have no parent at
    // all. pParent is written even when the result is false; use it after a true result only.
    pParent = objects.GetCount() > 0 ? objects.GetFirst()->GetParent() : nullptr;
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(objects); it.IsValid(); it.Next())
        if (it.GetElement()->GetParent() != pParent)
            return false;
    return pParent != nullptr;
}

// Copies the pointers into a vector, so a caller can move the objects to other parents while it
// walks them. Inserting at the front turns the order round: A, B, C becomes C, B, A.
std::vector<CGUIObject*> WscLastFirst(const WscObjectList& objects)
{
    std::vector<CGUIObject*> reversed;
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(objects); it.IsValid(); it.Next())
        reversed.insert(reversed.begin(), it.GetElement());
    return reversed;
}
} // namespace

qev::WorkspaceController::WorkspaceController()
    : m_pDialogParent(nullptr),
      m_pSelectionPane(nullptr),
      m_uiFormerIndex(0),
      m_fSavedX(0.0f),
      m_fSavedY(0.0f),
      m_fSavedWidth(0.0f),
      m_fSavedHeight(0.0f),
      m_pClipboard(new Clipboard()),
      m_RememberedUUID()
{
}

qev::WorkspaceController::~WorkspaceController() = default;

// Does nothing when the holder exists already or there is no application yet, so a repeated call
// does not create a second holder, and a call that came too early can be made again.
void qev::WorkspaceController::Init()
{
    CGUI* pApplication = CGUI::GetInstance();
    if (m_Holder.Get() != nullptr || pApplication == nullptr)
        return;
    auto* pHolder = new CGUICompositeObject(pApplication, 0.0f, 0.0f, 0.0f, 0.0f, ObjectHandle_t(0));
    // What it keeps is neither drawn nor found by the searches that skip
    // invisible objects.
    pHolder->SetInvisible(true);
    m_Holder = pHolder;
}

// The order matters: the dialog manager is emptied first, then the current name is looked up in
// it, so the view is switched to what the manager still knows. Where that is null,
// SetCurrentDialog empties the view. The holder's children go last, after the view has let go of
// its object.
void qev::WorkspaceController::DeInit()
{
    if (Workspace* pWorkspace = WscWorkspace())
    {
        QEVDialogManager* pDialogs = pWorkspace->GetDialogManager();
        pDialogs->Clear();
        CGUIObject* pNamed = nullptr;
        if (auto* pTop = dynamic_cast<QEVController*>(GetTopController()))
            pNamed = pDialogs->GetDialog(pTop->GetDialogListController()->GetCurrentDialogName());
        try
        {
            SetCurrentDialog(pNamed, true);
        }
        catch (CGUIException&)
        {
            // A part of the view is missing; the lookup has logged it, and
            // the shut-down that runs this goes on.
        }
    }
    if (CGUICompositeObject* pHolder = GetHolder())
        if (pHolder->GetChildCount() > 0)
            pHolder->DeleteChildren();
}

CGUICompositeObject* qev::WorkspaceController::GetHolder() const
{
    // The static cast relies on Init, which stores a CGUICompositeObject here. The result is null
    // until Init has run.
    return static_cast<CGUICompositeObject*>(m_Holder.Get());
}

// Throws instead of returning null, so Copy and Paste can use the result without a check. The
// controller keeps ownership.
qev::Clipboard* qev::WorkspaceController::GetClipboard() const
{
    if (m_pClipboard == nullptr)
    {
        LogError(Qo_String("WorkspaceController::GetClipboard: NULL.\n"));
        throw CGUIException();
    }
    return m_pClipboard.get();
}

// --- observers ----------------------------------------------------------------------

void qev::WorkspaceController::SelectionChanged(SelectionSubject* /*pSubject*/)
{
    // LayoutView ends with UpdateBackground itself, but it returns early when no dialog is listed.
    // The separate call still places the background for an object that is shown then.
    UpdatePreview();
    LayoutView();
    UpdateBackground();
}

void qev::WorkspaceController::OnAttributeChanged(CGUIObject* /*pObject*/)
{
    // The frames and the background follow the changed object at once. The size of the scrolled
    // area is not recomputed here; that is the work of LayoutView.
    UpdatePreview();
    RefreshSelectionPane();
    UpdateBackground();
}

// --- the shown object ---------------------------------------------------------------

CGUIObject* qev::WorkspaceController::ListedDialog() const
{
    auto* pTop = dynamic_cast<QEVController*>(const_cast<WorkspaceController*>(this)->GetTopController());
    return pTop != nullptr ? pTop->GetDialogListController()->GetCurrentDialog() : nullptr;
}

// Undoes the move that SetCurrentDialog made, but leaves m_ShownObject as it is, so the caller has
// to set it afterwards. The saved position overwrites one set while the object was shown; width
// and height are left as they are now.
void qev::WorkspaceController::GiveBackShownObject()
{
    CGUIObject* pShown = m_ShownObject.Get();
    if (pShown == nullptr)
        return;
    pShown->SetXPos(m_fSavedX);
    pShown->SetYPos(m_fSavedY);
    // Null when no former parent was noted. Then the position alone is restored, and the object
    // stays under the parent it has.
    auto* pFormer = dynamic_cast<CGUICompositeObject*>(m_FormerParent.Get());
    if (pFormer == nullptr || pShown->GetParent() == pFormer)
        return;
    // The former parent may have lost children meanwhile; at an index past
    // its end the object would not be taken and would be lost in the view.
    pFormer->InsertObjectAt(std::min(m_uiFormerIndex, pFormer->GetChildCount()), pShown);
}

// Returns true when the view now shows something else, and false when pObject is shown already or
// is refused because it does not belong to the listed dialog. The steps depend on each other: free
// the view, note position and parent, move the object in, then bring title, layout and hierarchy
// up to date.
bool qev::WorkspaceController::SetCurrentDialog(CGUIObject* pObject, bool bSelect)
{
    // Also covers null while nothing is shown. On this path bSelect has no effect: the selection
    // stays as it was.
    CGUIObject* pPrevious = m_ShownObject.Get();
    if (pObject == pPrevious)
        return false;
    HierarchyManager* pHierarchy = WscHierarchy();
    if (pObject == nullptr)
    {
        // The object shown so far is not moved back to its former parent here. A caller that still
        // needs it in its dialog must run ReleaseShownObject first, since afterwards the pointer
        // to it is gone.
        m_ShownObject = nullptr;
        UpdateTitle();
        if (HasView())
            WscRequireApplication().GetAndCheckObjectByID(BACKGROUND_ID, Qo_String("background"))->SetInvisible(true);
        if (m_pSelectionPane != nullptr)
            m_pSelectionPane->SelectSingle(nullptr);
        if (pHierarchy != nullptr)
            pHierarchy->Clear();
        return true;
    }

    CGUIObject* pDialog = ListedDialog();
    // Refused before anything moves: parking the dialog first would leave
    // the view empty while it still counts as shown.
    if (pDialog == nullptr || (pObject != pDialog && !CGUIObject::IsDescendantOf(pObject, pDialog)))
        return false;
    // Going from the dialog down into one of its composites: the dialog leaves the view for the
    // holder, so the composite can take its place. In the other case the object shown so far
    // returns to its former parent first, which makes the dialog whole again before pObject is
    // taken out of it.
    if (pPrevious != nullptr && pPrevious == pDialog)
    {
        if (HasView() && GetHolder() != nullptr)
            pDialog->SetParent(GetHolder());
    }
    else
    {
        GiveBackShownObject();
        m_ShownObject = pDialog;
        m_FormerParent = nullptr;
        m_uiFormerIndex = 0;
    }

    // Read before the position is set to 0 below; otherwise the zeros would be saved. A composite
    // at (120, 80) is shown at (0, 0) and returns to (120, 80) through GiveBackShownObject.
    m_fSavedX = pObject->GetXPos();
    m_fSavedY = pObject->GetYPos();
    m_fSavedWidth = pObject->GetWidth();
    m_fSavedHeight = pObject->GetHeight();
    // Without a view the composite stays where it is in its dialog.
    if (pObject != pDialog && HasView())
    {
        pObject->SetXPos(0.0f);
        pObject->SetYPos(0.0f);
    }
    m_ShownObject = pObject;
    // Parent and index must be noted before AddObject moves the object into the view, because
    // afterwards GetParent would name the view's dialog parent.
    CGUICompositeObject* pParent = pObject->GetParent();
    m_FormerParent = pParent;
    m_uiFormerIndex = pParent != nullptr ? pParent->GetChildIndex(pObject) : 0;

    if (HasView())
    {
        Window* pWindow = WscDialogWindow();
        auto* pDialogParent = WscRequirePart<CGUICompositeObject>(*pWindow, DIALOG_PARENT_ID, "dialog parent");
        pDialogParent->SetWidth(m_fSavedWidth);
        pDialogParent->SetHeight(m_fSavedHeight);
        pDialogParent->AddObject(pObject);
    }
    // Comes after AddObject, since the title takes the shown object's name from the first child of
    // the dialog parent.
    UpdateTitle();
    LayoutView();
    if (HasView())
    {
        Window* pWindow = WscDialogWindow();
        WscRequirePart<CGUIScrollView>(*pWindow, SCROLL_VIEW_ID, "dialog parent scroll view")->AdjustScrollBars();
        WscRequirePart<SelectionPane>(*pWindow, SELECTION_PANE_ID, "selection pane")->RefreshFrames();
    }

    if (pHierarchy != nullptr)
    {
        // The tree now starts at pObject. While a composite is shown, the rest of the dialog is
        // therefore not in it, which Paste has to allow for.
        pHierarchy->SetDialog(pObject);
        if (auto* pTree = dynamic_cast<CGUITreeView*>(pHierarchy->GetHierarchyView()))
        {
            pTree->CollapseBranch(0);
            pTree->SetRowExpanded(0, true);
        }
    }
    // Runs after SetDialog, so the selection is made in the new tree. The descendant test can
    // succeed for a previous composite because GiveBackShownObject has already put it back under
    // its dialog.
    if (bSelect && pHierarchy != nullptr)
    {
        // Going back up from a composite to its dialog selects the composite.
        CGUIObject* pSelect =
            pPrevious != nullptr && CGUIObject::IsDescendantOf(pPrevious, pObject) ? pPrevious : pObject;
        pHierarchy->SelectObject(pSelect);
    }
    return true;
}

// Puts a shown composite back into its dialog and counts the listed dialog as shown. This changes
// the bookkeeping and the object's parent only: title, layout and hierarchy are not updated.
// Nothing happens when the listed dialog is the shown object already.
void qev::WorkspaceController::ReleaseShownObject()
{
    CGUIObject* pDialog = ListedDialog();
    if (m_ShownObject.Get() == pDialog)
        return;
    GiveBackShownObject();
    m_ShownObject = pDialog;
    m_FormerParent = nullptr;
    m_uiFormerIndex = 0;
}

// Keeps the UUID instead of the pointer, so that RestoreShownObject looks the object up afresh.
// With nothing shown, a default UUID is stored.
void qev::WorkspaceController::RememberShownObject()
{
    const CGUIObject* pShown = m_ShownObject.Get();
    m_RememberedUUID = pShown != nullptr ? pShown->GetUUID() : UUID_t();
}

void qev::WorkspaceController::RestoreShownObject()
{
    // The search starts at the object shown now, so the remembered one has to be found from there.
    // After ReleaseShownObject that start is the listed dialog. A plain object is not shown, and
    // if the result is the shown object itself, SetCurrentDialog changes nothing.
    CGUIObject* pFound = CommonHelpers::FindObjectByUUID(m_RememberedUUID, m_ShownObject.Get());
    if (pFound != nullptr && pFound->IsComposite())
        SetCurrentDialog(pFound, true);
}

// --- the view -----------------------------------------------------------------------

void qev::WorkspaceController::LayoutView()
{
    CGUIObject* pShown = m_ShownObject.Get();
    CGUI* pApplication = CGUI::GetInstance();
    if (!HasView() || ListedDialog() == nullptr || pShown == nullptr || pApplication == nullptr)
        return;
    auto* pWindow = dynamic_cast<Window*>(pApplication->GetObjectByID(DIALOG_WINDOW_ID, false));
    if (pWindow == nullptr || pWindow->GetClientArea() == nullptr)
        return;
    auto* pScrollView = WscRequirePart<CGUIScrollView>(*pWindow, SCROLL_VIEW_ID, "dialog parent scroll view");
    auto* pPane = WscRequirePart<SelectionPane>(*pWindow, SELECTION_PANE_ID, "selection pane");

    // The area always holds the origin.
    const float fX1 = std::min(pShown->GetXPos(), 0.0f);
    const float fY1 = std::min(pShown->GetYPos(), 0.0f);
    // With the left edge at -20 and a width of 300, the area runs from -20 to 280 and is 300 wide.
    // With the left edge at 40 it runs from 0 to 340 and is 340 wide. The lower bound of 1 keeps
    // the area from being empty.
    const float fX2 = std::max(pShown->GetXPos() + pShown->GetWidth(), 1.0f);
    const float fY2 = std::max(pShown->GetYPos() + pShown->GetHeight(), 1.0f);

    // The scroll values are noted and set to 0 before the containers are placed at the origin.
    // They are put back only after AdjustScrollBars has worked with the new sizes.
    CGUIScrollBar* const bars[] = {pScrollView->GetHorizontalScrollBar(), pScrollView->GetVerticalScrollBar()};
    int remembered[] = {0, 0};
    for (int i = 0; i < 2; ++i)
    {
        if (bars[i] == nullptr)
            continue;
        remembered[i] = bars[i]->GetLastValue();
        bars[i]->SetInvisible(true);
        bars[i]->SetValue(CGUIValue(0));
    }
    // The clipping container gets only the part right of and below the origin, 280 in the example
    // above, while the containers below get the full 300.
    if (CGUICompositeObject* pClipping = pScrollView->GetClippingContainer())
    {
        pClipping->SetWidth(fX2);
        pClipping->SetHeight(fY2);
    }
    CGUIObject* const sized[] = {pScrollView->GetScrolledContainer(), m_pDialogParent, pPane};
    for (CGUIObject* pSized : sized)
    {
        if (pSized == nullptr)
            continue;
        pSized->SetXPos(0.0f);
        pSized->SetYPos(0.0f);
        pSized->SetWidth(fX2 - fX1);
        pSized->SetHeight(fY2 - fY1);
    }
    pPane->RefreshFrames();
    pScrollView->AdjustScrollBars();
    for (int i = 0; i < 2; ++i)
        if (bars[i] != nullptr)
            bars[i]->SetValue(CGUIValue(remembered[i]));
    UpdateBackground();
    pWindow->InvalidateArea();
}

// Lays the background and the overlay image over the rectangle of the shown object. A missing
// background throws, while a missing overlay merely ends the method.
void qev::WorkspaceController::UpdateBackground()
{
    const CGUIObject* pShown = m_ShownObject.Get();
    if (pShown == nullptr || !HasView())
        return;
    // Background and overlay are looked up under the application and not in the dialog parent; the
    // ruler thickness is added to turn the object's position into theirs.
    const float fX = pShown->GetXPos() + RULER_THICKNESS;
    const float fY = pShown->GetYPos() + RULER_THICKNESS;
    const float fWidth = pShown->GetWidth();
    const float fHeight = pShown->GetHeight();
    CGUICompositeObject& application = WscRequireApplication();
    const auto placeAtShown = [&](CGUIObject* pObject) {
        pObject->SetXPos(fX);
        pObject->SetYPos(fY);
        pObject->SetWidth(fWidth);
        pObject->SetHeight(fHeight);
    };
    CGUIObject* pBackground = application.GetAndCheckObjectByID(BACKGROUND_ID, Qo_String("background"));
    pBackground->SetInvisible(false);
    placeAtShown(pBackground);

    CGUIObject* pOverlay = nullptr;
    try
    {
        pOverlay = application.GetAndCheckObjectByID(OVERLAY_IMAGE_ID, Qo_String("overlay image"));
    }
    catch (CGUIException&)
    {
        // Logged by the lookup; a view without its overlay still works.
        return;
    }
    // Without the switch the overlay keeps the visibility it has.
    if (auto* pSwitch =
            dynamic_cast<CGUIBaseCheckBox*>(application.GetObjectByID(OVERLAY_SWITCH_ID, false)))
        pOverlay->SetInvisible(!pSwitch->IsSelected());
    placeAtShown(pOverlay);
    pOverlay->InvalidateArea();
}

void qev::WorkspaceController::UpdateTitle()
{
    CGUI* pApplication = CGUI::GetInstance();
    if (pApplication == nullptr)
        return;
    auto* pBar = dynamic_cast<WindowBar*>(pApplication->GetObjectByID(TITLE_BAR_ID, false));
    if (pBar == nullptr || pBar->GetTitleField() == nullptr)
        return;
    auto* pTop = dynamic_cast<QEVController*>(GetTopController());
    // For a dialog named Options that shows an object whose ID is named PageOne, the title becomes
    // "Options / PageOne". Without a QEVController on top the first part is empty.
    Qo_String title = pTop != nullptr ? pTop->GetDialogListController()->GetCurrentDialogName() : Qo_String();
    // A shown object without an object ID has no name of its own: the
    // dialog's name stands alone.
    if (m_pDialogParent != nullptr && m_pDialogParent->GetChildCount() > 0)
    {
        // Takes child 0 of the dialog parent as the shown object, so nothing else may be placed
        // before it there.
        const ObjectHandle_t id = m_pDialogParent->GetChild(0)->GetObjectID();
        Workspace* pWorkspace = WscWorkspace();
        if (id != ObjectHandle_t(0) && pWorkspace != nullptr)
            title += Qo_String(" / ") + pWorkspace->GetObjectIDM()->GetIDName(static_cast<int>(id));
    }
    pBar->SetTitle(title);
    pBar->InvalidateArea();
}

void qev::WorkspaceController::RefreshSelectionPane()
{
    if (m_pSelectionPane != nullptr)
        m_pSelectionPane->RefreshFrames();
}

// --- helpers of the canvas commands -------------------------------------------------

const Qo_TListDoubleLinked<CGUIObject*>& qev::WorkspaceController::Selection() const
{
    // A static list, because the method returns a reference that must outlive the call. The
    // reference otherwise leads to the pane's own list, so commands that move objects copy it
    // first.
    static const WscObjectList none;
    return m_pSelectionPane != nullptr ? m_pSelectionPane->GetSelection() : none;
}

// The object whose attributes are being edited. The z-order, flip and rotate commands work on it
// and not on the selection list.
CGUIObject* qev::WorkspaceController::AttributeObject() const
{
    auto* pTop = dynamic_cast<QEVController*>(const_cast<WorkspaceController*>(this)->GetTopController());
    return pTop != nullptr ? pTop->GetAttributeManager()->GetObject() : nullptr;
}

void qev::WorkspaceController::UpdatePreview() const
{
    Workspace* pWorkspace = WscWorkspace();
    auto* pTop = dynamic_cast<QEVController*>(const_cast<WorkspaceController*>(this)->GetTopController());
    if (pWorkspace == nullptr || pTop == nullptr)
        return;
    // An empty name means that there is no dialog whose preview could be updated.
    const Qo_String& name = pTop->GetDialogListController()->GetCurrentDialogName();
    if (!name.IsEmpty())
        pWorkspace->GetDialogManager()->UpdateDialogPreview(name);
}

// Called once the edit is done, by the commands that change the dialog. A new command needs an
// entry in the table, or its step is recorded with text 0, as happens for DUPLICATE.
void qev::WorkspaceController::RecordUndoStep(int iCode)
{
    // The commands' texts in the menus; a duplicate is named by what it
    // adds.
    static const std::map<int, Qo_Int32> COMMAND_TEXTS = {
        {WorkspaceControllerCmd::CUT, 44},
        {WorkspaceControllerCmd::PASTE, 45},
        {WorkspaceControllerCmd::ALIGN_LEFT, 68},
        {WorkspaceControllerCmd::ALIGN_RIGHT, 69},
        {WorkspaceControllerCmd::ALIGN_TOP, 70},
        {WorkspaceControllerCmd::ALIGN_BOTTOM, 71},
        {WorkspaceControllerCmd::ALIGN_VERTICALLY, 72},
        {WorkspaceControllerCmd::ALIGN_HORIZONTALLY, 73},
        {WorkspaceControllerCmd::UNIFY_SIZE, 74},
        {WorkspaceControllerCmd::ORIGINAL_SIZE, 75},
        {WorkspaceControllerCmd::DISTRIBUTE_VERTICALLY, 76},
        {WorkspaceControllerCmd::DISTRIBUTE_HORIZONTALLY, 77},
        {WorkspaceControllerCmd::RAISE, 64},
        {WorkspaceControllerCmd::LOWER, 65},
        {WorkspaceControllerCmd::TO_FOREGROUND, 66},
        {WorkspaceControllerCmd::TO_BACKGROUND, 67},
        {WorkspaceControllerCmd::GROUP, 57},
        {WorkspaceControllerCmd::UNGROUP, 58},
        {WorkspaceControllerCmd::FLIP_TOP_BOTTOM, 60},
        {WorkspaceControllerCmd::FLIP_LEFT_RIGHT, 61},
        {WorkspaceControllerCmd::ROTATE_RIGHT, 62},
        {WorkspaceControllerCmd::ROTATE_LEFT, 63},
    };
    const auto text = COMMAND_TEXTS.find(iCode);
    if (Workspace* pWorkspace = WscWorkspace())
        pWorkspace->GetUndoManager()->AddUndoAction(
            new ModifyDialogAction(text != COMMAND_TEXTS.end() ? text->second : 0));
}

// --- the canvas commands ------------------------------------------------------------

void qev::WorkspaceController::Copy()
{
    if (m_pSelectionPane == nullptr)
        return;
    // A selected object inside another selected one is left out: it goes along with the outer
    // object and would otherwise be copied twice.
    std::vector<CGUIObject*> outermost;
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(Selection()); it.IsValid(); it.Next())
        if (m_pSelectionPane->IsOutsideSelection(it.GetElement()))
            outermost.push_back(it.GetElement());
    GetClipboard()->Copy(outermost);
}

void qev::WorkspaceController::Cut()
{
    // Checked before Copy, so the clipboard keeps its content when nothing can be deleted. The
    // copy has to come before the deletion, which takes the selected objects away.
    HierarchyManager* pHierarchy = WscHierarchy();
    if (m_pSelectionPane == nullptr || pHierarchy == nullptr)
        return;
    Copy();
    pHierarchy->DeleteSelectedObjects();
    RecordUndoStep(WorkspaceControllerCmd::CUT);
}

// Adds the clipboard's objects to the selected composite, to the parent of a selected plain
// object, or to the dialog when nothing is selected. An empty clipboard ends the command without
// an undo step.
void qev::WorkspaceController::Paste()
{
    if (m_pSelectionPane == nullptr)
        return;
    auto* pTop = dynamic_cast<QEVController*>(GetTopController());
    Workspace* pWorkspace = WscWorkspace();
    if (pTop == nullptr || pWorkspace == nullptr)
        return;
    auto* pDialog = dynamic_cast<CGUICompositeObject*>(pTop->GetDialogListController()->GetCurrentDialog());
    if (pDialog == nullptr)
        return;
    // These objects belong to this method until a parent takes them; those without one are deleted
    // below.
    std::vector<CGUIObject*> objects;
    GetClipboard()->GetObjects(objects);
    if (objects.empty())
        return;

    HierarchyManager* pHierarchy = pWorkspace->GetHierarchyManager();
    CGUICompositeObject* pTarget = pDialog;
    if (pHierarchy->GetSelection().GetCount() > 0)
    {
        CGUIObject* pSelected = pHierarchy->GetSelection().GetFirst();
        // A selected object without a parent leaves the target null. Then no object can be added,
        // and the loop treats them all as refused.
        pTarget = pSelected->IsComposite() ? static_cast<CGUICompositeObject*>(pSelected) : pSelected->GetParent();
    }
    // While the view shows a composite of the dialog alone, the rest of the
    // dialog is not in the hierarchy's tree: it takes the objects itself.
    CGUIObject* pShown = m_ShownObject.Get();
    const bool bTargetShown =
        pTarget != nullptr && (pTarget == pShown || CGUIObject::IsDescendantOf(pTarget, pShown));
    ObjectIDManager& ids = *pWorkspace->GetObjectIDM();
    bool bRefused = false;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    {
        CGUIObject* pObject = *it;
        // Must happen before the object is added, because afterwards the search in the target
        // would find the object itself and take its own ID for a clash.
        if (pTarget != nullptr)
            pObject->SetObjectID(WscPastedObjectID(*pTarget, *pObject, ids));
        try
        {
            if (bTargetShown)
                pHierarchy->AddObject(pObject, pTarget);
            else if (pTarget != nullptr)
                pTarget->AddObject(pObject);
        }
        catch (CGUIIllegalChildException&)
        {
            // Left without a parent below.
        }
        // The parent decides, not the exception, so an object that was turned down without a throw
        // is caught too. Its entry becomes null and is skipped when the new selection is built.
        // However many are refused, one message is queued.
        if (pObject->GetParent() == nullptr)
        {
            delete pObject;
            *it = nullptr;
            bRefused = true;
        }
    }
    if (bRefused)
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, MessageBoxCmd::Text(WSC_PASTE_REFUSED_TITLE_TEXT),
                             MessageBoxCmd::Text(WSC_PASTE_REFUSED_TEXT));
    RecordUndoStep(WorkspaceControllerCmd::PASTE);
    // Built from the vector in forward order, so the selection follows the clipboard's order
    // although the objects were added last first.
    WscObjectList pasted;
    for (CGUIObject* pObject : objects)
        if (pObject != nullptr)
            pasted.AddAtEnd(pObject);
    pHierarchy->SetSelection(pasted);
}

void qev::WorkspaceController::DuplicateControl()
{
    HierarchyManager* pHierarchy = WscHierarchy();
    if (m_pSelectionPane == nullptr || pHierarchy == nullptr || Selection().GetCount() != 1)
        return;
    CGUIObject* pSource = Selection().GetFirst();
    // The shown object's parent is the view, not a place in the dialog.
    if (pSource == ListedDialog() || pSource == m_ShownObject.Get())
        return;
    ObjectDuplicator duplicator;
    CGUIObject* pCopy = duplicator.Duplicate(pSource);
    if (pCopy == nullptr)
    {
        LogError(Qo_String("DuplicateControlCmd::Do: Duplication failed.\n"));
        return;
    }
    // A source at (30, 40) gets its copy at (40, 50), so the copy does not hide it.
    pCopy->SetXPos(pSource->GetXPos() + WSC_DUPLICATE_OFFSET);
    pCopy->SetYPos(pSource->GetYPos() + WSC_DUPLICATE_OFFSET);
    try
    {
        pHierarchy->AddObject(pCopy, pSource->GetParent());
    }
    catch (CGUIIllegalChildException&)
    {
        // Left without a parent below.
    }
    if (pCopy->GetParent() == nullptr)
    {
        // Nobody would own a copy that its parent refused.
        delete pCopy;
        return;
    }
    m_pSelectionPane->SelectSingle(pCopy);
    RecordUndoStep(WorkspaceControllerCmd::DUPLICATE);
}

// Relies on the order of the command codes: the align codes come first and end with
// ALIGN_VERTICALLY, UNIFY_SIZE lies after them, and DISTRIBUTE_VERTICALLY is last. Reordering them
// would send commands into the wrong branch.
void qev::WorkspaceController::AlignObjects(int iCode)
{
    if (m_pSelectionPane == nullptr || iCode < WorkspaceControllerCmd::ALIGN_LEFT ||
        iCode > WorkspaceControllerCmd::DISTRIBUTE_VERTICALLY)
        return;
    // A copy: the operations below may let observers change the selection.
    const WscObjectList selection(Selection());
    const Qo_UInt32 uiCount = selection.GetCount();
    // Sizes and distances need a second object to compare with, while a single object can still be
    // aligned to its parent. An empty selection fails both limits.
    const Qo_UInt32 uiNeeded = iCode >= WorkspaceControllerCmd::UNIFY_SIZE ? 2 : 1;
    if (uiCount < uiNeeded)
        return;
    CGUIObject* pReference = selection.GetFirst();
    if (iCode <= WorkspaceControllerCmd::ALIGN_VERTICALLY)
    {
        // The distance from ALIGN_LEFT is the kind that CGUILayoutUtils receives, so ALIGN_LEFT
        // itself gives 0. With several objects the first one selected is the reference for the
        // others.
        const int iKind = iCode - WorkspaceControllerCmd::ALIGN_LEFT;
        if (uiCount == 1)
            CGUILayoutUtils::AlignToParent(pReference, iKind);
        else
            CGUILayoutUtils::AlignObjectsToObject(selection, iKind, pReference);
    }
    else if (iCode == WorkspaceControllerCmd::UNIFY_SIZE)
        CGUILayoutUtils::SetSameSize(selection, pReference);
    else
        CGUILayoutUtils::DistributeObjects(selection, iCode == WorkspaceControllerCmd::DISTRIBUTE_HORIZONTALLY,
                                           iCode == WorkspaceControllerCmd::DISTRIBUTE_VERTICALLY);
    m_pSelectionPane->RefreshFrames();
    RecordUndoStep(iCode);
}

void qev::WorkspaceController::ChangeZOrder(int iCode)
{
    HierarchyManager* pHierarchy = WscHierarchy();
    CGUIObject* pObject = AttributeObject();
    if (m_pSelectionPane == nullptr || pHierarchy == nullptr || pObject == nullptr)
        return;
    switch (iCode)
    {
    case WorkspaceControllerCmd::TO_FOREGROUND:
        pHierarchy->BringToFront(pObject);
        break;
    case WorkspaceControllerCmd::TO_BACKGROUND:
        pHierarchy->SendToBack(pObject);
        break;
    case WorkspaceControllerCmd::RAISE:
        pHierarchy->MoveUp(pObject);
        break;
    case WorkspaceControllerCmd::LOWER:
        pHierarchy->MoveDown(pObject);
        break;
    // Returns before the undo step, so an unknown code leaves no trace in the undo list.
    default:
        return;
    }
    m_pSelectionPane->RefreshFrames();
    RecordUndoStep(iCode);
}

void qev::WorkspaceController::ResizeToOriginalSize()
{
    auto* pTop = dynamic_cast<QEVController*>(GetTopController());
    if (m_pSelectionPane == nullptr || pTop == nullptr || Selection().GetCount() != 1)
        return;
    CGUIObject* pObject = Selection().GetFirst();
    AttributeManager* pAttributes = pTop->GetAttributeManager();
    AttributeRecord record;
    // Only the records of the selected object itself name its image.
    if (pAttributes->GetObject() == pObject && pAttributes->FindAttributeOfType(ATTRIBUTE_IMAGE_ID, -1, record))
    {
        int iImage = 0;
        record.value.ToInt(iImage);
        const Qo_UInt32 uiWidth = Gfx()->GetImgWidth(ImageResource_t(iImage));
        const Qo_UInt32 uiHeight = Gfx()->GetImgHeight(ImageResource_t(iImage));
        // A side of 0 gives no usable size, so the object keeps its own width or height in that
        // case.
        if (uiWidth > 0)
            pObject->SetWidth(static_cast<float>(uiWidth));
        if (uiHeight > 0)
            pObject->SetHeight(static_cast<float>(uiHeight));
    }
    // The size was set on the object directly, so the attribute records have to be read again to
    // match it.
    pAttributes->RefreshAttributes();
    m_pSelectionPane->RefreshFrames();
    RecordUndoStep(WorkspaceControllerCmd::ORIGINAL_SIZE);
}

// Wraps the selected objects in a new composite the size of their common bounding box. They need
// one common parent, because their positions are compared and the group takes its place there.
void qev::WorkspaceController::GroupObjects()
{
    HierarchyManager* pHierarchy = WscHierarchy();
    const WscObjectList selection(Selection());
    CGUICompositeObject* pParent = nullptr;
    if (m_pSelectionPane == nullptr || pHierarchy == nullptr || selection.GetCount() < 2 ||
        !WscShareParent(selection, pParent))
        return;
    float fMinX = 0.0f;
    float fMinY = 0.0f;
    float fMaxX = 0.0f;
    float fMaxY = 0.0f;
    // The first object sets the box outright. Starting the minimum from 0 would stretch the box to
    // the origin whenever all objects lie right of or below it.
    bool bFirst = true;
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(selection); it.IsValid(); it.Next())
    {
        const CGUIObject* pObject = it.GetElement();
        const float fRight = pObject->GetXPos() + pObject->GetWidth();
        const float fBottom = pObject->GetYPos() + pObject->GetHeight();
        fMinX = bFirst ? pObject->GetXPos() : std::min(fMinX, pObject->GetXPos());
        fMinY = bFirst ? pObject->GetYPos() : std::min(fMinY, pObject->GetYPos());
        fMaxX = bFirst ? fRight : std::max(fMaxX, fRight);
        fMaxY = bFirst ? fBottom : std::max(fMaxY, fBottom);
        bFirst = false;
    }
    // Created without a parent, so this method owns the group until it is handed to pParent; that
    // is why it is deleted when no object could be moved into it.
    auto* pGroup = new CGUICompositeObject(nullptr, fMinX, fMinY, fMaxX - fMinX, fMaxY - fMinY, ObjectHandle_t(0));
    WscObjectList grouped;
    for (CGUIObject* pObject : WscLastFirst(selection))
    {
        const float fX = pObject->GetXPos();
        const float fY = pObject->GetYPos();
        try
        {
            pObject->SetParent(pGroup);
        }
        catch (CGUIIllegalChildException&)
        {
            // An object that may not leave its parent stays there.
            continue;
        }
        if (pObject->GetParent() != pGroup)
            continue;
        // Positions become relative to the group. Objects spanning 10 to 60 and 40 to 100 give a
        // group at 10 with width 90; the second object moves from 40 to 30 inside it.
        pObject->SetXPos(fX - fMinX);
        pObject->SetYPos(fY - fMinY);
        // The walk runs last to first, so adding at the front brings back the order of the
        // selection. Objects that stayed behind are not listed.
        grouped.AddAtBegin(pObject);
    }
    if (grouped.GetCount() == 0)
    {
        delete pGroup;
        return;
    }
    pHierarchy->GroupObjects(grouped, pParent, pGroup);
    // A parent outside the hierarchy's tree is refused there; the group and
    // what it holds must still stay in the dialog.
    if (pGroup->GetParent() == nullptr)
        pParent->AddObject(pGroup);
    m_pSelectionPane->RefreshFrames();
    RecordUndoStep(WorkspaceControllerCmd::GROUP);
}

// Works on selected children of a group, not on the group itself: they move out to the group's
// parent, and unselected children stay inside.
void qev::WorkspaceController::UngroupObjects()
{
    HierarchyManager* pHierarchy = WscHierarchy();
    const WscObjectList selection(Selection());
    CGUICompositeObject* pGroup = nullptr;
    if (m_pSelectionPane == nullptr || pHierarchy == nullptr || selection.GetCount() < 2 ||
        !WscShareParent(selection, pGroup))
        return;
    // The shown object keeps its children: its parent is the view.
    CGUICompositeObject* pOuter = pGroup->GetParent();
    if (pOuter == nullptr || pOuter == m_pDialogParent || pGroup == m_ShownObject.Get())
        return;
    for (CGUIObject* pObject : WscLastFirst(selection))
    {
        const float fX = pObject->GetXPos();
        const float fY = pObject->GetYPos();
        // The reverse of grouping: a child at 30 in a group at 10 goes to 40 in the outer parent,
        // so it does not move on screen.
        pObject->SetXPos(fX + pGroup->GetXPos());
        pObject->SetYPos(fY + pGroup->GetYPos());
        try
        {
            pObject->SetParent(pOuter);
        }
        catch (CGUIIllegalChildException&)
        {
        }
        // An object that stayed keeps its place inside the group.
        if (pObject->GetParent() != pOuter)
        {
            pObject->SetXPos(fX);
            pObject->SetYPos(fY);
        }
    }
    pHierarchy->UngroupObjects(selection, pGroup);
    // A group made by GroupObjects has the ID 0 and disappears once it is empty. One that has an
    // object ID or still holds children is kept.
    if (pGroup->GetChildCount() == 0 && pGroup->GetObjectID() == ObjectHandle_t(0))
        delete pGroup;
    m_pSelectionPane->RefreshFrames();
    RecordUndoStep(WorkspaceControllerCmd::UNGROUP);
}

// Gives two answers: bRuns tells whether the command applies at all, the result which composite to
// change. A null result with bRuns true means a plain object. Each pair of codes must stay
// adjacent, since the second is taken as iFirstCode + 1.
CGUICompositeObject* qev::WorkspaceController::LayoutCommandTarget(int iCode, int iFirstCode, bool& bRuns) const
{
    CGUIObject* pObject = AttributeObject();
    bRuns = m_pSelectionPane != nullptr && pObject != nullptr && (iCode == iFirstCode || iCode == iFirstCode + 1);
    // A plain object does not change, yet the command still ends as an edit.
    return bRuns && pObject->IsComposite() ? static_cast<CGUICompositeObject*>(pObject) : nullptr;
}

void qev::WorkspaceController::FlipObject(int iCode)
{
    bool bRuns = false;
    CGUICompositeObject* pComposite = LayoutCommandTarget(iCode, WorkspaceControllerCmd::FLIP_TOP_BOTTOM, bRuns);
    if (!bRuns)
        return;
    // Passes 0 for FLIP_TOP_BOTTOM and 1 for the code after it, the two values that
    // LayoutCommandTarget lets through.
    CGUILayoutUtils::MirrorChildren(pComposite, iCode - WorkspaceControllerCmd::FLIP_TOP_BOTTOM);
    m_pSelectionPane->RefreshFrames();
    RecordUndoStep(iCode);
}

void qev::WorkspaceController::RotateObject(int iCode)
{
    bool bRuns = false;
    CGUICompositeObject* pComposite = LayoutCommandTarget(iCode, WorkspaceControllerCmd::ROTATE_RIGHT, bRuns);
    if (!bRuns)
        return;
    CGUILayoutUtils::RotateChildren(pComposite, iCode - WorkspaceControllerCmd::ROTATE_RIGHT);
    // Lays out the whole view, frames included, where a flip refreshes the frames alone, so the
    // scrolled area is fitted again after the turn.
    LayoutView();
    RecordUndoStep(iCode);
}

// Changes how the pane behaves and not the dialog, so no undo step is recorded. Frames are removed
// when the mode goes on; switching it off draws none here.
void qev::WorkspaceController::TogglePassThrough()
{
    if (m_pSelectionPane == nullptr)
        return;
    m_pSelectionPane->SetPassThrough(!m_pSelectionPane->IsPassThrough());
    if (m_pSelectionPane->IsPassThrough())
        m_pSelectionPane->RemoveAllFrames();
}
