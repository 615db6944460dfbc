#ifndef VIEWITEMGENERATORINPUTFIELD_H
#define VIEWITEMGENERATORINPUTFIELD_H

#include "CGUIViewItemGeneratorInputField.h"

namespace qev
{
// Makes skinned input-field cells in the generator's font.
class ViewItemGeneratorInputField : public CGUIViewItemGeneratorInputField
{
public:
    ViewItemGeneratorInputField();
    ~ViewItemGeneratorInputField() override;

    CGUIViewItem* CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index) override;
    // The input field is the cell's editor: none.
    CGUIObject* CreateEditor(CGUIViewItem* pItem) override;
};
} // namespace qev

#endif
