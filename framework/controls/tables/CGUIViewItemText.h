#ifndef CGUIVIEWITEMTEXT_H
#define CGUIVIEWITEMTEXT_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIViewItem.h"

class CGUIBaseTextField;
class CGUIViewItemGeneratorText;

// A text cell: a text field stretched to the cell, styled by its
// generator, normal or selected.
class CGUIViewItemText : public CGUIViewItem
{
public:
    CGUIViewItemText(CGUIViewItemGeneratorText* pGenerator, const CGUIViewIndex& index, CGUITableView* pTableView);
    ~CGUIViewItemText() override;

    // The label takes the value's text when it shows another one.
    void SetValue(const CGUIValue& value) override;
    void SetSelected(bool bSelected) override;
    CGUIObject* CreateObject() override;
    bool HandlesEditing() override;
    void InitObject() override;

    CGUIViewItemGeneratorText* GetGenerator() const { return m_pGenerator; }

private:
    CGUIBaseTextField* TextField() const;

    CGUIViewItemGeneratorText* m_pGenerator;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVIEWITEMTEXT_H
