#ifndef QEV_PROPERTYIDDIALOG_H
#define QEV_PROPERTYIDDIALOG_H

#include "Dialog.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

class CGUICompositeObject;

namespace qev
{

// What the dialogs that add or change a property share: the name rows (a
// new dialog's ID field, or a change dialog's current name, which cannot be
// edited, and its new name), the value field with the button that picks a
// colour into it, the type combo box of the ten types that the property
// sets take, and OK and Cancel (Escape presses Cancel, Enter OK). What was
// entered stays until the next use. The controls are made when the window
// is first needed. GUI thread only.
class PropertyIDDialog : public Dialog
{
public:
    struct Layout_t
    {
        // The name of a new property, or the new name of a changed one.
        ObjectHandle_t idField;
        // The current name; 0 for a new dialog.
        ObjectHandle_t oldIDField;
        ObjectHandle_t valueField;
        ObjectHandle_t typeCombo;
        ObjectHandle_t okButton;
        ObjectHandle_t cancelButton;
        Qo_Int32 titleText;
        // The first type is selected at first (else none is).
        bool bSelectFirstType;
    };

    PropertyIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& dialogID, const Layout_t& layout);
    ~PropertyIDDialog() override;

    // Every control, made once.
    void BuildControls();

    // The type names of the combo boxes, in their order.
    static std::vector<Qo_String> TypeNames();

    const Layout_t& GetLayout() const { return m_Layout; }

private:
    Layout_t m_Layout;
};

} // namespace qev

#endif
