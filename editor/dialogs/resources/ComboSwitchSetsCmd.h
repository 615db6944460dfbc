#ifndef COMBOSWITCHSETSCMD_H
#define COMBOSWITCHSETSCMD_H

#include "CGUICommand.h"
#include "ObjectHandle_t.h"

namespace qev
{

// Puts the set chosen in a combo box into an input field: in the set
// dialog, choosing a set fills the name field in every mode. Both are found
// from the application object; a missing combo or an empty choice does
// nothing.
class ComboSwitchSetsCmd : public CGUICommand
{
public:
    ComboSwitchSetsCmd(ObjectHandle_t comboID, ObjectHandle_t targetID);
    ~ComboSwitchSetsCmd() override;

    void Do() override;

private:
    ObjectHandle_t m_ComboID;
    ObjectHandle_t m_TargetID;
};

} // namespace qev

#endif
