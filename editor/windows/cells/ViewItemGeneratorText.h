#ifndef VIEWITEMGENERATORTEXT_H
#define VIEWITEMGENERATORTEXT_H

#include "CGUIViewItemGeneratorText.h"

namespace qev
{
// Makes skinned text cells in the generator's font.
class ViewItemGeneratorText : public CGUIViewItemGeneratorText
{
public:
    ViewItemGeneratorText();
    ~ViewItemGeneratorText() override;

    CGUIViewItem* CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index) override;
    // The cells edit in place: none.
    CGUIObject* CreateEditor(CGUIViewItem* pItem) override;
};
} // namespace qev

#endif
