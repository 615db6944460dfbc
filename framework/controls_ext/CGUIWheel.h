#ifndef CGUIWHEEL_H
#define CGUIWHEEL_H

#include "CGUIColorPropertyObserver.h"
#include "CGUINinePatch.h"
#include "CGUIObject.h"
#include "CGUIRequestedFont.h"
#include "CGUIRequestedImage.h"
#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_TSafeIterator.h"
#include "Qo_Types.h"

class CGUIText;

// A value picker in the manner of a rotating drum: a row or column of text
// entries, the focussed one in the middle. The entries follow drags, run
// out with an eased glide after a fling and snap to an entry; a click brings
// the entry under the pointer to the middle. A cyclic wheel wraps from its
// last entry to its first, one with ends stops there. Entries come from an
// integer range (formatted with a minimum number of digits, a fill-up, a
// prefix and a postfix) or from code. The focussed entry's text is the
// wheel's value: every focus change goes to the data pool, and a value from
// the data pool focusses the entry with that text.
//
// Entries are kept from the head in descending order: the greatest number
// has index 0, texts that are no numbers come before all numbers. A wheel
// position P(i, t, o) = E (N - i - 1) + t E N + o names entry i after t whole
// turns with offset o, E being the entry extent along the wheel and N the
// number of entries.
class CGUIWheel : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    enum Orientation_t
    {
        HORIZONTAL = 0,
        VERTICAL = 1
    };
    enum ColorSlot_t
    {
        ENTRIES_FONT_COLOR = 0,
        FOCUSSED_ENTRY_FONT_COLOR = 1
    };

    // One entry: its text and the text object that paints it, which the
    // record owns. A copy clones the text object for the same owner.
    struct NodeInfo
    {
        NodeInfo(CGUIObject* pOwner, const Qo_String& entryText, float fWidth, float fHeight);
        NodeInfo(const NodeInfo& other);
        NodeInfo& operator=(const NodeInfo& other);
        ~NodeInfo();

        Qo_String text;
        CGUIText* pText;
    };
    using NodeIterator = Qo_TSafeIterator<NodeInfo>;

    CGUIWheel(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
              const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming.
    CGUIWheel();
    ~CGUIWheel() override;

    // Versions 0 to 7; ends with the entries rebuilt and the stored value
    // focussed.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoClick(const float& fX, const float& fY) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // The background and every entry; false, unlike other controls.
    bool DoDraw() override;
    // Focusses the entry with the value's text, unless a press is dragging
    // the wheel.
    bool SetValue(const CGUIValue& value) override;
    void DoAnimate(const float& fFactor) override;
    // A bound colour property changed.
    void OnColorPropertyChange() override;

    // --- own virtual operations, in their fixed order ------------------------

    // Rebuilds the range entries when the range is used, lays out and
    // focusses the stored value.
    virtual void UpdateWheel();
    virtual void AddEntry(const Qo_String& text, bool bSort);
    virtual void RemoveEntry(const Qo_String& text);
    virtual void RemoveAllEntries();
    virtual void SetFocussedValue(const Qo_String& text);
    virtual void SetFocussedIndex(Qo_UInt32 uiIndex);
    virtual void SetFocussedValueAnimated(const Qo_String& text);
    virtual void SetFocussedIndexAnimated(Qo_UInt32 uiIndex);
    virtual Qo_UInt32 GetFocussedIndex() const;
    // "" when there is no entry at the current index.
    virtual Qo_String GetFocussedValue() const;
    // The index of the first entry with the formatted text, -1 for none.
    virtual int GetIndexOfValue(const Qo_String& text);
    // Pads a short range text to the minimal number of digits with the
    // fill-up and then adds prefix and postfix; other texts stay.
    virtual void FormatValue(Qo_String& text);
    virtual void CreateRangeEntries();
    virtual void AdjustNodesRelativePositions();
    virtual void AdjustNodesRelativePositionsCyclic();
    virtual void AdjustNodesRelativePositionsLinear();
    virtual void MoveBy(float fDelta);
    virtual void UpdateVisibleEntries();
    virtual void GetMovedEntry(float fDelta, Qo_UInt32& uiIndex, int& iTurns, float& fOffset);
    // The offset stays as it is.
    virtual void SetCurrentIndex(Qo_UInt32 uiIndex);
    virtual Qo_UInt32 GetCurrentIndex() const;
    virtual NodeIterator GetFocussedIterator() const;
    // Entries before the iterator's, 0 for an empty iterator.
    virtual Qo_UInt32 GetIndexOfNode(const NodeIterator& iterator) const;
    virtual void SetFocussedNode(const NodeIterator& iterator);
    virtual void GetNextNodeCyclic(NodeIterator& iterator);
    virtual void GetPreviousNodeCyclic(NodeIterator& iterator);
    virtual float GetOffset() const;
    virtual void SetOffset(float fOffset);
    virtual float GetEntryExtent() const;
    // Values of 0 or less become 1; nothing is laid out again.
    virtual void SetEntrySize(float fWidth, float fHeight);
    void StartAnimation() override;
    void StopAnimation() override;
    // Without entries: index 0, no turn and the current offset.
    virtual void PositionToEntry(float fPosition, Qo_UInt32& uiIndex, int& iTurns, float& fOffset) const;
    virtual float EntryToPosition(Qo_UInt32 uiIndex, int iTurns, float fOffset) const;

    // --- setters of the editor and of code ------------------------------------

    void SetOrientation(Qo_UInt32 uiOrientation);
    void SetEntriesFont(FontResource_t font);
    void SetFocussedEntryFont(FontResource_t font);
    // Range settings; take effect at the next UpdateWheel.
    void SetRange(int iMinValue, int iMaxValue, int iStepSize);
    void SetRangeFormat(int iMinimalNumberOfDigits, const Qo_String& fillUp, const Qo_String& prefix,
                        const Qo_String& postfix);
    void SetUseRange(bool bUseRange) { m_bUseRange = bUseRange; }
    void SetCyclic(bool bCyclic) { m_bCyclic = bCyclic; }
    void SetAnimatedUpdate(bool bAnimatedUpdate) { m_bAnimatedUpdate = bAnimatedUpdate; }
    void SetEasing(int iEasingType, float fDuration);
    void SetStoredFocussedValue(const Qo_String& value) { m_FocussedValue = value; }
    void SetBackgroundImage(ImageResource_t image) { m_BackgroundImage.Set(image); }
    void SetNinePatchBorders(const CGUINinePatch& borders) { m_NinePatch = borders; }

    Qo_UInt32 GetOrientation() const { return m_uiOrientation; }
    bool IsCyclic() const { return m_bCyclic; }
    bool GetUseRange() const { return m_bUseRange; }
    int GetMinValue() const { return m_iMinValue; }
    int GetMaxValue() const { return m_iMaxValue; }
    int GetStepSize() const { return m_iStepSize; }
    float GetEntryWidth() const { return m_fEntryWidth; }
    float GetEntryHeight() const { return m_fEntryHeight; }
    FontResource_t GetEntriesFont() const { return m_EntriesFont.Get(); }
    FontResource_t GetFocussedEntryFont() const { return m_FocussedEntryFont.Get(); }
    ImageResource_t GetBackgroundImage() const { return m_BackgroundImage.Get(); }
    const Qo_String& GetStoredFocussedValue() const { return m_FocussedValue; }
    Qo_UInt32 GetEntryCount() const { return m_Entries.GetCount(); }
    const Qo_TListDoubleLinked<NodeInfo>& GetEntries() const { return m_Entries; }
    int GetVisibleEntries() const { return m_iVisibleEntries; }
    float GetEdgeShift() const { return m_fEdgeShift; }
    // Where the running (or last) animation goes and how.
    Qo_UInt32 GetTargetIndex() const { return m_uiTargetIndex; }
    int GetTargetTurns() const { return m_iTargetTurns; }
    float GetTargetOffset() const { return m_fTargetOffset; }
    int GetRunningEasingType() const { return m_iRunningEasingType; }
    float GetRunningEasingDuration() const { return m_fRunningEasingDuration; }

private:
    void InitWheel();
    // Fonts and colour slot of one laid-out entry at (x, y).
    void PlaceEntry(NodeInfo& entry, bool bFocussed, float fX, float fY);
    void ApplyColorSlot(CGUIText& text, unsigned uiSlot) const;
    // The entry of an index counted from the head; empty beyond the end.
    NodeIterator IteratorAt(Qo_UInt32 uiIndex);
    // The first entry with the text; empty when none has it.
    NodeIterator FindEntry(const Qo_String& text);
    void SortEntries();
    bool IsDragObject() const;
    void LogError(const char* message) const;

    Qo_TListDoubleLinked<NodeInfo> m_Entries;
    NodeIterator m_Focus;
    Qo_UInt32 m_uiCurrentIndex;
    float m_fOffsetX;
    float m_fOffsetY;
    Qo_UInt32 m_uiStartIndex;
    int m_iStartTurns;
    float m_fStartOffset;
    Qo_UInt32 m_uiTargetIndex;
    int m_iTargetTurns;
    float m_fTargetOffset;
    float m_fEntryWidth;
    float m_fEntryHeight;
    bool m_bCyclic;
    bool m_bUseRange;
    int m_iMinValue;
    int m_iMaxValue;
    int m_iStepSize;
    int m_iMinimalNumberOfDigits;
    Qo_String m_FillUpString;
    Qo_String m_PrefixString;
    Qo_String m_PostfixString;
    bool m_bFillUpFromBeginOfText;
    Qo_UInt32 m_uiLastMoveTime;
    Qo_UInt32 m_uiButtonDownTime;
    float m_fButtonDownX;
    float m_fButtonDownY;
    CGUIRequestedImage m_BackgroundImage;
    Qo_UInt32 m_uiOrientation;
    int m_iRunningEasingType;
    int m_iEasingType;
    int m_iEdgeEasingType;
    float m_fRunningEasingDuration;
    float m_fEasingDuration;
    float m_fEdgeEasingDuration;
    CGUIRequestedFont m_EntriesFont;
    CGUIRequestedFont m_FocussedEntryFont;
    Qo_String m_FocussedValue;
    float m_fStepX;
    float m_fStepY;
    int m_iVisibleEntries;
    float m_fRemainderX;
    float m_fRemainderY;
    float m_fEdgeShift;
    CGUINinePatch m_NinePatch;
    bool m_bAnimatedUpdate;
};

#endif // CGUIWHEEL_H
