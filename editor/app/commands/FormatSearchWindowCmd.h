#ifndef FORMATSEARCHWINDOWCMD_H
#define FORMATSEARCHWINDOWCMD_H

#include "CGUICommand.h"

class CGUIBaseInputField;
class CGUICheckBox;
class CGUIComboBox;

namespace qev
{
class AutoInvisibleComboBox;

// Adapts the search window to the search kind chosen in its kind combo box:
// either the search text field or the value combo box (filled with the
// names that kind can take) is shown, and the attribute-name check box and
// field only where the kind uses them. The controls belong to the search
// window; the command only borrows them.
class FormatSearchWindowCmd : public CGUICommand
{
public:
    FormatSearchWindowCmd(CGUIComboBox* pKindComboBox, CGUIBaseInputField* pSearchTextField,
                          AutoInvisibleComboBox* pValueComboBox, CGUICheckBox* pCheckBox,
                          CGUIBaseInputField* pSecondField);
    ~FormatSearchWindowCmd() override;

    void Do() override;

private:
    CGUIComboBox* m_pKindComboBox;
    CGUIBaseInputField* m_pSearchTextField;
    AutoInvisibleComboBox* m_pValueComboBox;
    CGUICheckBox* m_pCheckBox;
    CGUIBaseInputField* m_pSecondField;
};

} // namespace qev

#endif
