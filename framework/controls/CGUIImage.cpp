/*
 * Shows one image in a rectangle, centred, stretched as a nine-patch or repeated as tiles. The
 * constructors and the reader settle the image, the blit type and the borders; DoDraw picks the
 * matching blit from them each time it runs. The tiling loop is static and takes image and area as
 * arguments, so it needs no CGUIImage object. Four stream versions are understood, and the older
 * ones are translated into today's blit type and borders while reading.
 */
#include "CGUIImage.h"

#include "CGUIComponentRegistry.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned IMAGE_CLASS_VERSION = 4;
constexpr unsigned IMAGE_OLDEST_VERSION = 1;

} // namespace

CGUIImage::CGUIImage(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, ImageResource_t image, bool bStretch, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    Init(image, bStretch ? STRETCH : CENTER);
}

CGUIImage::CGUIImage(CGUICompositeObject* pParent, const float& fX, const float& fY, ImageResource_t image,
                     const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, 0.0f, 0.0f, objectID)
{
    // The size is known only after Init has requested the image, which is why the base starts at 0
    // by 0 and gets width and height afterwards.
    Init(image, STRETCH);
    CGUIObject::SetWidth(static_cast<float>(m_Image.GetWidth()));
    CGUIObject::SetHeight(static_cast<float>(m_Image.GetHeight()));
}

CGUIImage::CGUIImage(CGUICompositeObject* pParent, const CGUIRect& rect, ImageResource_t image, bool bStretch,
                     const ObjectHandle_t& objectID)
    : CGUIObject(pParent, rect, objectID)
{
    Init(image, bStretch ? STRETCH : CENTER);
}

CGUIImage::CGUIImage() : CGUIObject()
{
    Init(0, STRETCH);
}

void CGUIImage::Init(ImageResource_t image, int iBlitType)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIImage");
    SetClassTagName(ClassTagName);
    // Together with IsInteractive returning false, this keeps the control passive.
    m_bFocussable = false;
    m_iBlitType = iBlitType;
    m_Image.Set(image);
}

bool CGUIImage::IsInteractive()
{
    return false;
}

void CGUIImage::SetImage(ImageResource_t image, bool bResize)
{
    // The same image returns before the resize step, so a call with bResize leaves the size alone
    // unless the image changes.
    if (image == m_Image.Get())
        return;
    // The new image must be set before the size is read, else the control would take the old
    // image's size.
    m_Image.Set(image);
    if (bResize)
    {
        SetWidth(static_cast<float>(m_Image.GetWidth()));
        SetHeight(static_cast<float>(m_Image.GetHeight()));
    }
}

// --- drawing ---------------------------------------------------------------------------

void CGUIImage::DrawTiled(const ImageResource_t& id, const CGUIRect& area)
{
    CGfxWrap* pGfx = Gfx();
    const float fTileWidth = static_cast<float>(pGfx->GetImgWidth(id));
    const float fTileHeight = static_cast<float>(pGfx->GetImgHeight(id));
    // A tile without extent would never advance the position, and the loops below would not end.
    if (fTileWidth <= 0.0f || fTileHeight <= 0.0f)
        return;
    // The tiles are counted rather than the positions summed up: far from
    // the origin a float sum stops growing and the loop would not end.
    for (Qo_UInt32 uiRow = 0;; ++uiRow)
    {
        const float fY = area.y1 + static_cast<float>(uiRow) * fTileHeight;
        // Written as a negated comparison so that a NaN coordinate, for which every comparison is
        // false, also ends the loop.
        if (!(fY < area.y2))
            break;
        for (Qo_UInt32 uiColumn = 0;; ++uiColumn)
        {
            // For an area from 10 to 110 and tiles 40 wide, the columns start at 10, 50 and 90;
            // the next, 130, is past the edge. The last tile is blitted whole and reaches 130,
            // since nothing is cut here.
            const float fX = area.x1 + static_cast<float>(uiColumn) * fTileWidth;
            if (!(fX < area.x2))
                break;
            pGfx->BlitImgExt(id, fX, fY);
        }
    }
}

bool CGUIImage::DoDraw()
{
    const ImageResource_t id = m_Image.Get();
    CGfxWrap* pGfx = Gfx();
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    const float fW = GetCurrentWidth();
    const float fH = GetCurrentHeight();
    // Painting has multiplied the object's alpha into the back end's
    // current alpha, which every blit applies: the blits get 255, else the
    // object's alpha would count twice.
    switch (m_iBlitType)
    {
    case CENTER:
    {
        const float fImageWidth = static_cast<float>(m_Image.GetWidth());
        const float fImageHeight = static_cast<float>(m_Image.GetHeight());
        // Half the difference goes to each side. In a control 100 wide, an image 60 wide starts 20
        // to the right of the edge; one 140 wide starts 20 to the left and sticks out equally on
        // both sides.
        const float fLeft = fX + (fW - fImageWidth) / 2;
        const float fTop = fY + (fH - fImageHeight) / 2;
        pGfx->BlitImgExt(id, fLeft, fTop);
        break;
    }
    case STRETCH:
        // The borders are used by this blit type alone; the other two ignore them.
        pGfx->BlitImgNinePatch(id, CGUIRect(fX, fY, fX + fW, fY + fH), m_NinePatch, 255);
        break;
    case TILED:
        DrawTiled(id, CGUIRect(fX, fY, fX + fW, fY + fH));
        break;
    // SetBlitType and the stream accept any integer; a value outside the enum draws nothing.
    default:
        break;
    }
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIImage::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_IMAGE, IMAGE_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIImage");
    pWriter->WriteImageID(m_Image.Get(), "ImageID");
    pWriter->WriteInt(m_iBlitType, "BlitType");
    m_NinePatch.WriteToStream();
    pWriter->WriteCommentTag("/GUIImage");
    WriteClassFooter(bWriteClassID);
}

void CGUIImage::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(IMAGE_CLASS_VERSION, IMAGE_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The old image is given up first; the new one is requested as the last step, when all values
    // are known.
    m_Image.Release();

    ImageResource_t image = 0;
    int iBlitType = m_iBlitType;
    // Starts from the current borders, which versions 1 and 2 leave in place because they carry
    // none.
    CGUINinePatch ninePatch = m_NinePatch;
    bool bHasAlpha = false;
    Qo_UByte ubAlpha = 255;
    if (uiVersion >= 3)
    {
        CGUIObject::ReadFromStream();
        pReader->DeleteCommentTag("GUIImage");
        image = pReader->ReadImageID("ImageID");
        if (uiVersion >= 4)
        {
            iBlitType = pReader->ReadInt("BlitType");
            ninePatch.ReadFromStream();
        }
        else
        {
            // Version 3 stores only a flag, which maps to two of the three blit types. It has no
            // borders either, so they are reset to the default.
            iBlitType = pReader->ReadBool("StretchBlit") ? STRETCH : CENTER;
            ninePatch = CGUINinePatch();
        }
        pReader->DeleteCommentTag("/GUIImage");
    }
    else
    {
        // Versions 1 and 2 carry their values before the object block.
        image = pReader->ReadImageID("ImageID");
        iBlitType = pReader->ReadBool("StretchBlit") ? STRETCH : CENTER;
        // Only version 1 has an alpha of its own in this block.
        if (uiVersion == 1)
        {
            ubAlpha = pReader->ReadUByte("Alpha");
            bHasAlpha = true;
        }
        CGUIObject::ReadFromStream();
    }

    m_iBlitType = iBlitType;
    m_NinePatch = ninePatch;
    // Applied after the object block has been read, so that reading the base cannot overwrite the
    // alpha from version 1.
    if (bHasAlpha)
        SetAlpha(ubAlpha);
    m_Image.Set(image);
}
