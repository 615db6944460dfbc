/*
 * Lays out the search window for the kind selected in the kind combo box. Do() first brings the
 * optional controls back to a known state, then sorts the kind into ID names, class names, truth
 * values or free text, and collects the matching names. Only after that does it decide between
 * value combo box and text field and fill the box. The names are read anew on each run, from the
 * open project for IDs and from the attribute manager for classes.
 */
#include "FormatSearchWindowCmd.h"

#include "AttributeManager.h"
#include "AutoInvisibleComboBox.h"
#include "BehaviourAttributeManager.h"
#include "CGUIBaseInputField.h"
#include "CGUICheckBox.h"
#include "CommandAttributeManager.h"
#include "ControlAttributeManager.h"
#include "ControlHelpers.h"
#include "DataPoolIDManager.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "LayouterAttributeManager.h"
#include "MyGUI.h"
#include "ObjectIDManager.h"
#include "PropertyIDManager.h"
#include "QEVController.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "Workspace.h"

#include <vector>

namespace
{
// The search kinds of the kind combo box that the value combo box serves.
constexpr int SEARCH_FIRST_ID_KIND = 1;
// Both ends of a range are inclusive, and the switches below repeat these numbers as case labels,
// so a shifted range needs both places changed.
constexpr int SEARCH_LAST_ID_KIND = 8;
constexpr int SEARCH_FIRST_CLASS_KIND = 9;
constexpr int SEARCH_LAST_CLASS_KIND = 12;
constexpr int SEARCH_BOOL_KIND = 16;

// Accepts null, so Do() can pass its borrowed controls without checking them first.
void SetShown(CGUIObject* pObject, bool bShown)
{
    if (pObject != nullptr)
        pObject->SetInvisible(!bShown);
}

// The names of the kind's IDs in ascending ID order, without the name of
// ID 0, which no search looks for.
void AppendSearchIDNames(int iKind, std::vector<Qo_String>& names)
{
    auto* pGui = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    // Without an open project the list stays empty, and Do() then shows a value box with no
    // entries.
    qev::Workspace* pWorkspace = pGui != nullptr ? pGui->FindWorkspace() : nullptr;
    if (pWorkspace == nullptr)
        return;
    const qev::IDManager* pManager = nullptr;
    switch (iKind)
    {
    case 1:
        pManager = pWorkspace->GetObjectIDM();
        break;
    case 2:
        pManager = pWorkspace->GetImageIDM();
        break;
    case 3:
        pManager = pWorkspace->GetTextIDM();
        break;
    case 4:
        pManager = pWorkspace->GetFontIDM();
        break;
    case 5:
        pManager = pWorkspace->GetSoundIDM();
        break;
    case 6:
        pManager = pWorkspace->GetGenResIDM();
        break;
    case 7:
        pManager = pWorkspace->GetDataPoolIDM();
        break;
    default:
        // Kind 8 ends up here, as Do() passes only 1 to 8; a kind added to the range without its
        // own case would list property names.
        pManager = pWorkspace->GetPropertyIDM();
        break;
    }
    std::vector<Qo_String> all;
    pManager->GetIDNamesByID(all);
    const bool bHasZero = pManager->HasID(0);
    const Qo_String zeroName = bHasZero ? pManager->GetIDName(0) : Qo_String();
    bool bZeroSkipped = false;
    for (const Qo_String& name : all)
    {
        // The list holds names without their IDs, so the entry of ID 0 is recognised by its name.
        // The flag limits this to one entry: with "None" as the name of ID 0, the list "None",
        // "A", "None" gives "A", "None".
        if (bHasZero && !bZeroSkipped && name == zeroName)
        {
            bZeroSkipped = true;
            continue;
        }
        names.push_back(name);
    }
}

// Needs no open project, unlike the ID names. The default case serves kind 12, the last one Do()
// passes.
void AppendSearchClassNames(int iKind, std::vector<Qo_String>& names)
{
    auto* pGui = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    if (pGui == nullptr)
        return;
    qev::AttributeManager* pAttributes = pGui->GetQEVController()->GetAttributeManager();
    const qev::ExtensionAttributeManager* pClasses = nullptr;
    switch (iKind)
    {
    case 9:
        pClasses = pAttributes->GetControlAttributeManager();
        break;
    case 10:
        pClasses = pAttributes->GetCommandAttributeManager();
        break;
    case 11:
        pClasses = pAttributes->GetBehaviourAttributeManager();
        break;
    default:
        pClasses = pAttributes->GetLayouterAttributeManager();
        break;
    }
    pClasses->GetNames(names);
}
} // namespace

qev::FormatSearchWindowCmd::FormatSearchWindowCmd(CGUIComboBox* pKindComboBox, CGUIBaseInputField* pSearchTextField,
                                                  AutoInvisibleComboBox* pValueComboBox, CGUICheckBox* pCheckBox,
                                                  CGUIBaseInputField* pSecondField)
    : CGUICommand(0, 0, true),
      m_pKindComboBox(pKindComboBox),
      m_pSearchTextField(pSearchTextField),
      m_pValueComboBox(pValueComboBox),
      m_pCheckBox(pCheckBox),
      m_pSecondField(pSecondField)
{
}

qev::FormatSearchWindowCmd::~FormatSearchWindowCmd() = default;

void qev::FormatSearchWindowCmd::Do()
{
    // Both are shown first because an earlier run may have hidden them and the branches below only
    // ever hide.
    SetShown(m_pCheckBox, true);
    SetShown(m_pSecondField, true);
    if (m_pValueComboBox != nullptr)
        m_pValueComboBox->RemoveAllItems();
    // A missing kind combo box gives -1, which fits no range and so is treated as a free-text
    // kind.
    const int iKind = m_pKindComboBox != nullptr ? m_pKindComboBox->GetSelection() : -1;

    std::vector<Qo_String> values;
    bool bValueList = true;
    if (iKind >= SEARCH_FIRST_ID_KIND && iKind <= SEARCH_LAST_ID_KIND)
    {
        AppendSearchIDNames(iKind, values);
    }
    else if (iKind >= SEARCH_FIRST_CLASS_KIND && iKind <= SEARCH_LAST_CLASS_KIND)
    {
        // A class is found by its class ID alone, without attribute name.
        AppendSearchClassNames(iKind, values);
        SetShown(m_pCheckBox, false);
        SetShown(m_pSecondField, false);
    }
    else if (iKind == SEARCH_BOOL_KIND)
    {
        values = {Qo_String("True"), Qo_String("False")};
    }
    else
    {
        // Kinds outside the ranges above, such as 13 to 15, use the text field and keep the check
        // box and second field; only kind 0 hides those two as well.
        bValueList = false;
        // The attribute-name search takes the name from the text field.
        if (iKind == 0)
        {
            SetShown(m_pCheckBox, false);
            SetShown(m_pSecondField, false);
        }
    }
    // The two calls take opposite values, so one of the two controls is shown and the other
    // hidden.
    SetShown(m_pValueComboBox, bValueList);
    SetShown(m_pSearchTextField, !bValueList);

    if (m_pCheckBox != nullptr)
        m_pCheckBox->SetGrayedOut(false);
    // This has to follow the SetShown() calls, since it asks whether the box is visible. The test
    // for empty values protects front(), which is undefined on an empty vector.
    if (m_pValueComboBox != nullptr && !m_pValueComboBox->IsInvisible() && !values.empty())
        ControlHelpers::FillComboBox(m_pValueComboBox, values, values.front());
}
