#ifndef REMOVEDIALOGACTION_H
#define REMOVEDIALOGACTION_H

#include "DialogUndoAction.h"
#include "ObjectHandle_t.h"

namespace qev
{

// A dialog removed from the project. Built right after the removal and the
// showing of the next dialog, before anything else stores the dialog state:
// the undo manager's dialog state still holds the removed dialog's records,
// which the action keeps. With the settings snapshot taken before the
// removal it keeps the settings' differences as well.
class RemoveDialogAction : public DialogUndoAction
{
public:
    RemoveDialogAction(const Qo_String& name, float fWidth, float fHeight, ObjectHandle_t objectID,
                       const Qo_String& nextName, const AttributeVector& settingsBefore);
    ~RemoveDialogAction() override;

    // Adds the dialog again with its object ID and lets it read every
    // attribute and object it had. False when it cannot be shown.
    bool Undo() override;
    // Removes it again and shows the dialog shown after the removal, or
    // none.
    bool Redo() override;

    const AttributeVector& GetRecords() const { return m_Records; }

private:
    float m_fWidth;
    float m_fHeight;
    ObjectHandle_t m_ObjectID;
    AttributeVector m_Records;
    Qo_String m_NextName;
    AttributeDiffList m_SettingsDiffs;
};

} // namespace qev

#endif
