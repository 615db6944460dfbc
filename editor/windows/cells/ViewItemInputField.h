#ifndef VIEWITEMINPUTFIELD_H
#define VIEWITEMINPUTFIELD_H

#include "CGUIViewItem.h"

class CGUIBaseInputField;
class CGUIViewItemGeneratorText;

namespace qev
{
// An input-field cell in the editor's skin: the field is the cell's editor,
// and its committed text is the cell's edit. It writes in the font of its
// generator (none: the skin's).
class ViewItemInputField : public CGUIViewItem
{
public:
    ViewItemInputField(CGUIViewItemGeneratorText* pGenerator, const CGUIViewIndex& index,
                       CGUITableView* pTableView);
    ~ViewItemInputField() override;

    void SetValue(const CGUIValue& value) override;
    CGUIObject* CreateObject() override;
    bool HandlesEditing() override;
    void InitObject() override;

    CGUIViewItemGeneratorText* GetGenerator() const { return m_pGenerator; }

private:
    CGUIBaseInputField* InputField() const;

    CGUIViewItemGeneratorText* m_pGenerator;
};
} // namespace qev

#endif
