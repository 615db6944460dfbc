#ifndef VIEWITEMGENERATORATTRIBUTECELL_H
#define VIEWITEMGENERATORATTRIBUTECELL_H

#include "CGUIViewItemGenerator.h"

namespace qev
{
class AttributeManager;

// What the generators of the attribute view's columns share: the attribute
// manager whose records decide the cells (not owned), and cells that edit
// their values themselves, so that no editor opens over them.
class ViewItemGeneratorAttributeCell : public CGUIViewItemGenerator
{
public:
    explicit ViewItemGeneratorAttributeCell(AttributeManager* pManager);
    ~ViewItemGeneratorAttributeCell() override;

    // None.
    CGUIObject* CreateEditor(CGUIViewItem* pItem) override;

    AttributeManager* GetAttributeManager() const { return m_pManager; }

protected:
    AttributeManager* m_pManager;
};
} // namespace qev

#endif
