/*
 * Builds and refreshes a dialog that shows a project's texts in a table of three columns: name,
 * reference language and active language. The constructor makes the window and the filter
 * observer; OnShow builds the controls, then refreshes the table and the combos. m_pTable doubles
 * as the sign that the controls exist: while it is null, both refreshes do nothing. The rows come
 * from the text manager's table model, and UpdateTable puts selection, scroll position and filter
 * back around each refill.
 */
#include "ManageTextsDialog.h"

#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIProperties.h"
#include "CGUIHotkeysBehaviour.h"
#include "CGUIInputField.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIListBox.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUIViewItemGeneratorText.h"
#include "ControlHelpers.h"
#include "EditorTexts.h"
#include "CGUIGeometryObject.h"
#include "DialogManager.h"
#include "FontIDManager.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "ManageTextsFilterObserver.h"
#include "MessageBoxCmd.h"
#include "RemoveSelectedTextCmd.h"
#include "ResourceDialogAccess.h"
#include "SelectPreviewFontCmd.h"
#include "SelectTableViewItemCmd.h"
#include "SelectUserLanguageCmd.h"
#include "ShowExportLanguageDialogCmd.h"
#include "ShowImportLanguageDialogCmd.h"
#include "ShowManageSetsCmd.h"
#include "ShowModalDialogCmd.h"
#include "ShowTextTruncationDialogCmd.h"
#include "TextIDManager.h"
#include "TranslationView.h"
#include "ViewItemGeneratorInputField.h"
#include "ViewItemGeneratorText.h"
#include "Window.h"
#include "Workspace.h"

#include <algorithm>
#include <vector>

namespace manage_texts_dialog
{
using Self = qev::ManageTextsDialog;
using Command_t = ControlHelpers::Command_t;
constexpr Qo_UInt32 WINDOW_FLAGS = 0x371;
constexpr Qo_Int32 TITLE_TEXT = 80;
constexpr float MIN_HEIGHT = 500.0f;
constexpr float ROW_HEIGHT = 22.0f;
constexpr float ROW_GAP = 8.0f;
constexpr float GAP = 10.0f;
constexpr float LABEL_WIDTH = 130.0f;
constexpr float COMBO_WIDTH = 165.0f;
constexpr Qo_UInt32 COMBO_SELECTED_COLOR = 0xFF363636u;
constexpr Qo_UInt32 CELL_BACKGROUND = 0xFF000000u;
constexpr Qo_UInt32 FRAME_BORDER = 0xFF000000u;
constexpr Qo_UInt32 FRAME_FILL = 0xFF434343u;
// What the rows above the table and the buttons below it take.
constexpr float TABLE_HEIGHT_RESERVE = 180.0f;
constexpr FontResource_t HEADER_FONT = 5;
constexpr FontResource_t CELL_FONT = 4;
constexpr Qo_Int32 STANDARD_TEXT_COLOR = 27;
constexpr Qo_Int32 GRAYED_OUT_TEXT_COLOR = 29;
constexpr Qo_Int32 PRESSED_TEXT_COLOR = 30;
constexpr Qo_Int32 SELECTED_TEXT_COLOR = 26;
// The new-text dialog and its name field.
constexpr Qo_Int32 NEW_TEXT_DIALOG = 660;
constexpr Qo_Int32 NEW_TEXT_FIELD = 661;
// The window of the truncated texts.
constexpr Qo_Int32 TRUNCATION_DIALOG = 607;

// Unscoped, so that the values convert by themselves to the plain text IDs that the helpers take.
enum TextID_t : Qo_Int32
{
    TEXT_OK = 6,
    TEXT_CANCEL = 3,
    TEXT_FILTER = 579,
    TEXT_IMPORT = 156,
    TEXT_EXPORT = 167,
    TEXT_LANGUAGE_SETS = 409,
    TEXT_NEW = 492,
    TEXT_REMOVE = 578,
    // The language table has no words of its own for the labels and the
    // removal question yet: the table's headers and the generic words serve.
    TEXT_REFERENCE_LANGUAGE = 511,
    TEXT_ACTIVE_LANGUAGE = 510,
    TEXT_PREVIEW_FONT = 340,
    TEXT_TRUNCATION_CHECK = 524,
};

// The question before the selected texts go; the remove button and the
// Delete key each hold one.
Command_t RemovalQuestion()
{
    // Cancel carries an empty command, so the removal runs on the OK answer alone. Each call makes
    // a new command object.
    return Command_t(new qev::MessageBoxCmd(
        qev::MessageBoxCmd::QUESTION_ICON, qev::EditorText(qev::EditorTextID::TEXTS_REMOVE_TITLE),
        qev::EditorText(qev::EditorTextID::TEXTS_REMOVE_QUESTION),
        {{TEXT_CANCEL, Command_t()}, {TEXT_OK, Command_t(new qev::RemoveSelectedTextCmd())}}));
}

Command_t ShowNewTextDialog()
{
    // Shared by the new button and the Insert key, so that both open the dialog in the same way.
    return Command_t(
        new qev::ShowModalDialogCmd(NEW_TEXT_DIALOG, NEW_TEXT_FIELD, qev::DialogManager::POSITION_INTO_VIEW));
}

Qo_UInt32 GlobalColor(Qo_Int32 property)
{
    // The property is held as a signed number. The cast keeps its bits, so a colour such as
    // 0xFF363636, negative as a 32-bit int, comes out unchanged. The result is the value of this
    // moment: a cell generator given it does not follow a later change of the property.
    return static_cast<Qo_UInt32>(CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalPropertyInt(property));
}

// Serves the font combos as well as the language combos, which keeps the four alike. The combo
// comes back without a command; the caller sets it.
CGUIComboBox* LanguageCombo(CGUICompositeObject* pClient, float fX, float fY, ObjectHandle_t comboID)
{
    CGUIComboBox* pCombo = ControlHelpers::CreateComboBox(pClient, fX, fY, COMBO_WIDTH, comboID, true);
    if (CGUIListBox* pDropDown = pCombo->GetListBox())
        pDropDown->SetSelectedColor(COMBO_SELECTED_COLOR);
    return pCombo;
}

// The given name when it is among the names, else the first of them.
Qo_String ShownName(const std::vector<Qo_String>& names, const Qo_String& name)
{
    // With the names English and German, German is returned as it is, while French or an empty
    // name gives English. An empty list returns the name itself, because front() on an empty
    // vector is undefined. The choice affects just what a combo shows; the manager's setting is
    // not touched.
    if (names.empty() || (!name.IsEmpty() && std::find(names.begin(), names.end(), name) != names.end()))
        return name;
    return names.front();
}

// The active language is entered by the drop-down button in its combo's header, which gets this ID
// in BuildControls; the other three combos stand here with their own IDs.
constexpr ObjectHandle_t FOCUS_ORDER[] = {
    Self::REFERENCE_LANGUAGE_COMBO, Self::ACTIVE_LANGUAGE_DROP_DOWN, Self::REFERENCE_FONT_COMBO,
    Self::ACTIVE_FONT_COMBO,        Self::FILTER_FIELD,              Self::IMPORT_BUTTON,
    Self::EXPORT_BUTTON,            Self::LANGUAGE_SETS_BUTTON,      Self::NEW_BUTTON,
    Self::REMOVE_BUTTON,            Self::TRUNCATION_BUTTON,         Self::OK_BUTTON,
    Self::CANCEL_BUTTON};
} // namespace manage_texts_dialog

qev::ManageTextsDialog::ManageTextsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                          const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID),
      m_pTable(nullptr),
      m_pFilter(std::make_unique<ManageTextsFilterObserver>(TABLE))
{
    using namespace manage_texts_dialog;
    // The filter observer already exists at this point: it needs the table's ID, not the table,
    // which BuildControls makes later.
    m_pMainObject =
        ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TITLE_TEXT, dialogID, WINDOW_FLAGS);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/resources/texts"));
}

qev::ManageTextsDialog::~ManageTextsDialog() = default;

void qev::ManageTextsDialog::BuildControls()
{
    using namespace manage_texts_dialog;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    // Makes the controls once. Without a workspace m_pTable stays null, so the next showing tries
    // again.
    if (m_pTable != nullptr || pWorkspace == nullptr)
        return;
    TextIDManager* pTexts = pWorkspace->GetTextIDM();
    // The right edge of the active combos: 30 + 260 + 330 + 10 = 630. It matches the positions
    // below, with labels at 10 and 325 and combos at 150 and 465, each 165 wide. The 60 added
    // makes the requested width 690. A change to the columns must keep this sum in step.
    const float fComboRight = 3.0f * GAP + 2.0f * LABEL_WIDTH + 2.0f * COMBO_WIDTH + GAP;
    CGUICompositeObject* pClient = ControlHelpers::SizedClientArea(GetMainObject(), fComboRight + 60.0f, MIN_HEIGHT);
    if (pClient == nullptr || pTexts == nullptr)
        return;
    const float fWidth = pClient->GetWidth();
    const float fHeight = pClient->GetHeight();

    // The languages: the reference one beside the active one.
    const float fRow1 = 10.0f;
    const float fReferenceX = 2.0f * GAP + LABEL_WIDTH;
    const float fActiveLabelX = fReferenceX + COMBO_WIDTH + GAP;
    const float fActiveX = fActiveLabelX + LABEL_WIDTH + GAP;
    ControlHelpers::CreateTextField(pClient, GAP, fRow1, LABEL_WIDTH, ROW_HEIGHT, TEXT_REFERENCE_LANGUAGE, false);
    CGUIComboBox* pReferenceCombo = LanguageCombo(pClient, fReferenceX, fRow1, REFERENCE_LANGUAGE_COMBO);
    pReferenceCombo->SetCommand(Command_t(new SelectUserLanguageCmd(SelectUserLanguageCmd::KIND_REFERENCE, pTexts)));
    ControlHelpers::CreateTextField(pClient, fActiveLabelX, fRow1, LABEL_WIDTH, ROW_HEIGHT, TEXT_ACTIVE_LANGUAGE,
                                    false);
    CGUIComboBox* pActiveCombo = LanguageCombo(pClient, fActiveX, fRow1, ACTIVE_LANGUAGE_COMBO);
    pActiveCombo->SetCommand(Command_t(new SelectUserLanguageCmd(SelectUserLanguageCmd::KIND_ACTIVE, pTexts)));
    // Gives the button its own ID so that FOCUS_ORDER can name it. Header and button are tested
    // first, as either getter may give null.
    if (CGUIComboBoxHeader* pHeader = pActiveCombo->GetComboBoxHeader())
        if (CGUIButton* pDropDown = pHeader->GetButton())
            pDropDown->SetObjectID(ACTIVE_LANGUAGE_DROP_DOWN);

    // Below each language the font its column previews the texts in.
    const float fRow2 = pReferenceCombo->GetYPos() + pReferenceCombo->GetHeight() + ROW_GAP;
    ControlHelpers::CreateTextField(pClient, GAP, fRow2, LABEL_WIDTH, ROW_HEIGHT, TEXT_PREVIEW_FONT, false);
    CGUIComboBox* pReferenceFont = LanguageCombo(pClient, fReferenceX, fRow2, REFERENCE_FONT_COMBO);
    pReferenceFont->SetCommand(Command_t(new SelectPreviewFontCmd(SelectPreviewFontCmd::LANGUAGE_REFERENCE)));
    ControlHelpers::CreateTextField(pClient, fActiveLabelX, fRow2, LABEL_WIDTH, ROW_HEIGHT, TEXT_PREVIEW_FONT,
                                    false);
    LanguageCombo(pClient, fActiveX, fRow2, ACTIVE_FONT_COMBO)
        ->SetCommand(Command_t(new SelectPreviewFontCmd(SelectPreviewFontCmd::LANGUAGE_ACTIVE)));

    // The filter.
    const float fRow3 = pReferenceFont->GetYPos() + pReferenceFont->GetHeight() + ROW_GAP;
    ControlHelpers::CreateTextField(pClient, GAP, fRow3, LABEL_WIDTH, ROW_HEIGHT, TEXT_FILTER, false);
    CGUIInputField* pFilter =
        ControlHelpers::CreateInputField(pClient, fReferenceX, fRow3, 200.0f, FILTER_FIELD, Qo_String());
    // The field gets a bare pointer; the dialog's unique_ptr keeps the ownership.
    pFilter->AddEditObserver(m_pFilter.get());

    // The table on its frame, growing with the window.
    const float fTableY = pFilter->GetYPos() + pFilter->GetHeight() + ROW_GAP;
    const float fTableWidth = fWidth - 2.0f * GAP;
    // A client area 500 high gives a table 320 high. If the three rows above are 22 high each, it
    // starts at 100 and ends at 420, clear of the button bar that starts at 438. Another row above
    // the table needs a larger reserve.
    const float fTableHeight = fHeight - TABLE_HEIGHT_RESERVE;
    auto* pFrame = new CGUIGeometryObject(pClient, GAP, fTableY, fTableWidth, fTableHeight, FRAME_FILL,
                                          CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
    // Frame and table have the same rectangle and the same anchors. Changing one without the other
    // would let them drift apart when the window is resized.
    pFrame->SetBorderColor(FRAME_BORDER);
    ControlHelpers::AnchorObject(pFrame, true, true, true, true);
    m_pTable = new TranslationView(pTexts, pClient, GAP, fTableY, fTableWidth, fTableHeight, TABLE);
    ControlHelpers::AnchorObject(m_pTable, true, true, true, true);
    ControlHelpers::SkinScrollView(m_pTable);
    m_pTable->SetHeaderFont(HEADER_FONT);
    m_pTable->SetModel(pTexts->GetTranslationTableModel());
    // The text widths are the counterpart of the name column's 250 and 40. In a client area 890
    // wide a text column gets 425, with 320 as its minimum: 40 + 2 * 425 and 250 + 2 * 320 both
    // give 890. The table itself is 20 narrower than that.
    const float fTextWidth = (fWidth - 40.0f) / 2.0f;
    const float fTextMinimum = (fWidth - 250.0f) / 2.0f;
    m_pTable->AddColumn(0, 250.0f, 40.0f, CGUITableView::TRIGGER_CLICK,
                        CGUITableView::TRIGGER_DOUBLE_CLICK | CGUITableView::TRIGGER_LONG_CLICK);
    m_pTable->AddColumn(1, fTextWidth, fTextMinimum, CGUITableView::TRIGGER_CLICK, 0);
    m_pTable->AddColumn(2, fTextWidth, fTextMinimum, 0, CGUITableView::TRIGGER_CLICK);
    for (Qo_UInt32 column = 0; column < 3; ++column)
        m_pTable->AddAutoResizeColumn(column);
    auto* pNames = new CGUIViewItemGeneratorText();
    pNames->SetBackgroundColor(0);
    pNames->SetFont(HEADER_FONT);
    pNames->SetTextColors(GlobalColor(STANDARD_TEXT_COLOR), GlobalColor(STANDARD_TEXT_COLOR),
                          GlobalColor(GRAYED_OUT_TEXT_COLOR), GlobalColor(PRESSED_TEXT_COLOR));
    // A selected name repeats the 0 and the font set above, so it stands out by its text colour
    // alone.
    pNames->SetSelectedStyle(0, GlobalColor(SELECTED_TEXT_COLOR), HEADER_FONT);
    m_pTable->SetColumnViewItemGenerator(0, pNames);
    auto* pReference = new ViewItemGeneratorText();
    pReference->SetBackgroundColor(CELL_BACKGROUND);
    pReference->SetFont(CELL_FONT);
    m_pTable->SetColumnViewItemGenerator(1, pReference);
    // The active language is the one column with input fields; the reference column beside it gets
    // plain text cells.
    auto* pActive = new ViewItemGeneratorInputField();
    pActive->SetBackgroundColor(CELL_BACKGROUND);
    pActive->SetFont(CELL_FONT);
    m_pTable->SetColumnViewItemGenerator(2, pActive);

    // The buttons below it: the languages, then the texts.
    auto* pBar = new CGUICompositeObject(pClient, 0.0f, fHeight - 62.0f, fWidth, 52.0f, 0);
    // The bar is 52 high, two button rows of 22 with a gap of 8, and starts 62 above the bottom,
    // which leaves 10 below it.
    ControlHelpers::AnchorObject(pBar, false, true, true, true);
    ControlHelpers::CreateButton(pBar, GAP, 0.0f, 130.0f, ROW_HEIGHT, TEXT_IMPORT, IMPORT_BUTTON, Qo_String(),
                                 Command_t(new ShowImportLanguageDialogCmd()));
    ControlHelpers::CreateButton(pBar, 150.0f, 0.0f, 130.0f, ROW_HEIGHT, TEXT_EXPORT, EXPORT_BUTTON, Qo_String(),
                                 Command_t(new ShowExportLanguageDialogCmd()));
    ControlHelpers::CreateButton(pBar, 290.0f, 0.0f, 130.0f, ROW_HEIGHT, TEXT_LANGUAGE_SETS, LANGUAGE_SETS_BUTTON,
                                 Qo_String(), Command_t(new ShowManageSetsCmd(DIALOG_ID)));
    // Positions in the bar are relative to the bar, so the second row lies at 30.
    const float fRow2Y = ROW_HEIGHT + ROW_GAP;
    ControlHelpers::CreateButton(pBar, GAP, fRow2Y, 60.0f, ROW_HEIGHT, TEXT_NEW, NEW_BUTTON, Qo_String(),
                                 ShowNewTextDialog());
    ControlHelpers::CreateButton(pBar, 80.0f, fRow2Y, 60.0f, ROW_HEIGHT, TEXT_REMOVE, REMOVE_BUTTON, Qo_String(),
                                 RemovalQuestion());
    ControlHelpers::CreateButton(pBar, 150.0f, fRow2Y, COMBO_WIDTH, ROW_HEIGHT, TEXT_TRUNCATION_CHECK,
                                 TRUNCATION_BUTTON, Qo_String(),
                                 Command_t(new ShowTextTruncationDialogCmd(TRUNCATION_DIALOG, true)));
    // OK and Cancel both do no more than hide the dialog: nothing is held back until OK, and
    // Cancel takes nothing back.
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON, CANCEL_BUTTON, Command_t(new HideModalDialogCmd(DIALOG_ID)),
                                        Command_t(new HideModalDialogCmd(DIALOG_ID)), TEXT_OK, TEXT_CANCEL);

    auto* pKeys = new CGUIHotkeysBehaviour();
    // Delete and Insert repeat the remove and new buttons. Delete goes through the same question,
    // so the key removes nothing unasked.
    pKeys->AddKeyMapping(GK_DELETE, 0, false, DIALOG_ID, true, RemovalQuestion(), true);
    pKeys->AddKeyMapping(GK_INSERT, 0, false, DIALOG_ID, true, ShowNewTextDialog(), true);
    GetMainObject()->SetBehaviour(pKeys);
    // Comes last because the order names controls by ID, and all of them exist by now.
    ControlHelpers::SetTabFocus(pClient, CANCEL_BUTTON, 0, FOCUS_ORDER);
}

// Refills the table and optionally selects one text. The order counts: the scroll position is
// saved before the rows change and restored after them, and the filter is applied at the end. With
// bSelect false the ID is ignored; an ID the manager does not know leaves nothing selected.
void qev::ManageTextsDialog::UpdateTable(bool bSelect, int iTextID)
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (m_pTable == nullptr || pWorkspace == nullptr)
        return;
    TextIDManager& texts = *pWorkspace->GetTextIDM();
    m_pTable->SaveScrollPositions();
    // A project opened since holds another manager: the table follows it.
    if (m_pTable->GetModel() != texts.GetTranslationTableModel())
        m_pTable->SetModel(texts.GetTranslationTableModel());
    // Refilled before the search below, so that a text just created already has its row.
    texts.UpdateTranslationTable();
    m_pTable->ClearSelection(false);
    m_pTable->SelectionChanged();
    CGUITableModel* pModel = m_pTable->GetModel();
    if (bSelect && pModel != nullptr && texts.HasID(iTextID))
    {
        // The model's first column holds names, not IDs, so the ID is turned into its name and the
        // rows are compared with that.
        const Qo_String name = texts.GetIDName(iTextID);
        for (Qo_UInt32 row = 0; row < pModel->GetRowCount(); ++row)
        {
            const CGUITableModelIndex index = pModel->GetIndex(row, 0);
            CGUIModelItem* pItem = index.IsValid() ? pModel->GetItemAt(index) : nullptr;
            // A row without a valid index or item is passed over and does not end the search.
            if (pItem == nullptr || pItem->GetValue().ToString() != name)
                continue;
            // The row found is a model row, while the selection works on the view, so the index is
            // translated first. The selection is queued, not done here. The loop stops at the
            // first match.
            ResourceDialogAccess::Queue(new SelectTableViewItemCmd(m_pTable, m_pTable->GetViewIndex(index).row, 1));
            break;
        }
    }
    m_pTable->RestoreScrollPositions();
    // The rebuilt rows are all shown: the filter applies to them again.
    m_pFilter->ApplyFilter(nullptr, m_pFilter->GetText(), nullptr);
}

// Shows the current languages and fonts in the four combos. It needs the window as a composite
// object, because the combos are looked up in it by ID.
void qev::ManageTextsDialog::UpdateComboBoxes()
{
    using namespace manage_texts_dialog;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    if (m_pTable == nullptr || pWorkspace == nullptr || pWindow == nullptr)
        return;
    TextIDManager& texts = *pWorkspace->GetTextIDM();
    // Each text set is a language, so the set names fill both language combos.
    const std::vector<Qo_String> languages = texts.GetSetNames();
    ControlHelpers::ShowStateInComboBoxByID(pWindow, ACTIVE_LANGUAGE_COMBO, languages,
                                            ShownName(languages, texts.GetActiveSetName()));
    ControlHelpers::ShowStateInComboBoxByID(pWindow, REFERENCE_LANGUAGE_COMBO, languages,
                                            ShownName(languages, texts.GetReferenceLanguage()));
    // The framework's standard font previews nothing.
    std::vector<Qo_String> fonts;
    // Relies on the standard font being first in the list: three names leave the last two. The
    // test for an empty list is needed because erasing begin() of an empty vector is undefined.
    pWorkspace->GetFontIDM()->GetAllIDNames(fonts);
    if (!fonts.empty())
        fonts.erase(fonts.begin());
    // Unlike the languages, the fonts have no fallback to the first name: the stored font is
    // passed on even when the list does not hold it.
    ControlHelpers::ShowStateInComboBoxByID(pWindow, ACTIVE_FONT_COMBO, fonts,
                                            texts.GetActiveFont(SelectPreviewFontCmd::LANGUAGE_ACTIVE));
    ControlHelpers::ShowStateInComboBoxByID(pWindow, REFERENCE_FONT_COMBO, fonts,
                                            texts.GetActiveFont(SelectPreviewFontCmd::LANGUAGE_REFERENCE));
}

void qev::ManageTextsDialog::OnShow()
{
    // Must come first, since the two refreshes return early without the table. On later showings
    // it does nothing, while the refreshes still run and pick up texts, languages and fonts
    // changed in the meantime.
    BuildControls();
    // The -1 is a mere filler: with false before it, no row is looked for.
    UpdateTable(false, -1);
    UpdateComboBoxes();
}
