/*
 * Passes the language name shown in a combo box on to the text ID manager, as the active or the
 * reference language. Do() reads the box when it runs, not when the command is made, and returns
 * early if the language is already set, which saves rebuilding the table.
 */
#include "SelectUserLanguageCmd.h"

#include "ApplicationObjects.h"
#include "CGUIComboBox.h"
#include "CGUIServices.h"
#include "TextIDManager.h"

namespace qev
{

// A combo box ID other than 0 wins over the kind. With 0, kind 1 reads box 597 and any other kind
// reads 593.
SelectUserLanguageCmd::SelectUserLanguageCmd(int iKind, TextIDManager* pTexts, Qo_Int32 comboBoxID)
    : CGUICommand(0, 0, true), m_iKind(iKind), m_pTexts(pTexts),
      m_ComboBoxID(comboBoxID != 0 ? comboBoxID : iKind == KIND_REFERENCE ? REFERENCE_COMBO_BOX_ID : ACTIVE_COMBO_BOX_ID)
{
}

SelectUserLanguageCmd::~SelectUserLanguageCmd() = default;

void SelectUserLanguageCmd::Do()
{
    if (m_pTexts == nullptr)
        return;
    const CGUIComboBox* pComboBox = ApplicationObjects::FindAs<CGUIComboBox>(m_ComboBoxID);
    const Qo_String name = pComboBox != nullptr ? pComboBox->GetHeaderString() : Qo_String();
    if (!m_pTexts->HasSet(name))
    {
        LogError(Qo_String("SelectUserLanguageCmd::Do: Selected language not present in text ID manager.\n"));
        return;
    }
    if (m_iKind == KIND_REFERENCE)
    {
        if (name == m_pTexts->GetReferenceLanguage())
            return;
        m_pTexts->SetReferenceLanguage(name);
    }
    else
    {
        if (name == m_pTexts->GetActiveSetName())
            return;
        m_pTexts->SelectSet(name);
    }
    m_pTexts->UpdateTranslationTable();
}

} // namespace qev
