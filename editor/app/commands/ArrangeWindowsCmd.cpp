#include "ArrangeWindowsCmd.h"

#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "DialogManager.h"
#include "DockingManager.h"
#include "MyGUI.h"

namespace
{
// The tool windows by DialogID.
constexpr Qo_Int32 ARRANGE_CONTROLS = 2;
constexpr Qo_Int32 ARRANGE_WORKSPACE = 345;
constexpr Qo_Int32 ARRANGE_DIALOG_LIST = 371;
constexpr Qo_Int32 ARRANGE_HIERARCHY = 750;
constexpr Qo_Int32 ARRANGE_ATTRIBUTES = 761;
constexpr Qo_Int32 ARRANGE_ANIMATION = 764;
constexpr Qo_Int32 ARRANGE_CONSOLE = 868;

// A window's place on the grid, in columns and rows from corner to corner.
struct ArrangedWindow_t
{
    Qo_Int32 dialogID;
    int iColumn1;
    int iRow1;
    int iColumn2;
    int iRow2;
};

// DialogID 0 ends a shorter list.
struct Arrangement_t
{
    Qo_Int32 mode;
    Qo_Int32 hidden[5];
    ArrangedWindow_t placed[6];
};

// In the order the windows are hidden, placed and shown.
const Arrangement_t ARRANGEMENTS[] = {
    {qev::ArrangeWindowsCmd::MODE_STANDARD,
     {ARRANGE_ANIMATION},
     {{ARRANGE_DIALOG_LIST, 0, 0, 1, 2},
      {ARRANGE_WORKSPACE, 1, 0, 5, 4},
      {ARRANGE_ATTRIBUTES, 5, 0, 7, 4},
      {ARRANGE_CONTROLS, 7, 0, 8, 5},
      {ARRANGE_HIERARCHY, 0, 2, 1, 5},
      {ARRANGE_CONSOLE, 1, 4, 7, 5}}},
    {qev::ArrangeWindowsCmd::MODE_ANIMATION,
     {ARRANGE_DIALOG_LIST, ARRANGE_CONTROLS, ARRANGE_CONSOLE},
     {{ARRANGE_WORKSPACE, 0, 0, 6, 3},
      {ARRANGE_ATTRIBUTES, 6, 0, 8, 3},
      {ARRANGE_ANIMATION, 0, 3, 6, 5},
      {ARRANGE_HIERARCHY, 6, 3, 8, 5}}},
    {qev::ArrangeWindowsCmd::MODE_WORKSPACE_AND_ATTRIBUTES,
     {ARRANGE_ANIMATION, ARRANGE_DIALOG_LIST, ARRANGE_HIERARCHY, ARRANGE_CONTROLS, ARRANGE_CONSOLE},
     {{ARRANGE_WORKSPACE, 0, 0, 6, 5}, {ARRANGE_ATTRIBUTES, 6, 0, 8, 5}}},
};

constexpr ObjectHandle_t ARRANGE_AREA_ID = 866;
} // namespace

qev::ArrangeWindowsCmd::ArrangeWindowsCmd(const Qo_Int32& iMode) : CGUICommand(0, 0, true), m_iMode(iMode) {}

qev::ArrangeWindowsCmd::~ArrangeWindowsCmd() = default;

void qev::ArrangeWindowsCmd::Do()
{
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pGui == nullptr)
        return;
    if (DockingManager* pDocking = pGui->GetDockingManager())
        pDocking->UndockAll();

    auto* pArea = dynamic_cast<CGUICompositeObject*>(pGui->GetObjectByID(ARRANGE_AREA_ID, false));
    if (pArea == nullptr)
        return;
    auto* pScrollView = dynamic_cast<CGUIScrollView*>(pArea);
    float fWidth = pArea->GetWidth();
    float fHeight = pArea->GetHeight();
    if (pScrollView != nullptr)
    {
        if (const CGUIScrollBar* pBar = pScrollView->GetVerticalScrollBar())
            fWidth -= pBar->GetWidth();
        if (const CGUIScrollBar* pBar = pScrollView->GetHorizontalScrollBar())
            fHeight -= pBar->GetHeight();
    }
    // Whole units: a remainder of up to 7 and 4 stays free at the right and
    // bottom edges.
    const float fColumn = static_cast<float>(static_cast<int>(fWidth * 0.125f));
    const float fRow = static_cast<float>(static_cast<int>(fHeight / 5.0f));

    DialogManager* pDialogs = pGui->GetDialogManager();
    for (const Arrangement_t& arrangement : ARRANGEMENTS)
    {
        if (arrangement.mode != m_iMode)
            continue;
        for (Qo_Int32 dialogID : arrangement.hidden)
        {
            if (dialogID != 0)
                pDialogs->HideDialog(dialogID);
        }
        for (const ArrangedWindow_t& placed : arrangement.placed)
        {
            if (placed.dialogID == 0)
                continue;
            if (CGUIObject* pWindow = pDialogs->GetDialogWindow(placed.dialogID))
            {
                pWindow->SetXPos(fColumn * static_cast<float>(placed.iColumn1));
                pWindow->SetYPos(fRow * static_cast<float>(placed.iRow1));
                pWindow->SetWidth(fColumn * static_cast<float>(placed.iColumn2 - placed.iColumn1));
                pWindow->SetHeight(fRow * static_cast<float>(placed.iRow2 - placed.iRow1));
            }
            pDialogs->ShowDialog(placed.dialogID, DialogManager::POSITION_KEEP, 0, 0);
        }
    }
    if (pScrollView != nullptr)
        pScrollView->AdjustScrollBars();
}
