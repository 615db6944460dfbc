#ifndef QEV_MANAGETEXTSDIALOG_H
#define QEV_MANAGETEXTSDIALOG_H

#include "Dialog.h"
#include "ObjectHandle_t.h"

#include <memory>

namespace qev
{
class ManageTextsFilterObserver;
class TranslationView;

// The modal dialog of the project's texts: the translation table (ID name,
// reference text, active-language text) with a filter, the active and the
// reference language with the fonts their columns preview the texts in,
// the language import, export and sets, the buttons that create and remove
// texts and the check for texts that do not fit their objects. The attribute window opens it to
// pick a text too (its select button is shown then). The controls are made
// on the first showing. GUI thread only.
class ManageTextsDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 592;
    static constexpr ObjectHandle_t ACTIVE_LANGUAGE_COMBO = 593;
    static constexpr ObjectHandle_t LANGUAGE_SETS_BUTTON = 594;
    static constexpr ObjectHandle_t IMPORT_BUTTON = 595;
    static constexpr ObjectHandle_t EXPORT_BUTTON = 596;
    static constexpr ObjectHandle_t REFERENCE_LANGUAGE_COMBO = 597;
    static constexpr ObjectHandle_t ACTIVE_FONT_COMBO = 598;
    static constexpr ObjectHandle_t REFERENCE_FONT_COMBO = 599;
    static constexpr ObjectHandle_t FILTER_FIELD = 589;
    static constexpr ObjectHandle_t NEW_BUTTON = 601;
    static constexpr ObjectHandle_t REMOVE_BUTTON = 602;
    static constexpr ObjectHandle_t OK_BUTTON = 603;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 604;
    static constexpr ObjectHandle_t TABLE = 605;
    static constexpr ObjectHandle_t TRUNCATION_BUTTON = 606;
    static constexpr ObjectHandle_t ACTIVE_LANGUAGE_DROP_DOWN = 213;

    ManageTextsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManageTextsDialog() override;

    // Makes the controls once; later calls do nothing.
    void BuildControls();

    // Rebuilds the table from the text ID manager, with no row selected and
    // the scroll position kept; with bSelect the row of the text ID is
    // selected after the current command. Nothing before the controls are
    // made or without a project.
    void UpdateTable(bool bSelect, int iTextID);
    // Fills the language combos with the project's languages, the active
    // and the reference one selected (the first where the stored name is
    // none of them; the manager keeps its setting), and the preview-font
    // combos with the project's fonts but the first, the stored preview
    // fonts selected.
    void UpdateComboBoxes();

    void OnShow() override;

private:
    TranslationView* m_pTable;
    std::unique_ptr<ManageTextsFilterObserver> m_pFilter;
};

} // namespace qev

#endif
