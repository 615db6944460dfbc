#ifndef DIALOGLISTCONTROLLER_H
#define DIALOGLISTCONTROLLER_H

#include "CSafeGUIObjectPtr.h"
#include "EditedDialogList.h"
#include "ImageResource_t.h"
#include "ObjectHandle_t.h"
#include "QEVBaseController.h"
#include "Qo_String.h"

#include <memory>
#include <vector>

class CGUICompositeObject;
class CGUIObject;
class CGUIScrollView;
class CGUITableModel;
class CGUITableView;

namespace qev
{

class ProjectStateObserver;

// The controller of the project's dialog list, a child of the top
// controller. It loads the list and its dialogs into the open project's
// dialog list, adds, removes, renames and shows dialogs (the workspace
// controller is told which one is shown) and keeps the names of the shown
// and the start dialog; it switches, resizes and removes the shown dialog
// for the user and records those steps for undo. It keeps the dialog list
// window's table of names (a model with one row per dialog in list order:
// the start marker and the name) and its thumbnails (one entry per dialog
// in the thumbnail view's radio group) in step with the list.
class DialogListController : public QEVBaseController, public EditedDialogList
{
public:
    // The model's columns.
    static constexpr unsigned START_COLUMN = 0;
    static constexpr unsigned NAME_COLUMN = 1;
    // The start dialog's marker in the start column.
    static constexpr ImageResource_t START_MARKER_IMAGE = 540;
    // The toggle button of the dialog list window and the first of its
    // images while the names or the thumbnails are shown.
    static constexpr ObjectHandle_t TOGGLE_BUTTON_ID = 376;
    static constexpr ImageResource_t SHOW_THUMBNAILS_IMAGES = 544;
    static constexpr ImageResource_t SHOW_NAMES_IMAGES = 549;
    // A thumbnail's size.
    static constexpr float THUMBNAIL_WIDTH = 90.0f;
    static constexpr float THUMBNAIL_HEIGHT = 110.0f;

    // Makes the table model with its columns "Start" and "Name".
    DialogListController();
    ~DialogListController() override;

    // The editor application's controller; null outside the editor.
    static DialogListController* Find();

    // The loaded dialog of the open project's list that is shown; null when
    // none is shown.
    CGUIObject* GetCurrentDialog() const override;
    const Qo_String& GetCurrentDialogName() const override { return m_CurrentDialogName; }
    const Qo_String& GetStartDialogName() const override { return m_StartDialogName; }
    Qo_String GetStartDialog() const override { return m_StartDialogName; }
    // Forward to the open project's dialog list, in list order.
    unsigned GetNumberOfDialogs() const;
    Qo_String GetDialogName(unsigned index) const;

    // Empties the project's dialog list at shut-down.
    void DeInit() override;

    // Reads the list file of the folder; the number of listed dialogs, 0
    // when the list could not be read (logged).
    unsigned LoadDialogs(const Qo_String& folder, const Qo_String& fileName) override;
    // Loads the next listed dialog and gives its name; true once none is
    // left.
    bool LoadNextDialog(Qo_String& loadingName) override;

    // Lists and shows the dialog: the given object (owned from then on), or
    // without one an empty dialog of that size and object ID (0: a generated
    // one). The first dialog of the list sets the active export
    // configuration's screen size and becomes the start dialog; every
    // configuration exports the new dialog. A listed name gives a message
    // box, a dialog still shown a log line; both return false and change
    // nothing. Not to be shown, it is listed beside the shown dialog, which
    // stays, and waits where a closed dialog does.
    bool AddDialog(const Qo_String& name, float fWidth, float fHeight, ObjectHandle_t objectID,
                   CGUICompositeObject* pDialog = nullptr, bool bShow = true) override;
    // Shows the listed dialog. A dialog still shown is logged and nothing
    // happens; a name without a loaded dialog gives a message box.
    void ShowDialog(const Qo_String& name) override;
    // Shows no dialog.
    void CloseCurrentDialog() override;
    // Stores the shown dialog's state for undo, closes it and shows the
    // named one; a switch between two dialogs is recorded.
    void SwitchToDialog(const Qo_String& name);
    // The next or previous listed dialog, wrapping round; without a shown
    // dialog next is the second (the only one of a single dialog) and
    // previous the last. An empty list does nothing.
    void ShowNextDialog();
    void ShowPreviousDialog();
    // Writes the shown dialog into its memory file; logged on failure.
    void UpdateCurrentDialog() override;
    // Closes the shown dialog and removes the named one from the list (its
    // file goes at the next save); a removed start dialog hands its role to
    // the first remaining dialog, and the export configurations no longer
    // list it. False, logged, for an unknown name.
    bool RemoveDialog(const Qo_String& name) override;
    // The dialog's list index afterwards; the old index when refused (an
    // unknown old name, a listed new name or a file of the new name in the
    // project folder). Export configurations starting with the old name
    // start with the new one.
    int RenameDialog(const Qo_String& oldName, const Qo_String& newName) override;
    // Removes the shown dialog, shows the first remaining one and records
    // the removal.
    void RemoveCurrentDialog();
    // Gives the shown dialog the new size; a dialog without layouter scales
    // its children with it. Recorded; the same size does nothing.
    void ResizeCurrentDialog(float fWidth, float fHeight);

    // The new-dialog window's and the resize window's confirmations: their
    // fields are checked, refusals are message boxes that leave the window
    // open; a window whose fields are missing does nothing.
    void CreateDialogFromNewDialogWindow();
    void ResizeFromResizeWindow();
    // Stores the name and makes it the active export configuration's start
    // dialog; nothing for the same name again or an empty list.
    void SetStartDialog(const Qo_String& name) override;

    // Told of every change to the list; registered once, not owned.
    void AddObserver(ProjectStateObserver* pObserver);
    // The dialog list window's selection changed without a switch.
    void NotifyDialogSelected();
    void NotifyNoDialogSelected();
    // Empties the dialog list, the table and the thumbnails.
    void Reset() override;

    // --- the dialog list window's views -----------------------------------

    // The view shows the table model from now on; not owned.
    void SetTextView(CGUITableView* pView);
    CGUITableView* GetTextView() const;
    // The view's scrolled container holds the thumbnails; not owned. One
    // entry per listed dialog is made when it holds none.
    void SetThumbView(CGUIScrollView* pView);
    CGUIScrollView* GetThumbView() const;
    CGUITableModel* GetTableModel() const { return m_pTableModel.get(); }
    // Appends a thumbnail and relabels them all.
    void AddThumbnail(const Qo_String& name);
    // The thumbnail at each index names the dialog at that index.
    void RelabelThumbnails();
    // Selects the thumbnail at the dialog's list index.
    void SelectThumbnail(const Qo_String& name);
    // Shows the names or the thumbnails, whichever is hidden, and gives the
    // toggle button the images of the other choice.
    void ToggleViews();

private:
    // The thumbnails' container; null without a thumbnail view.
    CGUICompositeObject* ThumbnailContainer() const;
    // Re-arranges the thumbnails and repaints them.
    void ArrangeThumbnails() const;
    // Inserts the row of the dialog at the index.
    void InsertNameRow(unsigned index, const Qo_String& name);
    // The name cell of the row becomes the only selected cell.
    void SelectNameRow(int index);
    // The first thumbnail, or all of them, go.
    void DeleteFirstThumbnail();
    void DeleteAllThumbnails();
    // The start column marks the start dialog's row.
    void MarkStartRow();
    void NotifyProjectModified();
    // The listed dialog at the offset from the shown one, wrapping round.
    void ShowDialogAtOffset(bool bNext);

    std::unique_ptr<CGUITableModel> m_pTableModel;
    CSafeGUIObjectPtr m_TextView;
    CSafeGUIObjectPtr m_ThumbView;
    std::vector<ProjectStateObserver*> m_Observers;
    Qo_String m_CurrentDialogName;
    Qo_String m_StartDialogName;
};

} // namespace qev

#endif
