/*
 * Keeps a list row in step with one chain modifier and lets the user rename the chain in place.
 * Notifications from the chain and from the ID manager both lead to UpdateName, which copies the
 * current name into the visible text and the input. A double click shows that input, whose
 * visibility alone marks the editing state. Its commit arrives in OnNotification, which passes a
 * command to the command handler and hides the input again. Selection swaps colours and icon
 * images without touching the name.
 */
#include "AnimationChainControl.h"

#include "AnimationChainModifier.h"
#include "AnimationControl.h"
#include "AnimationIDManager.h"
#include "CGUIAnimationChain.h"
#include "CGUIBaseTextField.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEdit.h"
#include "CGUIImage.h"
#include "CGUIInputField.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "ControlHelpers.h"
#include "RenameAnimationChainCmd.h"
#include "Workspace.h"

namespace
{
// Looked up afresh on each call, so a name is read from the project open at that moment. Null
// without an open project, which callers must check.
qev::AnimationIDManager* OpenAnimationIDM()
{
    qev::Workspace* pWorkspace = qev::OpenProjectWorkspace();
    return pWorkspace != nullptr ? pWorkspace->GetAnimationIDM() : nullptr;
}
} // namespace

namespace qev
{

AnimationChainControl::AnimationChainControl(AnimationCmdExecutor* pExecutor, AnimationChainModifier* pChain,
                                             CGUICompositeObject* pParent, const float& fX, const float& fY,
                                             const float& fWidth, const float& fHeight,
                                             const ObjectHandle_t& objectID)
    : AnimationListViewRow(pParent, fX, fY, fWidth, fHeight, objectID), m_pChain(pChain), m_pExecutor(pExecutor),
      m_pNameInput(nullptr), m_pNameText(nullptr), m_pRepeatIcon(nullptr), m_pPlayIcon(nullptr), m_bActive(false), m_pObservedManager(nullptr)
{
    if (m_pChain != nullptr)
        m_pChain->AddObserver(this);
    if (AnimationIDManager* pManager = OpenAnimationIDM())
    {
        pManager->AddObserver(this);
        m_pObservedManager = pManager;
    }

    // Hidden from the start to match m_bActive, which begins as false; SetActive changes both
    // together.
    m_pPlayIcon = new CGUIImage(this, 0.0f, 0.0f, ControlHelpers::RegisteredImage(PLAY_IMAGE), 0);
    m_pPlayIcon->SetInvisible(true);
    ControlHelpers::AnchorObject(m_pPlayIcon, true, false, true, false);

    // The text ends where the repeat icon begins: in a row 300 wide it starts at 28 and is 300 -
    // 56 - 18 = 226 wide, so it ends at 254, and the icon's left edge is 300 - 28 - 18 = 254.
    m_pNameText = ControlHelpers::CreateTextField(this, NAME_MARGIN, NAME_Y, fWidth - 2.0f * NAME_MARGIN - ICON_WIDTH,
                                                  NAME_HEIGHT, Qo_String(), false);
    if (CGUIText* pText = m_pNameText->GetLabel())
        pText->SetFont(NAME_FONT);
    ControlHelpers::AnchorObject(m_pNameText, true, false, true, true);

    // Laid over the name text at the same position and width, so that editing appears in its
    // place.
    m_pNameInput = ControlHelpers::CreateInputField(this, m_pNameText->GetXPos(), m_pNameText->GetYPos(),
                                                    m_pNameText->GetWidth(), 0, Qo_String());
    m_pNameInput->AddCommitObserver(this);
    m_pNameInput->SetInvisible(true);
    ControlHelpers::AnchorObject(m_pNameInput, true, false, true, true);

    m_pRepeatIcon = new CGUIImage(this, fWidth - NAME_MARGIN - ICON_WIDTH, 0.0f,
                                  ControlHelpers::RegisteredImage(REPEAT_IMAGE), 0);
    ControlHelpers::AnchorObject(m_pRepeatIcon, true, false, false, true);

    // Must come last: it uses the repeat icon, the name text and the input without creating them.
    // With a null chain it does nothing.
    OnChainChanged(m_pChain);
}

AnimationChainControl::~AnimationChainControl()
{
    // Goes by the stored pointer instead of asking for the open project's manager again, which
    // could be null or a different one by now.
    if (m_pObservedManager != nullptr)
        m_pObservedManager->RemoveObserver(this);
    if (m_pChain != nullptr)
        m_pChain->RemoveObserver(this);
}

bool AnimationChainControl::IsControlOf(const CGUIObject* pObject) const
{
    return pObject != nullptr && pObject == m_pChain;
}

bool AnimationChainControl::IsEditing() const
{
    return m_pNameInput != nullptr && !m_pNameInput->IsInvisible();
}

Qo_String AnimationChainControl::CurrentName() const
{
    AnimationIDManager* pManager = OpenAnimationIDM();
    if (pManager == nullptr || m_pChain == nullptr || m_pChain->GetAnimationChain() == nullptr)
        return Qo_String();
    // The ID comes from the framework chain, not from the ID the modifier stores, so the name is
    // empty until the modifier has been given its framework chain.
    return pManager->GetIDName(m_pChain->GetAnimationChain()->GetChainID());
}

void AnimationChainControl::UpdateName()
{
    // CurrentName returns an empty string in these cases; leaving early keeps the text already
    // shown instead of blanking it.
    if (m_pNameText == nullptr || m_pNameText->GetLabel() == nullptr || m_pChain == nullptr ||
        m_pChain->GetAnimationChain() == nullptr || OpenAnimationIDM() == nullptr)
        return;
    const Qo_String name = CurrentName();
    m_pNameText->GetLabel()->SetText(name);
    m_pNameText->InvalidateArea();
    m_pNameInput->SetText(name);
}

void AnimationChainControl::OnChainChanged(AnimationChainModifier* pChain)
{
    if (pChain == nullptr)
        return;
    const CGUIAnimationChain* pFrameworkChain = pChain->GetAnimationChain();
    m_pRepeatIcon->SetInvisible(pFrameworkChain == nullptr || !pFrameworkChain->IsCyclic());
    UpdateName();
}

void AnimationChainControl::OnChainModifierDeleted(AnimationChainModifier* pChain)
{
    // Forgetting the chain keeps the destructor from calling RemoveObserver on a deleted object.
    // The row stays usable, since the other methods take a null chain as having nothing to name or
    // rename.
    if (pChain == m_pChain && m_pChain != nullptr)
        m_pChain = nullptr;
}

void AnimationChainControl::OnIDManagerChanged(IDManagerKind_t kind, IDManagerChange_t change)
{
    if (kind == KIND_ANIMATION && change == CHANGE_ID_MODIFIED)
        UpdateName();
}

void AnimationChainControl::SetActive(bool bActive)
{
    m_bActive = bActive;
    m_pPlayIcon->SetInvisible(!bActive);
}

void AnimationChainControl::SetLook(Qo_Int32 iColor, ImageResource_t repeatImage, ImageResource_t playImage)
{
    CGUIText* pText = m_pNameText->GetLabel();
    // All three states get the same colour, so hovering or pressing does not hide whether the row
    // is selected.
    pText->SetTextColorStandardProperty(iColor);
    pText->SetTextColorHighlightedProperty(iColor);
    pText->SetTextColorPressedProperty(iColor);
    pText->InvalidateArea();
    // Both icons get their image even while hidden, so they already match the selection when they
    // are shown later.
    for (const auto& [pImage, image] : {std::pair<CGUIImage*, ImageResource_t>(m_pRepeatIcon, repeatImage),
                                        std::pair<CGUIImage*, ImageResource_t>(m_pPlayIcon, playImage)})
    {
        pImage->SetImage(ControlHelpers::RegisteredImage(image), false);
        pImage->InvalidateArea();
    }
}

void AnimationChainControl::SetSelected(bool bSelected)
{
    if (!bSelected)
    {
        // Both ways of deselecting go through Deselect, so the normal look and the cleared flag
        // stay together.
        Deselect();
        return;
    }
    AnimationListViewRow::SetSelected(true);
    SetLook(SELECTED_COLOR, REPEAT_SELECTED_IMAGE, PLAY_SELECTED_IMAGE);
}

void AnimationChainControl::Deselect()
{
    SetLook(NORMAL_COLOR, REPEAT_IMAGE, PLAY_IMAGE);
    ClearSelectedFlag();
}

bool AnimationChainControl::DoButtonDown(const float& fX, const float& fY)
{
    if (!IsEditing())
        return true;
    if (m_pNameInput->GetEdit() != nullptr)
        m_pNameInput->GetEdit()->DoButtonDown(fX, fY);
    return false;
}

bool AnimationChainControl::DoClick(const float& fX, const float& fY)
{
    if (PointInEditArea(m_pNameInput, fX, fY))
    {
        m_pNameInput->GetEdit()->DoButtonDown(fX, fY);
        return false;
    }
    return AnimationListViewRow::DoClick(fX, fY);
}

bool AnimationChainControl::DoDoubleClick(const float& fX, const float& fY)
{
    if (m_pChain == nullptr)
        return true;
    // Refilled on every opening, so text left over from an earlier edit does not reappear.
    m_pNameInput->SetText(CurrentName());
    m_pNameInput->SetInvisible(false);
    m_pNameInput->BeginEditing();
    // The input receives the same point as the double click, just as DoButtonDown forwards presses
    // during editing.
    if (m_pNameInput->GetEdit() != nullptr)
        m_pNameInput->GetEdit()->DoButtonDown(fX, fY);
    return true;
}

void AnimationChainControl::OnNotification(const CGUIValue& value, const CGUIObject* /*pSender*/, unsigned x,
                                           unsigned y)
{
    // A notification whose point lies inside the edit area leaves the input open and queues
    // nothing.
    if (PointInEditArea(m_pNameInput, static_cast<float>(x), static_cast<float>(y)))
        return;
    if (m_pChain != nullptr)
    {
        const Qo_String newName = value.ToString();
        // An empty or unchanged name queues no command: committing "Walk" over "Walk" only closes
        // the input, while "Run" creates a rename.
        if (!newName.IsEmpty() && newName != CurrentName())
        {
            NSmartPtr::SharedPtr<CGUICommand> pCommand(new RenameAnimationChainCmd(m_pExecutor, m_pChain, newName));
            CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(pCommand);
        }
    }
    // The row is made focusable before it asks for focus. This and the hiding below also happen
    // when no rename was queued, so editing ends either way.
    SetFocussable(true);
    RequestFocus();
    m_pNameInput->SetInvisible(true);
}

} // namespace qev
