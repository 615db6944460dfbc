#ifndef CGUILISTBOX_H
#define CGUILISTBOX_H

#include "CGUIColorPropertyObserver.h"
#include "CGUIRect.h"
#include "CGUIScrollView.h"
#include "CGUISubject.h"
#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

class CGUIEvent;
class CGUIListItem;
class CGUIObserver;

// A scroll view whose scrolled container holds list items. It arranges
// them in a flow of rows or columns, keeps a single or multiple selection
// with the selected indices and texts in selection order, selects by click,
// by keys with shift and control, by dragging a frame and by hovering, and
// tells the observers of its selection subject of every change. Colour
// slot 0 is its background, slot 1 the dragged frame.
class CGUIListBox : public CGUIScrollView, public CGUIColorPropertyObserver
{
public:
    enum DemonstrationMode_t
    {
        VER_EXT = 0,
        HOR_EXT = 1
    };
    enum ColorSlot_t
    {
        BACKGROUND_COLOR = 0,
        DRAGGED_FRAME_COLOR = 1
    };
    // GetSelectedIndex of an empty selection.
    static constexpr Qo_UInt32 NO_SELECTION = 0xFFFFFFFFu;

    CGUIListBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                const float& fHeight, int iDemonstrationMode, bool bMultiSelection, const ObjectHandle_t& objectID);
    // For streaming: columns, single selection.
    CGUIListBox();
    CGUIListBox(const CGUIListBox&) = delete;
    CGUIListBox& operator=(const CGUIListBox&) = delete;

    // --- overrides, in their fixed order ------------------------------------

    ~CGUIListBox() override;
    // Reads versions 0 to 5; the items are found again among the scrolled
    // container's children.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Selects by the pressed object; false, so the click goes on.
    bool DoClick(const float& fX, const float& fY) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    // With multi selection: a frame between press and pointer, which
    // selects the items it touches when keys are used.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    // With hover selection: the highlighted item is selected and focussed.
    bool DoMouseEnter(const float& fX, const float& fY) override;
    // A focus not set by the pointer selects as a click does.
    void GetFocus() override;
    // With use keyboard the arrow keys of the flow direction move the focus.
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // The last selected item takes the focus when there is one.
    bool RequestFocusRecursive() override;
    // The background. True.
    bool DoDraw() override;
    // Lands in the scrolled container and re-arranges; it is no item.
    bool AddObject(CGUIObject* pObject) override;
    // The dragged frame over the items. True.
    bool DoPostDraw() override;

    // --- own virtual operation -------------------------------------------------

    // The item of the last selected index takes the focus.
    virtual bool FocusLastSelectedItem();

    // --- items -------------------------------------------------------------------

    bool AddItem(CGUIListItem* pItem, bool bArrange);
    // The item is deleted.
    bool RemoveItem(CGUIListItem* pItem, bool bArrange);
    // Removes and deletes the items first to last (clamped to the list).
    bool RemoveItems(Qo_UInt32 uiFirst, Qo_UInt32 uiLast, bool bArrange);
    void RemoveAllItems();
    // Also makes it the current item; null out of range.
    CGUIListItem* GetItem(Qo_UInt32 uiIndex);
    // The item after the current one, which it becomes.
    CGUIListItem* GetNextItem();
    Qo_UInt32 GetNumberOfItems() const { return m_Items.GetCount(); }
    // The items in order, for walks over all of them (GetItem walks the list up to its index).
    const Qo_TListDoubleLinked<CGUIListItem*>& GetItems() const { return m_Items; }
    // -1 when absent.
    int GetItemIndex(const CGUIObject* pObject) const;
    bool ContainsItem(const CGUIObject* pObject) const;
    int GetItemIndexByText(const Qo_String& text) const;
    // The first item that starts with the text, else the one where it is
    // found earliest; -1 when found nowhere.
    int FindItemByPrefix(const Qo_String& text) const;
    void ArrangeItems();

    // --- selection -----------------------------------------------------------------

    void SelectItem(Qo_UInt32 uiIndex);
    bool SelectItemByObject(const CGUIObject* pObject);
    bool AddToSelection(Qo_UInt32 uiIndex);
    void DeselectIndex(Qo_UInt32 uiIndex);
    void DeselectAllItems();
    Qo_UInt32 GetSelectedIndex();
    void GetSelectedIndices(Qo_TListDoubleLinked<Qo_UInt32>& indices);
    void GetSelectedStrings(Qo_TListDoubleLinked<Qo_String>& strings);
    Qo_String GetSelectedItemString();
    void RefreshSelectionLists();
    void AddSelectionObserver(CGUIObserver* pObserver);
    // The click's and the focus's way into the selection: by the object and
    // the modifiers of the event.
    void HandleSelectionInput(CGUIObject* pObject, const CGUIEvent* pEvent);

    // --- settings --------------------------------------------------------------------

    void SetMultiSelection(bool bMulti) { m_bMultiSelection = bMulti; }
    bool IsMultiSelection() const { return m_bMultiSelection; }
    void SetUseKeyboard(bool bUse) { m_bUseKeyboard = bUse; }
    bool IsUseKeyboard() const { return m_bUseKeyboard; }
    void SetHoverSelection(bool bHover) { m_bHoverSelection = bHover; }
    bool IsHoverSelection() const { return m_bHoverSelection; }
    void SetUnifyItemSize(bool bUnify) { m_bUnifyItemSize = bUnify; }
    bool IsUnifyItemSize() const { return m_bUnifyItemSize; }
    int GetDemonstrationMode() const { return m_iDemonstrationMode; }
    void SetDemonstrationMode(int iMode) { m_iDemonstrationMode = iMode; }
    void SetBackgroundColor(Qo_UInt32 uiColor);
    void SetBackgroundColorProperty(Qo_Int32 iPropertyID);
    // Every current item gets the colour.
    void SetSelectedColor(Qo_UInt32 uiColor);
    const CGUIRect& GetDraggedFrame() const { return m_DraggedFrame; }

private:
    void InitListBox();
    CGUIListItem* ItemAt(Qo_UInt32 uiIndex) const;
    static Qo_String TextOf(CGUIListItem* pItem);
    bool IsIndexSelected(Qo_UInt32 uiIndex) const;
    void AppendSelection(Qo_UInt32 uiIndex, CGUIListItem* pItem);
    void RemoveSelection(Qo_UInt32 uiIndex, CGUIListItem* pItem);
    // The lists no longer match the items' flags.
    void MarkStale();
    void ForgetCurrentItem();

    Qo_TListDoubleLinked<CGUIListItem*> m_Items;
    Qo_TListDoubleLinked<Qo_UInt32> m_SelectedIndices;
    Qo_TListDoubleLinked<Qo_String> m_SelectedTexts;
    bool m_bSelectionStale;
    // The index of the current item; none until an item is fetched or
    // selected, or after items were removed.
    Qo_UInt32 m_uiCurrentItem;
    int m_iDemonstrationMode;
    bool m_bMultiSelection;
    bool m_bUseKeyboard;
    bool m_bHoverSelection;
    bool m_bUnifyItemSize;
    CGUIRect m_DraggedFrame;
    float m_fPressX;
    float m_fPressY;
    CGUISubject m_SelectionSubject;
};

#endif // CGUILISTBOX_H
