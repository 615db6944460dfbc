#ifndef INVALIDDIALOGNAMEEXCEPTION_H
#define INVALIDDIALOGNAMEEXCEPTION_H

#include "Qo_String.h"

namespace qev
{

// A dialog name that the dialog list does not hold, or one that cannot be
// the name of a dialog file in the project folder.
class InvalidDialogNameException
{
public:
    explicit InvalidDialogNameException(const Qo_String& name);
    InvalidDialogNameException(const InvalidDialogNameException&) = default;
    InvalidDialogNameException& operator=(const InvalidDialogNameException&) = default;
    virtual ~InvalidDialogNameException();

    const Qo_String& GetName() const { return m_Name; }

private:
    Qo_String m_Name;
};

} // namespace qev

#endif
