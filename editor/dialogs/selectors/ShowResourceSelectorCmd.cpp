#include "ShowResourceSelectorCmd.h"

#include "ApplyResourceSelectionCmd.h"
#include "AttributeManager.h"
#include "AttributeNotFound.h"
#include "AttributeRecord.h"
#include "CGUI.h"
#include "CGUIBaseButton.h"
#include "DialogManager.h"
#include "HideModalDialogCmd.h"

namespace show_resource_selector_cmd
{
constexpr Qo_Int32 TEXT_SELECT = 2;
constexpr Qo_Int32 TEXT_CANCEL = 3;
} // namespace show_resource_selector_cmd

qev::ShowResourceSelectorCmd::ShowResourceSelectorCmd(Qo_Int32 dialogID, AttributeManager* pManager,
                                                      const AttributeIndex& attribute, Qo_Int32 iIDToSelect)
    : ShowModalDialogCmd(dialogID, 0, DialogManager::POSITION_INTO_VIEW),
      m_pManager(pManager),
      m_Attribute(attribute),
      m_iIDToSelect(iIDToSelect)
{
}

qev::ShowResourceSelectorCmd::~ShowResourceSelectorCmd() = default;

void qev::ShowResourceSelectorCmd::TakeAttributeID()
{
    if (m_pManager == nullptr)
        return;
    try
    {
        int iID = 0;
        if (m_pManager->GetAttributeByIndex(m_Attribute.index).value.ToInt(iID))
            m_iIDToSelect = iID;
    }
    catch (const AttributeNotFound&)
    {
        // The attribute is gone: the ID given stays the one to select.
    }
}

void qev::ShowResourceSelectorCmd::MakeSelectButton(ObjectHandle_t okID, ObjectHandle_t cancelID, Qo_Int32 typeCode)
{
    using namespace show_resource_selector_cmd;
    CGUI* pRoot = CGUI::GetInstance();
    if (pRoot == nullptr)
        return;
    NSmartPtr::SharedPtr<CGUICommand> pSelect(new HideModalDialogCmd(GetDialogID()));
    pSelect->AddAdditionalCmd(
        NSmartPtr::SharedPtr<CGUICommand>(new ApplyResourceSelectionCmd(m_pManager, m_Attribute, typeCode)), false);
    if (auto* pOk = dynamic_cast<CGUIBaseButton*>(pRoot->GetAndCheckObjectByID(okID, Qo_String("select button"))))
    {
        pOk->SetCommand(pSelect);
        pOk->SetInvisible(false);
        pOk->SetLabel(TEXT_SELECT);
    }
    if (auto* pCancel =
            dynamic_cast<CGUIBaseButton*>(pRoot->GetAndCheckObjectByID(cancelID, Qo_String("cancel button"))))
        pCancel->SetLabel(TEXT_CANCEL);
}
