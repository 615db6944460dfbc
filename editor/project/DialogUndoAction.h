#ifndef DIALOGUNDOACTION_H
#define DIALOGUNDOACTION_H

#include "UndoAction.h"

namespace qev
{

// An action about one dialog of the project, named by the dialog's name.
class DialogUndoAction : public UndoAction
{
public:
    ~DialogUndoAction() override;

    const Qo_String& GetDialogName() const { return m_DialogName; }

protected:
    DialogUndoAction() = default;

    Qo_String m_DialogName;
};

} // namespace qev

#endif
