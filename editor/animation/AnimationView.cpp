/*
 * Builds the animation editor's panel and connects its parts: chain list, animation rows, timeline
 * rows, navigation with cursor, and buttons whose commands get the view as their executor. User
 * actions arrive as notifications, change the chains or the selection, and edits end in
 * RecordEdit. That compares the chains' text with the last state shown and adds an undo action
 * when they differ; the notes from NoteEdit supply its wording. EditScope and a running recording
 * postpone it, so several changes make one step. ShowAnimationState goes the other way and
 * rebuilds rows and selection from a kept state.
 */
#include "AnimationView.h"

#include "AnimationChainControl.h"
#include "AnimationChainModifier.h"
#include "AnimationControl.h"
#include "AnimationControlScrollView.h"
#include "AnimationIDManager.h"
#include "AnimationListView.h"
#include "AnimationEditAction.h"
#include "AnimationModifier.h"
#include "AnimationStateCache.h"
#include "AnimationTimelineRow.h"
#include "AppendNewAnimationCmd.h"
#include "ApplyStartValuesCmd.h"
#include "ApplyTargetValuesCmd.h"
#include "AttributeManager.h"
#include "CDataPoolConnector.h"
#include "CGUI.h"
#include "CGUIAnimation.h"
#include "CGUIAnimationHandler.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIGeometryObject.h"
#include "CGUIListItem.h"
#include "CGUIProperties.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUISlider.h"
#include "CGUIText.h"
#include "CGUITimer.h"
#include "CGUIValue.h"
#include "ChangeStateManager.h"
#include "CommonHelpers.h"
#include "ConfirmDeleteAnimationChainCmd.h"
#include "ConfirmDeleteAnimationCmd.h"
#include "ConnectToAnimationObjectCmd.h"
#include "ControlHelpers.h"
#include "CopyAnimationChainCmd.h"
#include "CopyAnimationCmd.h"
#include "DisconnectFromAnimationObjectCmd.h"
#include "EditorStreamWriter.h"
#include "ExtensionAttributeManager.h"
#include "JumpToStartCmd.h"
#include "MyGUI.h"
#include "NewAnimationChainCmd.h"
#include "ObjectIDManager.h"
#include "PauseAnimationCmd.h"
#include "PlayAnimationCmd.h"
#include "QEVController.h"
#include "RecordAnimationCmd.h"
#include "SelectionPane.h"
#include "StopAnimationCmd.h"
#include "TimelineCursor.h"
#include "TimelineNavigation.h"
#include "TimelineRuler.h"
#include "ToggleReapeatModeAnimationChainCmd.h"
#include "ToggleTimelineSnappingCmd.h"
#include "ToolTip.h"
#include "UndoManager.h"
#include "UserSettings.h"
#include "Workspace.h"
#include "ZoomInTimeLineViewCmd.h"
#include "ZoomOutTimeLineViewCmd.h"

#include <algorithm>

namespace
{
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

// Null when there is no application or when it is not the editor's; dynamic_cast passes a null
// pointer through as null.
qev::MyGUI* AnimationViewEditor()
{
    return dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
}

// A workspace that is found may still be uninitialized, so callers such as RecordEdit and
// GetViewState test that as well before they touch its chains.
qev::Workspace* EditorWorkspace()
{
    qev::MyGUI* pEditor = AnimationViewEditor();
    return pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
}

qev::AttributeManager* EditorAttributeManager()
{
    qev::MyGUI* pEditor = AnimationViewEditor();
    return pEditor != nullptr && pEditor->GetQEVController() != nullptr
               ? pEditor->GetQEVController()->GetAttributeManager()
               : nullptr;
}

// TCommand must be constructible from the executor pointer alone. The shared pointer owns the
// command, while the executor inside it, here the view, stays a plain pointer.
template <typename TCommand>
Command_t CommandFor(qev::AnimationCmdExecutor* pExecutor)
{
    return Command_t(new TCommand(pExecutor));
}

void AnchorViewPart(CGUIObject* pObject)
{
    ControlHelpers::AnchorObject(pObject, true, true, true, true);
}

// The bar's background: its whole area in the framework's colour 1.
void AddBarBackground(CGUICompositeObject* pBar)
{
    const Qo_UInt32 uiFill = static_cast<Qo_UInt32>(
        CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalProperty(1).ToInt());
    auto* pBackground = new CGUIGeometryObject(pBar, 0.0f, 0.0f, pBar->GetWidth(), pBar->GetHeight(), uiFill,
                                               CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
    pBackground->SetBorderColor(0xFF000000);
    AnchorViewPart(pBackground);
}

// Where the next control in a row starts: one at 40 that is 30 wide gives 70.
float RightOf(const CGUIObject* pObject)
{
    return pObject->GetXPos() + pObject->GetWidth();
}

// The tool tips of the buttons: the editor's words for what they do; 0
// where the editor has none.
constexpr Qo_Int32 TIP_NEW = 492;
constexpr Qo_Int32 TIP_DELETE = 46;
constexpr Qo_Int32 TIP_COPY = 43;
constexpr Qo_Int32 TIP_REPEAT = 252;
constexpr Qo_Int32 TIP_STOP = 250;
constexpr Qo_Int32 TIP_RECORD = 251;
constexpr Qo_Int32 TIP_PLAY = 248;
constexpr Qo_Int32 TIP_JUMP_TO_START = 246;
constexpr Qo_Int32 TIP_PAUSE = 249;
constexpr Qo_Int32 TIP_APPLY_START = 265;
constexpr Qo_Int32 TIP_APPLY_TARGET = 266;
constexpr Qo_Int32 TIP_CONNECT = 256;
constexpr Qo_Int32 TIP_DISCONNECT = 203;
constexpr Qo_Int32 TIP_NONE = 0;

// The framework's key codes of the keys the view takes.
constexpr int KEY_LEFT = 4;
constexpr int KEY_RIGHT = 5;
constexpr int KEY_DELETE = 10;
constexpr int KEY_COPY = 16;
constexpr int KEY_PASTE = 17;
constexpr int KEY_CUT = 18;
} // namespace

namespace qev
{

AnimationView::AnimationView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                             const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pSelectedCanvasObject(nullptr),
      m_pRecordedObject(nullptr), m_pCurrentChain(nullptr), m_pControlPane(nullptr), m_pJumpToStartButton(nullptr),
      m_pPlayButton(nullptr), m_pPauseButton(nullptr), m_pRecordButton(nullptr), m_pStopButton(nullptr),
      m_pZoomInButton(nullptr), m_pZoomOutButton(nullptr), m_pNavigation(nullptr), m_pTimelineList(nullptr),
      m_pChainBar(nullptr), m_pAppendAnimationButton(nullptr), m_pDeleteAnimationButton(nullptr),
      m_pConnectButton(nullptr), m_pDisconnectButton(nullptr), m_pObjectCombo(nullptr),
      m_pApplyStartButton(nullptr), m_pApplyTargetButton(nullptr), m_pChainPane(nullptr),
      m_pNewChainButton(nullptr), m_pDeleteChainButton(nullptr), m_pCopyChainButton(nullptr),
      m_pCopyAnimationButton(nullptr), m_pRepeatButton(nullptr), m_pSnappingButton(nullptr),
      m_pTimeText(nullptr), m_uiTimerInterval(TIMER_INTERVAL), m_bRebuild(false), m_bSettingCombo(false),
      m_iEditDepth(0), m_bEditPending(false), m_bShowingState(false), m_bTakingRecording(false),
      m_pRecordsOf(nullptr)
{
    // An animated control deleted in the editor only loses its animations'
    // binding: the animations stay in the project.
    if (CGUIAnimationHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetAnimationHandler())
        pHandler->SetObjectDeletionMode(0);
    // Without the editor (a view made on its own) there are no settings.
    if (AnimationViewEditor() != nullptr)
        m_Recorder.SetInterval(UserSettings::GetInstance()->GetRecordingInterval());
    // Finished segments leave the recorder as append commands, and those need the view to carry
    // them out.
    m_Recorder.SetExecutor(this);
    m_EventManager.SetDesignValueKeeper(&m_DesignValues);
    m_Selection.AddObserver(this);

    m_Selection.SetTimelineRange(&m_Range);
    BuildChainSide(fHeight);
    BuildTimelineSide(fWidth, fHeight);
    // UpdateButtonStates does not touch the stop and disconnect buttons, so their first state has
    // to be set here.
    m_pStopButton->SetGrayedOut(true);
    m_pRecordButton->SetGrayedOut(true);
    m_pDisconnectButton->SetGrayedOut(true);
    UpdateButtonStates();

    // Joined once the controls are built, since the callbacks work on them. The destructor takes
    // both registrations back.
    if (Workspace* pWorkspace = EditorWorkspace())
        pWorkspace->GetObjectIDM()->AddObserver(this);
    if (AttributeManager* pAttributes = EditorAttributeManager())
        pAttributes->AddAttributeObserver(this);
}

AnimationView::~AnimationView()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // The first thing to go, so that no timer tick reaches a view that is half taken down.
    if (pRegistry != nullptr && pRegistry->GetTimer() != nullptr)
        pRegistry->GetTimer()->RemoveCallback(this);
    // A destructor does not let exceptions out: one that escaped here would end the program
    // through std::terminate.
    try
    {
        if (Workspace* pWorkspace = EditorWorkspace())
        {
            pWorkspace->GetObjectIDM()->RemoveObserver(this);
            pWorkspace->RemoveProjectStateObserver(this);
        }
        if (AttributeManager* pAttributes = EditorAttributeManager())
            pAttributes->RemoveAttributeObserver(this);
    }
    catch (...)
    {
        // Shut down already: nobody is left to tell the view anything.
    }
    // The lists observe the chains, the selection and the range, which go
    // with the view's members before its children would; the animation rows
    // leave their timeline rows, so they go first.
    delete m_pChainPane;
    m_pChainPane = nullptr;
    delete m_pControlPane;
    m_pControlPane = nullptr;
    delete m_pNavigation;
    m_pNavigation = nullptr;
    delete m_pTimelineList;
    m_pTimelineList = nullptr;
    m_EventManager.Clear();
    m_Selection.Clear();
}

CGUIButton* AnimationView::AddButton(CGUICompositeObject* pParent, float fX, float fY, ObjectHandle_t objectID,
                                     Command_t pCommand, const ImageResource_t (&images)[5], Qo_Int32 iToolTip)
{
    auto* pButton =
        new CGUIButton(pParent, fX, fY, pCommand, ControlHelpers::RegisteredImage(images[0]),
                       ControlHelpers::RegisteredImage(images[1]), ControlHelpers::RegisteredImage(images[2]),
                       ControlHelpers::RegisteredImage(images[3]), ControlHelpers::RegisteredImage(images[4]),
                       objectID);
    // The tip is registered under the button's object ID. The snapping and zoom buttons pass
    // TIP_NONE and register an editor text themselves afterwards.
    if (iToolTip != TIP_NONE)
        ToolTip::RegisterToolTip(objectID, iToolTip);
    return pButton;
}

// Builds the left side: the list of chains above, the button bar along the bottom. The list gives
// up the bar's height, so the two share the side without overlapping. The view observes the list,
// whose clicks, drags and reorderings arrive in the OnControl methods together with those of the
// animation rows.
void AnimationView::BuildChainSide(float fHeight)
{
    auto* pSide = new CGUICompositeObject(this, 0.0f, 0.0f, CHAIN_SIDE_WIDTH, fHeight, 0);
    ControlHelpers::AnchorObject(pSide, true, true, true, false);
    m_pChainPane = new AnimationChainControlPane(pSide, 0.0f, 0.0f, pSide->GetWidth(), fHeight - BUTTON_BAR_HEIGHT, 0);
    AnchorViewPart(m_pChainPane);
    m_pChainPane->AddObserver(this);

    m_pChainBar = new CGUICompositeObject(pSide, 0.0f, fHeight - BUTTON_BAR_HEIGHT, pSide->GetWidth(),
                                          BUTTON_BAR_HEIGHT, 0);
    ControlHelpers::AnchorObject(m_pChainBar, false, true, true, true);
    AddBarBackground(m_pChainBar);
    m_pNewChainButton = AddButton(m_pChainBar, 0.0f, 0.0f, NEW_CHAIN_ID, CommandFor<NewAnimationChainCmd>(this),
                                  {524, 526, 525, 528, 527}, TIP_NEW);
    m_pDeleteChainButton =
        AddButton(m_pChainBar, RightOf(m_pNewChainButton), 0.0f, DELETE_CHAIN_ID,
                  CommandFor<ConfirmDeleteAnimationChainCmd>(this), {529, 531, 530, 533, 532}, TIP_DELETE);
    m_pCopyChainButton = AddButton(m_pChainBar, RightOf(m_pDeleteChainButton), 0.0f, COPY_CHAIN_ID,
                                   CommandFor<CopyAnimationChainCmd>(this), {743, 744, 745, 746, 743},
                                   TIP_COPY);
    m_pRepeatButton = AddButton(m_pChainBar, m_pDeleteChainButton->GetWidth() + m_pCopyChainButton->GetXPos(), 0.0f,
                                REPEAT_ID, CommandFor<ToggleReapeatModeAnimationChainCmd>(this),
                                {747, 748, 749, 750, 747}, TIP_REPEAT);
}

// Builds the right side in the order in which the parts depend on each other. A control that takes
// its place from a neighbour's edge comes after that neighbour, and the navigation comes after the
// timeline list because it is sized by that list's width and scroll bars. The selection, the range
// and the cursor are connected along the way, so moving a block also means checking which pointers
// it needs to be set already.
void AnimationView::BuildTimelineSide(float fWidth, float fHeight)
{
    const float fSideWidth = fWidth - CHAIN_SIDE_WIDTH;
    auto* pSide = new CGUICompositeObject(this, CHAIN_SIDE_WIDTH, 0.0f, fSideWidth, fHeight, 0);
    AnchorViewPart(pSide);

    // The control column with the transport header.
    auto* pColumn = new CGUICompositeObject(pSide, 0.0f, 0.0f, CONTROL_COLUMN_WIDTH, fHeight, 0);
    ControlHelpers::AnchorObject(pColumn, true, true, true, false);
    auto* pHeader = new CGUICompositeObject(pColumn, 0.0f, 0.0f, CONTROL_COLUMN_WIDTH, HEADER_HEIGHT, 0);
    // The header is split in two halves: the time text above, the transport buttons below.
    const float fTextHeight = HEADER_HEIGHT / 2.0f;
    // The time text ends where the transport buttons below it begin.
    constexpr float TIME_TEXT_Y = 2.0f;
    m_pTimeText = ControlHelpers::CreateTextField(pHeader, 0.0f, TIME_TEXT_Y, CONTROL_COLUMN_WIDTH,
                                                  fTextHeight - TIME_TEXT_Y, Qo_String(), false);
    if (CGUIText* pText = m_pTimeText->GetLabel())
    {
        pText->SetAlignment(1, 2);
        pText->SetFont(5);
        pText->SetTextColorsProperty(35, 35, 35, 35);
    }
    // The transport buttons are laid out from right to left. A button's width is known once it
    // exists, so each is created at a provisional place and then moved against its right
    // neighbour: stop, record, play, jump to start.
    m_pStopButton = AddButton(pHeader, 0.0f, fTextHeight, STOP_ID, CommandFor<StopAnimationCmd>(this),
                              {727, 728, 729, 730, 727}, TIP_STOP);
    m_pStopButton->SetXPos(CONTROL_COLUMN_WIDTH - m_pStopButton->GetWidth());
    m_pRecordButton = AddButton(pHeader, 0.0f, fTextHeight, RECORD_ID, CommandFor<RecordAnimationCmd>(this),
                                {722, 724, 725, 726, 722}, TIP_RECORD);
    m_pRecordButton->SetXPos(m_pStopButton->GetXPos() - m_pRecordButton->GetWidth());
    m_pPlayButton = AddButton(pHeader, 0.0f, fTextHeight, PLAY_ID, CommandFor<PlayAnimationCmd>(this),
                              {710, 711, 712, 713, 710}, TIP_PLAY);
    m_pPlayButton->SetXPos(m_pRecordButton->GetXPos() - m_pPlayButton->GetWidth());
    m_pJumpToStartButton = AddButton(pHeader, 0.0f, fTextHeight, JUMP_TO_START_ID, CommandFor<JumpToStartCmd>(this),
                                     {731, 732, 733, 734, 731}, TIP_JUMP_TO_START);
    m_pJumpToStartButton->SetXPos(m_pPlayButton->GetXPos() - m_pJumpToStartButton->GetWidth());
    // The pause button takes the same place as the play button and starts hidden, since the two
    // would cover each other.
    m_pPauseButton = AddButton(pHeader, m_pPlayButton->GetXPos(), fTextHeight, PAUSE_ID,
                               CommandFor<PauseAnimationCmd>(this), {718, 719, 720, 721, 718}, TIP_PAUSE);
    m_pPauseButton->SetInvisible(true);

    // The animation button bar.
    auto* pBar = new CGUICompositeObject(pSide, 0.0f, fHeight - BUTTON_BAR_HEIGHT, fSideWidth, BUTTON_BAR_HEIGHT, 0);
    ControlHelpers::AnchorObject(pBar, false, true, true, true);
    AddBarBackground(pBar);
    m_pAppendAnimationButton = AddButton(pBar, 0.0f, 0.0f, APPEND_ANIMATION_ID, CommandFor<AppendNewAnimationCmd>(this),
                                         {524, 526, 525, 528, 527}, TIP_NEW);
    m_pDeleteAnimationButton = AddButton(pBar, m_pAppendAnimationButton->GetWidth(), 0.0f, DELETE_ANIMATION_ID,
                                         CommandFor<ConfirmDeleteAnimationCmd>(this), {529, 531, 530, 533, 532},
                                         TIP_DELETE);
    ControlHelpers::AnchorObject(m_pDeleteAnimationButton, true, false, true, false);
    m_pCopyAnimationButton = AddButton(pBar, RightOf(m_pDeleteAnimationButton), 0.0f, COPY_ANIMATION_ID,
                                       CommandFor<CopyAnimationCmd>(this), {743, 744, 745, 746, 743},
                                       TIP_COPY);
    ControlHelpers::AnchorObject(m_pCopyAnimationButton, true, false, true, false);
    m_pApplyStartButton = AddButton(pBar, RightOf(m_pCopyAnimationButton), 0.0f, APPLY_START_ID,
                                    CommandFor<ApplyStartValuesCmd>(this), {696, 697, 698, 699, 696},
                                    TIP_APPLY_START);
    m_pApplyTargetButton = AddButton(pBar, RightOf(m_pApplyStartButton), 0.0f, APPLY_TARGET_ID,
                                     CommandFor<ApplyTargetValuesCmd>(this), {700, 701, 702, 703, 700},
                                     TIP_APPLY_TARGET);
    m_pSnappingButton = AddButton(pBar, 0.0f, 0.0f, SNAPPING_ID, CommandFor<ToggleTimelineSnappingCmd>(this),
                                  {717, 715, 716, 717, 717}, TIP_NONE);
    ToolTip::RegisterToolTip(SNAPPING_ID, EditorTextID::ANIMATION_SNAPPING_TIP);
    m_pSnappingButton->SetXPos(fSideWidth - m_pSnappingButton->GetWidth());
    ControlHelpers::AnchorObject(m_pSnappingButton, false, false, false, true);
    m_pConnectButton = AddButton(pBar, m_pSnappingButton->GetXPos() - m_pSnappingButton->GetWidth(), 0.0f,
                                 CONNECT_ID, CommandFor<ConnectToAnimationObjectCmd>(this), {680, 681, 682, 683, 680},
                                 TIP_CONNECT);
    ControlHelpers::AnchorObject(m_pConnectButton, false, false, false, true);
    m_pDisconnectButton = AddButton(pBar, m_pConnectButton->GetXPos() - m_pConnectButton->GetWidth(), 0.0f,
                                    DISCONNECT_ID, CommandFor<DisconnectFromAnimationObjectCmd>(this),
                                    {684, 685, 686, 687, 684}, TIP_DISCONNECT);
    ControlHelpers::AnchorObject(m_pDisconnectButton, false, false, false, true);
    // The width of 100 is provisional. The box then fills what lies between the apply-target and
    // the disconnect button: with edges at 150 and 400 it becomes 250 wide. It has to come after
    // both for that reason.
    m_pObjectCombo = ControlHelpers::CreateComboBox(pBar, 0.0f, 2.0f, 100.0f, 0, true);
    m_pObjectCombo->SetHeaderFocussable(true);
    m_pObjectCombo->SetXPos(RightOf(m_pApplyTargetButton));
    m_pObjectCombo->SetWidth(m_pDisconnectButton->GetXPos() - m_pObjectCombo->GetXPos());
    m_pObjectCombo->SetHeight(BUTTON_BAR_HEIGHT - 4.0f);
    // A choice in the box arrives in OnNotification and connects the selected animations to the
    // object named. Code that sets the selection itself must hold m_bSettingCombo meanwhile.
    m_pObjectCombo->GetDataPoolConnector()->AddObserver(this);

    // The animation rows and the timeline rows beside them.
    const float fListHeight = fHeight - HEADER_HEIGHT - BUTTON_BAR_HEIGHT;
    m_pControlPane = new AnimationControlPane(pSide, 0.0f, HEADER_HEIGHT, CONTROL_COLUMN_WIDTH, fListHeight, 0);
    ControlHelpers::AnchorObject(m_pControlPane, true, true, true, false);
    m_pControlPane->GetScrollView()->SetHorizontalScrollbarPolicy(CGUIScrollView::ALWAYS_VISIBLE);
    m_pControlPane->GetScrollView()->SetVerticalScrollbarPolicy(CGUIScrollView::NEVER_VISIBLE);
    m_pControlPane->AddObserver(this);
    m_Selection.AddObserver(m_pControlPane);
    // This slider and the timeline list's one below both report to OnNotification, which keeps the
    // two lists scrolled to the same row.
    if (CGUIScrollBar* pVertical = m_pControlPane->GetVerticalScrollBar(); pVertical && pVertical->GetSlider())
        pVertical->GetSlider()->GetDataPoolConnector()->AddObserver(this);

    m_pTimelineList = new TimelineList(pSide, CONTROL_COLUMN_WIDTH, HEADER_HEIGHT, fSideWidth - CONTROL_COLUMN_WIDTH,
                                       fListHeight, 0);
    AnchorViewPart(m_pTimelineList);
    m_pTimelineList->SetTimelineRange(&m_Range);
    m_pTimelineList->SetAnimationSelection(&m_Selection);
    m_pTimelineList->AddObserver(this);
    if (CGUIScrollBar* pVertical = m_pTimelineList->GetVerticalScrollBar(); pVertical && pVertical->GetSlider())
        pVertical->GetSlider()->GetDataPoolConnector()->AddObserver(this);
    m_pControlPane->SetLinkedList(m_pTimelineList);
    m_pTimelineList->GetScrollView()->SetHorizontalScrollbarPolicy(CGUIScrollView::ALWAYS_VISIBLE);
    m_pTimelineList->GetScrollView()->SetVerticalScrollbarPolicy(CGUIScrollView::ALWAYS_VISIBLE);

    const CGUIScrollBar* pListVertical = m_pTimelineList->GetVerticalScrollBar();
    const CGUIScrollBar* pListHorizontal = m_pTimelineList->GetHorizontalScrollBar();
    // A missing scroll bar counts as 0 wide or high. The navigation leaves out the strips the bars
    // take, so that it ends where the visible rows end.
    const float fBarWidth = pListVertical != nullptr ? pListVertical->GetWidth() : 0.0f;
    const float fBarHeight = pListHorizontal != nullptr ? pListHorizontal->GetHeight() : 0.0f;
    m_pNavigation = new TimelineNavigation(pSide, CONTROL_COLUMN_WIDTH, 0.0f, m_pTimelineList->GetWidth() - fBarWidth,
                                           fHeight - BUTTON_BAR_HEIGHT - fBarHeight, 0);
    AnchorViewPart(m_pNavigation);
    // The navigation starts at the top of the side and reaches down over the rows, overlapping the
    // timeline list, which is why the list is made its pointer target. It shares the range with
    // the list and the selection, so that all three work on the same visible window.
    m_pNavigation->SetTimelineRange(&m_Range);
    m_pNavigation->SetTimeText(m_pTimeText);
    m_pNavigation->SetPointerTarget(m_pTimelineList);
    m_Selection.SetNavigation(m_pNavigation);
    m_pNavigation->AddObserver(this);
    m_pNavigation->GetCursor()->AddTickObserver(&m_EventManager);
    m_pNavigation->GetCursor()->AddTickObserver(this);

    m_pZoomInButton = AddButton(pSide, RightOf(m_pNavigation), 0.0f, ZOOM_IN_ID, CommandFor<ZoomInTimeLineViewCmd>(this),
                                {735, 736, 737, 738, 735}, TIP_NONE);
    // The zoom buttons stand in the column right of the ruler, inside the
    // side: where they are wider than the list's bar the ruler gives way.
    const float fZoomRoom = fSideWidth - m_pZoomInButton->GetWidth() - m_pNavigation->GetXPos();
    // With a side 800 wide, a button 24 wide and the navigation at 200, there is room for 576; a
    // navigation of 590 shrinks to that, one of 560 stays.
    if (m_pNavigation->GetWidth() > fZoomRoom)
        m_pNavigation->SetWidth(fZoomRoom);
    const float fZoomX = RightOf(m_pNavigation);
    m_pZoomInButton->SetXPos(fZoomX);
    ToolTip::RegisterToolTip(ZOOM_IN_ID, EditorTextID::ANIMATION_ZOOM_IN_TIP);
    const float fRulerHeight = TimelineNavigation::RULER_HEIGHT;
    // Two buttons and three equal gaps fill the ruler's height. With a ruler of 50 and buttons of
    // 19 the gap is 4: the first button stands at 4, the second at 50 - 19 - 4 = 27, again 4 below
    // the first.
    const float fGap = (fRulerHeight - 2.0f * m_pZoomInButton->GetHeight()) / 3.0f;
    m_pZoomInButton->SetYPos(fGap);
    ControlHelpers::AnchorObject(m_pZoomInButton, true, false, false, true);
    m_pZoomOutButton = AddButton(pSide, fZoomX, 0.0f, ZOOM_OUT_ID, CommandFor<ZoomOutTimeLineViewCmd>(this),
                                 {739, 740, 741, 742, 739}, TIP_NONE);
    ToolTip::RegisterToolTip(ZOOM_OUT_ID, EditorTextID::ANIMATION_ZOOM_OUT_TIP);
    m_pZoomOutButton->SetYPos(fRulerHeight - m_pZoomOutButton->GetHeight() - fGap);
    ControlHelpers::AnchorObject(m_pZoomOutButton, true, false, false, true);
}

// --- helpers -------------------------------------------------------------------

Workspace* AnimationView::OpenProject()
{
    return OpenProjectWorkspace();
}

void AnimationView::TakeFocus()
{
    SetClickThrough(false);
    SetFocussable(true);
    RequestFocus();
}

// Looked up by its ID at each call and not kept, so callers get null while there is no such pane
// and have to test for it.
SelectionPane* AnimationView::FindSelectionPane() const
{
    CGUI* pApplication = CGUI::GetInstance();
    return pApplication != nullptr
               ? dynamic_cast<SelectionPane*>(pApplication->GetObjectByID(SelectionPane::OBJECT_ID, false))
               : nullptr;
}

// Does nothing without a selection pane, so cursor drags also work in a view made on its own.
void AnimationView::SetSelectionPaneMode(Qo_Int32 iMode)
{
    if (SelectionPane* pPane = FindSelectionPane())
        pPane->SetMode(iMode);
}

// Holds back RecordEdit for as long as it lives. Scopes may nest: the depth counts them, and the
// end of the outermost one records, provided an edit was reported in between. The scope keeps a
// reference, so the view must outlive it.
AnimationView::EditScope::EditScope(AnimationView& view) : m_View(view)
{
    ++m_View.m_iEditDepth;
}

AnimationView::EditScope::~EditScope()
{
    // The depth goes down before anything else, since RecordEdit would postpone itself again at a
    // depth above 0. With two scopes, the inner one goes from 2 to 1 and returns; the outer one
    // reaches 0 and records.
    if (--m_View.m_iEditDepth != 0 || !m_View.m_bEditPending)
        return;
    try
    {
        m_View.RecordEdit();
    }
    catch (...)
    {
        // The edit stands; only its undo step is lost, which the log tells.
        CommonHelpers::LogError(Qo_String("AnimationView::EditScope: The edit could not be recorded.\n"));
    }
}

// Notes pile up until RecordEdit has used them or a shown state discards them. They word the undo
// step; whether there is a step at all is decided by comparing the chains.
void AnimationView::NoteEdit(EditNote_t note)
{
    // The undo history's own showing of a state is no edit.
    if (!m_bShowingState)
        m_EditNotes.push_back(std::move(note));
}

// The note has to be in the list first, because RecordEdit words its step from the notes it finds.
void AnimationView::RecordEdit(EditNote_t note)
{
    NoteEdit(std::move(note));
    RecordEdit();
}

// Makes one undo step out of everything that changed in the chains since m_pShownState was taken.
// Callers report after their change is done and may report too often: a chain state with the same
// text adds no step. That comparison covers the whole project, so a change reported late is still
// caught by the next call.
void AnimationView::RecordEdit()
{
    if (m_bShowingState)
        return;
    // A recording is one step, made once its last segment has come.
    if (m_iEditDepth != 0 || m_Recorder.IsRecording())
    {
        // The flag is what makes the outermost EditScope call again when it ends; the notes
        // collected so far stay for that call.
        m_bEditPending = true;
        return;
    }
    m_bEditPending = false;
    Workspace* pWorkspace = EditorWorkspace();
    if (pWorkspace == nullptr || pWorkspace->IsUninitialized())
    {
        // Notes left over here would otherwise word the first edit of the next project.
        m_EditNotes.clear();
        return;
    }
    // Outside a preview the objects show what their dialog holds.
    if (!IsPlaying())
        RestoreDesignValues();
    auto pAfter = std::make_shared<AnimationStateCache>();
    pAfter->Duplicate(*pWorkspace->GetAnimationIDM());
    const AnimationViewState shownAfter = GetViewState();
    // Must come before the notes are cleared, and while the chain shown still has its name.
    const Qo_String description = DescribeEdit();
    m_EditNotes.clear();
    m_bTakingRecording = false;
    // Nothing in the chains differs, so there is nothing to undo. The chain and the selection
    // shown are still remembered, as the next step has to lead back to them.
    if (m_pShownState != nullptr && m_pShownState->IsSameAs(*pAfter))
    {
        m_ShownView = shownAfter;
        return;
    }
    UndoManager* pUndo = pWorkspace->GetUndoManager();
    // Without an earlier state there is nothing to go back to, and an undo manager that is not
    // recording takes no step; the project is then just marked as changed. Otherwise the action
    // gets both states, each with the chain and selection shown with it.
    if (m_pShownState == nullptr || !pUndo->IsRecording())
        pWorkspace->GetStateManager()->MarkChanged();
    else
        pUndo->AddUndoAction(new AnimationEditAction(description, m_pShownState, m_ShownView, pAfter, shownAfter));
    // The state after this edit is the state before the next one. The spans and records have to
    // move on with it, or the next edit would note this one's changes again.
    m_pShownState = pAfter;
    m_ShownView = shownAfter;
    TakeShownSpans();
}

// Words the undo step from the notes. The first note decides: one note of its kind gives its
// single wording, several give the plural one with their number. Notes count as one kind when
// their plural text is the same, so moving one animation and resizing another count as 2. Without
// notes the text names the chain shown, or speaks of the chains in general when none is shown.
Qo_String AnimationView::DescribeEdit() const
{
    if (m_EditNotes.empty())
    {
        if (m_pCurrentChain == nullptr)
            return EditorText(EditorTextID::HISTORY_EDIT_CHAINS);
        return EditorText(EditorTextID::HISTORY_EDIT_CHAIN, {EditorTextField_t("NAME", ChainName(m_pCurrentChain))});
    }
    const EditNote_t& first = m_EditNotes.front();
    const auto count = static_cast<unsigned>(std::count_if(
        m_EditNotes.begin(), m_EditNotes.end(), [&first](const EditNote_t& note) { return note.many == first.many; }));
    if (count == 1)
        return EditorText(first.one, first.fields);
    std::vector<EditorTextField_t> fields = first.fields;
    // The fields of the first note are kept and the number is added: three moved animations give
    // the first one's fields and COUNT 3.
    fields.emplace_back("COUNT", Qo_String(count));
    return EditorText(first.many, fields);
}

// Empty when there is no project, no chain or no framework chain behind the modifier. The name
// belongs to the chain's ID in the animation ID manager, not to the chain itself.
Qo_String AnimationView::ChainName(const AnimationChainModifier* pChain) const
{
    Workspace* pWorkspace = EditorWorkspace();
    if (pWorkspace == nullptr || pWorkspace->IsUninitialized() || pChain == nullptr ||
        pChain->GetAnimationChain() == nullptr)
        return Qo_String();
    return pWorkspace->GetAnimationIDM()->GetIDName(pChain->GetAnimationChain()->GetChainID());
}

// Keeps the span of every animation in every chain, not just the chain shown, so that an edit made
// after switching chains still finds the old times. The animations' addresses are the keys, so the
// map has to be retaken when the chains are read anew.
void AnimationView::TakeShownSpans()
{
    m_ShownSpans.clear();
    if (Workspace* pWorkspace = EditorWorkspace(); pWorkspace != nullptr && !pWorkspace->IsUninitialized())
    {
        for (const AnimationChainModifier* pChain : pWorkspace->GetAnimationIDM()->GetSortedChains())
        {
            for (const AnimationModifier* pAnimation : pChain->GetModifiers())
                m_ShownSpans[pAnimation] = Span_t{pAnimation->GetStartTime(), pAnimation->GetFinishTime()};
        }
    }
    TakeShownRecords();
}

// The attributes are kept for a single selected animation, the case in which PublishSelection
// hands one to the attribute window. With none or several selected, m_pRecordsOf is null and
// OnAttributeChanged has nothing to compare.
void AnimationView::TakeShownRecords()
{
    const auto& selected = m_Selection.GetSelectedModifiers();
    m_pRecordsOf = selected.size() == 1 ? selected.front() : nullptr;
    m_ShownRecords = m_pRecordsOf != nullptr ? RecordsOf(selected.front()) : AttributeVector();
}

// Adds a note for each animation of the chain shown whose times differ from those kept. From 100
// to 400, a change to 300 to 600 keeps the length of 300 and is noted as a move; a change to 100
// to 600 is noted as a resize. The kept times stay as they are here: RecordEdit replaces them, so
// it has to follow.
void AnimationView::NoteChangedSpans()
{
    if (m_pCurrentChain == nullptr)
        return;
    for (const AnimationModifier* pAnimation : m_pCurrentChain->GetModifiers())
    {
        const auto found = m_ShownSpans.find(pAnimation);
        const unsigned uiStart = pAnimation->GetStartTime();
        const unsigned uiFinish = pAnimation->GetFinishTime();
        if (found != m_ShownSpans.end() && found->second.uiStart == uiStart && found->second.uiFinish == uiFinish)
            continue;
        // An animation without kept times has no old length to compare and is noted as a resize.
        const bool bSameLength = found != m_ShownSpans.end() &&
                                 found->second.uiFinish - found->second.uiStart == uiFinish - uiStart;
        // Both single wordings share the plural one, so that DescribeEdit counts moved and resized
        // animations together.
        NoteEdit({bSameLength ? EditorTextID::HISTORY_MOVE_ANIMATION : EditorTextID::HISTORY_RESIZE_ANIMATION,
                  EditorTextID::HISTORY_MOVE_ANIMATIONS,
                  {EditorTextField_t("NAME", pAnimation->GetName()), EditorTextField_t("START", Qo_String(uiStart)),
                   EditorTextField_t("FINISH", Qo_String(uiFinish))}});
    }
}

// Lists an animation's attributes by having it write its object form into a collecting stream. The
// vector is empty for null; when the writing fails, it holds what had been written by then.
AttributeVector AnimationView::RecordsOf(AnimationModifier* pAnimation)
{
    ExtensionAttributeManager::AttributeVectorStreamer records;
    if (pAnimation == nullptr)
        return AttributeVector();
    try
    {
        EditorStreamWriter writer(&records);
        pAnimation->WriteToStream(false);
    }
    catch (...)
    {
        // Only the row of the history goes without the attributes' names.
    }
    return records.GetAttributeVector();
}

// Makes the present chains the starting point for the next edit without adding an undo step.
// Without an open project the starting point is dropped, and RecordEdit then has no state to go
// back to.
void AnimationView::TakeShownState()
{
    Workspace* pWorkspace = EditorWorkspace();
    if (pWorkspace == nullptr || pWorkspace->IsUninitialized())
    {
        m_pShownState.reset();
        m_ShownView = AnimationViewState();
        return;
    }
    auto pState = std::make_shared<AnimationStateCache>();
    pState->Duplicate(*pWorkspace->GetAnimationIDM());
    m_pShownState = pState;
    m_ShownView = GetViewState();
    TakeShownSpans();
}

// Describes what is shown by position, since ShowAnimationState reads the chains anew and pointers
// to the old ones would be worthless. With the third chain shown and its second and fifth
// animation selected, the result is chain 2 with 1 and 4. The order of the selection is kept. A
// default state comes back when there is no project or no chain shown, or when the chain is not in
// the list.
AnimationViewState AnimationView::GetViewState() const
{
    AnimationViewState state;
    Workspace* pWorkspace = EditorWorkspace();
    if (pWorkspace == nullptr || pWorkspace->IsUninitialized() || m_pCurrentChain == nullptr)
        return state;
    const auto& chains = pWorkspace->GetAnimationIDM()->GetSortedChains();
    const auto found = std::find(chains.begin(), chains.end(), m_pCurrentChain);
    if (found == chains.end())
        return state;
    state.chain = static_cast<int>(found - chains.begin());
    for (const AnimationModifier* pAnimation : m_Selection.GetSelectedModifiers())
    {
        const unsigned uiIndex = m_pCurrentChain->IndexOf(pAnimation);
        // An index at or above the number of animations means that the chain does not hold this
        // one; it is left out.
        if (uiIndex < m_pCurrentChain->GetNumberOfModifiers())
            state.selected.push_back(uiIndex);
    }
    return state;
}

// Replaces the project's chains with a kept state and shows them as they were shown then. All
// pointers into the old chains are given up before Restore, the rows are made from the new chains
// after it, and the selection comes last because it needs the rows and the chain. The result tells
// whether the text could be read; either way the view shows what the manager holds afterwards.
bool AnimationView::ShowAnimationState(const std::shared_ptr<const AnimationStateCache>& pState,
                                       const AnimationViewState& shown)
{
    Workspace* pWorkspace = EditorWorkspace();
    if (pWorkspace == nullptr || pWorkspace->IsUninitialized() || pState == nullptr)
        return false;
    struct Showing_t
    {
        bool& bFlag;
        // Resets the flag on every way out, also when an exception leaves the method; a flag left
        // set would keep later edits from being recorded.
        ~Showing_t() { bFlag = false; }
    } showing{m_bShowingState = true};
    // Nothing may point into the chains that go: no chain shown, no row,
    // no selection (the attribute window lets go of its animation), no
    // recording (its segment so far is dropped, not appended).
    if (m_Recorder.IsRecording())
        m_Recorder.Restart();
    SelectAnimationChain(nullptr);
    m_pChainPane->RemoveAllRows();
    AnimationIDManager* pManager = pWorkspace->GetAnimationIDM();
    const bool bRead = pState->Restore(*pManager);
    for (AnimationChainModifier* pChain : pManager->GetSortedChains())
        AddChainControl(pChain);
    const auto& chains = pManager->GetSortedChains();
    // The position comes from the time the state was kept. After a failed read there may be fewer
    // chains, so it is checked before use.
    if (shown.chain >= 0 && static_cast<size_t>(shown.chain) < chains.size())
        SelectAnimationChain(chains[static_cast<size_t>(shown.chain)]);
    if (m_pCurrentChain != nullptr && !shown.selected.empty())
    {
        for (unsigned uiIndex : shown.selected)
            m_Selection.Add(m_pCurrentChain->GetModifier(uiIndex));
        // One notification after the last addition, so that the observers see the complete
        // selection and the navigation its whole span.
        m_Selection.NotifyChanged();
    }
    UpdateButtonStates();
    UpdateConnectButtons();
    m_pShownState = pState;
    m_ShownView = GetViewState();
    // Whatever the rebuilding reported is no edit by the user. The pending flag and the notes go,
    // so that the next EditScope does not record it.
    m_bEditPending = false;
    m_EditNotes.clear();
    m_bTakingRecording = false;
    TakeShownSpans();
    return bRead;
}

void AnimationView::RestoreDesignValues()
{
    // The attribute window reads the objects with their design values in
    // place, so it shows them already.
    if (!m_DesignValues.Restore())
        return;
    if (SelectionPane* pPane = FindSelectionPane())
        pPane->RefreshFrames();
}

// Lets the view hear of timing changes in every animation of the chain. Removing comes first
// because the modifiers add observers without a duplicate check: calling this twice for a chain
// would otherwise bring each change in twice.
void AnimationView::ObserveAnimations(AnimationChainModifier* pChain)
{
    if (pChain == nullptr)
        return;
    auto* pObserver = static_cast<AnimationModifierObserver*>(this);
    for (AnimationModifier* pAnimation : pChain->GetModifiers())
    {
        pAnimation->RemoveObserver(pObserver);
        pAnimation->AddObserver(pObserver);
    }
}

void AnimationView::RefreshAttributes()
{
    if (AttributeManager* pAttributes = EditorAttributeManager())
        pAttributes->RefreshAttributes();
}

// The modifier keys of the event being handled, or 0 when none is. While a state is shown they
// count as not pressed, so that keys held for the undo have no say in what gets selected.
int AnimationView::CurrentModifiers() const
{
    if (m_bShowingState)
        return 0;
    CGUIEventHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetEventHandler();
    const CGUIEvent* pEvent = pHandler != nullptr ? pHandler->GetCurrentEvent() : nullptr;
    return pEvent != nullptr ? pEvent->GetModifiers() : 0;
}

// The view's timer callback is the playing state: it is registered while a preview runs, so there
// is no separate flag that has to be kept in step with it.
bool AnimationView::IsPlaying() const
{
    const CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUITimer* pTimer = const_cast<CGUIComponentRegistry*>(pRegistry)->GetTimer();
    return pTimer != nullptr && pTimer->HasCallback(this);
}

void AnimationView::ClearChainSelection()
{
    SelectAnimationChain(nullptr);
}

// --- buttons -----------------------------------------------------------------------

void AnimationView::UpdateButtonStates()
{
    m_pNewChainButton->SetGrayedOut(false);
    // Recording needs a chain to append to and an object on the canvas to watch; if either is
    // missing, the button is grey.
    m_pRecordButton->SetGrayedOut(m_pCurrentChain == nullptr || m_pSelectedCanvasObject == nullptr);
    const bool bNoAnimation = m_Selection.Count() == 0;
    for (CGUIObject* pObject :
         {static_cast<CGUIObject*>(m_pDeleteAnimationButton), static_cast<CGUIObject*>(m_pCopyAnimationButton),
          static_cast<CGUIObject*>(m_pApplyStartButton), static_cast<CGUIObject*>(m_pApplyTargetButton),
          static_cast<CGUIObject*>(m_pConnectButton), static_cast<CGUIObject*>(m_pObjectCombo)})
        pObject->SetGrayedOut(bNoAnimation);
    const bool bNoChain = m_pCurrentChain == nullptr;
    for (CGUIButton* pButton : {m_pDeleteChainButton, m_pCopyChainButton, m_pRepeatButton, m_pAppendAnimationButton})
        pButton->SetGrayedOut(bNoChain);
    // The test for a missing chain stands first, so the number of animations is not asked of a
    // null chain. Playing, jumping and zooming need at least one animation.
    const bool bEmpty = bNoChain || m_pCurrentChain->GetNumberOfModifiers() == 0;
    for (CGUIButton* pButton : {m_pPlayButton, m_pJumpToStartButton, m_pZoomInButton, m_pZoomOutButton})
        pButton->SetGrayedOut(bEmpty);
}

// For one selected animation, compares the object it is bound to with the name in the combo box.
// Bound to A with B in the box, both buttons are available; with A in the box there is nothing to
// connect; bound to no object there is nothing to disconnect. With several selected both stay
// available, as their objects may differ.
void AnimationView::UpdateConnectButtons()
{
    if (m_Selection.Count() != 1)
    {
        m_pConnectButton->SetGrayedOut(false);
        m_pDisconnectButton->SetGrayedOut(false);
    }
    else
    {
        const AnimationModifier* pAnimation = m_Selection.GetSelectedModifiers().front();
        Workspace* pWorkspace = EditorWorkspace();
        Qo_String objectName(NO_OBJECT_NAME);
        if (pWorkspace != nullptr && pAnimation->GetAnimation() != nullptr)
        {
            const Qo_String name = pWorkspace->GetObjectIDM()->GetIDName(
                static_cast<int>(pAnimation->GetAnimation()->GetAnimatedObjectID()));
            // An object ID without a name counts as no object, the same as an unbound animation.
            if (!name.IsEmpty())
                objectName = name;
        }
        const Qo_String shown = m_pObjectCombo->GetSelectionString();
        // When the box does not list the object's name there is nothing to compare with, and the
        // buttons keep the state they had.
        if (m_pObjectCombo->GetItemIndex(objectName) >= 0)
        {
            const Qo_String none(NO_OBJECT_NAME);
            const bool bConnected = objectName != none;
            const bool bSame = shown == objectName;
            m_pConnectButton->SetGrayedOut(bSame);
            m_pDisconnectButton->SetGrayedOut(!bConnected);
        }
    }
    m_pConnectButton->InvalidateArea();
    m_pDisconnectButton->InvalidateArea();
}

// Fits the box between the apply-target and the disconnect button. With the first at 120, the
// second at 400 and a button width of 30 it becomes 400 - 120 - 30 = 250 wide, which is the gap
// from 150 to 400 when both buttons are equally wide.
void AnimationView::SetComboBoxWidth()
{
    if (m_pObjectCombo == nullptr)
        return;
    m_pObjectCombo->SetWidth(m_pDisconnectButton->GetXPos() - m_pApplyTargetButton->GetXPos() -
                             m_pDisconnectButton->GetWidth());
    const Qo_String shown = m_pObjectCombo->GetHeaderString();
    if (shown.IsEmpty())
        return;
    m_pObjectCombo->InvalidateArea();
    m_pObjectCombo->SetHeaderText(Qo_String());
    m_pObjectCombo->SetHeaderText(shown);
    m_pObjectCombo->InvalidateArea();
}

void AnimationView::SetWidth(const float& fWidth)
{
    // The base class goes first: the box's width is worked out from the positions of buttons that
    // are anchored to the bar and have to be in their new places by then.
    CGUICompositeObject::SetWidth(fWidth);
    if (m_pObjectCombo != nullptr && m_pDisconnectButton != nullptr && m_pApplyTargetButton != nullptr)
        SetComboBoxWidth();
}

// Fills the box anew with the names of the project's object IDs and selects the first entry. What
// was chosen before is lost, so a caller that needs it has to select it again.
void AnimationView::FillObjectComboBox()
{
    Workspace* pWorkspace = EditorWorkspace();
    if (pWorkspace == nullptr || m_pObjectCombo == nullptr)
        return;
    // The old value is put back at the end instead of false, so a caller that had set the flag
    // already keeps its protection after the refill.
    const bool bSetting = m_bSettingCombo;
    m_bSettingCombo = true;
    m_pObjectCombo->RemoveAllItems();
    std::vector<Qo_String> names;
    pWorkspace->GetObjectIDM()->GetIDNamesByID(names);
    std::vector<CGUIListItem*> items;
    items.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        // Each row is 22 high, so the third item is placed at 44.
        CGUIListItem* pItem =
            ControlHelpers::CreateListItem(22.0f * static_cast<float>(i), names[i], 0, m_pObjectCombo->GetWidth());
        pItem->SetSelectedColor(0xFF363636);
        items.push_back(pItem);
    }
    // Laid out once: laid out after every item, the thousands of IDs of a large project take minutes.
    m_pObjectCombo->AddItems(items, true);
    m_pObjectCombo->SetSelection(0);
    m_bSettingCombo = bSetting;
}

// --- keys ----------------------------------------------------------------------------

bool AnimationView::DoKeyDown(const int& iKey, const int& /*iModifiers*/)
{
    switch (iKey)
    {
    case KEY_LEFT:
        m_pNavigation->DoDecrease();
        return true;
    case KEY_RIGHT:
        m_pNavigation->DoIncrease();
        return true;
    case KEY_DELETE:
        // Selected animations go before selected chains: with both selected, just the animations
        // are offered for deletion. The key counts as handled even when nothing is selected.
        if (m_Selection.Count() != 0)
            ConfirmDeleteAnimations();
        else if (m_pChainPane->CountSelectedRows() != 0)
            ConfirmDeleteAnimationChains();
        return true;
    case KEY_COPY:
    case KEY_CUT:
    {
        // Both buffers are emptied, whatever is selected, so that a later paste cannot bring back
        // something from an earlier copy. At most one is filled again, since chains are copied
        // only when no animation is selected.
        m_AnimationBuffer.clear();
        m_ChainBuffer.clear();
        const bool bAnimations = m_Selection.Count() != 0;
        const bool bChains = !bAnimations && m_pChainPane->CountSelectedRows() != 0;
        if (bAnimations)
            StoreAnimationCopies(m_Selection.GetSelectedModifiers());
        else if (bChains)
            CopyAnimationChainsToBuffer();
        // The copy has been made by now, so the buffer holds it whether or not the deletion is
        // confirmed.
        if (iKey == KEY_CUT && bAnimations)
            ConfirmDeleteAnimations();
        else if (iKey == KEY_CUT && bChains)
            ConfirmDeleteAnimationChains();
        return true;
    }
    case KEY_PASTE:
    {
        // However many animations or chains the two pastes make, they become one undo step when
        // the scope ends at the return.
        const EditScope edit(*this);
        PasteAnimationCopies();
        PasteAnimationChains();
        return true;
    }
    default:
        return false;
    }
}

// --- notifications ---------------------------------------------------------------------

void AnimationView::OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned /*x*/, unsigned /*y*/)
{
    if (pSender != nullptr && pSender == m_pObjectCombo)
    {
        // A refill after a save or an ID change must not rebind the
        // selected animations.
        if (m_bSettingCombo)
            return;
        ConnectToAnimationObject();
        UpdateButtonStates();
        UpdateConnectButtons();
        return;
    }
    const int iValue = value.ToInt();
    for (AnimationListView* pList : {static_cast<AnimationListView*>(m_pTimelineList),
                                     static_cast<AnimationListView*>(m_pControlPane)})
    {
        // Setting a bar makes its slider report here again. The comparison ends that exchange:
        // once both bars stand at the value, nothing more is set.
        CGUIScrollBar* pBar = pList != nullptr ? pList->GetVerticalScrollBar() : nullptr;
        if (pBar != nullptr && pBar->GetSlider() != nullptr && pBar->GetRange().GetValue() != iValue)
            pBar->SetValue(CGUIValue(iValue));
    }
}

void AnimationView::SelectionChanged(SelectionSubject* pSubject)
{
    // The view is a selection subject as well, and its own news must not come back as a choice
    // made on the canvas.
    if (pSubject == nullptr || pSubject == this)
        return;
    const auto& selection = pSubject->GetSelection();
    if (selection.GetCount() >= 1)
    {
        m_Selection.Clear();
        // The view leaves itself out: its own OnAnimationSelectionChanged would publish the
        // emptied animation selection in answer to the canvas selection that is just arriving.
        m_Selection.NotifyChangedExcept(this);
        m_pChainPane->DeselectAllRows();
        MarkControlsOfSelectedObjects();
    }
    if (selection.GetCount() == 1)
    {
        m_pSelectedCanvasObject = selection.GetFirstNode()->m_Element;
        if (m_pObjectCombo->GetNumberOfItems() != 0)
        {
            Qo_String name;
            if (Workspace* pWorkspace = EditorWorkspace())
                name = pWorkspace->GetObjectIDM()->GetIDName(static_cast<int>(m_pSelectedCanvasObject->GetObjectID()));
            // An object without a name, or with one that the box does not list, shows the first
            // entry. The flag around the call makes this a mere preselection; without it,
            // OnNotification would take it for a choice and connect animations.
            const int iIndex = name.IsEmpty() ? -1 : m_pObjectCombo->GetItemIndex(name);
            m_bSettingCombo = true;
            m_pObjectCombo->SetSelection(iIndex >= 0 ? iIndex : 0);
            m_bSettingCombo = false;
        }
        m_pObjectCombo->InvalidateArea();
    }
    else
    {
        m_pSelectedCanvasObject = nullptr;
    }
    UpdateButtonStates();
}

// Marks the animation rows whose animation belongs to an object selected on the canvas. They are
// matched by object ID, so this works for animations that have not found their object yet. Rows
// without a bound animation are passed over.
void AnimationView::MarkControlsOfSelectedObjects()
{
    SelectionPane* pPane = FindSelectionPane();
    if (pPane == nullptr)
        return;
    for (auto* pNode = pPane->GetSelection().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const CGUIObject* pObject = pNode->m_Element;
        for (AnimationListViewRow* pRow : m_pControlPane->GetRows())
        {
            auto* pControl = dynamic_cast<AnimationControl*>(pRow);
            if (pControl == nullptr || pControl->GetModifier() == nullptr ||
                pControl->GetModifier()->GetAnimation() == nullptr)
                continue;
            if (pControl->GetModifier()->GetAnimation()->GetAnimatedObjectID() == pObject->GetObjectID())
                pControl->MarkAnimatedObjectSelected();
        }
    }
}

// Both the animation list and the chain list report here, and the row's type tells which one was
// meant. A null row matches neither cast and does nothing.
void AnimationView::OnControlClicked(AnimationListViewRow* pRow)
{
    if (auto* pControl = dynamic_cast<AnimationControl*>(pRow))
    {
        TakeFocus();
        SelectAnimation(pControl->GetModifier());
        return;
    }
    if (auto* pChainRow = dynamic_cast<AnimationChainControl*>(pRow))
    {
        SetFocussable(true);
        RequestFocus();
        SelectAnimationChain(pChainRow->GetChainModifier());
    }
}

void AnimationView::OnControlsDragged(const std::vector<AnimationListViewRow*>& rows)
{
    TakeFocus();
    // The first row decides for the whole drag. Chain rows just fill m_SelectedChains and leave
    // the animation selection alone.
    if (!rows.empty() && dynamic_cast<AnimationChainControl*>(rows.front()) != nullptr)
    {
        m_SelectedChains.clear();
        for (AnimationListViewRow* pRow : rows)
        {
            if (auto* pChainRow = dynamic_cast<AnimationChainControl*>(pRow))
                m_SelectedChains.push_back(pChainRow->GetChainModifier());
        }
        return;
    }
    m_Selection.Clear();
    for (AnimationListViewRow* pRow : rows)
    {
        if (auto* pControl = dynamic_cast<AnimationControl*>(pRow))
            m_Selection.Add(pControl->GetModifier());
    }
    // The selection was rebuilt silently, in the order of the rows, so observers are told once
    // when it is complete.
    m_Selection.NotifyChanged();
}

void AnimationView::OnControlsReordered()
{
    // Both panes report here; the rows say which model follows.
    const auto& chainRows = m_pChainPane->GetRows();
    bool bChains = false;
    if (Workspace* pWorkspace = EditorWorkspace(); pWorkspace != nullptr && !pWorkspace->IsUninitialized())
    {
        std::vector<AnimationChainModifier*> order;
        for (AnimationListViewRow* pRow : chainRows)
        {
            if (auto* pChainRow = dynamic_cast<AnimationChainControl*>(pRow))
                order.push_back(pChainRow->GetChainModifier());
        }
        // A reference to the manager's own list: the assignment below changes the project's order,
        // not a copy.
        std::vector<AnimationChainModifier*>& chains = pWorkspace->GetAnimationIDM()->GetSortedChains();
        // A different number of rows means that the list does not stand for all the chains; taking
        // its order over would lose some. An equal order is no edit, which is the usual result
        // when the animation rows were the ones moved.
        if (order.size() == chains.size() && order != chains)
        {
            chains = order;
            bChains = true;
        }
    }
    if (bChains)
        RecordEdit({EditorTextID::HISTORY_REORDER_CHAINS, EditorTextID::HISTORY_REORDER_CHAINS, {}});
    if (m_pCurrentChain == nullptr)
        return;
    std::vector<AnimationModifier*> animations;
    for (AnimationListViewRow* pRow : m_pControlPane->GetRows())
    {
        if (auto* pControl = dynamic_cast<AnimationControl*>(pRow))
            animations.push_back(pControl->GetModifier());
    }
    // The same two tests as for the chains: incomplete rows would drop animations, and an
    // unchanged order is no edit.
    if (animations.size() != m_pCurrentChain->GetNumberOfModifiers() || animations == m_pCurrentChain->GetModifiers())
        return;
    m_pCurrentChain->SetModifierOrder(animations);
    SyncRows(m_pCurrentChain);
    RecordEdit({EditorTextID::HISTORY_REORDER_ANIMATIONS, EditorTextID::HISTORY_REORDER_ANIMATIONS,
                {EditorTextField_t("CHAIN", ChainName(m_pCurrentChain))}});
}

// The modifier carries its new name already when this is called, which is why the old one comes as
// a parameter. Rows other than animation rows are ignored.
void AnimationView::OnControlRenamed(AnimationListViewRow* pRow, const Qo_String& oldName)
{
    auto* pControl = dynamic_cast<AnimationControl*>(pRow);
    if (pControl == nullptr || pControl->GetModifier() == nullptr)
        return;
    RecordEdit({EditorTextID::HISTORY_RENAME, EditorTextID::HISTORY_RENAME,
                {EditorTextField_t("OLD", oldName), EditorTextField_t("NEW", pControl->GetModifier()->GetName())}});
}

void AnimationView::OnTimelineRowClicked(AnimationListViewRow* pRow)
{
    SetFocussable(true);
    RequestFocus();
    m_pChainPane->DeselectAllRows();
    if (auto* pTimelineRow = dynamic_cast<AnimationTimelineRow*>(pRow))
        SelectAnimation(pTimelineRow->GetModifier());
}

void AnimationView::OnTimelineRowChanged(AnimationListViewRow* /*pRow*/)
{
    m_Selection.NotifyChanged();
    // Must come before RecordEdit, which replaces the kept times with the present ones and would
    // leave no difference to describe.
    NoteChangedSpans();
    RecordEdit();
}

void AnimationView::OnTick(const unsigned& /*uiTime*/)
{
    // A time chosen by hand shows also the animations whose objects an
    // undone edit of the dialog made anew: they find their objects again.
    if (!IsPlaying() && m_pCurrentChain != nullptr)
    {
        const auto& animations = m_pCurrentChain->GetModifiers();
        // Lost means that an object ID is set but no object is attached. An ID of 0 stands for no
        // object, and resolving would not help there.
        const bool bLost = std::any_of(animations.begin(), animations.end(), [](const AnimationModifier* pAnimation) {
            const CGUIAnimation* pFramework = pAnimation->GetAnimation();
            return pFramework != nullptr && pFramework->GetAnimatedObject() == nullptr &&
                   pFramework->GetAnimatedObjectID() != 0;
        });
        if (bLost)
        {
            ResolveChainAnimations();
            // The time was applied before the objects were found, so it is applied once more to
            // reach them too.
            m_EventManager.Refresh();
        }
    }
    if (SelectionPane* pPane = FindSelectionPane())
        pPane->RefreshFrames();
}

// Called for a project that was opened or created, and also after a save. The rows are therefore
// made just once after a closing, under m_bRebuild, while the combo box and the starting point for
// undo are renewed each time their conditions hold.
void AnimationView::OnProjectOpened()
{
    Workspace* pWorkspace = EditorWorkspace();
    if (pWorkspace == nullptr)
        return;
    if (pWorkspace->GetOpenStep() == LOADED_STEP)
        FillObjectComboBox();
    // Opened, created or saved: the next edit starts from the chains as they
    // are now (a save renumbers them).
    if (m_iEditDepth == 0 && !m_bShowingState)
        TakeShownState();
    // The navigation lost its observers when the project closed; the view
    // joins it again (once) so that cursor drags reach it.
    m_pNavigation->RemoveObserver(this);
    m_pNavigation->AddObserver(this);
    if (!m_bRebuild)
        return;
    // Reset before the rows are made, so that a save later on does not add every chain a second
    // time.
    m_bRebuild = false;
    for (AnimationChainModifier* pChain : pWorkspace->GetAnimationIDM()->GetSortedChains())
        AddChainControl(pChain);
    m_bSettingCombo = true;
    if (m_pObjectCombo->GetNumberOfItems() != 0)
        m_pObjectCombo->SetSelection(0);
    m_bSettingCombo = false;
    m_pObjectCombo->InvalidateArea();
    UpdateButtonStates();
}

// Lets go of everything that points into the project's chains. The kept undo state goes first, so
// nothing that happens during the clearing is compared with it; m_bRebuild makes the next
// OnProjectOpened build the chain rows again.
void AnimationView::OnProjectClosed()
{
    m_bRebuild = true;
    m_pShownState.reset();
    m_EditNotes.clear();
    m_ShownSpans.clear();
    m_pRecordsOf = nullptr;
    m_ShownRecords.clear();
    m_ShownView = AnimationViewState();
    // Clearing takes the selection out of each animation's observer list, so it has to happen
    // while the animations still exist. Publishing the empty selection then makes the attribute
    // window let go of the one it edits.
    m_Selection.Clear();
    m_Selection.PublishSelection();
    m_pChainPane->RemoveAllRows();
    m_pControlPane->RemoveAllRows();
    m_pTimelineList->RemoveAllRows();
    m_EventManager.Clear();
    m_Range.ClearModifiers();
    m_SelectedChains.clear();
    m_pCurrentChain = nullptr;
    m_pSelectedCanvasObject = nullptr;
    UpdateButtonStates();
    m_pNavigation->RemoveAllObservers();
    UpdateButtonStates();
}

void AnimationView::OnProjectModified()
{
}

void AnimationView::OnProjectUnmodified()
{
}

void AnimationView::OnDialogSelected()
{
}

void AnimationView::OnNoDialogSelected()
{
}

void AnimationView::NoteShownView()
{
    // An undone edit shows what was shown before it, also when the user chose
    // another chain or animations since the last edit.
    if (m_iEditDepth == 0 && !m_bShowingState && !m_Recorder.IsRecording() && m_pShownState != nullptr)
        m_ShownView = GetViewState();
}

void AnimationView::OnAnimationSelectionChanged(AnimationSelection* /*pSelection*/)
{
    NoteShownView();
    // What an edit in the attribute window changes of the animation shown
    // alone there.
    if (m_iEditDepth == 0 && !m_bShowingState)
        TakeShownRecords();
    // The view's own published selection is emptied and announced before the animation selection
    // publishes its own, so the animation is the last thing that observers of both hear of.
    ClearSelection(true);
    SelectionSubject::NotifyObservers();
    m_Selection.PublishSelection();
    UpdateButtonStates();
    UpdateConnectButtons();
}

void AnimationView::OnTimingChanged(AnimationModifier* /*pModifier*/)
{
    m_EventManager.Refresh();
    RefreshAttributes();
    // Every bar of a drag has moved when the first tells.
    NoteChangedSpans();
    // Records the move of the whole selection at once and takes the new times over. The calls that
    // follow for the other bars then find no difference, so one drag makes one undo step.
    RecordEdit();
}

void AnimationView::OnCursorDragStarted()
{
    // Objects may have been made anew since the last look-up; resolving first lets the dragged
    // time reach them.
    ResolveChainAnimations();
    // Mode 1 lasts as long as the drag; OnCursorDragFinished sets it back to 0.
    SetSelectionPaneMode(1);
}

void AnimationView::OnCursorDragFinished()
{
    SetSelectionPaneMode(0);
}

void AnimationView::OnIDManagerChanged(IDManagerKind_t /*kind*/, IDManagerChange_t change)
{
    // A new ID is the one change that refills the box here; OnProjectOpened covers loading and
    // saving.
    if (change != CHANGE_ID_ADDED)
        return;
    FillObjectComboBox();
}

void AnimationView::OnAttributeChanged(CGUIObject* pObject)
{
    auto* pAnimation = dynamic_cast<AnimationModifier*>(pObject);
    if (pAnimation == nullptr)
        return;
    // The animation read its attributes back, perhaps with a new span: its
    // row, its bar and the timeline follow, and the time shows it.
    if (m_pCurrentChain != nullptr && m_pCurrentChain->IndexOf(pAnimation) < m_pCurrentChain->GetNumberOfModifiers())
    {
        // Taken out and put in again so that the range works with the animation's new times. The
        // test above keeps animations of other chains out of the range, which belongs to the chain
        // shown.
        m_Range.RemoveModifier(pAnimation);
        m_Range.AddModifier(pAnimation);
    }
    SyncRows(m_pCurrentChain);
    m_Selection.UpdateNavigationRange();
    m_EventManager.Refresh();
    // The row names the attributes whose values changed.
    std::vector<Qo_String> tags;
    // Kept attributes exist for the animation that was selected alone. For any other one no note
    // is made, and DescribeEdit falls back to naming the chain.
    if (pAnimation == m_pRecordsOf)
    {
        const AttributeVector now = RecordsOf(pAnimation);
        // Records are compared position by position up to the longer list. An inserted record
        // shifts those behind it: A, B against A, X, B differs at the second and third place and
        // lists X and B.
        const size_t count = std::max(now.size(), m_ShownRecords.size());
        for (size_t i = 0; i < count; ++i)
        {
            const AttributeRecord* pBefore = i < m_ShownRecords.size() ? &m_ShownRecords[i] : nullptr;
            const AttributeRecord* pAfter = i < now.size() ? &now[i] : nullptr;
            // The index is below the longer of the two lengths, so at least one of the pointers is
            // set.
            const AttributeRecord& named = pAfter != nullptr ? *pAfter : *pBefore;
            if ((pBefore != nullptr && pAfter != nullptr && pBefore->tag == pAfter->tag &&
                 pBefore->value == pAfter->value) ||
                named.type == ATTRIBUTE_COMMENT_TAG || named.tag == Qo_String("ClassVersion"))
                continue;
            // A tag may occur in several records, such as one for each animated attribute; it is
            // listed once.
            if (std::find(tags.begin(), tags.end(), named.tag) == tags.end())
                tags.push_back(named.tag);
        }
    }
    if (!tags.empty())
    {
        constexpr size_t TAGS_SHOWN = 4;
        Qo_String listed;
        // Six changed tags give the first four, separated by commas, and then the dots; four tags
        // are listed without dots.
        for (size_t i = 0; i < tags.size() && i < TAGS_SHOWN; ++i)
            listed += (i == 0 ? Qo_String() : Qo_String(", ")) + tags[i];
        if (tags.size() > TAGS_SHOWN)
            listed += Qo_String(", ...");
        NoteEdit({EditorTextID::HISTORY_EDIT_ANIMATION, EditorTextID::HISTORY_EDIT_ANIMATION,
                  {EditorTextField_t("NAME", pAnimation->GetName()), EditorTextField_t("ATTRIBUTES", listed)}});
    }
    // Called even when no tag was found to differ: the comparison of the chains' text decides
    // whether there was an edit.
    RecordEdit();
}

} // namespace qev
