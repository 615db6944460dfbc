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

    // Shared with the tree elements, whose text part is such a field: the
    // label takes the value's text when it shows another one, and the
    // generator's normal or selected style goes onto background and label
    // (nothing without field or generator).
    static void ShowValue(CGUIBaseTextField* pField, const CGUIValue& value);
    static void ApplyStyle(CGUIBaseTextField* pField, const CGUIViewItemGeneratorText* pGenerator, bool bSelected);

private:
    CGUIBaseTextField* TextField() const;

    CGUIViewItemGeneratorText* m_pGenerator;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVIEWITEMTEXT_H
