#ifndef QEV_EXPORTDIALOG_H
#define QEV_EXPORTDIALOG_H

#include "CGUIObserver.h"
#include "Dialog.h"
#include "ExportConfigurationControls.h"

class CGUIBaseTextField;
class CGUIScrollView;

namespace qev
{
class LayerConfigView;

// The modal dialog from which the user exports the open project: the export
// directory, the choice of export configuration (made active at once), the
// configuration's settings read-only on three tabs, the player to simulate
// with and four switches of the project. Its OK button starts the export;
// the run-simulation command turns the same window into the dialog that
// exports into the project's "temp" folder and starts the player. Every show
// fills it anew from the project. It observes its configuration combo box.
// The configuration's controls have the IDs of the settings window's.
class ExportDialog : public Dialog, public CGUIObserver, public ExportConfigurationControls
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 502;
    // The controls that code outside the dialog reads or turns.
    static constexpr ObjectHandle_t PATH_TEXT_ID = 503;
    static constexpr ObjectHandle_t DIRECTORY_FIELD_ID = 504;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 505;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 506;
    static constexpr ObjectHandle_t CHOOSE_DIRECTORY_BUTTON_ID = 507;
    static constexpr ObjectHandle_t PLAYER_GROUP_ID = 508;
    static constexpr ObjectHandle_t DEFAULT_PLAYER_ID = 509;
    static constexpr ObjectHandle_t CUSTOM_PLAYER_ID = 510;
    static constexpr ObjectHandle_t OVERWRITE_PLAYER_ID = 512;
    static constexpr ObjectHandle_t COPY_PLAYER_ID = 513;
    static constexpr ObjectHandle_t STATISTICS_ID = 514;
    static constexpr ObjectHandle_t REPLACE_DUPLICATES_ID = 515;
    static constexpr ObjectHandle_t ADVICE_TEXT_ID = 516;
    static constexpr ObjectHandle_t ADVICE_VIEW_ID = 517;

    // Builds the window with every control; nothing is read from the
    // project here.
    ExportDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& dialogID);
    // The observer part leaves the combo box before the window goes.
    ~ExportDialog() override;

    // Fills the dialog in its export form from the open project. A control
    // missing for the advice is thrown; one missing later is logged, and
    // the focus still goes to the Cancel button.
    void OnShow() override;
    // The configuration combo box's selection: that configuration becomes
    // the active one and fills the three tabs.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

    // What the dialog and the export's show command both set. The advice on
    // IDs changed since the last export, shown or hidden, and the window's
    // height that follows from it.
    static void ShowAdvice(CGUIBaseTextField& advice, CGUIScrollView& view, CGUIObject& window);
    // The export form's labels and commands, the export directory visible
    // with the project's export path, the title and the four switches; a
    // missing control is logged and thrown as CGUIException.
    static void FillExportForm(ObjectHandle_t dialogID);

    LayerConfigView* GetLayerTable() const { return m_pLayerTable; }

private:
    void BuildControls(CGUICompositeObject* pClient);
    void BuildResourceTab(CGUICompositeObject* pPage);
    void BuildTargetTab(CGUICompositeObject* pPage);
    void BuildScriptTab(CGUICompositeObject* pPage);
    void BuildFocusOrder();
    // The three tabs from the active export configuration.
    void FillTabs();
    void FillLayerTable();
    // The simulator choice from the project's customised player.
    void FillPlayerChoice();
    CGUICompositeObject& WindowObject() const;

    LayerConfigView* m_pLayerTable;
    CGUICompositeObject* m_pTabPages[3];
};

} // namespace qev

#endif
