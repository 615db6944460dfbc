/*
 * Draws a radio button from ten images, five for the selected and five for the unselected state,
 * and streams them along with the base class's fields. All ten live in one m_Images member, which
 * SetImages fills, DoDraw hands to the base class for drawing and the two stream methods save and
 * load. A button built in code may get the standard images at once, while one built for streaming
 * gets its images from ReadFromStream.
 */
#include "CGUIRadioButton.h"

#include "CGUIComponentRegistry.h"
#include "CGUIProperties.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"
#include "StandardImageID.h"

namespace
{
constexpr unsigned RADIOBUTTON_CLASS_VERSION = 3;

// Each half runs normal, highlighted, pressed, grayed out, focussed. The old table below starts
// with focussed and has normal fourth, so the same index means a different state in the two
// tables.
const char* const RADIO_BUTTON_IMAGE_TAGS[CGUISelectableImages::SLOT_COUNT] = {
    "SelectedIDNormal",       "SelectedIDHighlighted", "SelectedIDPressed",        "SelectedIDGrayedOut",
    "SelectedIDFocussed",     "NotSelectedIDNormal",   "NotSelectedIDHighlighted", "NotSelectedIDPressed",
    "NotSelectedIDGrayedOut", "NotSelectedIDFocussed"};
// The old form names the images like the standard images.
const char* const RADIO_BUTTON_OLD_IMAGE_TAGS[CGUISelectableImages::SLOT_COUNT] = {
    "IMG_STDCTRL_RB_SELECTED_FOCUSSED",       "IMG_STDCTRL_RB_SELECTED_HIGHLIGHTED",
    "IMG_STDCTRL_RB_SELECTED_PRESSED",        "IMG_STDCTRL_RB_SELECTED_NORMAL",
    "IMG_STDCTRL_RB_SELECTED_GRAYEDOUT",      "IMG_STDCTRL_RB_NOTSELECTED_FOCUSSED",
    "IMG_STDCTRL_RB_NOTSELECTED_HIGHLIGHTED", "IMG_STDCTRL_RB_NOTSELECTED_PRESSED",
    "IMG_STDCTRL_RB_NOTSELECTED_NORMAL",      "IMG_STDCTRL_RB_NOTSELECTED_GRAYEDOUT"};
const CGUISelectableImages::StreamTags_t RADIO_BUTTON_STREAM_TAGS = {
    "GUIRadioButton", "/GUIRadioButton", RADIO_BUTTON_IMAGE_TAGS, RADIO_BUTTON_OLD_IMAGE_TAGS};
} // namespace

const Qo_String& CGUIRadioButton::SharedClassTagName()
{
    // The name is made once, at the first call, and both constructors then share it.
    static const Qo_String& ClassTagName = MakeClassTagName("GUIRadioButton");
    return ClassTagName;
}

CGUIRadioButton::CGUIRadioButton(CGUIRadioButtonGroup* pGroup, const float& fX, const float& fY, const float& fWidth,
                                 const float& fHeight, bool bSelected, const ObjectHandle_t& objectID)
    : CGUIBaseRadioButton(pGroup, fX, fY, fWidth, fHeight, bSelected, objectID)
{
    SetClassTagName(SharedClassTagName());
    // The property is looked at only here, so changing it later does not alter a button that
    // exists already.
    if (CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalPropertyBool(GUI_PROP_USE_STANDARD_IMAGES))
        SetStandardImages();
}

CGUIRadioButton::CGUIRadioButton() : CGUIBaseRadioButton()
{
    SetClassTagName(SharedClassTagName());
}

void CGUIRadioButton::SetImages(ImageResource_t selectedFocussed, ImageResource_t selectedHighlighted,
                                ImageResource_t selectedPressed, ImageResource_t selectedNormal,
                                ImageResource_t selectedGrayedOut, ImageResource_t notSelectedFocussed,
                                ImageResource_t notSelectedHighlighted, ImageResource_t notSelectedPressed,
                                ImageResource_t notSelectedNormal, ImageResource_t notSelectedGrayedOut)
{
    // All ten parameters have the same type, so the compiler would not notice two swapped ones.
    // The order is focussed, highlighted, pressed, normal, grayed out, first selected and then not
    // selected.
    m_Images.SetInSetterOrder(selectedFocussed, selectedHighlighted, selectedPressed, selectedNormal, selectedGrayedOut,
                              notSelectedFocussed, notSelectedHighlighted, notSelectedPressed, notSelectedNormal,
                              notSelectedGrayedOut);
}

void CGUIRadioButton::SetStandardImages()
{
    SetImages(IMG_STDCTRL_RB_SELECTED_FOCUSSED, IMG_STDCTRL_RB_SELECTED_HIGHLIGHTED, IMG_STDCTRL_RB_SELECTED_PRESSED,
              IMG_STDCTRL_RB_SELECTED_NORMAL, IMG_STDCTRL_RB_SELECTED_GRAYEDOUT, IMG_STDCTRL_RB_NOTSELECTED_FOCUSSED,
              IMG_STDCTRL_RB_NOTSELECTED_HIGHLIGHTED, IMG_STDCTRL_RB_NOTSELECTED_PRESSED,
              IMG_STDCTRL_RB_NOTSELECTED_NORMAL, IMG_STDCTRL_RB_NOTSELECTED_GRAYEDOUT);
}

bool CGUIRadioButton::DoDraw()
{
    DrawWithImages(m_Images);
    return true;
}

void CGUIRadioButton::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_RADIOBUTTON, RADIOBUTTON_CLASS_VERSION);
    // The header above has dealt with the class ID already, so the base class is told not to write
    // one.
    CGUIBaseRadioButton::WriteToStream(false);
    m_Images.WriteToStream(RADIO_BUTTON_STREAM_TAGS);
    WriteClassFooter(bWriteClassID);
}

void CGUIRadioButton::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(RADIOBUTTON_CLASS_VERSION, 0);
    // The base class's block is read inside a callback, which leaves its place among the image
    // fields to m_Images, according to the version passed along.
    m_Images.ReadFromStream(uiVersion, RADIO_BUTTON_STREAM_TAGS, [this] { CGUIBaseRadioButton::ReadFromStream(); });
}
