#ifndef ADDDIALOGACTION_H
#define ADDDIALOGACTION_H

#include "DialogUndoAction.h"
#include "ObjectHandle_t.h"
#include "UUID_t.h"

namespace qev
{

// A dialog added to the project and shown. Built right after the add, with
// the settings snapshot taken before it: the action keeps the settings'
// differences, and the new dialog's object ID and UUID, so that a redo gives
// back the very dialog that the later steps of the history name.
class AddDialogAction : public DialogUndoAction
{
public:
    AddDialogAction(const Qo_String& previousName, const Qo_String& name, float fWidth, float fHeight,
                    ObjectHandle_t objectID, const AttributeVector& settingsBefore);
    ~AddDialogAction() override;

    // Removes the dialog and shows the one shown before.
    bool Undo() override;
    // Adds an empty dialog of the same size, object ID and UUID again.
    bool Redo() override;

private:
    Qo_String m_PreviousName;
    float m_fWidth;
    float m_fHeight;
    ObjectHandle_t m_ObjectID;
    UUID_t m_UUID;
    AttributeDiffList m_SettingsDiffs;
};

} // namespace qev

#endif
