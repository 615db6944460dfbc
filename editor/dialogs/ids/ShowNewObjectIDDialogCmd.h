#ifndef SHOWNEWOBJECTIDDIALOGCMD_H
#define SHOWNEWOBJECTIDDIALOGCMD_H

#include "AttributeIndex.h"
#include "CGUICommand.h"

namespace qev
{
class AttributeManager;

// Opens the new-object-ID window for an object-ID attribute, whose new ID is
// to become the attribute's value. The manager is not owned; the attribute
// is a copy. So far it only shows the window: wiring its OK button to the
// attribute comes with the window's contents.
class ShowNewObjectIDDialogCmd : public CGUICommand
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 656;
    static constexpr Qo_Int32 FOCUS_OBJECT_ID = 657;

    ShowNewObjectIDDialogCmd(AttributeManager* pManager, const AttributeIndex& attribute);
    ~ShowNewObjectIDDialogCmd() override;

    // Queues the modal showing of the window.
    void Do() override;

    AttributeManager* GetAttributeManager() const { return m_pManager; }
    const AttributeIndex& GetAttribute() const { return m_Attribute; }

private:
    AttributeManager* m_pManager;
    AttributeIndex m_Attribute;
};
} // namespace qev

#endif
