#ifndef TABLETESTSUPPORT_H
#define TABLETESTSUPPORT_H

// Models and views for the table tests: a model filled from a table of
// values and levels, a view of it under the test root, and a generator
// whose cells note their making and their end, so that the row
// notifications a view received can be read off.

#include "CGUIBaseTextField.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "CGUIViewItemGeneratorText.h"
#include "CGUIViewItemText.h"
#include "ControlTestSupport.h"

#include <memory>
#include <string>
#include <vector>

// Cells that note "+row" when made and "-row" when deleted.
class NotingGenerator : public CGUIViewItemGeneratorText
{
public:
    class Item : public CGUIViewItemText
    {
    public:
        Item(NotingGenerator* pGenerator, const CGUIViewIndex& index, CGUITableView* pView)
            : CGUIViewItemText(pGenerator, index, pView), m_Notes(pGenerator->notes)
        {
            m_Notes.push_back("+" + std::to_string(index.row));
        }
        ~Item() override { m_Notes.push_back("-" + std::to_string(GetViewIndex().row)); }

    private:
        std::vector<std::string>& m_Notes;
    };

    CGUIViewItem* CreateViewItem(CGUITableView* pView, const CGUIViewIndex& index) override
    {
        return new Item(this, index, pView);
    }

    std::vector<std::string> notes;
};

class TableTest : public ControlTest
{
protected:
    // One string column per entry of the first row, the rows' values as
    // texts; levels, when given, one per row.
    void Fill(const std::vector<std::vector<std::string>>& rows, const std::vector<unsigned>& levels = {})
    {
        for (size_t c = 0; !rows.empty() && c < rows[0].size(); ++c)
            m_Model.AddColumn(Qo_String(("Column" + std::to_string(c)).c_str()));
        for (size_t r = 0; r < rows.size(); ++r)
        {
            const Qo_UInt32 uiRow = m_Model.InsertRow(static_cast<Qo_UInt32>(r), levels.empty() ? 0 : levels[r]);
            for (size_t c = 0; c < rows[r].size(); ++c)
                m_Model.SetValue(uiRow, static_cast<Qo_UInt32>(c), CGUIValue(Qo_String(rows[r][c].c_str()),
                                                                             CGUIValue::STRING));
        }
    }

    // Rows with one column of single letters ("A", "B", ...).
    void FillLetters(unsigned uiCount, const std::vector<unsigned>& levels = {})
    {
        std::vector<std::vector<std::string>> rows;
        for (unsigned i = 0; i < uiCount; ++i)
            rows.push_back({std::string(1, static_cast<char>('A' + i))});
        Fill(rows, levels);
    }

    // The view, 300 x 200 at (10, 10) under the root, one column of 50 per
    // model column.
    CGUITableView& MakeView(bool bAttach = true)
    {
        m_pView = new CGUITableView(Root(), 10.0f, 10.0f, 300.0f, 200.0f, ObjectHandle_t(5));
        for (Qo_UInt32 c = 0; c < m_Model.GetColumnCount(); ++c)
            m_pView->AddColumn(c, 50.0f, 10.0f, CGUITableView::TRIGGER_CLICK, 0);
        if (bAttach)
            m_pView->SetModel(&m_Model);
        return *m_pView;
    }

    // The noting generator as the view's default.
    NotingGenerator& Noting()
    {
        m_pNoting = new NotingGenerator();
        m_pView->SetDefaultViewItemGenerator(m_pNoting);
        m_pNoting->notes.clear();
        return *m_pNoting;
    }

    // The text a cell's control shows; "none" without control.
    std::string CellText(Qo_UInt32 uiColumn, Qo_UInt32 uiRow) const
    {
        CGUIViewItem* pItem = m_pView->GetViewItem(CGUIViewIndex(uiColumn, uiRow));
        const auto* pField = pItem != nullptr ? dynamic_cast<CGUIBaseTextField*>(pItem->GetObject()) : nullptr;
        if (pField == nullptr || pField->GetLabel() == nullptr)
            return "none";
        return ToUtf8(pField->GetLabel()->GetText());
    }

    std::string ColumnTexts(Qo_UInt32 uiColumn = 0) const
    {
        std::string result;
        for (Qo_UInt32 r = 0; r < m_pView->GetRowCount(); ++r)
            result += (r > 0 ? "," : "") + CellText(uiColumn, r);
        return result;
    }

    std::string ModelTexts(Qo_UInt32 uiColumn = 0) const
    {
        std::string result;
        for (Qo_UInt32 r = 0; r < m_Model.GetRowCount(); ++r)
            result += (r > 0 ? "," : "") + ToUtf8(m_Model.GetItemAt(m_Model.GetIndex(r, uiColumn))->GetValue().ToString());
        return result;
    }

    // The model ends before the root: its end lets go of the views, which
    // still stand then.
    CGUITableModel m_Model;
    CGUITableView* m_pView = nullptr;
    NotingGenerator* m_pNoting = nullptr;
};

#endif // TABLETESTSUPPORT_H
