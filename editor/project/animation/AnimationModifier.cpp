/*
 * Places one framework animation on a chain's time line: start and finish times live here, and
 * their difference is pushed into the animation as its duration. The animation is found through
 * the handler by ID, may be bound late, and reports its deletion back through the observer part,
 * which clears the pointer. Each bind by ID or to a new animation, and each accepted change of
 * timing, also refreshes m_Cache, from which ReadFromStream can rebuild an animation. Most methods
 * therefore accept having no animation, and editor windows follow along through the observer list.
 */
#include "AnimationModifier.h"

#include "AnimationModifierObserver.h"
#include "AttributeManager.h"
#include "CGUI.h"
#include "CGUIAnimation.h"
#include "CGUIAnimationHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "EnumValueManager.h"
#include "ObjectIDManager.h"
#include "Workspace.h"

#include <memory>

namespace
{
// The plain object's class ID: no factory makes a modifier of its object
// form.
constexpr int MODIFIER_CLASS_ID = -22;
constexpr unsigned MODIFIER_CLASS_VERSION = 2;
constexpr unsigned MODIFIER_OLDEST_VERSION = 1;

CGUIAnimationHandler* Handler()
{
    return CGUIComponentRegistry::GetInstance()->GetAnimationHandler();
}
} // namespace

namespace qev
{

AnimationModifier::AnimationModifier(CGUICompositeObject* pParent)
    : CGUIObject(pParent, 0.0f, 0.0f, 0.0f, 0.0f, 0), m_uiStartTime(0), m_uiFinishTime(0),
      m_Name("New Animation"), m_iAnimationID(0), m_pAnimation(nullptr)
{
}

// The animation-observer part leaves every registered animation by itself.
AnimationModifier::~AnimationModifier()
{
    // The animation is let go, not deleted; removing it from the handler takes a call of
    // DeleteAnimation beforehand.
    m_pAnimation = nullptr;
    m_Observers.Clear();
}

// --- timing --------------------------------------------------------------------------

void AnimationModifier::AfterTimingChange()
{
    if (m_pAnimation == nullptr)
        return;
    // The unsigned difference cannot wrap, because the setters refuse a start after the finish.
    // Times 200 and 700 give a duration of 500.
    m_pAnimation->SetDuration(m_uiFinishTime - m_uiStartTime);
    m_Cache.Duplicate(m_pAnimation);
}

// Checks the two new ends against each other, not against the old ones. Going from 0..100 to
// 300..400 works here, while SetStartTime(300) alone would be refused because 300 lies after the
// old finish. Equal times are allowed and give a duration of 0.
bool AnimationModifier::SetStartAndFinishTime(const unsigned& uiStart, const unsigned& uiFinish)
{
    if (uiStart > uiFinish)
        return false;
    m_uiStartTime = uiStart;
    m_uiFinishTime = uiFinish;
    AfterTimingChange();
    return true;
}

// The limit is the current finish time. A refused value leaves times, animation and cache as they
// were.
bool AnimationModifier::SetStartTime(const unsigned& uiStart)
{
    if (uiStart > m_uiFinishTime)
        return false;
    m_uiStartTime = uiStart;
    AfterTimingChange();
    return true;
}

bool AnimationModifier::SetFinishTime(const unsigned& uiFinish)
{
    if (uiFinish < m_uiStartTime)
        return false;
    m_uiFinishTime = uiFinish;
    AfterTimingChange();
    return true;
}

// Both ends are excluded: for 100..200 the time 150 is within, 100 and 200 are not. Modifiers that
// merely touch thus do not count as overlapping at the shared time, and one of zero length
// contains nothing.
bool AnimationModifier::IsTimeWithin(const unsigned& uiTime)
{
    return m_uiStartTime < uiTime && uiTime < m_uiFinishTime;
}

const unsigned& AnimationModifier::GetStartTime() const
{
    return m_uiStartTime;
}

const unsigned& AnimationModifier::GetFinishTime() const
{
    return m_uiFinishTime;
}

bool AnimationModifier::MoveBy(const int& iDelta)
{
    // In 64 bits: neither end may wrap.
    const long long llStart = static_cast<long long>(m_uiStartTime) + iDelta;
    const long long llFinish = static_cast<long long>(m_uiFinishTime) + iDelta;
    // Both ends are checked before either is stored, so a move happens whole or not at all. Moving
    // 100..300 by -150 would put the start at -50 and is refused.
    if (llStart < 0 || llFinish < 0 || llFinish > 0xFFFFFFFFLL)
        return false;
    // The two ends shift by the same amount, so the duration stays valid and AfterTimingChange is
    // not needed.
    m_uiStartTime = static_cast<unsigned>(llStart);
    m_uiFinishTime = static_cast<unsigned>(llFinish);
    return true;
}

// --- binding -------------------------------------------------------------------------

void AnimationModifier::Bind(CGUIAnimation* pAnimation)
{
    m_pAnimation = pAnimation;
    // Binding to the same animation again is common, as FindFrameworkParts does it after a read;
    // the test keeps this observer from being registered twice.
    if (m_pAnimation != nullptr && !m_pAnimation->HasObserver(this))
        m_pAnimation->AddObserver(this);
}

void AnimationModifier::SetAnimationID(int iAnimationID)
{
    // The ID is kept even when the handler has no such animation yet, so that ResolveAnimation can
    // bind it later.
    m_iAnimationID = iAnimationID;
    m_pAnimation = nullptr;
    Bind(Handler()->GetAnimation(iAnimationID));
    if (m_pAnimation != nullptr)
        m_Cache.Duplicate(m_pAnimation);
}

void AnimationModifier::BindNew(CGUIAnimation* pAnimation)
{
    // The ID is copied at this moment, so the animation must already have its final one; a number
    // assigned afterwards would not reach m_iAnimationID.
    m_iAnimationID = pAnimation->GetAnimationID();
    m_pAnimation = nullptr;
    Bind(pAnimation);
    m_Cache.Duplicate(pAnimation);
}

void AnimationModifier::ResolveAnimation()
{
    // Catches up on a binding that failed when the ID was set, for example because the animation
    // had not been read yet.
    if (m_pAnimation == nullptr)
        Bind(Handler()->GetAnimation(m_iAnimationID));
    if (m_pAnimation != nullptr)
        m_pAnimation->ResolveAnimatedObject();
}

void AnimationModifier::DropAnimation()
{
    CGUIAnimation* pAnimation = m_pAnimation;
    if (pAnimation == nullptr)
        return;
    // The modifier leaves the observers and clears its pointer before the deletion, so no callback
    // reaches it about an animation it is itself removing.
    pAnimation->RemoveObserver(this);
    m_pAnimation = nullptr;
    // A false result means that the handler did not delete the animation, so it has to be deleted
    // here.
    if (!Handler()->DeleteAnimation(pAnimation))
        delete pAnimation;
}

void AnimationModifier::DeleteAnimation()
{
    DropAnimation();
}

// --- the animated object -------------------------------------------------------------

void AnimationModifier::SetAnimatedObject(int iObjectID)
{
    if (m_pAnimation == nullptr)
        return;
    m_pAnimation->SetAnimatedObjectID(iObjectID);
    m_pAnimation->ResolveAnimatedObject();
    // Observers are told even when no object of this ID was found; HasAnimatedObject gives them
    // the actual outcome.
    m_Observers.ForEach([this](AnimationModifierObserver& observer) { observer.OnAnimatedObjectConnected(this); });
}

void AnimationModifier::DisconnectAnimatedObject()
{
    if (m_pAnimation == nullptr)
        return;
    // The ID is cleared along with the pointer. With the old ID left in place, the next
    // ResolveAnimation, which every write runs, could connect the object again.
    m_pAnimation->SetAnimatedObjectID(0);
    m_pAnimation->SetAnimatedObject(nullptr);
    m_Observers.ForEach([this](AnimationModifierObserver& observer) { observer.OnAnimatedObjectDisconnected(this); });
}

bool AnimationModifier::HasAnimatedObject() const
{
    return m_pAnimation != nullptr && m_pAnimation->GetAnimatedObject() != nullptr;
}

void AnimationModifier::ApplyObjectValues(bool bTargetValues)
{
    if (m_pAnimation == nullptr || m_pAnimation->GetNofAnimatedAttributes() == 0)
        return;
    CGUI* pRoot = CGUI::GetInstance();
    // The object is looked up afresh by its ID, so this works even while the animation holds no
    // object pointer.
    CGUIObject* pObject =
        pRoot != nullptr ? pRoot->GetObjectByID(m_pAnimation->GetAnimatedObjectID(), false) : nullptr;
    if (pObject == nullptr)
        return;
    for (unsigned i = 0; i < m_pAnimation->GetNofAnimatedAttributes(); ++i)
    {
        CGUIAnimatedAttribute& entry = m_pAnimation->GetAnimatedAttribute(i);
        float fValue = 0.0f;
        switch (entry.GetTargetAttribute())
        {
        case 0:
            fValue = pObject->GetXPos();
            break;
        case 1:
            fValue = pObject->GetYPos();
            break;
        case 2:
            fValue = pObject->GetWidth();
            break;
        case 3:
            fValue = pObject->GetHeight();
            break;
        case 4:
            fValue = static_cast<float>(pObject->GetAlpha());
            break;
        default:
            // Continues the loop over the entries, skipping the assignment below: an attribute
            // without a plain object value keeps its start and target.
            continue;
        }
        if (bTargetValues)
            entry.SetTargetValue(fValue);
        else
            entry.SetStartValue(fValue);
    }
    // Sent once after the loop, so observers see all entries updated together.
    m_Observers.ForEach([this](AnimationModifierObserver& observer) { observer.OnValuesChanged(this); });
}

void AnimationModifier::ApplyStartValues()
{
    ApplyObjectValues(false);
}

void AnimationModifier::ApplyTargetValues()
{
    ApplyObjectValues(true);
}

// --- playback ------------------------------------------------------------------------

void AnimationModifier::OnTick(const unsigned& uiElapsed)
{
    if (m_pAnimation == nullptr || m_pAnimation->GetAnimatedObject() == nullptr)
        return;
    // A step time of 0 would make the remainder below a division by zero; 1 passes the elapsed
    // time through unchanged.
    const unsigned uiStep = m_pAnimation->GetStepTime() != 0 ? m_pAnimation->GetStepTime() : 1;
    // Rounds down to a whole step: with 135 elapsed and a step of 50 the animation is shown at
    // 100, and it moves on only when 150 is reached.
    m_pAnimation->Animate(uiElapsed - uiElapsed % uiStep);
}

void AnimationModifier::StopAnimation()
{
    if (m_pAnimation != nullptr)
        m_pAnimation->StopAnimation();
}

void AnimationModifier::OnAnimationStatusChanged(const AnimationStatus_t& status, CGUIAnimation* pAnimation)
{
    // Binding to another animation does not unregister from the former one, so its deletion can
    // still be reported here. Comparing the pointers keeps that from clearing the current binding.
    if (status == ANIMATION_DELETED && pAnimation == m_pAnimation)
        m_pAnimation = nullptr;
}

// --- description ---------------------------------------------------------------------

Qo_String AnimationModifier::GetInfoText() const
{
    if (m_pAnimation == nullptr)
        return Qo_String();
    Qo_String text = Qo_String("Duration: ") + Qo_String(m_pAnimation->GetDuration()) + "ms";
    text += "\nAnimatedObject: ";
    text += Workspace::GetOpenWorkspace()->GetObjectIDM()->GetIDName(
        static_cast<int>(m_pAnimation->GetAnimatedObjectID()));
    const unsigned uiCount = m_pAnimation->GetNofAnimatedAttributes();
    if (uiCount == 0)
        return text;
    // The attribute and easing names come from the editor's manager; without it the text ends
    // after the animated object.
    const AttributeManager* pAttributes = AttributeManager::FindEditorManager();
    if (pAttributes == nullptr)
        return text;
    const EnumValueManager& enums = *pAttributes->GetEnumValueManager();
    for (unsigned i = 0; i < uiCount; ++i)
    {
        const CGUIAnimatedAttribute& entry = m_pAnimation->GetAnimatedAttribute(i);
        text += "\n";
        text += enums.GetName(Qo_String("TargetAttribute"), Qo_String(entry.GetTargetAttribute()));
        text += ": ";
        text += enums.GetName(Qo_String("EasingType"), Qo_String(entry.GetEasingType()));
        text += " (";
        text += Qo_String(entry.GetStartValue(), 6);
        text += ", ";
        text += Qo_String(entry.GetTargetValue(), 6);
        text += ")";
    }
    return text;
}

// --- observers -----------------------------------------------------------------------

void AnimationModifier::AddObserver(AnimationModifierObserver* pObserver)
{
    m_Observers.Add(pObserver);
}

void AnimationModifier::RemoveObserver(AnimationModifierObserver* pObserver)
{
    m_Observers.Remove(pObserver);
}

void AnimationModifier::NotifyMoveRequested(const int& iDelta)
{
    // No observer has a null address, so passing null as the sender leaves nobody out.
    NotifyMoveRequestedExcept(nullptr, iDelta);
}

// Only passes the request on; the times change when someone calls MoveBy. Leaving out the sender
// keeps an observer that starts a move from receiving its own request.
void AnimationModifier::NotifyMoveRequestedExcept(const AnimationModifierObserver* pSender, const int& iDelta)
{
    m_Observers.ForEach([this, pSender, iDelta](AnimationModifierObserver& observer) {
        if (&observer != pSender)
            observer.OnMoveRequested(this, iDelta);
    });
}

void AnimationModifier::NotifyMoveFinished()
{
    m_Observers.ForEach([this](AnimationModifierObserver& observer) { observer.OnMoveFinished(this); });
}

// The timing setters do not send this themselves, so code that changes times has to call it once
// the change is complete.
void AnimationModifier::NotifyTimingChanged()
{
    m_Observers.ForEach([this](AnimationModifierObserver& observer) { observer.OnTimingChanged(this); });
}

// --- streaming -----------------------------------------------------------------------

void AnimationModifier::WriteModifierBlock()
{
    ResolveAnimation();
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("AnimationModifier");
    pWriter->WriteString(m_Name, "Name");
    // The bound animation's ID comes first, since the handler may have renumbered it after
    // m_iAnimationID was stored. The stored ID serves when nothing is bound, so the reference
    // survives a save.
    const int iID = m_pAnimation != nullptr ? m_pAnimation->GetAnimationID() : m_iAnimationID;
    pWriter->WriteUInt(static_cast<unsigned>(iID), "AnimationID");
    pWriter->WriteUInt(m_uiStartTime, "StartTime");
    pWriter->WriteUInt(m_uiFinishTime, "FinishTime");
    pWriter->WriteCommentTag("/AnimationModifier");
}

// Reads in the order WriteModifierBlock writes. The values are gathered in a Block_t first, so an
// exception part-way leaves the modifier unchanged.
AnimationModifier::Block_t AnimationModifier::ReadBlock()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    Block_t block;
    pReader->DeleteCommentTag("AnimationModifier");
    block.name = pReader->ReadString("Name");
    block.iAnimationID = static_cast<int>(pReader->ReadUInt("AnimationID"));
    block.uiStart = pReader->ReadUInt("StartTime");
    block.uiFinish = pReader->ReadUInt("FinishTime");
    pReader->DeleteCommentTag("/AnimationModifier");
    return block;
}

void AnimationModifier::ReadModifierBlock()
{
    const Block_t block = ReadBlock();
    m_Name = block.name;
    // Bound before the times are set, so that AfterTimingChange can pass the duration on to the
    // animation.
    SetAnimationID(block.iAnimationID);
    SetStartAndFinishTime(block.uiStart, block.uiFinish);
}

void AnimationModifier::WriteWithAnimation()
{
    ResolveAnimation();
    CGUIStreamWriter::GetInstance()->WriteGUIAnimation(m_pAnimation);
    WriteModifierBlock();
}

void AnimationModifier::ReadWithAnimation()
{
    // Deleted again, leaving the handler, when the block cannot be read.
    std::unique_ptr<CGUIAnimation> pLoaded(
        CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadAnimationFromStream());
    // The copy carries the ID of the animation it was made of: the block is
    // read before the copy gets its own ID, and the copied animation is never
    // bound or changed here.
    const Block_t block = ReadBlock();
    m_Name = block.name;
    // With no animation in the stream, the block is applied as in ReadModifierBlock, binding by ID
    // to whatever the handler holds.
    if (pLoaded == nullptr)
    {
        SetAnimationID(block.iAnimationID);
        SetStartAndFinishTime(block.uiStart, block.uiFinish);
        return;
    }
    // The free ID has to be in place before BindNew copies it; otherwise the modifier would
    // remember the number of the original animation.
    Handler()->AssignFreeAnimationID(pLoaded.get());
    BindNew(pLoaded.release());
    SetStartAndFinishTime(block.uiStart, block.uiFinish);
}

void AnimationModifier::WriteToStream(const bool& bWriteClassID)
{
    ResolveAnimation();
    WriteClassHeader(bWriteClassID, "ControlClassID", MODIFIER_CLASS_ID, MODIFIER_CLASS_VERSION);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    // Only the start is stored, as the finish follows from the animation's duration when
    // ReadFromStream adds the two.
    pWriter->WriteUInt(m_uiStartTime, "AnimationOffset");
    pWriter->WriteGUIAnimation(m_pAnimation);
    WriteClassFooter(bWriteClassID);
}

void AnimationModifier::ReadFromStream()
{
    ReadAndCheckClassVersion(MODIFIER_CLASS_VERSION, MODIFIER_OLDEST_VERSION);
    const unsigned uiOffset = CGUIStreamReader::GetInstance()->ReadUInt("AnimationOffset");
    // The new animation first: when it cannot be read, the edited one stays.
    CGUIAnimation* pNew = CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadAnimationFromStream();
    // Falls back on the copy kept in m_Cache, so a stream without an animation brings back the one
    // last bound or retimed here.
    if (pNew == nullptr)
        pNew = m_Cache.CreateObject();
    // The old animation goes only after its replacement has been obtained and before BindNew
    // overwrites the pointer through which it is reached.
    DropAnimation();
    if (pNew != nullptr)
    {
        BindNew(pNew);
        // An offset of 200 and a duration of 500 give 200..700, which sets the same duration of
        // 500 on the animation again.
        SetStartAndFinishTime(uiOffset, uiOffset + pNew->GetDuration());
    }
    m_Observers.ForEach([this](AnimationModifierObserver& observer) { observer.OnModifierReloaded(this); });
}

} // namespace qev
