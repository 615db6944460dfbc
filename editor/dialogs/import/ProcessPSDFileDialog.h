#ifndef QEV_PROCESSPSDFILEDIALOG_H
#define QEV_PROCESSPSDFILEDIALOG_H

#include "CGUIBehaviourDecorator.h"
#include "CGUIObserver.h"
#include "CSafeGUIObjectPtr.h"
#include "Dialog.h"

#include <memory>

class CGUITableModel;
class CGUITableView;

namespace qev
{

// The modal window shown after a Photoshop file was read: the file's name,
// a table of the document's top-level entries to choose the dialogs from,
// with buttons that check or uncheck them all, and the import's options.
// What an option rules out is grayed out. Its OK button runs the processing
// command the show command gives it; hiding the window, however it happens,
// drops the document the importer read.
class ProcessPSDFileDialog : public Dialog, public CGUIObserver
{
public:
    static constexpr ObjectHandle_t LABEL_ID = 534;
    static constexpr ObjectHandle_t FILE_FIELD_ID = 535;
    static constexpr ObjectHandle_t IMPORT_IMAGES_ID = 540;
    static constexpr ObjectHandle_t OVERWRITE_IMAGES_ID = 541;
    static constexpr ObjectHandle_t IMPORT_DIALOGS_ID = 542;
    static constexpr ObjectHandle_t TEXT_CORRECTION_ID = 543;
    static constexpr ObjectHandle_t CREATE_TEXT_IDS_ID = 544;
    static constexpr ObjectHandle_t CREATE_CONTROLS_ID = 545;
    static constexpr ObjectHandle_t OVERWRITE_DIALOGS_ID = 546;
    static constexpr ObjectHandle_t TABLE_ID = 547;
    static constexpr ObjectHandle_t SELECT_ALL_ID = 548;
    static constexpr ObjectHandle_t SELECT_NONE_ID = 549;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 550;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 551;
    // The model's columns: import the entry (a check box), its name.
    static constexpr unsigned SELECTED_COLUMN = 0;
    static constexpr unsigned NAME_COLUMN = 1;

    // The select-all and select-none buttons' click: the value into the
    // check-box column of every row, unless the table is grayed out.
    class SetDialogSelectionBhv : public CGUIBehaviourDecorator
    {
    public:
        SetDialogSelectionBhv(CGUITableView* pTableView, bool bValue);
        ~SetDialogSelectionBhv() override;

        bool DoClick(const float& fX, const float& fY) override;

    private:
        CSafeGUIObjectPtr m_pTableView;
        bool m_bValue;
    };

    ProcessPSDFileDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~ProcessPSDFileDialog() override;

    // Builds the controls at the first show; the table is grayed out while
    // dialogs are not imported.
    void OnShow() override;
    // The importer drops the document: the next import starts clean.
    void OnHide() override;
    // A change of the import-images, import-dialogs or overwrite-dialogs
    // box: grays out what the options rule out.
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
    using CGUIObserver::OnNotification;
    // The skinned controls request the editor's images, so they are made
    // when the window is first needed, not at start-up.
    void BuildControls();

    CGUITableModel* GetTableModel() const { return m_pTableModel.get(); }

private:
    static constexpr Qo_Int32 TITLE_TEXT = 88;
    // A movable title bar with its close button.
    static constexpr Qo_UInt32 WINDOW_FLAGS = 0x211;
    static constexpr Qo_Int32 FILE_TEXT = 459;
    static constexpr Qo_Int32 IMPORT_COLUMN_TEXT = 483;
    static constexpr Qo_Int32 LAYER_COLUMN_TEXT = 484;
    static constexpr Qo_Int32 SELECT_ALL_TEXT = 485;
    static constexpr Qo_Int32 SELECT_NONE_TEXT = 486;
    static constexpr Qo_Int32 OK_TEXT = 6;
    static constexpr Qo_Int32 CANCEL_TEXT = 3;
    static constexpr Qo_Int32 TABLE_FONT = 5;
    static constexpr Qo_UInt32 TABLE_BACKGROUND = 0xFF434343u;
    static constexpr float OPTIONS_WIDTH = 340.0f;
    static constexpr float SELECTED_COLUMN_WIDTH = 60.0f;
    static constexpr float COLUMN_MIN_WIDTH = 25.0f;

    CGUICompositeObject* ClientArea() const;
    // The control of the window, looked up by its check name.
    CGUIObject& Control(ObjectHandle_t objectID, const char* pName) const;
    bool IsChecked(ObjectHandle_t objectID, const char* pName) const;
    // The table with its rows, and the options that only matter for
    // dialogs, grayed out while dialogs are not imported.
    void GrayOutDialogParts(bool bGrayedOut) const;

    std::unique_ptr<CGUITableModel> m_pTableModel;
};

} // namespace qev

#endif
