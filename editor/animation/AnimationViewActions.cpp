// The animation view's playback, recording, deleting, connecting and
// timeline operations.

#include "AnimationChainModifier.h"
#include "AnimationIDManager.h"
#include "AnimationListView.h"
#include "AnimationModifier.h"
#include "AnimationModifierCache.h"
#include "AnimationStateCache.h"
#include "AnimationView.h"
#include "CGUI.h"
#include "CGUIAnimation.h"
#include "CGUIAnimationAttribute.h"
#include "CGUIAnimationChain.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUIText.h"
#include "CGUITimer.h"
#include "ControlHelpers.h"
#include "MyGUI.h"
#include "ObjectIDManager.h"
#include "TimelineCursor.h"
#include "TimelineNavigation.h"
#include "TimelineRuler.h"
#include "UserSettings.h"
#include "Workspace.h"

namespace
{
CGUITimer* FrameworkTimer()
{
    return CGUIComponentRegistry::GetInstance()->GetTimer();
}

// Takes the images in the order normal, pressed, highlighted, grayed out, focused. The area is
// invalidated afterwards so that a change made during playback or recording is redrawn.
void SetButtonImages(CGUIButton* pButton, ImageResource_t normal, ImageResource_t pressed,
                     ImageResource_t highlighted, ImageResource_t grayedOut, ImageResource_t focused)
{
    pButton->SetImages(ControlHelpers::RegisteredImage(normal), ControlHelpers::RegisteredImage(pressed),
                       ControlHelpers::RegisteredImage(highlighted), ControlHelpers::RegisteredImage(grayedOut),
                       ControlHelpers::RegisteredImage(focused));
    pButton->InvalidateArea();
}
} // namespace

namespace qev
{

// --- chains ------------------------------------------------------------------

void AnimationView::NewAnimationChain()
{
    Workspace* pWorkspace = OpenProject();
    if (pWorkspace == nullptr)
        return;
    // Opened before the first change, so that whatever adding the row and selecting the chain
    // record joins the one step noted at the end.
    const EditScope edit(*this);
    auto* pFrameworkChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
    auto* pChain = new AnimationChainModifier(pFrameworkChain->GetChainID());
    pChain->SetAnimationChain(pFrameworkChain);
    pWorkspace->GetAnimationIDM()->AddAnimationChain(pChain, Qo_String());
    AddChainControl(pChain);
    // The new chain is the one the user goes on with: its buttons are ready.
    SelectAnimationChain(pChain);
    // Comes after the selection, so that the step is noted with the new chain already shown as the
    // current one.
    RecordEdit({EditorTextID::HISTORY_ADD_CHAIN, EditorTextID::HISTORY_ADD_CHAINS,
                {EditorTextField_t("NAME", ChainName(pChain))}});
}

void AnimationView::CopyAnimationChains()
{
    const EditScope edit(*this);
    CopyAnimationChainsToBuffer();
    PasteAnimationChains();
    // Duplicating borrows the paste buffer and leaves it empty, so a later paste has nothing to
    // insert, whatever was copied before.
    m_ChainBuffer.clear();
}

void AnimationView::ToggleRepeatMode()
{
    if (m_pCurrentChain == nullptr)
        return;
    // Each chain is flipped on its own, not set to a common mode: with one repeating and one
    // playing once, the two swap modes and the selection stays mixed.
    for (AnimationChainModifier* pChain : m_SelectedChains)
    {
        CGUIAnimationChain* pFrameworkChain = pChain->GetAnimationChain();
        if (pFrameworkChain != nullptr)
            pFrameworkChain->SetCyclic(!pFrameworkChain->IsCyclic());
        pChain->NotifyChainChanged();
        // Read after the flip, so the note names the mode the chain has now. A chain without a
        // framework chain counts as playing once.
        const bool bRepeats = pFrameworkChain != nullptr && pFrameworkChain->IsCyclic();
        NoteEdit({bRepeats ? EditorTextID::HISTORY_REPEAT_CHAIN : EditorTextID::HISTORY_PLAY_CHAIN_ONCE,
                  EditorTextID::HISTORY_SWITCH_REPEAT, {EditorTextField_t("NAME", ChainName(pChain))}});
    }
    RecordEdit();
}

void AnimationView::DeleteAnimationChains()
{
    Workspace* pWorkspace = OpenProject();
    if (pWorkspace == nullptr)
        return;
    TakeFocus();
    const EditScope edit(*this);
    // A copy, because the loop below changes selections and notifies observers, and must not
    // depend on a list that can change under it.
    const std::vector<AnimationChainModifier*> chains = m_SelectedChains;
    // The step names the chains, not the animations that go with them.
    std::vector<EditNote_t> notes;
    // The names are collected before anything is removed, as the chain pointers are dead once the
    // loop below has run.
    for (const AnimationChainModifier* pChain : chains)
        notes.push_back({EditorTextID::HISTORY_DELETE_CHAIN, EditorTextID::HISTORY_DELETE_CHAINS,
                         {EditorTextField_t("NAME", ChainName(pChain))}});
    for (AnimationChainModifier* pChain : chains)
    {
        // Takes index 0 each time, because RemoveAnimation takes the animation out of the chain
        // and the rest move up. An index that counted upwards would skip animations.
        while (pChain->GetNumberOfModifiers() != 0)
            RemoveAnimation(pChain->GetModifier(0), pChain);
        m_pTimelineList->UpdateContentWidth();
        // The row goes, the selections are cleared and the ID manager lets go of the chain before
        // it is deleted, so that none of them is left pointing to it.
        m_pChainPane->RemoveRowFor(pChain);
        m_Selection.Clear();
        ClearSelection(true);
        SelectionSubject::NotifyObservers();
        pWorkspace->GetAnimationIDM()->RemoveAnimationChain(pChain);
        if (pChain == m_pCurrentChain)
            m_pCurrentChain = nullptr;
        // The framework chain is deleted first and the modifier's pointer to it set to null, so
        // the modifier does not hold a dead pointer while it is itself destroyed.
        delete pChain->GetAnimationChain();
        pChain->SetAnimationChain(nullptr);
        delete pChain;
    }
    // The list still holds the pointers of the deleted chains, so it is emptied before
    // SelectAnimationChain can look at it.
    m_SelectedChains.clear();
    SelectAnimationChain(nullptr);
    // Replaces the notes that RemoveAnimation left along the way. Two chains with three animations
    // each have left six animation notes, and the step is to carry the two chain notes instead.
    // While a state of the history is shown, the notes stay untouched.
    if (!m_bShowingState)
        m_EditNotes = notes;
    RecordEdit();
}

void AnimationView::RenameAnimationChain(AnimationChainModifier* pChain, Qo_String newName)
{
    Workspace* pWorkspace = OpenProject();
    if (pWorkspace == nullptr || pChain == nullptr || pChain->GetAnimationChain() == nullptr)
        return;
    // Read before RenameID, since afterwards the old name could no longer be looked up for the
    // note. When RenameID refuses the new name, no step is recorded.
    const Qo_String oldName = ChainName(pChain);
    if (pWorkspace->GetAnimationIDM()->RenameID(pChain->GetAnimationChain()->GetChainID(), newName))
        RecordEdit({EditorTextID::HISTORY_RENAME, EditorTextID::HISTORY_RENAME,
                    {EditorTextField_t("OLD", oldName), EditorTextField_t("NEW", newName)}});
}

// --- animations ----------------------------------------------------------------

void AnimationView::AppendNewAnimation()
{
    auto* pFrameworkAnimation = new CGUIAnimationAttribute();
    auto* pAnimation = new AnimationModifier(nullptr);
    // The modifier is created without a chain and tied to the framework animation by its ID alone,
    // so this must come before it is appended or deleted.
    pAnimation->SetAnimationID(pFrameworkAnimation->GetAnimationID());
    if (m_pCurrentChain != nullptr)
    {
        AppendAnimation(m_pCurrentChain, pAnimation);
    }
    else
    {
        // Nowhere to keep it.
        pAnimation->DeleteAnimation();
        delete pAnimation;
    }
    UpdateButtonStates();
    UpdateConnectButtons();
}

void AnimationView::DuplicateSelectedAnimations()
{
    if (m_pCurrentChain == nullptr)
        return;
    const EditScope edit(*this);
    std::vector<AnimationModifier*> selected;
    // Walks the chain rather than the selection, so the copies are stored in the chain's order:
    // selecting the third animation and then the first still gives first, third.
    for (AnimationModifier* pAnimation : m_pCurrentChain->GetModifiers())
    {
        if (m_Selection.Contains(pAnimation))
            selected.push_back(pAnimation);
    }
    StoreAnimationCopies(selected);
    PasteAnimationCopies();
}

void AnimationView::CopyAnimations()
{
    DuplicateSelectedAnimations();
    // As with chains, the buffer serves only as a passage here, and a later paste finds no
    // animations in it.
    m_AnimationBuffer.clear();
}

void AnimationView::RemoveAnimation(AnimationModifier* pAnimation, AnimationChainModifier* pChain)
{
    TakeFocus();
    if (pAnimation == nullptr)
        return;
    // The event manager lets go of the animation first, before any step below can cause a refresh
    // that would still reach it.
    m_EventManager.RemoveModifier(pAnimation);
    if (pChain != nullptr)
    {
        // Noted while the animation still exists, because its name is needed. When a whole chain
        // is being deleted, DeleteAnimationChains later replaces this note.
        NoteEdit({EditorTextID::HISTORY_DELETE_ANIMATION, EditorTextID::HISTORY_DELETE_ANIMATIONS,
                  {EditorTextField_t("NAME", pAnimation->GetName()), EditorTextField_t("CHAIN", ChainName(pChain))}});
        m_pNavigation->GetCursor()->RemoveTickObserver(pAnimation);
        m_pTimelineList->UpdateContentWidth();
        // Observers of the selection hear of it only if the animation was selected. Otherwise
        // nothing has changed for them.
        if (m_Selection.Remove(pAnimation))
            m_Selection.NotifyChanged();
        m_pControlPane->RemoveRowFor(pAnimation);
        m_pTimelineList->RemoveRowFor(pAnimation);
        m_Range.RemoveModifier(pAnimation);
        m_pTimelineList->UpdateContentWidth();
        // The view has many observer bases, so the cast picks the one under which it is registered
        // with the animation.
        pAnimation->RemoveObserver(static_cast<AnimationModifierObserver*>(this));
        pAnimation->DeleteAnimation();
        // Comes last, because the steps above still use the pointer. It is not to be used after
        // this, and unlike the branch without a chain, this one does not delete the modifier
        // itself.
        pChain->RemoveModifier(pAnimation);
    }
    else
    {
        pAnimation->DeleteAnimation();
        delete pAnimation;
    }
    // Called on its own, this makes a step for the one animation. Called from DeleteAnimations or
    // DeleteAnimationChains, it waits for the end of their scope.
    RecordEdit();
}

void AnimationView::DeleteAnimations()
{
    TakeFocus();
    const EditScope edit(*this);
    // A copy, since RemoveAnimation takes each animation out of m_Selection while the loop is
    // still running.
    const std::vector<AnimationModifier*> selected = m_Selection.GetSelectedModifiers();
    for (AnimationModifier* pAnimation : selected)
        RemoveAnimation(pAnimation, m_pCurrentChain);
    m_Selection.Clear();
    m_Selection.NotifyChanged();
    m_EventManager.Refresh();
    UpdateButtonStates();
    RecordEdit();
}

void AnimationView::ConnectToAnimationObject()
{
    Workspace* pWorkspace = OpenProject();
    if (pWorkspace == nullptr || m_Selection.Count() == 0)
        return;
    const Qo_String shown = m_pObjectCombo->GetSelectionString();
    if (shown.IsEmpty())
        return;
    // Looked up once, so all selected animations are connected to the same object, the one the
    // combo box shows.
    const int iObjectID = pWorkspace->GetObjectIDM()->GetID(shown, false);
    for (AnimationModifier* pAnimation : m_Selection.GetSelectedModifiers())
    {
        pAnimation->SetAnimatedObject(iObjectID);
        NoteEdit({EditorTextID::HISTORY_CONNECT_ANIMATION, EditorTextID::HISTORY_CONNECT_ANIMATIONS,
                  {EditorTextField_t("NAME", pAnimation->GetName()), EditorTextField_t("OBJECT", shown)}});
    }
    UpdateConnectButtons();
    // The attribute window is refreshed once after the loop, not once for each animation.
    RefreshAttributes();
    RecordEdit();
}

void AnimationView::DisconnectFromAnimationObject()
{
    for (AnimationModifier* pAnimation : m_Selection.GetSelectedModifiers())
    {
        pAnimation->DisconnectAnimatedObject();
        NoteEdit({EditorTextID::HISTORY_DISCONNECT_ANIMATION, EditorTextID::HISTORY_DISCONNECT_ANIMATIONS,
                  {EditorTextField_t("NAME", pAnimation->GetName())}});
    }
    RefreshAttributes();
    UpdateConnectButtons();
    RecordEdit();
}

void AnimationView::ApplyStartValues()
{
    for (AnimationModifier* pAnimation : m_Selection.GetSelectedModifiers())
    {
        pAnimation->ApplyStartValues();
        // One note per animation: with a single one selected the step takes the first text and its
        // name, with three selected the second text and the count 3.
        NoteEdit({EditorTextID::HISTORY_START_VALUES, EditorTextID::HISTORY_START_VALUES_OF_MANY,
                  {EditorTextField_t("NAME", pAnimation->GetName())}});
    }
    RefreshAttributes();
    RecordEdit();
}

void AnimationView::ApplyTargetValues()
{
    for (AnimationModifier* pAnimation : m_Selection.GetSelectedModifiers())
    {
        pAnimation->ApplyTargetValues();
        NoteEdit({EditorTextID::HISTORY_TARGET_VALUES, EditorTextID::HISTORY_TARGET_VALUES_OF_MANY,
                  {EditorTextField_t("NAME", pAnimation->GetName())}});
    }
    RefreshAttributes();
    RecordEdit();
}

// --- playback and recording --------------------------------------------------------

void AnimationView::DoAnimate(const float& factor)
{
    OnTimerStep(factor);
}

void AnimationView::OnTimerStep(float fTimes)
{
    // The factor scales the interval, and the cast drops the fraction: an interval of 10 and a
    // factor of 2.55 give a step of 25.
    const unsigned uiStep = static_cast<unsigned>(static_cast<float>(m_uiTimerInterval) * fTimes);
    const unsigned uiEnd = m_EventManager.GetEndTime();
    const unsigned uiNow = m_pNavigation->GetTime();
    unsigned uiNext = 0;
    // Compares the time before the step, so playback may pass the end once. With the end at 1000,
    // now at 995 and a step of 10, the time goes to 1005, and the next call wraps to 0 or pauses.
    // A recording ignores the end, as it may make the chain longer.
    if (uiEnd >= uiNow || m_Recorder.IsRecording())
    {
        uiNext = uiNow + uiStep;
    }
    else if (m_pCurrentChain != nullptr && m_pCurrentChain->GetAnimationChain() != nullptr &&
             m_pCurrentChain->GetAnimationChain()->IsCyclic())
    {
        uiNext = 0;
    }
    else
    {
        PauseAnimation();
        // Returns without setting a time, as PauseAnimation has just given the objects their
        // design values back and a new time could animate them again.
        return;
    }
    m_pNavigation->SetTime(uiNext);
}

void AnimationView::SetTimeTextColor(Qo_UInt32 uiColor)
{
    CGUIText* pText = m_pTimeText->GetLabel();
    if (pText == nullptr)
        return;
    pText->InvalidateArea();
    pText->SetTextColors(uiColor, uiColor, uiColor, uiColor);
    pText->InvalidateArea();
}

void AnimationView::PlayAnimation()
{
    ResolveChainAnimations();
    if (m_pCurrentChain == nullptr || m_pCurrentChain->GetNumberOfModifiers() == 0)
        return;
    // Past the end, the first timer step would pause or wrap at once. With the end at 1000, a
    // cursor at 1500 goes back to 0, while one at exactly 1000 stays.
    if (m_EventManager.GetEndTime() < m_pNavigation->GetTime())
        JumpToStart();
    FrameworkTimer()->AddCallback(m_uiTimerInterval, this);
    // Runs before the settings below, so that those have the last word on the transport buttons.
    // The same order holds in RecordAnimation and PauseAnimation.
    UpdateButtonStates();
    m_pPlayButton->SetInvisible(true);
    m_pPauseButton->SetInvisible(false);
    m_pRecordButton->SetGrayedOut(true);
    m_pStopButton->SetGrayedOut(false);
    m_pNavigation->SetCursorMovable(false);
    m_pNavigation->GetCursor()->SetHeadImage(PLAY_HEAD_IMAGE);
    // The modes passed to the selection pane are 1 while playing, 2 while recording and 0 while
    // editing.
    SetSelectionPaneMode(1);
}

void AnimationView::RecordAnimation()
{
    if (m_pSelectedCanvasObject == nullptr || m_pCurrentChain == nullptr)
        return;
    // Fixed at the start, so that the recorder, the event manager and the kept design values all
    // refer to the same object until PauseAnimation clears it.
    m_pRecordedObject = m_pSelectedCanvasObject;
    // What the user does to it while recording becomes the animations, not
    // its design.
    m_DesignValues.Keep(m_pRecordedObject);
    ResolveChainAnimations();
    FrameworkTimer()->AddCallback(m_uiTimerInterval, this);
    m_EventManager.SetRecordedObject(m_pRecordedObject);
    m_EventManager.Refresh();
    m_pNavigation->SetCursorMovable(false);
    TimelineCursor* pCursor = m_pNavigation->GetCursor();
    pCursor->AddTickObserver(&m_Recorder);
    // The view stops observing the cursor while the recorder does. PauseAnimation undoes both.
    pCursor->RemoveTickObserver(this);
    pCursor->SetHeadImage(RECORD_HEAD_IMAGE);
    pCursor->SetLineColor(RECORD_CURSOR_COLOR);
    SetTimeTextColor(RECORD_TIME_COLOR);
    // Read anew at each start, so a changed setting applies from the next recording on.
    m_Recorder.SetInterval(UserSettings::GetInstance()->GetRecordingInterval());
    // What the view appends from now on is the recording's, up to its step.
    m_bTakingRecording = true;
    m_Recorder.BeginRecording(m_pCurrentChain, m_pRecordedObject);
    // Passed on by hand, because the cursor has not moved yet: a recording begun at 500 gets its
    // first tick at 500, not one timer step later.
    m_Recorder.OnTick(m_pNavigation->GetTime());
    UpdateButtonStates();
    m_pPlayButton->SetInvisible(true);
    m_pPauseButton->SetInvisible(false);
    m_pStopButton->SetGrayedOut(false);
    // The same image for all five states, so the button keeps its recording look although it is
    // grayed out on the next line.
    SetButtonImages(m_pRecordButton, RECORDING_IMAGE, RECORDING_IMAGE, RECORDING_IMAGE, RECORDING_IMAGE,
                    RECORDING_IMAGE);
    m_pRecordButton->SetGrayedOut(true);
    SetSelectionPaneMode(2);
}

void AnimationView::PauseAnimation()
{
    TimelineCursor* pCursor = m_pNavigation->GetCursor();
    // The recorder leaves the cursor before EndRecording, so no tick reaches it once it is
    // finished. This function also ends plain playback and may run while neither is active.
    pCursor->RemoveTickObserver(&m_Recorder);
    // Each once: a pause while editing leaves the observers as they are.
    pCursor->RemoveTickObserver(&m_EventManager);
    pCursor->AddTickObserver(&m_EventManager);
    pCursor->RemoveTickObserver(this);
    pCursor->AddTickObserver(this);
    FrameworkTimer()->RemoveCallback(this);
    m_Recorder.EndRecording();
    m_pRecordedObject = nullptr;
    m_EventManager.SetRecordedObject(nullptr);
    UpdateButtonStates();
    m_pPlayButton->SetInvisible(false);
    m_pPlayButton->SetGrayedOut(false);
    m_pPauseButton->SetInvisible(true);
    m_pStopButton->SetGrayedOut(true);
    // The same two conditions RecordAnimation checks, so the button is available just when a click
    // would start a recording.
    m_pRecordButton->SetGrayedOut(m_pCurrentChain == nullptr || m_pSelectedCanvasObject == nullptr);
    SetButtonImages(m_pRecordButton, 722, 724, 725, 726, 722);
    SetTimeTextColor(EDIT_TIME_COLOR);
    m_pNavigation->SetCursorMovable(true);
    pCursor->SetHeadImage(EDIT_HEAD_IMAGE);
    pCursor->SetLineColor(EDIT_CURSOR_COLOR);
    SetSelectionPaneMode(0);
    // The preview ends: the objects show what their dialog holds again, not
    // a played or recorded value.
    RestoreDesignValues();
}

void AnimationView::StopAnimation()
{
    if (m_pNavigation == nullptr)
        return;
    PauseAnimation();
    // The timer is already off, so nothing moves the time on from 0. The event manager is
    // observing the cursor again, though, so this jump can animate the objects, and the design
    // values are restored a second time below.
    m_pNavigation->SetTime(0);
    RestoreDesignValues();
}

void AnimationView::JumpToStart()
{
    if (m_pNavigation == nullptr)
        return;
    // Remembered now, because EndRecording below changes what the recorder would answer.
    const bool bRecording = m_Recorder.IsRecording();
    TimelineCursor* pCursor = m_pNavigation->GetCursor();
    if (bRecording)
    {
        // Timer and recorder are detached during the jump, so that going from 3000 back to 0 is
        // not itself recorded. They return once the time is 0 and the recorder has restarted.
        FrameworkTimer()->RemoveCallback(this);
        m_Recorder.EndRecording();
        pCursor->RemoveTickObserver(&m_Recorder);
    }
    m_pNavigation->SetTime(0);
    if (bRecording)
    {
        m_Recorder.Restart();
        FrameworkTimer()->AddCallback(m_uiTimerInterval, this);
        pCursor->AddTickObserver(&m_Recorder);
    }
}

// --- the preview -------------------------------------------------------------------

void AnimationView::EndPreview(Recording recording)
{
    // The undo history's own showing of a state ends the preview itself.
    if (m_bShowingState || m_pNavigation == nullptr)
        return;
    if (m_Recorder.IsRecording() && recording == Recording::DROP)
    {
        // Back to the chains as they were when the recording began: its
        // pending segment goes, and those appended or still queued find
        // their chain gone.
        m_Recorder.Restart();
        // Both are copied before PauseAnimation, which ends the recording and may replace the
        // members. The shared pointer also keeps the old state alive until it is shown.
        const std::shared_ptr<const AnimationStateCache> pBefore = m_pShownState;
        const AnimationViewState shown = m_ShownView;
        PauseAnimation();
        // Drops the step, the notes and the flag that the recording left behind, so that neither
        // the state shown next nor the following edit is recorded as part of it.
        m_bEditPending = false;
        m_EditNotes.clear();
        m_bTakingRecording = false;
        if (pBefore != nullptr)
            ShowAnimationState(pBefore, shown);
    }
    else if (IsPlaying())
    {
        PauseAnimation();
    }
    // Runs even if nothing was playing, because the event manager also observes the cursor while
    // editing, and moving it can leave animated values on the objects.
    RestoreDesignValues();
}

// Changes only what the objects show: unlike EndPreview, it leaves the timer, the recorder and the
// notes alone. ShowPreviewAgain is its counterpart.
void AnimationView::ShowDesignValues()
{
    m_DesignValues.ShowDesign();
}

void AnimationView::ShowPreviewAgain()
{
    m_DesignValues.ShowShownAgain();
}

// --- timeline ------------------------------------------------------------------------

void AnimationView::ToggleTimelineSnapping()
{
    m_pNavigation->ToggleSnapping();
    // Chosen after the toggle, so the images follow the new state: 714 as normal and focused image
    // with snapping on, 717 with it off.
    SetButtonImages(m_pSnappingButton, m_pNavigation->IsSnapping() ? 714 : 717, 715, 716, 717,
                    m_pNavigation->IsSnapping() ? 714 : 717);
}

void AnimationView::ZoomInTimeLineView()
{
    // Zooms about the middle of the navigation, in absolute coordinates: at x 500 and a width of
    // 800 the fixed point is 900.
    m_pNavigation->ZoomIn(m_pNavigation->GetAbsXPos() + m_pNavigation->GetWidth() / 2.0f,
                          m_pNavigation->GetRuler()->GetAbsYPos());
}

void AnimationView::ZoomOutTimeLineView()
{
    // Uses the same point as zooming in, so that both buttons work about the middle of the visible
    // timeline.
    m_pNavigation->ZoomOut(m_pNavigation->GetAbsXPos() + m_pNavigation->GetWidth() / 2.0f,
                           m_pNavigation->GetRuler()->GetAbsYPos());
}

} // namespace qev
