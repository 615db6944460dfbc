/*
 * Makes an expander cell only where the manager's record for the row is a comment tag.
 */
#include "ViewItemGeneratorTreeControl.h"

#include "AttributeManager.h"
#include "ViewItemTreeControl.h"

qev::ViewItemGeneratorTreeControl::ViewItemGeneratorTreeControl(AttributeManager* pManager)
    : ViewItemGeneratorAttributeCell(pManager)
{
}

qev::ViewItemGeneratorTreeControl::~ViewItemGeneratorTreeControl() = default;

CGUIViewItem* qev::ViewItemGeneratorTreeControl::CreateViewItem(CGUITableView* pTableView,
                                                               const CGUIViewIndex& index)
{
    // The null test has to come first, as the lookup goes through the manager. The view row serves
    // directly as the attribute index.
    if (m_pManager == nullptr ||
        m_pManager->GetAttributeByIndex(static_cast<int>(index.row)).type != ATTRIBUTE_COMMENT_TAG)
        return nullptr;
    return new ViewItemTreeControl(index, pTableView);
}
