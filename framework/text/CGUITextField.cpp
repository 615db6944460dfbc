/*
 * Draws a text label over a nine-patch background image, or leaves the drawing to the base field
 * when the image ID is 0. The image is held through m_BackgroundImage, whose Set and Release
 * manage the request, so the ID is changed only through them. Streaming puts the image and its
 * borders after the base field's block in version 2, while older streams have the image first and
 * no borders. Reading releases the old image at the start and requests the new one at the end.
 */
#include "CGUITextField.h"

#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned TEXTFIELD_CLASS_VERSION = 2;
constexpr unsigned TEXTFIELD_OLDEST_VERSION = 0;
// The background image covers the field fully opaque; the object's own
// alpha comes in through the back end's alpha factor.
constexpr Qo_UByte TEXT_FIELD_OPAQUE = 255;
} // namespace

CGUITextField::CGUITextField(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                             const float& fHeight, const Qo_String& text, ImageResource_t backgroundImage,
                             const ObjectHandle_t& objectID)
    : CGUIBaseTextField(pParent, fX, fY, fWidth, fHeight, text, false, 0, objectID)
{
    Init(backgroundImage);
}

CGUITextField::CGUITextField(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                             const float& fHeight, int iTextID, ImageResource_t backgroundImage,
                             const ObjectHandle_t& objectID)
    : CGUIBaseTextField(pParent, fX, fY, fWidth, fHeight, iTextID, false, 0, objectID)
{
    Init(backgroundImage);
}

CGUITextField::CGUITextField(CGUICompositeObject* pParent, const CGUIRect& rect, const Qo_String& text,
                             ImageResource_t backgroundImage, const ObjectHandle_t& objectID)
    : CGUIBaseTextField(pParent, rect, text, false, 0, objectID)
{
    Init(backgroundImage);
}

CGUITextField::CGUITextField() : CGUIBaseTextField()
{
    Init(0);
}

void CGUITextField::Init(ImageResource_t backgroundImage)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUITextField");
    SetClassTagName(ClassTagName);
    // An ID of 0, as the streaming constructor passes, stands for no image; DoDraw tests for it.
    m_BackgroundImage.Set(backgroundImage);
}

CGUITextField& CGUITextField::operator=(const CGUITextField& other)
{
    if (this == &other)
        return *this;
    CGUIBaseTextField::operator=(other);
    // Set from the plain ID, so that this field makes a request of its own instead of sharing the
    // other's.
    m_BackgroundImage.Set(other.m_BackgroundImage.Get());
    m_NinePatch = other.m_NinePatch;
    return *this;
}

void CGUITextField::SetBackgroundImage(ImageResource_t image)
{
    // The same image needs neither a new request nor a repaint.
    if (image == m_BackgroundImage.Get())
        return;
    m_BackgroundImage.Set(image);
    InvalidateArea();
}

bool CGUITextField::DoDraw()
{
    const ImageResource_t image = m_BackgroundImage.Get();
    if (image == 0)
        return CGUIBaseTextField::DoDraw();
    // The base drawing is bypassed here, as it would bring in the background colour, so the label
    // has to be drawn separately afterwards, on top of the image.
    CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgNinePatch(image, GetCurrentAbsRect(), m_NinePatch,
                                                                          TEXT_FIELD_OPAQUE);
    // A field made by the streaming constructor has no label until one is read.
    if (GetLabel() != nullptr)
        GetLabel()->DoDraw();
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUITextField::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_TEXTFIELD, TEXTFIELD_CLASS_VERSION);
    // The class ID belongs to the header written above, so the base block is told to leave it out.
    CGUIBaseTextField::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUITextField");
    // Image first, then borders: ReadFromStream relies on this order.
    pWriter->WriteImageID(m_BackgroundImage.Get(), "BackgroundImage");
    m_NinePatch.WriteToStream();
    pWriter->WriteCommentTag("/GUITextField");
    WriteClassFooter(bWriteClassID);
}

void CGUITextField::ReadFromStream()
{
    // Given back before the version check, so that a refused stream leaves
    // the field holding nothing it could free twice.
    m_BackgroundImage.Release();
    const uint32_t uiVersion = ReadAndCheckClassVersion(TEXTFIELD_CLASS_VERSION, TEXTFIELD_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    ImageResource_t image = 0;
    // Starts from the present borders, because a stream older than version 2 has none: reading
    // version 1 changes the image and the base values but keeps these borders.
    CGUINinePatch ninePatch = m_NinePatch;
    if (uiVersion >= 2)
    {
        CGUIBaseTextField::ReadFromStream();
        pReader->DeleteCommentTag("GUITextField");
        image = pReader->ReadImageID("BackgroundImage");
        ninePatch.ReadFromStream();
        pReader->DeleteCommentTag("/GUITextField");
    }
    else
    {
        // Older streams have the image ID ahead of the base block, without comment tags, so the
        // two reads are swapped.
        image = pReader->ReadImageID("BackgroundImage");
        CGUIBaseTextField::ReadFromStream();
    }
    m_NinePatch = ninePatch;
    // Up to here the ID was a mere number; the request is made only now, when nothing is left to
    // read.
    m_BackgroundImage.Set(image);
}
