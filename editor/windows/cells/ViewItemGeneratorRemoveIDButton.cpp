/*
 * Builds icon button cells whose command knows both the table and the very item it belongs to. No
 * separate editor is offered.
 */
#include "ViewItemGeneratorRemoveIDButton.h"

#include "RemoveUnusedIDCmd.h"
#include "ViewItemIconButton.h"

namespace view_item_generator_remove_id_button
{
constexpr ImageResource_t REMOVE_ICON = 520;
// The command removes the ID of its button's row.
constexpr Qo_Int32 REMOVE_ROW_OF_BUTTON = 0;
} // namespace view_item_generator_remove_id_button

qev::ViewItemGeneratorRemoveIDButton::ViewItemGeneratorRemoveIDButton() = default;

qev::ViewItemGeneratorRemoveIDButton::~ViewItemGeneratorRemoveIDButton() = default;

CGUIViewItem* qev::ViewItemGeneratorRemoveIDButton::CreateViewItem(CGUITableView* pTableView,
                                                                  const CGUIViewIndex& index)
{
    namespace local = view_item_generator_remove_id_button;
    // The item starts with an empty command because RemoveUnusedIDCmd needs the pointer to the
    // finished item. The real command must be set before the control is made, since CreateObject
    // hands the button the command held at that time.
    auto* pItem = new ViewItemIconButton(index, pTableView, NSmartPtr::SharedPtr<CGUICommand>(), local::REMOVE_ICON);
    pItem->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(
        new RemoveUnusedIDCmd(pTableView, pItem, local::REMOVE_ROW_OF_BUTTON)));
    return pItem;
}

CGUIObject* qev::ViewItemGeneratorRemoveIDButton::CreateEditor(CGUIViewItem* /*pItem*/)
{
    return nullptr;
}
