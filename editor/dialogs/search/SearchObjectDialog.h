#ifndef QEV_SEARCHOBJECTDIALOG_H
#define QEV_SEARCHOBJECTDIALOG_H

#include "AttributeIndex.h"
#include "CGUIObserver.h"
#include "Dialog.h"
#include "Qo_String.h"

namespace qev
{
class SearchObjectIdCmd;
class SearchObjectResultTableView;

// The modal window that picks an object ID for one attribute of the
// selected object: a text that the ID names must contain, where to search
// (all dialogs, the current dialog, below the selected object) and the table
// of hits. Selecting a row writes its ID into the attribute at once; OK
// keeps it, Cancel writes back the value the attribute had when it was
// handed over. The window is made by the constructor, its controls when
// the dialog registry adds it; the typed text and the scope stay from one
// showing to the next, the rows do not.
class SearchObjectDialog : public Dialog, public CGUIObserver
{
public:
    static constexpr ObjectHandle_t SEARCH_TEXT_FIELD_ID = 238;
    static constexpr ObjectHandle_t SCOPE_GROUP_ID = 239;
    static constexpr ObjectHandle_t ALL_DIALOGS_BUTTON_ID = 240;
    static constexpr ObjectHandle_t CURRENT_DIALOG_BUTTON_ID = 241;
    static constexpr ObjectHandle_t SELECTED_OBJECT_BUTTON_ID = 242;
    static constexpr ObjectHandle_t NOTHING_FOUND_ID = 236;
    static constexpr ObjectHandle_t RESULT_TABLE_ID = 243;
    static constexpr ObjectHandle_t SEARCH_BUTTON_ID = 244;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 245;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 246;

    SearchObjectDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& dialogID);
    ~SearchObjectDialog() override;

    // Builds the controls.
    void OnAdd() override;
    // Empties the table.
    void OnShow() override;
    // Writes the remembered value back into the attribute, for undo.
    void OnCancel() override;
    // "Attribute" with an attribute reference: the attribute the rows are
    // written into, and its current value, which Cancel restores.
    void SetParameter(const Qo_String& name, const DialogValue_t& value) override;

    // An edit of the search text or a choice of scope.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
    void OnNotification(const CGUIObject* pObject) override;

    SearchObjectResultTableView* GetResultTable() const { return m_pResultTable; }
    SearchObjectIdCmd* GetSearchCommand() const { return m_pSearchCommand; }
    const AttributeIndex& GetStartAttribute() const { return m_StartAttribute; }
    const Qo_String& GetStartValue() const { return m_StartValue; }

private:
    // Owned by the window.
    SearchObjectResultTableView* m_pResultTable;
    // Kept alive by the search button.
    SearchObjectIdCmd* m_pSearchCommand;
    AttributeIndex m_StartAttribute;
    Qo_String m_StartValue;
    // Whether an attribute was handed over, so that Cancel has one to restore.
    bool m_bHasStartAttribute;
};

} // namespace qev

#endif
