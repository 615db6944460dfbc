#ifndef QEV_MANAGEDATAPOOLDIALOG_H
#define QEV_MANAGEDATAPOOLDIALOG_H

#include "Dialog.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"

#include <memory>

class CGUITableModel;

namespace qev
{
class CManageDataPoolListObserver;
class CUpdateDataPoolDescriptionObserver;
class CUpdateDataPoolNameObserver;
class CUpdateDataPoolSizeObserver;
class IDManager;

// The modal dialog that edits the project's data-pool entries: the list of
// the entries on the left, and beside it the selected entry's name,
// description, rows and columns, its values in a table and the objects bound
// to it. Every action is a ManageDataPoolCmd, which reads these controls by
// their object IDs; the dialog only builds them, resets the detail fields
// each time it is shown and keeps what must outlive one command: the value
// table's model and the number behind the generated entry names. The
// controls are made when the window is first needed. GUI thread only.
class ManageDatapoolDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 876;
    static constexpr ObjectHandle_t ENTRIES_LIST = 877;
    static constexpr ObjectHandle_t DETAILS_PANEL = 878;
    static constexpr ObjectHandle_t NEW_BUTTON = 879;
    static constexpr ObjectHandle_t REMOVE_BUTTON = 880;
    static constexpr ObjectHandle_t NAME_FIELD = 881;
    static constexpr ObjectHandle_t DESCRIPTION_FIELD = 882;
    static constexpr ObjectHandle_t ROWS_FIELD = 883;
    static constexpr ObjectHandle_t COLUMNS_FIELD = 884;
    static constexpr ObjectHandle_t VALUE_TABLE = 885;
    static constexpr ObjectHandle_t OBJECT_COMBO = 886;
    static constexpr ObjectHandle_t BIND_BUTTON = 887;
    static constexpr ObjectHandle_t OBSERVERS_LIST = 888;
    static constexpr ObjectHandle_t UNBIND_BUTTON = 889;
    static constexpr ObjectHandle_t CLOSE_BUTTON = 890;

    // The window only; the observers are the dialog's, for its life.
    ManageDatapoolDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    // The model lets the value table go before the window is deleted.
    ~ManageDatapoolDialog() override;

    // Every control, made once.
    void BuildControls();
    // Empties the name and description fields, shows 0 rows and 0 columns,
    // empties the object combo's header and the value table; the entries
    // list keeps its items and selection.
    void OnShow() override;

    // The value table's model, which the dialog owns.
    CGUITableModel* GetValueModel() const { return m_pValueModel.get(); }

    // The name of a new entry: "DATAPOOL_ID" and a number that starts, at
    // the first call of the editor's run, from the manager's count of
    // project entries and goes up by one at every call. Names the manager
    // holds already are passed over, so that the new entry never collides.
    Qo_String NextEntryName(const IDManager& manager);

private:
    CGUIObject* BuildDetailsPanel(CGUICompositeObject* pClient, float fWidth, float fHeight);
    void BuildValueTable(CGUICompositeObject* pPanel, float fY, float fWidth);

    std::unique_ptr<CGUITableModel> m_pValueModel;
    std::unique_ptr<CManageDataPoolListObserver> m_pEntriesObserver;
    std::unique_ptr<CManageDataPoolListObserver> m_pObserversObserver;
    std::unique_ptr<CUpdateDataPoolNameObserver> m_pNameObserver;
    std::unique_ptr<CUpdateDataPoolDescriptionObserver> m_pDescriptionObserver;
    std::unique_ptr<CUpdateDataPoolSizeObserver> m_pRowsObserver;
    std::unique_ptr<CUpdateDataPoolSizeObserver> m_pColumnsObserver;
    // -1 until the first new entry of the run.
    int m_iNameCounter;
    bool m_bBuilt;
};

} // namespace qev

#endif
