#include "SearchObjectResultTableView.h"

#include "AttributeManager.h"
#include "AttributeRecord.h"
#include "CGUIHeaderItem.h"
#include "CGUITableModel.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "ControlHelpers.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "ObjectIDManager.h"
#include "QEVController.h"
#include "ViewItemGeneratorCheckBox.h"
#include "ViewItemGeneratorText.h"
#include "Workspace.h"

#include <cmath>

namespace
{
constexpr FontResource_t ID_TABLE_FONT = 5;
struct IdTableColumn_t
{
    Qo_Int32 iHeaderText;
    float fWidth;
    float fMinWidth;
};
// Object ID, dialog, in the selection.
constexpr IdTableColumn_t ID_TABLE_COLUMNS[] = {{140, 80.0f, 80.0f}, {141, 120.0f, 90.0f}, {142, 80.0f, 40.0f}};
constexpr Qo_UInt32 ID_NAME_COLUMN = 0;
constexpr Qo_UInt32 ID_IN_SELECTION_COLUMN = 2;
} // namespace

namespace qev
{

SearchObjectResultTableView::SearchObjectResultTableView(CGUICompositeObject* pParent, const float& fX,
                                                         const float& fY, const float& fWidth, const float& fHeight,
                                                         CGUIObject* pNothingFound, const ObjectHandle_t& objectID)
    : QEVTableView(pParent, fX, fY, fWidth, fHeight, objectID),
      m_pModel(std::make_unique<CGUITableModel>()),
      // No attribute until the window hands one over.
      m_Attribute{0, 0, Qo_String(), ATTRIBUTE_COMMENT_TAG},
      m_pNothingFound(pNothingFound)
{
    // The headers are read from the language file now.
    for (const IdTableColumn_t& column : ID_TABLE_COLUMNS)
        m_pModel->AddColumn(MessageBoxCmd::Text(column.iHeaderText));
    SetModel(m_pModel.get());
    SetHeaderFont(ID_TABLE_FONT);
    Qo_UInt32 uiModelColumn = 0;
    for (const IdTableColumn_t& column : ID_TABLE_COLUMNS)
        AddColumn(uiModelColumn++, column.fWidth, column.fMinWidth, TRIGGER_CLICK, TRIGGER_DOUBLE_CLICK);
    // A column is never narrower than its header shows whole: its text
    // where the header places it, as much free on the other side.
    for (Qo_UInt32 uiColumn = 0; uiColumn < uiModelColumn; ++uiColumn)
        if (CGUIHeaderItem* pHeader = GetHeaderItem(uiColumn))
        {
            const float fNeeded = ControlHelpers::LabelWidth(pHeader) +
                                  (pHeader->GetLabel() != nullptr ? pHeader->GetLabel()->GetTextXPos() : 0.0f);
            if (fNeeded > GetColumnWidth(uiColumn))
                SetColumnWidth(uiColumn, std::ceil(fNeeded), true);
        }
    AddAutoResizeColumn(ID_NAME_COLUMN);
    auto* pGenerator = new ViewItemGeneratorText();
    pGenerator->SetFont(ID_TABLE_FONT);
    SetDefaultViewItemGenerator(pGenerator);
    // Read-only: the box shows the flag, nobody changes it.
    SetColumnViewItemGenerator(ID_IN_SELECTION_COLUMN, new ViewItemGeneratorCheckBox(true));
    SetSelectionMode(SELECTION_ROWS);
}

SearchObjectResultTableView::~SearchObjectResultTableView()
{
    // The cells go before the model that they show.
    SetModel(nullptr);
}

void SearchObjectResultTableView::SetResults(const std::vector<SearchResult_t>& results)
{
    m_pModel->RemoveAllRows();
    if (m_pNothingFound != nullptr)
        m_pNothingFound->SetInvisible(!results.empty());
    for (const SearchResult_t& result : results)
    {
        const Qo_UInt32 uiRow = m_pModel->AddRow();
        m_pModel->SetValue(uiRow, 0, CGUIValue(result.objectIDName, CGUIValue::STRING));
        // The name whole: a dialog "Menu.Main" has no extension to cut.
        m_pModel->SetValue(uiRow, 1, CGUIValue(result.dialogName, CGUIValue::STRING));
        m_pModel->SetValue(uiRow, 2, CGUIValue(result.bInSelection));
    }
}

void SearchObjectResultTableView::SelectionChanged()
{
    if (GetSelection().empty())
        return;
    const Qo_String name = GetRowName(GetSelection().front().row);
    const int iID = Workspace::GetOpenWorkspace()->GetObjectIDM()->GetID(name, true);
    AttributeManager* pAttributes =
        dynamic_cast<MyGUI&>(*CGUI::GetInstance()).GetQEVController()->GetAttributeManager();
    pAttributes->ChangeAttribute(m_Attribute, Qo_String(iID));
    pAttributes->UpdateObject(true);
}

} // namespace qev
