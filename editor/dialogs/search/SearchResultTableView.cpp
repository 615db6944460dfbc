/*
 * Fills a three-column table from a list of search hits and jumps to the hit whose row is
 * selected. The constructor puts the columns into the model first and then maps the view's columns
 * onto them by number. SetResults writes one model row and one m_Paths entry per hit, so row i and
 * m_Paths[i] belong together. SelectionChanged relies on that pairing, and on the dialog name in
 * column 0, to find the object again.
 */
#include "SearchResultTableView.h"

#include "CGUICommandHandler.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "CGUITableModel.h"
#include "CGUIValue.h"
#include "CommonHelpers.h"
#include "MessageBoxCmd.h"
#include "ObjectIDManager.h"
#include "ViewItemGeneratorText.h"
#include "Workspace.h"

namespace
{
constexpr FontResource_t RESULT_FONT = 5;
struct ResultColumn_t
{
    Qo_Int32 iHeaderText;
    float fWidth;
};
// Dialog, object ID, attribute.
constexpr ResultColumn_t RESULT_COLUMNS[] = {{124, 120.0f}, {125, 180.0f}, {126, 180.0f}};
constexpr Qo_UInt32 RESULT_OBJECT_COLUMN = 1;

constexpr Qo_Int32 GONE_TITLE_TEXT = 143;
constexpr Qo_Int32 GONE_MESSAGE_TEXT = 144;
constexpr Qo_Int32 GONE_FIRST_BUTTON_TEXT = 145;

CGUIValue TextValue(const Qo_String& text)
{
    return CGUIValue(text, CGUIValue::STRING);
}

Qo_String ObjectIDName(int iObjectID)
{
    qev::Workspace* pWorkspace = qev::Workspace::GetOpenWorkspace();
    // Without an open workspace or its ID manager the cell is left empty and the rest of the row
    // is still filled.
    if (pWorkspace == nullptr || pWorkspace->GetObjectIDM() == nullptr)
        return Qo_String();
    return pWorkspace->GetObjectIDM()->GetIDName(Qo_String(iObjectID));
}
} // namespace

namespace qev
{

SearchResultTableView::SearchResultTableView(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                             const float& fWidth, const float& fHeight,
                                             const ObjectHandle_t& objectID)
    : QEVTableView(pParent, fX, fY, fWidth, fHeight, objectID), m_pModel(std::make_unique<CGUITableModel>())
{
    for (const ResultColumn_t& column : RESULT_COLUMNS)
        m_pModel->AddColumn(static_cast<CGUITableModel::TextID_t>(column.iHeaderText));
    SetModel(m_pModel.get());
    SetHeaderFont(RESULT_FONT);
    Qo_UInt32 uiModelColumn = 0;
    // The width is given both as start and as minimum width: 120, 180 and 180.
    for (const ResultColumn_t& column : RESULT_COLUMNS)
        AddColumn(uiModelColumn++, column.fWidth, column.fWidth, TRIGGER_CLICK, TRIGGER_DOUBLE_CLICK);
    AddAutoResizeColumn(RESULT_OBJECT_COLUMN);
    auto* pGenerator = new ViewItemGeneratorText();
    pGenerator->SetFont(RESULT_FONT);
    SetDefaultViewItemGenerator(pGenerator);
    SetSelectionMode(SELECTION_ROWS);
    SetGridLines(true, false);
}

// Members are destroyed before the base class, so without the detaching the base would still point
// at a deleted model during its own destruction.
SearchResultTableView::~SearchResultTableView()
{
    // The cells go before the model that they show.
    SetModel(nullptr);
}

void SearchResultTableView::SetResults(const std::vector<SearchDialogStreamReader::SearchResult_t>& results)
{
    m_pModel->RemoveAllRows();
    m_Paths.clear();
    for (const SearchDialogStreamReader::SearchResult_t& result : results)
    {
        const Qo_UInt32 uiRow = m_pModel->AddRow();
        // The name as the dialog list has it: a dialog name is no file name,
        // and what follows a dot in it ("Menu.Main") is part of it.
        m_pModel->SetValue(uiRow, 0, TextValue(result.dialogName));
        m_pModel->SetValue(uiRow, 1, TextValue(ObjectIDName(result.iObjectID)));
        m_pModel->SetValue(uiRow, 2, TextValue(result.attribute));
        m_Paths.push_back(result.path);
    }
}

void SearchResultTableView::SelectionChanged()
{
    if (GetSelection().empty())
        return;
    const Qo_UInt32 uiRow = GetSelection().front().row;
    // A row without a path is ignored, as one would be between AddRow and the push_back in
    // SetResults.
    if (uiRow >= m_Paths.size())
        return;
    // Model column 0 names the dialog.
    if (CommonHelpers::SelectObjectByPath(GetRowName(uiRow), m_Paths[uiRow]))
        return;
    // Reached when the dialog or object could not be selected. Both button commands are empty, so
    // the box merely informs.
    Registry()->GetCommandHandler()->Execute(MessageBoxCmd::Command_t(
        new MessageBoxCmd(MessageBoxCmd::ERROR_ICON, GONE_TITLE_TEXT, GONE_MESSAGE_TEXT, GONE_FIRST_BUTTON_TEXT,
                          MessageBoxCmd::OK_TEXT_ID, MessageBoxCmd::Command_t(), MessageBoxCmd::Command_t())));
}

} // namespace qev
