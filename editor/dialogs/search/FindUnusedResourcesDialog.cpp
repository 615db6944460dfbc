/*
 * Builds the window for finding and removing unused IDs and keeps its list in step with the kind
 * combo box. The constructor makes only the empty window; the controls follow at the first show.
 * The buttons then do their work through commands: the search fills the table, and the remove
 * commands hold a pointer to that same table. The dialog itself reacts only to a new choice in the
 * combo box, by clearing what the last search listed.
 */
#include "FindUnusedResourcesDialog.h"

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "CGUIGeometryObject.h"
#include "CGUIObjectStateBehaviour.h"
#include "CGUITableModel.h"
#include "ControlHelpers.h"
#include "FindUnusedResourcesCmd.h"
#include "FindUnusedResourcesTableView.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "RemoveUnusedIDCmd.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

#include <vector>

qev::FindUnusedResourcesDialog::FindUnusedResourcesDialog(CGUICompositeObject* const& pParent, const float& fX,
                                                          const float& fY, const float& fWidth, const float& fHeight,
                                                          const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    m_pMainObject = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TITLE_TEXT, dialogID, WINDOW_FLAGS);
    // It never gets smaller than it starts. The window adds its bar's
    // height to the minimum it is given.
    if (auto* pWindow = dynamic_cast<Window*>(m_pMainObject))
    {
        pWindow->SetMinWidth(fWidth);
        // Setting zero first makes the getter return the bar's height alone, which is then taken
        // off the wanted height. With a bar of 24 and fHeight 400, the second call passes 376 and
        // the minimum becomes 400.
        pWindow->SetMinHeight(0.0f);
        pWindow->SetMinHeight(fHeight - pWindow->GetMinHeight());
    }
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/resources/find_resources"));
}

qev::FindUnusedResourcesDialog::~FindUnusedResourcesDialog() = default;

CGUICompositeObject* qev::FindUnusedResourcesDialog::ClientArea() const
{
    // The result is null when the main object is no Window, and the callers then do nothing.
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    return pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
}

void qev::FindUnusedResourcesDialog::BuildControls()
{
    CGUICompositeObject* pClient = ClientArea();
    // The table serves as the sign that the controls exist, so calling this again adds no second
    // set and leaves the listed rows alone.
    if (pClient == nullptr || pClient->GetObjectByID(TABLE_ID, false) != nullptr)
        return;
    const float fW = pClient->GetWidth();
    const float fH = pClient->GetHeight();
    using Command_t = ControlHelpers::Command_t;

    ControlHelpers::CreateTextField(pClient, 10.0f, 10.0f, 130.0f, 22.0f, KIND_TEXT, false);
    CGUIComboBox* pKinds = ControlHelpers::CreateComboBox(pClient, 150.0f, 10.0f, 130.0f, KIND_COMBO_ID, true);
    // Object IDs, images, texts, fonts, sounds, general resources,
    // properties: the kinds in the order the search numbers them.
    const std::vector<Qo_Int32> kinds = {870, 871, 872, 873, 874, 875, 877};
    // The search goes by the position in this list, not by the text number: 873 is at index 3,
    // which is KIND_FONTS, and 877 is at index 6. Reordering the list means changing Kind_t and
    // ManagerOfKind as well.
    ControlHelpers::FillComboBox(pKinds, kinds, kinds.front());

    const float fTableY = pKinds->GetYPos() + pKinds->GetHeight() + 8.0f;
    // Leaves 30 for the button row and 10 for the gap above it. With fH 400 and fTableY 40 the
    // table is 320 high and ends at 360, and the row starts at 370.
    const float fTableHeight = fH - fTableY - 30.0f - 10.0f;
    // The frame has the same rectangle and the same anchoring as the table, so the two stay
    // aligned when the window grows.
    auto* pFrame = new CGUIGeometryObject(pClient, 10.0f, fTableY, fW - 20.0f, fTableHeight, TABLE_BACKGROUND,
                                          CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
    pFrame->SetBorderColor(TABLE_BACKGROUND);
    ControlHelpers::AnchorObject(pFrame, true, true, true, true);
    auto* pTable = new FindUnusedResourcesTableView(pClient, 10.0f, fTableY, fW - 20.0f, fTableHeight, TABLE_ID);
    ControlHelpers::SkinScrollView(pTable);
    ControlHelpers::AnchorObject(pTable, true, true, true, true);

    // Placed just below the table's header, inside the area of the rows, which is free whenever
    // this line is shown.
    CGUIBaseTextField* pNothing = ControlHelpers::CreateTextField(
        pClient, 10.0f, fTableY + pTable->GetHeaderHeight() + 8.0f, 200.0f, 22.0f, NOTHING_FOUND_TEXT, false);
    pNothing->SetObjectID(NOTHING_FOUND_ID);
    pNothing->SetInvisible(true);

    // The width is the sum of the three buttons and the two gaps between them: 95 + 10 + 130 + 10
    // + 60 = 305.
    auto* pRow = new CGUICompositeObject(pClient, 10.0f, fH - 30.0f, 305.0f, 30.0f, 0);
    ControlHelpers::AnchorObject(pRow, false, true, true, false);
    // There is no cell item to pass, so the command works on the rows of the table according to
    // its mode.
    ControlHelpers::CreateButton(pRow, 0.0f, 0.0f, 95.0f, 22.0f, REMOVE_ALL_TEXT, REMOVE_ALL_BUTTON_ID, Qo_String(),
                                 Command_t(new RemoveUnusedIDCmd(pTable, nullptr, REMOVE_ALL)));
    ControlHelpers::CreateButton(pRow, 105.0f, 0.0f, 130.0f, 22.0f, REMOVE_SELECTED_TEXT, REMOVE_SELECTED_BUTTON_ID,
                                 Qo_String(), Command_t(new RemoveUnusedIDCmd(pTable, nullptr, REMOVE_SELECTED)));
    // This one object serves every click, which is why the command resets its own step when it
    // finishes.
    ControlHelpers::CreateButton(pRow, 245.0f, 0.0f, 60.0f, 22.0f, SEARCH_TEXT, SEARCH_BUTTON_ID, Qo_String(),
                                 Command_t(new FindUnusedResourcesCmd()));

    CGUIButton* pClose = ControlHelpers::CreateAnchoredButton(
        pClient, CLOSE_BUTTON_ID, Command_t(new HideModalDialogCmd(GetDialogID())), CLOSE_TEXT);
    // The nothing-found line goes before the window does, so it is not
    // there when the window shows the old list again.
    pClose->SetBehaviour(new CGUIObjectStateBehaviour(NOTHING_FOUND_ID, false, false, true, false, false));

    auto* pKeys = new TabFocusingBHVR(CLOSE_BUTTON_ID, 0);
    // All the controls the user can operate outside the table are listed here; a new button needs
    // its ID added.
    for (ObjectHandle_t id :
         {KIND_COMBO_ID, REMOVE_ALL_BUTTON_ID, REMOVE_SELECTED_BUTTON_ID, SEARCH_BUTTON_ID, CLOSE_BUTTON_ID})
        pKeys->AddObjectID(id);
    pClient->SetBehaviour(pKeys);

    // Observed once it holds its first kind.
    pKinds->AddSelectionObserver(this);
}

void qev::FindUnusedResourcesDialog::OnShow()
{
    BuildControls();
}

void qev::FindUnusedResourcesDialog::OnNotification(const CGUIValue&, const CGUIObject* pSender, unsigned, unsigned)
{
    CGUICompositeObject* pClient = ClientArea();
    // Notifications from senders other than the kind combo box must not clear the list.
    if (pSender == nullptr || pSender->GetObjectID() != KIND_COMBO_ID || pClient == nullptr)
        return;
    if (auto* pTable = dynamic_cast<FindUnusedResourcesTableView*>(pClient->GetObjectByID(TABLE_ID, false)))
    {
        if (CGUITableModel* pModel = pTable->GetModel())
            pModel->RemoveAllRows();
        // With -1 no kind is on record until the next search fills the table, just as in a newly
        // built one.
        pTable->SetListedKind(-1);
        pTable->InvalidateArea();
    }
    if (CGUIObject* pNothing = pClient->GetObjectByID(NOTHING_FOUND_ID, false))
        pNothing->SetInvisible(true);
}
