/*
 * Paints a slider from a background and a knob image chosen by state, on top of a base class that
 * supplies the orientation and the knob's rectangle. The images sit in one array whose index also
 * selects the stream tag, so drawing, writing and reading share one order. Whenever the set is
 * replaced, by SetImages or by a read, the knob size is taken again from the normal knob image.
 * DoDraw paints the background, shifts the knob rectangle to absolute coordinates, stores it and
 * paints the knob over the track.
 */
#include "CGUISlider.h"

#include "CGUIComponentRegistry.h"
#include "CGUIProperties.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"
#include "StandardImageID.h"

namespace
{
// The version that WriteToStream puts in the header. A change to the written layout needs a higher
// number here and a matching case in ReadFromStream, which tells the layouts apart by number
// alone.
constexpr unsigned SLIDER_CLASS_VERSION = 4;
constexpr unsigned SLIDER_OLDEST_VERSION = 1;

// The stream tags of the images, in their order.
const char* const SLIDER_IMAGE_TAGS[5] = {"ImageIDBackground", "ImageIDKnobNormal", "ImageIDKnobHighlighted",
                                   "ImageIDKnobPressed", "ImageIDKnobGrayedOut"};
} // namespace

// --- construction ----------------------------------------------------------------------

CGUISlider::CGUISlider(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, int iValue, int iMinimum, int iMaximum, int iStepSize, int iBase,
                       int iOrientation, const ObjectHandle_t& objectID)
    : CGUISlider(pParent, CGUIRect(fX, fY, fX + fWidth, fY + fHeight), iValue, iMinimum, iMaximum, iStepSize, iBase,
                 iOrientation, objectID)
{
}

CGUISlider::CGUISlider(CGUICompositeObject* pParent, const CGUIRect& rect, int iValue, int iMinimum, int iMaximum,
                       int iStepSize, int iBase, int iOrientation, const ObjectHandle_t& objectID)
    : CGUIBaseSlider(pParent, rect, iValue, iMinimum, iMaximum, iStepSize, iBase, iOrientation, objectID)
{
    InitImages();
}

CGUISlider::CGUISlider() : CGUIBaseSlider()
{
    InitImages();
}

// Shared by the constructors. The margin and the stretch flag have no initializers in the class,
// so they must be set here before drawing or reading uses them. With the standard-images property
// off, SetImages is not called and the knob keeps the size the base class gave it.
void CGUISlider::InitImages()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUISlider");
    SetClassTagName(ClassTagName);
    m_fBackgroundMargin = 0.0f;
    m_bStretch = false;
    if (CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalPropertyBool(GUI_PROP_USE_STANDARD_IMAGES))
        SetImages(IMG_STDCTRL_SLD_BG, IMG_STDCTRL_SLD_KNOB_NORMAL, IMG_STDCTRL_SLD_KNOB_HIGHLIGHTED,
                  IMG_STDCTRL_SLD_KNOB_PRESSED, 0);
}

// The requested images free themselves.
CGUISlider::~CGUISlider() = default;

// --- images ----------------------------------------------------------------------------

void CGUISlider::SetKnobSizeToNormalImage()
{
    // The size comes from the held image, so callers must set the images first. The other knob
    // images do not affect the size; they are drawn into the same rectangle.
    const CGUIRequestedImage& knob = m_Images[IMAGE_KNOB_NORMAL];
    SetKnobHeight(static_cast<float>(knob.GetHeight()));
    SetKnobWidth(static_cast<float>(knob.GetWidth()));
}

void CGUISlider::SetImages(ImageResource_t background, ImageResource_t knobNormal, ImageResource_t knobHighlighted,
                           ImageResource_t knobPressed, ImageResource_t knobGrayedOut)
{
    m_Images[IMAGE_BACKGROUND].Set(background);
    m_Images[IMAGE_KNOB_NORMAL].Set(knobNormal);
    m_Images[IMAGE_KNOB_HIGHLIGHTED].Set(knobHighlighted);
    m_Images[IMAGE_KNOB_PRESSED].Set(knobPressed);
    m_Images[IMAGE_KNOB_GRAYED_OUT].Set(knobGrayedOut);
    SetKnobSizeToNormalImage();
}

void CGUISlider::GetImages(ImageResource_t& background, ImageResource_t& knobNormal, ImageResource_t& knobHighlighted,
                           ImageResource_t& knobPressed, ImageResource_t& knobGrayedOut) const
{
    background = m_Images[IMAGE_BACKGROUND].Get();
    knobNormal = m_Images[IMAGE_KNOB_NORMAL].Get();
    knobHighlighted = m_Images[IMAGE_KNOB_HIGHLIGHTED].Get();
    knobPressed = m_Images[IMAGE_KNOB_PRESSED].Get();
    knobGrayedOut = m_Images[IMAGE_KNOB_GRAYED_OUT].Get();
}

void CGUISlider::SetStretch(bool bStretch)
{
    // Setting the same value again causes no repaint.
    if (bStretch == m_bStretch)
        return;
    m_bStretch = bStretch;
    InvalidateArea();
}

// --- drawing ---------------------------------------------------------------------------

unsigned CGUISlider::KnobImageIndex(const CGUIObject& slider)
{
    // The order of the tests decides when several states hold at once: a slider that is focussed
    // and grayed out still gets the highlighted knob, index 2, because focus is tested first.
    if (slider.IsPressed())
        return IMAGE_KNOB_PRESSED;
    if (slider.IsHighlighted() || slider.IsFocussed())
        return IMAGE_KNOB_HIGHLIGHTED;
    if (slider.IsGrayedOut())
        return IMAGE_KNOB_GRAYED_OUT;
    return IMAGE_KNOB_NORMAL;
}

bool CGUISlider::DoDraw()
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    const float fW = GetCurrentWidth();
    const float fH = GetCurrentHeight();
    const float fMargin = m_fBackgroundMargin;
    const CGUIRequestedImage& background = m_Images[IMAGE_BACKGROUND];
    const float fImageW = static_cast<float>(background.GetWidth());
    // The image size matters only without stretch, where it centres the background across the
    // track: in a horizontal slider at y 100 with height 40, an image 10 high starts at 100 + 20 -
    // 5 = 115.
    const float fImageH = static_cast<float>(background.GetHeight());
    const int iOrientation = GetOrientation();
    if (iOrientation == HORIZONTAL)
    {
        // The margin shortens the track at both ends: at x 10 with width 200 and margin 5, the
        // background runs from 15 to 205.
        if (m_bStretch)
            pGfx->BlitImgNinePatch(background.Get(), CGUIRect(fX + fMargin, fY, fX + fW - fMargin, fY + fH),
                                   m_NinePatch, 255);
        else
            pGfx->BlitImgExt(background.Get(), fX + fMargin, fY + fH / 2 - fImageH / 2, fW - 2 * fMargin, fImageH,
                             true, 255);
    }
    else if (iOrientation == VERTICAL)
    {
        if (m_bStretch)
            pGfx->BlitImgNinePatch(background.Get(), CGUIRect(fX, fY, fX + fW, fY + fH), m_NinePatch, 255);
        else
            pGfx->BlitImgExt(background.Get(), fX + fW / 2 - fImageW / 2, fY + fMargin, fImageW, fH - 2 * fMargin,
                             true, 255);
    }
    else
    {
        // With any other orientation nothing is painted and the stored knob rectangle stays as it
        // was.
        return false;
    }

    CGUIRect knob = GetKnobRect();
    // The base class gives the rectangle relative to the slider, while the blits take absolute
    // positions: a knob from 30 to 50 in a slider at x 10 is painted from 40 to 60.
    knob.Move(fX, fY);
    // Stretched, the knob fills the slider across the track.
    if (m_bStretch && iOrientation == HORIZONTAL)
        knob = CGUIRect(knob.x1, fY, knob.x2, fY + fH);
    else if (m_bStretch)
        knob = CGUIRect(fX, knob.y1, fX + fW, knob.y2);
    // Stored after the stretch adjustment, so the kept rectangle is the one painted.
    StoreKnobRect(knob);
    pGfx->BlitImgNinePatch(m_Images[KnobImageIndex(*this)].Get(), knob, m_NinePatch, 255);
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUISlider::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_SLIDER, SLIDER_CLASS_VERSION);
    // The base block goes before the group tag, and the values that follow must keep the order in
    // which the branch for version 3 and later reads them.
    CGUIBaseSlider::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUISlider");
    for (unsigned i = 0; i < SLIDER_IMAGE_COUNT; ++i)
        pWriter->WriteImageID(m_Images[i].Get(), SLIDER_IMAGE_TAGS[i]);
    pWriter->WriteFloat(m_fBackgroundMargin, "BackgroundMargin");
    pWriter->WriteBool(m_bStretch, "Stretch");
    m_NinePatch.WriteToStream();
    pWriter->WriteCommentTag("/GUISlider");
    WriteClassFooter(bWriteClassID);
}

void CGUISlider::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(SLIDER_CLASS_VERSION, SLIDER_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    for (CGUIRequestedImage& image : m_Images)
        image.Release();

    // Zeros stand for no image, so the grayed-out knob ends up without one after a version 1 or 2
    // block.
    ImageResource_t ids[SLIDER_IMAGE_COUNT] = {};
    // The locals start from the current values, so whatever a version lacks stays unchanged: the
    // stretch flag before version 4 and the borders in version 1.
    float fMargin = m_fBackgroundMargin;
    bool bStretch = m_bStretch;
    CGUINinePatch ninePatch = m_NinePatch;
    if (uiVersion >= 3)
    {
        CGUIBaseSlider::ReadFromStream();
        pReader->DeleteCommentTag("GUISlider");
        for (unsigned i = 0; i < SLIDER_IMAGE_COUNT; ++i)
            ids[i] = pReader->ReadImageID(SLIDER_IMAGE_TAGS[i]);
        fMargin = pReader->ReadFloat("BackgroundMargin");
        // The flag sits between the margin and the borders, so reading it from a version 3 block
        // would put the reader out of step.
        if (uiVersion >= 4)
            bStretch = pReader->ReadBool("Stretch");
        ninePatch.ReadFromStream();
        pReader->DeleteCommentTag("/GUISlider");
    }
    else
    {
        // Versions 1 and 2 carry the slider's own values first and have no
        // grayed-out knob.
        for (unsigned i = IMAGE_BACKGROUND; i <= IMAGE_KNOB_PRESSED; ++i)
            ids[i] = pReader->ReadImageID(SLIDER_IMAGE_TAGS[i]);
        fMargin = pReader->ReadFloat("BackgroundMargin");
        if (uiVersion == 2)
            ninePatch.ReadFromStream();
        CGUIBaseSlider::ReadFromStream();
    }

    m_fBackgroundMargin = fMargin;
    m_bStretch = bStretch;
    m_NinePatch = ninePatch;
    for (unsigned i = 0; i < SLIDER_IMAGE_COUNT; ++i)
        m_Images[i].Set(ids[i]);
    // Has to follow the loop above, since the size is that of the newly set normal knob. It also
    // replaces any knob size the base block brought along.
    SetKnobSizeToNormalImage();
}
