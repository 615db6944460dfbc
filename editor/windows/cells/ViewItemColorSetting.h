#ifndef VIEWITEMCOLORSETTING_H
#define VIEWITEMCOLORSETTING_H

#include "CGUIViewItem.h"
#include "NSmartPtrSharedPtr.h"
#include "ObjectHandle_t.h"

class CGUIBaseInputField;
class CGUICommand;
class CGUIViewItemGeneratorText;

namespace qev
{
// The value cell of a colour attribute: the colour's text in a grayed-out
// input field, a "V" button that runs the colour command (the colour picker)
// and a "P" button that runs the property command (the choice of a colour
// property). The field's committed text is the cell's edit. It writes in the
// font of its generator (none: the skin's). It holds one reference to each
// command.
class ViewItemColorSetting : public CGUIViewItem
{
public:
    static constexpr ObjectHandle_t COLOR_BUTTON_ID = 762;
    static constexpr ObjectHandle_t PROPERTY_BUTTON_ID = 763;

    ViewItemColorSetting(CGUIViewItemGeneratorText* pGenerator, const CGUIViewIndex& index,
                         CGUITableView* pTableView, NSmartPtr::SharedPtr<CGUICommand> pColorCommand,
                         NSmartPtr::SharedPtr<CGUICommand> pPropertyCommand);
    ~ViewItemColorSetting() override;

    // Writes the value's text into the input field.
    void SetValue(const CGUIValue& value) override;
    // A composite as wide as the column and as high as a row, holding the
    // field and the two buttons, which keep to its right edge.
    CGUIObject* CreateObject() override;
    bool HandlesEditing() override;
    // Shows the model value in the generator's font and hands the buttons
    // their commands.
    void InitObject() override;

    CGUIViewItemGeneratorText* GetGenerator() const { return m_pGenerator; }
    NSmartPtr::SharedPtr<CGUICommand> GetColorCommand() const { return m_pColorCommand; }
    NSmartPtr::SharedPtr<CGUICommand> GetPropertyCommand() const { return m_pPropertyCommand; }
    // Null before the control exists.
    CGUIBaseInputField* GetInputField() const;

private:
    CGUIViewItemGeneratorText* m_pGenerator;
    NSmartPtr::SharedPtr<CGUICommand> m_pColorCommand;
    NSmartPtr::SharedPtr<CGUICommand> m_pPropertyCommand;
};
} // namespace qev

#endif
