/*
 * Builds the object hierarchy window and links its filter field, tool bar and tree view to the
 * hierarchy manager of the current workspace. The constructor lays out the controls from the top
 * and bottom edges of the client area, then CreateHierarchyView fills the space between and hands
 * the view to the manager. Typed text runs from the field through HierarchyFilterObserver to
 * FilterChanged, which filters the view and grays the z-order buttons. The window keeps no pointer
 * to the field or those buttons, so later calls find them by ID in the client area. The manager
 * and the window point at each other, and each side unhooks itself when it goes first.
 */
#include "ObjectHierarchyWindow.h"

#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICompositeObject.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUIInputField.h"
#include "CGUILayouterAnchor.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "CommonHelpers.h"
#include "CGUIEdit.h"
#include "ControlHelpers.h"
#include "HelpLinkMap.h"
#include "HierarchyManager.h"
#include "HierarchyView.h"
#include "ManageHierarchyCmd.h"
#include "MyGUI.h"
#include "ToolTip.h"
#include "Workspace.h"
#include "Window.h"
#include "WorkspaceControllerCmd.h"

#include <algorithm>

namespace
{
// The margin of 2 plus the icon of 22. The same 24 is kept free on both sides of the field, for
// the search icon at the left and the clear button at the right.
constexpr float HIERARCHY_WINDOW_FILTER_X = 24.0f;
constexpr float HIERARCHY_WINDOW_MARGIN = 2.0f;
constexpr float HIERARCHY_WINDOW_ICON_SIZE = 22.0f;
constexpr float HIERARCHY_WINDOW_TOOL_BAR_HEIGHT = 28.0f;
// The bar's height of 28 plus 2 left free below it; the bar's top lies this far above the bottom
// of the client area.
constexpr float HIERARCHY_WINDOW_TOOL_BAR_SPACE = 30.0f;
constexpr float HIERARCHY_WINDOW_VIEW_GAP = 8.0f;
// Below the filter: the gap above the view and the tool bar's place.
constexpr float HIERARCHY_WINDOW_VIEW_SPARE = 38.0f;
const char* const HIERARCHY_WINDOW_HELP_LINK = "qev-manual/windows/object_hierarchy";

constexpr int HIERARCHY_WINDOW_DRAG_TEXT = 219;
constexpr Qo_UInt32 HIERARCHY_WINDOW_DRAG_TEXT_COLOR = 0xAAFFFFFFu;
constexpr float HIERARCHY_WINDOW_DRAG_WIDTH = 80.0f;
constexpr float HIERARCHY_WINDOW_DRAG_HEIGHT = 20.0f;
constexpr ImageResource_t HIERARCHY_WINDOW_SEARCH_IMAGE = 95;
constexpr Qo_Int32 HIERARCHY_WINDOW_CLEAR_TIP = 216;
constexpr int HIERARCHY_WINDOW_TOOL_BAR_COLOR_PROPERTY = 1;

// The buttons of the tool bar: ID, gap before it, command (a workspace
// controller code or a hierarchy command type), first of its four images,
// tool tip and whether it starts grayed.
enum HierarchyToolCommand_t
{
    HIERARCHY_TOOL_CANVAS,
    HIERARCHY_TOOL_HIERARCHY
};
struct HierarchyToolButton_t
{
    ObjectHandle_t id;
    float gap;
    HierarchyToolCommand_t kind;
    // Read together with kind: the two command classes have codes of their own, so a code given
    // with the wrong kind would reach a class that does not define it.
    Qo_Int32 command;
    ImageResource_t firstImage;
    Qo_Int32 toolTip;
    bool grayed;
};
// Left to right.
constexpr HierarchyToolButton_t HIERARCHY_TOOL_BUTTONS[] = {
    {753, 0.0f, HIERARCHY_TOOL_CANVAS, qev::WorkspaceControllerCmd::RAISE, 558, 64, false},
    {754, 0.0f, HIERARCHY_TOOL_CANVAS, qev::WorkspaceControllerCmd::LOWER, 562, 65, false},
    {757, 2.0f, HIERARCHY_TOOL_HIERARCHY, qev::ManageHierarchyCmd::SHOW_NAVIGATED, 570, 221, true},
    {756, 0.0f, HIERARCHY_TOOL_HIERARCHY, qev::ManageHierarchyCmd::SHOW_DIALOG, 566, 220, true},
    {758, 2.0f, HIERARCHY_TOOL_HIERARCHY, qev::ManageHierarchyCmd::EXPAND, 578, 222, false},
    {759, 0.0f, HIERARCHY_TOOL_HIERARCHY, qev::ManageHierarchyCmd::COLLAPSE, 574, 223, false},
};
// At the right end of the bar.
constexpr HierarchyToolButton_t HIERARCHY_DETAILS_BUTTON = {
    760, 0.0f, HIERARCHY_TOOL_HIERARCHY, qev::ManageHierarchyCmd::TOGGLE_DETAILS, 582, 224, false};

// The window's icons are images of the editor's standard resources. Until
// an image is registered it is left out (0), since requesting an image
// without a path is an error.
ImageResource_t HierarchyWindowImage(ImageResource_t image)
{
    return Registry()->GetResourceManager()->GetImagePath(image).IsEmpty() ? 0 : image;
}

// The flags come in the order top, bottom, left, right. Anchors on two opposite sides, as for the
// filter field, tie both edges, while the clear button is held at the top right only.
void HierarchyWindowAnchor(CGUIObject* pObject, bool bTop, bool bBottom, bool bLeft, bool bRight)
{
    auto* pLayouter = new CGUILayouterAnchor(pObject);
    pObject->SetLayouter(pLayouter);
    pLayouter->SetAnchors(bTop, bBottom, bLeft, bRight);
}

// A tool-bar button with its command and its images: the first one when
// normal and focused, then highlighted, pressed and grayed out.
CGUIButton* HierarchyToolButton(CGUICompositeObject* pParent, float fX, const HierarchyToolButton_t& button)
{
    NSmartPtr::SharedPtr<CGUICommand> pCommand;
    if (button.kind == HIERARCHY_TOOL_CANVAS)
        pCommand = NSmartPtr::SharedPtr<CGUICommand>(new qev::WorkspaceControllerCmd(button.command));
    else
        pCommand = NSmartPtr::SharedPtr<CGUICommand>(new qev::ManageHierarchyCmd(button.command));
    // Only the first image is looked up, and it decides for all four. The others are counted on
    // from it, so the four must have consecutive numbers: the raise button passes 558, 560, 559,
    // 561 and 558 again.
    const ImageResource_t b = HierarchyWindowImage(button.firstImage);
    auto* pButton = new CGUIButton(pParent, fX, 0.0f, HIERARCHY_WINDOW_TOOL_BAR_HEIGHT,
                                   HIERARCHY_WINDOW_TOOL_BAR_HEIGHT, Qo_String(), pCommand, button.id);
    if (b != 0)
        pButton->SetImages(b, b + 2, b + 1, b + 3, b);
    pButton->SetGrayedOut(button.grayed);
    // The tip is registered under the button's ID, not its pointer, so IDs in the table must stay
    // distinct.
    qev::ToolTip::RegisterToolTip(button.id, button.toolTip);
    return pButton;
}

// Null when the running GUI is not a MyGUI or has no workspace yet; the window is then built
// without a manager, and each use of m_pManager checks for it.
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
    // The text is passed on as typed; FilterChanged does the lower-casing.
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
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID), m_pHierarchyView(nullptr), m_pManager(nullptr),
      m_pDragLabel(nullptr), m_fViewY(0.0f)
{
    // Comes before the calls that ask for GetMainObject(), from which the client area and the
    // minimum width are taken.
    CreateDockableMainObject(false, TITLE_TEXT);
    m_pManager = HierarchyWindowManager();
    HelpLinkMap::SetLink(dialogID, Qo_String(HIERARCHY_WINDOW_HELP_LINK));
    // Done before the early return below, so the manager knows the window even when there is no
    // client area and no controls are made.
    if (m_pManager != nullptr)
        m_pManager->SetHierarchyWindow(this);
    CGUICompositeObject* pContent = ControlHelpers::SizedClientArea(GetMainObject(), MIN_SIZE, MIN_SIZE);
    if (pContent == nullptr)
        return;
    const float fClientWidth = pContent->GetWidth();
    const float fClientHeight = pContent->GetHeight();

    // Shown by the view while rows are dragged.
    auto* pDragLabel = new CGUIBaseTextField(pContent, 0.0f, 0.0f, HIERARCHY_WINDOW_DRAG_WIDTH,
                                             HIERARCHY_WINDOW_DRAG_HEIGHT, HIERARCHY_WINDOW_DRAG_TEXT, false, 0, 0);
    if (CGUIText* pText = pDragLabel->GetLabel())
    {
        pText->SetTextColors(HIERARCHY_WINDOW_DRAG_TEXT_COLOR, HIERARCHY_WINDOW_DRAG_TEXT_COLOR,
                             HIERARCHY_WINDOW_DRAG_TEXT_COLOR, HIERARCHY_WINDOW_DRAG_TEXT_COLOR);
        pText->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
    }
    pDragLabel->SetInvisible(true);

    auto* pSearch = new CGUIImage(pContent, HIERARCHY_WINDOW_MARGIN, HIERARCHY_WINDOW_MARGIN,
                                  HIERARCHY_WINDOW_ICON_SIZE, HIERARCHY_WINDOW_ICON_SIZE,
                                  HierarchyWindowImage(HIERARCHY_WINDOW_SEARCH_IMAGE), true, 0);
    HierarchyWindowAnchor(pSearch, true, false, true, false);

    CGUIInputField* pFilter =
        ControlHelpers::CreateInputField(pContent, HIERARCHY_WINDOW_FILTER_X, HIERARCHY_WINDOW_MARGIN,
                                         fClientWidth - 2.0f * HIERARCHY_WINDOW_FILTER_X, FILTER_FIELD_ID, Qo_String());
    // Starts grayed; EnableFilter, called through the HierarchyWindowView interface, makes it
    // usable.
    pFilter->SetGrayedOut(true);
    HierarchyWindowAnchor(pFilter, true, false, true, true);
    // Read back from the field instead of computed, so the clear button and the view follow the
    // size the field really has.
    const float fFilterRight = pFilter->GetXPos() + pFilter->GetWidth();
    const float fFilterBottom = pFilter->GetYPos() + pFilter->GetHeight();
    auto* pClear =
        new CGUIButton(pContent, fFilterRight, HIERARCHY_WINDOW_MARGIN, HIERARCHY_WINDOW_ICON_SIZE,
                       HIERARCHY_WINDOW_ICON_SIZE, Qo_String(),
                       NSmartPtr::SharedPtr<CGUICommand>(new ClearFilterCmd(pFilter)), CLEAR_FILTER_BUTTON_ID);
    pClear->SetImages(HierarchyWindowImage(751), HierarchyWindowImage(755), HierarchyWindowImage(753),
                      HierarchyWindowImage(752), HierarchyWindowImage(754));
    ToolTip::RegisterToolTip(CLEAR_FILTER_BUTTON_ID, HIERARCHY_WINDOW_CLEAR_TIP);
    HierarchyWindowAnchor(pClear, true, false, false, true);

    // Both members are read by CreateHierarchyView and must be set before it is called at the end.
    m_pDragLabel = pDragLabel;
    m_fViewY = fFilterBottom + HIERARCHY_WINDOW_VIEW_GAP;

    auto* pToolBar = new CGUICompositeObject(pContent, 0.0f, fClientHeight - HIERARCHY_WINDOW_TOOL_BAR_SPACE,
                                             fClientWidth, HIERARCHY_WINDOW_TOOL_BAR_HEIGHT, 0);
    HierarchyWindowAnchor(pToolBar, false, true, true, true);
    const int iBarColor = Properties()->GetGlobalPropertyInt(HIERARCHY_WINDOW_TOOL_BAR_COLOR_PROPERTY);
    auto* pBackground =
        new CGUIGeometryObject(pToolBar, 0.0f, 0.0f, fClientWidth, HIERARCHY_WINDOW_TOOL_BAR_HEIGHT, 0xFF000000u,
                               CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
    // The property is a signed int. The cast keeps its bits, so a colour whose top bit is set,
    // which reads as negative, arrives unchanged.
    pBackground->SetFillColor(static_cast<Qo_UInt32>(iBarColor));
    HierarchyWindowAnchor(pBackground, false, true, true, true);
    // Running right edge of the last button. With buttons 28 wide and the gaps of the table they
    // start at 0, 28, 58, 86, 116 and 144, and the edge ends at 172.
    float fButtonX = 0.0f;
    for (const HierarchyToolButton_t& button : HIERARCHY_TOOL_BUTTONS)
    {
        CGUIButton* pButton = HierarchyToolButton(pToolBar, fButtonX + button.gap, button);
        fButtonX = pButton->GetXPos() + pButton->GetWidth();
    }
    // Placed from the right end and anchored there, so it is kept out of the loop and does not
    // move fButtonX.
    CGUIButton* pDetails =
        HierarchyToolButton(pToolBar, fClientWidth - HIERARCHY_WINDOW_TOOL_BAR_HEIGHT, HIERARCHY_DETAILS_BUTTON);
    HierarchyWindowAnchor(pDetails, false, false, false, true);
    // The window is never narrower than its tool bar's buttons side by side,
    // the details button at the right end included.
    if (auto* pWindow = dynamic_cast<Window*>(GetMainObject()))
    {
        // What the window needs around its client area. With the buttons ending at 172, the
        // details button of 28 and a frame of 10, the minimum becomes 210, unless the window
        // already asks for more.
        const float fFrame = pWindow->GetWidth() - fClientWidth;
        pWindow->SetMinWidth(std::max(pWindow->GetMinWidth(), fButtonX + pDetails->GetWidth() + fFrame));
    }

    // The field is given a raw pointer, so the window owns the observer and must keep it while the
    // field can still notify.
    m_pFilterObserver = std::make_unique<HierarchyFilterObserver>(this);
    pFilter->AddEditObserver(m_pFilterObserver.get());
    CreateHierarchyView();
}

qev::HierarchyView* qev::ObjectHierarchyWindow::CreateHierarchyView()
{
    CGUICompositeObject* pContent = Content();
    // A second call returns the existing view, so the manager is not handed another one; without a
    // client area the result is null.
    if (m_pHierarchyView != nullptr || pContent == nullptr)
        return m_pHierarchyView;
    const float fClientWidth = pContent->GetWidth();
    const float fClientHeight = pContent->GetHeight();
    // The height works out as the client height less m_fViewY less 30, which ends the view exactly
    // at the tool bar's top. For a client height of 400 and m_fViewY 32 it is 400 - (32 + 38 - 8)
    // = 338, and 32 + 338 = 370 = 400 - 30.
    m_pHierarchyView = new HierarchyView(m_pManager, pContent, HIERARCHY_WINDOW_MARGIN, m_fViewY,
                                         fClientWidth - 2.0f * HIERARCHY_WINDOW_MARGIN,
                                         fClientHeight - (m_fViewY + HIERARCHY_WINDOW_VIEW_SPARE - HIERARCHY_WINDOW_VIEW_GAP),
                                         HIERARCHY_VIEW_ID);
    ControlHelpers::SkinScrollView(m_pHierarchyView);
    m_pHierarchyView->SetDragLabel(m_pDragLabel);
    HierarchyWindowAnchor(m_pHierarchyView, true, true, true, true);
    // The view gets the model with the first tree the manager builds.
    if (m_pManager != nullptr)
        m_pManager->SetHierarchyView(m_pHierarchyView);
    return m_pHierarchyView;
}

qev::ObjectHierarchyWindow::~ObjectHierarchyWindow()
{
    // Another window may have registered since, and its entry must stay. ForgetHierarchyManager
    // has set m_pManager to null if the manager went first.
    if (m_pManager != nullptr && m_pManager->GetHierarchyWindow() == this)
        m_pManager->SetHierarchyWindow(nullptr);
}

// Asked anew at each use; null when the main object is not a Window, which callers must expect.
CGUICompositeObject* qev::ObjectHierarchyWindow::Content() const
{
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    return pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
}

CGUIObject* qev::ObjectHierarchyWindow::FindInContent(ObjectHandle_t objectID, const char* pDescription) const
{
    CGUICompositeObject* pContent = Content();
    if (pContent == nullptr)
        return nullptr;
    // A null description picks the plain lookup, for callers that accept a missing object;
    // otherwise the checking lookup gets the description.
    if (pDescription == nullptr)
        return pContent->GetObjectByID(objectID, false);
    return pContent->GetAndCheckObjectByID(objectID, Qo_String(pDescription));
}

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
    // Only the gray state changes; text already in the field stays, and so does the view's filter.
    if (CGUIObject* pField = FindInContent(FILTER_FIELD_ID, nullptr))
        pField->SetGrayedOut(!bEnable);
}

void qev::ObjectHierarchyWindow::FilterChanged(const Qo_String& text)
{
    const Qo_String filter = CommonHelpers::ToLower(text);
    if (m_pHierarchyView != nullptr)
        m_pHierarchyView->SetFilter(filter);
    // Judged on the whole text, blanks included: "OK" becomes "ok" and grays both buttons, and an
    // empty text enables both again.
    const bool bGray = !filter.IsEmpty();
    if (CGUIObject* pRaise = FindInContent(RAISE_BUTTON_ID, "raise button"))
        pRaise->SetGrayedOut(bGray);
    if (CGUIObject* pLower = FindInContent(LOWER_BUTTON_ID, "lower button"))
        pLower->SetGrayedOut(bGray);
}

// The manager calls its window through the face it keeps; the window set
// there is always this kind.
qev::ObjectHierarchyWindow* qev::HierarchyManager::GetHierarchyWindow() const
{
    // Null while no window is set, since a dynamic_cast of null gives null. The cast needs the
    // complete window class, which is known here.
    return dynamic_cast<ObjectHierarchyWindow*>(m_pWindow);
}
