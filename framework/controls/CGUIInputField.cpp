/*
 * Puts a nine-patch frame, chosen by the field's state, behind a text input whose editing comes
 * from the base class. Construction sets default borders and, if a global property asks for it,
 * the standard images together with matching edit margins. DoDraw maps highlight, focus and grayed
 * out state to one of four image slots and draws the frame only. The slot order also fixes the
 * order of the images in the stream, while the older layout is sorted into the slots by name.
 */
#include "CGUIInputField.h"

#include "CGUIComponentRegistry.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIProperties.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"
#include "StandardImageID.h"

namespace
{
constexpr unsigned INPUTFIELD_CLASS_VERSION = 4;
// Anything below version 4 is read in the layout of version 3.
constexpr unsigned INPUTFIELD_OLDEST_VERSION = 3;
constexpr Qo_UInt32 INPUT_FIELD_DEFAULT_BORDER = 10;
// The edit's margins inside the standard frame images.
constexpr float STANDARD_EDIT_MARGIN = 10.0f;

// The stream tags of the frame images, in the order of their slots.
const char* const INPUT_FIELD_IMAGE_TAGS[4] = {"ImageIDNormal", "ImageIDHighlighted", "ImageIDGrayedOut",
                                               "ImageIDFocussed"};
} // namespace

CGUIInputField::CGUIInputField(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                               const float& fHeight, const Qo_String& text, int iAcceptedCharSet,
                               const ObjectHandle_t& objectID)
    : CGUIBaseInputField(pParent, fX, fY, fWidth, fHeight, text, iAcceptedCharSet, objectID)
{
    InitImages();
}

CGUIInputField::CGUIInputField(CGUICompositeObject* pParent, const CGUIRect& rect, const Qo_String& text,
                               int iAcceptedCharSet, const ObjectHandle_t& objectID)
    : CGUIBaseInputField(pParent, rect, text, iAcceptedCharSet, objectID)
{
    InitImages();
}

CGUIInputField::CGUIInputField() : CGUIBaseInputField()
{
    InitImages();
}

// Shared by the constructors and run in their bodies, because SetEditMargins needs the base part
// to be complete.
void CGUIInputField::InitImages()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIInputField");
    SetClassTagName(ClassTagName);
    // The borders are set even if no standard images are used, so images set later through
    // SetImages have borders to work with.
    m_NinePatch = CGUINinePatch(INPUT_FIELD_DEFAULT_BORDER, INPUT_FIELD_DEFAULT_BORDER, INPUT_FIELD_DEFAULT_BORDER,
                                INPUT_FIELD_DEFAULT_BORDER);
    // Without the property the image slots are not filled here and the edit margins stay as the
    // base class set them.
    if (!CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalPropertyBool(GUI_PROP_USE_STANDARD_IMAGES))
        return;
    SetImages(IMG_STDCTRL_INPUTFIELD_STANDARD, IMG_STDCTRL_INPUTFIELD_HIGHLIGHTED, IMG_STDCTRL_INPUTFIELD_FOCUSSED,
              IMG_STDCTRL_INPUTFIELD_GRAYEDOUT);
    // The margin is 10, the same as the frame's borders, which keeps the edit within the middle
    // part of the frame.
    SetEditMargins(STANDARD_EDIT_MARGIN);
}

void CGUIInputField::SetImages(ImageResource_t normal, ImageResource_t highlighted, ImageResource_t focussed,
                               ImageResource_t grayedOut)
{
    // Focussed comes before grayed out in the parameters but after it in the slots, so the slots
    // are addressed by name.
    m_Images[IMAGE_NORMAL].Set(normal);
    m_Images[IMAGE_HIGHLIGHTED].Set(highlighted);
    m_Images[IMAGE_FOCUSSED].Set(focussed);
    m_Images[IMAGE_GRAYED_OUT].Set(grayedOut);
}

void CGUIInputField::GetImages(ImageResource_t& normal, ImageResource_t& highlighted, ImageResource_t& focussed,
                               ImageResource_t& grayedOut) const
{
    normal = m_Images[IMAGE_NORMAL].Get();
    highlighted = m_Images[IMAGE_HIGHLIGHTED].Get();
    focussed = m_Images[IMAGE_FOCUSSED].Get();
    grayedOut = m_Images[IMAGE_GRAYED_OUT].Get();
}

void CGUIInputField::SetSelectionColor(Qo_UInt32 uiColor)
{
    // Without an edit the colour is dropped; it is not kept for an edit created later.
    if (GetEdit() != nullptr)
        GetEdit()->GetEditableText()->SetSelectionColor(uiColor);
}

bool CGUIInputField::DoDraw()
{
    // Tells whether the edit itself has the focus, which is asked separately from the field's own
    // focus below.
    const bool bEditing = GetEdit() != nullptr && GetEdit()->IsFocussed();
    unsigned uiImage = IMAGE_NORMAL;
    // The first match wins: highlighted, then focussed, then grayed out. While the edit has the
    // focus the highlight is passed over, so moving the pointer over a field during typing does
    // not replace the focussed frame. A focussed field whose edit lacks the focus does show the
    // highlight.
    if (IsHighlighted() && !bEditing)
        uiImage = IMAGE_HIGHLIGHTED;
    else if (IsFocussed())
        uiImage = IMAGE_FOCUSSED;
    else if (IsGrayedOut())
        uiImage = IMAGE_GRAYED_OUT;
    const ImageResource_t id = m_Images[uiImage].Get();
    // An empty slot draws no frame at all, not the normal one. The alpha is 255 for the same
    // reason as in CGUIImage::DoDraw: the back end already applies the object's own.
    if (id != 0)
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgNinePatch(id, GetCurrentAbsRect(), m_NinePatch, 255);
    return true;
}

void CGUIInputField::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_INPUTFIELD, INPUTFIELD_CLASS_VERSION);
    CGUIBaseInputField::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIInputField");
    // Slot order is stream order. The tag array has four entries, so a new slot needs a new tag,
    // and data written before would no longer match.
    for (unsigned i = 0; i < FRAME_IMAGE_COUNT; ++i)
        pWriter->WriteImageID(m_Images[i].Get(), INPUT_FIELD_IMAGE_TAGS[i]);
    m_NinePatch.WriteToStream();
    pWriter->WriteCommentTag("/GUIInputField");
    WriteClassFooter(bWriteClassID);
}

void CGUIInputField::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(INPUTFIELD_CLASS_VERSION, INPUTFIELD_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Drops the old frame images before reading; the slots are filled again once the whole block
    // is in.
    for (CGUIRequestedImage& image : m_Images)
        image.Release();
    ImageResource_t ids[FRAME_IMAGE_COUNT] = {};
    // Both layouts carry borders, so this copy is handed to the reader in either branch and
    // replaces the member afterwards.
    CGUINinePatch ninePatch = m_NinePatch;
    if (uiVersion >= 4)
    {
        CGUIBaseInputField::ReadFromStream();
        pReader->DeleteCommentTag("GUIInputField");
        for (unsigned i = 0; i < FRAME_IMAGE_COUNT; ++i)
            ids[i] = pReader->ReadImageID(INPUT_FIELD_IMAGE_TAGS[i]);
        ninePatch.ReadFromStream();
        pReader->DeleteCommentTag("/GUIInputField");
    }
    else
    {
        // Version 3 names the normal image differently and comes first.
        ids[IMAGE_NORMAL] = pReader->ReadImageID("ImageIDStandard");
        // The calls follow the order in the stream, with focussed second and highlighted last, and
        // must not be rearranged to match the slots.
        ids[IMAGE_FOCUSSED] = pReader->ReadImageID("ImageIDFocussed");
        ids[IMAGE_GRAYED_OUT] = pReader->ReadImageID("ImageIDGrayedOut");
        ids[IMAGE_HIGHLIGHTED] = pReader->ReadImageID("ImageIDHighlighted");
        ninePatch.ReadFromStream();
        // The base block comes last in version 3 but first in version 4.
        CGUIBaseInputField::ReadFromStream();
    }
    // Set after the base class has read its part in both layouts, so the borders and images from
    // the stream are what remains.
    m_NinePatch = ninePatch;
    for (unsigned i = 0; i < FRAME_IMAGE_COUNT; ++i)
        m_Images[i].Set(ids[i]);
}
