/*
 * Books exported files by category and turns the booked sizes into tables, sums and a bar. The
 * constructor creates the table models first and then the window, whose views are connected to
 * those models. After that, AddEntry writes rows straight into a model and adds to the sums, while
 * the number fields, bar segments and marker wait for OnShow. An export therefore has to call
 * Reset, SetLimit and AddEntry before the dialog is shown, or the figures on screen lag behind the
 * booked ones.
 */
#include "DetailedExportStatisticsDialog.h"

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIGeometryObject.h"
#include "CGUIGroupContainer.h"
#include "CGUIInputField.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "CGUITabContainer.h"
#include "CGUITabItem.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIValue.h"
#include "CGUIViewItemGeneratorText.h"
#include "ControlHelpers.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "QEVTableView.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

namespace
{
// Per category: the text ID of its name (tab, legend) and its colour.
constexpr Qo_Int32 FIRST_CATEGORY_TEXT = 12;
// Indexed by category, so the order must match the text IDs counted up from FIRST_CATEGORY_TEXT.
// If CATEGORY_COUNT grows without a new colour here, the missing entry silently becomes 0.
constexpr Qo_UInt32 CATEGORY_COLORS[qev::DetailedExportStatisticsDialog::CATEGORY_COUNT] = {
    0xFFF58231u, 0xFFBFEF45u, 0xFF3CB44Bu, 0xFF42D4F4u, 0xFF911EB4u, 0xFF4363D8u, 0xFFFFE119u};
// Per category: the caption of its sum.
constexpr Qo_Int32 FIRST_SUM_TEXT = 742;

constexpr Qo_Int32 STATISTICS_TITLE_TEXT = 733;
constexpr Qo_Int32 FILE_COLUMN_TEXT = 739;
constexpr Qo_Int32 SIZE_COLUMN_TEXT = 740;
constexpr Qo_Int32 TOTAL_TEXT = 741;
// The sum captions take 742 to 748 for the seven categories. An eighth would compute 742 + 7 =
// 749, which is this ID, so the texts would have to be renumbered first.
constexpr Qo_Int32 LEGEND_TEXT = 749;
constexpr Qo_Int32 CLOSE_TEXT = 6;
// A movable title bar with its close button.
constexpr Qo_UInt32 STATISTICS_WINDOW_FLAGS = 0x211u;

constexpr float MARGIN = 10.0f;
constexpr float ROW_HEIGHT = 22.0f;
constexpr float CAPTION_WIDTH = 200.0f;
constexpr float NUMBER_FIELD_WIDTH = 130.0f;
constexpr float BAR_Y = 40.0f;
constexpr float BAR_HEIGHT = 44.0f;
// The marker reaches this far beyond the bar at both ends.
constexpr float MARKER_OVERHANG = 5.0f;
constexpr float MARKER_THICKNESS = 2.0f;
constexpr Qo_UInt32 MARKER_COLOR = 0xFFFF0000u;
constexpr Qo_Int32 BAR_BACKGROUND_PROPERTY = 23;
constexpr float GAP = 8.0f;
constexpr float LEGEND_INITIAL_WIDTH = 20.0f;
constexpr float LEGEND_INITIAL_HEIGHT = 30.0f;
constexpr int LEGEND_COLUMNS = 3;
constexpr float LEGEND_COLUMN_PITCH = 207.0f;
constexpr float LEGEND_TOP = 20.0f;
constexpr float LEGEND_ROW_PITCH = 30.0f;
constexpr float LEGEND_SQUARE = 22.0f;
// The name starts 10 after the 22 wide square and ends at 32 + 165 = 197, which leaves 10 before
// the next column at 207.
constexpr float LEGEND_NAME_SHIFT = 32.0f;
constexpr float LEGEND_NAME_WIDTH = 165.0f;
// What the rows above the tabs and the button below them take.
constexpr float FRAME_HEIGHT_RESERVE = 262.0f;
constexpr Qo_UInt32 FRAME_COLOR = 0xFF888888u;
constexpr float CLOSE_WIDTH = 95.0f;
// Measured from the client's right edge to the button's left edge: 110 - 95 leaves 15 free on the
// right. CLOSE_BOTTOM works the same way, and 30 - 22 leaves 8 below the button.
constexpr float CLOSE_RIGHT = 110.0f;
constexpr float CLOSE_BOTTOM = 30.0f;

// Inside a tab: the table above its sum.
constexpr float TABLE_HEIGHT_RESERVE = 60.0f;
constexpr Qo_UInt32 TABLE_BACKGROUND_COLOR = 0xFF434343u;
constexpr FontResource_t TABLE_FONT = 5;
constexpr Qo_Int32 CELL_TEXT_PROPERTY = 27;
constexpr Qo_Int32 CELL_GRAYED_OUT_PROPERTY = 29;
constexpr Qo_Int32 CELL_PRESSED_PROPERTY = 30;
constexpr Qo_Int32 CELL_SELECTED_PROPERTY = 26;
// The scroll bar's share of the view.
constexpr float TABLE_COLUMN_RESERVE = 20.0f;

// Callers that drop the returned pointer rely on the parent to own the rectangle.
CGUIGeometryObject* NewRectangle(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight,
                                 Qo_UInt32 uiColor, float fThickness, bool bFilled)
{
    return new CGUIGeometryObject(pParent, fX, fY, fWidth, fHeight, uiColor, CGUIGeometryObject::RECTANGLE,
                                  fThickness, bFilled, 0);
}

// The field's figures arrive later, from OnShow.
CGUIInputField* NewNumberField(CGUICompositeObject* pParent, float fX, float fY)
{
    CGUIInputField* pField = ControlHelpers::CreateInputField(pParent, fX, fY, NUMBER_FIELD_WIDTH, 0, Qo_String());
    // It shows figures; nothing is typed into it.
    pField->SetDisabled(true);
    return pField;
}

// Properties are read as signed integers, but a colour such as 0xFF434343 needs all 32 bits. The
// cast keeps the bit pattern.
Qo_UInt32 PropertyColor(Qo_Int32 iPropertyID)
{
    return static_cast<Qo_UInt32>(Registry()->GetProperties()->GetGlobalPropertyInt(iPropertyID));
}

CGUIViewItemGeneratorText* NewCellGenerator()
{
    auto* pCells = new CGUIViewItemGeneratorText();
    pCells->SetBackgroundColor(0);
    pCells->SetFont(TABLE_FONT);
    pCells->SetTextColors(PropertyColor(CELL_TEXT_PROPERTY), PropertyColor(CELL_TEXT_PROPERTY),
                          PropertyColor(CELL_GRAYED_OUT_PROPERTY), PropertyColor(CELL_PRESSED_PROPERTY));
    pCells->SetSelectedStyle(0, PropertyColor(CELL_SELECTED_PROPERTY), TABLE_FONT);
    return pCells;
}

// "<number> (<percent with one decimal> %)".
Qo_String WithPercentage(Qo_UInt32 uiNumber, float fShare)
{
    // Starting with a Qo_String makes each + a concatenation. 256 with a share of 0.256 gives "256
    // (25.6 %)".
    return Qo_String(uiNumber) + " (" + Qo_String(fShare * 100.0f, 1) + " %)";
}
} // namespace

qev::DetailedExportStatisticsDialog::DetailedExportStatisticsDialog(CGUICompositeObject* const& pParent,
                                                                    const float& fX, const float& fY,
                                                                    const float& fWidth, const float& fHeight,
                                                                    const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    // The loop variable is a reference to the array slot, so the assignment fills the member.
    // Column 0 is the name and column 1 the size, the order in which AddEntry sets the cells.
    for (CGUITableModel*& pModel : m_pModels)
    {
        pModel = new CGUITableModel();
        pModel->AddColumn(static_cast<CGUITableModel::TextID_t>(FILE_COLUMN_TEXT));
        pModel->AddColumn(static_cast<CGUITableModel::TextID_t>(SIZE_COLUMN_TEXT));
    }
    // Must be set before BuildWindow, which casts m_pMainObject to Window.
    m_pMainObject = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, STATISTICS_TITLE_TEXT, dialogID,
                                                 STATISTICS_WINDOW_FLAGS);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/simulation_export#export-statistics"));
    BuildWindow();
}

qev::DetailedExportStatisticsDialog::~DetailedExportStatisticsDialog()
{
    // A model lets go of its views when it is deleted.
    for (CGUITableModel*& pModel : m_pModels)
    {
        // This body runs before the Dialog base destructor, so the views may still exist when
        // their models go.
        delete pModel;
        pModel = nullptr;
    }
}

// Needs m_pMainObject and the models. Without a client area it returns early and leaves the
// control pointers null, which OnShow detects by m_pBar.
void qev::DetailedExportStatisticsDialog::BuildWindow()
{
    auto* pWindow = static_cast<Window*>(m_pMainObject);
    CGUICompositeObject* pClient = pWindow->GetClientArea();
    if (pClient == nullptr)
        return;
    const float fClientWidth = pClient->GetWidth();
    const float fClientHeight = pClient->GetHeight();

    ControlHelpers::CreateTextField(pClient, MARGIN, MARGIN, CAPTION_WIDTH, ROW_HEIGHT, TOTAL_TEXT, false);
    m_pTotalField = NewNumberField(pClient, MARGIN + CAPTION_WIDTH + MARGIN, MARGIN);

    const float fBarWidth = fClientWidth - 2.0f * MARGIN;
    // The segments are children of this container, so their x positions count from the bar's left
    // edge and not from the client's.
    m_pBar = new CGUICompositeObject(pClient, MARGIN, BAR_Y, fBarWidth, BAR_HEIGHT, 0);
    // Shows wherever the segments leave the bar uncovered: with 600 of 1000 bytes used, the right
    // 40 % stays in this colour.
    NewRectangle(m_pBar, 0.0f, 0.0f, fBarWidth, BAR_HEIGHT, 0, 0.0f, true)->SetFillColorProperty(BAR_BACKGROUND_PROPERTY);
    for (int k = 0; k < CATEGORY_COUNT; ++k)
        m_pSegments[k] = NewRectangle(m_pBar, 0.0f, 0.0f, fBarWidth, BAR_HEIGHT, CATEGORY_COLORS[k], 0.0f, true);
    // The diagonal of a box 1 wide and 44 + 2 * 5 = 54 high looks like a vertical line. The marker
    // is a child of the client area because it reaches beyond the bar at top and bottom.
    m_pMarker = new CGUIGeometryObject(pClient, MARGIN, BAR_Y - MARKER_OVERHANG, 1.0f,
                                       BAR_HEIGHT + 2.0f * MARKER_OVERHANG, MARKER_COLOR,
                                       CGUIGeometryObject::DIAGONAL_LINE_1, MARKER_THICKNESS, false, 0);
    m_pMarker->SetInvisible(true);

    // The legend has grown around its entries.
    const CGUIObject* pLegend = BuildLegend(pClient, BAR_Y + BAR_HEIGHT + GAP);
    // The frame ends at fFrameY + fClientHeight - 262 and the Close button starts at fClientHeight
    // - 30, so they stay apart while fFrameY is below 232. A taller legend needs a larger
    // FRAME_HEIGHT_RESERVE.
    const float fFrameY = pLegend->GetYPos() + pLegend->GetHeight() + GAP;
    const float fFrameHeight = fClientHeight - FRAME_HEIGHT_RESERVE;
    CGUIGeometryObject* pFrame = NewRectangle(pClient, MARGIN, fFrameY, fBarWidth, fFrameHeight, 0, 1.0f, false);
    pFrame->SetBorderColor(FRAME_COLOR);

    auto* pTabs = new CGUITabContainer(pClient, MARGIN, fFrameY, fBarWidth, fFrameHeight, 0);
    ControlHelpers::DressTabButtons(*pTabs);
    // A page fills the tabs' client area below their buttons, so that its
    // sum stays in sight.
    const float fPageHeight = fFrameHeight - ControlHelpers::TAB_BUTTON_HEIGHT;
    for (int k = 0; k < CATEGORY_COUNT; ++k)
    {
        // AddCategoryTable lays out its controls from the tab's width and height, so the page gets
        // its real size here.
        auto* pTab = new CGUITabItem(0.0f, 0.0f, fBarWidth, fPageHeight, FIRST_CATEGORY_TEXT + k, 0);
        pTabs->AddTab(pTab);
        AddCategoryTable(k, pTab);
    }
    // These calls work on the container as a whole and so follow the loop that adds the tabs.
    pTabs->UpdateTabs();
    ControlHelpers::FitTabButtons(*pTabs);
    pTabs->SetActiveTab(0);

    // Closing hides the dialog and leaves the models and sums in place for the next showing.
    ControlHelpers::CreateButton(pClient, fClientWidth - CLOSE_RIGHT, fClientHeight - CLOSE_BOTTOM, CLOSE_WIDTH,
                                 ROW_HEIGHT, CLOSE_TEXT, CLOSE_BUTTON_ID, Qo_String(),
                                 ControlHelpers::Command_t(new HideModalDialogCmd(GetDialogID())));
    // Escape as well as Return closes the window: nothing else may hold the
    // editor.
    m_pMainObject->SetBehaviour(new TabFocusingBHVR(CLOSE_BUTTON_ID, CLOSE_BUTTON_ID));
}

// Returns the group box so that BuildWindow can place the tabs below its final height.
CGUIGroupContainer* qev::DetailedExportStatisticsDialog::BuildLegend(CGUICompositeObject* pClient, float fY)
{
    CGUIGroupContainer* pLegend =
        ControlHelpers::CreateGroupBox(pClient, MARGIN, fY, LEGEND_INITIAL_WIDTH, LEGEND_INITIAL_HEIGHT, LEGEND_TEXT);
    // Switched on before the entries are added, so that the small initial size gives way to what
    // they need.
    pLegend->SetAutoSize(true);
    for (int k = 0; k < CATEGORY_COUNT; ++k)
    {
        // Entries run row by row. Category 4 has 4 % 3 = 1 and 4 / 3 = 1, so it lands at x = 10 +
        // 207 = 217 and y = 20 + 30 = 50.
        const float fX = MARGIN + LEGEND_COLUMN_PITCH * static_cast<float>(k % LEGEND_COLUMNS);
        const float fEntryY = LEGEND_TOP + LEGEND_ROW_PITCH * static_cast<float>(k / LEGEND_COLUMNS);
        NewRectangle(pLegend, fX, fEntryY, LEGEND_SQUARE, LEGEND_SQUARE, CATEGORY_COLORS[k], 1.0f, true);
        ControlHelpers::CreateTextField(pLegend, fX + LEGEND_NAME_SHIFT, fEntryY, LEGEND_NAME_WIDTH, ROW_HEIGHT,
                                        FIRST_CATEGORY_TEXT + k, false);
    }
    return pLegend;
}

// iCategory is used as an index without a check and must lie in 0 to CATEGORY_COUNT - 1.
void qev::DetailedExportStatisticsDialog::AddCategoryTable(int iCategory, CGUITabItem* pTab)
{
    const float fViewWidth = pTab->GetWidth() - 2.0f * MARGIN;
    const float fViewHeight = pTab->GetHeight() - TABLE_HEIGHT_RESERVE;
    NewRectangle(pTab, MARGIN, MARGIN, fViewWidth, fViewHeight, TABLE_BACKGROUND_COLOR, 0.0f, true);
    auto* pView = new QEVTableView(pTab, MARGIN, MARGIN, fViewWidth, fViewHeight, 0);
    pView->SetGridLines(true, true);
    ControlHelpers::SkinScrollView(pView);
    pView->SetHeaderFont(TABLE_FONT);
    // The names get two thirds and the sizes one third of what the scroll bar leaves: a view 620
    // wide gives 400 and 200.
    const float fNameWidth = 2.0f * (fViewWidth - TABLE_COLUMN_RESERVE) / 3.0f;
    const float fSizeWidth = (fViewWidth - TABLE_COLUMN_RESERVE) / 3.0f;
    // Rows are picked by a click and never edited.
    pView->AddColumn(0, fNameWidth, fNameWidth, CGUITableView::TRIGGER_CLICK, 0);
    pView->AddColumn(1, fSizeWidth, fSizeWidth, CGUITableView::TRIGGER_CLICK, 0);
    pView->AddAutoResizeColumn(0);
    pView->AddAutoResizeColumn(1);
    pView->SetColumnViewItemGenerator(0, NewCellGenerator());
    pView->SetColumnViewItemGenerator(1, NewCellGenerator());
    pView->SetModel(m_pModels[iCategory]);
    m_pTables[iCategory] = pView;

    // On a page 300 high the view is 240 high and ends at 250, so the sum's row runs from 258 to
    // 280.
    const float fSumY = MARGIN + fViewHeight + GAP;
    ControlHelpers::CreateTextField(pTab, MARGIN, fSumY, CAPTION_WIDTH, ROW_HEIGHT, FIRST_SUM_TEXT + iCategory, false);
    m_pSumFields[iCategory] = NewNumberField(pTab, MARGIN + CAPTION_WIDTH + MARGIN, fSumY);
}

// The limit is not touched: the previous one stays in force until SetLimit is called.
void qev::DetailedExportStatisticsDialog::Reset()
{
    m_uiTotal = 0;
    for (int k = 0; k < CATEGORY_COUNT; ++k)
    {
        m_uiSums[k] = 0;
        m_pModels[k]->RemoveAllRows();
    }
}

void qev::DetailedExportStatisticsDialog::AddEntry(int iCategory, const Qo_String& name, Qo_UInt32 uiSize)
{
    // Checked before anything is indexed or added. A size of 0 passes and gets its own row.
    if (uiSize == 0xFFFFFFFFu || iCategory < 0 || iCategory >= CATEGORY_COUNT)
        return;
    CGUITableModel* pModel = m_pModels[iCategory];
    // A name that is booked twice gets two rows and counts twice.
    const Qo_UInt32 uiRow = pModel->AddRow();
    pModel->SetValue(uiRow, 0, CGUIValue(name, CGUIValue::STRING));
    pModel->SetValue(uiRow, 1, CGUIValue(uiSize));
    // Sum and total grow by the same amount, so the total equals the seven sums added up, modulo
    // 2^32.
    m_uiSums[iCategory] += uiSize;
    m_uiTotal += uiSize;
}

Qo_UInt32 qev::DetailedExportStatisticsDialog::GetSum(int iCategory) const
{
    return iCategory >= 0 && iCategory < CATEGORY_COUNT ? m_uiSums[iCategory] : 0;
}

// The dialog keeps ownership. The pointer is valid until the dialog is destroyed, and Reset
// empties the model behind it.
const CGUITableModel* qev::DetailedExportStatisticsDialog::GetTableModel(int iCategory) const
{
    return iCategory >= 0 && iCategory < CATEGORY_COUNT ? m_pModels[iCategory] : nullptr;
}

void qev::DetailedExportStatisticsDialog::OnShow()
{
    // A total above 0 also guarantees that uiScale is not 0 in the divisions below.
    if (m_uiTotal == 0 || m_pBar == nullptr)
        return;
    const Qo_UInt32 uiScale = m_uiTotal > m_uiLimit ? m_uiTotal : m_uiLimit;
    const float fBarWidth = m_pBar->GetWidth();
    float fX = 0.0f;
    for (int k = 0; k < CATEGORY_COUNT; ++k)
    {
        // Both operands become float because an integer division would give 0 for 300 / 1000.
        // Rounding affects the width and the percentage, while the byte count is printed from the
        // integer.
        const float fShare = static_cast<float>(m_uiSums[k]) / static_cast<float>(uiScale);
        const float fWidth = fBarWidth * fShare;
        // With a bar 500 wide and a scale of 1000, sums of 200 and 300 give segments at 0 with
        // width 100 and at 100 with width 150.
        m_pSegments[k]->SetXPos(fX);
        m_pSegments[k]->SetWidth(fWidth);
        fX += fWidth;
        m_pSumFields[k]->SetText(WithPercentage(m_uiSums[k], fShare));
    }
    m_pTotalField->SetText(Qo_String(m_uiTotal));
    // Without a limit the total stays a plain number, and returning here avoids dividing by 0 at
    // the end.
    if (m_uiLimit == 0)
    {
        m_pMarker->SetInvisible(true);
        return;
    }
    if (m_uiLimit < m_uiTotal)
    {
        // The marker shares its parent with the bar, so the bar's own x is added. A limit of 1000
        // and a total of 1500 put it at two thirds of the bar.
        m_pMarker->SetXPos(m_pBar->GetXPos() +
                           fBarWidth * static_cast<float>(m_uiLimit) / static_cast<float>(m_uiTotal));
        m_pMarker->SetInvisible(false);
    }
    else
    {
        m_pMarker->SetInvisible(true);
    }
    // Replaces the plain number set above. Here the percentage refers to the limit: 1500 of 1000
    // reads "1500 (150.0 %)", while a category sum of 300 reads 20.0 % because its scale is then
    // the total.
    m_pTotalField->SetText(
        WithPercentage(m_uiTotal, static_cast<float>(m_uiTotal) / static_cast<float>(m_uiLimit)));
}
