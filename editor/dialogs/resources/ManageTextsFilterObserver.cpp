/*
 * Hides and shows the rows of the translation table as the filter text changes. A notification
 * stores the text and passes it to ApplyFilter, which looks the table up from the GUI root on each
 * call, so no table pointer is kept between calls. Rows are hidden in the view and stay in the
 * model, so a later filter can bring them back.
 */
#include "ManageTextsFilterObserver.h"

#include "CGUI.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIValue.h"
#include "CommonHelpers.h"

namespace manage_texts_filter_observer
{
// Name, active-language text, reference text: the order the match is
// looked for in.
constexpr Qo_UInt32 MATCHED_COLUMNS[] = {0, 2, 1};

Qo_String CellText(CGUITableModel& model, Qo_UInt32 row, Qo_UInt32 column)
{
    const CGUITableModelIndex index = model.GetIndex(row, column);
    if (!index.IsValid())
        return Qo_String();
    CGUIModelItem* pItem = model.GetItemAt(index);
    // A cell without an item or with a value that is no string counts as empty text.
    return pItem != nullptr && pItem->GetValue().GetType() == CGUIValue::STRING ? pItem->GetValue().ToString()
                                                                                : Qo_String();
}
} // namespace manage_texts_filter_observer

qev::ManageTextsFilterObserver::ManageTextsFilterObserver(Qo_Int32 tableID) : FilterResourcesObserver(tableID) {}

qev::ManageTextsFilterObserver::~ManageTextsFilterObserver() = default;

void qev::ManageTextsFilterObserver::OnNotification(const CGUIValue& value, const CGUIObject* pSender,
                                                    unsigned /*x*/, unsigned /*y*/)
{
    // The text is stored here and not in ApplyFilter, so a direct ApplyFilter call leaves
    // GetText() unchanged.
    m_Text = value.GetType() == CGUIValue::STRING ? value.ToString() : Qo_String();
    ApplyFilter(nullptr, m_Text, pSender);
}

void qev::ManageTextsFilterObserver::ApplyFilter(CGUIListBox* /*pList*/, const Qo_String& filter,
                                                 const CGUIObject* /*pSource*/)
{
    using namespace manage_texts_filter_observer;
    CGUI* pRoot = CGUI::GetInstance();
    auto* pTable = pRoot != nullptr ? dynamic_cast<CGUITableView*>(pRoot->GetObjectByID(GetListBoxID(), false))
                                    : nullptr;
    CGUITableModel* pModel = pTable != nullptr ? pTable->GetModel() : nullptr;
    if (pModel == nullptr)
        return;
    const Qo_String key = CommonHelpers::ToLower(filter);
    // The row must exist in both the model, which is read, and the view, which is hidden.
    for (Qo_UInt32 row = 0; row < pModel->GetRowCount() && row < pTable->GetRowCount(); ++row)
    {
        // With the key "ab" a row named "Tab_1" is compared as "tab_1" and shows; an empty key
        // skips the search.
        bool bShown = key.IsEmpty();
        for (Qo_UInt32 column : MATCHED_COLUMNS)
            if (!bShown && CommonHelpers::ToLower(CellText(*pModel, row, column)).Find(key) != 0xFFFFFFFFu)
                bShown = true;
        pTable->HideRow(row, !bShown);
    }
}
