/*
 * Builds a new input field cell on each call and passes itself along, because the cell reads the
 * generator's font when it initialises its control.
 */
#include "ViewItemGeneratorInputField.h"

#include "ViewItemInputField.h"

qev::ViewItemGeneratorInputField::ViewItemGeneratorInputField() = default;

qev::ViewItemGeneratorInputField::~ViewItemGeneratorInputField() = default;

CGUIViewItem* qev::ViewItemGeneratorInputField::CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index)
{
    return new ViewItemInputField(this, index, pTableView);
}

CGUIObject* qev::ViewItemGeneratorInputField::CreateEditor(CGUIViewItem* /*pItem*/)
{
    return nullptr;
}
