/*
 * Sets up a two-column table, with a stretching name column and a fixed one for the remove button,
 * on a model that the view creates and owns. Rows come from the search command, which writes into
 * that model.
 */
#include "FindUnusedResourcesTableView.h"

#include "CGUITableModel.h"
#include "ViewItemGeneratorRemoveIDButton.h"
#include "ViewItemGeneratorText.h"

qev::FindUnusedResourcesTableView::FindUnusedResourcesTableView(CGUICompositeObject* pParent, const float& fX,
                                                                const float& fY, const float& fWidth,
                                                                const float& fHeight, const ObjectHandle_t& objectID)
    : QEVTableView(pParent, fX, fY, fWidth, fHeight, objectID), m_pModel(std::make_unique<CGUITableModel>())
{
    // The order of these calls gives the model columns their indices, so it has to match
    // NAME_COLUMN and REMOVE_COLUMN.
    m_pModel->AddColumn(Qo_String("ID Name"));
    m_pModel->AddColumn(Qo_String());
    SetHeaderFont(TABLE_FONT);
    // The two widths add up to the view's: at 400 the names get 375 and the button 25.
    AddColumn(NAME_COLUMN, fWidth - REMOVE_COLUMN_WIDTH, NAME_COLUMN_MIN_WIDTH, TRIGGER_CLICK, 0);
    AddColumn(REMOVE_COLUMN, REMOVE_COLUMN_WIDTH, REMOVE_COLUMN_WIDTH, TRIGGER_CLICK, 0);
    AddAutoResizeColumn(NAME_COLUMN);
    SetGridLines(true, false);
    SetSelectionMode(SELECTION_MULTIPLE);
    auto* pNames = new ViewItemGeneratorText();
    pNames->SetFont(TABLE_FONT);
    SetColumnViewItemGenerator(NAME_COLUMN, pNames);
    SetColumnViewItemGenerator(REMOVE_COLUMN, new ViewItemGeneratorRemoveIDButton());
    SetModel(m_pModel.get());
}

qev::FindUnusedResourcesTableView::~FindUnusedResourcesTableView()
{
    // The rows go before the model they show.
    SetModel(nullptr);
}
