#ifndef QEV_MANAGEPROPERTIESDIALOG_H
#define QEV_MANAGEPROPERTIESDIALOG_H

#include "CGUICommand.h"
#include "Dialog.h"
#include "NSmartPtrSharedPtr.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"

#include <memory>

namespace qev
{
class ManagePropsFilterObserver;
class PropertyIDManager;
class PropertyView;

// The modal dialog that lists the project's properties (name, type and
// value per row, the standard ones first) with the set row and the filter,
// and creates, changes and removes them. It has the two modes of the
// resource managers, which the show commands set before each showing:
// managing (no OK, Cancel closes, a double click on a row opens the change
// dialog) and selecting (OK writes the row picked into an attribute, a
// double click presses it). The controls are made when the window is first
// needed with a project's workspace. GUI thread only.
class ManagePropertiesDialog : public Dialog
{
public:
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

    static constexpr ObjectHandle_t DIALOG_ID = 645;
    static constexpr ObjectHandle_t SET_COMBO = 646;
    static constexpr ObjectHandle_t SETS_BUTTON = 647;
    static constexpr ObjectHandle_t TABLE = 655;
    static constexpr ObjectHandle_t NEW_BUTTON = 652;
    static constexpr ObjectHandle_t CHANGE_BUTTON = 651;
    static constexpr ObjectHandle_t REMOVE_BUTTON = 650;
    static constexpr ObjectHandle_t OK_BUTTON = 653;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 654;
    // No row carries it: the table's rebuild then selects nothing.
    static constexpr int NO_PROPERTY = -19;

    // The window only; the filter observer is the dialog's, for its life.
    ManagePropertiesDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManagePropertiesDialog() override;

    // Every control, made once; nothing without a workspace.
    void BuildControls();
    // The table rebuilt without a selection, then the set combo.
    void OnShow() override;

    // Rebuilds the table from the active set, keeping its scroll position,
    // with nothing selected (the remove and change buttons grayed out);
    // the row of the property ID is then selected from the command queue.
    // A filter typed before stays in force. Nothing before the controls
    // are made; a table gone from the made window is logged and thrown.
    void UpdateTable(int iIDToSelect);
    // The property set names with the active set selected.
    void UpdateSetCombo();
    // Shows the rows whose property name holds the text (in any case) and
    // hides the others; an empty text shows all.
    void FilterTable(const Qo_String& filter);

    // The modes, set before each showing.
    void PrepareManaging();
    // OK closes the dialog and then runs the command that applies the
    // selection; the row of the ID is selected.
    void PrepareSelecting(Command_t pApplySelection, int iIDToSelect);

    // Null before the controls are made (or when the table is gone).
    PropertyView* GetTable() const;
    // Null without an open project's workspace.
    static PropertyIDManager* FindManager();

private:
    // The object of the window; a missing one is told under the name and
    // thrown.
    CGUIObject* Control(ObjectHandle_t id, const char* pName) const;
    Command_t CreateRemoveQuestion() const;

    std::unique_ptr<ManagePropsFilterObserver> m_pFilter;
    bool m_bBuilt;
};

} // namespace qev

#endif
