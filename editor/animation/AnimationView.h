#ifndef ANIMATIONVIEW_H
#define ANIMATIONVIEW_H

#include "AnimationChainModifierCache.h"
#include "AnimationChainsView.h"
#include "AnimationCmdExecutor.h"
#include "AnimationListViewObservers.h"
#include "AnimationModifierCache.h"
#include "AnimationModifierObserver.h"
#include "AnimationRecorder.h"
#include "AnimationSelection.h"
#include "AnimationSelectionObserver.h"
#include "AnimationViewState.h"
#include "AttributeObserver.h"
#include "AttributeRecord.h"
#include "CGUICompositeObject.h"
#include "CGUIObserver.h"
#include "DesignPreview.h"
#include "DesignValueKeeper.h"
#include "EditorTexts.h"
#include "IDManagerObserver.h"
#include "ObjectHandle_t.h"
#include "ProjectStateObserver.h"
#include "SelectionObserver.h"
#include "SelectionSubject.h"
#include "TickObserver.h"
#include "TimelineEventManager.h"
#include "TimelineNavigationObserver.h"
#include "TimelineRange.h"
#include "ImageResource_t.h"
#include "NSmartPtrSharedPtr.h"

#include <map>
#include <memory>
#include <vector>

class CGUIBaseTextField;
class CGUIButton;
class CGUIComboBox;
class CGUICommand;

namespace qev
{

class AnimationChainControlPane;
class AnimationChainModifier;
class AnimationControlPane;
class AnimationModifier;
class AnimationStateCache;
class SelectionPane;
class TimelineList;
class TimelineNavigation;
class Workspace;

// The content of the animation window (object ID 765): the project's chains
// in a list on the left; on the right the shown chain's animations as rows
// beside their timeline rows, the transport header, the ruler with the time
// cursor and the zoom buttons, and the button bars with the object combo
// box. It owns the animation selection, the timeline range, the event
// manager, the recorder and the copy buffers, and carries out every editing
// action of the animation editor for the commands. Every edit is one step
// of the project's undo history, and every end of a preview (a pause, a
// stop, the end of a recording) gives the animated objects their design
// values back. The chains belong to the project's animation ID manager; the
// view only points to them. While playing or recording it is a client of
// the framework timer. GUI thread only.
class AnimationView : public CGUICompositeObject,
                      public CGUIObserver,
                      public SelectionObserver,
                      public SelectionSubject,
                      public AnimationCmdExecutor,
                      public AnimationControlPaneObserver,
                      public TimelineListObserver,
                      public AnimationChainControlPaneObserver,
                      public TickObserver,
                      public ProjectStateObserver,
                      public AnimationSelectionObserver,
                      public AnimationModifierObserver,
                      public TimelineNavigationObserver,
                      public IDManagerObserver,
                      public AttributeObserver,
                      public AnimationChainsView,
                      public DesignPreview
{
public:
    // The view's fixed object ID and those of its buttons.
    static constexpr ObjectHandle_t VIEW_ID = AnimationChainsView::VIEW_ID;
    static constexpr ObjectHandle_t NEW_CHAIN_ID = 784;
    static constexpr ObjectHandle_t DELETE_CHAIN_ID = 783;
    static constexpr ObjectHandle_t COPY_CHAIN_ID = 785;
    static constexpr ObjectHandle_t REPEAT_ID = 787;
    static constexpr ObjectHandle_t STOP_ID = 770;
    static constexpr ObjectHandle_t RECORD_ID = 769;
    static constexpr ObjectHandle_t PLAY_ID = 766;
    static constexpr ObjectHandle_t JUMP_TO_START_ID = 767;
    static constexpr ObjectHandle_t PAUSE_ID = 768;
    static constexpr ObjectHandle_t APPEND_ANIMATION_ID = 776;
    static constexpr ObjectHandle_t DELETE_ANIMATION_ID = 777;
    static constexpr ObjectHandle_t COPY_ANIMATION_ID = 786;
    static constexpr ObjectHandle_t APPLY_START_ID = 773;
    static constexpr ObjectHandle_t APPLY_TARGET_ID = 774;
    static constexpr ObjectHandle_t SNAPPING_ID = 775;
    static constexpr ObjectHandle_t CONNECT_ID = 772;
    static constexpr ObjectHandle_t DISCONNECT_ID = 771;
    static constexpr ObjectHandle_t ZOOM_IN_ID = 790;
    static constexpr ObjectHandle_t ZOOM_OUT_ID = 791;

    static constexpr float CHAIN_SIDE_WIDTH = 300.0f;
    static constexpr float CONTROL_COLUMN_WIDTH = 200.0f;
    static constexpr float HEADER_HEIGHT = 50.0f;
    static constexpr float BUTTON_BAR_HEIGHT = 28.0f;
    static constexpr unsigned TIMER_INTERVAL = 10;
    // The name that stands for no object.
    static constexpr const char* NO_OBJECT_NAME = "NO_HANDLE";
    // The workspace's loading state once a project is loaded.
    static constexpr int LOADED_STEP = 17;
    // The editor's texts of the confirmation boxes: the title, the question
    // (its start and what is deleted) and the buttons.
    static constexpr Qo_Int32 DELETE_TEXT_ID = 46;
    static constexpr Qo_Int32 CANCEL_TEXT_ID = 3;
    static constexpr Qo_Int32 DELETE_QUESTION_TEXT_ID = 907;
    static constexpr Qo_Int32 ANIMATIONS_TEXT_ID = 239;
    static constexpr Qo_Int32 CHAINS_TEXT_ID = 242;
    // Colours of the time cursor and the time text while editing and
    // recording.
    static constexpr Qo_UInt32 EDIT_CURSOR_COLOR = 0x66FFFFFF;
    static constexpr Qo_UInt32 RECORD_CURSOR_COLOR = 0x66FF3D3D;
    static constexpr Qo_UInt32 EDIT_TIME_COLOR = 0xFFFFFFFF;
    static constexpr Qo_UInt32 RECORD_TIME_COLOR = 0xFFFF3D3D;
    static constexpr int PLAY_HEAD_IMAGE = 709;
    static constexpr int RECORD_HEAD_IMAGE = 708;
    static constexpr int EDIT_HEAD_IMAGE = 705;
    static constexpr ImageResource_t RECORDING_IMAGE = 723;

    AnimationView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                  const float& fHeight, const ObjectHandle_t& objectID);
    AnimationView(const AnimationView&) = delete;
    AnimationView& operator=(const AnimationView&) = delete;
    ~AnimationView() override;

    // Arrows step the time, Delete asks to delete, Control+C, V and X copy,
    // paste and cut; other keys go to the parent.
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    // The combo box stays between its neighbours.
    void SetWidth(const float& fWidth) override;
    // The timer step while playing or recording.
    void DoAnimate(const float& factor) override;
    // Both the timer client's and the executor's stop: playback and
    // recording end, and the time goes to 0.
    void StopAnimation() override;

    // --- the executor -------------------------------------------------------
    void NewAnimationChain() override;
    void CopyAnimationChainsToBuffer() override;
    void PasteAnimationChains() override;
    void ToggleRepeatMode() override;
    void ConfirmDeleteAnimationChains() override;
    void DeleteAnimationChains() override;
    void RenameAnimationChain(AnimationChainModifier* pChain, Qo_String newName) override;
    void AppendNewAnimation() override;
    void DuplicateSelectedAnimations() override;
    void CopyAnimations() override;
    void CopyAnimationChains() override;
    void AppendAnimation(AnimationChainModifier* pChain, AnimationModifier* pAnimation) override;
    void JumpToStart() override;
    void ToggleTimelineSnapping() override;
    void PlayAnimation() override;
    void PauseAnimation() override;
    void RecordAnimation() override;
    void ConnectToAnimationObject() override;
    void DisconnectFromAnimationObject() override;
    void ConfirmDeleteAnimations() override;
    void DeleteAnimations() override;
    void ApplyStartValues() override;
    void ApplyTargetValues() override;
    void ZoomInTimeLineView() override;
    void ZoomOutTimeLineView() override;

    // --- the view's own operations --------------------------------------------
    // The chain becomes current, with Shift and Control extending the chain
    // selection; null shows no chain.
    void SelectAnimationChain(AnimationChainModifier* pChain) override;
    void SelectAnimation(AnimationModifier* pAnimation);
    // The rows of both lists follow the chain's animations.
    void SyncRows(AnimationChainModifier* pChain);
    void AddChainControl(AnimationChainModifier* pChain) override;
    void RemoveAnimation(AnimationModifier* pAnimation, AnimationChainModifier* pChain);
    void ResolveChainAnimations();
    void OnTimerStep(float fTimes);
    void ClearChainSelection();
    void UpdateButtonStates();
    void UpdateConnectButtons();
    void MarkControlsOfSelectedObjects();
    // The chains become the state and the window shows its chain and
    // animations; the undo history calls it. False when the state could not
    // be read.
    bool ShowAnimationState(const std::shared_ptr<const AnimationStateCache>& pState,
                            const AnimationViewState& shown);
    // What the window shows now.
    AnimationViewState GetViewState() const;

    // --- notifications ----------------------------------------------------------
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
    void SelectionChanged(SelectionSubject* pSubject) override;
    void OnControlClicked(AnimationListViewRow* pRow) override;
    void OnControlsDragged(const std::vector<AnimationListViewRow*>& rows) override;
    void OnControlsReordered() override;
    void OnControlRenamed(AnimationListViewRow* pRow, const Qo_String& oldName) override;
    void OnTimelineRowClicked(AnimationListViewRow* pRow) override;
    void OnTimelineRowChanged(AnimationListViewRow* pRow) override;
    void OnTick(const unsigned& uiTime) override;
    void OnProjectOpened() override;
    void OnProjectModified() override;
    void OnProjectUnmodified() override;
    void OnProjectClosed() override;
    void OnDialogSelected() override;
    void OnNoDialogSelected() override;
    void OnAnimationSelectionChanged(AnimationSelection* pSelection) override;
    void OnTimingChanged(AnimationModifier* pModifier) override;
    void OnCursorDragStarted() override;
    void OnCursorDragFinished() override;
    void OnIDManagerChanged(IDManagerKind_t kind, IDManagerChange_t change) override;
    void OnAttributeChanged(CGUIObject* pObject) override;

    // --- the preview -------------------------------------------------------------
    // A play or a recording ends (a recording dropped goes with what it
    // recorded so far), and the animated objects show their design values.
    void EndPreview(Recording recording) override;
    void ShowDesignValues() override;
    void ShowPreviewAgain() override;

    // --- state --------------------------------------------------------------------
    AnimationChainModifier* GetCurrentChain() const { return m_pCurrentChain; }
    const std::vector<AnimationChainModifier*>& GetSelectedChains() const { return m_SelectedChains; }
    AnimationSelection& GetAnimationSelection() { return m_Selection; }
    TimelineRange& GetTimelineRange() { return m_Range; }
    TimelineEventManager& GetEventManager() { return m_EventManager; }
    AnimationRecorder& GetRecorder() { return m_Recorder; }
    AnimationChainControlPane* GetChainControlPane() const { return m_pChainPane; }
    AnimationControlPane* GetAnimationControlPane() const { return m_pControlPane; }
    TimelineList* GetTimelineList() const { return m_pTimelineList; }
    TimelineNavigation* GetNavigation() const { return m_pNavigation; }
    CGUIComboBox* GetObjectComboBox() const { return m_pObjectCombo; }
    CGUIBaseTextField* GetTimeText() const { return m_pTimeText; }
    CGUIObject* GetSelectedCanvasObject() const { return m_pSelectedCanvasObject; }
    CGUIObject* GetRecordedObject() const { return m_pRecordedObject; }
    bool IsPlaying() const;
    unsigned GetAnimationCopyCount() const { return static_cast<unsigned>(m_AnimationBuffer.size()); }
    unsigned GetChainCopyCount() const { return static_cast<unsigned>(m_ChainBuffer.size()); }

private:
    // The workspace while a project is open, else null.
    static Workspace* OpenProject();
    // The view takes the keyboard focus.
    void TakeFocus();
    void BuildChainSide(float fHeight);
    void BuildTimelineSide(float fWidth, float fHeight);
    CGUIButton* AddButton(CGUICompositeObject* pParent, float fX, float fY, ObjectHandle_t objectID,
                          NSmartPtr::SharedPtr<CGUICommand> pCommand, const ImageResource_t (&images)[5],
                          Qo_Int32 iToolTip);
    void FillObjectComboBox();
    void SetComboBoxWidth();
    SelectionPane* FindSelectionPane() const;
    void SetSelectionPaneMode(Qo_Int32 iMode);
    // What an edit did, for its row in the history: the text of one edit of
    // its kind, the text of several (with their %COUNT%), and the fields of
    // both.
    struct EditNote_t
    {
        EditorTextID one;
        EditorTextID many;
        std::vector<EditorTextField_t> fields;
    };
    // An edit of the chains is done: one step of the undo history (or, while
    // the history records nothing, a change it does not cover), named by the
    // notes of what it did. Inside an edit scope the step waits for the
    // scope's end, and during a recording for its last segment.
    void RecordEdit();
    void RecordEdit(EditNote_t note);
    // What the step to come did, one note at a time.
    void NoteEdit(EditNote_t note);
    // The step's row: the first note's kind, once or counted; without a
    // note the shown chain's edit.
    Qo_String DescribeEdit() const;
    // The names of the history's rows.
    Qo_String ChainName(const AnimationChainModifier* pChain) const;
    // The animations whose spans differ from those of the last step, named.
    void NoteChangedSpans();
    // The animations' spans, and the records of the animation edited alone,
    // as the last step left them.
    void TakeShownSpans();
    void TakeShownRecords();
    static AttributeVector RecordsOf(AnimationModifier* pAnimation);
    // The chains' state now is the one the next edit starts from.
    void TakeShownState();
    // What the window shows now is what an undone next edit shows again.
    void NoteShownView();
    // The animated objects take their design values back; the attribute
    // window shows them.
    void RestoreDesignValues();
    void RefreshAttributes();
    // The view observes the chain's animations, each once.
    void ObserveAnimations(AnimationChainModifier* pChain);
    // The modifier keys of the event being dispatched; none while the view
    // shows a state of the undo history.
    int CurrentModifiers() const;
    void StoreAnimationCopies(const std::vector<AnimationModifier*>& animations);
    void PasteAnimationCopies();
    void SetTimeTextColor(Qo_UInt32 uiColor);
    void QueueDeleteQuestion(Qo_Int32 iWhat, NSmartPtr::SharedPtr<CGUICommand> pDelete);

    CGUIObject* m_pSelectedCanvasObject;
    CGUIObject* m_pRecordedObject;
    AnimationChainModifier* m_pCurrentChain;
    AnimationControlPane* m_pControlPane;
    CGUIButton* m_pJumpToStartButton;
    CGUIButton* m_pPlayButton;
    CGUIButton* m_pPauseButton;
    CGUIButton* m_pRecordButton;
    CGUIButton* m_pStopButton;
    CGUIButton* m_pZoomInButton;
    CGUIButton* m_pZoomOutButton;
    TimelineNavigation* m_pNavigation;
    TimelineList* m_pTimelineList;
    CGUICompositeObject* m_pChainBar;
    CGUIButton* m_pAppendAnimationButton;
    CGUIButton* m_pDeleteAnimationButton;
    CGUIButton* m_pConnectButton;
    CGUIButton* m_pDisconnectButton;
    CGUIComboBox* m_pObjectCombo;
    CGUIButton* m_pApplyStartButton;
    CGUIButton* m_pApplyTargetButton;
    AnimationChainControlPane* m_pChainPane;
    CGUIButton* m_pNewChainButton;
    CGUIButton* m_pDeleteChainButton;
    CGUIButton* m_pCopyChainButton;
    CGUIButton* m_pCopyAnimationButton;
    CGUIButton* m_pRepeatButton;
    CGUIButton* m_pSnappingButton;
    CGUIBaseTextField* m_pTimeText;
    AnimationSelection m_Selection;
    std::vector<AnimationChainModifier*> m_SelectedChains;
    std::vector<std::unique_ptr<AnimationModifierCache>> m_AnimationBuffer;
    std::vector<std::unique_ptr<AnimationChainModifierCache>> m_ChainBuffer;
    TimelineRange m_Range;
    AnimationRecorder m_Recorder;
    TimelineEventManager m_EventManager;
    unsigned m_uiTimerInterval;
    bool m_bRebuild;
    // Set while the view itself fills or sets the object combo box, whose
    // notification then connects nothing.
    bool m_bSettingCombo;
    // The undo history's side: the state of the chains and of the window
    // since the last edit, the depth of the edits in progress, an edit that
    // waits for their end, and whether a state of the history is being
    // shown.
    std::shared_ptr<const AnimationStateCache> m_pShownState;
    AnimationViewState m_ShownView;
    int m_iEditDepth;
    bool m_bEditPending;
    bool m_bShowingState;
    // The notes of the step to come; while set, what the view appends is
    // the recording's.
    std::vector<EditNote_t> m_EditNotes;
    bool m_bTakingRecording;
    struct Span_t
    {
        unsigned uiStart;
        unsigned uiFinish;
    };
    std::map<const AnimationModifier*, Span_t> m_ShownSpans;
    const AnimationModifier* m_pRecordsOf;
    AttributeVector m_ShownRecords;
    DesignValueKeeper m_DesignValues;

    // An edit made of several: one step at the end of the outermost.
    class EditScope
    {
    public:
        explicit EditScope(AnimationView& view);
        ~EditScope();
        EditScope(const EditScope&) = delete;
        EditScope& operator=(const EditScope&) = delete;

    private:
        AnimationView& m_View;
    };
};

} // namespace qev

#endif
