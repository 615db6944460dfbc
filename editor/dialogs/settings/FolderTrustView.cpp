/*
 * Shows trust answers as rows of a two-column model that the view owns, and keeps a forget
 * button's grayed state in step with the selection. Fill() replaces the rows, and GetFolders()
 * reads the folders back from the model.
 */
#include "FolderTrustView.h"

#include "CGUIButton.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUIValue.h"
#include "MessageBoxCmd.h"
#include "UserSettings.h"

namespace qev
{

FolderTrustView::FolderTrustView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                                 const float& fHeight, const ObjectHandle_t& objectID, Qo_Int32 iFolderHeaderTextID,
                                 Qo_Int32 iAnswerHeaderTextID)
    : QEVTableView(pParent, fX, fY, fWidth, fHeight, objectID), m_pTrustModel(new CGUITableModel()),
      m_pForgetButton(nullptr)
{
    SetSelectionMode(SELECTION_ROWS);
    m_pTrustModel->AddColumn(CGUITableModel::TextID_t(iFolderHeaderTextID));
    m_pTrustModel->AddColumn(CGUITableModel::TextID_t(iAnswerHeaderTextID));
    SetModel(m_pTrustModel.get());
}

FolderTrustView::~FolderTrustView()
{
    // The cells go before the model that they show.
    SetModel(nullptr);
}

void FolderTrustView::SetForgetButton(CGUIButton* pButton)
{
    m_pForgetButton = pButton;
    // Applied at once, so that a newly set button matches the present selection without waiting
    // for the next change.
    SelectionChanged();
}

void FolderTrustView::SelectionChanged()
{
    if (m_pForgetButton != nullptr)
        m_pForgetButton->SetGrayedOut(GetSelectedRow() < 0);
}

void FolderTrustView::Fill(const std::vector<FolderTrust_t>& answers, Qo_Int32 iYesTextID, Qo_Int32 iNoTextID)
{
    // Cleared before the rows are removed, so that the selection does not refer to rows that are
    // gone.
    ClearSelection(false);
    m_pTrustModel->RemoveAllRows();
    for (const FolderTrust_t& answer : answers)
    {
        const Qo_UInt32 uiRow = m_pTrustModel->AddRow();
        m_pTrustModel->SetItem(uiRow, 0, new CGUIModelItem(CGUIValue(answer.folder, CGUIValue::STRING), false, true));
        const Qo_String text = MessageBoxCmd::Text(answer.bTrusted ? iYesTextID : iNoTextID);
        m_pTrustModel->SetItem(uiRow, 1, new CGUIModelItem(CGUIValue(text, CGUIValue::STRING), false, true));
    }
    // The selection is empty by now, so GetSelectedRow() gives -1 and the button is grayed out.
    SelectionChanged();
    InvalidateArea();
}

std::vector<Qo_String> FolderTrustView::GetFolders() const
{
    std::vector<Qo_String> folders;
    for (Qo_UInt32 uiRow = 0; uiRow < m_pTrustModel->GetRowCount(); ++uiRow)
        folders.push_back(GetRowName(uiRow));
    return folders;
}

int FolderTrustView::GetSelectedRow() const
{
    // Whole rows are selected, so the first entry's row stands for the selection. The empty case
    // is tested first because front() needs an element.
    return GetSelection().empty() ? -1 : static_cast<int>(GetSelection().front().row);
}

} // namespace qev
