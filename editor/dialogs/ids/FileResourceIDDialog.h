#ifndef QEV_FILERESOURCEIDDIALOG_H
#define QEV_FILERESOURCEIDDIALOG_H

#include "ControlHelpers.h"
#include "Dialog.h"
#include "ObjectHandle_t.h"
#include "QEVFileDialog.h"
#include "Qo_String.h"
#include "Qo_Types.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

#include <vector>

class CGUICompositeObject;

namespace qev
{

// What the dialogs that add or change a font, a sound or a general resource
// share: the file row with the chooser's button, the ID row (a new dialog)
// or the current and the new name (a change dialog, whose current name
// cannot be edited), the kind's rows with the permanent and the
// marked-as-used box, and OK and Cancel. A new dialog's chooser starts in
// the kind's folder of the project open when it is shown; a change
// dialog's starts where its file field points. What was entered stays
// until the next use; a change dialog is filled for one resource before it
// is shown. The controls are made when the window is first needed.
class FileResourceIDDialog : public Dialog
{
public:
    struct Layout_t
    {
        ObjectHandle_t fileField;
        ObjectHandle_t chooserButton;
        // The ID names (new dialog) or the new name (change dialog).
        ObjectHandle_t idField;
        // The current name; 0 for a new dialog.
        ObjectHandle_t oldIDField;
        ObjectHandle_t permanentBox;
        ObjectHandle_t markedBox;
        ObjectHandle_t okButton;
        ObjectHandle_t cancelButton;
        Qo_Int32 titleText;
        Qo_Int32 fileText;
        float fFieldWidth;
        // The workspace's folder kind of the kind's files.
        int folderKind;
        // What the ID names made of chosen files begin with.
        const char* pPrefix;
        // The label of the current name's row of a change dialog.
        Qo_Int32 oldIDText = 613;
    };

    FileResourceIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID, const Layout_t& layout);
    ~FileResourceIDDialog() override;

    // Every control, made once.
    void BuildControls();
    // A new dialog gets a new file chooser for the kind's folder.
    void OnShow() override;
    // A change dialog's fields for the project resource: its registered
    // file and permanent flag, its active-set marked flag, the kind's own
    // fields, and its name in both ID fields.
    void Fill(const Qo_String& name, int id);

    const Layout_t& GetLayout() const { return m_Layout; }

protected:
    // --- what each kind gives -------------------------------------------------

    virtual std::vector<QEVFileDialog::FileType_t> FileTypes() const = 0;
    // The kind's rows from the given y; they hold the two boxes (made with
    // CreateFlagBoxes). By default the boxes alone, at x 10.
    virtual void CreateKindRows(CGUICompositeObject* pClient, float fY);
    virtual ControlHelpers::Command_t CreateOkCmd() = 0;
    // By default it hides the dialog.
    virtual ControlHelpers::Command_t CreateCancelCmd();
    // The Tab order of the kind.
    virtual std::vector<ObjectHandle_t> FocusOrder() const = 0;
    // The chooser of a new dialog keeps the file list's own selection mode
    // unless the kind forces single selection.
    virtual bool IsChoosingOneFile() const { return true; }
    // The framework's path and permanent flag of the ID, and the active
    // set's marked flag of the name.
    virtual Qo_String GetRegisteredPath(int id) const = 0;
    virtual bool IsRegisteredPermanent(int id) const = 0;
    virtual bool IsMarkedAsUsed(const Qo_String& name) const = 0;
    // The kind's own fields of a change dialog.
    virtual void FillKindFields(CGUICompositeObject& /*window*/, const Qo_String& /*name*/, int /*id*/) {}

    // The permanent and the marked box from x; the x right of them.
    float CreateFlagBoxes(CGUICompositeObject* pClient, float fX, float fY);

    // Whether the active set of the workspace's manager of a kind marks the
    // name as used; false without the workspace or the name.
    template <typename Manager_t>
    static bool IsMarkedInActiveSet(Manager_t* (Workspace::*getManager)() const, const Qo_String& name)
    {
        Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
        Manager_t* pManager = pWorkspace != nullptr ? (pWorkspace->*getManager)() : nullptr;
        return pManager != nullptr && pManager->HasName(name) && pManager->GetIDProperties(name).IsMarkedAsUsed();
    }

private:
    ControlHelpers::Command_t CreateChooser(const Qo_String& startFolder, bool bSingleSelection) const;

    Layout_t m_Layout;
};

} // namespace qev

#endif
