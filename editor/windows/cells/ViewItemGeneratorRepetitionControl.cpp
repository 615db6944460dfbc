/*
 * Turns the marker text in a cell into a set of button flags and builds the commands that go with
 * them. The marker is read through the table's model, the attribute through the manager, and both
 * end up in one container item. Commands are made only for the buttons that the flags ask for.
 */
#include "ViewItemGeneratorRepetitionControl.h"

#include "AttributeManager.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "MoveRepeatedAttributeCmd.h"
#include "RemoveRepeatedAttributeCmd.h"
#include "ViewItemRepetitionControlContainer.h"

qev::ViewItemGeneratorRepetitionControl::ViewItemGeneratorRepetitionControl(AttributeManager* pManager)
    : ViewItemGeneratorAttributeCell(pManager)
{
}

qev::ViewItemGeneratorRepetitionControl::~ViewItemGeneratorRepetitionControl() = default;

CGUIViewItem* qev::ViewItemGeneratorRepetitionControl::CreateViewItem(CGUITableView* pTableView,
                                                                     const CGUIViewIndex& index)
{
    using Container = ViewItemRepetitionControlContainer;
    CGUITableModel* pModel = pTableView != nullptr ? pTableView->GetModel() : nullptr;
    if (m_pManager == nullptr || pModel == nullptr)
        return nullptr;
    const CGUITableModelIndex cell = pTableView->GetModelIndex(index);
    const CGUIModelItem* pMarker = cell.IsValid() ? pModel->GetItemAt(cell) : nullptr;
    if (pMarker == nullptr)
        return nullptr;
    const Qo_String marker = pMarker->GetValue().ToString();
    // The marker decides the flags: "^" gives BUTTON_REMOVE | BUTTON_UP, 1 | 2 = 3, so the entry
    // can be removed or moved up but not down. Any other text, an empty one included, ends without
    // a cell.
    Qo_UInt32 uiFlags = 0;
    if (marker == "-")
        uiFlags = Container::BUTTON_REMOVE;
    else if (marker == "^")
        uiFlags = Container::BUTTON_REMOVE | Container::BUTTON_UP;
    else if (marker == "v")
        uiFlags = Container::BUTTON_REMOVE | Container::BUTTON_DOWN;
    else if (marker == "o")
        uiFlags = Container::BUTTON_REMOVE | Container::BUTTON_UP | Container::BUTTON_DOWN;
    else
        return nullptr;

    // Looked up only after the marker test, so that rows without a marker never reach a lookup
    // that can throw.
    const AttributeIndex attribute =
        m_pManager->GetAttributeIndex(m_pManager->GetAttributeByIndex(static_cast<int>(index.row)));
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
    const auto move = [this, &attribute](Qo_Int32 iDirection) {
        return Command_t(new MoveRepeatedAttributeCmd(m_pManager, attribute, iDirection));
    };
    const Command_t remove(new RemoveRepeatedAttributeCmd(m_pManager, attribute));
    // A direction without its flag gets an empty command.
    const Command_t down = (uiFlags & Container::BUTTON_DOWN) != 0 ? move(MoveRepeatedAttributeCmd::DIRECTION_DOWN)
                                                                   : Command_t();
    const Command_t up =
        (uiFlags & Container::BUTTON_UP) != 0 ? move(MoveRepeatedAttributeCmd::DIRECTION_UP) : Command_t();
    // The order is remove, down, up. All three have the same type, so a swap would compile and put
    // the wrong command on a button.
    return new Container(index, pTableView, uiFlags, remove, down, up);
}
