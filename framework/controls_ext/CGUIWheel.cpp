/*
 * Implements a spinning selector: a row or column of equally sized text entries, one of them in
 * focus, turned by drags, flings, clicks and incoming values. The entries come from a numeric
 * range or from AddEntry and sit in one list with the focus iterator pointing into it. The state
 * of the turn is the focussed index plus an offset along the running axis; EntryToPosition and
 * PositionToEntry convert this pair to and from one linear position, on which drags and animations
 * do their arithmetic. After each move AdjustNodesRelativePositions writes coordinates, font and
 * colour into the texts, and DoDraw merely paints them. Changes of range, format or streamed
 * fields take effect on the entries when UpdateWheel runs.
 */
#include "CGUIWheel.h"

#include "CDataPoolConnector.h"
#include "CGUIComponentRegistry.h"
#include "CGUIControlFrame.h"
#include "CGUIEasing.h"
#include "CGUIEventHandler.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "CGUITimer.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "Qo_Truncate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// Version that WriteToStream puts out. A new field needs a higher number here, a constant of its
// own below and a version check in ReadFromStream, or older streams are read out of step.
constexpr unsigned WHEEL_CLASS_VERSION = 7;
constexpr unsigned WHEEL_OLDEST_VERSION = 0;
// Version 0 carried no wheel fields, version 3 brought the group tags.
constexpr unsigned WHEEL_FIELDS_VERSION = 1;
constexpr unsigned WHEEL_FORMAT_VERSION = 2;
constexpr unsigned WHEEL_GROUP_VERSION = 3;
constexpr unsigned WHEEL_ORIENTATION_VERSION = 4;
constexpr unsigned WHEEL_NINE_PATCH_VERSION = 5;
constexpr unsigned WHEEL_COLOR_PROPERTY_VERSION = 6;
constexpr unsigned WHEEL_ANIMATED_UPDATE_VERSION = 7;
constexpr unsigned WHEEL_ANIMATION_INTERVAL = 50;
// A drag end this long after the last drag step is no fling.
constexpr Qo_UInt32 WHEEL_FLING_TIMEOUT = 100;
// A stream states the range; more entries than this would only eat memory.
constexpr int64_t WHEEL_MAX_RANGE_ENTRIES = 65536;
// Text of the single placeholder entry that stands in when a range yields nothing or RemoveEntry
// takes the last entry.
const char* const WHEEL_EMPTY_RANGE = "Empty Range";

// Times are only stored and subtracted as unsigned values, so a difference stays right even when
// the counter wraps between the two readings.
Qo_UInt32 WheelNow()
{
    return CGUIComponentRegistry::GetInstance()->GetTimer()->GetTime();
}

// Entries run in descending record order from the head: numbers by value,
// every number below every text that is none, texts among themselves as
// strings. The list's sort puts first what this calls smaller.
bool WheelEntryComesFirst(const CGUIWheel::NodeInfo& a, const CGUIWheel::NodeInfo& b)
{
    int iA = 0;
    int iB = 0;
    const bool bNumberA = a.text.ToInt(iA);
    const bool bNumberB = b.text.ToInt(iB);
    // Compared as integers, 10 stands before 9; compared as strings, 9 would come first.
    if (bNumberA && bNumberB)
        return iA > iB;
    // Exactly one of the two is a number here. For "abc" against "7" bNumberB is true, so the text
    // goes nearer to the head.
    if (bNumberA != bNumberB)
        return bNumberB;
    // Equal entries give false in both directions, as a sort's ordering must.
    return a.text > b.text;
}
} // namespace

// --- entry records ---------------------------------------------------------------------

CGUIWheel::NodeInfo::NodeInfo(CGUIObject* pOwner, const Qo_String& entryText, float fWidth, float fHeight)
    : text(entryText), pText(new CGUIText(pOwner, entryText, 0.0f, 0.0f, true))
{
    // Centring within a box of the entry's size lets the layout place entries by their box corner
    // alone, whatever the length of the text.
    pText->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
    pText->SetTextWidth(fWidth);
    pText->SetTextHeight(fHeight);
    pText->SetFont(0);
}

// Each record owns its text object and deletes it in the destructor, so a copy needs a clone; with
// a shared pointer two records would delete the same object.
CGUIWheel::NodeInfo::NodeInfo(const NodeInfo& other) : text(other.text), pText(other.pText->Clone())
{
    pText->SetOwner(other.pText->GetOwner());
}

CGUIWheel::NodeInfo& CGUIWheel::NodeInfo::operator=(const NodeInfo& other)
{
    // Assigning a record to itself must leave it alone, since its own text would be cloned and
    // replaced for nothing.
    if (this != &other)
    {
        // The clone is made before the old text is deleted, so an exception from Clone leaves this
        // record with a valid pointer.
        CGUIText* pCopy = other.pText->Clone();
        pCopy->SetOwner(other.pText->GetOwner());
        delete pText;
        pText = pCopy;
        text = other.text;
    }
    return *this;
}

CGUIWheel::NodeInfo::~NodeInfo()
{
    delete pText;
}

// --- construction ----------------------------------------------------------------------

CGUIWheel::CGUIWheel(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitWheel();
}

CGUIWheel::CGUIWheel() : CGUIObject()
{
    InitWheel();
}

// Sets defaults for both constructors but creates no entries: the list stays empty, without a
// focus, until UpdateWheel or AddEntry runs. The default range of -10 to 10 in steps of 2 will
// give 11 entries, among them the default focus value 0.
void CGUIWheel::InitWheel()
{
    m_uiCurrentIndex = 0;
    m_fOffsetX = 0.0f;
    m_fOffsetY = 0.0f;
    m_uiStartIndex = 0;
    m_iStartTurns = 0;
    m_fStartOffset = 0.0f;
    m_uiTargetIndex = 0;
    m_iTargetTurns = 0;
    m_fTargetOffset = 0.0f;
    m_fEntryWidth = 100.0f;
    m_fEntryHeight = 20.0f;
    m_bCyclic = true;
    m_bUseRange = true;
    m_iMinValue = -10;
    m_iMaxValue = 10;
    m_iStepSize = 2;
    m_iMinimalNumberOfDigits = 0;
    m_bFillUpFromBeginOfText = true;
    m_uiLastMoveTime = 0;
    m_uiButtonDownTime = 0;
    m_fButtonDownX = 0.0f;
    m_fButtonDownY = 0.0f;
    m_uiOrientation = HORIZONTAL;
    // The running pair is what DoAnimate uses. It is copied from the normal or the edge pair when
    // a motion starts, so a later SetEasing does not bend a motion already under way.
    m_iRunningEasingType = CGUIEasing::EASE_OUT_EXPO;
    m_iEasingType = CGUIEasing::EASE_OUT_EXPO;
    m_iEdgeEasingType = CGUIEasing::EASE_OUT_EXPO;
    m_fRunningEasingDuration = 1500.0f;
    m_fEasingDuration = 1500.0f;
    m_fEdgeEasingDuration = 750.0f;
    m_FocussedValue = Qo_String("0");
    m_fStepX = 0.0f;
    m_fStepY = 0.0f;
    m_iVisibleEntries = 0;
    m_fRemainderX = 0.0f;
    m_fRemainderY = 0.0f;
    m_fEdgeShift = 0.0f;
    m_NinePatch = CGUINinePatch();
    m_bAnimatedUpdate = false;
    SetColorEntry(ENTRIES_FONT_COLOR, false, 0xFF000000, 0);
    SetColorEntry(FOCUSSED_ENTRY_FONT_COLOR, false, 0xFF000000, 0);
    SetEntrySize(m_fEntryWidth, m_fEntryHeight);
    static const Qo_String& ClassTagName = MakeClassTagName("GUIWheel");
    SetClassTagName(ClassTagName);
}

CGUIWheel::~CGUIWheel()
{
    // The timer was started with this object's pointer, so it must be stopped before the object
    // goes away.
    CGUIControlFrame::StopTimer(this);
    RemoveAllEntries();
}

void CGUIWheel::LogError(const char* message) const
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", Qo_String(message), "", "");
}

// --- editor setters --------------------------------------------------------------------

void CGUIWheel::SetOrientation(Qo_UInt32 uiOrientation)
{
    // The orientation decides which extent, offset and step are in use, so the layout values have
    // to be computed anew.
    m_uiOrientation = uiOrientation;
    UpdateWheel();
}

void CGUIWheel::SetEntriesFont(FontResource_t font)
{
    // An unchanged font must not reach UpdateWheel, which would rebuild the range entries and set
    // the focus again.
    if (font == m_EntriesFont.Get())
        return;
    m_EntriesFont.Set(font);
    UpdateWheel();
}

void CGUIWheel::SetFocussedEntryFont(FontResource_t font)
{
    if (font == m_FocussedEntryFont.Get())
        return;
    m_FocussedEntryFont.Set(font);
    UpdateWheel();
}

void CGUIWheel::SetRange(int iMinValue, int iMaxValue, int iStepSize)
{
    // Only stored: the existing entries stay until the next UpdateWheel, which uses these values
    // if the range is switched on.
    m_iMinValue = iMinValue;
    m_iMaxValue = iMaxValue;
    m_iStepSize = iStepSize;
}

void CGUIWheel::SetRangeFormat(int iMinimalNumberOfDigits, const Qo_String& fillUp, const Qo_String& prefix,
                               const Qo_String& postfix)
{
    // Like the range, the format reaches the entry texts only when they are created again.
    m_iMinimalNumberOfDigits = iMinimalNumberOfDigits;
    m_FillUpString = fillUp;
    m_PrefixString = prefix;
    m_PostfixString = postfix;
}

void CGUIWheel::SetEasing(int iEasingType, float fDuration)
{
    m_iEasingType = iEasingType;
    m_fEasingDuration = fDuration;
}

void CGUIWheel::SetWidth(const float& fWidth)
{
    // The base class has to hold the new width first, because the count of visible entries is
    // computed from GetWidth.
    CGUIObject::SetWidth(fWidth);
    UpdateVisibleEntries();
}

void CGUIWheel::SetHeight(const float& fHeight)
{
    CGUIObject::SetHeight(fHeight);
    UpdateVisibleEntries();
}

void CGUIWheel::OnColorPropertyChange()
{
    // A repaint is enough, because ApplyColorSlot hands the property number to the texts and not a
    // resolved colour.
    InvalidateArea();
}

// --- entries ---------------------------------------------------------------------------

void CGUIWheel::UpdateWheel()
{
    // The order matters: the entries must exist before they can be laid out, and the focus can
    // only be found among the new ones. CreateRangeEntries puts the focus on the head entry; the
    // last call then moves it to m_FocussedValue, the stored setting, not to the entry that was in
    // focus before.
    if (m_bUseRange)
        CreateRangeEntries();
    UpdateVisibleEntries();
    AdjustNodesRelativePositions();
    SetFocussedValue(m_FocussedValue);
}

void CGUIWheel::FormatValue(Qo_String& text)
{
    if (m_iMinimalNumberOfDigits <= 0 || m_FillUpString.GetLength() == 0 ||
        text.GetLength() >= static_cast<unsigned>(m_iMinimalNumberOfDigits))
        return;
    // The fill string is put in front once, not repeated, and the result is cut to its last
    // characters. With 3 digits, "000" and "5" give "0005" and then "005", whereas a fill string
    // of "0" gives just "05".
    Qo_String padded = m_FillUpString + text;
    const unsigned uiDigits = static_cast<unsigned>(m_iMinimalNumberOfDigits);
    if (padded.GetLength() > uiDigits)
        padded = padded.GetSubString(padded.GetLength() - uiDigits, uiDigits);
    text = m_PrefixString + padded + m_PostfixString;
}

void CGUIWheel::CreateRangeEntries()
{
    RemoveAllEntries();
    if (m_iStepSize != 0)
    {
        // An inverted range shrinks to its maximum alone: 10 to 0 becomes 0 to 0 and gives one
        // entry. The stored minimum changes with it.
        if (m_iMaxValue < m_iMinValue)
            m_iMinValue = m_iMaxValue;
        // In 64 bits: the span of two 32-bit values does not fit in 32.
        const int64_t n = (static_cast<int64_t>(m_iMaxValue) - m_iMinValue) / m_iStepSize;
        // The quotient is negative for a negative step, hence the sign change; the 1 adds the
        // starting value. From -10 to 10 in steps of 3, 20 / 3 gives 6 and so 7 entries, the last
        // being 8, because an end that the step does not hit is left out.
        const int64_t count = (n < 0 ? -n : n) + 1;
        if (count > WHEEL_MAX_RANGE_ENTRIES)
        {
            LogError("CGUIWheel::CreateRangeEntries: Range too large.\n");
        }
        else
        {
            // A negative step counts down from the maximum: -3 over -10 to 10 gives 10, 7, 4, 1,
            // -2, -5, -8.
            int64_t value = m_iStepSize > 0 ? m_iMinValue : m_iMaxValue;
            for (int64_t i = 0; i < count; ++i, value += m_iStepSize)
            {
                Qo_String text(static_cast<int>(value));
                FormatValue(text);
                m_Entries.AddAtBegin(NodeInfo(this, text, m_fEntryWidth, m_fEntryHeight));
            }
        }
    }
    // Reached with step size 0 or a range that is too large. The layout and the focus need at
    // least one entry, so the placeholder fills in.
    if (m_Entries.GetCount() == 0)
        m_Entries.AddAtBegin(NodeInfo(this, Qo_String(WHEEL_EMPTY_RANGE), m_fEntryWidth, m_fEntryHeight));
    // Sorting comes before the focus is set, since the index stored with the focus would otherwise
    // go stale.
    SortEntries();
    SetFocussedNode(IteratorAt(0));
}

void CGUIWheel::SortEntries()
{
    m_Entries.Sort(true, &WheelEntryComesFirst);
}

void CGUIWheel::AddEntry(const Qo_String& text, bool bSort)
{
    // The focus is remembered by its text, because inserting at the head shifts the indices and
    // sorting may reorder the list. Of several entries with the same text, the one nearest to the
    // head gets the focus afterwards.
    const bool bHadFocus = m_Focus.GetNode() != nullptr;
    const Qo_String remembered = bHadFocus ? m_Focus->text : Qo_String();
    m_Entries.AddAtBegin(NodeInfo(this, text, m_fEntryWidth, m_fEntryHeight));
    if (bSort)
        SortEntries();
    SetFocussedNode(bHadFocus ? FindEntry(remembered) : IteratorAt(0));
    UpdateVisibleEntries();
}

void CGUIWheel::RemoveEntry(const Qo_String& text)
{
    // Taken before the removal, since the focussed entry may be the one that goes.
    Qo_String remembered = m_Focus.GetNode() != nullptr ? m_Focus->text : Qo_String();
    NodeIterator found = FindEntry(text);
    if (found.GetNode() != nullptr)
        m_Entries.RemoveAt(found);
    // When the focus has no node any more, the first remaining entry takes over.
    if (m_Focus.GetNode() == nullptr && m_Entries.GetCount() != 0)
    {
        m_Focus.IterateFromBegin(m_Entries);
        remembered = m_Focus->text;
    }
    // A wheel emptied by the removal gets the placeholder, so that there is again an entry to
    // focus and to lay out.
    if (m_Entries.GetCount() == 0)
    {
        remembered = Qo_String(WHEEL_EMPTY_RANGE);
        m_Entries.AddAtBegin(NodeInfo(this, remembered, m_fEntryWidth, m_fEntryHeight));
    }
    SetFocussedNode(FindEntry(remembered));
    AdjustNodesRelativePositions();
}

void CGUIWheel::RemoveAllEntries()
{
    m_Entries.RemoveAll();
}

CGUIWheel::NodeIterator CGUIWheel::IteratorAt(Qo_UInt32 uiIndex)
{
    NodeIterator iterator(m_Entries);
    iterator.IterateFrom(m_Entries.GetNodeAt(uiIndex));
    return iterator;
}

// Compares with the entry text as shown, prefix and padding included. The first match from the
// head wins, and without a match the iterator comes back with a null node.
CGUIWheel::NodeIterator CGUIWheel::FindEntry(const Qo_String& text)
{
    NodeIterator iterator(m_Entries);
    iterator.IterateFromBegin();
    while (iterator.GetNode() != nullptr && !(iterator->text == text))
        iterator.Next();
    return iterator;
}

// Unlike FindEntry this takes the raw value and formats it first: with 3 digits and the fill
// string "000", "5" finds the entry "005". The result is -1 when there is none.
int CGUIWheel::GetIndexOfValue(const Qo_String& text)
{
    Qo_String formatted = text;
    FormatValue(formatted);
    int iIndex = 0;
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext, ++iIndex)
        if (pNode->m_Element.text == formatted)
            return iIndex;
    return -1;
}

// --- focus -----------------------------------------------------------------------------

Qo_UInt32 CGUIWheel::GetIndexOfNode(const NodeIterator& iterator) const
{
    // Index 0 is also the answer for a node that is not in the list, so callers cannot tell that
    // case from the head entry.
    unsigned uiIndex = 0;
    return m_Entries.GetIndexOfNode(iterator.GetNode(), uiIndex) ? uiIndex : 0;
}

void CGUIWheel::SetFocussedNode(const NodeIterator& iterator)
{
    // A failed search ends here and leaves the focus as it was, which lets callers pass on the
    // result of FindEntry unchecked.
    if (iterator.GetNode() == nullptr)
        return;
    // Only a node of this list is taken over.
    unsigned uiIndex = 0;
    if (!m_Entries.GetIndexOfNode(iterator.GetNode(), uiIndex))
    {
        m_uiCurrentIndex = 0;
        m_Focus.IterateFromBegin(m_Entries);
        return;
    }
    // The list keeps the focus iterator's neighbours current, so the same
    // node at the same index is the same focus.
    if (uiIndex == m_uiCurrentIndex && iterator.GetNode() == m_Focus.GetNode())
        return;
    // Index and iterator describe the same entry and must change together: positions are computed
    // from the index, the layout starts from the iterator.
    m_uiCurrentIndex = uiIndex;
    m_Focus.SetList(&m_Entries);
    m_Focus.IterateFrom(iterator.GetNode());
    // Observers are told last, so one that asks the wheel for its focus already gets the new
    // entry. A shift of the index alone, as after an insertion, also counts as a change and is
    // reported with the same text.
    if (m_pDataPoolConnector != nullptr)
        m_pDataPoolConnector->NotifyObservers(CGUIValue(m_Focus->text, CGUIValue::STRING), this, 0, 0);
}

void CGUIWheel::SetCurrentIndex(Qo_UInt32 uiIndex)
{
    // Drags and animation steps come through here many times while the same entry stays in focus;
    // this spares them the walk through the list. The offset is left to the caller.
    if (m_Focus.GetNode() != nullptr && uiIndex == m_uiCurrentIndex)
        return;
    SetFocussedNode(IteratorAt(uiIndex));
}

Qo_UInt32 CGUIWheel::GetCurrentIndex() const
{
    return m_uiCurrentIndex;
}

Qo_UInt32 CGUIWheel::GetFocussedIndex() const
{
    return GetCurrentIndex();
}

Qo_String CGUIWheel::GetFocussedValue() const
{
    const auto* pNode = m_Entries.GetNodeAt(m_uiCurrentIndex);
    return pNode != nullptr ? pNode->m_Element.text : Qo_String();
}

CGUIWheel::NodeIterator CGUIWheel::GetFocussedIterator() const
{
    return m_Focus;
}

void CGUIWheel::GetNextNodeCyclic(NodeIterator& iterator)
{
    iterator.NextCyclic();
}

void CGUIWheel::GetPreviousNodeCyclic(NodeIterator& iterator)
{
    iterator.PreviousCyclic();
}

void CGUIWheel::SetFocussedValue(const Qo_String& text)
{
    // A value that already has the focus changes nothing, not even a running animation, so a
    // repeated update does not disturb a glide.
    if (m_Focus.GetNode() != nullptr && GetFocussedValue() == text)
        return;
    StopAnimation();
    NodeIterator found = FindEntry(text);
    if (found.GetNode() != nullptr)
        SetFocussedNode(found);
    // Half an extent is the offset at which the focussed entry lies exactly in the middle of the
    // wheel. It is set even if the text was not found, which centres the old entry.
    SetOffset(GetEntryExtent() * 0.5f);
    AdjustNodesRelativePositions();
}

void CGUIWheel::SetFocussedIndex(Qo_UInt32 uiIndex)
{
    if (m_Focus.GetNode() != nullptr && uiIndex == m_uiCurrentIndex)
        return;
    StopAnimation();
    if (uiIndex >= m_Entries.GetCount())
        return;
    SetCurrentIndex(uiIndex);
    SetOffset(GetEntryExtent() * 0.5f);
    AdjustNodesRelativePositions();
}

void CGUIWheel::SetFocussedValueAnimated(const Qo_String& text)
{
    if (m_Focus.GetNode() != nullptr && GetFocussedValue() == text)
        return;
    SetFocussedIndexAnimated(GetIndexOfNode(FindEntry(text)));
}

void CGUIWheel::SetFocussedIndexAnimated(Qo_UInt32 uiIndex)
{
    const Qo_UInt32 uiCount = m_Entries.GetCount();
    if (uiCount == 0 || uiIndex >= uiCount)
        return;
    const float fExtent = GetEntryExtent();
    // The start is recorded with its current offset, so a motion begun between two entries sets
    // off from there without a jump.
    m_uiStartIndex = m_uiCurrentIndex;
    m_iStartTurns = 0;
    m_fStartOffset = GetOffset();
    const float fStart = EntryToPosition(m_uiCurrentIndex, 0, GetOffset());
    float fDistance = EntryToPosition(uiIndex, 0, fExtent * 0.5f) - fStart;
    // On a cyclic wheel a way longer than half a turn is replaced by the one in the other
    // direction. With 11 entries of extent 100, going from index 0 to 10 means 1050 to 50, a
    // distance of -1000; beyond 550 it becomes +100.
    if (m_bCyclic && std::fabs(fDistance) > fExtent * 0.5f * static_cast<float>(uiCount))
    {
        const float fTurn = fExtent * static_cast<float>(uiCount);
        fDistance += fDistance > 0.0f ? -fTurn : fTurn;
    }
    // The shortened way may leave the first turn: 1050 + 100 = 1150 is index 10, turn 1, offset
    // 50. The turn count has to be kept, or the animation would run back the long way.
    PositionToEntry(fStart + fDistance, m_uiTargetIndex, m_iTargetTurns, m_fTargetOffset);
    m_iRunningEasingType = m_iEasingType;
    m_fRunningEasingDuration = m_fEasingDuration;
    StartAnimation();
}

// --- positions -------------------------------------------------------------------------

float CGUIWheel::GetOffset() const
{
    // Any orientation other than VERTICAL is treated as horizontal, here and in the rest of the
    // layout code.
    return m_uiOrientation == VERTICAL ? m_fOffsetY : m_fOffsetX;
}

void CGUIWheel::SetOffset(float fOffset)
{
    if (m_uiOrientation == VERTICAL)
        m_fOffsetY = fOffset;
    else
        m_fOffsetX = fOffset;
}

float CGUIWheel::GetEntryExtent() const
{
    return m_uiOrientation == VERTICAL ? m_fEntryHeight : m_fEntryWidth;
}

void CGUIWheel::SetEntrySize(float fWidth, float fHeight)
{
    // Also NaN: every extent divides a position.
    m_fEntryWidth = fWidth > 0.0f ? fWidth : 1.0f;
    m_fEntryHeight = fHeight > 0.0f ? fHeight : 1.0f;
}

// Positions grow towards the head of the list, so a drag to the right or downwards lowers the
// index. With 11 entries of extent 100 and offset 50, index 10 lies at 50 and index 0 at 1050;
// each turn adds 1100.
float CGUIWheel::EntryToPosition(Qo_UInt32 uiIndex, int iTurns, float fOffset) const
{
    const float fExtent = GetEntryExtent();
    const float fCount = static_cast<float>(m_Entries.GetCount());
    return fExtent * (fCount - static_cast<float>(uiIndex) - 1.0f) + static_cast<float>(iTurns) * fExtent * fCount +
           fOffset;
}

// Inverse of EntryToPosition, with the offset brought into one extent and the index into the list.
// With 11 entries of extent 100, position 1250 is turn 1 with a rest of 150: one step, so index 9
// and offset 50.
void CGUIWheel::PositionToEntry(float fPosition, Qo_UInt32& uiIndex, int& iTurns, float& fOffset) const
{
    const Qo_UInt32 uiCount = m_Entries.GetCount();
    if (uiCount == 0)
    {
        // No turn has a length: the offset stays as it is.
        uiIndex = 0;
        iTurns = 0;
        fOffset = GetOffset();
        return;
    }
    const float fExtent = GetEntryExtent();
    const float fTurn = fExtent * static_cast<float>(uiCount);
    // Truncation goes towards zero, so a negative position leaves a negative rest, which the next
    // step lifts by one turn. Position -30 gives turn -1 and rest 1070, hence index 0 with offset
    // 70.
    float fTurns = std::trunc(fPosition / fTurn);
    float fRest = fPosition - fTurns * fTurn;
    if (fRest < 0.0f)
    {
        fTurns -= 1.0f;
        fRest += fTurn;
    }
    // A tiny negative remainder rounds up to a whole turn.
    if (fRest >= fTurn)
    {
        fRest = 0.0f;
        fTurns += 1.0f;
    }
    // The rest is below a whole turn, but the division can still round up to the entry count; the
    // upper bound keeps the index from running below 0.
    const int32_t iSteps = Qo_TruncateToInt(fRest / fExtent);
    const Qo_UInt32 uiSteps =
        iSteps < 0 ? 0 : std::min(static_cast<Qo_UInt32>(iSteps), static_cast<Qo_UInt32>(uiCount - 1));
    fOffset = fRest - static_cast<float>(uiSteps) * fExtent;
    uiIndex = uiCount - uiSteps - 1;
    iTurns = Qo_TruncateToInt(fTurns);
}

void CGUIWheel::GetMovedEntry(float fDelta, Qo_UInt32& uiIndex, int& iTurns, float& fOffset)
{
    PositionToEntry(EntryToPosition(m_uiCurrentIndex, 0, GetOffset()) + fDelta, uiIndex, iTurns, fOffset);
}

// On a wheel with ends a step that would leave the range is dropped whole, not shortened. With 11
// entries of extent 100 at position 1050, a delta of 40 is taken and one of 60, which reaches
// 1110, is ignored.
void CGUIWheel::MoveBy(float fDelta)
{
    Qo_UInt32 uiIndex = 0;
    int iTurns = 0;
    float fOffset = 0.0f;
    GetMovedEntry(fDelta, uiIndex, iTurns, fOffset);
    // A wheel with ends stops there.
    if (m_bCyclic || iTurns == 0)
    {
        SetCurrentIndex(uiIndex);
        SetOffset(fOffset);
    }
    AdjustNodesRelativePositions();
}

// --- layout ----------------------------------------------------------------------------

void CGUIWheel::UpdateVisibleEntries()
{
    if (m_uiOrientation == VERTICAL)
    {
        // Only entries that fit completely are counted: a height of 350 with entries of 100 gives
        // 3 and a remainder of 50. SetEntrySize keeps the divisor above 0.
        m_iVisibleEntries = Qo_TruncateToInt(GetHeight() / m_fEntryHeight);
        m_fRemainderY = GetHeight() - static_cast<float>(m_iVisibleEntries) * m_fEntryHeight;
        m_fRemainderX = 0.0f;
        // The step is 0 across the running axis, so the layout loops can add both steps without
        // asking for the orientation.
        m_fStepX = 0.0f;
        m_fStepY = m_fEntryHeight;
    }
    else
    {
        m_iVisibleEntries = Qo_TruncateToInt(GetWidth() / m_fEntryWidth);
        m_fRemainderX = GetWidth() - static_cast<float>(m_iVisibleEntries) * m_fEntryWidth;
        m_fRemainderY = 0.0f;
        m_fStepX = m_fEntryWidth;
        m_fStepY = 0.0f;
    }
    AdjustNodesRelativePositions();
}

void CGUIWheel::AdjustNodesRelativePositions()
{
    if (m_bCyclic)
        AdjustNodesRelativePositionsCyclic();
    else
        AdjustNodesRelativePositionsLinear();
}

void CGUIWheel::ApplyColorSlot(CGUIText& text, unsigned uiSlot) const
{
    // A kind other than 0 means that the value is a property number and not a colour.
    const ColorOrProperty_t color = GetColorOrProperty(uiSlot);
    if (color.kind != 0)
    {
        const Qo_Int32 iProperty = static_cast<Qo_Int32>(color.value);
        text.SetTextColorsProperty(iProperty, iProperty, iProperty, iProperty);
    }
    else
    {
        text.SetTextColors(color.value, color.value, color.value, color.value);
    }
}

void CGUIWheel::PlaceEntry(NodeInfo& entry, bool bFocussed, float fX, float fY)
{
    // Font and colour are set again in every layout, because the focus may have moved to another
    // entry since the last one.
    entry.pText->SetTextXPos(fX + m_fOffsetX);
    entry.pText->SetTextYPos(fY + m_fOffsetY);
    entry.pText->SetFont(bFocussed ? m_FocussedEntryFont.Get() : m_EntriesFont.Get());
    ApplyColorSlot(*entry.pText, bFocussed ? FOCUSSED_ENTRY_FONT_COLOR : ENTRIES_FONT_COLOR);
}

void CGUIWheel::AdjustNodesRelativePositionsCyclic()
{
    // The placement is counted from the focussed entry, so without one there is nothing to start
    // from.
    if (m_Focus.GetNode() == nullptr)
    {
        LogError("CGUIWheel::AdjustNodesRelativePositionsCyclic() No valid current entry!\n");
        return;
    }
    const Qo_UInt32 uiCount = m_Entries.GetCount();
    // At most just under half of the entries go before the focussed one, so that the others remain
    // for the side after it: 5 of 11, 4 of 10, none of 1.
    Qo_UInt32 uiHalf = (uiCount + 1) / 2;
    if (uiHalf != 0)
        --uiHalf;
    const int iBefore = uiHalf == 0 ? 0 : std::min(static_cast<int>(uiHalf), m_iVisibleEntries / 2);
    const float fExtent = GetEntryExtent();
    float fX = m_uiOrientation == VERTICAL ? 0.0f : GetWidth() * 0.5f - fExtent;
    float fY = m_uiOrientation == VERTICAL ? GetHeight() * 0.5f - fExtent : 0.0f;

    NodeIterator iterator = m_Focus;
    // A positive offset pushes the row on and opens a gap at its start, which one more entry
    // fills. With width 300, extent 100 and offset 50, two steps back put the first entry at -100,
    // the next at 0 and the focussed one at 100, in the middle.
    const int iSteps = iBefore + ((m_fOffsetX > 0.0f || m_fOffsetY > 0.0f) ? 1 : 0);
    for (int i = 0; i < iSteps; ++i)
    {
        GetPreviousNodeCyclic(iterator);
        if (iterator.GetNode() == nullptr)
            LogError("CGUIWheel::AdjustNodesRelativePositions Iter OutOfRange!\n");
        fX -= m_fStepX;
        fY -= m_fStepY;
    }
    // Going round exactly as many steps as there are entries places each of them once, whatever
    // the starting point.
    for (Qo_UInt32 i = 0; i < uiCount; ++i)
    {
        if (iterator.GetNode() == nullptr)
        {
            LogError("CGUIWheel::AdjustNodesRelativePositions Iter OutOfRange!\n");
            break;
        }
        // The node is compared, not the text, so a second entry with the same text does not look
        // focussed.
        PlaceEntry(*iterator, iterator.GetNode() == m_Focus.GetNode(), fX, fY);
        fX += m_fStepX;
        fY += m_fStepY;
        GetNextNodeCyclic(iterator);
    }
    InvalidateArea();
}

void CGUIWheel::AdjustNodesRelativePositionsLinear()
{
    const float fExtent = GetEntryExtent();
    // Moves the head entry back so far that the focussed one ends up at the centre. With index 2,
    // extent 100 and width 300 the head starts at -150, entry 2 at 50, and an offset of 50 brings
    // it to 100. The edge shift is non-zero only while an animation overruns an end.
    const float fShift = -fExtent - fExtent * static_cast<float>(m_uiCurrentIndex) + m_fEdgeShift;
    float fX = m_uiOrientation == VERTICAL ? 0.0f : GetWidth() * 0.5f + fShift;
    float fY = m_uiOrientation == VERTICAL ? GetHeight() * 0.5f + fShift : 0.0f;
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        PlaceEntry(pNode->m_Element, pNode == m_Focus.GetNode(), fX, fY);
        fX += m_fStepX;
        fY += m_fStepY;
    }
    InvalidateArea();
}

// --- input -----------------------------------------------------------------------------

bool CGUIWheel::DoButtonDown(const float& fX, const float& fY)
{
    // Place and time of the press are the base from which DoDragEnd computes the speed.
    m_fButtonDownX = fX;
    m_fButtonDownY = fY;
    m_uiButtonDownTime = WheelNow();
    // A touch holds a turning wheel where it is, possibly between two entries; DoDragEnd or
    // DoClick then starts a motion that centres one.
    if (IsAnimating())
        StopAnimation();
    return true;
}

bool CGUIWheel::DoDrag(const float& fDx, const float& fDy, const float&, const float&)
{
    // DoDragEnd compares this time with the release to tell a fling from a finger that has come to
    // rest.
    m_uiLastMoveTime = WheelNow();
    MoveBy(m_uiOrientation == VERTICAL ? fDy : fDx);
    return true;
}

bool CGUIWheel::DoDragEnd(const float& fX, const float& fY)
{
    const Qo_UInt32 uiNow = WheelNow();
    float fSpeed = 0.0f;
    const Qo_UInt32 uiPressed = uiNow - m_uiButtonDownTime;
    // A release in the press's own millisecond has no measurable speed.
    if (uiNow - m_uiLastMoveTime < WHEEL_FLING_TIMEOUT && uiPressed != 0)
    {
        const float fDistance = m_uiOrientation == VERTICAL ? fY - m_fButtonDownY : fX - m_fButtonDownX;
        // This is the mean speed over the whole press in units per second, not that of the last
        // step: 200 in 400 ms gives 500.
        fSpeed = fDistance / static_cast<float>(uiPressed) * 1000.0f;
    }
    const float fStart = EntryToPosition(m_uiCurrentIndex, 0, GetOffset());
    m_uiStartIndex = m_uiCurrentIndex;
    m_iStartTurns = 0;
    m_fStartOffset = GetOffset();
    // The speed is scaled to a distance, 0.28125 times its value. At 500 that is about 141, so
    // from position 550 with 11 entries of extent 100 the target is about 691, which is index 4.
    PositionToEntry(fStart + fSpeed * 0.25f * 0.5f * 2.25f, m_uiTargetIndex, m_iTargetTurns, m_fTargetOffset);
    // Whatever offset came out is replaced by the centre, so the wheel comes to rest on an entry.
    // At speed 0 the motion merely centres the current one.
    m_fTargetOffset = GetEntryExtent() * 0.5f;
    m_iRunningEasingType = m_iEasingType;
    m_fRunningEasingDuration = m_fEasingDuration;
    if (!m_bCyclic)
    {
        const Qo_UInt32 uiCount = m_Entries.GetCount();
        // A fling beyond an end aims at the end entry: index 0 for positive turns, the last index
        // for negative ones.
        if (m_iTargetTurns > 0)
            m_uiTargetIndex = 0;
        else if (m_iTargetTurns < 0)
            m_uiTargetIndex = uiCount != 0 ? uiCount - 1 : 0;
        // The edge easing applies when the fling was cut short at an end or the entries are still
        // shifted from an earlier overrun.
        if (m_iTargetTurns != 0 || m_fEdgeShift != 0.0f)
        {
            m_iRunningEasingType = m_iEdgeEasingType;
            m_fRunningEasingDuration = m_fEdgeEasingDuration;
        }
        m_iTargetTurns = 0;
    }
    StartAnimation();
    return true;
}

bool CGUIWheel::DoClick(const float& fX, const float& fY)
{
    // The wheel has to move by the distance from the clicked point to its centre. With width 300
    // at x 0, a click at 250 gives -100, which brings the next index into focus.
    const float fDelta = m_uiOrientation == VERTICAL ? GetAbsYPos() + GetHeight() * 0.5f - fY
                                                     : GetAbsXPos() + GetWidth() * 0.5f - fX;
    Qo_UInt32 uiIndex = 0;
    int iTurns = 0;
    float fOffset = 0.0f;
    GetMovedEntry(fDelta, uiIndex, iTurns, fOffset);
    SetFocussedIndexAnimated(uiIndex);
    return true;
}

bool CGUIWheel::IsDragObject() const
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    return pRegistry->HasEventHandler() && pRegistry->GetEventHandler()->GetDragObject() == this;
}

// A value that arrives during a drag is dropped and not kept for later, although the result is
// true.
bool CGUIWheel::SetValue(const CGUIValue& value)
{
    // The finger decides while it drags the wheel.
    if (IsDragObject())
        return true;
    if (m_bAnimatedUpdate)
        SetFocussedValueAnimated(value.ToString());
    else
        SetFocussedValue(value.ToString());
    return true;
}

// --- animation -------------------------------------------------------------------------

void CGUIWheel::StartAnimation()
{
    // The same field that holds the time of the last drag step now serves as the start time of the
    // motion, so DoDragEnd has to evaluate it before calling this.
    m_uiLastMoveTime = WheelNow();
    // A timer already running is kept; the new start time alone makes the new motion begin at its
    // first moment.
    if (!IsAnimating())
        CGUIControlFrame::StartTimer(this, WHEEL_ANIMATION_INTERVAL);
}

// Ends just the timer. Index and offset stay where the last step left them, so a caller that wants
// a centred entry sets the offset afterwards.
void CGUIWheel::StopAnimation()
{
    CGUIControlFrame::StopTimer(this);
}

void CGUIWheel::DoAnimate(const float&)
{
    // Each step computes the position from the start, the target and the elapsed time instead of
    // adding to the last one, so late or missed timer calls do not change the course.
    const Qo_UInt32 uiElapsed = WheelNow() - m_uiLastMoveTime;
    const float fFrom = EntryToPosition(m_uiStartIndex, m_iStartTurns, m_fStartOffset);
    const float fTo = EntryToPosition(m_uiTargetIndex, m_iTargetTurns, m_fTargetOffset);
    CGUIEasing easing;
    const float fPosition = easing.Ease(static_cast<unsigned>(m_iRunningEasingType), static_cast<float>(uiElapsed),
                                        fFrom, fTo - fFrom, m_fRunningEasingDuration);
    Qo_UInt32 uiIndex = 0;
    int iTurns = 0;
    float fOffset = 0.0f;
    PositionToEntry(fPosition, uiIndex, iTurns, fOffset);
    if (m_bCyclic || iTurns == 0)
    {
        // Back within the range, the normal layout holds again and the shift must go, or the
        // entries would stay one extent off.
        m_fEdgeShift = 0.0f;
        SetCurrentIndex(uiIndex);
    }
    else
    {
        // Running past an end: the end entry stays focussed and the entries
        // move on by one extent.
        m_fEdgeShift = iTurns > 0 ? GetEntryExtent() : -GetEntryExtent();
    }
    // In an overrun, offset and shift add up to a smooth movement. With 11 entries of extent 100,
    // position 1099 gives offset 99, and 1120 gives offset 20 plus a shift of 100.
    SetOffset(fOffset);
    AdjustNodesRelativePositions();
    // Compared in 64 bits, so that a negative duration counts as over and does not turn into a
    // huge unsigned number. With 1500 ms the first step later than that is the last; it has
    // already been applied at this point.
    if (static_cast<int64_t>(Qo_TruncateToInt(m_fRunningEasingDuration)) < static_cast<int64_t>(uiElapsed))
        StopAnimation();
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIWheel::DoDraw()
{
    // The object's alpha is the back end's current alpha while it paints.
    if (m_BackgroundImage.Get() != 0)
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgNinePatch(m_BackgroundImage.Get(), GetAbsRect(),
                                                                             m_NinePatch, 255);
    // The entries are painted after the background and so lie on top of it, at the places the last
    // layout gave them.
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pNode->m_Element.pText->DoDraw();
    return false;
}

// --- streaming -------------------------------------------------------------------------

void CGUIWheel::WriteToStream(const bool& bWriteClassID)
{
    // The order of the fields must match the one ReadFromStream expects for the current version.
    // Entries themselves are not written; range and format describe them.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_WHEEL, WHEEL_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIWheel");
    pWriter->WriteImageID(m_BackgroundImage.Get(), "BackgroundImageID");
    m_NinePatch.WriteToStream();
    pWriter->WriteUInt(m_uiOrientation, "Orientation");
    pWriter->WriteInt(m_iEasingType, "EasingType");
    // The stream holds whole numbers here, so a fraction of the duration is lost: 1500.7 comes
    // back as 1500.
    pWriter->WriteInt(Qo_TruncateToInt(m_fEasingDuration), "EasingDuration");
    pWriter->WriteBool(m_bAnimatedUpdate, "AnimatedUpdate");
    pWriter->WriteFontID(m_EntriesFont.Get(), "EntriesFontID");
    CGUIControlFrame::WriteColor(*this, ENTRIES_FONT_COLOR, "EntriesFontColor");
    pWriter->WriteFontID(m_FocussedEntryFont.Get(), "FocussedEntryFontID");
    CGUIControlFrame::WriteColor(*this, FOCUSSED_ENTRY_FONT_COLOR, "FocussedEntryFontColor");
    pWriter->WriteFloat(m_fEntryWidth, "EntryWidth");
    pWriter->WriteFloat(m_fEntryHeight, "EntryHeight");
    // This is the stored setting, which may differ from the entry in focus at the moment.
    pWriter->WriteString(m_FocussedValue, "FocussedValue");
    pWriter->WriteBool(m_bCyclic, "Cyclic");
    pWriter->WriteBool(m_bUseRange, "UseRange");
    pWriter->WriteInt(m_iMinValue, "MinValue");
    pWriter->WriteInt(m_iMaxValue, "MaxValue");
    pWriter->WriteInt(m_iStepSize, "StepSize");
    pWriter->WriteInt(m_iMinimalNumberOfDigits, "MinimalNumberOfDigits");
    pWriter->WriteString(m_FillUpString, "FillUpString");
    pWriter->WriteString(m_PrefixString, "PrefixString");
    pWriter->WriteString(m_PostfixString, "PostfixString");
    pWriter->WriteBool(m_bFillUpFromBeginOfText, "FillUpFromBeginOfText");
    pWriter->WriteCommentTag("/GUIWheel");
    WriteClassFooter(bWriteClassID);
}

void CGUIWheel::ReadFromStream()
{
    // A refused version keeps the resources held.
    const uint32_t uiVersion = ReadAndCheckClassVersion(WHEEL_CLASS_VERSION, WHEEL_OLDEST_VERSION);
    // The locals start with the resources held so far. A stream without wheel fields, or one that
    // fails before the fields are taken over, thus leads back to the same resources.
    FontResource_t entriesFont = m_EntriesFont.Get();
    FontResource_t focussedFont = m_FocussedEntryFont.Get();
    ImageResource_t background = m_BackgroundImage.Get();
    m_EntriesFont.Release();
    m_FocussedEntryFont.Release();
    m_BackgroundImage.Release();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    try
    {
        CGUIObject::ReadFromStream();
        const bool bGroup = uiVersion >= WHEEL_GROUP_VERSION;
        if (bGroup)
            pReader->DeleteCommentTag("GUIWheel");
        if (uiVersion >= WHEEL_FIELDS_VERSION)
        {
            // Read into locals, so that a broken stream leaves the wheel as
            // it was.
            const ImageResource_t readBackground = pReader->ReadImageID("BackgroundImageID");
            CGUINinePatch ninePatch = m_NinePatch;
            if (uiVersion >= WHEEL_NINE_PATCH_VERSION)
                ninePatch.ReadFromStream();
            // The field's tag changed its name with version 4; its place in the order stayed the
            // same.
            const Qo_UInt32 uiOrientation =
                pReader->ReadUInt(uiVersion >= WHEEL_ORIENTATION_VERSION ? "Orientation" : "WheelDirection");
            const int iEasingType = pReader->ReadInt("EasingType");
            const int iEasingDuration = pReader->ReadInt("EasingDuration");
            // A field that an older version lacks keeps the wheel's present value, here and with
            // the number format below.
            bool bAnimatedUpdate = m_bAnimatedUpdate;
            if (uiVersion >= WHEEL_ANIMATED_UPDATE_VERSION)
                bAnimatedUpdate = pReader->ReadBool("AnimatedUpdate");
            const bool bColorProperties = uiVersion >= WHEEL_COLOR_PROPERTY_VERSION;
            const FontResource_t readEntriesFont = pReader->ReadFontID("EntriesFontID");
            const ColorOrProperty_t entriesColor = CGUIControlFrame::ReadColor("EntriesFontColor", bColorProperties);
            const FontResource_t readFocussedFont = pReader->ReadFontID("FocussedEntryFontID");
            const ColorOrProperty_t focussedColor =
                CGUIControlFrame::ReadColor("FocussedEntryFontColor", bColorProperties);
            const float fEntryWidth = pReader->ReadFloat("EntryWidth");
            const float fEntryHeight = pReader->ReadFloat("EntryHeight");
            const Qo_String focussedValue = pReader->ReadString("FocussedValue");
            const bool bCyclic = pReader->ReadBool("Cyclic");
            const bool bUseRange = pReader->ReadBool("UseRange");
            const int iMinValue = pReader->ReadInt("MinValue");
            const int iMaxValue = pReader->ReadInt("MaxValue");
            const int iStepSize = pReader->ReadInt("StepSize");
            int iDigits = m_iMinimalNumberOfDigits;
            Qo_String fillUp = m_FillUpString;
            Qo_String prefix = m_PrefixString;
            Qo_String postfix = m_PostfixString;
            bool bFromBegin = m_bFillUpFromBeginOfText;
            if (uiVersion >= WHEEL_FORMAT_VERSION)
            {
                iDigits = pReader->ReadInt("MinimalNumberOfDigits");
                fillUp = pReader->ReadString("FillUpString");
                prefix = pReader->ReadString("PrefixString");
                postfix = pReader->ReadString("PostfixString");
                bFromBegin = pReader->ReadBool("FillUpFromBeginOfText");
            }
            if (bGroup)
                pReader->DeleteCommentTag("/GUIWheel");

            // From here on nothing is read any more, so the fields change together, after the last
            // read has succeeded.
            background = readBackground;
            m_NinePatch = ninePatch;
            m_uiOrientation = uiOrientation;
            m_iEasingType = iEasingType;
            m_fEasingDuration = static_cast<float>(iEasingDuration);
            m_bAnimatedUpdate = bAnimatedUpdate;
            entriesFont = readEntriesFont;
            SetColorOrProperty(ENTRIES_FONT_COLOR, entriesColor);
            focussedFont = readFocussedFont;
            SetColorOrProperty(FOCUSSED_ENTRY_FONT_COLOR, focussedColor);
            // Goes through the setter so that a zero, negative or NaN size from the stream becomes
            // 1 before anything is divided by it.
            SetEntrySize(fEntryWidth, fEntryHeight);
            m_FocussedValue = focussedValue;
            m_bCyclic = bCyclic;
            m_bUseRange = bUseRange;
            m_iMinValue = iMinValue;
            m_iMaxValue = iMaxValue;
            m_iStepSize = iStepSize;
            m_iMinimalNumberOfDigits = iDigits;
            m_FillUpString = fillUp;
            m_PrefixString = prefix;
            m_PostfixString = postfix;
            m_bFillUpFromBeginOfText = bFromBegin;
        }
        else if (bGroup)
        {
            pReader->DeleteCommentTag("/GUIWheel");
        }
    }
    catch (...)
    {
        // What the wheel held before stays held.
        m_EntriesFont.Set(entriesFont);
        m_FocussedEntryFont.Set(focussedFont);
        m_BackgroundImage.Set(background);
        // The exception goes on to the caller, and the entries are not rebuilt.
        throw;
    }
    m_EntriesFont.Set(entriesFont);
    m_FocussedEntryFont.Set(focussedFont);
    m_BackgroundImage.Set(background);
    // Rebuilds entries, layout and focus, which still reflect the old fields. It comes after the
    // fonts are set, since the layout hands them to the texts.
    UpdateWheel();
}
