#ifndef QEV_CHANGEPROPERTYCMD_H
#define QEV_CHANGEPROPERTYCMD_H

#include "CGUICommand.h"

namespace qev
{

// OK of the change-property dialog (738): the property named in its current
// name field gets the value its text gives in the type chosen, and the new
// name when that differs; then the property manager's table is rebuilt with
// the property selected and the dialog hides. An empty field or a refused
// value gets a box and changes nothing; a new name that is no C identifier
// gets a box after the value was changed, and the dialog stays open; a name
// another property carries keeps the old name.
class ChangePropertyCmd : public CGUICommand
{
public:
    ChangePropertyCmd();
    ~ChangePropertyCmd() override;

    void Do() override;
};

} // namespace qev

#endif
