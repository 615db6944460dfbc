/*
 * Builds a scroll view around a radio button group and turns a change of the group's selection
 * into a switch of the shown dialog. The constructor puts the group in the place of the inherited
 * container, observes it and hands the view to the controller. Each later notification maps the
 * selected button's child index to a dialog name, so the group's children have to stand in the
 * same order as the dialog manager's list.
 */
#include "DialogListThumbView.h"

#include "CGUIBaseRadioButton.h"
#include "CGUILayoutUtils.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIScrollBar.h"
#include "CScrollViewListLayouter.h"
#include "ControlHelpers.h"
#include "DialogListController.h"
#include "QEVDialogManager.h"
#include "Workspace.h"

qev::DialogListThumbView::DialogListThumbView(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                              const float& fWidth, const float& fHeight,
                                              const ObjectHandle_t& objectID)
    : CGUIScrollView(pParent, fX, fY, fWidth, fHeight, objectID), m_pGroup(nullptr)
{
    if (ControlHelpers::HasControlSkins())
        ControlHelpers::SkinScrollView(this);
    SetHorizontalScrollbarPolicy(2);
    // The group takes the place of the plain scrolled container, so that the
    // bars scroll it.
    CGUICompositeObject* pClipping = GetClippingContainer();
    if (CGUICompositeObject* pPlain = GetScrolledContainer())
    {
        // Taken out of the clipping container before the delete, so that no pointer to a freed
        // child stays there.
        pClipping->RemoveObject(pPlain);
        delete pPlain;
    }
    m_pGroup = new CGUIRadioButtonGroup(nullptr, 0.0f, 0.0f, GROUP_SIZE, GROUP_SIZE, 0);
    pClipping->AddObject(m_pGroup);
    for (CGUIScrollBar* pBar : {GetHorizontalScrollBar(), GetVerticalScrollBar()})
        if (pBar != nullptr)
            pBar->SetScrolledObject(m_pGroup);
    new CScrollViewListLayouter(m_pGroup, CGUILayoutUtils::LIST_ALIGN_VERTICAL);
    m_pGroup->AddObserver(this);
    AdjustScrollBars();
    if (DialogListController* pController = DialogListController::Find())
        pController->SetThumbView(this);
}

qev::DialogListThumbView::~DialogListThumbView() = default;

void qev::DialogListThumbView::OnNotification(const CGUIObject* /*pObject*/)
{
    DialogListController* pController = DialogListController::Find();
    if (pController == nullptr || m_pGroup == nullptr)
        return;
    const CGUIBaseRadioButton* pSelected = m_pGroup->GetSelectedButton();
    // Without a selected button the index is 0xFFFFFFFF, which fails the bounds check below and
    // gives an empty name.
    const Qo_UInt32 index = pSelected != nullptr ? m_pGroup->GetChildIndex(pSelected) : 0xFFFFFFFFu;
    QEVDialogManager* pDialogs = Workspace::GetOpenWorkspace()->GetDialogManager();
    const Qo_String name = index < pDialogs->GetNumberOfDialogs() ? pDialogs->GetDialogName(index) : Qo_String();
    // Selecting the dialog that is already shown only sends the notification; closing and
    // reopening it is skipped.
    if (name == pController->GetCurrentDialogName())
    {
        pController->NotifyDialogSelected();
        return;
    }
    // The order matters: the shown dialog is stored under its name before it is closed, and the
    // next one opens last.
    pDialogs->UpdateDialogToMemFile(pController->GetCurrentDialogName());
    pController->CloseCurrentDialog();
    // An entry without its dialog leaves nothing to show.
    if (!name.IsEmpty())
        pController->ShowDialog(name);
}
