/*
 * Builds a new text cell on each call and passes itself along, so that the cell can take the
 * generator's font.
 */
#include "ViewItemGeneratorText.h"

#include "ViewItemText.h"

qev::ViewItemGeneratorText::ViewItemGeneratorText() = default;

qev::ViewItemGeneratorText::~ViewItemGeneratorText() = default;

CGUIViewItem* qev::ViewItemGeneratorText::CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index)
{
    return new ViewItemText(this, index, pTableView);
}

CGUIObject* qev::ViewItemGeneratorText::CreateEditor(CGUIViewItem* /*pItem*/)
{
    return nullptr;
}
