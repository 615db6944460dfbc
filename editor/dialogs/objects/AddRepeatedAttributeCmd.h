#ifndef ADDREPEATEDATTRIBUTECMD_H
#define ADDREPEATEDATTRIBUTECMD_H

#include "RepeatedAttributeCmd.h"

namespace qev
{
// Appends a default entry to the repeated group of the count attribute.
class AddRepeatedAttributeCmd : public RepeatedAttributeCmd
{
public:
    AddRepeatedAttributeCmd(AttributeManager* pManager, const AttributeIndex& attribute);
    ~AddRepeatedAttributeCmd() override;

protected:
    void ChangeGroup(AttributeManager& manager) override;
};
} // namespace qev

#endif
