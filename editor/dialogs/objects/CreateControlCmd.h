#ifndef QEV_CREATECONTROLCMD_H
#define QEV_CREATECONTROLCMD_H

#include "CGUICommand.h"
#include "CSafeGUIObjectPtr.h"
#include "Qo_String.h"

#include <memory>

class CGUICompositeObject;
class CGUIObject;

namespace qev
{

class MemFile;

// Inserts a new control, read from a control template, into the dialog that
// is being edited: the control gets an automatic object ID and new UUIDs,
// becomes the selection and is one undo step. A click on a catalogue entry
// lets the hierarchy choose the parent; a drop names the composite under the
// pointer, which takes the control at the pointer. A template that cannot be
// read, a parent that refuses the control and a missing edited dialog each
// end in an error box and leave the dialog as it was.
class CreateControlCmd : public CGUICommand
{
public:
    // The message texts of the error box.
    static constexpr int ERROR_TITLE_TEXT = 750;
    static constexpr int REFUSED_TEXT = 766;
    static constexpr int UNREADABLE_TEXT = 767;
    static constexpr int NO_DIALOG_TEXT = 768;

    // The template's name (for messages) and the memory file that holds the
    // streamed prototype; the file is shared with the controls window.
    CreateControlCmd(const Qo_String& templateName, std::shared_ptr<MemFile> pTemplateFile);
    ~CreateControlCmd() override;

    // Nothing while no project is open. The drop target is cleared at the
    // end, whatever happened.
    void Do() override;

    // The composite a drop chose; a target that goes before Do is as none.
    void SetDropTarget(CGUICompositeObject* pTarget);
    CGUICompositeObject* GetDropTarget() const;

    const Qo_String& GetTemplateName() const { return m_TemplateName; }
    MemFile* GetTemplateFile() const { return m_pTemplateFile.get(); }

private:
    // A new object tree from the template, read from its start; null when
    // there is no file or nothing could be read.
    CGUIObject* LoadTemplate() const;
    // Places, inserts and records the loaded control; throws when the
    // hierarchy takes it nowhere, the control then being deleted.
    void InsertControl(CGUIObject* pControl, CGUICompositeObject* pTarget) const;

    Qo_String m_TemplateName;
    std::shared_ptr<MemFile> m_pTemplateFile;
    CSafeGUIObjectPtr m_DropTarget;
};

} // namespace qev

#endif
