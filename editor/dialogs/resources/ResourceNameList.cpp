#include "ResourceNameList.h"

#include "CGUIButton.h"
#include "ControlHelpers.h"
#include "Dialog.h"
#include "HideModalDialogCmd.h"
#include "ManageResourcesListBox.h"
#include "ManageResourcesListItem.h"
#include "PropertyIDManager.h"
#include "PropertyView.h"
#include "ResourceDialogAccess.h"
#include "ResourceSetKinds.h"
#include "Window.h"
#include "Workspace.h"

#include <initializer_list>

namespace resource_name_list
{
constexpr float MARGIN = 10.0f;
// The room below the list that the dialog's buttons take.
constexpr float BOTTOM_ROOM = 50.0f;
constexpr float ENTRY_HEIGHT = 22.0f;
constexpr float MIN_COLUMN_WIDTH = 40.0f;
constexpr Qo_Int32 TEXT_OK = 6;
constexpr Qo_Int32 TEXT_CANCEL = 3;
// The entries' labels are light; the list is dark as in the image manager.
constexpr Qo_UInt32 LIST_BACKGROUND = 0xFF434343u;

// A button that the views gray out and enable by their selection; it is
// hidden until the dialog acts on the selection.
void AddHiddenButton(CGUICompositeObject& client, ObjectHandle_t buttonID)
{
    if (client.GetObjectByID(buttonID, false) != nullptr)
        return;
    auto* pButton =
        new CGUIButton(&client, 0.0f, 0.0f, 1.0f, 1.0f, Qo_String(), NSmartPtr::SharedPtr<CGUICommand>(), buttonID);
    pButton->SetGrayedOut(true);
    pButton->SetInvisible(true);
}

// The view of the last showing goes: it may name the managers of a project
// closed since.
void RemoveOld(CGUICompositeObject& client, ObjectHandle_t viewID)
{
    delete client.GetObjectByID(viewID, false);
}

// Each column's share of the width, in model columns' order of display.
template <typename View_t>
void AddColumns(View_t& view, const Qo_UInt32 (&columns)[3], const float (&shares)[3])
{
    for (int i = 0; i < 3; ++i)
        view.AddColumn(columns[i], view.GetWidth() * shares[i], MIN_COLUMN_WIDTH, CGUITableView::TRIGGER_CLICK, 0);
}
// The dialog window's client area, with the buttons and the keyboard made
// on the first call; null without one.
CGUICompositeObject* PrepareFrame(qev::Dialog& dialog, ObjectHandle_t contentID, ObjectHandle_t okID,
                                  ObjectHandle_t cancelID)
{
    auto* pWindow = dynamic_cast<qev::Window*>(dialog.GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    if (pClient == nullptr || pClient->GetObjectByID(okID, false) != nullptr)
        return pClient;
    const ObjectHandle_t dialogID = dialog.GetDialogID();
    ControlHelpers::CreateDialogButtons(pClient, okID, cancelID,
                                        ControlHelpers::Command_t(new qev::HideModalDialogCmd(dialogID)),
                                        ControlHelpers::Command_t(new qev::HideModalDialogCmd(dialogID)), TEXT_OK,
                                        TEXT_CANCEL);
    if (CGUIObject* pOk = pClient->GetObjectByID(okID, false))
        pOk->SetInvisible(true);
    const ObjectHandle_t order[] = {contentID, cancelID};
    ControlHelpers::SetTabFocus(pClient, cancelID, 0, order);
    return pClient;
}

// The room of the list or table: the client area less the margins and the
// buttons' row.
void ContentArea(const CGUICompositeObject& client, float& fX, float& fY, float& fWidth, float& fHeight)
{
    fX = MARGIN;
    fY = MARGIN;
    fWidth = client.GetWidth() - 2.0f * MARGIN;
    fHeight = client.GetHeight() - MARGIN - BOTTOM_ROOM;
}


// A table of the manager's model, made anew in the frame on each showing.
template <typename View_t, typename Manager_t>
View_t* RefillTable(qev::Dialog& dialog, ObjectHandle_t viewID, ObjectHandle_t okID, ObjectHandle_t cancelID,
                    Manager_t* pManager, CGUITableModel* (Manager_t::*model)() const,
                    std::initializer_list<ObjectHandle_t> buttons, const Qo_UInt32 (&columns)[3],
                    const float (&shares)[3])
{
    CGUICompositeObject* pClient = PrepareFrame(dialog, viewID, okID, cancelID);
    if (pClient == nullptr || pManager == nullptr)
        return nullptr;
    RemoveOld(*pClient, viewID);
    for (ObjectHandle_t buttonID : buttons)
        AddHiddenButton(*pClient, buttonID);
    float fX = 0.0f, fY = 0.0f, fWidth = 0.0f, fHeight = 0.0f;
    ContentArea(*pClient, fX, fY, fWidth, fHeight);
    auto* pView = new View_t(pManager, pClient, fX, fY, fWidth, fHeight, viewID);
    pView->SetModel((pManager->*model)());
    AddColumns(*pView, columns, shares);
    return pView;
}
} // namespace resource_name_list

qev::ManageResourcesListBox* qev::ResourceNameList::Refill(Dialog& dialog, Qo_Int32 kind, ObjectHandle_t listID,
                                                          ObjectHandle_t okID, ObjectHandle_t cancelID)
{
    using namespace resource_name_list;
    CGUICompositeObject* pClient = PrepareFrame(dialog, listID, okID, cancelID);
    if (pClient == nullptr)
        return nullptr;
    auto* pList = dynamic_cast<ManageResourcesListBox*>(pClient->GetObjectByID(listID, false));
    if (pList == nullptr)
    {
        float fX = 0.0f, fY = 0.0f, fWidth = 0.0f, fHeight = 0.0f;
        ContentArea(*pClient, fX, fY, fWidth, fHeight);
        pList = new ManageResourcesListBox(pClient, fX, fY, fWidth, fHeight, CGUIListBox::VER_EXT, false, listID);
        pList->SetBackgroundColor(LIST_BACKGROUND);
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

qev::PropertyView* qev::ResourceNameList::RefillProperties(Dialog& dialog, ObjectHandle_t viewID, ObjectHandle_t okID,
                                                           ObjectHandle_t cancelID)
{
    using namespace resource_name_list;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    PropertyIDManager* pProperties = pWorkspace != nullptr ? pWorkspace->GetPropertyIDM() : nullptr;
    if (pProperties != nullptr)
        pProperties->UpdatePropertyTable();
    // Name, type, value.
    return RefillTable<PropertyView>(dialog, viewID, okID, cancelID, pProperties,
                                     &PropertyIDManager::GetPropertyTableModel,
                                     {PropertyView::REMOVE_BUTTON_ID, PropertyView::CHANGE_BUTTON_ID}, {0, 2, 1},
                                     {0.45f, 0.2f, 0.35f});
}
