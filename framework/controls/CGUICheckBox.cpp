#include "CGUICheckBox.h"

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned CHECK_BOX_CLASS_VERSION = 3;

const char* const IMAGE_TAGS[] = {
    "SelectedImageIDNormal",       "SelectedImageIDHighlighted",    "SelectedImageIDPressed",
    "SelectedImageIDGrayedOut",    "SelectedImageIDFocussed",       "NotSelectedImageIDNormal",
    "NotSelectedImageIDHighlighted", "NotSelectedImageIDPressed",   "NotSelectedImageIDGrayedOut",
    "NotSelectedImageIDFocussed"};
} // namespace

CGUICheckBox::CGUICheckBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const bool& bSelected, const ObjectHandle_t& objectID)
    : CGUIBaseCheckBox(pParent, fX, fY, fWidth, fHeight, bSelected, objectID)
{
    m_TagName = Qo_String("GUICheckBox");
}

CGUICheckBox::CGUICheckBox(CGUICompositeObject* pParent, const CGUIRect& rect, const bool& bSelected,
                           const ObjectHandle_t& objectID)
    : CGUIBaseCheckBox(pParent, rect, bSelected, objectID)
{
    m_TagName = Qo_String("GUICheckBox");
}

CGUICheckBox::CGUICheckBox() : CGUIBaseCheckBox()
{
    m_TagName = Qo_String("GUICheckBox");
}

CGUICheckBox::~CGUICheckBox() = default;

void CGUICheckBox::SetImages(ImageResource_t selectedFocussed, ImageResource_t selectedHighlighted,
                             ImageResource_t selectedPressed, ImageResource_t selectedNormal,
                             ImageResource_t selectedGrayedOut, ImageResource_t notSelectedFocussed,
                             ImageResource_t notSelectedHighlighted, ImageResource_t notSelectedPressed,
                             ImageResource_t notSelectedNormal, ImageResource_t notSelectedGrayedOut)
{
    const ImageResource_t ids[IMAGE_COUNT] = {selectedNormal,        selectedHighlighted,    selectedPressed,
                                              selectedGrayedOut,     selectedFocussed,       notSelectedNormal,
                                              notSelectedHighlighted, notSelectedPressed,    notSelectedGrayedOut,
                                              notSelectedFocussed};
    for (CGUIRequestedImage& image : m_Images)
        image.Release();
    for (unsigned i = 0; i < IMAGE_COUNT; ++i)
        m_Images[i].Set(ids[i]);
    InvalidateArea();
}

void CGUICheckBox::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_CHECKBOX, CHECK_BOX_CLASS_VERSION);
    CGUIBaseCheckBox::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUICheckBox");
    for (unsigned i = 0; i < IMAGE_COUNT; ++i)
        pWriter->WriteImageID(m_Images[i].Get(), IMAGE_TAGS[i]);
    m_NinePatch.WriteToStream();
    pWriter->WriteCommentTag("/GUICheckBox");
    WriteClassFooter(bWriteClassID);
}

void CGUICheckBox::ReadFromStream()
{
    ReadAndCheckClassVersion(CHECK_BOX_CLASS_VERSION, CHECK_BOX_CLASS_VERSION);
    for (CGUIRequestedImage& image : m_Images)
        image.Release();
    CGUIBaseCheckBox::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUICheckBox");
    ImageResource_t ids[IMAGE_COUNT] = {};
    for (unsigned i = 0; i < IMAGE_COUNT; ++i)
        ids[i] = pReader->ReadImageID(IMAGE_TAGS[i]);
    CGUINinePatch ninePatch;
    ninePatch.ReadFromStream();
    pReader->DeleteCommentTag("/GUICheckBox");
    m_NinePatch = ninePatch;
    for (unsigned i = 0; i < IMAGE_COUNT; ++i)
        m_Images[i].Set(ids[i]);
    InvalidateArea();
}
