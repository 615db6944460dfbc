#ifndef QEV_PROCESSPSDFILEDIALOG_H
#define QEV_PROCESSPSDFILEDIALOG_H

#include "Dialog.h"

#include <memory>

class CGUITableModel;

namespace qev
{

// The modal window shown after a Photoshop file was read: the file's name,
// a table of the document's top-level entries to choose the dialogs from,
// and the import's options. Its OK button runs the processing command the
// show command gives it; hiding the window, however it happens, drops the
// document the importer read.
class ProcessPSDFileDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t FILE_FIELD_ID = 535;
    static constexpr ObjectHandle_t IMPORT_IMAGES_ID = 540;
    static constexpr ObjectHandle_t OVERWRITE_IMAGES_ID = 541;
    static constexpr ObjectHandle_t IMPORT_DIALOGS_ID = 542;
    static constexpr ObjectHandle_t TEXT_CORRECTION_ID = 543;
    static constexpr ObjectHandle_t CREATE_TEXT_IDS_ID = 544;
    static constexpr ObjectHandle_t CREATE_CONTROLS_ID = 545;
    static constexpr ObjectHandle_t OVERWRITE_DIALOGS_ID = 546;
    static constexpr ObjectHandle_t TABLE_ID = 547;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 550;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 551;
    // The model's columns: import the entry (a check box), its name.
    static constexpr unsigned SELECTED_COLUMN = 0;
    static constexpr unsigned NAME_COLUMN = 1;

    ProcessPSDFileDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~ProcessPSDFileDialog() override;

    // Builds the controls at the first show.
    void OnShow() override;
    // The importer drops the document: the next import starts clean.
    void OnHide() override;
    // The skinned controls request the editor's images, so they are made
    // when the window is first needed, not at start-up.
    void BuildControls();

    CGUITableModel* GetTableModel() const { return m_pTableModel.get(); }

private:
    static constexpr Qo_Int32 TITLE_TEXT = 88;
    static constexpr Qo_Int32 IMPORT_COLUMN_TEXT = 483;
    static constexpr Qo_Int32 LAYER_COLUMN_TEXT = 484;
    static constexpr Qo_Int32 OK_TEXT = 6;
    static constexpr Qo_Int32 CANCEL_TEXT = 3;
    static constexpr Qo_Int32 TABLE_FONT = 5;
    static constexpr float OPTIONS_WIDTH = 340.0f;
    static constexpr float SELECTED_COLUMN_WIDTH = 60.0f;
    static constexpr float COLUMN_MIN_WIDTH = 25.0f;

    std::unique_ptr<CGUITableModel> m_pTableModel;
};

} // namespace qev

#endif
