/*
 * Fades between the button's state images by drawing the old and the new one over each other with
 * changing alpha. DoDraw notices that the chosen image differs from the one drawn last, keeps the
 * old one as the previous image, sets the blend time to 0 and joins the timer. DoAnimate then
 * moves the time on and asks for a repaint, and CurrentAlpha turns the time into the alpha for
 * that drawing. A fade therefore starts with the first drawing after a state change, not with the
 * change itself.
 */
#include "CGUIBlendButton.h"

#include "CGUIComponentRegistry.h"
#include "CGUIEasing.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "Qo_Truncate.h"

#include <cstdint>

namespace
{
constexpr unsigned BLEND_CLASS_VERSION = 2;
// Every older version is read.
constexpr unsigned BLEND_OLDEST_VERSION = 0;
// The timer interval and also the time one step adds at factor 1: the default duration of 250
// takes ten steps.
constexpr unsigned BLEND_INTERVAL = 25;
constexpr Qo_UInt32 DEFAULT_BLEND_DURATION = 250;

} // namespace

CGUIBlendButton::CGUIBlendButton() : CGUIButton()
{
    InitBlend();
}

CGUIBlendButton::CGUIBlendButton(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                 const float& fWidth, const float& fHeight, const Qo_String& label,
                                 NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID)
    : CGUIButton(pParent, fX, fY, fWidth, fHeight, label, pCommand, objectID)
{
    InitBlend();
}

void CGUIBlendButton::InitBlend()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIBlendButton");
    SetClassTagName(ClassTagName);
    // Image 0 stands for no image, so the first drawing has nothing to fade from and shows its
    // image at full alpha.
    m_PreviousImage = 0;
    m_CurrentImage = 0;
    m_fBlendTime = 0.0f;
    m_uiBlendDuration = DEFAULT_BLEND_DURATION;
    m_bCrossFade = true;
}

CGUIBlendButton::~CGUIBlendButton()
{
    // The timer was given this object's address and must not call it once it is gone.
    Timer()->RemoveCallback(this);
}

// --- fading ----------------------------------------------------------------------------

ImageResource_t CGUIBlendButton::ChosenImage() const
{
    // Each image is stored under its own index constant, so the lookup below does not depend on
    // the order in which GetImages hands them out. A state without an image yields 0.
    ImageResource_t byIndex[STATE_IMAGE_COUNT] = {};
    GetImages(byIndex[IMAGE_NORMAL], byIndex[IMAGE_PRESSED], byIndex[IMAGE_HIGHLIGHTED], byIndex[IMAGE_GRAYED_OUT],
              byIndex[IMAGE_FOCUSED]);
    return byIndex[CurrentStateImage()];
}

Qo_UByte CGUIBlendButton::CurrentAlpha() const
{
    // Without a blend duration the easing would stay at its start, 0, for
    // good: the new image is shown at once instead.
    if (m_PreviousImage == 0 || m_uiBlendDuration == 0)
        return 255;
    CGUIEasing easing;
    // Linear from 0 to 255 over the duration: at time 100 of 250 the alpha is 102.
    const int32_t iAlpha = Qo_TruncateToInt(easing.Ease(CGUIEasing::EASE_LINEAR, m_fBlendTime, 0.0f, 255.0f,
                                                       static_cast<float>(m_uiBlendDuration)));
    // Limited before the cast, because a value such as 256 would wrap to 0 in eight bits and make
    // the image vanish.
    return static_cast<Qo_UByte>(iAlpha < 0 ? 0 : (iAlpha > 255 ? 255 : iAlpha));
}

void CGUIBlendButton::DoAnimate(const float& fFactor)
{
    m_fBlendTime += fFactor * static_cast<float>(BLEND_INTERVAL);
    // At the end the time is held at the duration, which keeps the alpha at 255, and the timer is
    // left. The repaint below still follows, so the finished state gets drawn.
    if (m_fBlendTime >= static_cast<float>(m_uiBlendDuration))
    {
        m_fBlendTime = static_cast<float>(m_uiBlendDuration);
        Timer()->RemoveCallback(this);
    }
    InvalidateArea();
}

// --- drawing ---------------------------------------------------------------------------

void CGUIBlendButton::DrawImage(ImageResource_t id, Qo_UByte ubAlpha, const CGUIRect& area, float fWidth,
                                float fHeight) const
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    switch (GetButtonBlitType())
    {
    case CENTER:
        // Half of the spare room goes to each side: a 40 wide image in a 100 wide area starts 30
        // from the left. A larger image sticks out evenly.
        pGfx->BlitImgExt(id, area.x1 + (area.GetWidth() - fWidth) / 2, area.y1 + (area.GetHeight() - fHeight) / 2,
                         fWidth, fHeight, false, ubAlpha);
        break;
    case MANUAL_LAYOUT:
    {
        // The layout is relative to the button. A copy is moved to the absolute position, so the
        // stored layout stays as it is.
        CGUIRect target = GetManualLayout();
        target.Move(area.x1, area.y1);
        pGfx->BlitImgNinePatch(id, target, GetNinePatchBorders(), ubAlpha);
        break;
    }
    case STRETCH:
        pGfx->BlitImgNinePatch(id, area, GetNinePatchBorders(), ubAlpha);
        break;
    // TILED does not come here, as DoDraw lays the tiles itself.
    default:
        break;
    }
}

bool CGUIBlendButton::DoDraw()
{
    const ImageResource_t chosen = ChosenImage();
    if (chosen != m_CurrentImage)
    {
        // A change in the middle of a fade starts over: the half-shown image becomes the previous
        // one and the new image begins at alpha 0.
        m_PreviousImage = m_CurrentImage;
        m_fBlendTime = 0.0f;
        // Removed first, so a running fade gets a fresh registration and a duration of 0 leaves
        // none behind.
        Timer()->RemoveCallback(this);
        if (m_uiBlendDuration != 0)
            Timer()->AddCallback(BLEND_INTERVAL, this);
    }
    m_CurrentImage = chosen;

    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    const Qo_UByte ubAlpha = CurrentAlpha();
    const bool bDrawPrevious = ubAlpha < 255;
    // With cross-fade the two alphas add up to 255, for example 102 and 153. Without it the
    // previous image stays opaque underneath.
    const Qo_UByte ubPreviousAlpha = m_bCrossFade ? static_cast<Qo_UByte>(255 - ubAlpha) : 255;
    const CGUIRect area = GetCurrentAbsRect();
    const float fWidth = static_cast<float>(pGfx->GetImgWidth(m_CurrentImage));
    const float fHeight = static_cast<float>(pGfx->GetImgHeight(m_CurrentImage));
    if (GetButtonBlitType() == TILED)
    {
        // An image without width or height would never bring the loops below to the far edge.
        if (fWidth > 0.0f && fHeight > 0.0f)
        {
            // Counted tiles: far from the origin a float sum stops growing.
            for (Qo_UInt32 uiRow = 0; area.y1 + static_cast<float>(uiRow) * fHeight < area.y2; ++uiRow)
            {
                const float fY = area.y1 + static_cast<float>(uiRow) * fHeight;
                // A tile is drawn if it starts inside the area, so the last one may reach past the
                // edge: tiles of 40 in a width of 100 start at 0, 40 and 80.
                for (Qo_UInt32 uiColumn = 0; area.x1 + static_cast<float>(uiColumn) * fWidth < area.x2; ++uiColumn)
                {
                    const float fX = area.x1 + static_cast<float>(uiColumn) * fWidth;
                    if (bDrawPrevious)
                        pGfx->BlitImgExt(m_PreviousImage, fX, fY, fWidth, fHeight, false, ubPreviousAlpha);
                    pGfx->BlitImgExt(m_CurrentImage, fX, fY, fWidth, fHeight, false, ubAlpha);
                }
            }
        }
    }
    else
    {
        // The previous image goes first so that the new one covers it. Both get the current
        // image's size.
        if (bDrawPrevious)
            DrawImage(m_PreviousImage, ubPreviousAlpha, area, fWidth, fHeight);
        DrawImage(m_CurrentImage, ubAlpha, area, fWidth, fHeight);
    }
    // The label comes last, on top of both images, and does not fade.
    DrawLabel();
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIBlendButton::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_BLENDBUTTON, BLEND_CLASS_VERSION);
    CGUIButton::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIBlendButton");
    pWriter->WriteInt(static_cast<int32_t>(m_uiBlendDuration), "BlendDuration");
    pWriter->WriteBool(m_bCrossFade, "CrossFade");
    pWriter->WriteCommentTag("/GUIBlendButton");
    WriteClassFooter(bWriteClassID);
}

void CGUIBlendButton::ReadFromStream()
{
    // Leaves the timer before anything is read, so no step of an old fade runs on the new data.
    Timer()->RemoveCallback(this);
    const uint32_t uiVersion = ReadAndCheckClassVersion(BLEND_CLASS_VERSION, BLEND_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    int32_t iDuration = 0;
    bool bCrossFade = false;
    // The stream is read in sequence, so the place of the blend fields before or after the
    // button's block has to follow the version.
    if (uiVersion >= 2)
    {
        CGUIButton::ReadFromStream();
        pReader->DeleteCommentTag("GUIBlendButton");
        iDuration = pReader->ReadInt("BlendDuration");
        bCrossFade = pReader->ReadBool("CrossFade");
        pReader->DeleteCommentTag("/GUIBlendButton");
    }
    else
    {
        iDuration = pReader->ReadInt("BlendDuration");
        bCrossFade = pReader->ReadBool("CrossFade");
        CGUIButton::ReadFromStream();
    }
    // The members change only after the button's block has been read too; a read that throws
    // leaves the old duration and cross-fade.
    m_uiBlendDuration = static_cast<Qo_UInt32>(iDuration);
    m_bCrossFade = bCrossFade;
    // The images may have changed: the next drawing starts afresh.
    m_PreviousImage = 0;
    m_CurrentImage = 0;
    m_fBlendTime = 0.0f;
}
