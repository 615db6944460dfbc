#include "ApplyResourceSelectionCmd.h"

#include "AttributeManager.h"
#include "AttributeRecord.h"
#include "CGUIListBox.h"
#include "CGUIText.h"
#include "DialogManager.h"
#include "IDManager.h"
#include "ManageResourcesListItem.h"
#include "PropertyView.h"
#include "ResourceDialogAccess.h"
#include "TranslationView.h"

#include <vector>

namespace apply_resource_selection_cmd
{
// How a kind's pick is read: from a list of entries (the first selected
// one), or from a table of ID names (the last selected one).
enum SelectorKind_t
{
    IMAGE_LIST,
    NAME_LIST,
    NAME_TABLE
};

struct Selector_t
{
    Qo_Int32 typeCode;
    Qo_Int32 dialogID;
    ObjectHandle_t controlID;
    const char* pName;
    SelectorKind_t kind;
};

constexpr Selector_t SELECTORS[] = {
    {qev::ATTRIBUTE_IMAGE_ID, 698, 707, "image selection list", IMAGE_LIST},
    {qev::ATTRIBUTE_TEXT_ID, 592, 605, "translation table view", NAME_TABLE},
    {qev::ATTRIBUTE_FONT_ID, 611, 621, "font selection list", NAME_LIST},
    {qev::ATTRIBUTE_SOUND_ID, 622, 633, "sound selection list", NAME_LIST},
    {qev::ATTRIBUTE_GENERAL_RESOURCE_ID, 634, 644, "general resource selection list", NAME_LIST},
    {qev::ATTRIBUTE_COLOR, 645, 655, "property resource selection list", NAME_TABLE},
    {qev::ATTRIBUTE_PROPERTY_ID, 645, 655, "property resource selection list", NAME_TABLE},
};

const Selector_t* FindSelector(Qo_Int32 typeCode)
{
    for (const Selector_t& selector : SELECTORS)
        if (selector.typeCode == typeCode)
            return &selector;
    return nullptr;
}

// The selector's control, looked up in its own dialog's window: other
// windows use the same object IDs for their own controls.
CGUIObject* FindControl(const Selector_t& selector)
{
    qev::MyGUI* pEditor = qev::ResourceDialogAccess::FindEditor();
    auto* pWindow = pEditor != nullptr ? dynamic_cast<CGUICompositeObject*>(
                                             pEditor->GetDialogManager()->GetDialogWindow(selector.dialogID))
                                       : nullptr;
    if (pWindow == nullptr)
        return nullptr;
    return pWindow->GetAndCheckObjectByID(selector.controlID, Qo_String(selector.pName));
}

// The ID names selected in a table view of names, in selection order; null
// for any other control.
const std::vector<Qo_String>* SelectedNames(CGUIObject& control)
{
    if (auto* pTranslations = dynamic_cast<qev::TranslationView*>(&control))
        return &pTranslations->GetSelectedIDNames();
    if (auto* pProperties = dynamic_cast<qev::PropertyView*>(&control))
        return &pProperties->GetSelectedIDNames();
    return nullptr;
}

// The name's ID in the kind's ID manager; an unknown name is logged and
// throws.
Qo_Int32 IDOfName(const Selector_t& selector, const Qo_String& name)
{
    qev::IDManager* pNames = qev::AttributeManager::FindIDManager(selector.typeCode);
    return pNames != nullptr ? pNames->GetID(name, true) : 0;
}

// The picked ID; false when nothing is picked.
bool FindPickedID(const Selector_t& selector, CGUIObject& control, Qo_Int32& id)
{
    if (selector.kind == NAME_TABLE)
    {
        // The last name selected is the one picked.
        const std::vector<Qo_String>* pNames = SelectedNames(control);
        if (pNames == nullptr || pNames->empty())
            return false;
        id = IDOfName(selector, pNames->back());
        return true;
    }
    auto* pList = dynamic_cast<CGUIListBox*>(&control);
    CGUIListItem* pItem = pList != nullptr ? pList->GetItem(pList->GetSelectedIndex()) : nullptr;
    if (pItem == nullptr)
        return false;
    if (selector.kind == IMAGE_LIST)
    {
        auto* pEntry = dynamic_cast<qev::ManageResourcesListItem*>(pItem);
        if (pEntry == nullptr)
            return false;
        id = pEntry->GetResourceID();
        return true;
    }
    CGUIText* pLabel = pItem->GetLabel();
    if (pLabel == nullptr)
        return false;
    id = IDOfName(selector, pLabel->GetText());
    return true;
}
} // namespace apply_resource_selection_cmd

qev::ApplyResourceSelectionCmd::ApplyResourceSelectionCmd(AttributeManager* pManager, const AttributeIndex& attribute,
                                                          Qo_Int32 typeCode)
    : CGUICommand(0, 0, true), m_pManager(pManager), m_Attribute(attribute), m_TypeCode(typeCode)
{
    SetTagName(Qo_String("ApplyResourceSelectionCmd"));
}

qev::ApplyResourceSelectionCmd::~ApplyResourceSelectionCmd() = default;

void qev::ApplyResourceSelectionCmd::Do()
{
    using namespace apply_resource_selection_cmd;
    const Selector_t* pSelector = FindSelector(m_TypeCode);
    if (m_pManager == nullptr || pSelector == nullptr || AttributeManager::FindIDManager(m_TypeCode) == nullptr)
        return;
    CGUIObject* pControl = FindControl(*pSelector);
    Qo_Int32 id = 0;
    if (pControl == nullptr || !FindPickedID(*pSelector, *pControl, id))
        return;
    m_pManager->ChangeAttribute(m_Attribute, Qo_String(id));
    m_pManager->UpdateObject(true);
    if (m_pManager->IsRefreshNeeded())
        m_pManager->RefreshAttributes();
}
