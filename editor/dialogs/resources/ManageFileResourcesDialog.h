#ifndef QEV_MANAGEFILERESOURCESDIALOG_H
#define QEV_MANAGEFILERESOURCESDIALOG_H

#include "CGUICommand.h"
#include "CGUIObserver.h"
#include "Dialog.h"
#include "NSmartPtrSharedPtr.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"
#include "ResourceDialogAccess.h"

#include <memory>
#include <utility>
#include <vector>

class CGUICompositeObject;
class CGUIListBox;

namespace qev
{
class FilterResourcesObserver;
class IDManager;
class ManageResourcesListBox;

// What the management dialogs of the file resources without previews
// (fonts, sounds, general resources) share: the set row, the filter, the
// list of the kind's standard entries and the active set's resources, the
// new, remove and change buttons and OK and Cancel; the list's refresh, the
// buttons' graying, the filter, the removal of the selection and the two
// modes in which the show commands open the dialog (managing: no OK, Cancel
// closes, a double click opens the change dialog; selecting: OK picks the
// selected entry for an attribute, a double click presses it). Each kind
// gives its object IDs and texts and reaches its own ID manager. The skinned
// controls are made when the window is first needed. GUI thread only.
class ManageFileResourcesDialog : public Dialog, public CGUIObserver
{
public:
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

    // One kind's object IDs, texts and numbers.
    struct Layout_t
    {
        ObjectHandle_t setCombo;
        ObjectHandle_t setsButton;
        ObjectHandle_t list;
        ObjectHandle_t newButton;
        ObjectHandle_t removeButton;
        ObjectHandle_t changeButton;
        ObjectHandle_t okButton;
        ObjectHandle_t cancelButton;
        // The play button of the top row; 0 for a kind without one.
        ObjectHandle_t playButton;
        // The new-ID dialog that the new button and the Insert key open.
        Qo_Int32 newDialog;
        Qo_Int32 titleText;
        Qo_Int32 setLabelText;
        Qo_Int32 filterLabelText;
        Qo_Int32 newText;
        Qo_Int32 removeText;
        Qo_Int32 changeText;
        Qo_Int32 removeTitleText;
        Qo_Int32 removeQuestionText;
        float fLabelWidth;
        float fMinHeight;
        // The name under which a missing list is told.
        const char* pListName;
        const char* pHelpPath;
        // The kind's standard entries run from this ID up to 0.
        int firstStandardID;
        // The kind's lowest ID: it stands for no entry to select.
        int noEntryID;
        // Whether a removal takes the removed entries out of the list at
        // once (else they stay until the next rebuild).
        bool bRemovesEntries;
    };
    // One entry of the active set: the ID name and its marked-as-used flag.
    using Entry_t = std::pair<Qo_String, bool>;

    // The window only; the filter observer is the dialog's, for its life.
    ManageFileResourcesDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                              const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID,
                              const Layout_t& layout, std::unique_ptr<FilterResourcesObserver> pFilter);
    ~ManageFileResourcesDialog() override;

    // Every control, made once.
    void BuildControls();
    // The list rebuilt without a selection, then the set combo.
    void OnShow() override;

    // Rebuilt (or, when it holds entries and no rebuild is asked, each
    // entry's marked flag read again); the entry of the ID is selected from
    // the command queue when it is listed.
    void UpdateList(bool bRebuild, int iIDToSelect);
    // The kind's set names with the active set selected.
    void UpdateSetCombo();
    // The list's selection changed: change (and play) are offered for one
    // project entry, remove for any project entries. A name the kind does
    // not know (an entry left over from a removal) counts as standard.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIObject* pObject) override;

    // Shows the entries whose ID name or file path holds the text (in any
    // case) and hides the others; the first entry shown is selected.
    void FilterList(CGUIListBox* pList, const Qo_String& filter);
    // Removes the selected project resources; a standard one among them is
    // kept and told in a box, else the list is rebuilt. A removed
    // resource's file goes only when it is the project's own (see
    // RemovedResourceFile); the command's name leads its log lines.
    void RemoveSelected(const char* pCommandName);
    // The first selected entry's name and ID, for the change dialog; false
    // without one, and false with a box for a standard entry.
    bool TakeEntryToChange(Qo_String& name, int& id);

    // The modes, set before each showing.
    void PrepareManaging();
    // The select button closes the dialog and then runs the command that
    // applies the selection; the entry of the ID is selected.
    void PrepareSelecting(Command_t pApplySelection, int iIDToSelect);

    // Fills the kind's change dialog (its Fill(name, id)) for the entry
    // selected first in the management dialog; false without one, and false
    // with a box for a standard entry.
    template <typename Change_t>
    static bool OpenChangeDialog(Qo_Int32 manageDialogID, Qo_Int32 changeDialogID)
    {
        auto* pManage = ResourceDialogAccess::FindBuiltDialog<ManageFileResourcesDialog>(manageDialogID);
        auto* pChange = ResourceDialogAccess::FindBuiltDialog<Change_t>(changeDialogID);
        Qo_String name;
        int id = 0;
        if (pManage == nullptr || pChange == nullptr || !pManage->TakeEntryToChange(name, id))
            return false;
        pChange->Fill(name, id);
        return true;
    }

    ManageResourcesListBox* GetList() const { return m_pList; }
    const Layout_t& GetLayout() const { return m_Layout; }

protected:
    // --- what each kind gives -------------------------------------------------

    // Null without an open project's workspace.
    virtual IDManager* FindManager() const = 0;
    // The active set's resources in ID-name order.
    virtual void GetActiveSetEntries(std::vector<Entry_t>& entries) = 0;
    // The active set's marked flag of a project resource.
    virtual bool IsMarkedAsUsed(int id) = 0;
    // The path the framework holds for the ID.
    virtual Qo_String GetRegisteredPath(int id) = 0;
    // The active set's file of a project resource.
    virtual Qo_String GetRecordFileName(int id) = 0;
    // Removes the project resource; false (logged by the manager) when it
    // is refused.
    virtual bool RemoveResource(const Qo_String& name) = 0;
    // Deletes the file of a removed resource where that is safe.
    virtual void DeleteRemovedFile(const Qo_String& path, const char* pCommandName) = 0;
    // The command that opens the kind's change dialog.
    virtual Command_t CreateShowChangeWindowCmd() = 0;
    // The command that removes the selection after the question.
    virtual Command_t CreateRemoveCmd() = 0;
    // Run after the dialog was closed by OK, Cancel or select; none here.
    virtual Command_t CreateCloseFollowUp() { return Command_t(); }
    // The command of the top row's play button.
    virtual Command_t CreatePlayCmd() { return Command_t(); }

    // The entries of an ID manager of resource sets.
    template <typename Manager_t>
    static void CollectEntries(Manager_t& manager, std::vector<Entry_t>& entries)
    {
        for (const auto& record : manager.GetPropertyMap(manager.GetActiveSetName()))
            entries.emplace_back(record.first, record.second.IsMarkedAsUsed());
    }

private:
    // The closing command of OK and Cancel: hides the dialog, then the
    // kind's follow-up.
    Command_t CreateCloseCmd();
    Command_t CreateRemoveQuestion();
    // The object of the window, of the class; a missing one is told under
    // the name and thrown.
    CGUIObject* Control(ObjectHandle_t id, const char* pName) const;

    Layout_t m_Layout;
    std::unique_ptr<FilterResourcesObserver> m_pFilter;
    ManageResourcesListBox* m_pList;
};

} // namespace qev

#endif
