#ifndef KEYBOARDEDITORCMD_H
#define KEYBOARDEDITORCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{
class KeyboardEditorDialog;

// The command behind the keyboard editor's buttons and file dialogs: it
// hands its action code to the keyboard editor dialog, which it borrows.
class KeyboardEditorCmd : public CGUICommand
{
public:
    enum Action_t
    {
        ASK_FOR_NEW = 0,
        NEW_LAYOUT = 1,
        ASK_FOR_LOAD = 2,
        LOAD_LAYOUT = 3,
        ASK_FOR_SAVE = 4,
        SAVE_LAYOUT = 5,
        ASK_FOR_SAVE_AS = 6,
        SAVE_LAYOUT_AS = 7,
        ADD_ELEMENT = 8,
        REMOVE_ELEMENT = 9,
        APPLY_ELEMENT_CHANGES = 10
    };

    KeyboardEditorCmd(KeyboardEditorDialog* pDialog, const Qo_Int32& iAction);
    ~KeyboardEditorCmd() override;

    void Do() override;

    KeyboardEditorDialog* GetDialog() const { return m_pDialog; }
    Qo_Int32 GetAction() const { return m_iAction; }

private:
    KeyboardEditorDialog* m_pDialog;
    Qo_Int32 m_iAction;
};

} // namespace qev

#endif
