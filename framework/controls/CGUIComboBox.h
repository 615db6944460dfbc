#ifndef CGUICOMBOBOX_H
#define CGUICOMBOBOX_H

#include "CGUIColorPropertyObserver.h"
#include "CGUICommand.h"
#include "CGUICompositeObject.h"
#include "CGUISubject.h"
#include "CSafeGUIObjectPtr.h"
#include "ImageResource_t.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <functional>
#include <utility>
#include <vector>

class CGUIComboBoxHeader;
class CGUIEvent;
class CGUIListBox;
class CGUIListItem;
class CGUIObserver;
class CGUIValue;

// A drop-down selector: a header (child 0: input field and drop-down
// button) above a hidden list box of text items (child 1). The button opens
// the list below or above the header, wherever there is room; choosing an
// item closes it, writes the item's text into the header and reports the
// selection to the selection observers, to the data pool and, when the text
// changed, by queuing the command. Text typed into the header either
// searches the list or, committed, becomes a new item.
//
// Open, the combo box is header height plus list height plus two frame
// borders high; the list sits inside it below or above the header, inset by
// the border, on the frame background (colour slot 0). Closed, it is as
// high as the header.
class CGUIComboBox : public CGUICompositeObject, public CGUIColorPropertyObserver
{
public:
    enum InputActionType_t
    {
        INPUT_INSERTED = 0,
        INPUT_SEARCHED = 1
    };
    enum ColorSlot_t
    {
        FRAME_BACKGROUND_COLOR = 0
    };

    CGUIComboBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const float& fButtonWidth, const ObjectHandle_t& objectID);
    // For streaming: the parts are built anew by the read.
    CGUIComboBox();
    CGUIComboBox(const CGUIComboBox&) = delete;
    CGUIComboBox& operator=(const CGUIComboBox&) = delete;

    // --- overrides, in their fixed order ------------------------------------

    ~CGUIComboBox() override;
    // Reads versions 0 to 4; the parts are found again by child index and
    // type, and the read selection is applied (0 before version 4).
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // The button toggles the list, as does the header of a searching combo
    // box whose input field takes no focus; an item closes it selected.
    bool DoClick(const float& fX, const float& fY) override;
    // The focus leaving the combo box closes the list.
    void LoseFocus() override;
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    // Searching: the header's text selects the best match and opens the
    // list. False, so the input field gets the character too.
    bool DoChar(const int& iChar, const int& iKey, const int& iModifiers) override;
    // A press on nothing of the combo box closes the list. False.
    bool DoUserEvent(const CGUIEvent& event) override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // The selected item, else the header's button.
    bool RequestFocusRecursive() override;
    // The frame background around an open list. True.
    bool DoDraw() override;
    // Both reach the whole subtree.
    void SetGrayedOut(const bool& bGrayedOut) override;
    void SetDisabled(const bool& bDisabled) override;
    // A one-value entry goes to the header; a larger one replaces the items
    // by the texts of its first column.
    void OnDataPoolEntryChanged(CDataPoolEntry& entry) override;
    // The header shows the value; the selection stays. True.
    bool SetValue(const CGUIValue& value) override;
    // Removing a part leaves the combo box without it.
    bool RemoveObject(CGUIObject* pObject) override;
    // The header's input field tells of its text changes and commits.
    using CGUIColorPropertyObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

    // --- new virtual operations, in their fixed order ------------------------

    virtual void Open();
    // Closes the list and selects the item the header's text names.
    virtual void UpdateHeaderString();

    // --- items -------------------------------------------------------------------

    // A text item as high as the header's input field, with a copy of the
    // field's text object as its label.
    bool AddItem(const Qo_String& text, bool bAdjust);
    bool AddItem(CGUIListItem* pItem, bool bAdjust);
    // The items in turn, the list laid out once at the end (when bAdjust) as after adding the last one alone
    // with bAdjust. The box takes every item over: one it refuses is deleted. The number added.
    Qo_UInt32 AddItems(const std::vector<CGUIListItem*>& items, bool bAdjust);
    // The item is deleted; removing the selected item clears the selection.
    bool RemoveItem(CGUIListItem* pItem, bool bAdjust);
    void RemoveAllItems();
    // Null out of range.
    CGUIListItem* GetItem(Qo_UInt32 uiIndex);
    Qo_UInt32 GetNumberOfItems() const;
    // The first item with exactly the text; -1 when none.
    int GetItemIndex(const Qo_String& text) const;

    // --- selection and texts ---------------------------------------------------

    // -1 and the current selection are ignored.
    void SetSelection(int iIndex);
    int GetSelection() const { return m_iSelection; }
    Qo_String GetSelectionString() const { return m_SelectionText; }
    Qo_String GetSelectedItemString();
    Qo_String GetHeaderString() const;
    void SetHeaderText(const Qo_String& text);
    bool FocusSelectedItem();
    bool IsOpen() const;
    // Told the new index (the combo box as sender) of every applied selection.
    void AddSelectionObserver(CGUIObserver* pObserver);

    // --- settings ------------------------------------------------------------------

    void SetCommand(NSmartPtr::SharedPtr<CGUICommand> pCommand) { m_pCommand = pCommand; }
    NSmartPtr::SharedPtr<CGUICommand> GetCommand() const { return m_pCommand; }
    void SetInputActionType(int iType) { m_iInputActionType = iType; }
    int GetInputActionType() const { return m_iInputActionType; }
    // Whether a list without room in its parent may open in the top dialog.
    void SetOpenInTopDialog(bool bOpenInTopDialog) { m_bOpenInTopDialog = bOpenInTopDialog; }
    bool IsOpenInTopDialog() const { return m_bOpenInTopDialog; }
    // Runs at the start of every Open, before the list is measured: an owner
    // that fills the list only once it is needed fills it there.
    void SetOpeningHook(std::function<void()> hook) { m_OpeningHook = std::move(hook); }
    void SetHeaderFocussable(bool bFocussable);
    void SetButtonImages(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                         ImageResource_t grayedOut, ImageResource_t focussed);
    void SetSelectedColor(Qo_UInt32 uiColor);
    float GetFrameBorderWidth() const { return m_fFrameBorderWidth; }
    // Height of an open combo box: header, list and two borders; closed: the
    // header's.
    void AdjustHeight();
    // Places header and list for the open list and gives the list its height.
    void LayoutDropDown();

    CGUIComboBoxHeader* GetComboBoxHeader() const { return m_pHeader; }
    CGUIListBox* GetListBox() const { return m_pList; }

private:
    void Build(float fButtonWidth);
    void ObserveHeader();
    bool HasParts() const;
    // Moves the combo box into another parent at the same place on screen.
    void MoveTo(CGUICompositeObject* pNewParent, float fX, float fY);
    // The rooms below and above the combo box in its parent.
    float RoomBelow() const;
    float RoomAbove() const;
    // The part of the parent that its ancestors show, from its top.
    void ShownParentBand(float& fTop, float& fBottom) const;
    // The list's height for up to three items, with the borders.
    float WantedHeight();
    // The header's text as a new item, selected.
    void InsertHeaderText();
    using SubtreeSetter_t = void (CGUICompositeObject::*)(const bool&, const bool&);
    using FlagSetter_t = void (CGUIObject::*)(const bool&);
    // The children's subtrees get the value; the combo box's own flag is
    // left to the caller.
    void SetOnSubtree(SubtreeSetter_t pSubtreeSetter, FlagSetter_t pFlagSetter, const bool& bValue);

    NSmartPtr::SharedPtr<CGUICommand> m_pCommand;
    CGUIComboBoxHeader* m_pHeader;
    CGUIListBox* m_pList;
    Qo_String m_SelectionText;
    int m_iInputActionType;
    bool m_bHeaderEdited;
    CGUISubject m_SelectionSubject;
    float m_fFrameBorderWidth;
    // Where the combo box was before it moved to open in the top dialog;
    // cleared by the framework when that parent goes away meanwhile.
    CSafeGUIObjectPtr m_SavedParent;
    float m_fSavedX;
    float m_fSavedY;
    bool m_bOpenInTopDialog;
    std::function<void()> m_OpeningHook;
    int m_iSelection;
};

#endif // CGUICOMBOBOX_H
