/*
 * Turns pointer and key events over an edited dialog into selecting, moving, resizing and
 * rubber-band gestures. The pane takes the pointer itself and searches the tree under
 * m_pDialogParent for the object that is meant. m_iState carries a gesture from DoButtonDown
 * through DoDrag to DoButtonUp or DoDragEnd. m_DragEntries, filled by BeginMove and emptied by
 * EndDrag, remembers where the dragged objects came from. m_Frames holds the frames of the
 * selected objects and has to change together with the selection kept by SelectionSubject. A
 * finished move or resize notifies the observers and then asks for an undo step.
 */
#include "SelectionPane.h"

#include "CGUIBaseTextField.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIException.h"
#include "CGUIGeometryObject.h"
#include "CGUIIllegalChildException.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILayouter.h"
#include "CGUILocalisationHandler.h"
#include "CGUIServices.h"
#include "CGfxWrap.h"
#include "DesignPreview.h"
#include "DialogListController.h"
#include "HierarchyManager.h"
#include "ModifyDialogAction.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "QEVMouseCursorManager.h"
#include "Qo_TIterator.h"
#include "Ruler.h"
#include "SelectionFrame.h"
#include "UndoManager.h"
#include "UserSettings.h"
#include "Workspace.h"
#include "WorkspaceController.h"
#include "WorkspaceSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr Qo_UInt32 PANE_PLAIN_FRAME_COLOR_A = 0x80000000u;
constexpr Qo_UInt32 PANE_PLAIN_FRAME_COLOR_B = 0x80FFFFFFu;
constexpr Qo_UInt32 PANE_MODE_PLAYING_COLOR = 0xFF2222AAu;
constexpr Qo_UInt32 PANE_MODE_RECORDING_COLOR = 0xFFFF0000u;
constexpr Qo_UInt32 PANE_MODE_OTHER_COLOR = 0xFFFFFFFFu;
// Stands in m_uiGuideColor until the constructor's ReadGuideColor replaces it with the user's
// setting.
constexpr Qo_UInt32 PANE_GUIDE_COLOR_UNREAD = 0xFF000000u;
constexpr float PANE_PASS_THROUGH_BORDER_WIDTH = 2.0f;
constexpr float PANE_KEY_STEP_START = 1.0f;
// Added to the step at each key press that moves; DoKeyUp puts the step back to its start value.
constexpr float PANE_KEY_STEP_GROWTH = 0.2f;
// The search descends into composites even where the point lies outside them and also finds
// click-through objects. FIND_INVISIBLE is left out, so an invisible object is skipped together
// with everything inside it.
constexpr int PANE_FIND_FLAGS = qev::SelectionPane::FIND_DESCEND_ALL | qev::SelectionPane::FIND_CLICK_THROUGH;
// Status texts of the language file.
constexpr int PANE_TEXT_BAND_FROM = 265;
constexpr int PANE_TEXT_BAND_TO = 266;
constexpr int PANE_TEXT_POSITION = 267;
constexpr int PANE_TEXT_MODE_PLAYING = 268;
constexpr int PANE_TEXT_MODE_RECORDING = 269;

// On or right of the left edge, on or below the top edge, left of the right
// edge and above the bottom edge.
bool PaneRectHolds(const CGUIRect& rect, float fX, float fY)
{
    // With the right and bottom edges left out, a point on a shared edge belongs to one of two
    // adjoining rectangles: for 0 to 10 and 10 to 20, x = 10 lies in the second.
    return fX >= rect.x1 && fY >= rect.y1 && fX < rect.x2 && fY < rect.y2;
}

// Cuts toward zero, unlike the floor in PaneGuide: 3.7 gives 3 and -3.7 gives -3. The value must
// fit into an int.
int PaneTrunc(float fValue)
{
    return static_cast<int>(fValue);
}

// Null when there is no GUI instance or when it is not the editor's; the helpers below pass that
// null on, so their callers have to test for it.
qev::MyGUI* PaneEditor()
{
    return dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
}

qev::Workspace* PaneWorkspace()
{
    qev::MyGUI* pEditor = PaneEditor();
    return pEditor != nullptr ? pEditor->GetWorkspace() : nullptr;
}

qev::QEVController* PaneTopController()
{
    qev::MyGUI* pEditor = PaneEditor();
    return pEditor != nullptr ? pEditor->GetQEVController() : nullptr;
}

// The current dialog of the dialog list; null without an editor.
CGUIObject* PaneCurrentDialog()
{
    qev::QEVController* pTop = PaneTopController();
    return pTop != nullptr ? pTop->GetDialogListController()->GetCurrentDialog() : nullptr;
}

const Qo_String& PaneText(int iTextID)
{
    return Registry()->GetLocalisationHandler()->GetText(iTextID);
}

bool PaneIsArrowKey(int iKey)
{
    return iKey == GK_DOWN || iKey == GK_UP || iKey == GK_LEFT || iKey == GK_RIGHT;
}

// The floor remainder, so that a wanted offset left of or above the grid's
// origin snaps like one right of or below it.
int PaneFloorRemainder(int iValue, int iModulus)
{
    // C++ gives the remainder the sign of the dividend, so the modulus is added once and the
    // remainder taken again: -3 with modulus 8 gives -3, then 5, then 5. The modulus must be above
    // zero.
    return (iValue % iModulus + iModulus) % iModulus;
}

// The distance to add to iWanted so that it lands on a grid line counted from iOrigin. With origin
// 100 and spacing 10, 123 has the remainder 3 and gets -3, while 127 has the remainder 7 and gets
// +3; at exactly half, 125 goes on to 130.
int PaneGridCorrection(int iWanted, int iOrigin, int iSpacing)
{
    const int iRemainder = PaneFloorRemainder(iWanted - iOrigin, iSpacing);
    return iRemainder < iSpacing / 2 ? -iRemainder : iSpacing - iRemainder;
}

// Puts horizontal guides before vertical ones and orders each group by its position across the
// line first, then by its start and end. MatchGuides relies on this: the last match of a group is
// the one with the greatest position. The colour takes no part, so guides that differ in colour
// alone count as equal.
bool PaneGuideLess(const qev::SelectionPane::GuideRecord_t& a, const qev::SelectionPane::GuideRecord_t& b)
{
    if (a.bVertical != b.bVertical)
        return !a.bVertical;
    if (a.bVertical)
    {
        if (a.x1 != b.x1)
            return a.x1 < b.x1;
        if (a.y1 != b.y1)
            return a.y1 < b.y1;
        return a.y2 < b.y2;
    }
    if (a.y1 != b.y1)
        return a.y1 < b.y1;
    if (a.x1 != b.x1)
        return a.x1 < b.x1;
    return a.x2 < b.x2;
}

// Floors all coordinates, so a guide sits on whole pixels and rounds in one direction on both
// sides of zero: 10.6 becomes 10 and -0.5 becomes -1. Half pixels arise from the centre lines of
// objects with an odd size.
qev::SelectionPane::GuideRecord_t PaneGuide(float fX1, float fY1, float fX2, float fY2, Qo_UInt32 uiColor,
                                            bool bVertical)
{
    qev::SelectionPane::GuideRecord_t record;
    record.x1 = std::floor(fX1);
    record.y1 = std::floor(fY1);
    record.x2 = std::floor(fX2);
    record.y2 = std::floor(fY2);
    record.uiColor = uiColor;
    record.bVertical = bVertical;
    return record;
}

} // namespace

qev::SelectionPane::SelectionPane(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                                  const float& fHeight, CGUICompositeObject* pDialogParent,
                                  const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pDialogParent(pDialogParent),
      m_pDropFrame(nullptr), m_pHoverFrame(nullptr), m_pModeBorder(nullptr), m_pHorizontalRuler(nullptr),
      m_pVerticalRuler(nullptr), m_pStatusText(nullptr), m_fDragStartX(0.0f), m_fDragStartY(0.0f),
      m_iReferenceStartX(0), m_iReferenceStartY(0), m_bRubberBand(false), m_RubberBandStart(0.0f, 0.0f),
      m_pRubberBandFrame(nullptr), m_uiGuideColor(PANE_GUIDE_COLOR_UNREAD), m_iState(STATE_IDLE),
      m_iMode(MODE_NORMAL), m_fKeyStep(PANE_KEY_STEP_START), m_bPassThrough(false), m_bDropChangedParent(false)
{
    SetDisabled(false);
    // Makes a frame that marks a place instead of a selected object. It is disabled and
    // click-through so that it does not get in the pointer's way, and it is not entered in
    // m_Frames, so DeleteFrames leaves it in place.
    const auto plainFrame = [this]() {
        auto* pFrame = new SelectionFrame(this, 0.0f, 0.0f, 0.0f, 0.0f, false, nullptr, 0);
        pFrame->SetDisabled(true);
        pFrame->SetClickThrough(true);
        return pFrame;
    };
    m_pDropFrame = plainFrame();
    m_pHoverFrame = plainFrame();
    m_pRubberBandFrame = plainFrame();
    m_pHoverFrame->SetDashColors(PANE_PLAIN_FRAME_COLOR_A, PANE_PLAIN_FRAME_COLOR_B);
    m_pRubberBandFrame->SetDashColors(PANE_PLAIN_FRAME_COLOR_A, PANE_PLAIN_FRAME_COLOR_B);
    // Without an object a plain frame shows nothing.
    for (SelectionFrame* pFrame : {m_pDropFrame, m_pHoverFrame, m_pRubberBandFrame})
        pFrame->SetInvisible(true);
    m_GridImage.Set(GRID_IMAGE_ID);
    ReadGuideColor();
    SetFocussable(true);
}

qev::SelectionPane::~SelectionPane()
{
    DeleteFrames();
}

// --- helpers ------------------------------------------------------------------------

int qev::SelectionPane::CurrentModifiers()
{
    // Outside of an event there is no modifier state to read; 0 then means that no modifier key is
    // held.
    const CGUIEvent* pEvent = Registry()->GetEventHandler()->GetCurrentEvent();
    return pEvent != nullptr ? pEvent->GetModifiers() : 0;
}

// The press, drag, release and double-click handlers return false at once while this holds, which
// leaves a gesture already under way in its present state.
bool qev::SelectionPane::IsRightButtonHeld()
{
    return Registry()->GetEventHandler()->IsRightButtonHeld();
}

void qev::SelectionPane::ReadGuideColor()
{
    m_uiGuideColor = UserSettings::GetInstance()->GetGuidelineColor();
}

// Each call adds a new action, so it is called once per finished gesture: by FinishMove, by
// FinishResize and by DoKeyUp at the end of a run of key moves. Without a workspace nothing is
// recorded.
void qev::SelectionPane::RecordUndoStep(bool bParentChanged)
{
    // While the animation editor records, what the user does to the object
    // is the recording's, not an edit of the dialog: the object takes its
    // design values back when the recording ends. A drop into another parent
    // is the dialog's, as it is outside a recording.
    if (m_iMode == MODE_RECORDING && !bParentChanged)
        return;
    if (Workspace* pWorkspace = PaneWorkspace())
        pWorkspace->GetUndoManager()->AddUndoAction(new ModifyDialogAction());
}

// The first frame decides for the whole selection: DoDrag starts neither a move nor a resize while
// its object is locked. Without a workspace, a frame or an object the answer is false.
bool qev::SelectionPane::IsFirstFrameLocked() const
{
    Workspace* pWorkspace = PaneWorkspace();
    return pWorkspace != nullptr && !m_Frames.empty() && m_Frames.front()->GetObject() != nullptr &&
           pWorkspace->IsObjectLocked(m_Frames.front()->GetObject(), true);
}

// Turns an absolute position into one counted from the ruler's own left edge: with the ruler at
// 40, 100 becomes 60. Without a ruler the absolute position is returned as it is.
float qev::SelectionPane::RulerX(float fX) const
{
    return m_pHorizontalRuler != nullptr ? fX - m_pHorizontalRuler->GetAbsXPos() : fX;
}

float qev::SelectionPane::RulerY(float fY) const
{
    return m_pVerticalRuler != nullptr ? fY - m_pVerticalRuler->GetAbsYPos() : fY;
}

void qev::SelectionPane::MoveRulerMarkers(float fX, float fY)
{
    if (m_pHorizontalRuler != nullptr)
    {
        m_pHorizontalRuler->ShowMarker(true);
        m_pHorizontalRuler->SetMarkerPosition(RulerX(fX));
    }
    if (m_pVerticalRuler != nullptr)
    {
        m_pVerticalRuler->ShowMarker(true);
        m_pVerticalRuler->SetMarkerPosition(RulerY(fY));
    }
}

// --- wiring ---------------------------------------------------------------------------

void qev::SelectionPane::SetRulers(Ruler* pHorizontal, Ruler* pVertical)
{
    // Either ruler may be null; the users of both pointers test each one separately.
    m_pHorizontalRuler = pHorizontal;
    m_pVerticalRuler = pVertical;
}

void qev::SelectionPane::SetStatusText(CGUIObject* pStatusText)
{
    m_pStatusText = pStatusText;
}

void qev::SelectionPane::SetModeBorder(CGUIObject* pModeBorder)
{
    m_pModeBorder = pModeBorder;
}

CGUIObject* qev::SelectionPane::GetEditedObjectAt(const float& fX, const float& fY) const
{
    // Uses the same flags as the pane's own hit tests, so a caller gets the object that a press at
    // this point would hit. The result is null where no object lies.
    return FindObjectAt(m_pDialogParent, fX, fY, PANE_FIND_FLAGS);
}

// --- status texts ---------------------------------------------------------------------

Qo_String qev::SelectionPane::StatusPrefix() const
{
    // The prefix is put together anew for each status text, so a change of mode shows with the
    // next SetStatus; SetMode calls UpdateStatusPrefix for that.
    if (m_iMode == MODE_PLAYING)
        return PaneText(PANE_TEXT_MODE_PLAYING) + Qo_String(" | ");
    if (m_iMode == MODE_RECORDING)
        return PaneText(PANE_TEXT_MODE_RECORDING) + Qo_String(" | ");
    return Qo_String();
}

void qev::SelectionPane::SetStatus(const Qo_String& text)
{
    // m_pStatusText is kept as a plain object and may be null or of another type; the cast gives
    // null for both, and the status is then dropped.
    auto* pField = dynamic_cast<CGUIBaseTextField*>(m_pStatusText);
    if (pField == nullptr)
        return;
    pField->SetLabel(StatusPrefix() + text);
    pField->InvalidateArea();
}

// Returns the shown text with the mode prefix in front, or an empty string when there is no text
// field or it has no label.
Qo_String qev::SelectionPane::GetStatus() const
{
    auto* pField = dynamic_cast<CGUIBaseTextField*>(m_pStatusText);
    return pField != nullptr && pField->GetLabel() != nullptr ? pField->GetLabel()->GetText() : Qo_String();
}

// An empty text wipes the last position or band text and leaves the prefix of the present mode
// standing alone.
void qev::SelectionPane::UpdateStatusPrefix()
{
    SetStatus(Qo_String());
}

void qev::SelectionPane::ShowPosition(float fX, float fY)
{
    SetStatus(PaneText(PANE_TEXT_POSITION) + Qo_String(": ") + Qo_String(PaneTrunc(fX)) + Qo_String(", ") +
              Qo_String(PaneTrunc(fY)));
}

// The size is cut from the difference of the exact edges, not taken from the shown numbers: a band
// from 10.6 to 20.4 shows 10 and 20 but a width of 9.
void qev::SelectionPane::ShowRubberBandStatus(float fLeft, float fTop, float fRight, float fBottom)
{
    SetStatus(PaneText(PANE_TEXT_BAND_FROM) + Qo_String(": ") + Qo_String(PaneTrunc(fLeft)) + Qo_String(", ") +
              Qo_String(PaneTrunc(fTop)) + Qo_String(" ") + PaneText(PANE_TEXT_BAND_TO) + Qo_String(": ") +
              Qo_String(PaneTrunc(fRight)) + Qo_String(", ") + Qo_String(PaneTrunc(fBottom)) + Qo_String(" (") +
              Qo_String(PaneTrunc(std::fabs(fRight - fLeft))) + Qo_String(" x ") +
              Qo_String(PaneTrunc(std::fabs(fBottom - fTop))) + Qo_String(")"));
}

// --- selection ------------------------------------------------------------------------

void qev::SelectionPane::SelectSingle(CGUIObject* pObject)
{
    // Selecting what is already the sole selection changes nothing, so the frame stays and no
    // observer is called. This also ends the round trip when an observer answers by selecting the
    // same object again.
    const Qo_TListDoubleLinked<CGUIObject*>& selection = GetSelection();
    if (selection.GetCount() == 1 && selection.GetFirst() == pObject)
        return;
    // The old frames go before the selection changes; DeleteFrames leaves the selection itself
    // alone, so the lines below have to bring it in step.
    DeleteFrames();
    if (pObject == nullptr)
    {
        ClearSelection(true);
        return;
    }
    SetSingleSelection(pObject);
    AddFrame(pObject);
}

bool qev::SelectionPane::AddToSelection(CGUIObject* pObject)
{
    // The frame is added only when the subject has accepted the object. A refused object therefore
    // gets no frame, which keeps m_Frames and the selection matching.
    if (pObject == nullptr || !SelectionSubject::AddToSelection(pObject))
        return false;
    AddFrame(pObject);
    return true;
}

// Makes the frame alone and leaves the selection untouched, so the caller has to select the object
// as well. The newest frame takes the focus.
void qev::SelectionPane::AddFrame(CGUIObject* pObject)
{
    auto* pFrame = new SelectionFrame(this, 0.0f, 0.0f, 0.0f, 0.0f, true, pObject, 0);
    m_Frames.push_back(pFrame);
    pFrame->RequestFocus();
}

// Takes the object out of the selection and then deletes its frame. Null, a frame that is not in
// m_Frames and a refusal by RemoveFromSelection leave everything as it was. The pointer is looked
// up before it is followed, so a stale one from KeepOnlyFrame's copy does no harm. The focus goes
// to the last frame left.
void qev::SelectionPane::RemoveFrame(SelectionFrame* pFrame)
{
    auto it = std::find(m_Frames.begin(), m_Frames.end(), pFrame);
    if (pFrame == nullptr || it == m_Frames.end() || !RemoveFromSelection(pFrame->GetObject()))
        return;
    // The observers may have changed the frames meanwhile.
    it = std::find(m_Frames.begin(), m_Frames.end(), pFrame);
    if (it != m_Frames.end())
    {
        m_Frames.erase(it);
        delete pFrame;
    }
    if (!m_Frames.empty())
        m_Frames.back()->RequestFocus();
}

void qev::SelectionPane::RemoveAllFrames()
{
    while (!m_Frames.empty())
    {
        // The front is read anew in each round, because RemoveFrame calls the observers and they
        // may change the list. Each round takes away the frame it started with, so the loop comes
        // to an end.
        SelectionFrame* pFirst = m_Frames.front();
        RemoveFrame(pFirst);
        // A frame whose object was not selected would stay for ever.
        if (!m_Frames.empty() && m_Frames.front() == pFirst)
        {
            m_Frames.erase(m_Frames.begin());
            delete pFirst;
        }
    }
    InvalidateArea();
}

// Null keeps no frame at all: DoButtonUp passes what FrameAt found, and a release beside all
// frames so empties the selection. The loop walks a copy because RemoveFrame erases from m_Frames.
void qev::SelectionPane::KeepOnlyFrame(SelectionFrame* pFrame)
{
    const std::vector<SelectionFrame*> others = m_Frames;
    for (SelectionFrame* pOther : others)
        if (pOther != pFrame)
            RemoveFrame(pOther);
}

void qev::SelectionPane::DeleteFrames()
{
    std::vector<SelectionFrame*> frames;
    // The member list is emptied before the first delete, so code that runs during a frame's
    // destruction finds no half-deleted list in m_Frames.
    frames.swap(m_Frames);
    for (SelectionFrame* pFrame : frames)
        delete pFrame;
    InvalidateArea();
}

void qev::SelectionPane::RefreshFrames()
{
    for (SelectionFrame* pFrame : m_Frames)
        pFrame->Refresh();
}

// Frames are tried in the order they were selected, not in drawing order; where two overlap, the
// one selected earlier wins.
qev::SelectionFrame* qev::SelectionPane::FrameAt(const float& fX, const float& fY) const
{
    for (SelectionFrame* pFrame : m_Frames)
        if (PaneRectHolds(pFrame->GetAbsRect(), fX, fY))
            return pFrame;
    return nullptr;
}

void qev::SelectionPane::HideHoverFrame()
{
    m_pHoverFrame->SetObject(nullptr);
}

void qev::SelectionPane::Reset()
{
    // EndDrag has to come first: it puts dragged objects back into the tree and reads each entry's
    // frame, which RemoveAllFrames deletes.
    EndDrag(true);
    NotifyObservers();
    RemoveAllFrames();
    UpdateStatusPrefix();
    m_iState = STATE_IDLE;
}

// Takes over the selection of another subject. The pane's own notifications are ignored, and a
// selection with the same objects in any order is left alone, so two subjects that observe each
// other do not call back and forth without end.
void qev::SelectionPane::SelectionChanged(SelectionSubject* pSubject)
{
    if (pSubject == nullptr || pSubject == this)
        return;
    HideHoverFrame();
    const Qo_TListDoubleLinked<CGUIObject*>& theirs = pSubject->GetSelection();
    const Qo_TListDoubleLinked<CGUIObject*>& ours = GetSelection();
    const auto holds = [](const Qo_TListDoubleLinked<CGUIObject*>& list, CGUIObject* pObject) {
        Qo_TIterator<CGUIObject*> it;
        for (it.IterateFromBegin(list); it.IsValid(); it.Next())
            if (it.GetElement() == pObject)
                return true;
        return false;
    };
    if (theirs.GetCount() == ours.GetCount())
    {
        bool bSame = true;
        Qo_TIterator<CGUIObject*> it;
        // With equal counts it is enough to find each of our objects in their list, as long as no
        // list holds an object twice.
        for (it.IterateFromBegin(ours); it.IsValid() && bSame; it.Next())
            bSame = holds(theirs, it.GetElement());
        if (bSame)
            return;
    }
    if (theirs.GetCount() == 0)
    {
        DeleteFrames();
        ClearSelection(true);
    }
    else if (theirs.GetCount() == 1 && !holds(ours, theirs.GetFirst()))
    {
        SelectSingle(theirs.GetFirst());
    }
    else
    {
        // Several objects are taken over as one change: the old selection is cleared, the frames
        // are built, the whole list is set, and the observers hear of it once at the end. Adding
        // one object at a time would notify them with each half-built selection.
        ClearSelection(false);
        DeleteFrames();
        Qo_TIterator<CGUIObject*> it;
        for (it.IterateFromBegin(theirs); it.IsValid(); it.Next())
            AddFrame(it.GetElement());
        SetSelection(theirs);
        NotifyObservers();
    }
    m_iState = m_Frames.empty() ? STATE_IDLE : STATE_SELECTED;
}

void qev::SelectionPane::OnAttributeChanged(CGUIObject* /*pObject*/)
{
    // Only a single selection is refreshed here, whichever object changed; with several frames
    // nothing happens.
    if (m_Frames.size() == 1)
        m_Frames.front()->Refresh();
}

// --- hit test and searching -------------------------------------------------------------

CGUIObject* qev::SelectionPane::GetObjectAt(const float& fX, const float& fY)
{
    // While passing through, the question goes to the parent's first child, so the pointer reaches
    // the objects there. If the pane itself is that first child, the answer is null; asking it
    // again would recurse without end.
    if (m_bPassThrough)
    {
        CGUIObject* pBelow = GetParent() != nullptr ? GetParent()->GetChild(0) : nullptr;
        return pBelow != nullptr && pBelow != this ? pBelow->GetObjectAt(fX, fY) : nullptr;
    }
    if (IsInvisible())
        return nullptr;
    // The pane answers with itself for its whole area, which is why the edited objects do not get
    // the pointer and FindObjectAt has to look for them.
    return PaneRectHolds(GetCurrentAbsRect(), fX, fY) ? this : nullptr;
}

// Walks the z-order from its last node backwards and returns the first hit, asking the children of
// a composite before the composite itself. With no flags the tree's own GetObjectAt decides
// instead. With flags set, pRoot itself is not a possible result, only what lies below it.
CGUIObject* qev::SelectionPane::FindObjectAt(CGUICompositeObject* pRoot, float fX, float fY, int iFlags)
{
    if (pRoot == nullptr)
        return nullptr;
    if (iFlags == 0)
        return pRoot->GetObjectAt(fX, fY);
    const Qo_TListDoubleLinked<CGUIObject*>& zOrder = pRoot->GetZOrderList();
    for (auto* pNode = zOrder.GetLastNode(); pNode != nullptr; pNode = pNode->m_pPrevious)
    {
        CGUIObject* pChild = pNode->m_Element;
        if (pChild->IsInvisible() && (iFlags & FIND_INVISIBLE) == 0)
            continue;
        if (pChild->IsClickThrough() && (iFlags & FIND_CLICK_THROUGH) == 0)
            continue;
        const bool bInside = PaneRectHolds(pChild->GetAbsRect(), fX, fY);
        auto* pComposite = dynamic_cast<CGUICompositeObject*>(pChild);
        if (pComposite != nullptr)
        {
            // With FIND_DESCEND_ALL a child that sticks out of its composite is found too: for a
            // composite from 0 to 50 with a child from 40 to 80, a point at 60 hits the child.
            if ((iFlags & FIND_DESCEND_ALL) != 0 || bInside)
                if (CGUIObject* pHit = FindObjectAt(pComposite, fX, fY, iFlags))
                    return pHit;
            if (bInside)
                return pChild;
        }
        else if (bInside)
        {
            return pChild;
        }
    }
    return nullptr;
}

// --- pointer ---------------------------------------------------------------------------

bool qev::SelectionPane::DoButtonDown(const float& fX, const float& fY)
{
    if (IsRightButtonHeld() || m_pDialogParent == nullptr)
        return false;
    // A press on the canvas leaves the timeline's preview: the user goes on
    // with the objects as designed. What the user does while recording is
    // the recording's.
    if (m_iMode != MODE_RECORDING)
        DesignPreview::End();
    // Kept for DoDrag, which looks for a resize handle at the place of the press and not at the
    // place of the first drag event.
    m_PressPoint = CGUIPoint(fX, fY);
    CGUIObject* pHit = FindObjectAt(m_pDialogParent, fX, fY, PANE_FIND_FLAGS);
    const int iModifiers = CurrentModifiers();
    // Shift starts a rubber band in every state and leaves the selection as it is until the band
    // is finished. The band frame is a child of the pane, so its position is counted from the
    // pane's corner, while m_RubberBandStart stays absolute.
    if ((iModifiers & CGUIEvent::MOD_SHIFT) != 0)
    {
        m_bRubberBand = true;
        m_RubberBandStart = CGUIPoint(fX, fY);
        m_pRubberBandFrame->SetWidth(0.0f);
        m_pRubberBandFrame->SetHeight(0.0f);
        m_pRubberBandFrame->SetXPos(fX - GetAbsXPos());
        m_pRubberBandFrame->SetYPos(fY - GetAbsYPos());
        m_pRubberBandFrame->SetInvisible(false);
        return true;
    }
    if (pHit == m_pDialogParent)
        pHit = nullptr;
    switch (m_iState)
    {
    case STATE_IDLE:
        if (pHit != nullptr)
        {
            SelectSingle(pHit);
            m_iState = STATE_PRESSED_AND_SELECTED;
        }
        return true;
    case STATE_KEY_MOVING:
    case STATE_SELECTED:
    {
        // A press counts as one on the selection when it meets the border of a single frame, or
        // when the frame under the pointer belongs to the very object that was hit.
        SelectionFrame* pAt = FrameAt(fX, fY);
        const bool bOnSelection = (m_Frames.size() == 1 && m_Frames.front()->IsOnBorder(fX, fY)) ||
                                  (pAt != nullptr && pAt->GetObject() == pHit);
        if (bOnSelection)
        {
            // The selection stays as it is for now: a drag will move or resize all of it, and a
            // release without a drag lets DoButtonUp reduce it.
            m_iState = STATE_PRESSED_ON_SELECTION;
            return true;
        }
        if (pHit == nullptr)
        {
            SelectSingle(nullptr);
            m_iState = STATE_IDLE;
            return true;
        }
        if (pAt != nullptr)
        {
            // A composite that encloses a selected object.
            const CGUIRect frame = pAt->GetAbsRect();
            const CGUIRect hit = pHit->GetAbsRect();
            // The press lies in a selected object's frame but hit the composite around it. Staying
            // with the selection lets a drag move the inner object instead of its container.
            // Example: a frame from 20 to 40 in a composite from 0 to 100 has both corners inside.
            if (PaneRectHolds(hit, frame.x1, frame.y1) && PaneRectHolds(hit, frame.x2, frame.y2))
            {
                m_iState = STATE_PRESSED_ON_SELECTION;
                return true;
            }
        }
        // Control adds the object to the selection; without it the object replaces the selection.
        if ((iModifiers & CGUIEvent::MOD_CONTROL) != 0)
            AddToSelection(pHit);
        else
            SelectSingle(pHit);
        m_iState = STATE_PRESSED_AND_SELECTED;
        return true;
    }
    // In the playing mode the press is taken and has no effect, so nothing can be selected.
    case STATE_NO_SELECTION:
        return true;
    default:
        // The previous gesture did not finish.
        EndDrag(true);
        NotifyObservers();
        RemoveAllFrames();
        m_iState = STATE_IDLE;
        return true;
    }
}

bool qev::SelectionPane::DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY)
{
    if (IsRightButtonHeld())
        return false;
    if (m_bRubberBand)
    {
        // Without a current event the drag has lost its source; the band is hidden and dropped
        // without selecting anything.
        if (Registry()->GetEventHandler()->GetCurrentEvent() != nullptr)
        {
            // The pointer may lie left of or above the start, so the edges are sorted; width and
            // height cannot become negative that way.
            const float fLeft = std::min(m_RubberBandStart.x, fX);
            const float fRight = std::max(m_RubberBandStart.x, fX);
            const float fTop = std::min(m_RubberBandStart.y, fY);
            const float fBottom = std::max(m_RubberBandStart.y, fY);
            const float fPaneX = GetAbsXPos();
            const float fPaneY = GetAbsYPos();
            // The frame is invalidated before and after the change, so that both the area it
            // leaves and the one it enters are painted again.
            m_pRubberBandFrame->InvalidateArea();
            m_pRubberBandFrame->SetXPos(fLeft - fPaneX);
            m_pRubberBandFrame->SetYPos(fTop - fPaneY);
            m_pRubberBandFrame->SetWidth(fRight - fLeft);
            m_pRubberBandFrame->SetHeight(fBottom - fTop);
            m_pRubberBandFrame->InvalidateArea();
            ShowRubberBandStatus(fLeft - fPaneX, fTop - fPaneY, fRight - fPaneX, fBottom - fPaneY);
        }
        else
        {
            m_pRubberBandFrame->SetInvisible(true);
            m_bRubberBand = false;
        }
        return true;
    }
    ShowPosition(RulerX(fX), RulerY(fY));
    switch (m_iState)
    {
    case STATE_IDLE:
    case STATE_NO_SELECTION:
        break;
    case STATE_MOVING:
    {
        // The block around the search ends the design values before MoveWithSnap runs; they cover
        // the search alone.
        CGUIObject* pTarget = nullptr;
        {
            // The drop goes by the objects' design places: what a recording
            // shows of the other objects meanwhile is no place to drop into.
            const DesignPreview::DesignValues design;
            pTarget = FindObjectAt(m_pDialogParent, fX, fY, PANE_FIND_FLAGS);
        }
        if (pTarget != nullptr && CGUIObject::IsDescendantOf(pTarget, m_pDialogParent))
        {
            // A drop onto an object that cannot hold children goes into that object's parent. This
            // keeps the drop frame's object a composite, as EndDrag demands.
            m_pDropFrame->SetObject(pTarget->IsComposite() ? pTarget : pTarget->GetParent());
            HideHoverFrame();
        }
        else
        {
            // An empty drop frame tells EndDrag that the pointer was over no object of the dialog.
            m_pDropFrame->SetObject(nullptr);
        }
        MoveWithSnap(fX, fY);
        break;
    }
    case STATE_PRESSED_ON_SELECTION:
    {
        if (m_Frames.empty())
        {
            Reset();
            break;
        }
        // The handle under the press: a quick pointer's first drag event may
        // lie beyond the small handle already.
        SelectionFrame* pHandleFrame = nullptr;
        // BeginResize is asked frame by frame with the press point, and the first frame that
        // accepts becomes the one to resize.
        for (SelectionFrame* pFrame : m_Frames)
            if (pFrame->BeginResize(m_PressPoint.x, m_PressPoint.y))
            {
                pHandleFrame = pFrame;
                break;
            }
        // The state stays at the press, so a locked object does not follow the pointer and the
        // release is still handled as a click.
        if (IsFirstFrameLocked())
            break;
        if (pHandleFrame != nullptr)
        {
            // A resize works on exactly one object; the other frames are dropped first, and both
            // DoDrag and FinishResize check for a single frame later.
            KeepOnlyFrame(pHandleFrame);
            HideHoverFrame();
            m_iState = STATE_RESIZING;
        }
        else
        {
            // The move counts from this first drag event and not from the press, so the object
            // does not jump by the distance the pointer covered in between.
            BeginDrag(fX, fY, m_Frames.front());
            m_iState = STATE_MOVING;
        }
        break;
    }
    case STATE_PRESSED_AND_SELECTED:
        if (m_Frames.empty())
        {
            Reset();
        }
        else if (!IsFirstFrameLocked())
        {
            // A locked object is selected by the press but never moved.
            BeginDrag(fX, fY, m_Frames.front());
            m_iState = STATE_MOVING;
        }
        break;
    case STATE_RESIZING:
        // Resizing takes the step since the last event, while a move is worked out from its
        // starting point.
        if (m_Frames.size() == 1)
            m_Frames.front()->ResizeBy(fDx, fDy);
        else
            Reset();
        break;
    default:
        Reset();
        break;
    }
    return true;
}

bool qev::SelectionPane::DoButtonUp(const float& fX, const float& fY)
{
    if (IsRightButtonHeld())
        return false;
    if (m_bRubberBand)
    {
        FinishRubberBand();
        m_iState = m_Frames.empty() ? STATE_IDLE : STATE_SELECTED;
        UpdateStatusPrefix();
        return true;
    }
    switch (m_iState)
    {
    case STATE_MOVING:
        FinishMove();
        break;
    // No drag followed the press, so it was a click on the selection: Control takes the frame
    // under the pointer out, otherwise that frame alone remains.
    case STATE_PRESSED_ON_SELECTION:
        if ((CurrentModifiers() & CGUIEvent::MOD_CONTROL) != 0)
            RemoveFrame(FrameAt(fX, fY));
        else
            KeepOnlyFrame(FrameAt(fX, fY));
        m_iState = m_Frames.empty() ? STATE_IDLE : STATE_SELECTED;
        break;
    case STATE_PRESSED_AND_SELECTED:
        m_iState = STATE_SELECTED;
        break;
    case STATE_RESIZING:
        if (!FinishResize())
        {
            RemoveAllFrames();
            m_iState = STATE_IDLE;
        }
        break;
    // Also reached when DoDragEnd has already finished the gesture and left STATE_SELECTED behind;
    // a second finish would record a second undo step.
    case STATE_IDLE:
    case STATE_KEY_MOVING:
    case STATE_SELECTED:
    case STATE_NO_SELECTION:
        break;
    default:
        Reset();
        break;
    }
    return false;
}

void qev::SelectionPane::FinishMove()
{
    // EndDrag must run before the undo step, since it sets m_bDropChangedParent, which decides
    // whether a move made while recording is an edit of the dialog.
    EndDrag(true);
    RecordUndoStep(m_bDropChangedParent);
    m_iState = STATE_SELECTED;
}

// Returns false and changes nothing unless there is exactly one frame; the caller then clears up
// in its own way, DoButtonUp by removing the frames and DoDragEnd through Reset.
bool qev::SelectionPane::FinishResize()
{
    if (m_Frames.size() != 1)
        return false;
    m_Frames.front()->EndResize();
    NotifyObservers();
    RecordUndoStep();
    m_iState = STATE_SELECTED;
    return true;
}

bool qev::SelectionPane::DoDragEnd(const float& /*fX*/, const float& /*fY*/)
{
    if (IsRightButtonHeld())
        return false;
    if (m_bRubberBand)
    {
        FinishRubberBand();
        return true;
    }
    switch (m_iState)
    {
    case STATE_MOVING:
        FinishMove();
        break;
    case STATE_RESIZING:
        if (!FinishResize())
            Reset();
        break;
    case STATE_IDLE:
    case STATE_SELECTED:
    case STATE_NO_SELECTION:
        break;
    default:
        Reset();
        break;
    }
    return false;
}

bool qev::SelectionPane::DoDoubleClick(const float& /*fX*/, const float& /*fY*/)
{
    if (IsRightButtonHeld())
        return false;
    // Goes on only with a single selected composite; any other selection takes the double click
    // without effect.
    if (m_Frames.size() != 1 || m_Frames.front()->GetObject() == nullptr ||
        !m_Frames.front()->GetObject()->IsComposite())
        return true;
    QEVController* pTop = PaneTopController();
    if (pTop == nullptr)
        return true;
    CGUIObject* pComposite = m_Frames.front()->GetObject();
    WorkspaceController* pView = pTop->GetWorkspaceController();
    // A double click on a composite makes it the dialog being viewed; on the one viewed already it
    // leads back to the dialog chosen in the list.
    if (pComposite == pView->GetCurrentDialog())
        pView->SetCurrentDialog(pTop->GetDialogListController()->GetCurrentDialog(), true);
    else
        pView->SetCurrentDialog(pComposite, true);
    return true;
}

bool qev::SelectionPane::DoMouseEnter(const float& fX, const float& fY)
{
    MoveRulerMarkers(fX, fY);
    ShowPosition(RulerX(fX), RulerY(fY));
    return true;
}

bool qev::SelectionPane::DoMouseLeave(const float& /*fX*/, const float& /*fY*/)
{
    if (m_pHorizontalRuler != nullptr)
        m_pHorizontalRuler->ShowMarker(false);
    if (m_pVerticalRuler != nullptr)
        m_pVerticalRuler->ShowMarker(false);
    UpdateStatusPrefix();
    for (SelectionFrame* pFrame : m_Frames)
        pFrame->OnPointerLeave();
    HideHoverFrame();
    return true;
}

bool qev::SelectionPane::DoMouseMove(const float& fX, const float& fY)
{
    MoveRulerMarkers(fX, fY);
    ShowPosition(RulerX(fX), RulerY(fY));
    if (m_iState == STATE_NO_SELECTION)
        return true;
    // The arrow is set before the frames are asked, so that a cursor set by a frame's
    // OnPointerMove is not overwritten.
    QEVMouseCursorManager::SetEditorCursor(QEVMouseCursorManager::CURSOR_ARROW);
    for (SelectionFrame* pFrame : m_Frames)
        pFrame->OnPointerMove(fX, fY);
    CGUIObject* pHover = FindObjectAt(m_pDialogParent, fX, fY, PANE_FIND_FLAGS);
    // The hover frame marks objects below the dialog parent only; anything else empties it and so
    // hides it.
    m_pHoverFrame->SetObject(pHover != nullptr && CGUIObject::IsDescendantOf(pHover, m_pDialogParent) ? pHover
                                                                                                       : nullptr);
    return true;
}

// --- keys ------------------------------------------------------------------------------

bool qev::SelectionPane::DoKeyDown(const int& iKey, const int& iModifiers)
{
    if (m_iState != STATE_SELECTED && m_iState != STATE_KEY_MOVING)
        return false;
    // A key move starts from the design place, not from a preview's.
    if (m_iMode == MODE_NORMAL && PaneIsArrowKey(iKey))
        DesignPreview::End();
    const bool bShowGrid = UserSettings::GetInstance()->GetShowGrid();
    const bool bAltOnly = iModifiers == CGUIEvent::MOD_ALT;
    float fDx = 0.0f;
    float fDy = 0.0f;
    // Alt alone turns the grid setting round for the keys: with the grid shown, arrows go by grid
    // steps and Alt with an arrow goes by small steps; with the grid hidden it is the other way
    // about.
    if (bShowGrid != bAltOnly)
    {
        const Workspace* pWorkspace = PaneWorkspace();
        const WorkspaceSettings* pProject = pWorkspace != nullptr ? pWorkspace->GetSettings() : nullptr;
        const float fGridX = pProject != nullptr ? static_cast<float>(pProject->GetGridXSize()) : 0.0f;
        const float fGridY = pProject != nullptr ? static_cast<float>(pProject->GetGridYSize()) : 0.0f;
        switch (iKey)
        {
        case GK_DOWN:
            fDy = fGridY;
            break;
        case GK_UP:
            fDy = -fGridY;
            break;
        case GK_LEFT:
            fDx = -fGridX;
            break;
        case GK_RIGHT:
            fDx = fGridX;
            break;
        default:
            return false;
        }
    }
    else
    {
        if (iModifiers == CGUIEvent::MOD_CONTROL)
            return false;
        switch (iKey)
        {
        case GK_DOWN:
            fDy = m_fKeyStep;
            break;
        case GK_UP:
            fDy = -m_fKeyStep;
            break;
        case GK_LEFT:
            fDx = -m_fKeyStep;
            break;
        case GK_RIGHT:
            fDx = m_fKeyStep;
            break;
        default:
            return false;
        }
    }
    // A grid size of 0, which also stands for a missing workspace, gives no movement; the key is
    // then left unhandled and the state does not change.
    if (fDx == 0.0f && fDy == 0.0f)
        return false;
    if (m_Frames.empty())
    {
        Reset();
        return true;
    }
    // The small step grows while a key repeats: 1.0, 1.2, 1.4 and so on, until DoKeyUp sets it
    // back. MoveEntries gets the floored value, so objects move by whole pixels.
    m_fKeyStep += PANE_KEY_STEP_GROWTH;
    m_iState = STATE_KEY_MOVING;
    // A keyboard move leaves the objects under their own parents and their layouters in place, so
    // there is nothing for EndDrag to undo.
    BeginMove(m_Frames.front(), true);
    MoveEntries(std::floor(fDx), std::floor(fDy));
    // The entries must not outlive the key press: a later EndDrag, from Reset or SetMode, would
    // take them for an unfinished drag and insert the objects again.
    m_DragEntries.clear();
    NotifyObservers();
    if (m_pDialogParent != nullptr)
        m_pDialogParent->InvalidateArea();
    return true;
}

// Ends a run of key moves with one undo step, however many repeats it had. Keys other than the
// arrows, and modifiers other than none or Alt alone, leave the run open. The key is reported as
// unhandled even when the run ends here.
bool qev::SelectionPane::DoKeyUp(const int& iKey, const int& iModifiers)
{
    if (!PaneIsArrowKey(iKey) || (iModifiers != 0 && iModifiers != CGUIEvent::MOD_ALT) ||
        m_iState != STATE_KEY_MOVING)
        return false;
    m_iState = STATE_SELECTED;
    m_fKeyStep = PANE_KEY_STEP_START;
    RecordUndoStep();
    return false;
}

// --- moving ----------------------------------------------------------------------------

void qev::SelectionPane::BeginDrag(float fX, float fY, SelectionFrame* pReference)
{
    m_fDragStartX = fX;
    m_fDragStartY = fY;
    if (UserSettings::GetInstance()->GetGuidelineColor() != m_uiGuideColor)
        ReadGuideColor();
    if (m_pDialogParent != nullptr)
    {
        m_Guides.clear();
        // The guides come from the first child of the dialog parent, and their edge lines are
        // stretched over the dialog parent's whole area.
        auto* pShown = dynamic_cast<CGUICompositeObject*>(m_pDialogParent->GetChild(0));
        const float fLeft = m_pDialogParent->GetAbsXPos();
        const float fTop = m_pDialogParent->GetAbsYPos();
        const CGUIRect bounds(fLeft, fTop, fLeft + m_pDialogParent->GetWidth(), fTop + m_pDialogParent->GetHeight());
        if (pShown != nullptr)
            CollectGuides(pShown, pReference, bounds);
        m_pDialogParent->InvalidateArea();
    }
    BeginMove(pReference, false);
    QEVMouseCursorManager::SetEditorCursor(QEVMouseCursorManager::CURSOR_SIZE_ALL);
}

// Adds six guides for each visible child and then goes down into composites. A child at 20, 30
// with size 40 x 10 gives edges at x 20 and 60 and y 30 and 40 across all of bounds, and centre
// lines at x 40 and y 35 no longer than the child. The reference object and invisible objects are
// left out with all their children.
void qev::SelectionPane::CollectGuides(CGUICompositeObject* pComposite, SelectionFrame* pReference,
                                       const CGUIRect& bounds)
{
    const CGUIObject* pExcluded = pReference != nullptr ? pReference->GetObject() : nullptr;
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(pComposite->GetChildList()); it.IsValid(); it.Next())
    {
        CGUIObject* pChild = it.GetElement();
        if (pChild == pExcluded || pChild->IsInvisible())
            continue;
        const float fL = pChild->GetAbsXPos();
        const float fT = pChild->GetAbsYPos();
        const float fR = fL + pChild->GetWidth();
        const float fB = fT + pChild->GetHeight();
        const float fCentreY = fT + pChild->GetHeight() * 0.5f;
        const float fCentreX = fL + pChild->GetWidth() * 0.5f;
        m_Guides.push_back(PaneGuide(bounds.x1, fT, bounds.x2, fT, EDGE_GUIDE_COLOR, false));
        m_Guides.push_back(PaneGuide(fR, bounds.y1, fR, bounds.y2, EDGE_GUIDE_COLOR, true));
        m_Guides.push_back(PaneGuide(bounds.x1, fB, bounds.x2, fB, EDGE_GUIDE_COLOR, false));
        m_Guides.push_back(PaneGuide(fL, bounds.y1, fL, bounds.y2, EDGE_GUIDE_COLOR, true));
        m_Guides.push_back(PaneGuide(fL, fCentreY, fR, fCentreY, m_uiGuideColor, false));
        m_Guides.push_back(PaneGuide(fCentreX, fT, fCentreX, fB, m_uiGuideColor, true));
        if (auto* pChildComposite = dynamic_cast<CGUICompositeObject*>(pChild))
            CollectGuides(pChildComposite, pReference, bounds);
    }
}

// Notes for each selected object where it came from and, for a pointer drag, moves the top-level
// ones under the pane while they keep their place on the screen. EndDrag reverses this from the
// entries. Objects without a parent, and those their parent will not let go, get no entry and stay
// put.
void qev::SelectionPane::BeginMove(SelectionFrame* pReference, bool bKeyboard)
{
    m_DragEntries.clear();
    for (SelectionFrame* pFrame : m_Frames)
    {
        CGUIObject* pObject = pFrame->GetObject();
        CGUICompositeObject* pParent = pObject != nullptr ? pObject->GetParent() : nullptr;
        if (pParent == nullptr)
            continue;
        std::unique_ptr<CGUIObject> pKeeper;
        if (!bKeyboard)
        {
            pKeeper = std::make_unique<CGUIObject>();
            // A layouter of the object's own is parked in the keeper while the object is dragged;
            // EndDrag hands it back and lets it lay out again. Group layouters stay where they
            // are.
            CGUILayouter* pLayouter = pObject->GetLayouter();
            if (pLayouter != nullptr && !pLayouter->IsGroupLayouter())
            {
                pKeeper->SetLayouter(pLayouter);
                pObject->SetLayouter(nullptr);
            }
        }
        // The index has to be read before the trial below takes the object out of its parent.
        const Qo_UInt32 uiIndex = pParent->GetChildIndex(pObject);
        // Trying the pane as parent tells whether the object may leave its
        // parent at all; it goes back at once.
        pObject->SetParent(this);
        if (pObject->GetParent() != this)
        {
            // The object stays where it is, so the layouter parked a moment ago goes back to it at
            // once.
            if (pKeeper != nullptr && pKeeper->GetLayouter() != nullptr)
                pObject->SetLayouter(pKeeper->GetLayouter());
            continue;
        }
        pParent->InsertObjectAt(uiIndex, pObject);
        DragEntry_t entry;
        entry.pFrame = pFrame;
        entry.pObject = pObject;
        entry.pFormerParent = pObject->GetParent();
        // Counted from the former parent; EndDrag restores it when the new parent refuses the
        // object.
        entry.formerRect = CGUIRect(pObject->GetXPos(), pObject->GetYPos(), pObject->GetXPos() + pObject->GetWidth(),
                                    pObject->GetYPos() + pObject->GetHeight());
        entry.iFormerIndex = static_cast<Qo_Int32>(uiIndex);
        entry.bTopLevel = IsOutsideSelection(pObject);
        entry.pLayouterKeeper = std::move(pKeeper);
        m_DragEntries.push_back(std::move(entry));
    }
    // EndDrag inserts in this order, and lower indices have to come first: with children 2 and 5
    // taken out of six, index 5 does not exist until the one for 2 is back. The sort also decides
    // which object becomes the reference for snapping, namely the first one.
    std::stable_sort(m_DragEntries.begin(), m_DragEntries.end(), [](const DragEntry_t& a, const DragEntry_t& b) {
        return a.iFormerIndex < b.iFormerIndex;
    });
    for (DragEntry_t& entry : m_DragEntries)
    {
        if (!entry.bTopLevel || entry.pFrame->GetObject() == nullptr)
            continue;
        CGUIObject* pObject = entry.pObject;
        if (!bKeyboard && entry.pFormerParent != nullptr)
        {
            // Keeps the object's absolute place under its new parent: at x 10 in a parent at 150,
            // with the pane at 100, the shift is -50 and the new x is 60, which is 160 on the
            // screen both times.
            const float fShiftX = GetAbsXPos() - entry.pFormerParent->GetAbsXPos();
            const float fShiftY = GetAbsYPos() - entry.pFormerParent->GetAbsYPos();
            pObject->SetParent(this);
            pObject->SetXPos(pObject->GetXPos() - fShiftX);
            pObject->SetYPos(pObject->GetYPos() - fShiftY);
        }
        BringToFront(entry.pFrame);
    }
    if (!m_DragEntries.empty())
    {
        // MoveWithSnap works out each position from this start, so it is read after the objects
        // have changed their parent.
        m_iReferenceStartX = PaneTrunc(m_DragEntries.front().pObject->GetAbsXPos());
        m_iReferenceStartY = PaneTrunc(m_DragEntries.front().pObject->GetAbsYPos());
    }
    if (pReference != nullptr)
        BringToFront(pReference);
    HideHoverFrame();
}

// Shifts the objects and their frames by the given step. An entry that is not top level has its
// frame moved but not its object, since the object goes along with the selected one that contains
// it. Each frame is invalidated at its old and at its new place.
void qev::SelectionPane::MoveEntries(float fDx, float fDy)
{
    for (DragEntry_t& entry : m_DragEntries)
    {
        entry.pFrame->InvalidateArea();
        if (entry.bTopLevel)
        {
            entry.pObject->SetXPos(entry.pObject->GetXPos() + fDx);
            entry.pObject->SetYPos(entry.pObject->GetYPos() + fDy);
        }
        entry.pFrame->SetXPos(entry.pFrame->GetXPos() + fDx);
        entry.pFrame->SetYPos(entry.pFrame->GetYPos() + fDy);
        entry.pFrame->InvalidateArea();
    }
}

// Moves the whole selection so that the first entry's object follows the pointer, corrected to the
// grid or to a guide. The target is worked out from the start of the drag each time, and only the
// difference to the present place is applied. With start 100 and grid lines at 100 and 110, a
// pointer 7 along moves the object by 10; at 8 the difference is 0 and it rests.
void qev::SelectionPane::MoveWithSnap(float fX, float fY)
{
    if (m_DragEntries.empty() || m_DragEntries.front().pObject == nullptr ||
        Registry()->GetEventHandler()->GetCurrentEvent() == nullptr)
        return;
    CGUIObject* pObject = m_DragEntries.front().pObject;
    const int iModifiers = CurrentModifiers();
    const UserSettings* pSettings = UserSettings::GetInstance();
    const int iPointerDx = PaneTrunc(fX - m_fDragStartX);
    const int iPointerDy = PaneTrunc(fY - m_fDragStartY);
    const int iWantedX = m_iReferenceStartX + iPointerDx;
    const int iWantedY = m_iReferenceStartY + iPointerDy;
    // The distance already moved since the start, with earlier corrections in it.
    const int iCurrentX = PaneTrunc(pObject->GetAbsXPos()) - m_iReferenceStartX;
    const int iCurrentY = PaneTrunc(pObject->GetAbsYPos()) - m_iReferenceStartY;
    const int iW = PaneTrunc(pObject->GetWidth());
    const int iH = PaneTrunc(pObject->GetHeight());
    const int iW2 = PaneTrunc(pObject->GetWidth() * 0.5f);
    const int iH2 = PaneTrunc(pObject->GetHeight() * 0.5f);
    int iCorrectionX = 0;
    int iCorrectionY = 0;
    const bool bAltOnly = iModifiers == CGUIEvent::MOD_ALT;
    Workspace* pWorkspace = PaneWorkspace();
    // Holding Alt alone switches both kinds of snapping off.
    if (pSettings->GetShowGrid() && !bAltOnly && pWorkspace != nullptr && m_pDialogParent != nullptr)
    {
        const WorkspaceSettings& project = *pWorkspace->GetSettings();
        iCorrectionX = PaneGridCorrection(iWantedX, PaneTrunc(m_pDialogParent->GetAbsXPos()),
                                          static_cast<int>(project.GetGridXSize()));
        iCorrectionY = PaneGridCorrection(iWantedY, PaneTrunc(m_pDialogParent->GetAbsYPos()),
                                          static_cast<int>(project.GetGridYSize()));
    }
    // Guides attract only while the grid is hidden, so the two corrections do not compete.
    if (pSettings->GetSnapToGuidelines() && !pSettings->GetShowGrid() && !bAltOnly && pWorkspace != nullptr)
    {
        const WorkspaceSettings& project = *pWorkspace->GetSettings();
        float fBestX = std::numeric_limits<float>::max();
        float fBestY = std::numeric_limits<float>::max();
        // The centre and the four corners of the object at its wanted place; whichever lies
        // nearest to a guide decides, separately for x and y.
        const int points[5][2] = {{iWantedX + iW2, iWantedY + iH2},
                                  {iWantedX, iWantedY},
                                  {iWantedX + iW, iWantedY},
                                  {iWantedX, iWantedY + iH},
                                  {iWantedX + iW, iWantedY + iH}};
        for (const auto& point : points)
            for (const GuideRecord_t& record : m_Guides)
            {
                const float fDx = record.x1 - static_cast<float>(point[0]);
                const float fDy = record.y1 - static_cast<float>(point[1]);
                if (std::fabs(fDx) < std::fabs(fBestX))
                    fBestX = fDx;
                if (std::fabs(fDy) < std::fabs(fBestY))
                    fBestY = fDy;
            }
        // The distance must be smaller than the setting: with a snap distance of 5, an offset of 4
        // snaps and one of 5 does not. Without guides the best value is still the largest float,
        // so nothing is corrected.
        if (std::fabs(fBestX) < static_cast<float>(project.GetSnapDistanceX()))
            iCorrectionX = PaneTrunc(fBestX);
        if (std::fabs(fBestY) < static_cast<float>(project.GetSnapDistanceY()))
            iCorrectionY = PaneTrunc(fBestY);
    }
    MoveEntries(static_cast<float>(iPointerDx + iCorrectionX - iCurrentX),
                static_cast<float>(iPointerDy + iCorrectionY - iCurrentY));
    InvalidateArea();
    // The lines to show are collected after the move, from the place the object really took, once
    // for each of the five points.
    m_ShownGuideLines.clear();
    const int offsets[5][2] = {{iW2, iH2}, {0, 0}, {iW, 0}, {0, iH}, {iW, iH}};
    for (const auto& offset : offsets)
        MatchGuides(pObject, static_cast<float>(offset[0]), static_cast<float>(offset[1]));
}

// Finds the guides that run through one point of the object and joins them into at most one
// horizontal and one vertical line for DoPostDraw. Each line is long enough to cover all its
// matches and the object itself. Without the setting or without a match nothing is added.
void qev::SelectionPane::MatchGuides(CGUIObject* pObject, float fOffsetX, float fOffsetY)
{
    if (!UserSettings::GetInstance()->GetShowGuidelines())
        return;
    std::sort(m_Guides.begin(), m_Guides.end(), PaneGuideLess);
    m_MatchedGuides.clear();
    const float fX = pObject->GetAbsXPos();
    const float fY = pObject->GetAbsYPos();
    for (const GuideRecord_t& record : m_Guides)
    {
        // Guides lie on whole pixels, so a point at 50 matches a guide at 50 alone, while a point
        // at 50.5 matches those at 50 and 51.
        const bool bMatch = record.bVertical ? std::fabs(record.x1 - (fX + fOffsetX)) < 1.0f
                                             : std::fabs(record.y1 - (fY + fOffsetY)) < 1.0f;
        if (bMatch)
            m_MatchedGuides.push_back(record);
    }
    if (m_MatchedGuides.empty())
        return;
    bool bHorizontal = false;
    bool bVertical = false;
    float fMinX = std::numeric_limits<float>::max();
    float fMaxX = std::numeric_limits<float>::lowest();
    float fMinY = std::numeric_limits<float>::max();
    float fMaxY = std::numeric_limits<float>::lowest();
    float fLineY = 0.0f;
    float fLineX = 0.0f;
    for (const GuideRecord_t& record : m_MatchedGuides)
    {
        if (record.bVertical)
        {
            bVertical = true;
            fMinY = std::min(fMinY, record.y1);
            fMaxY = std::max(fMaxY, record.y2);
            fLineX = record.x1;
        }
        else
        {
            bHorizontal = true;
            fMinX = std::min(fMinX, record.x1);
            fMaxX = std::max(fMaxX, record.x2);
            // The last match sets the position; because of the sorting that is the greatest y, as
            // it is the greatest x for the vertical line.
            fLineY = record.y1;
        }
    }
    if (bHorizontal)
        m_ShownGuideLines.push_back(PaneGuide(std::min(fMinX, fX), fLineY, std::max(fMaxX, fX + pObject->GetWidth()),
                                              fLineY, m_uiGuideColor, false));
    if (bVertical)
        m_ShownGuideLines.push_back(PaneGuide(fLineX, std::min(fMinY, fY), fLineX,
                                              std::max(fMaxY, fY + pObject->GetHeight()), m_uiGuideColor, true));
}

// Puts the dragged objects into their drop target or back where they were, returns the layouters
// and clears all traces of the drag. Without entries it does the clearing alone, so Reset and
// SetMode may call it at any time. A drop target that is no composite is logged and thrown before
// any object is touched.
void qev::SelectionPane::EndDrag(bool bNotify)
{
    CGUIObject* pDropObject = m_pDropFrame->GetObject();
    if (pDropObject != nullptr && dynamic_cast<CGUICompositeObject*>(pDropObject) == nullptr)
    {
        LogError("SelectionPane::EndDrag: The drop target is not a composite object.\n");
        throw CGUIException();
    }
    auto* pTarget = pDropObject != nullptr ? static_cast<CGUICompositeObject*>(pDropObject) : m_pDialogParent;
    CGUIObject* pCurrentDialog = PaneCurrentDialog();
    bool bReparented = false;
    m_bDropChangedParent = false;
    for (DragEntry_t& entry : m_DragEntries)
    {
        CGUIObject* pObject = entry.pObject;
        CGUICompositeObject* pFormer = entry.pFormerParent;
        if (!entry.bTopLevel || entry.pFrame->GetObject() == nullptr || pObject == nullptr)
            continue;
        CGUICompositeObject* pPresent = pObject->GetParent();
        // The position of the parent the object has now, usually the pane; it is needed after the
        // object has moved on, to keep its place on the screen.
        const float fPresentX = pPresent != nullptr ? pPresent->GetAbsXPos() : 0.0f;
        const float fPresentY = pPresent != nullptr ? pPresent->GetAbsYPos() : 0.0f;
        const Qo_UInt32 uiFormerIndex = static_cast<Qo_UInt32>(entry.iFormerIndex);
        bool bRestored = false;
        // Dropped into the parent it came from: the object returns to its old index, so its order
        // among the children does not change.
        if (pTarget == pFormer)
        {
            pFormer->InsertObjectAt(uiFormerIndex, pObject);
        }
        else if (pTarget != m_pDialogParent || pObject == pCurrentDialog)
        {
            try
            {
                pObject->SetParent(pTarget);
            }
            catch (CGUIIllegalChildException&)
            {
            }
            // The target has refused the object, with or without an exception. It goes back to its
            // former parent, index and rectangle.
            if (pObject->GetParent() != pTarget)
            {
                if (pFormer != nullptr &&
                    (pObject->GetParent() != pFormer || pFormer->GetChildIndex(pObject) != uiFormerIndex))
                    pFormer->InsertObjectAt(uiFormerIndex, pObject);
                pObject->SetRect(entry.formerRect);
                bRestored = true;
            }
        }
        else if (pFormer != nullptr)
        {
            pFormer->InsertObjectAt(uiFormerIndex, pObject);
        }
        if (pDropObject != nullptr && pTarget != pFormer)
            bReparented = true;
        // Looks at where the object really ended up, so a refused drop does not count as a change
        // of parent.
        if (pObject->GetParent() != pFormer)
            m_bDropChangedParent = true;
        if (!bRestored && pObject->GetParent() != nullptr)
        {
            // Converts the position from the old parent to the new one: x 60 under the pane at 100
            // becomes 10 under a parent at 150. A restored object is left out, because its former
            // rectangle already fits its parent.
            pObject->SetXPos(pObject->GetXPos() - (pObject->GetParent()->GetAbsXPos() - fPresentX));
            pObject->SetYPos(pObject->GetYPos() - (pObject->GetParent()->GetAbsYPos() - fPresentY));
        }
    }
    // The layouters return in a second pass, after all objects have reached their final parents,
    // so each layout works on the finished tree.
    for (DragEntry_t& entry : m_DragEntries)
    {
        if (entry.pLayouterKeeper == nullptr)
            continue;
        if (CGUILayouter* pLayouter = entry.pLayouterKeeper->GetLayouter())
        {
            entry.pObject->SetLayouter(pLayouter);
            pLayouter->DoLayout(CGUIObject::LAYOUT_ALL);
        }
    }
    m_DragEntries.clear();
    m_pDropFrame->SetObject(nullptr);
    // The frames are brought in line with the objects before the observers are called.
    RefreshFrames();
    if (bNotify)
        NotifyObservers();
    if (bReparented)
        if (Workspace* pWorkspace = PaneWorkspace())
        {
            pWorkspace->GetHierarchyManager()->RebuildHierarchy();
            pWorkspace->GetHierarchyManager()->TriggerRebuild();
        }
    m_Guides.clear();
    m_MatchedGuides.clear();
    m_ShownGuideLines.clear();
    InvalidateArea();
    if (m_pDialogParent != nullptr)
        m_pDialogParent->InvalidateArea();
    QEVMouseCursorManager::SetEditorCursor(QEVMouseCursorManager::CURSOR_ARROW);
}

// --- rubber band -----------------------------------------------------------------------

void qev::SelectionPane::FinishRubberBand()
{
    // The rectangle has to be read before the frame is set to zero size below.
    const CGUIRect band = m_pRubberBandFrame->GetAbsRect();
    m_pRubberBandFrame->InvalidateArea();
    m_pRubberBandFrame->SetInvisible(true);
    m_pRubberBandFrame->SetRect(CGUIRect(0.0f, 0.0f, 0.0f, 0.0f));
    m_bRubberBand = false;
    CGUIObject* pDialog = PaneCurrentDialog();
    auto* pShown =
        m_pDialogParent != nullptr ? dynamic_cast<CGUICompositeObject*>(m_pDialogParent->GetChild(0)) : nullptr;
    if (pDialog == nullptr || pShown == nullptr)
        return;
    std::vector<CGUIObject*> found;
    CollectInBand(pShown, band, pDialog->GetAbsRect(), found);
    // Without Control the band replaces the selection, even when it holds nothing; with Control
    // its objects are added.
    if ((CurrentModifiers() & CGUIEvent::MOD_CONTROL) == 0)
        RemoveAllFrames();
    for (CGUIObject* pObject : found)
    {
        if (m_Frames.empty())
            SelectSingle(pObject);
        else
            AddToSelection(pObject);
    }
}

// Collects the objects whose visible part lies wholly inside the band, children before the
// composite that holds them. What sticks out of the dialog is not counted: an object from 90 to
// 130 in a dialog ending at 100 is taken by a band that reaches to 105.
void qev::SelectionPane::CollectInBand(CGUIObject* pObject, const CGUIRect& band, const CGUIRect& dialogArea,
                                       std::vector<CGUIObject*>& found) const
{
    if (auto* pComposite = dynamic_cast<CGUICompositeObject*>(pObject))
    {
        Qo_TIterator<CGUIObject*> it;
        for (it.IterateFromBegin(pComposite->GetChildList()); it.IsValid(); it.Next())
            CollectInBand(it.GetElement(), band, dialogArea, found);
    }
    CGUIRect visible = pObject->GetAbsRect();
    visible.Intersect(dialogArea);
    // No overlap with the dialog means there is no visible part to test.
    if (!visible.valid)
        return;
    // The far edges are compared with <= because PaneRectHolds leaves out the right and bottom
    // edge, and an object that ends exactly with the band still belongs to it.
    if (PaneRectHolds(band, visible.x1, visible.y1) && visible.x2 <= band.x2 && visible.y2 <= band.y2)
        found.push_back(pObject);
}

// --- modes -------------------------------------------------------------------------------

void qev::SelectionPane::SetMode(Qo_Int32 iMode)
{
    // Setting the present mode again must do nothing, since the switch below would otherwise end a
    // drag or drop the selection.
    if (iMode == m_iMode)
        return;
    m_iMode = iMode;
    if (m_pModeBorder != nullptr)
    {
        const Qo_UInt32 uiColor = iMode == MODE_PLAYING ? PANE_MODE_PLAYING_COLOR
                                  : iMode == MODE_RECORDING ? PANE_MODE_RECORDING_COLOR
                                                          : PANE_MODE_OTHER_COLOR;
        if (auto* pGeometry = dynamic_cast<CGUIGeometryObject*>(m_pModeBorder))
            pGeometry->SetFillColor(uiColor);
        m_pModeBorder->SetInvisible(iMode == MODE_NORMAL);
        m_pModeBorder->InvalidateArea();
    }
    switch (iMode)
    {
    case MODE_NORMAL:
        // Objects still held by a drag go back into the dialog's tree before the state is set to
        // idle; the observers are not called for it.
        EndDrag(false);
        UpdateStatusPrefix();
        m_iState = STATE_IDLE;
        break;
    case MODE_PLAYING:
        HideHoverFrame();
        // Playing takes the selection away and bars a new one through STATE_NO_SELECTION.
        DeleteFrames();
        ClearSelection(true);
        m_iState = STATE_NO_SELECTION;
        break;
    // Recording keeps the selection and the state, so the user goes on with the objects already
    // selected.
    case MODE_RECORDING:
        break;
    default:
        Reset();
        break;
    }
    UpdateStatusPrefix();
}

void qev::SelectionPane::SetPassThrough(bool bOn)
{
    if (bOn == m_bPassThrough)
        return;
    m_bPassThrough = bOn;
    // DoPostDraw draws a border while passing through, so the pane has to be painted again at each
    // change.
    InvalidateArea();
}

// --- drawing -----------------------------------------------------------------------------

bool qev::SelectionPane::DoDraw()
{
    if (m_pDialogParent == nullptr)
        return false;
    if (!UserSettings::GetInstance()->GetShowGrid())
        return true;
    Workspace* pWorkspace = PaneWorkspace();
    if (pWorkspace == nullptr)
        return true;
    const WorkspaceSettings& project = *pWorkspace->GetSettings();
    // Both grid sizes must be above zero: the loops below end only when a dot has passed the
    // bottom or right edge.
    const float fGridX = static_cast<float>(project.GetGridXSize());
    const float fGridY = static_cast<float>(project.GetGridYSize());
    CGfxWrap* pGfx = Gfx();
    const float fImageWidth = static_cast<float>(m_GridImage.GetWidth());
    const float fImageHeight = static_cast<float>(m_GridImage.GetHeight());
    const float fLeft = m_pDialogParent->GetCurrentAbsXPos();
    const float fTop = m_pDialogParent->GetCurrentAbsYPos();
    // Half an image is added so that a dot lying on the far edge is still drawn, although rounding
    // may put it slightly beyond.
    const float fRight = fLeft + m_pDialogParent->GetCurrentWidth() + fImageWidth * 0.5f;
    const float fBottom = fTop + m_pDialogParent->GetCurrentHeight() + fImageHeight * 0.5f;
    CGUIRect refresh = pGfx->GetRefreshArea();
    // The refresh area is widened by the image's width on each side, because the test below looks
    // at the image's top left corner: a dot that starts just outside may still reach in.
    refresh = CGUIRect(refresh.x1 - fImageWidth, refresh.y1 - fImageWidth, refresh.x2 + fImageWidth,
                       refresh.y2 + fImageWidth);
    for (int j = 0;; ++j)
    {
        const float fDotY = fTop + static_cast<float>(j) * fGridY;
        if (fDotY > fBottom)
            break;
        for (int i = 0;; ++i)
        {
            const float fDotX = fLeft + static_cast<float>(i) * fGridX;
            if (fDotX > fRight)
                break;
            // The image is centred on the grid point: with a width of 5, the dot for x 100 is
            // drawn from 97.5.
            const float fDrawX = fDotX - fImageWidth * 0.5f;
            const float fDrawY = fDotY - fImageHeight * 0.5f;
            if (PaneRectHolds(refresh, fDrawX, fDrawY))
                pGfx->BlitImgExt(m_GridImage.Get(), fDrawX, fDrawY);
        }
    }
    return true;
}

bool qev::SelectionPane::DoPostDraw()
{
    CGfxWrap* pGfx = Gfx();
    if (m_bPassThrough)
    {
        pGfx->SetLineWidth(PANE_PASS_THROUGH_BORDER_WIDTH);
        pGfx->SetForegroundColor(PASS_THROUGH_BORDER_COLOR);
        pGfx->Rect(GetCurrentAbsRect());
    }
    // MoveWithSnap fills these lines anew at each step and EndDrag clears them, so they show
    // during a pointer drag only.
    if (!m_ShownGuideLines.empty())
    {
        pGfx->SetLineWidth(1.0f);
        for (const GuideRecord_t& line : m_ShownGuideLines)
        {
            pGfx->SetForegroundColor(line.uiColor);
            pGfx->Line(CGUIRect(line.x1, line.y1, line.x2, line.y2));
        }
    }
    return true;
}
