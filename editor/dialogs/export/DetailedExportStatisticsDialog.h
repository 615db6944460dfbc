#ifndef QEV_DETAILEDEXPORTSTATISTICSDIALOG_H
#define QEV_DETAILEDEXPORTSTATISTICSDIALOG_H

#include "Dialog.h"
#include "ExportStatistics.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUIBaseInputField;
class CGUICompositeObject;
class CGUIGeometryObject;
class CGUIGroupContainer;
class CGUITableModel;
class CGUITabItem;

namespace qev
{
class QEVTableView;

// The modal dialog that shows what the last export wrote: the bytes of each
// of seven file categories against the target's ROM size. The exporter
// resets it when an export starts, sets the ROM size and books every file
// it writes; showing it draws the total, a bar with one coloured segment
// per category scaled against the larger of total and ROM size, a red
// marker where the ROM ends when the export is larger, a legend, and one tab
// per category with the category's files and its sum. The rows stay until
// the next export, so the dialog can be shown again later.
class DetailedExportStatisticsDialog : public Dialog, public ExportStatistics
{
public:
    // The categories, in bar, legend and tab order.
    static constexpr int CATEGORY_COUNT = 7;
    static constexpr ObjectHandle_t CLOSE_BUTTON_ID = 842;

    DetailedExportStatisticsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                   const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    // Deletes the table models, which the window's views show.
    ~DetailedExportStatisticsDialog() override;

    // Total and sums become 0 and every table loses its rows; what the
    // window shows stays until it is shown again.
    void Reset() override;
    // The target's ROM size; 0 for none.
    void SetLimit(Qo_UInt32 uiLimit) override { m_uiLimit = uiLimit; }
    // Books one file: category 0 dialog streams, 1 lists and configuration,
    // 2 images, 3 fonts, 4 sounds, 5 general resources, 6 language files. A
    // size the file system could not tell (0xFFFFFFFF) and a category
    // outside 0 to 6 book nothing. The sums wrap around at 32 bits.
    void AddEntry(int iCategory, const Qo_String& name, Qo_UInt32 uiSize) override;
    // Bar, marker, total and sums from the booked figures; nothing while the
    // total is 0.
    void OnShow() override;

    Qo_UInt32 GetLimit() const { return m_uiLimit; }
    Qo_UInt32 GetTotal() const { return m_uiTotal; }
    // 0 outside 0 to 6.
    Qo_UInt32 GetSum(int iCategory) const;
    // The rows of a category: the file name (text) and its size (unsigned);
    // null outside 0 to 6.
    const CGUITableModel* GetTableModel(int iCategory) const;

private:
    void BuildWindow();
    CGUIGroupContainer* BuildLegend(CGUICompositeObject* pClient, float fY);
    void AddCategoryTable(int iCategory, CGUITabItem* pTab);

    CGUITableModel* m_pModels[CATEGORY_COUNT] = {};
    Qo_UInt32 m_uiLimit = 0;
    Qo_UInt32 m_uiTotal = 0;
    Qo_UInt32 m_uiSums[CATEGORY_COUNT] = {};

    // The window owns the controls.
    CGUIBaseInputField* m_pTotalField = nullptr;
    CGUICompositeObject* m_pBar = nullptr;
    CGUIGeometryObject* m_pSegments[CATEGORY_COUNT] = {};
    CGUIGeometryObject* m_pMarker = nullptr;
    QEVTableView* m_pTables[CATEGORY_COUNT] = {};
    CGUIBaseInputField* m_pSumFields[CATEGORY_COUNT] = {};
};

} // namespace qev

#endif
