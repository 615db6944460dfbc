#ifndef REMOVEREPEATEDATTRIBUTECMD_H
#define REMOVEREPEATEDATTRIBUTECMD_H

#include "RepeatedAttributeCmd.h"

namespace qev
{
// Removes the entry of a repeated group that the attribute belongs to.
class RemoveRepeatedAttributeCmd : public RepeatedAttributeCmd
{
public:
    RemoveRepeatedAttributeCmd(AttributeManager* pManager, const AttributeIndex& attribute);
    ~RemoveRepeatedAttributeCmd() override;

protected:
    void ChangeGroup(AttributeManager& manager) override;
};
} // namespace qev

#endif
