#ifndef MODIFYSETTINGSACTION_H
#define MODIFYSETTINGSACTION_H

#include "UndoAction.h"

namespace qev
{

// A change of the project settings, kept as the differences between the
// settings' attribute snapshots before and after it. Kept even when the two
// are equal.
class ModifySettingsAction : public UndoAction
{
public:
    ModifySettingsAction(const AttributeVector& before, const AttributeVector& after);
    ~ModifySettingsAction() override;

    bool Undo() override;
    bool Redo() override;

    const AttributeDiffList& GetDiffs() const { return m_Diffs; }

private:
    AttributeDiffList m_Diffs;
};

} // namespace qev

#endif
