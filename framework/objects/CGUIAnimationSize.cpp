/*
 * Animates the size of one object through two entries, width at index 0 and height at index 1.
 * Both constructors and ReadFromStream add them in that order, and WriteToStream fetches them by
 * those indices, so the order must stay the same throughout. Animate lets the base class apply the
 * eased values and then, if asked, shifts the position to make up for the change in size.
 */
#include "CGUIAnimationSize.h"

#include "AnimationClassID.h"
#include "CGUIObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr unsigned SizeVersion = 4;
constexpr unsigned OldestSizeVersion = 2;
// These values say which property an entry drives; they are not the entry's index in the list,
// which is 0 for width and 1 for height.
constexpr int TargetWidth = 2;
constexpr int TargetHeight = 3;
} // namespace

const Qo_String& CGUIAnimationSize::SharedClassTagName()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIAnimationSize");
    return ClassTagName;
}

CGUIAnimationSize::CGUIAnimationSize() : m_bKeepCenter(false)
{
    SetClassTagName(SharedClassTagName());
    AddAnimatedAttribute(CGUIAnimatedAttribute(TargetWidth, 0, 0.0f, 0.0f));
    AddAnimatedAttribute(CGUIAnimatedAttribute(TargetHeight, 0, 0.0f, 0.0f));
}

CGUIAnimationSize::CGUIAnimationSize(CGUIObject* pObject, const int& iEasingTypeWidth, const int& iEasingTypeHeight,
                                     const float& fStartWidth, const float& fStartHeight, const float& fTargetWidth,
                                     const float& fTargetHeight, const bool& bKeepCenter,
                                     const unsigned& uiDuration, const unsigned& uiStepTime)
    : CGUIAnimation(pObject, uiDuration, uiStepTime, false), m_bKeepCenter(bKeepCenter)
{
    SetClassTagName(SharedClassTagName());
    AddAnimatedAttribute(CGUIAnimatedAttribute(TargetWidth, iEasingTypeWidth, fStartWidth, fTargetWidth));
    AddAnimatedAttribute(CGUIAnimatedAttribute(TargetHeight, iEasingTypeHeight, fStartHeight, fTargetHeight));
}

CGUIAnimationSize::~CGUIAnimationSize() = default;

void CGUIAnimationSize::Animate(const unsigned& uiElapsed)
{
    CGUIObject* pObject = m_pAnimatedObject;
    if (pObject == nullptr)
        return;
    // The area is invalidated before and after the change, so that both the place the object
    // leaves and the place it now covers are redrawn.
    pObject->InvalidateArea();
    const float fOldWidth = pObject->GetWidth();
    const float fOldHeight = pObject->GetHeight();
    ApplyEasedEntries(uiElapsed);
    if (m_bKeepCenter)
    {
        // The shift is relative to the present position and to this step's change only. Growing
        // from width 100 to 140 at x 50 gives 50 - 40 * 0.5 = 30, and the centre stays at 100.
        pObject->SetXPos(pObject->GetXPos() - (pObject->GetWidth() - fOldWidth) * 0.5f);
        pObject->SetYPos(pObject->GetYPos() - (pObject->GetHeight() - fOldHeight) * 0.5f);
    }
    pObject->InvalidateArea();
}

void CGUIAnimationSize::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadKindHeader(SizeVersion, OldestSizeVersion);
    CGUIAnimatedAttribute width;
    CGUIAnimatedAttribute height;
    if (uiVersion >= 4)
    {
        width = ReadEntryGroup(TargetWidth, "Width", "/Width", "StartValue", "TargetValue");
        height = ReadEntryGroup(TargetHeight, "Height", "/Height", "StartValue", "TargetValue");
    }
    else
    {
        // Version 3 holds each size's values in turn, version 2 each value
        // for both sizes.
        static const char* const s_Tags[2][3] = {{"EasingTypeWidth", "StartWidth", "TargetWidth"},
                                                 {"EasingTypeHeight", "StartHeight", "TargetHeight"}};
        ReadTaggedEntryPair(TargetWidth, TargetHeight, s_Tags, uiVersion < 3, width, height);
    }
    const bool bKeepCenter = pReader->ReadBool("KeepCenterPosition");
    // The constructor has already added two entries. Without clearing, the ones just read would
    // land behind them, and WriteToStream would go on writing the old ones at 0 and 1. Nothing is
    // replaced before the last value has been read.
    ClearAnimatedAttributes();
    AddAnimatedAttribute(width);
    AddAnimatedAttribute(height);
    m_bKeepCenter = bKeepCenter;
    ReadKindFooter();
}

void CGUIAnimationSize::WriteToStream(const bool& bWriteClassID)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    WriteKindHeader(bWriteClassID, ANIMATION_SIZE, SizeVersion);
    // Writing uses the newest layout only; the tags and their order must match the version 4
    // branch of ReadFromStream.
    WriteEntryGroup(GetAnimatedAttribute(0), "Width", "/Width", "StartValue", "TargetValue");
    WriteEntryGroup(GetAnimatedAttribute(1), "Height", "/Height", "StartValue", "TargetValue");
    pWriter->WriteBool(m_bKeepCenter, "KeepCenterPosition");
    WriteKindFooter(bWriteClassID);
}
