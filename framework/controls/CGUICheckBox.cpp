/*
 * Joins a check box to a set of ten images, five for the selected and five for the unselected
 * state. The constructors go through InitImages, which names the class and may load the standard
 * images; from then on m_Images is the one place that holds the pictures. Drawing passes this set
 * to the base class, and streaming passes the set the tag tables below.
 */
#include "CGUICheckBox.h"

#include "CGUIComponentRegistry.h"
#include "CGUIProperties.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"
#include "StandardImageID.h"

namespace
{
constexpr unsigned CHECKBOX_CLASS_VERSION = 3;

// One tag per image slot, the five selected states first, so length and order are tied to
// CGUISelectableImages.
const char* const CHECK_BOX_IMAGE_TAGS[CGUISelectableImages::SLOT_COUNT] = {
    "SelectedImageIDNormal",         "SelectedImageIDHighlighted", "SelectedImageIDPressed",
    "SelectedImageIDGrayedOut",      "SelectedImageIDFocussed",    "NotSelectedImageIDNormal",
    "NotSelectedImageIDHighlighted", "NotSelectedImageIDPressed",  "NotSelectedImageIDGrayedOut",
    "NotSelectedImageIDFocussed"};
// The same ten tags in the order of the SetImages parameters: focussed, highlighted, pressed,
// normal, grayed out. Both tables are handed over together with the version when a stream is read.
const char* const CHECK_BOX_OLD_IMAGE_TAGS[CGUISelectableImages::SLOT_COUNT] = {
    "SelectedImageIDFocussed",       "SelectedImageIDHighlighted", "SelectedImageIDPressed",
    "SelectedImageIDNormal",         "SelectedImageIDGrayedOut",   "NotSelectedImageIDFocussed",
    "NotSelectedImageIDHighlighted", "NotSelectedImageIDPressed",  "NotSelectedImageIDNormal",
    "NotSelectedImageIDGrayedOut"};
const CGUISelectableImages::StreamTags_t CHECK_BOX_STREAM_TAGS = {"GUICheckBox", "/GUICheckBox", CHECK_BOX_IMAGE_TAGS,
                                                                  CHECK_BOX_OLD_IMAGE_TAGS};
} // namespace

CGUICheckBox::CGUICheckBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, bool bSelected, const ObjectHandle_t& objectID)
    : CGUIBaseCheckBox(pParent, fX, fY, fWidth, fHeight, bSelected, objectID)
{
    InitImages();
}

CGUICheckBox::CGUICheckBox(CGUICompositeObject* pParent, const CGUIRect& rect, bool bSelected,
                           const ObjectHandle_t& objectID)
    : CGUIBaseCheckBox(pParent, rect, bSelected, objectID)
{
    InitImages();
}

CGUICheckBox::CGUICheckBox() : CGUIBaseCheckBox()
{
    InitImages();
}

void CGUICheckBox::InitImages()
{
    // With the property off no image is set here; the images then have to come from SetImages or a
    // stream.
    static const Qo_String& ClassTagName = MakeClassTagName("GUICheckBox");
    SetClassTagName(ClassTagName);
    if (CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalPropertyBool(GUI_PROP_USE_STANDARD_IMAGES))
        SetStandardImages();
}

void CGUICheckBox::SetImages(ImageResource_t selectedFocussed, ImageResource_t selectedHighlighted,
                             ImageResource_t selectedPressed, ImageResource_t selectedNormal,
                             ImageResource_t selectedGrayedOut, ImageResource_t notSelectedFocussed,
                             ImageResource_t notSelectedHighlighted, ImageResource_t notSelectedPressed,
                             ImageResource_t notSelectedNormal, ImageResource_t notSelectedGrayedOut)
{
    // Ten arguments of one type: a swapped pair compiles and shows the wrong picture. The order
    // begins with focussed, not with normal as in CGUIButton::SetImages.
    m_Images.SetInSetterOrder(selectedFocussed, selectedHighlighted, selectedPressed, selectedNormal, selectedGrayedOut,
                              notSelectedFocussed, notSelectedHighlighted, notSelectedPressed, notSelectedNormal,
                              notSelectedGrayedOut);
}

void CGUICheckBox::SetStandardImages()
{
    // Changes the images alone; unlike CGUIButton::SetStandardImages, it sets no nine-patch
    // borders.
    SetImages(IMG_STDCTRL_CHECKBOX_SELECTED_FOCUSSED, IMG_STDCTRL_CHECKBOX_SELECTED_HIGHLIGHTED,
              IMG_STDCTRL_CHECKBOX_SELECTED_PRESSED, IMG_STDCTRL_CHECKBOX_SELECTED_NORMAL,
              IMG_STDCTRL_CHECKBOX_SELECTED_GRAYEDOUT, IMG_STDCTRL_CHECKBOX_NOTSELECTED_FOCUSSED,
              IMG_STDCTRL_CHECKBOX_NOTSELECTED_HIGHLIGHTED, IMG_STDCTRL_CHECKBOX_NOTSELECTED_PRESSED,
              IMG_STDCTRL_CHECKBOX_NOTSELECTED_NORMAL, IMG_STDCTRL_CHECKBOX_NOTSELECTED_GRAYEDOUT);
}

bool CGUICheckBox::DoDraw()
{
    DrawWithImages(m_Images);
    return true;
}

void CGUICheckBox::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_CHECKBOX, CHECKBOX_CLASS_VERSION);
    CGUIBaseCheckBox::WriteToStream(false);
    m_Images.WriteToStream(CHECK_BOX_STREAM_TAGS);
    WriteClassFooter(bWriteClassID);
}

void CGUICheckBox::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(CHECKBOX_CLASS_VERSION, 0);
    // The base part is passed as a callable, so that the image set, which also gets the version,
    // can run it at the point where the stream holds it.
    m_Images.ReadFromStream(uiVersion, CHECK_BOX_STREAM_TAGS, [this] { CGUIBaseCheckBox::ReadFromStream(); });
}
