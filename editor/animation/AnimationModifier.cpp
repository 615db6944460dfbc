/*
 * Holds a time span, a name and an animation ID, plus a raw pointer to the framework animation of
 * that ID, which may be null. Bind stores the pointer and registers the modifier as the
 * animation's observer, so that OnAnimationStatusChanged can drop the pointer when the animation
 * is deleted. Users of the pointer therefore test it for null first. The span drives the bound
 * animation's duration, which is why reading a block binds first and sets the times afterwards.
 * Changing the times notifies nobody; the caller follows with NotifyTimingChanged once its change
 * is complete.
 */
#include "AnimationModifier.h"

#include "AnimationModifierObserver.h"
#include "AttributeManager.h"
#include "CGUI.h"
#include "CGUIAnimation.h"
#include "CGUIAnimationHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "EnumValueManager.h"
#include "MyGUI.h"
#include "ObjectIDManager.h"
#include "QEVController.h"
#include "Workspace.h"

namespace qev
{

AnimationModifier::AnimationModifier(CGUICompositeObject* pParent)
    : CGUIObject(pParent, 0.0f, 0.0f, 0.0f, 0.0f, 0), m_uiStartTime(0), m_uiFinishTime(0),
      m_Name("New Animation"), m_iAnimationID(0), m_pAnimation(nullptr)
{
}

AnimationModifier::~AnimationModifier() = default;

bool AnimationModifier::SetStartAndFinishTime(const unsigned& uiStart, const unsigned& uiFinish)
{
    // Equal times pass: 500 to 500 gives a duration of 0. 600 to 500 is refused before a field is
    // touched, so the unsigned difference below cannot wrap.
    if (uiStart > uiFinish)
        return false;
    m_uiStartTime = uiStart;
    m_uiFinishTime = uiFinish;
    if (m_pAnimation != nullptr)
        m_pAnimation->SetDuration(uiFinish - uiStart);
    return true;
}

const unsigned& AnimationModifier::GetStartTime() const
{
    return m_uiStartTime;
}

const unsigned& AnimationModifier::GetFinishTime() const
{
    return m_uiFinishTime;
}

void AnimationModifier::Bind(CGUIAnimation* pAnimation)
{
    m_pAnimation = pAnimation;
    // Binding to the same animation again must not register twice. Without the registration a
    // deleted animation would leave a dangling pointer here.
    if (m_pAnimation != nullptr && !m_pAnimation->HasObserver(this))
        m_pAnimation->AddObserver(this);
}

void AnimationModifier::SetAnimationID(int iAnimationID)
{
    m_iAnimationID = iAnimationID;
    // The animation bound so far is neither deleted nor changed.
    m_pAnimation = nullptr;
    Bind(CGUIComponentRegistry::GetInstance()->GetAnimationHandler()->GetAnimation(iAnimationID));
}

void AnimationModifier::ResolveAnimation()
{
    if (m_pAnimation == nullptr)
        Bind(CGUIComponentRegistry::GetInstance()->GetAnimationHandler()->GetAnimation(m_iAnimationID));
    if (m_pAnimation != nullptr)
        m_pAnimation->ResolveAnimatedObject();
}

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
    // The cast to a reference throws std::bad_cast when the running application is not MyGUI, so a
    // bound animation with attributes needs the editor.
    const EnumValueManager& enums =
        *dynamic_cast<MyGUI&>(*CGUI::GetInstance()).GetQEVController()->GetAttributeManager()->GetEnumValueManager();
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

void AnimationModifier::AddObserver(AnimationModifierObserver* pObserver)
{
    m_Observers.Add(pObserver);
}

void AnimationModifier::RemoveObserver(AnimationModifierObserver* pObserver)
{
    m_Observers.Remove(pObserver);
}

void AnimationModifier::NotifyTimingChanged()
{
    m_Observers.ForEach([this](AnimationModifierObserver& observer) { observer.OnTimingChanged(this); });
}

void AnimationModifier::WriteModifierBlock()
{
    ResolveAnimation();
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("AnimationModifier");
    pWriter->WriteString(m_Name, "Name");
    // A bound animation's own ID wins over the stored one. Unbound, the stored ID is written, so
    // the link survives saving a project whose animation was not found.
    const int iID = m_pAnimation != nullptr ? m_pAnimation->GetAnimationID() : m_iAnimationID;
    pWriter->WriteUInt(static_cast<unsigned>(iID), "AnimationID");
    pWriter->WriteUInt(m_uiStartTime, "StartTime");
    pWriter->WriteUInt(m_uiFinishTime, "FinishTime");
    pWriter->WriteCommentTag("/AnimationModifier");
}

void AnimationModifier::ReadModifierBlock()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("AnimationModifier");
    m_Name = pReader->ReadString("Name");
    SetAnimationID(static_cast<int>(pReader->ReadUInt("AnimationID")));
    // Both times are read before they are judged, so a refused span still leaves the stream at the
    // closing tag.
    const unsigned uiStart = pReader->ReadUInt("StartTime");
    const unsigned uiFinish = pReader->ReadUInt("FinishTime");
    // Comes after SetAnimationID so that the animation just bound gets its duration: 200 to 700
    // makes it 500.
    SetStartAndFinishTime(uiStart, uiFinish);
    pReader->DeleteCommentTag("/AnimationModifier");
}

void AnimationModifier::OnAnimationStatusChanged(const AnimationStatus_t& status, CGUIAnimation* pAnimation)
{
    // SetAnimationID leaves the modifier registered with the animation bound before, so news of
    // that one can still arrive; the comparison keeps it from unbinding the current one.
    if (status == ANIMATION_DELETED && pAnimation == m_pAnimation)
        m_pAnimation = nullptr;
}

} // namespace qev
