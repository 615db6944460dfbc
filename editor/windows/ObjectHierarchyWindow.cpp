/*
 * Lays out the object tree's tool window: a filter field with a clear button at the top, a tool
 * bar at the bottom and, between them, a tree view that CreateHierarchyView adds in a separate
 * step. Typed text travels from the field through HierarchyFilterObserver to FilterChanged, which
 * passes it on to the view and grays the raise and lower buttons. The constructor registers the
 * window with the hierarchy manager and the destructor withdraws it. Manager, view and content
 * object can each be null, so the methods test them before use.
 */
#include "ObjectHierarchyWindow.h"

#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUIButton.h"
#include "CGUICompositeObject.h"
#include "CGUIInputField.h"
#include "CGUIValue.h"
#include "CommonHelpers.h"
#include "CGUIEdit.h"
#include "HelpLinkMap.h"
#include "HierarchyManager.h"
#include "HierarchyView.h"
#include "MyGUI.h"
#include "Workspace.h"
#include "WorkspaceControllerCmd.h"

namespace
{
constexpr float HIERARCHY_WINDOW_FILTER_X = 24.0f;
constexpr float HIERARCHY_WINDOW_MARGIN = 2.0f;
constexpr float HIERARCHY_WINDOW_CLEAR_SIZE = 22.0f;
constexpr float HIERARCHY_WINDOW_TOOL_BAR_HEIGHT = 28.0f;
const char* const HIERARCHY_WINDOW_HELP_LINK = "qev-manual/windows/object_hierarchy";

constexpr float HIERARCHY_WINDOW_TOOL_BUTTON_SIZE = 24.0f;

// The buttons of the tool bar, left to right: ID, gap before it, command
// code. The focus, expand, collapse and details buttons get their commands
// with the hierarchy commands.
struct HierarchyToolButton_t
{
    ObjectHandle_t id;
    float gap;
    Qo_Int32 command;
};
// A command of -1 makes HierarchyToolButton create the button without a command. With 24 wide
// buttons the gaps put them at x = 0, 24, 50, 74, 100 and 124.
constexpr HierarchyToolButton_t HIERARCHY_TOOL_BUTTONS[] = {
    {753, 0.0f, qev::WorkspaceControllerCmd::RAISE},
    {754, 0.0f, qev::WorkspaceControllerCmd::LOWER},
    {757, 2.0f, -1},
    {756, 0.0f, -1},
    {758, 2.0f, -1},
    {759, 0.0f, -1},
};
constexpr ObjectHandle_t HIERARCHY_DETAILS_BUTTON_ID = 760;
constexpr float HIERARCHY_WINDOW_FILTER_HEIGHT = 22.0f;

// A tool-bar button with its command. Its icons (normal and focused the
// first image, then highlighted, pressed and grayed out) need the editor's
// own images, which are not registered yet: until then it shows the
// framework's standard button.
CGUIButton* HierarchyToolButton(CGUICompositeObject* pParent, float fX, ObjectHandle_t id, Qo_Int32 iCommand)
{
    NSmartPtr::SharedPtr<CGUICommand> pCommand;
    // Any negative code leaves the pointer empty, and the button is still created with it.
    if (iCommand >= 0)
        pCommand = NSmartPtr::SharedPtr<CGUICommand>(new qev::WorkspaceControllerCmd(iCommand));
    return new CGUIButton(pParent, fX, 0.0f, HIERARCHY_WINDOW_TOOL_BUTTON_SIZE, HIERARCHY_WINDOW_TOOL_BUTTON_SIZE,
                          Qo_String(), pCommand, id);
}

// Looks the manager up through the running application. The result is null when the GUI instance
// is not a MyGUI, when it has no workspace, or when the workspace has no manager.
qev::HierarchyManager* HierarchyWindowManager()
{
    auto* pApplication = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    qev::Workspace* pWorkspace = pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    return pWorkspace != nullptr ? pWorkspace->GetHierarchyManager() : nullptr;
}
} // namespace

void qev::HierarchyFilterObserver::OnNotification(const CGUIValue& value, const CGUIObject* /*pSender*/,
                                                  unsigned /*x*/, unsigned /*y*/)
{
    if (m_pWindow != nullptr)
        m_pWindow->FilterChanged(value.ToString());
}

void qev::ClearFilterCmd::Do()
{
    if (m_pField == nullptr)
        return;
    m_pField->SetValue(CGUIValue(Qo_String(), CGUIValue::STRING));
    m_pField->InvalidateArea();
}

qev::ObjectHierarchyWindow::ObjectHierarchyWindow(CGUICompositeObject* const& pParent, const float& fX,
                                                  const float& fY, const float& fWidth, const float& fHeight,
                                                  const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID), m_pHierarchyView(nullptr), m_pManager(nullptr), m_fViewY(0.0f)
{
    // Has to come before Content(), which casts the main object that this call creates.
    CreateDockableMainObject(false);
    CGUICompositeObject* pContent = Content();
    // Leaving here keeps the manager and the view null, which the destructor and the other methods
    // allow for.
    if (pContent == nullptr)
        return;
    const float fClientWidth = pContent->GetWidth();
    const float fClientHeight = pContent->GetHeight();

    // The skinned field and the search icon come with the editor's images.
    auto* pFilter = new CGUIInputField(pContent, HIERARCHY_WINDOW_FILTER_X, HIERARCHY_WINDOW_MARGIN,
                                       fClientWidth - 2.0f * HIERARCHY_WINDOW_FILTER_X, HIERARCHY_WINDOW_FILTER_HEIGHT,
                                       Qo_String(), CGUIEdit::AC_ALL, FILTER_FIELD_ID);
    // The filter starts out unusable; EnableFilter(true) turns it on.
    pFilter->SetGrayedOut(true);
    // The clear button starts where the field ends and fits into the field's right margin. In a
    // client width of 300 the field runs from 24 to 276 and the button from 276 to 298.
    const float fFilterRight = pFilter->GetXPos() + pFilter->GetWidth();
    const float fFilterBottom = pFilter->GetYPos() + pFilter->GetHeight();
    new CGUIButton(pContent, fFilterRight, HIERARCHY_WINDOW_MARGIN, HIERARCHY_WINDOW_CLEAR_SIZE,
                   HIERARCHY_WINDOW_CLEAR_SIZE, Qo_String(),
                   NSmartPtr::SharedPtr<CGUICommand>(new ClearFilterCmd(pFilter)), CLEAR_FILTER_BUTTON_ID);

    m_pManager = HierarchyWindowManager();
    // Kept as a member because CreateHierarchyView needs it later. The field ends at 2 + 22 = 24,
    // so the view begins at 32.
    m_fViewY = fFilterBottom + 8.0f;
    // The bar starts 30 above the bottom edge and is 28 high, which leaves 2 free below it.
    // CreateHierarchyView subtracts the same 30, so the two values must change together.
    auto* pToolBar = new CGUICompositeObject(pContent, 0.0f, fClientHeight - 30.0f, fClientWidth,
                                             HIERARCHY_WINDOW_TOOL_BAR_HEIGHT, 0);
    float fButtonX = 0.0f;
    for (const HierarchyToolButton_t& button : HIERARCHY_TOOL_BUTTONS)
    {
        CGUIButton* pButton =
            HierarchyToolButton(pToolBar, fButtonX + button.gap, button.id, button.command);
        // The next button continues from the right edge of this one, so the order of the table is
        // the order on screen.
        fButtonX = pButton->GetXPos() + pButton->GetWidth();
    }
    // Placed from the right edge instead of after the row: it starts 28 before the edge and is 24
    // wide, leaving 4 free.
    HierarchyToolButton(pToolBar, fClientWidth - HIERARCHY_WINDOW_TOOL_BAR_HEIGHT, HIERARCHY_DETAILS_BUTTON_ID, -1);

    HelpLinkMap::SetLink(dialogID, Qo_String(HIERARCHY_WINDOW_HELP_LINK));
    if (m_pManager != nullptr)
        m_pManager->SetHierarchyWindow(this);
    // The field is handed a plain pointer, so the window keeps the observer in a member instead of
    // a local.
    m_pFilterObserver = std::make_unique<HierarchyFilterObserver>(this);
    pFilter->AddEditObserver(m_pFilterObserver.get());
}

qev::HierarchyView* qev::ObjectHierarchyWindow::CreateHierarchyView()
{
    CGUICompositeObject* pContent = Content();
    // A second call returns the view that already exists; without a content object the result is
    // null.
    if (m_pHierarchyView != nullptr || pContent == nullptr)
        return m_pHierarchyView;
    const float fClientWidth = pContent->GetWidth();
    const float fClientHeight = pContent->GetHeight();
    // The view fills the space down to the tool bar. With a client height of 400 it starts at 32
    // and is 400 - 62 = 338 high, ending at 370, where the bar begins.
    m_pHierarchyView = new HierarchyView(m_pManager, pContent, HIERARCHY_WINDOW_MARGIN, m_fViewY,
                                         fClientWidth - 2.0f * HIERARCHY_WINDOW_MARGIN,
                                         fClientHeight - (m_fViewY + 30.0f), HIERARCHY_VIEW_ID);
    // The view gets the model with the first tree the manager builds.
    if (m_pManager != nullptr)
        m_pManager->SetHierarchyView(m_pHierarchyView);
    return m_pHierarchyView;
}

qev::ObjectHierarchyWindow::~ObjectHierarchyWindow()
{
    // Withdraws only its own registration, so another window that has registered since then stays
    // in place.
    if (m_pManager != nullptr && m_pManager->GetHierarchyWindow() == this)
        m_pManager->SetHierarchyWindow(nullptr);
}

CGUICompositeObject* qev::ObjectHierarchyWindow::Content() const
{
    return dynamic_cast<CGUICompositeObject*>(GetMainObject());
}

// A null description selects the plain lookup by ID; otherwise the checking lookup runs and
// receives the description.
CGUIObject* qev::ObjectHierarchyWindow::FindInContent(ObjectHandle_t objectID, const char* pDescription) const
{
    CGUICompositeObject* pContent = Content();
    if (pContent == nullptr)
        return nullptr;
    if (pDescription == nullptr)
        return pContent->GetObjectByID(objectID, false);
    return pContent->GetAndCheckObjectByID(objectID, Qo_String(pDescription));
}

// Does the same as ClearFilterCmd, but finds the field by its ID instead of holding a pointer to
// it.
void qev::ObjectHierarchyWindow::ClearFilter()
{
    if (CGUIObject* pField = FindInContent(FILTER_FIELD_ID, nullptr))
    {
        pField->SetValue(CGUIValue(Qo_String(), CGUIValue::STRING));
        pField->InvalidateArea();
    }
}

void qev::ObjectHierarchyWindow::EnableFilter(bool bEnable)
{
    if (CGUIObject* pField = FindInContent(FILTER_FIELD_ID, nullptr))
        pField->SetGrayedOut(!bEnable);
}

void qev::ObjectHierarchyWindow::FilterChanged(const Qo_String& text)
{
    // The view gets the filter in lower case: "Btn" arrives as "btn".
    const Qo_String filter = CommonHelpers::ToLower(text);
    if (m_pHierarchyView != nullptr)
        m_pHierarchyView->SetFilter(filter);
    // Any non-empty filter grays both buttons, and emptying it makes them usable again.
    const bool bGray = !filter.IsEmpty();
    if (CGUIObject* pRaise = FindInContent(RAISE_BUTTON_ID, "raise button"))
        pRaise->SetGrayedOut(bGray);
    if (CGUIObject* pLower = FindInContent(LOWER_BUTTON_ID, "lower button"))
        pLower->SetGrayedOut(bGray);
}
