/*
 * Runs an animation from the framework timer and tells its observers how it fares. StartAnimation
 * finds the object, lets the kind prepare and registers with the timer; each timer call enters
 * DoAnimate, which hands the elapsed time to the kind's Animate and, at the end of the duration,
 * stops, reports and perhaps deletes the animation. For the kinds there are helpers that put eased
 * values on the object, and others that frame their stream blocks. The reading helpers must take
 * the values in the order in which the writing ones put them.
 */
#include "CGUIAnimation.h"

#include "CGUIObjectLookup.h"
#include "CGUI.h"
#include "CGUIAnimationHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEasing.h"
#include "CGUIObject.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "Qo_TSafeIterator.h"
#include "Qo_Truncate.h"

#include <cstdint>

namespace
{
// A further field in the animation part needs a higher number here and a version check in
// ReadFromStream, as Duration has.
constexpr unsigned AnimationPartVersion = 2;

// The numbers ApplyToObject expects; the default target attribute of -1 matches none of them.
enum TargetAttribute_t
{
    TARGET_XPOS = 0,
    TARGET_YPOS = 1,
    TARGET_WIDTH = 2,
    TARGET_HEIGHT = 3,
    TARGET_ALPHA = 4
};

} // namespace

// Delegates so that the class tag and the registration are set up in one place. The step time of 0
// is replaced at the first start.
CGUIAnimation::CGUIAnimation() : CGUIAnimation(nullptr, 0, 0, false)
{
}

CGUIAnimation::CGUIAnimation(CGUIObject* pObject, const unsigned& uiDuration, const unsigned& uiStepTime,
                             const bool& bDeleteAfterFinish)
    : m_pAnimatedAttributes(nullptr), m_iAnimationID(0), m_uiDuration(uiDuration), m_uiStepTime(uiStepTime),
      m_uiStartTime(0), m_AnimatedObjectID(0), m_pAnimatedObject(pObject), m_bDeleteAfterFinish(bDeleteAfterFinish)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIAnimation");
    SetClassTagName(ClassTagName);
    Register();
}

void CGUIAnimation::Register()
{
    // This runs inside the base constructor, before the kind's part exists, so the handler may
    // keep the pointer but must not run a step on it yet.
    CGUIComponentRegistry::GetInstance()->GetAnimationHandler()->AddAnimation(this);
}

CGUIAnimation::~CGUIAnimation()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (m_iAnimationID != 0 && IsAnimating())
    {
        // The timer has to let go first, or it would later call a destroyed animation.
        Timer()->RemoveCallback(this);
        NotifyObserversOfBase(ANIMATION_STOPPED);
    }
    NotifyObserversOfBase(ANIMATION_DELETED);
    if (pRegistry->HasAnimationHandler())
        pRegistry->GetAnimationHandler()->RemoveAnimation(this);
    delete m_pAnimatedAttributes;
    m_pAnimatedAttributes = nullptr;
}

void CGUIAnimation::DoAnimate(const float&)
{
    // Started at 4294967290 and called at 10, the subtraction below gives 16 ms.
    const unsigned uiNow = Timer()->GetTime();
    // Unsigned differences stay right when the clock wraps.
    const unsigned uiElapsed = uiNow - m_uiStartTime;
    // The elapsed time is not cut to the duration: with a duration of 100 and calls at 90 and 120,
    // Animate gets 120 last, so the kinds must cope with a value past the end. A duration of 0
    // ends at the first call.
    Animate(uiElapsed);
    if (uiElapsed < m_uiDuration)
        return;
    // Observers hear "stopped" and then "finished"; a stop before the end gives "stopped" alone.
    // The animation must outlive both notifications, because the delete flag is read after them.
    StopAnimation();
    NotifyObservers(ANIMATION_FINISHED);
    if (m_bDeleteAfterFinish)
    {
        // Destroys this animation: nothing may touch it afterwards.
        CGUIComponentRegistry::GetInstance()->GetAnimationHandler()->DeleteAnimation(this);
    }
}

void CGUIAnimation::StartAnimation()
{
    // Starting a running animation again changes nothing: it keeps its start time and its place on
    // the timer.
    if (IsAnimating() || m_iAnimationID == 0)
        return;
    // The object is looked up first so that a kind's PrepareAnimation can use it. Time spent on
    // preparing does not count as elapsed, since the clock is read afterwards.
    ResolveAnimatedObject();
    PrepareAnimation();
    CGUITimer* pTimer = Timer();
    m_uiStartTime = pTimer->GetTime();
    // A step time of 0 asks for the default. The value found is stored, so later starts use it
    // again and WriteToStream writes it in place of the 0.
    if (m_uiStepTime == 0)
    {
        // Asking must not create a handler: a chain may start its next entry
        // while the handler is being destroyed.
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        m_uiStepTime = pRegistry->HasAnimationHandler() ? pRegistry->GetAnimationHandler()->GetDefaultStepTime()
                                                        : CGUIAnimationHandler::DEFAULT_STEP_TIME;
    }
    pTimer->AddCallback(m_uiStepTime, this);
    NotifyObservers(ANIMATION_STARTED);
}

void CGUIAnimation::StopAnimation()
{
    // Nobody is notified when the animation was not running, so a repeated stop is not reported
    // twice.
    if (!IsAnimating() || m_iAnimationID == 0)
        return;
    Timer()->RemoveCallback(this);
    NotifyObservers(ANIMATION_STOPPED);
}

bool CGUIAnimation::IsAnimating() const
{
    return CGUIAnimatable::IsAnimating();
}

void CGUIAnimation::PrepareAnimation()
{
}

void CGUIAnimation::NotifyObservers(const AnimationStatus_t& status)
{
    NotifyObserversOfBase(status);
}

void CGUIAnimation::NotifyObserversOfBase(const AnimationStatus_t& status)
{
    // Observers may leave the list (or add others) while they are told.
    Qo_TSafeIterator<CGUIAnimationObserver*> it;
    for (it.IterateFromBegin(m_Observers); it.IsValid(); it.Next())
    {
        // AddObserver does not turn a null pointer away, so the list may hold one.
        if (it.GetElement() != nullptr)
            it.GetElement()->OnAnimationStatusChanged(status, this);
    }
}

void CGUIAnimation::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // A stream older than version 2 leaves m_uiDuration untouched, which is 0 after the streaming
    // constructor.
    const unsigned uiVersion = ReadAndCheckClassVersion(AnimationPartVersion, 0);
    pReader->DeleteCommentTag("GUIAnimation");
    m_iAnimationID = pReader->ReadInt("AnimationID");
    m_uiStepTime = static_cast<unsigned>(pReader->ReadInt("StepTime"));
    // Streams of the first version carry no duration.
    if (uiVersion > 1)
        m_uiDuration = static_cast<unsigned>(pReader->ReadInt("Duration"));
    // The ID is kept beside the pointer: if the lookup below finds no object yet,
    // ResolveAnimatedObject tries again at the start. With ID 0 the pointer stays as it is.
    m_AnimatedObjectID = pReader->ReadObjectID("AnimatedObject");
    m_bDeleteAfterFinish = pReader->ReadBool("DeleteAfterFinish");
    pReader->DeleteCommentTag("/GUIAnimation");
    if (m_AnimatedObjectID != 0)
        m_pAnimatedObject = CGUIObjectLookup::InApplication(m_AnimatedObjectID);
}

void CGUIAnimation::WriteToStream(const bool&)
{
    // The kind writes the class tag and ID; this part never does.
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    WriteClassHeader(false, "AnimationClassID", 0, AnimationPartVersion);
    pWriter->WriteCommentTag("GUIAnimation");
    pWriter->WriteInt(m_iAnimationID, "AnimationID");
    // Written as signed and cast back on reading, so large values survive: 3000000000 goes out as
    // -1294967296 and comes back as 3000000000.
    pWriter->WriteInt(static_cast<int32_t>(m_uiStepTime), "StepTime");
    pWriter->WriteInt(static_cast<int32_t>(m_uiDuration), "Duration");
    // Only the ID goes into the stream; a pointer set through SetAnimatedObject without an ID is
    // not recorded.
    pWriter->WriteObjectID(m_AnimatedObjectID, "AnimatedObject");
    pWriter->WriteBool(m_bDeleteAfterFinish, "DeleteAfterFinish");
    pWriter->WriteCommentTag("/GUIAnimation");
}

void CGUIAnimation::AddAnimatedAttribute(const CGUIAnimatedAttribute& attribute)
{
    // The list is made with the first attribute; until then the pointer is null, which the other
    // methods treat as no attributes.
    if (m_pAnimatedAttributes == nullptr)
        m_pAnimatedAttributes = new Qo_TListDoubleLinked<CGUIAnimatedAttribute>();
    m_pAnimatedAttributes->AddAtEnd(attribute);
}

CGUIAnimatedAttribute& CGUIAnimation::GetAnimatedAttribute(const unsigned& uiIndex)
{
    if (m_pAnimatedAttributes != nullptr)
    {
        unsigned uiPosition = 0;
        for (auto* pNode = m_pAnimatedAttributes->GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            // The reference leads into the list itself, so changes made through it affect the
            // animation, and it is invalid once ClearAnimatedAttributes has run.
            if (uiPosition++ == uiIndex)
                return pNode->m_Element;
        }
    }
    // Reached without a list as well as past its end. As a plain int is thrown, a handler for
    // std::exception does not catch it.
    throw 0;
}

unsigned CGUIAnimation::GetNofAnimatedAttributes() const
{
    return m_pAnimatedAttributes != nullptr ? m_pAnimatedAttributes->GetCount() : 0;
}

void CGUIAnimation::ClearAnimatedAttributes()
{
    // Only the elements go; the empty list stays for reuse until the destructor deletes it.
    if (m_pAnimatedAttributes != nullptr)
        m_pAnimatedAttributes->RemoveAll();
}

void CGUIAnimation::ResolveAnimatedObject()
{
    if (m_AnimatedObjectID == 0)
        return;
    // The old pointer is asked for its ID, so it must be null or point to a live object. A failed
    // lookup stores what the lookup returns in its place.
    if (m_pAnimatedObject == nullptr || m_pAnimatedObject->GetObjectID() != m_AnimatedObjectID)
        m_pAnimatedObject = CGUIObjectLookup::InApplication(m_AnimatedObjectID);
}

void CGUIAnimation::AddObserver(CGUIAnimationObserver* pObserver)
{
    // Added at the front, so the observer added last is told first: after A and then B, B hears a
    // status before A.
    if (!HasObserver(pObserver))
        m_Observers.AddAtBegin(pObserver);
}

void CGUIAnimation::RemoveObserver(CGUIAnimationObserver* pObserver)
{
    m_Observers.Remove(pObserver);
}

bool CGUIAnimation::HasObserver(const CGUIAnimationObserver* pObserver) const
{
    for (auto* pNode = m_Observers.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == pObserver)
            return true;
    }
    return false;
}

float CGUIAnimation::EaseEntry(const CGUIAnimatedAttribute& entry, const unsigned& uiElapsed) const
{
    CGUIEasing easing;
    // The curve takes the change, not the target value: from 100 to 40 it gets 100 and -60.
    return easing.Ease(static_cast<unsigned>(entry.GetEasingType()), static_cast<float>(uiElapsed),
                       entry.GetStartValue(), entry.GetTargetValue() - entry.GetStartValue(),
                       static_cast<float>(m_uiDuration));
}

void CGUIAnimation::ApplyToObject(CGUIObject* pObject, const int& iTargetAttribute, const float& fValue)
{
    if (pObject == nullptr)
        return;
    switch (iTargetAttribute)
    {
    case TARGET_XPOS:
        pObject->SetXPos(fValue);
        break;
    case TARGET_YPOS:
        pObject->SetYPos(fValue);
        break;
    case TARGET_WIDTH:
        pObject->SetWidth(fValue);
        break;
    case TARGET_HEIGHT:
        pObject->SetHeight(fValue);
        break;
    case TARGET_ALPHA:
        // The value is truncated and masked, not clamped: 127.9 gives 127, 256 gives 0 and -1
        // gives 255.
        pObject->SetAlpha(static_cast<Qo_UByte>(static_cast<uint32_t>(Qo_TruncateToInt(fValue)) & 0xFFu));
        break;
    default:
        break;
    }
}

void CGUIAnimation::ApplyEasedEntries(const unsigned& uiElapsed)
{
    if (m_pAnimatedAttributes == nullptr)
        return;
    for (auto* pNode = m_pAnimatedAttributes->GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const CGUIAnimatedAttribute& entry = pNode->m_Element;
        // An entry without a curve is skipped entirely, so not even its start value is set. When
        // two entries name the same attribute, the later one in the list wins.
        if (entry.GetEasingType() != 0)
            ApplyToObject(m_pAnimatedObject, entry.GetTargetAttribute(), EaseEntry(entry, uiElapsed));
    }
}

void CGUIAnimation::WriteKindHeader(const bool& bWriteClassID, const int& iClassID, const unsigned& uiVersion)
{
    WriteClassHeader(bWriteClassID, "AnimationClassID", iClassID, uiVersion);
    // The qualified name avoids virtual dispatch, which would enter the kind's own WriteToStream
    // and from there could come back here without end.
    CGUIAnimation::WriteToStream(false);
    CGUIStreamWriter::GetInstance()->WriteCommentTag(GetTagName());
}

void CGUIAnimation::WriteKindFooter(const bool& bWriteClassID)
{
    CGUIStreamWriter::GetInstance()->WriteCommentTag(Qo_String("/") + GetTagName());
    WriteClassFooter(bWriteClassID);
}

unsigned CGUIAnimation::ReadKindHeader(const unsigned& uiCurrentVersion, const unsigned& uiOldestVersion)
{
    // This is the kind's version, which the caller needs for its own fields; the animation part
    // reads and checks a separate one.
    const unsigned uiVersion = ReadAndCheckClassVersion(uiCurrentVersion, uiOldestVersion);
    CGUIAnimation::ReadFromStream();
    CGUIStreamReader::GetInstance()->DeleteCommentTag(GetTagName());
    return uiVersion;
}

void CGUIAnimation::ReadKindFooter()
{
    CGUIStreamReader::GetInstance()->DeleteCommentTag(Qo_String("/") + GetTagName());
}

void CGUIAnimation::WriteEntryValues(const CGUIAnimatedAttribute& entry, const char* pcStartTag,
                                     const char* pcTargetTag)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    // The target attribute is not written. The reader supplies it as an argument, so both sides
    // must agree on which entry comes where.
    pWriter->WriteInt(entry.GetEasingType(), "EasingType");
    pWriter->WriteFloat(entry.GetStartValue(), pcStartTag);
    pWriter->WriteFloat(entry.GetTargetValue(), pcTargetTag);
}

CGUIAnimatedAttribute CGUIAnimation::ReadEntryValues(const int& iTargetAttribute, const char* pcStartTag,
                                                     const char* pcTargetTag)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Read into locals first, because C++ does not fix the order in which function arguments are
    // evaluated and the stream must be read in sequence.
    const int iEasingType = pReader->ReadInt("EasingType");
    const float fStart = pReader->ReadFloat(pcStartTag);
    const float fTarget = pReader->ReadFloat(pcTargetTag);
    return CGUIAnimatedAttribute(iTargetAttribute, iEasingType, fStart, fTarget);
}

void CGUIAnimation::WriteEntryGroup(const CGUIAnimatedAttribute& entry, const char* pcGroupTag,
                                    const char* pcGroupEndTag, const char* pcStartTag, const char* pcTargetTag)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag(pcGroupTag);
    WriteEntryValues(entry, pcStartTag, pcTargetTag);
    pWriter->WriteCommentTag(pcGroupEndTag);
}

CGUIAnimatedAttribute CGUIAnimation::ReadEntryGroup(const int& iTargetAttribute, const char* pcGroupTag,
                                                    const char* pcGroupEndTag, const char* pcStartTag,
                                                    const char* pcTargetTag)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag(pcGroupTag);
    const CGUIAnimatedAttribute entry = ReadEntryValues(iTargetAttribute, pcStartTag, pcTargetTag);
    // The closing tag is taken before returning, so that the next read starts behind the group.
    pReader->DeleteCommentTag(pcGroupEndTag);
    return entry;
}

void CGUIAnimation::ReadTaggedEntryPair(const int& iFirstTarget, const int& iSecondTarget,
                                        const char* const apcTags[2][3], bool bByValue,
                                        CGUIAnimatedAttribute& first, CGUIAnimatedAttribute& second)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The values of one entry may lie apart in the stream, so all six are collected before either
    // entry is built.
    int aiEasing[2] = {0, 0};
    float afStart[2] = {0.0f, 0.0f};
    float afTarget[2] = {0.0f, 0.0f};
    // By value, the tags are used in the order [0][0], [1][0], [0][1], [1][1], [0][2], [1][2];
    // otherwise row 0 is read completely before row 1.
    if (bByValue)
    {
        for (int i = 0; i < 2; ++i)
            aiEasing[i] = pReader->ReadInt(apcTags[i][0]);
        for (int i = 0; i < 2; ++i)
            afStart[i] = pReader->ReadFloat(apcTags[i][1]);
        for (int i = 0; i < 2; ++i)
            afTarget[i] = pReader->ReadFloat(apcTags[i][2]);
    }
    else
    {
        for (int i = 0; i < 2; ++i)
        {
            aiEasing[i] = pReader->ReadInt(apcTags[i][0]);
            afStart[i] = pReader->ReadFloat(apcTags[i][1]);
            afTarget[i] = pReader->ReadFloat(apcTags[i][2]);
        }
    }
    first = CGUIAnimatedAttribute(iFirstTarget, aiEasing[0], afStart[0], afTarget[0]);
    second = CGUIAnimatedAttribute(iSecondTarget, aiEasing[1], afStart[1], afTarget[1]);
}
