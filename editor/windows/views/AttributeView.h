#ifndef ATTRIBUTEVIEW_H
#define ATTRIBUTEVIEW_H

#include "AttributeTableView.h"
#include "QEVTreeView.h"

namespace qev
{
class AttributeManager;
struct AttributeIndex;

// The tree table of the attribute window over the attribute manager's
// model: per row the group expander, the attribute's name, its value cell
// and the buttons of a repeated entry. Its cells' edits become changes of
// the shown object through the manager, or open the dialog that picks an ID;
// the expanders show and hide the rows of their groups, a nested group
// keeping its own state inside an expanded one. The collapsed flags live in
// the model. The manager is not owned.
class AttributeView : public QEVTreeView, public AttributeTableView
{
public:
    AttributeView(AttributeManager* pManager, CGUICompositeObject* pParent, const float& fX, const float& fY,
                  const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID);
    ~AttributeView() override;

    // The table's own resizing; then the columns' shares (FitColumns).
    void SetWidth(const float& fWidth) override;
    // The table's own handling; then, when the list's structure changed since
    // the rows were built, the rows are built again. Always handled.
    bool DoClick(const float& fX, const float& fY) override;
    // Nothing: the scroll bars keep what they show.
    void GetFocus() override;
    // Delete is swallowed, so that it deletes nothing on the canvas; Tab
    // moves the focus to the next cell that takes it (shift alone: the
    // previous), wrapping at both ends. Other keys are not handled.
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    // A hexadecimal colour's button stays without label: the model's values
    // reach every cell, and that button only opens the picker.
    void OnModelItemChanged(const CGUIViewIndex& index, const CGUIValue& value) override;
    // A cell's new value. An entry that opens a dialog (new, renamed or
    // searched object ID, a resource kind's selector) opens it and the cell
    // keeps its value; an expander shows or hides its group's rows; the
    // overridden neighbours switch through the manager; any other value
    // becomes the record's value, which the object reads back as one undo
    // step. While the manager builds or re-reads its rows only the model
    // takes the value. A row without a record throws AttributeNotFound, an
    // ID name its manager does not know IDNotFoundException.
    void ItemEdited(const CGUIViewIndex& index, const CGUIValue& value) override;

    // Every top-level group's collapsed state applied to its rows; false
    // without shown object, with an empty list (logged) and for a group
    // that never closes.
    bool RefreshAllSubTrees() override;
    // Whether the row after the row is hidden.
    bool IsGroupCollapsed(Qo_UInt32 uiRow) const override;
    // An import, a paste or its undo adds or removes its IDs one by one, and
    // each list names every ID of the kind: a choice made again for a change
    // of its IDs takes the further ones when it is opened, as long as it
    // shows no choice, as a cell made again does. Other cells are made again.
    void TakeIDChange(Qo_UInt32 uiRow) override;
    // The group's rows hidden when it is collapsed; shown when it is
    // expanded, where its nested groups then apply their own states. False
    // for a record that is no group row or a group that never closes.
    bool UpdateGroup(const AttributeIndex& group);

    // The name column keeps its full width while enough of the value column
    // shows beside it; a narrower view takes the difference from the name
    // column, down to a floor, so that the values start inside the view. The
    // value column takes the rest of the view beside the repetition buttons,
    // so that every column stays in view; narrower still, the name column
    // gives up more, the values keeping their buttons in sight.
    void FitColumns();
    // The narrowest view that shows every column at its floor, with the
    // grid lines and the vertical scroll bar.
    float GetMinimumWidth() const;

private:
    // The name column's least width: its header shows whole.
    float SmallestNameWidth() const;
    // Whether an entry of the shown list has repetition buttons.
    bool HasRepetitionButtons() const;

public:

    AttributeManager* GetAttributeManager() const { return m_pManager; }
    // The manager calls it with null when it goes before the view.
    void SetAttributeManager(AttributeManager* pManager) override { m_pManager = pManager; }

private:
    // The cell shows the model's value again.
    void ShowModelValue(const CGUIViewIndex& index);
    // The model's value of the cell; an empty value outside the model.
    CGUIValue ModelValue(const CGUIViewIndex& index) const;
    // The object-ID entries that open a dialog, and a typed name that no
    // object has yet, which opens the new-ID window with it; false for the
    // names of existing IDs.
    bool HandleObjectIDChoice(const CGUIViewIndex& index, const AttributeIndex& attribute, const Qo_String& text);
    // The entry of an ID choice that opens the kind's selector; false for
    // other texts.
    bool HandleSelectorChoice(const CGUIViewIndex& index, const AttributeIndex& attribute, const Qo_String& text);
    // Gives the focus to the next cell from the focused one that takes it.
    void MoveFocus(bool bForward);

    AttributeManager* m_pManager;
};

} // namespace qev

#endif
