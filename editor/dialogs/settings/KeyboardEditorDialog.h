#ifndef QEV_KEYBOARDEDITORDIALOG_H
#define QEV_KEYBOARDEDITORDIALOG_H

#include "CGUITableModelIndex.h"
#include "Dialog.h"
#include "Qo_Types.h"

namespace qev
{

// The modal dialog that edits on-screen keyboard layouts. So far it is its window frame,
// invisible until shown, and the operations that its buttons run are empty; the controls and
// the layout they edit come with the window's own contents.
class KeyboardEditorDialog : public Dialog
{
public:
    // What a file button asks for before the layout is replaced or written.
    enum FileAction_t
    {
        FILE_ACTION_NEW = 0,
        FILE_ACTION_LOAD = 1,
        FILE_ACTION_SAVE = 2,
        FILE_ACTION_SAVE_AS = 3
    };

    KeyboardEditorDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~KeyboardEditorDialog() override;

    // The operations behind the dialog's buttons and file dialogs, reached
    // through the keyboard editor command. A dialog with other contents
    // replaces them.
    virtual void HandleFileAction(FileAction_t action);
    virtual void NewLayout();
    virtual void LoadLayout();
    virtual void SaveLayout();
    virtual void AddElement();
    virtual void DeleteElement();
    virtual void ApplyAttributes();
    // The tree's selection moved to the row of the model index: its depth (0
    // the layout, then page, row, key and sub-key) and the layout element it
    // holds. The dialog then shows that element.
    virtual void SelectElement(Qo_UInt32 uiLevel, void* pElement, const CGUITableModelIndex& index);
};

} // namespace qev

#endif
