#include "CGUIAnimationSize.h"

#include "AnimationClassID.h"
#include "CGUIObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr unsigned SizeVersion = 4;
constexpr unsigned OldestSizeVersion = 2;
constexpr int TargetWidth = 2;
constexpr int TargetHeight = 3;
} // namespace

CGUIAnimationSize::CGUIAnimationSize() : m_bKeepCenter(false)
{
    SetTagName("GUIAnimationSize");
    AddAnimatedAttribute(CGUIAnimatedAttribute(TargetWidth, 0, 0.0f, 0.0f));
    AddAnimatedAttribute(CGUIAnimatedAttribute(TargetHeight, 0, 0.0f, 0.0f));
}

CGUIAnimationSize::CGUIAnimationSize(CGUIObject* pObject, const int& iEasingTypeWidth, const int& iEasingTypeHeight,
                                     const float& fStartWidth, const float& fStartHeight, const float& fTargetWidth,
                                     const float& fTargetHeight, const bool& bKeepCenter,
                                     const unsigned& uiDuration, const unsigned& uiStepTime)
    : CGUIAnimation(pObject, uiDuration, uiStepTime, false), m_bKeepCenter(bKeepCenter)
{
    SetTagName("GUIAnimationSize");
    AddAnimatedAttribute(CGUIAnimatedAttribute(TargetWidth, iEasingTypeWidth, fStartWidth, fTargetWidth));
    AddAnimatedAttribute(CGUIAnimatedAttribute(TargetHeight, iEasingTypeHeight, fStartHeight, fTargetHeight));
}

CGUIAnimationSize::~CGUIAnimationSize() = default;

void CGUIAnimationSize::Animate(const unsigned& uiElapsed)
{
    CGUIObject* pObject = m_pAnimatedObject;
    if (pObject == nullptr)
        return;
    pObject->InvalidateArea();
    const float fOldWidth = pObject->GetWidth();
    const float fOldHeight = pObject->GetHeight();
    ApplyEasedEntries(uiElapsed);
    if (m_bKeepCenter)
    {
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
        pReader->DeleteCommentTag("Width");
        width = ReadEntryValues(TargetWidth, "StartValue", "TargetValue");
        pReader->DeleteCommentTag("/Width");
        pReader->DeleteCommentTag("Height");
        height = ReadEntryValues(TargetHeight, "StartValue", "TargetValue");
        pReader->DeleteCommentTag("/Height");
    }
    else if (uiVersion == 3)
    {
        const int iEasingWidth = pReader->ReadInt("EasingTypeWidth");
        const float fStartWidth = pReader->ReadFloat("StartWidth");
        const float fTargetWidth = pReader->ReadFloat("TargetWidth");
        const int iEasingHeight = pReader->ReadInt("EasingTypeHeight");
        const float fStartHeight = pReader->ReadFloat("StartHeight");
        const float fTargetHeight = pReader->ReadFloat("TargetHeight");
        width = CGUIAnimatedAttribute(TargetWidth, iEasingWidth, fStartWidth, fTargetWidth);
        height = CGUIAnimatedAttribute(TargetHeight, iEasingHeight, fStartHeight, fTargetHeight);
    }
    else
    {
        const int iEasingWidth = pReader->ReadInt("EasingTypeWidth");
        const int iEasingHeight = pReader->ReadInt("EasingTypeHeight");
        const float fStartWidth = pReader->ReadFloat("StartWidth");
        const float fStartHeight = pReader->ReadFloat("StartHeight");
        const float fTargetWidth = pReader->ReadFloat("TargetWidth");
        const float fTargetHeight = pReader->ReadFloat("TargetHeight");
        width = CGUIAnimatedAttribute(TargetWidth, iEasingWidth, fStartWidth, fTargetWidth);
        height = CGUIAnimatedAttribute(TargetHeight, iEasingHeight, fStartHeight, fTargetHeight);
    }
    const bool bKeepCenter = pReader->ReadBool("KeepCenterPosition");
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
    pWriter->WriteCommentTag("Width");
    WriteEntryValues(GetAnimatedAttribute(0), "StartValue", "TargetValue");
    pWriter->WriteCommentTag("/Width");
    pWriter->WriteCommentTag("Height");
    WriteEntryValues(GetAnimatedAttribute(1), "StartValue", "TargetValue");
    pWriter->WriteCommentTag("/Height");
    pWriter->WriteBool(m_bKeepCenter, "KeepCenterPosition");
    WriteKindFooter(bWriteClassID);
}
