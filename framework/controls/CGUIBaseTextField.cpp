/*
 * Shows one text over an optional solid background and keeps the two in step. The constructors set
 * the colour slot through Init and then build the label; the streaming constructor leaves it null,
 * so the methods that use the label allow for its absence. The field owns the label through a
 * unique_ptr, and each label taken from elsewhere is given this field as its owner. Setters that
 * replace the text invalidate the label before and after, while size changes are passed on as
 * differences. Streams are written in the newest layout and read in four.
 */
#include "CGUIBaseTextField.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUILocalisationHandler.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ColorOrProperty_t.h"
#include "ControlClassID.h"

namespace
{
// Version 2 stores label, colour and then the object block; 3 puts the object block first, 4 adds
// the comment tags, and 5 can store a colour property instead of a fixed colour. A new layout
// needs a higher number and its own branch in ReadFromStream.
constexpr unsigned BASE_TEXTFIELD_CLASS_VERSION = 5;
constexpr unsigned BASE_TEXTFIELD_OLDEST_VERSION = 2;

} // namespace

// --- construction ----------------------------------------------------------------------

CGUIBaseTextField::CGUIBaseTextField(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                     const float& fWidth, const float& fHeight, const Qo_String& text, bool bMultiLine,
                                     Qo_UInt32 uiBackgroundColor, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    Init(uiBackgroundColor);
    // CGUIText takes a single-line flag, the opposite of bMultiLine.
    m_pLabel = std::make_unique<CGUIText>(this, text, 0.0f, 0.0f, !bMultiLine);
}

CGUIBaseTextField::CGUIBaseTextField(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                     const float& fWidth, const float& fHeight, int iTextID, bool bMultiLine,
                                     Qo_UInt32 uiBackgroundColor, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    Init(uiBackgroundColor);
    m_pLabel = std::make_unique<CGUIText>(this, iTextID, 0.0f, 0.0f, !bMultiLine);
}

CGUIBaseTextField::CGUIBaseTextField(CGUICompositeObject* pParent, const CGUIRect& rect, const Qo_String& text,
                                     bool bMultiLine, Qo_UInt32 uiBackgroundColor, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, rect, objectID)
{
    Init(uiBackgroundColor);
    m_pLabel = std::make_unique<CGUIText>(this, text, 0.0f, 0.0f, !bMultiLine);
}

CGUIBaseTextField::CGUIBaseTextField() : CGUIObject()
{
    // Colour 0 has an alpha of zero, so DoDraw paints no background until a colour is set or read.
    Init(0);
}

void CGUIBaseTextField::Init(Qo_UInt32 uiBackgroundColor)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIBaseTextField");
    SetClassTagName(ClassTagName);
    m_bFocussable = false;
    SetColorEntry(BACKGROUND_COLOR, false, uiBackgroundColor, 0);
}

// Defined here because the header only forward declares CGUIText, and the unique_ptr needs the
// complete type to delete it.
CGUIBaseTextField::~CGUIBaseTextField() = default;

CGUIBaseTextField& CGUIBaseTextField::operator=(const CGUIBaseTextField& other)
{
    if (this == &other)
        return *this;
    CGUIObject::operator=(other);
    CopyAttributes(other);
    return *this;
}

void CGUIBaseTextField::CopyAttributes(const CGUIBaseTextField& source)
{
    // GetBackgroundColor yields the resolved colour, so a link to a colour property is not carried
    // over.
    SetColor(BACKGROUND_COLOR, source.GetBackgroundColor());
    if (source.m_pLabel == nullptr)
    {
        m_pLabel.reset();
        return;
    }
    if (m_pLabel != nullptr)
    {
        // An existing label is updated in place, so pointers obtained from GetLabel stay valid;
        // only a missing one is replaced by a clone.
        m_pLabel->CopyAttributes(*source.m_pLabel);
    }
    else
    {
        m_pLabel.reset(source.m_pLabel->Clone());
        if (m_pLabel == nullptr)
        {
            LogError("CGUIBaseTextField::CopyAttributes: Allocation error.\n");
            throw CGUIException();
        }
    }
    // Whichever way the label was filled, it has to refer to this field and not to the source.
    m_pLabel->SetOwner(this);
}

// --- label -----------------------------------------------------------------------------

void CGUIBaseTextField::InvalidateLabel()
{
    if (m_pLabel != nullptr)
        m_pLabel->InvalidateArea();
}

void CGUIBaseTextField::SetLabel(const Qo_String& text)
{
    if (m_pLabel != nullptr)
    {
        // Marks the area of the old text before it changes; the call at the end marks that of the
        // new one. Without the first, a shorter text could leave parts of the longer one on
        // screen.
        InvalidateLabel();
        m_pLabel->SetText(text);
    }
    else
    {
        m_pLabel = std::make_unique<CGUIText>(this, text, 0.0f, 0.0f, true);
    }
    InvalidateLabel();
}

void CGUIBaseTextField::SetLabel(int iTextID)
{
    if (!Registry()->GetLocalisationHandler()->IsValidTextID(iTextID))
        LogError("CGUIBaseTextField::SetLabel: The given text ID is out of range.\n");
    if (m_pLabel != nullptr)
    {
        InvalidateLabel();
    }
    else
    {
        // Built as a literal first: the text then takes the ID as it is,
        // as SetTextID does for a label that exists.
        m_pLabel = std::make_unique<CGUIText>(this, Qo_String(), 0.0f, 0.0f, true);
    }
    m_pLabel->SetTextID(iTextID);
    InvalidateLabel();
}

void CGUIBaseTextField::SetTextObject(CGUIText* pText)
{
    // Has to come before the reset, which deletes the old label and with it the knowledge of its
    // area.
    InvalidateLabel();
    m_pLabel.reset(pText);
    if (m_pLabel != nullptr)
        m_pLabel->SetOwner(this);
    InvalidateLabel();
}

void CGUIBaseTextField::SetBackgroundColor(Qo_UInt32 uiColor)
{
    const ColorOrProperty_t current = GetColorOrProperty(BACKGROUND_COLOR);
    // Kind 0 is a fixed colour. A property that happens to resolve to the same colour does not
    // match here, so the slot is still switched to the fixed colour.
    if (current.kind == 0 && current.value == uiColor)
        return;
    SetColor(BACKGROUND_COLOR, uiColor);
    InvalidateArea();
}

void CGUIBaseTextField::SetBackgroundColorProperty(Qo_Int32 iPropertyID)
{
    const ColorOrProperty_t current = GetColorOrProperty(BACKGROUND_COLOR);
    // The mirror case: only a slot already tied to this very property is left alone. A fixed
    // colour whose number equals the ID is still replaced.
    if (current.kind != 0 && static_cast<Qo_Int32>(current.value) == iPropertyID)
        return;
    SetColorProperty(BACKGROUND_COLOR, iPropertyID);
    InvalidateArea();
}

bool CGUIBaseTextField::SetValue(const CGUIValue& value)
{
    if (m_pLabel != nullptr)
        m_pLabel->SetText(value.ToString());
    // Repaints the whole field once, where SetLabel invalidates the label on both sides of the
    // change.
    InvalidateArea();
    CGUIObject::SetValue(value);
    return true;
}

// --- geometry and drawing --------------------------------------------------------------

void CGUIBaseTextField::SetWidth(const float& fWidth)
{
    // Read before the base call overwrites it. Passing on the difference keeps any gap between
    // field and label: when the field grows from 100 to 130, a label of 90 becomes 120.
    const float fOldWidth = GetWidth();
    CGUIObject::SetWidth(fWidth);
    if (m_pLabel != nullptr)
        m_pLabel->SetTextWidth(m_pLabel->GetTextWidth() + (fWidth - fOldWidth));
}

void CGUIBaseTextField::SetHeight(const float& fHeight)
{
    const float fOldHeight = GetHeight();
    CGUIObject::SetHeight(fHeight);
    if (m_pLabel != nullptr)
        m_pLabel->SetTextHeight(m_pLabel->GetTextHeight() + (fHeight - fOldHeight));
}

bool CGUIBaseTextField::DoDraw()
{
    const Qo_UInt32 uiBackground = GetBackgroundColor();
    // The top byte is the alpha: 0x00FFFFFF paints nothing, 0x80FFFFFF does. The label is drawn
    // afterwards so that the background cannot cover it.
    if ((uiBackground >> 24) != 0)
    {
        CGfxWrap* pGfx = Registry()->GetGfxWrap();
        pGfx->SetForegroundColor(uiBackground);
        pGfx->FilledRect(GetCurrentAbsRect());
    }
    if (m_pLabel != nullptr)
        m_pLabel->DoDraw();
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIBaseTextField::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_BASETEXTFIELD, BASE_TEXTFIELD_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteGUIText(m_pLabel.get());
    pWriter->WriteCommentTag("GUIBaseTextField");
    // Written as colour or property, so unlike CopyAttributes a stream keeps the link to a
    // property.
    pWriter->WriteColor(GetColorOrProperty(BACKGROUND_COLOR), "BackgroundColor");
    pWriter->WriteCommentTag("/GUIBaseTextField");
    WriteClassFooter(bWriteClassID);
}

void CGUIBaseTextField::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(BASE_TEXTFIELD_CLASS_VERSION, BASE_TEXTFIELD_OLDEST_VERSION);
    // The old label goes before anything is read, so a read that throws leaves the field without
    // one. The new label waits in a local unique_ptr, which frees it in that case.
    m_pLabel.reset();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    CGUIFactoryManager* pFactories = Registry()->GetFactoryManager();
    std::unique_ptr<CGUIText> pLabel;
    ColorOrProperty_t background;
    // Streams before version 5 hold a plain hex colour, which becomes a fixed colour of kind 0.
    const auto readHexBackground = [&] { background = ColorOrProperty_t{0, pReader->ReadHex("BackgroundColor")}; };
    if (uiVersion == 2)
    {
        pLabel.reset(pFactories->LoadTextFromStream());
        readHexBackground();
        CGUIObject::ReadFromStream();
    }
    else
    {
        CGUIObject::ReadFromStream();
        pLabel.reset(pFactories->LoadTextFromStream());
        if (uiVersion >= 4)
            pReader->DeleteCommentTag("GUIBaseTextField");
        if (uiVersion >= 5)
            background = pReader->ReadColor("BackgroundColor");
        else
            readHexBackground();
        if (uiVersion >= 4)
            pReader->DeleteCommentTag("/GUIBaseTextField");
    }
    // Colour and label are stored only once the whole block has been read, whichever layout it
    // had.
    SetColorOrProperty(BACKGROUND_COLOR, background);
    m_pLabel = std::move(pLabel);
    if (m_pLabel != nullptr)
        m_pLabel->SetOwner(this);
}
