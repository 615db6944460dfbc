/*
 * Adds a picture per button state on top of an ordinary button. The base class draws itself and
 * supplies the current state index; that index selects one of the requested icons, which is drawn
 * at an offset from the button's corner. The same index ties together icon slots and stream tags,
 * so its order is part of how the data is read and written. Reading accepts two layouts that
 * differ in tag names, icon order and the place of the button's own block, and collects both into
 * the same locals before setting the members.
 */
#include "CGUIIconButton.h"

#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned ICON_BUTTON_CLASS_VERSION = 3;
// The oldest layout that ReadFromStream has a branch for; anything below 3 is read as version 2.
constexpr unsigned ICON_BUTTON_OLDEST_VERSION = 2;

// The stream tags of the icons by state-image index (normal, highlighted,
// pressed, grayed out, focussed), now and in version 2.
const char* const ICON_TAGS[5] = {"IconIDNormal", "IconIDHighlighted", "IconIDPressed", "IconIDGrayedOut",
                                  "IconIDFocussed"};
// Indexed like ICON_TAGS, but without the ID part and with a different spelling for the grayed out
// icon. Existing data depends on these exact strings.
const char* const OLD_ICON_TAGS[5] = {"IconNormal", "IconHighlighted", "IconPressed", "IconGreyedOut",
                                      "IconFocussed"};
} // namespace

CGUIIconButton::CGUIIconButton(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                               const float& fHeight, const float& fIconX, const float& fIconY,
                               const Qo_String& label, NSmartPtr::SharedPtr<CGUICommand> pCommand,
                               const ObjectHandle_t& objectID)
    : CGUIButton(pParent, fX, fY, fWidth, fHeight, label, pCommand, objectID)
{
    InitIcons(fIconX, fIconY);
}

CGUIIconButton::CGUIIconButton(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                               const float& fHeight, const float& fIconX, const float& fIconY, int iLabelTextID,
                               NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID)
    : CGUIButton(pParent, fX, fY, fWidth, fHeight, iLabelTextID, pCommand, objectID)
{
    InitIcons(fIconX, fIconY);
}

CGUIIconButton::CGUIIconButton(CGUICompositeObject* pParent, const CGUIRect& rect, const float& fIconX,
                               const float& fIconY, const Qo_String& label,
                               NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID)
    : CGUIButton(pParent, rect, label, pCommand, objectID)
{
    InitIcons(fIconX, fIconY);
}

CGUIIconButton::CGUIIconButton() : CGUIButton()
{
    InitIcons(0.0f, 0.0f);
}

// Shared by all the constructors and run after the base button is built. The icons are not
// touched, so they stay as default constructed until SetIcons or ReadFromStream.
void CGUIIconButton::InitIcons(float fIconX, float fIconY)
{
    // The static makes the tag name once, at the first construction, and later buttons reuse it.
    static const Qo_String& ClassTagName = MakeClassTagName("GUIIconButton");
    SetClassTagName(ClassTagName);
    m_fIconX = fIconX;
    m_fIconY = fIconY;
    m_ubIconAlpha = 255;
}

void CGUIIconButton::SetIcons(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                              ImageResource_t grayedOut, ImageResource_t focussed)
{
    // The parameters come as pressed before highlighted, while the slots have highlighted before
    // pressed. Naming each slot keeps the two orders from being mixed up.
    m_Icons[IMAGE_FOCUSED].Set(focussed);
    m_Icons[IMAGE_HIGHLIGHTED].Set(highlighted);
    m_Icons[IMAGE_PRESSED].Set(pressed);
    m_Icons[IMAGE_NORMAL].Set(normal);
    m_Icons[IMAGE_GRAYED_OUT].Set(grayedOut);
}

void CGUIIconButton::GetIcons(ImageResource_t& normal, ImageResource_t& pressed, ImageResource_t& highlighted,
                              ImageResource_t& grayedOut, ImageResource_t& focussed) const
{
    normal = m_Icons[IMAGE_NORMAL].Get();
    pressed = m_Icons[IMAGE_PRESSED].Get();
    highlighted = m_Icons[IMAGE_HIGHLIGHTED].Get();
    grayedOut = m_Icons[IMAGE_GRAYED_OUT].Get();
    focussed = m_Icons[IMAGE_FOCUSED].Get();
}

// Nothing is invalidated, so a new position shows at the next repaint.
void CGUIIconButton::SetIconPos(float fX, float fY)
{
    m_fIconX = fX;
    m_fIconY = fY;
}

bool CGUIIconButton::DoDraw()
{
    // The button goes first because whatever is drawn later lies on top; the other way round its
    // background could cover the icon.
    CGUIButton::DoDraw();
    const CGUIRequestedImage& icon = m_Icons[CurrentStateImage()];
    // A state without an icon shows the plain button; there is no fallback to the normal icon.
    if (icon.Get() == 0)
        return true;
    // With the button at (100, 50) and the icon position (8, 4), the icon's top-left corner lands
    // at (108, 54). Its size is the image's own, whatever the button's size, and the icon alpha
    // affects this blit alone.
    CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgExt(
        icon.Get(), GetCurrentAbsXPos() + m_fIconX, GetCurrentAbsYPos() + m_fIconY,
        static_cast<float>(icon.GetWidth()), static_cast<float>(icon.GetHeight()), false, m_ubIconAlpha);
    return true;
}

void CGUIIconButton::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_ICONBUTTON, ICON_BUTTON_CLASS_VERSION);
    CGUIButton::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIIconButton");
    pWriter->WriteFloat(m_fIconX, "IconPosX");
    pWriter->WriteFloat(m_fIconY, "IconPosY");
    // The slot order becomes the order in the stream. The tag arrays hold five entries, so a
    // further state needs a further tag in both.
    for (unsigned i = 0; i < STATE_IMAGE_COUNT; ++i)
        pWriter->WriteImageID(m_Icons[i].Get(), ICON_TAGS[i]);
    pWriter->WriteInt(m_ubIconAlpha, "IconAlpha");
    pWriter->WriteCommentTag("/GUIIconButton");
    WriteClassFooter(bWriteClassID);
}

void CGUIIconButton::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(ICON_BUTTON_CLASS_VERSION, ICON_BUTTON_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The old icons are given up before anything is read; the new ones are requested at the very
    // end.
    for (CGUIRequestedImage& icon : m_Icons)
        icon.Release();

    ImageResource_t ids[STATE_IMAGE_COUNT] = {};
    float fIconX = 0.0f;
    float fIconY = 0.0f;
    Qo_Int32 iAlpha = 0;
    if (uiVersion >= 3)
    {
        CGUIButton::ReadFromStream();
        // Removes the opening tag that WriteToStream puts between the button's block and the icon
        // values.
        pReader->DeleteCommentTag("GUIIconButton");
        fIconX = pReader->ReadFloat("IconPosX");
        fIconY = pReader->ReadFloat("IconPosY");
        for (unsigned i = 0; i < STATE_IMAGE_COUNT; ++i)
            ids[i] = pReader->ReadImageID(ICON_TAGS[i]);
        iAlpha = pReader->ReadInt("IconAlpha");
        pReader->DeleteCommentTag("/GUIIconButton");
    }
    else
    {
        // Version 2 carries the icons first, pressed, normal, focussed,
        // grayed out, highlighted.
        fIconX = pReader->ReadFloat("IconPosX");
        fIconY = pReader->ReadFloat("IconPosY");
        // The list gives the order in the stream, while i still picks both tag and slot, so the
        // ids end up in the same slots as with version 3.
        for (unsigned i : {IMAGE_PRESSED, IMAGE_NORMAL, IMAGE_FOCUSED, IMAGE_GRAYED_OUT, IMAGE_HIGHLIGHTED})
            ids[i] = pReader->ReadImageID(OLD_ICON_TAGS[i]);
        // A value outside 0 to 255 is cut to its low byte further down: 300 becomes 44 and -1
        // becomes 255.
        iAlpha = pReader->ReadInt("IconAlpha");
        // In this layout the button's block follows the icon values, so the base class must read
        // last.
        CGUIButton::ReadFromStream();
    }

    m_fIconX = fIconX;
    m_fIconY = fIconY;
    // Streamed as an integer; its low byte counts.
    m_ubIconAlpha = static_cast<Qo_UByte>(iAlpha & 0xFF);
    for (unsigned i = 0; i < STATE_IMAGE_COUNT; ++i)
        m_Icons[i].Set(ids[i]);
}
