#ifndef UNDOACTION_H
#define UNDOACTION_H

#include "AttributeDiff.h"
#include "AttributeRecord.h"
#include "Qo_String.h"
#include "Qo_Types.h"
#include "UUID_t.h"

namespace qev
{

class Workspace;

// One change of the project, recorded after it was made, with what it takes
// to take it back and to make it again. The undo manager owns every action
// it keeps.
class UndoAction
{
public:
    UndoAction(const UndoAction&) = delete;
    UndoAction& operator=(const UndoAction&) = delete;
    virtual ~UndoAction();

    // False when the action's own step failed; the history moves all the
    // same.
    virtual bool Undo() = 0;
    virtual bool Redo() = 0;

    // The text of the action's row in the undo list.
    Qo_String GetDescription() const { return m_Description; }
    // An action that does not modify the project (switching or zooming the
    // shown dialog) keeps the saved state intact.
    bool ModifiesProject() const { return m_bModifiesProject; }
    // An action that changes nothing is not kept.
    bool HasEffect() const { return m_bHasEffect; }

    // The attribute records of the open project's settings as they are now;
    // empty without a project model.
    static AttributeVector TakeSettingsSnapshot();

protected:
    UndoAction() = default;

    // The row of the project history: the editor's text that says what was
    // done, ": " and what it was done to.
    static Qo_String Describe(Qo_Int32 iTextID, const Qo_String& what);
    // Without a name of what it was done to, only what was done.
    static Qo_String Describe(const Qo_String& done, const Qo_String& what);
    // The name the project history gives the object of the current dialog
    // with the UUID: its object ID name, else its class; empty without it.
    static Qo_String NameOfObject(const UUID_t& uuid);
    // The editor's workspace; null without.
    static Workspace* FindWorkspace();
    // Brings the records to the other side of the settings differences and
    // lets the settings read them back.
    static void RestoreSettings(AttributeVector records, const AttributeDiffList& diffs, bool bUndo);

    bool m_bModifiesProject = false;
    Qo_String m_Description;
    bool m_bHasEffect = true;
};

} // namespace qev

#endif
