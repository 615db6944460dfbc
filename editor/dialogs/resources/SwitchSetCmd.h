#ifndef SWITCHSETCMD_H
#define SWITCHSETCMD_H

#include "CGUICommand.h"
#include "ObjectHandle_t.h"

namespace qev
{

// The command of a management dialog's set combo: the set chosen there
// becomes its kind's active set (the combo's object ID tells the kind), the
// kind's dialog rebuilds its list, and everything that shows texts or
// resources is drawn anew. Choosing the active set, an empty choice or a set
// that does not exist does nothing.
class SwitchSetCmd : public CGUICommand
{
public:
    explicit SwitchSetCmd(ObjectHandle_t comboID);
    ~SwitchSetCmd() override;

    void Do() override;

    ObjectHandle_t GetComboID() const { return m_ComboID; }

private:
    ObjectHandle_t m_ComboID;
};

} // namespace qev

#endif
