#ifndef EXPORTSTATISTICSROWS_H
#define EXPORTSTATISTICSROWS_H

// The rows that the export statistics dialog has booked, read from its
// category tables: category by category, each table's rows in order.

#include "CGUITableModel.h"
#include "CGUIModelItem.h"
#include "CGUIValue.h"
#include "DetailedExportStatisticsDialog.h"
#include "LogCapture.h"

#include <string>
#include <vector>

struct ExportStatisticsRow
{
    int iCategory;
    std::string name;
    Qo_UInt32 uiSize;
};

inline std::vector<ExportStatisticsRow> BookedRows(const qev::DetailedExportStatisticsDialog& statistics)
{
    std::vector<ExportStatisticsRow> rows;
    for (int k = 0; k < qev::DetailedExportStatisticsDialog::CATEGORY_COUNT; ++k)
    {
        const CGUITableModel& model = *statistics.GetTableModel(k);
        for (Qo_UInt32 row = 0; row < model.GetRowCount(); ++row)
            rows.push_back({k, ToUtf8(model.GetItemAt(model.GetIndex(row, 0))->GetValue().ToString()),
                            static_cast<Qo_UInt32>(model.GetItemAt(model.GetIndex(row, 1))->GetValue().ToInt())});
    }
    return rows;
}

#endif
