#include "ArrangeWindowsCmd.h"

#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "DesignPreview.h"
#include "DialogManager.h"
#include "DockingManager.h"
#include "MyGUI.h"
#include "Window.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// DialogID 0 ends a shorter list. An arrangement may have a narrow form:
// the places used where the area is too narrow for the windows of the
// usual form side by side at their minimum widths.
struct Arrangement_t
{
    Qo_Int32 mode;
    Qo_Int32 hidden[5];
    ArrangedWindow_t placed[6];
    ArrangedWindow_t narrow[6];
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
      {ARRANGE_CONSOLE, 1, 4, 7, 5}},
     {}},
    {qev::ArrangeWindowsCmd::MODE_ANIMATION,
     {ARRANGE_DIALOG_LIST, ARRANGE_CONTROLS, ARRANGE_CONSOLE},
     {{ARRANGE_WORKSPACE, 0, 0, 6, 3},
      {ARRANGE_ATTRIBUTES, 6, 0, 8, 3},
      {ARRANGE_ANIMATION, 0, 3, 6, 5},
      {ARRANGE_HIERARCHY, 6, 3, 8, 5}},
     // The animation window takes the whole width below, the hierarchy
     // moves up beside the canvas, under the attributes.
     {{ARRANGE_WORKSPACE, 0, 0, 6, 3},
      {ARRANGE_ATTRIBUTES, 6, 0, 8, 2},
      {ARRANGE_ANIMATION, 0, 3, 8, 5},
      {ARRANGE_HIERARCHY, 6, 2, 8, 3}}},
    {qev::ArrangeWindowsCmd::MODE_WORKSPACE_AND_ATTRIBUTES,
     {ARRANGE_ANIMATION, ARRANGE_DIALOG_LIST, ARRANGE_HIERARCHY, ARRANGE_CONTROLS, ARRANGE_CONSOLE},
     {{ARRANGE_WORKSPACE, 0, 0, 6, 5}, {ARRANGE_ATTRIBUTES, 6, 0, 8, 5}},
     {}},
};

constexpr ObjectHandle_t ARRANGE_AREA_ID = 866;

// One side of the grid: its lines at whole units (line 0 at 0), moved so
// that every window gets at least its minimum extent between its two lines
// while the outer lines stay. Each line keeps its grid place where the
// minimums allow, else it moves as little as they need. False when the
// minimums need more than the side has; the lines are then as near as the
// minimums let them be.
struct Span_t
{
    int iFirst;
    int iLast;
    float fMinimum;
};

bool PlaceGridLines(std::vector<float>& lines, const std::vector<Span_t>& spans)
{
    const size_t count = lines.size();
    // The lowest place of each line when every window before it takes its
    // minimum, and the highest when every window after it does.
    std::vector<float> lowest(lines);
    std::vector<float> highest(lines);
    lowest.front() = 0.0f;
    for (size_t i = 1; i < count; ++i)
    {
        lowest[i] = i + 1 < count ? lowest[i - 1] : lines.back();
        for (const Span_t& span : spans)
            if (static_cast<size_t>(span.iLast) == i)
                lowest[i] = std::max(lowest[i], lowest[static_cast<size_t>(span.iFirst)] + span.fMinimum);
    }
    for (size_t i = count - 1; i-- > 0;)
    {
        highest[i] = i > 0 ? highest[i + 1] : 0.0f;
        for (const Span_t& span : spans)
            if (static_cast<size_t>(span.iFirst) == i)
                highest[i] = std::min(highest[i], highest[static_cast<size_t>(span.iLast)] - span.fMinimum);
    }
    const bool bFits = lowest.back() <= lines.back() && highest.front() >= 0.0f;
    for (size_t i = 1; i + 1 < count; ++i)
        lines[i] = std::ceil(bFits ? std::clamp(lines[i], lowest[i], std::max(lowest[i], highest[i])) : lowest[i]);
    return bFits;
}

qev::Window* ArrangedWindow(qev::DialogManager& dialogs, Qo_Int32 dialogID)
{
    return dynamic_cast<qev::Window*>(dialogs.GetDialogWindow(dialogID));
}

// The grid lines of one side for the windows placed.
bool PlaceLines(qev::DialogManager& dialogs, const ArrangedWindow_t (&placed)[6], bool bColumns, float fUnit,
                std::vector<float>& lines)
{
    lines.assign(bColumns ? 9 : 6, 0.0f);
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i] = fUnit * static_cast<float>(i);
    std::vector<Span_t> spans;
    for (const ArrangedWindow_t& window : placed)
    {
        const qev::Window* pWindow = window.dialogID != 0 ? ArrangedWindow(dialogs, window.dialogID) : nullptr;
        if (pWindow == nullptr)
            continue;
        spans.push_back(bColumns ? Span_t{window.iColumn1, window.iColumn2, pWindow->GetMinWidth()}
                                 : Span_t{window.iRow1, window.iRow2, pWindow->GetMinHeight()});
    }
    return PlaceGridLines(lines, spans);
}
} // namespace

qev::ArrangeWindowsCmd::ArrangeWindowsCmd(const Qo_Int32& iMode) : CGUICommand(0, 0, true), m_iMode(iMode) {}

qev::ArrangeWindowsCmd::~ArrangeWindowsCmd() = default;

void qev::ArrangeWindowsCmd::Do()
{
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pGui == nullptr)
        return;
    // The windows take their new places over the objects as designed.
    DesignPreview::End();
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
        // The grid's lines move where a window needs more than its cells
        // to keep its minimum size, so that the windows neither overlap nor
        // leave the area.
        std::vector<float> columns;
        std::vector<float> rows;
        const bool bNarrow = !PlaceLines(*pDialogs, arrangement.placed, true, fColumn, columns) &&
                             arrangement.narrow[0].dialogID != 0;
        const ArrangedWindow_t(&places)[6] = bNarrow ? arrangement.narrow : arrangement.placed;
        if (bNarrow)
            PlaceLines(*pDialogs, places, true, fColumn, columns);
        PlaceLines(*pDialogs, places, false, fRow, rows);
        for (const ArrangedWindow_t& placed : places)
        {
            if (placed.dialogID == 0)
                continue;
            if (CGUIObject* pWindow = pDialogs->GetDialogWindow(placed.dialogID))
            {
                const float fX = columns[static_cast<size_t>(placed.iColumn1)];
                const float fY = rows[static_cast<size_t>(placed.iRow1)];
                pWindow->SetXPos(fX);
                pWindow->SetYPos(fY);
                pWindow->SetWidth(columns[static_cast<size_t>(placed.iColumn2)] - fX);
                pWindow->SetHeight(rows[static_cast<size_t>(placed.iRow2)] - fY);
            }
            pDialogs->ShowDialog(placed.dialogID, DialogManager::POSITION_KEEP, 0, 0);
        }
    }
    if (pScrollView != nullptr)
        pScrollView->AdjustScrollBars();
}
