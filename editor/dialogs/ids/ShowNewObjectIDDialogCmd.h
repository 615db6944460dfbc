#ifndef SHOWNEWOBJECTIDDIALOGCMD_H
#define SHOWNEWOBJECTIDDIALOGCMD_H

#include "AttributeIndex.h"
#include "CGUICommand.h"
#include "Qo_String.h"
#include "ObjectHandle_t.h"

namespace qev
{
class AttributeManager;

// Opens the new-object-ID window for an object-ID attribute, whose new ID is
// to become the attribute's value: the window's OK button gets an apply
// command for the attribute. The manager is not owned; the attribute is a
// copy.
class ShowNewObjectIDDialogCmd : public CGUICommand
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 656;
    static constexpr Qo_Int32 FOCUS_OBJECT_ID = 657;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 658;

    // The window's name field shows the proposed name; without one it keeps
    // the text it had.
    ShowNewObjectIDDialogCmd(AttributeManager* pManager, const AttributeIndex& attribute,
                             const Qo_String& proposedName = Qo_String());
    ~ShowNewObjectIDDialogCmd() override;

    // Wires OK, then queues the modal showing of the window. A missing OK
    // button is logged and thrown.
    void Do() override;

    AttributeManager* GetAttributeManager() const { return m_pManager; }
    const AttributeIndex& GetAttribute() const { return m_Attribute; }

private:
    AttributeManager* m_pManager;
    AttributeIndex m_Attribute;
    Qo_String m_ProposedName;
};
} // namespace qev

#endif
