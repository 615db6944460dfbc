#ifndef WORKSPACECONTROLLER_H
#define WORKSPACECONTROLLER_H

#include "AttributeObserver.h"
#include "CSafeGUIObjectPtr.h"
#include "EditedDialogView.h"
#include "ObjectHandle_t.h"
#include "QEVBaseController.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"
#include "SelectionObserver.h"
#include "UUID_t.h"

#include <memory>

class CGUICompositeObject;
class CGUIObject;

namespace qev
{
class Clipboard;
class SelectionPane;

// The controller of the workspace view, a child of the top controller. It
// decides which object the view shows (the current dialog, or one composite
// of it on its own), lends that object out of its dialog while it is shown
// and gives it back afterwards, keeps the view's parts laid out around it,
// owns the editor's object clipboard and carries out the canvas commands on
// the selection pane's selection, each edit recorded as one undo step.
//
// The view's parts are found by their object IDs; the workspace window
// hands over the dialog parent and the pane when it builds the view. Until
// it has, the controller only keeps track of the shown object and moves
// nothing between parents.
class WorkspaceController : public QEVBaseController,
                            public SelectionObserver,
                            public AttributeObserver,
                            public EditedDialogView
{
public:
    // The parts of the workspace view.
    static constexpr ObjectHandle_t DIALOG_WINDOW_ID = 345;
    static constexpr ObjectHandle_t TITLE_BAR_ID = 343;
    static constexpr ObjectHandle_t SCROLL_VIEW_ID = 72;
    static constexpr ObjectHandle_t DIALOG_PARENT_ID = 71;
    static constexpr ObjectHandle_t SELECTION_PANE_ID = 77;
    static constexpr ObjectHandle_t BACKGROUND_ID = 348;
    static constexpr ObjectHandle_t OVERLAY_IMAGE_ID = 349;
    static constexpr ObjectHandle_t OVERLAY_SWITCH_ID = 350;
    // The rulers take this much of the window's client area above and left
    // of the scroll view.
    static constexpr float RULER_THICKNESS = 24.0f;

    // The alignment codes of AlignObjects, ChangeZOrder, FlipObject and
    // RotateObject are the command codes of WorkspaceControllerCmd.
    WorkspaceController();
    // Deletes the clipboard; the holder and the view belong to the
    // application's object tree.
    ~WorkspaceController() override;

    // Creates the holder under the application object when there is none.
    void Init() override;
    // Empties the project's dialog list and the view, then deletes what the
    // holder still keeps.
    void DeInit() override;

    // A new preview of the current dialog, then the view is laid out anew.
    void SelectionChanged(SelectionSubject* pSubject) override;
    // A new preview, the frames refit and the background follows.
    void OnAttributeChanged(CGUIObject* pObject) override;

    // The object the view shows; null when nothing is shown or the object
    // is gone.
    CGUIObject* GetCurrentDialog() const override { return m_ShownObject.Get(); }
    // Keeps the current dialog while it is not shown; null before Init.
    CGUICompositeObject* GetHolder() const;
    // Logs and throws CGUIException when there is none.
    Clipboard* GetClipboard() const;

    // Set by the workspace window when it builds the view; not owned.
    void SetDialogParent(CGUICompositeObject* pDialogParent) { m_pDialogParent = pDialogParent; }
    CGUICompositeObject* GetDialogParent() const { return m_pDialogParent; }
    void SetSelectionPane(SelectionPane* pPane) { m_pSelectionPane = pPane; }
    SelectionPane* GetSelectionPane() const { return m_pSelectionPane; }

    // Shows the current dialog of the dialog list, or a composite inside it
    // on its own (placed at (0, 0)), or nothing (null; a lent object is not
    // given back, see ReleaseShownObject). With bSelect the new object is
    // selected, or the object shown before when it lies inside the new one.
    // False, changing nothing, when the object is shown already; false when
    // it is neither the current dialog nor inside it. A missing part of a
    // built view is logged and thrown by its lookup.
    bool SetCurrentDialog(CGUIObject* pObject, bool bSelect) override;
    // A composite lent out of the current dialog goes back to its place
    // there and the dialog becomes the shown object, showing nothing new.
    void ReleaseShownObject();
    // Keeps the shown object's UUID across a rebuild of the dialog, and
    // shows the composite with that UUID again afterwards when it exists.
    void RememberShownObject() override;
    void RestoreShownObject() override;

    // Sizes the scroll view's containers, the dialog parent and the pane to
    // the shown object; the scroll positions stay.
    void LayoutView() override;
    // The background and the overlay image cover the shown object.
    void UpdateBackground();
    // The window title names the current dialog and the shown composite.
    void UpdateTitle();
    // The pane's frames refit to their objects; nothing without a pane.
    void RefreshSelectionPane();

    // The canvas commands. Each does nothing without a selection pane, and
    // each that changes the dialog records one undo step.
    void Copy();
    void Cut();
    // Adds the clipboard's objects to the current dialog, or to the
    // selected composite (the selected object's parent for a plain one),
    // the last one first, and selects them. A pasted object whose ID the
    // target holds already keeps it, gets a new automatic one or none, as
    // the object ID manager's generation mode says; an object the target
    // refuses is dropped with a message box.
    void Paste();
    // A copy of the one selected object 10 pixels right and below it, in
    // the same parent, selected alone.
    void DuplicateControl();
    // Codes 4 to 9 align edges or centres (to the parent for one object),
    // 10 unifies sizes, 11 and 12 distribute; the first selected object is
    // the reference.
    void AlignObjects(int iCode);
    // Codes 13 to 16 on the object the attribute model shows: to the front,
    // to the back, one step up, one step down.
    void ChangeZOrder(int iCode);
    // The one selected object takes the size of the image of its first
    // image attribute.
    void ResizeToOriginalSize();
    // Two or more objects of one parent go into a new composite at their
    // bounding box (object ID 0), or out of their common composite, without
    // moving on screen; a composite emptied and without object ID goes.
    void GroupObjects();
    void UngroupObjects();
    // Codes 20 and 21 mirror, 22 and 23 turn by 90 and 270 degrees, the
    // composite that the attribute model shows.
    void FlipObject(int iCode);
    void RotateObject(int iCode);
    // While on, clicks go to the dialog's controls and nothing is selected.
    void TogglePassThrough();

private:
    // The current dialog of the project's dialog list; null without one.
    CGUIObject* ListedDialog() const;
    // The workspace view has been built.
    bool HasView() const { return m_pDialogParent != nullptr; }
    // A lent object goes back to its former parent, at its former index and
    // position.
    void GiveBackShownObject();
    // The selection pane's selection in selection order; empty without pane.
    const Qo_TListDoubleLinked<CGUIObject*>& Selection() const;
    // The object the attribute model shows; null without one.
    CGUIObject* AttributeObject() const;
    // For a code of the pair that begins with the first code: whether the
    // command runs (a pane and an attribute object exist), and the attribute
    // object when it is a composite, which alone changes.
    CGUICompositeObject* LayoutCommandTarget(int iCode, int iFirstCode, bool& bRuns) const;
    // Lets the current dialog's preview show its new state.
    void UpdatePreview() const;
    // One undo step for the change just made to the current dialog by the
    // command of the code, which names it in the project history.
    static void RecordUndoStep(int iCode);

    CGUICompositeObject* m_pDialogParent;
    SelectionPane* m_pSelectionPane;
    CSafeGUIObjectPtr m_ShownObject;
    CSafeGUIObjectPtr m_FormerParent;
    Qo_UInt32 m_uiFormerIndex;
    // Safe, since the application deletes its children at shut-down.
    CSafeGUIObjectPtr m_Holder;
    float m_fSavedX;
    float m_fSavedY;
    float m_fSavedWidth;
    float m_fSavedHeight;
    std::unique_ptr<Clipboard> m_pClipboard;
    UUID_t m_RememberedUUID;
};

} // namespace qev

#endif
