#ifndef LISTROWHELPERS_H
#define LISTROWHELPERS_H

#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

class CGUIComboBox;
class CGUICompositeObject;
class CGUIListBox;
class CGUIListItem;

// The rows of list boxes and the items of combo boxes in the editor's skin:
// font 4 and the list text colours, bound to global colour properties. The
// model fills the lists it keeps (the undo history, the export's start sets)
// with them; ControlHelpers makes the rest of the editor's controls. GUI
// thread only.
class ListRowHelpers
{
public:
    // Rows are this high and their text starts this far in.
    static constexpr float LIST_ITEM_HEIGHT = 16.0f;
    static constexpr float LIST_ITEM_TEXT_X = 5.0f;
    // Combo-box items are inset by this on the left and by twice it in width.
    static constexpr float COMBO_ITEM_INSET = 4.0f;
    // The background of a selected row.
    static constexpr Qo_UInt32 LIST_SELECTION_COLOR = 0xFF363636u;

    ListRowHelpers() = delete;

    // One skinned item at the end of the list; nothing for a null combo box
    // or one without list or without the list's vertical scroll bar.
    static void AddComboBoxItem(CGUIComboBox* pComboBox, const Qo_String& text);
    // Replaces the items by the sequence and selects the last element equal
    // to the selected one; no selection when none is.
    static void FillComboBox(CGUIComboBox* pComboBox, const std::vector<Qo_String>& texts,
                             const Qo_String& selected);
    static void FillComboBox(CGUIComboBox* pComboBox, const std::vector<Qo_Int32>& textIDs, Qo_Int32 iSelectedID);
    // The combo box found by ID in the parent's subtree; a missing one is
    // logged and thrown as CGUIException.
    static void FillComboBoxByID(CGUICompositeObject* pParent, ObjectHandle_t objectID,
                                 const std::vector<Qo_String>& texts, const Qo_String& selected);
    // As FillComboBoxByID, for a box that shows the editor's state (the
    // active set, language or font): the fill is no choice of the user's, so
    // the box's command stays out of it. A refresh at a project's close would
    // otherwise queue it to run after the next project opened, with a name of
    // the closed one.
    static void ShowStateInComboBoxByID(CGUICompositeObject* pParent, ObjectHandle_t objectID,
                                        const std::vector<Qo_String>& texts, const Qo_String& selected);
    // A row at (0, y), 16 high, not selected, without icons and without list
    // box: the caller adds it to one.
    static CGUIListItem* CreateListItem(float fY, const Qo_String& text, ObjectHandle_t objectID, float fWidth);
    // The texts of a list box's selected entries in selection order.
    static std::vector<Qo_String> GetSelectedTexts(CGUIListBox& list);
    static CGUIListItem* CreateListItem(float fY, Qo_Int32 iTextID, ObjectHandle_t objectID, float fWidth);
};

#endif
