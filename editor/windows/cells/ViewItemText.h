#ifndef VIEWITEMTEXT_H
#define VIEWITEMTEXT_H

#include "CGUIViewItem.h"

class CGUIBaseTextField;
class CGUIViewItemGeneratorText;

namespace qev
{
// A text cell in the editor's skin: a text field as large as the cell, left
// aligned and vertically centred, in the font of its generator (none: the
// skin's), with the editor's dark background while its row is selected.
class ViewItemText : public CGUIViewItem
{
public:
    ViewItemText(CGUIViewItemGeneratorText* pGenerator, const CGUIViewIndex& index, CGUITableView* pTableView);
    ~ViewItemText() override;

    void SetValue(const CGUIValue& value) override;
    void SetSelected(bool bSelected) override;
    CGUIObject* CreateObject() override;
    bool HandlesEditing() override;
    // Nothing before the text field exists.
    void InitObject() override;

    CGUIViewItemGeneratorText* GetGenerator() const { return m_pGenerator; }

private:
    CGUIBaseTextField* TextField() const;

    CGUIViewItemGeneratorText* m_pGenerator;
};
} // namespace qev

#endif
