/*
 * Draws a push button from one of five images, chosen by its state, and writes it to and reads it
 * from a stream. The constructors fill the images, the blit type and the manual rectangle; DoDraw
 * then asks CurrentStateImage for an index, paints that image in the way m_iBlitType says and puts
 * the label on top. SetImages resets the manual rectangle to the size of the normal image.
 * WriteToStream emits the newest layout, while ReadFromStream also takes the older ones, in which
 * fields are missing or stand in another order.
 */
#include "CGUIButton.h"

#include "CGUIComponentRegistry.h"
#include "CGUIImage.h"
#include "CGUIProperties.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"
#include "StandardImageID.h"

namespace
{
// WriteToStream stamps this number, and ReadFromStream accepts the range from
// BUTTON_OLDEST_VERSION up to it. A change to the written fields needs a higher number and a
// branch in the reader that keeps the former layout.
constexpr unsigned BUTTON_CLASS_VERSION = 4;
constexpr unsigned BUTTON_OLDEST_VERSION = 1;
// The borders that go with the standard images.
constexpr Qo_UInt32 STANDARD_BORDER = 5;

// The stream tags of the state images, in their order.
const char* const BUTTON_IMAGE_TAGS[5] = {"ImageIDNormal", "ImageIDHighlighted", "ImageIDPressed", "ImageIDGrayedOut",
                                   "ImageIDFocused"};
// Versions 1 and 2 name the normal image differently.
const char* const OLD_NORMAL_IMAGE_TAG = "ImageIDStandard";
} // namespace

// --- construction ----------------------------------------------------------------------

const Qo_String& CGUIButton::SharedClassTagName()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIButton");
    return ClassTagName;
}

CGUIButton::CGUIButton(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const Qo_String& label, NSmartPtr::SharedPtr<CGUICommand> pCommand,
                       const ObjectHandle_t& objectID)
    : CGUIBaseButton(pParent, fX, fY, fWidth, fHeight, label, pCommand, objectID)
{
    InitImages();
}

CGUIButton::CGUIButton(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, int iLabelTextID, NSmartPtr::SharedPtr<CGUICommand> pCommand,
                       const ObjectHandle_t& objectID)
    : CGUIBaseButton(pParent, fX, fY, fWidth, fHeight, iLabelTextID, pCommand, objectID)
{
    InitImages();
}

CGUIButton::CGUIButton(CGUICompositeObject* pParent, const CGUIRect& rect, const Qo_String& label,
                       NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID)
    : CGUIBaseButton(pParent, rect, label, pCommand, objectID)
{
    InitImages();
}

CGUIButton::CGUIButton(CGUICompositeObject* pParent, const float& fX, const float& fY,
                       NSmartPtr::SharedPtr<CGUICommand> pCommand, ImageResource_t normal, ImageResource_t pressed,
                       ImageResource_t highlighted, ImageResource_t grayedOut, ImageResource_t focused,
                       const ObjectHandle_t& objectID)
    : CGUIBaseButton(pParent, fX, fY, 0.0f, 0.0f, Qo_String(), pCommand, objectID)
{
    // InitImages is not used here, since it could put the standard images in place; the tag name
    // and the blit type are therefore set by hand.
    SetClassTagName(SharedClassTagName());
    SetImages(normal, pressed, highlighted, grayedOut, focused);
    // The base was built 0 by 0, and the size is known only once SetImages has set the normal
    // image. A normal image of 64 by 24 makes the button 64 by 24.
    SetWidth(static_cast<float>(m_Images[IMAGE_NORMAL].GetWidth()));
    SetHeight(static_cast<float>(m_Images[IMAGE_NORMAL].GetHeight()));
    m_iBlitType = STRETCH;
}

CGUIButton::CGUIButton() : CGUIBaseButton()
{
    InitImages();
}

// Shared tail of the constructors without image arguments. m_iBlitType has no initialiser, so it
// must be set here, also for the streaming constructor: ReadFromStream falls back on it for
// versions below 4.
void CGUIButton::InitImages()
{
    SetClassTagName(SharedClassTagName());
    if (CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalPropertyBool(GUI_PROP_USE_STANDARD_IMAGES))
        SetStandardImages();
    m_iBlitType = STRETCH;
    // With the property on, SetImages has done this already; the call covers the other case, in
    // which SetImages did not run.
    SetManualLayoutToNormalImage();
}

// --- images ----------------------------------------------------------------------------

void CGUIButton::SetManualLayoutToNormalImage()
{
    // The corners are relative to the button, and DoDraw adds its position. An image of 40 by 20
    // gives (0, 0) to (40, 20).
    m_ManualLayout = CGUIRect(0.0f, 0.0f, static_cast<float>(m_Images[IMAGE_NORMAL].GetWidth()),
                              static_cast<float>(m_Images[IMAGE_NORMAL].GetHeight()));
}

void CGUIButton::SetImages(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                           ImageResource_t grayedOut, ImageResource_t focused)
{
    // The parameters run normal, pressed, highlighted, but the indices run normal, highlighted,
    // pressed. They share one type, so the compiler would not notice a swap.
    m_Images[IMAGE_NORMAL].Set(normal);
    m_Images[IMAGE_PRESSED].Set(pressed);
    m_Images[IMAGE_HIGHLIGHTED].Set(highlighted);
    m_Images[IMAGE_GRAYED_OUT].Set(grayedOut);
    m_Images[IMAGE_FOCUSED].Set(focused);
    SetManualLayoutToNormalImage();
}

void CGUIButton::GetImages(ImageResource_t& normal, ImageResource_t& pressed, ImageResource_t& highlighted,
                           ImageResource_t& grayedOut, ImageResource_t& focused) const
{
    normal = m_Images[IMAGE_NORMAL].Get();
    pressed = m_Images[IMAGE_PRESSED].Get();
    highlighted = m_Images[IMAGE_HIGHLIGHTED].Get();
    grayedOut = m_Images[IMAGE_GRAYED_OUT].Get();
    focused = m_Images[IMAGE_FOCUSED].Get();
}

void CGUIButton::SetStandardImages()
{
    SetImages(IMG_STDCTRL_IMGBTN_STANDARD, IMG_STDCTRL_IMGBTN_PRESSED, IMG_STDCTRL_IMGBTN_HIGHLIGHTED,
              IMG_STDCTRL_IMGBTN_GRAYED_OUT, IMG_STDCTRL_IMGBTN_FOCUSED);
    // Replaces borders set earlier, so a caller's own borders have to be set after this call.
    m_NinePatch = CGUINinePatch(STANDARD_BORDER, STANDARD_BORDER, STANDARD_BORDER, STANDARD_BORDER);
}

// --- drawing ---------------------------------------------------------------------------

unsigned CGUIButton::CurrentStateImage() const
{
    // The first state that holds wins: a button both pressed and highlighted shows the pressed
    // image, and focus shows only when none of the three states before it applies.
    if (IsPressed())
        return IMAGE_PRESSED;
    if (IsHighlighted())
        return IMAGE_HIGHLIGHTED;
    if (IsGrayedOut())
        return IMAGE_GRAYED_OUT;
    if (IsFocussed())
        return IMAGE_FOCUSED;
    return IMAGE_NORMAL;
}

bool CGUIButton::DoDraw()
{
    // No fallback to the normal image: a state without image shows none.
    const CGUIRequestedImage& image = m_Images[CurrentStateImage()];
    const ImageResource_t id = image.Get();
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    const float fW = GetCurrentWidth();
    const float fH = GetCurrentHeight();
    switch (m_iBlitType)
    {
    case CENTER:
        // Half of the spare space goes to each side: at x 10, a width of 100 and an image 40 wide
        // give 10 + 60 / 2 = 40. An image wider than the button gets a negative offset and sticks
        // out equally on both sides.
        pGfx->BlitImgExt(id, fX + (fW - static_cast<float>(image.GetWidth())) / 2,
                         fY + (fH - static_cast<float>(image.GetHeight())) / 2);
        break;
    case MANUAL_LAYOUT:
    {
        // Moves a copy, because m_ManualLayout stays relative to the button; moving the member
        // would shift it further with each paint.
        CGUIRect target = m_ManualLayout;
        target.Move(fX, fY);
        pGfx->BlitImgNinePatch(id, target, m_NinePatch, 255);
        break;
    }
    case STRETCH:
        pGfx->BlitImgNinePatch(id, CGUIRect(fX, fY, fX + fW, fY + fH), m_NinePatch, 255);
        break;
    case TILED:
        CGUIImage::DrawTiled(id, CGUIRect(fX, fY, fX + fW, fY + fH));
        break;
    // SetButtonBlitType and the stream take any int. A value outside the four draws no image, but
    // the label still follows.
    default:
        break;
    }
    DrawLabel();
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIButton::WriteToStream(const bool& bWriteClassID)
{
    // Fields and order form version 4 and must match its branch in ReadFromStream. The base gets
    // false, because the class header for this object is written here.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_BUTTON, BUTTON_CLASS_VERSION);
    CGUIBaseButton::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIButton");
    for (unsigned i = 0; i < STATE_IMAGE_COUNT; ++i)
        pWriter->WriteImageID(m_Images[i].Get(), BUTTON_IMAGE_TAGS[i]);
    m_NinePatch.WriteToStream();
    pWriter->WriteInt(m_iBlitType, "ButtonBlitType");
    pWriter->WriteCommentTag("ManualLayout");
    pWriter->WriteFloat(m_ManualLayout.x1, "X");
    pWriter->WriteFloat(m_ManualLayout.y1, "Y");
    // The size is stored, not the far corner: x1 5 and x2 45 give a Width of 40, and the reader
    // adds X again.
    pWriter->WriteFloat(m_ManualLayout.x2 - m_ManualLayout.x1, "Width");
    pWriter->WriteFloat(m_ManualLayout.y2 - m_ManualLayout.y1, "Height");
    pWriter->WriteCommentTag("/ManualLayout");
    pWriter->WriteCommentTag("/GUIButton");
    WriteClassFooter(bWriteClassID);
}

void CGUIButton::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(BUTTON_CLASS_VERSION, BUTTON_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    for (CGUIRequestedImage& image : m_Images)
        image.Release();

    ImageResource_t ids[STATE_IMAGE_COUNT] = {};
    // The present values stand in for what an older stream lacks: version 1 has no borders, and
    // versions below 4 have neither blit type nor rectangle. The members take over these locals
    // after the last read.
    CGUINinePatch ninePatch = m_NinePatch;
    int iBlitType = m_iBlitType;
    CGUIRect manualLayout = m_ManualLayout;
    // Serves both layouts, as just the tag of the normal image differs. The loop starts at 1
    // because index 0 is read before it.
    const auto readImages = [&](const char* pNormalTag) {
        ids[IMAGE_NORMAL] = pReader->ReadImageID(pNormalTag);
        for (unsigned i = IMAGE_HIGHLIGHTED; i < STATE_IMAGE_COUNT; ++i)
            ids[i] = pReader->ReadImageID(BUTTON_IMAGE_TAGS[i]);
    };
    if (uiVersion >= 3)
    {
        // From version 3 on the base part comes first, in the order WriteToStream uses.
        CGUIBaseButton::ReadFromStream();
        pReader->DeleteCommentTag("GUIButton");
        readImages(BUTTON_IMAGE_TAGS[IMAGE_NORMAL]);
        ninePatch.ReadFromStream();
        if (uiVersion >= 4)
        {
            iBlitType = pReader->ReadInt("ButtonBlitType");
            pReader->DeleteCommentTag("ManualLayout");
            const float fX = pReader->ReadFloat("X");
            const float fY = pReader->ReadFloat("Y");
            const float fWidth = pReader->ReadFloat("Width");
            const float fHeight = pReader->ReadFloat("Height");
            pReader->DeleteCommentTag("/ManualLayout");
            manualLayout = CGUIRect(fX, fY, fX + fWidth, fY + fHeight);
        }
        pReader->DeleteCommentTag("/GUIButton");
    }
    else
    {
        // Versions 1 and 2 carry the button's own values first.
        readImages(OLD_NORMAL_IMAGE_TAG);
        if (uiVersion == 2)
            ninePatch.ReadFromStream();
        CGUIBaseButton::ReadFromStream();
    }

    m_NinePatch = ninePatch;
    m_iBlitType = iBlitType;
    m_ManualLayout = manualLayout;
    // Set one by one and not through SetImages, which would overwrite the rectangle just restored
    // with the size of the normal image.
    for (unsigned i = 0; i < STATE_IMAGE_COUNT; ++i)
        m_Images[i].Set(ids[i]);
}
