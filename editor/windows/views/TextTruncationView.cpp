/*
 * Shows the results of the text truncation check in a table whose model the view owns. Beside the
 * model it keeps a list of object paths, where entry n belongs to model row n. Refresh empties
 * both and runs the check command; SetObjectPaths takes in the new paths. Selecting a row combines
 * its dialog name with its path to select the object concerned.
 */
#include "TextTruncationView.h"

#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUIServices.h"
#include "CGUITableModel.h"
#include "CheckTextTruncationsCmd.h"
#include "CommonHelpers.h"
#include "ViewItemGeneratorText.h"

namespace
{
constexpr FontResource_t TRUNCATION_FONT = 5;
struct TruncationColumn_t
{
    const char* pName;
    float fWidth;
};
// Dialog, class name, object ID, text ID, contained text.
constexpr TruncationColumn_t TRUNCATION_COLUMNS[] = {
    {"Dialog", 80.0f}, {"Class name", 150.0f}, {"Object ID", 140.0f}, {"Text ID", 100.0f}, {"Contained text", 240.0f}};
// The index of "Contained text" in TRUNCATION_COLUMNS; it has to follow when the columns are
// reordered.
constexpr Qo_UInt32 TRUNCATION_TEXT_COLUMN = 4;
} // namespace

namespace qev
{

TextTruncationView::TextTruncationView(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                       const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : QEVTableView(pParent, fX, fY, fWidth, fHeight, objectID), m_pModel(std::make_unique<CGUITableModel>())
{
    for (const TruncationColumn_t& column : TRUNCATION_COLUMNS)
        m_pModel->AddColumn(Qo_String(column.pName));
    SetModel(m_pModel.get());
    SetHeaderFont(TRUNCATION_FONT);
    // View columns are added in model order from the same table, so both indexes agree: column 2
    // is "Object ID" in both, 140 wide.
    Qo_UInt32 uiModelColumn = 0;
    for (const TruncationColumn_t& column : TRUNCATION_COLUMNS)
        AddColumn(uiModelColumn++, column.fWidth, 0.0f, TRIGGER_CLICK, 0);
    AddAutoResizeColumn(TRUNCATION_TEXT_COLUMN);
    auto* pGenerator = new ViewItemGeneratorText();
    pGenerator->SetFont(TRUNCATION_FONT);
    SetDefaultViewItemGenerator(pGenerator);
    SetSelectionMode(SELECTION_ROWS);
    SetGridLines(true, false);
}

// Members are destroyed before the base class, so without this step the base destructor would run
// with a pointer to a freed model.
TextTruncationView::~TextTruncationView()
{
    // The cells go before the model that they show.
    SetModel(nullptr);
}

void TextTruncationView::Refresh()
{
    // Rows and paths are cleared together, before the check runs, so that no old path is matched
    // to a new row.
    m_pModel->RemoveAllRows();
    m_ObjectPaths.clear();
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new CheckTextTruncationsCmd()));
}

void TextTruncationView::SetObjectPaths(std::vector<ObjectPath_t>& paths)
{
    // The paths are copied and the caller's vector is left empty.
    m_ObjectPaths = paths;
    paths.clear();
}

void TextTruncationView::SelectionChanged()
{
    if (GetSelection().empty())
        return;
    const Qo_UInt32 uiRow = GetSelection().front().row;
    // Only the first selected cell counts, and a row for which no path has been set yet selects
    // nothing.
    if (uiRow >= m_ObjectPaths.size())
        return;
    // Model column 0 names the dialog.
    CommonHelpers::SelectObjectByPath(GetRowName(uiRow), m_ObjectPaths[uiRow]);
}

} // namespace qev
