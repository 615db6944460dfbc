#include "ResourceNameList.h"

#include "ControlHelpers.h"
#include "Dialog.h"
#include "HideModalDialogCmd.h"
#include "ManageResourcesListBox.h"
#include "ManageResourcesListItem.h"
#include "ResourceSetKinds.h"
#include "Window.h"

namespace resource_name_list
{
constexpr float MARGIN = 10.0f;
// The room below the list that the dialog's buttons take.
constexpr float BOTTOM_ROOM = 50.0f;
constexpr float ENTRY_HEIGHT = 22.0f;
constexpr Qo_Int32 TEXT_OK = 6;
constexpr Qo_Int32 TEXT_CANCEL = 3;
// The entries' labels are light; the list is dark as in the image manager.
constexpr Qo_UInt32 LIST_BACKGROUND = 0xFF434343u;
} // namespace resource_name_list

qev::ManageResourcesListBox* qev::ResourceNameList::Refill(Dialog& dialog, Qo_Int32 kind, ObjectHandle_t listID,
                                                          ObjectHandle_t okID, ObjectHandle_t cancelID)
{
    using namespace resource_name_list;
    auto* pWindow = dynamic_cast<Window*>(dialog.GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    if (pClient == nullptr)
        return nullptr;
    auto* pList = dynamic_cast<ManageResourcesListBox*>(pClient->GetObjectByID(listID, false));
    if (pList == nullptr)
    {
        pList = new ManageResourcesListBox(pClient, MARGIN, MARGIN, pClient->GetWidth() - 2.0f * MARGIN,
                                           pClient->GetHeight() - MARGIN - BOTTOM_ROOM, CGUIListBox::VER_EXT, false,
                                           listID);
        pList->SetBackgroundColor(LIST_BACKGROUND);
        const ObjectHandle_t dialogID = dialog.GetDialogID();
        ControlHelpers::CreateDialogButtons(pClient, okID, cancelID,
                                            ControlHelpers::Command_t(new HideModalDialogCmd(dialogID)),
                                            ControlHelpers::Command_t(new HideModalDialogCmd(dialogID)), TEXT_OK,
                                            TEXT_CANCEL);
        if (CGUIObject* pOk = pClient->GetObjectByID(okID, false))
            pOk->SetInvisible(true);
        const ObjectHandle_t order[] = {listID, cancelID};
        ControlHelpers::SetTabFocus(pClient, cancelID, 0, order);
    }
    pList->RemoveAllItems();
    const float fWidth = pList->GetWidth();
    ResourceSetKinds::WithSetManager(kind, [pList, fWidth](auto& manager) {
        auto add = [pList, fWidth](const Qo_String& name, int id) {
            pList->AddItem(new ManageResourcesListItem(nullptr, 0.0f, 0.0f, fWidth, ENTRY_HEIGHT, name, id, false,
                                                       0.0f, 0.0f, 0, 0),
                           false);
        };
        // The built-in resources have IDs but no records; they come first.
        for (int id = manager.GetLowestID(); id < manager.GetFirstUserID(); ++id)
            if (manager.HasID(id))
                add(manager.GetIDName(id), id);
        for (const auto& entry : manager.GetPropertyMap(manager.GetActiveSetName()))
            add(entry.first, manager.GetID(entry.first, false));
    });
    pList->ArrangeItems();
    return pList;
}
