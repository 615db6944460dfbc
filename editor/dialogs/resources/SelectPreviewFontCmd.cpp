/*
 * Applies the font picked in a combo box of the text dialog to one language's column of the
 * translation table. Do wraps Choose, which finds the controls, reads the picked name and its font
 * ID, and then either applies the font or puts an earlier choice back. The text ID manager holds
 * the accepted name for each language type, and the next run compares against it. A false return
 * of Choose and the two caught exceptions end in the same log line.
 */
#include "SelectPreviewFontCmd.h"

#include "CGUIComboBox.h"
#include "CGUIException.h"
#include "CGUIListBox.h"
#include "CGUIServices.h"
#include "FontIDManager.h"
#include "FontResourceProperties.h"
#include "IDNotFoundException.h"
#include "ManageTextsDialog.h"
#include "MessageBoxCmd.h"
#include "ResourceDialogAccess.h"
#include "TextIDManager.h"
#include "TranslationView.h"
#include "ViewItemGeneratorInputField.h"
#include "ViewItemGeneratorText.h"
#include "Workspace.h"

#include <algorithm>

namespace select_preview_font_cmd
{
constexpr float SMALLEST_FONT_SIZE = 15.0f;
constexpr float ROW_PADDING = 10.0f;
// Columns and language types run in opposite order: type 0 is column 2 and type 1 is column 1, so
// a type cannot serve as a column index.
constexpr Qo_UInt32 REFERENCE_COLUMN = 1;
constexpr Qo_UInt32 ACTIVE_COLUMN = 2;
constexpr Qo_Int32 TEXT_STANDARD_TITLE = 669;
constexpr Qo_Int32 TEXT_STANDARD_REFUSED = 670;

// The size of the named font in the active font set; the smallest size
// for a name the set does not hold, as the framework's fonts, which have
// no record there.
float FontSize(const qev::Workspace& workspace, const Qo_String& name)
{
    qev::FontIDManager& fonts = *workspace.GetFontIDM();
    const auto& records = fonts.GetPropertyMap(fonts.GetActiveSetName());
    const auto found = records.find(name);
    // The empty name counts as 15 whatever the map holds, and the record is read only past this
    // check.
    if (name.IsEmpty() || found == records.end())
        return SMALLEST_FONT_SIZE;
    return static_cast<float>(found->second.GetSize());
}

const char* TypeName(int iType)
{
    switch (iType)
    {
    case qev::SelectPreviewFontCmd::LANGUAGE_ACTIVE:
        return "primary";
    case qev::SelectPreviewFontCmd::LANGUAGE_REFERENCE:
        return "reference";
    default:
        return "unknown";
    }
}
} // namespace select_preview_font_cmd

qev::SelectPreviewFontCmd::SelectPreviewFontCmd(int iLanguageType)
    : CGUICommand(0, 0, true), m_iLanguageType(iLanguageType)
{
    SetTagName(Qo_String("SelectPreviewFontCmd"));
}

qev::SelectPreviewFontCmd::~SelectPreviewFontCmd() = default;

float qev::SelectPreviewFontCmd::ComputeRowHeight(const Qo_String& fontName) const
{
    using namespace select_preview_font_cmd;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pWorkspace == nullptr)
        return SMALLEST_FONT_SIZE + ROW_PADDING;
    // Both columns share the table's one row height, so the other type's stored font counts too.
    const int iOther = m_iLanguageType == LANGUAGE_ACTIVE ? LANGUAGE_REFERENCE : LANGUAGE_ACTIVE;
    const Qo_String other = pWorkspace->GetTextIDM()->GetActiveFont(iOther);
    // Sizes 24 and 18 give 24 + 10 = 34; sizes 10 and 12 give the lower limit, 15 + 10 = 25.
    return std::max({SMALLEST_FONT_SIZE, FontSize(*pWorkspace, fontName), FontSize(*pWorkspace, other)}) +
           ROW_PADDING;
}

bool qev::SelectPreviewFontCmd::ApplyColumnFont(TranslationView& table, int iFontID) const
{
    using namespace select_preview_font_cmd;
    try
    {
        // The generator's class must fit the column as well as the font: the active language gets
        // input fields, the reference language plain text.
        if (m_iLanguageType == LANGUAGE_ACTIVE)
        {
            auto* pGenerator = new ViewItemGeneratorInputField();
            pGenerator->SetFont(iFontID);
            table.SetColumnViewItemGenerator(ACTIVE_COLUMN, pGenerator);
        }
        else
        {
            auto* pGenerator = new ViewItemGeneratorText();
            pGenerator->SetFont(iFontID);
            table.SetColumnViewItemGenerator(REFERENCE_COLUMN, pGenerator);
        }
    }
    catch (const CGUIException&)
    {
        // Choose stops on false, before the row height or the stored name changes.
        return false;
    }
    return true;
}

void qev::SelectPreviewFontCmd::LogFailure() const
{
    LogError(Qo_String("SelectPreviewFontCmd::Do: Set font for language type: '") +
             select_preview_font_cmd::TypeName(m_iLanguageType) + "' was not possible!\n");
}

void qev::SelectPreviewFontCmd::Do()
{
    // Stays false when Choose throws, so a caught exception is logged like a false return.
    // Exceptions of other types pass on to the caller.
    bool bDone = false;
    try
    {
        bDone = Choose();
    }
    catch (const CGUIException&)
    {
        // The missing control is logged by its look-up.
    }
    catch (const IDNotFoundException&)
    {
        // The font look-up has logged the unknown name.
    }
    if (!bDone)
        LogFailure();
}

bool qev::SelectPreviewFontCmd::Choose()
{
    using namespace select_preview_font_cmd;
    CGUI* pRoot = CGUI::GetInstance();
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pRoot == nullptr || pWorkspace == nullptr)
        return false;
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(
        pRoot->GetAndCheckObjectByID(ManageTextsDialog::DIALOG_ID, Qo_String("manage text window")));
    // 0 marks a type that is neither language: type 2 finds no combo, Choose gives false and the
    // log line says unknown.
    ObjectHandle_t comboID = 0;
    if (m_iLanguageType == LANGUAGE_ACTIVE)
        comboID = ManageTextsDialog::ACTIVE_FONT_COMBO;
    else if (m_iLanguageType == LANGUAGE_REFERENCE)
        comboID = ManageTextsDialog::REFERENCE_FONT_COMBO;
    if (pWindow == nullptr || comboID == 0)
        return false;
    auto* pCombo =
        dynamic_cast<CGUIComboBox*>(pWindow->GetAndCheckObjectByID(comboID, Qo_String("preview font combobox")));
    auto* pTable = dynamic_cast<TranslationView*>(
        pWindow->GetAndCheckObjectByID(ManageTextsDialog::TABLE, Qo_String("translation view")));
    if (pCombo == nullptr || pTable == nullptr)
        return false;

    TextIDManager& texts = *pWorkspace->GetTextIDM();
    const Qo_String name = pCombo->GetHeaderString();
    // An unknown name leaves through IDNotFoundException here, before the table or the stored name
    // is touched.
    const int iFontID = pWorkspace->GetFontIDM()->GetID(name, true);
    // Picking the stored font again counts as success and leaves the table alone.
    if (name == texts.GetActiveFont(m_iLanguageType))
        return true;

    // ID 0 is the framework's standard font, which takes the refusal path below.
    if (iFontID != 0)
    {
        if (!ApplyColumnFont(*pTable, iFontID))
            return false;
        pTable->SetRowHeight(ComputeRowHeight(name));
        // The name is stored last. Were it stored before a failed column change, the comparison
        // above would turn the next try with the same font into a no-op.
        texts.SetActiveFont(m_iLanguageType, name);
        return true;
    }

    // The framework's standard font is no preview font: the one chosen
    // before comes back, or the first the list offers after it.
    CGUIListBox* pList = pCombo->GetListBox();
    if (pList == nullptr)
        return false;
    // A negative index means the list does not offer the stored font. Entry 1 then stands in,
    // which takes at least two entries; with fewer the index stays negative.
    int iIndex = pCombo->GetItemIndex(texts.GetActiveFont(m_iLanguageType));
    if (iIndex < 0 && pList->GetNumberOfItems() > 1)
        iIndex = 1;
    // The list still holds its choice when only the header was typed over.
    if (iIndex >= 0 && iIndex == pCombo->GetSelection())
        pCombo->SetHeaderText(pCombo->GetSelectionString());
    else
        pCombo->SetSelection(iIndex);
    texts.SetActiveFont(m_iLanguageType, pCombo->GetHeaderString());
    ResourceDialogAccess::Queue(new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, TEXT_STANDARD_TITLE,
                                                  TEXT_STANDARD_REFUSED, MessageBoxCmd::OK_TEXT_ID,
                                                  MessageBoxCmd::Command_t()));
    // A refused font still counts as done: the user gets the box, and no failure is logged.
    return true;
}
