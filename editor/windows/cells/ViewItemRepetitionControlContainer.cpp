/*
 * Puts up to three small buttons into one composite, which serves as the cell's single control.
 * The flags and commands are fixed at construction, while the buttons are made only when
 * CreateObject first runs. The button pointers are valid only as long as the composite, so
 * ForgetObject clears them together with it.
 */
#include "ViewItemRepetitionControlContainer.h"

#include "CGUIButton.h"
#include "CGUICompositeObject.h"
#include "CGUITableView.h"
#include "ControlHelpers.h"

qev::ViewItemRepetitionControlContainer::ViewItemRepetitionControlContainer(
    const CGUIViewIndex& index, CGUITableView* pTableView, Qo_UInt32 uiFlags,
    NSmartPtr::SharedPtr<CGUICommand> pRemoveCommand, NSmartPtr::SharedPtr<CGUICommand> pDownCommand,
    NSmartPtr::SharedPtr<CGUICommand> pUpCommand)
    : CGUIViewItem(index, pTableView, true),
      m_uiFlags(uiFlags),
      m_pRemoveButton(nullptr),
      m_pDownButton(nullptr),
      m_pUpButton(nullptr),
      m_pRemoveCommand(pRemoveCommand),
      m_pDownCommand(pDownCommand),
      m_pUpCommand(pUpCommand)
{
}

qev::ViewItemRepetitionControlContainer::~ViewItemRepetitionControlContainer() = default;

void qev::ViewItemRepetitionControlContainer::ForgetObject()
{
    // The buttons went with the composite.
    m_pRemoveButton = nullptr;
    m_pDownButton = nullptr;
    m_pUpButton = nullptr;
    // The base class call completes the step for the control itself; leaving it out would clear
    // only the button pointers.
    CGUIViewItem::ForgetObject();
}

void qev::ViewItemRepetitionControlContainer::SetValue(const CGUIValue& /*value*/)
{
    // Only the existence of the control matters here, as the buttons do not depend on the value.
    if (m_pControl == nullptr)
        CreateObject();
}

CGUIObject* qev::ViewItemRepetitionControlContainer::CreateObject()
{
    if (m_pControl != nullptr || m_pTableView == nullptr)
        return m_pControl;
    const float fHeight = m_pTableView->GetRowHeight();
    auto* pComposite = new CGUICompositeObject(m_pTableView, 0.0f, 0.0f,
                                               m_pTableView->GetColumnWidth(m_ViewIndex.column), fHeight,
                                               ObjectHandle_t(0));
    // The row height gives all the sizes. With a height of 20, remove is 20 by 20 at x 0, up is 20
    // by 10 at x 20, y 0, and down is 20 by 10 at x 20, y 10.
    m_pRemoveButton = ControlHelpers::CreateButton(pComposite, 0.0f, 0.0f, fHeight, fHeight, 0, 0, Qo_String("-"),
                                                   m_pRemoveCommand);
    // An entry without this flag keeps a null pointer, and its place in the composite stays empty.
    if ((m_uiFlags & BUTTON_DOWN) != 0)
        m_pDownButton = ControlHelpers::CreateButton(pComposite, fHeight, fHeight / 2.0f, fHeight, fHeight / 2.0f, 0,
                                                     0, Qo_String("v"), m_pDownCommand);
    if ((m_uiFlags & BUTTON_UP) != 0)
        m_pUpButton = ControlHelpers::CreateButton(pComposite, fHeight, 0.0f, fHeight, fHeight / 2.0f, 0, 0,
                                                   Qo_String("^"), m_pUpCommand);
    m_pControl = pComposite;
    return m_pControl;
}

bool qev::ViewItemRepetitionControlContainer::HandlesEditing()
{
    return true;
}

// Nothing to load: captions, sizes and commands are all set in CreateObject.
void qev::ViewItemRepetitionControlContainer::InitObject()
{
}
