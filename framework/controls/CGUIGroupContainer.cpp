/*
 * Draws a frame whose top line leaves a gap for a label, and optionally grows the container as
 * children are added. Both constructors go through Init, which creates an empty label owned by the
 * container. The setters and AddObject change the margins, colour, label and size that DoDraw
 * later turns into lines, so drawing itself stores nothing. WriteToStream and ReadFromStream
 * handle the same fields in the same order and must be changed together. The label may be null
 * after reading, so code that uses it has to check.
 */
#include "CGUIGroupContainer.h"

#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUILabelUtils.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned GROUP_CONTAINER_CLASS_VERSION = 1;
constexpr float DEFAULT_INNER_SPACING = 5.0f;
constexpr Qo_UInt32 GROUP_OPAQUE_BLACK = 0xFF000000u;

} // namespace

CGUIGroupContainer::CGUIGroupContainer(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                       const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    Init();
}

CGUIGroupContainer::CGUIGroupContainer() : CGUICompositeObject()
{
    Init();
}

CGUIGroupContainer::~CGUIGroupContainer() = default;

void CGUIGroupContainer::Init()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIGroupContainer");
    SetClassTagName(ClassTagName);
    m_fFrameMarginX = 0.0f;
    m_fFrameMarginY = 0.0f;
    // The inner spacing has no setter here and is not streamed, so a loaded container works with
    // these defaults too.
    m_fInnerSpacingX = DEFAULT_INNER_SPACING;
    m_fInnerSpacingY = DEFAULT_INNER_SPACING;
    m_uiFrameColor = GROUP_OPAQUE_BLACK;
    m_bAutoSize = false;
    // The text is made with this container as its owner, the same link that ReadFromStream has to
    // restore for a loaded label.
    m_pLabel = CGUILabelUtils::NewLabel(this, Qo_String());
}

// --- settings ----------------------------------------------------------------------------

void CGUIGroupContainer::SetFrameMargins(const float& fMarginX, const float& fMarginY)
{
    if (fMarginX != m_fFrameMarginX)
    {
        m_fFrameMarginX = fMarginX;
        InvalidateArea();
    }
    if (fMarginY != m_fFrameMarginY)
    {
        m_fFrameMarginY = fMarginY;
        InvalidateArea();
    }
    InvalidateArea();
}

void CGUIGroupContainer::SetFrameColor(const Qo_UInt32& uiColor)
{
    // An unchanged colour returns early and so causes no repaint.
    if (uiColor == m_uiFrameColor)
        return;
    m_uiFrameColor = uiColor;
    InvalidateArea();
}

void CGUIGroupContainer::SetLabel(const Qo_String& text)
{
    if (CGUILabelUtils::SetLabelText(m_pLabel, this, text))
        InvalidateArea();
}

void CGUIGroupContainer::SetLabel(int iTextID)
{
    if (CGUILabelUtils::SetLabelTextID(m_pLabel, this, iTextID, "CGUIGroupContainer::SetLabel"))
        InvalidateArea();
}

// --- children ----------------------------------------------------------------------------

bool CGUIGroupContainer::AddObject(CGUIObject* pObject)
{
    // The child joins the composite before any growth. A null child is still passed on, but the
    // function returns before its position would be read.
    const bool bAdded = CGUICompositeObject::AddObject(pObject);
    if (!m_bAutoSize || pObject == nullptr)
        return bAdded;
    // The space kept free at an edge is the spacing plus the frame margin: with spacing 5 and
    // margin 10 it is 15.
    const float fRoomX = m_fInnerSpacingX + m_fFrameMarginX;
    const float fRoomY = m_fInnerSpacingY + m_fFrameMarginY;
    // Child positions count from the container's own left edge. In a container 100 wide with 15
    // kept free, a child at x 80 and 40 wide ends at 120, beyond 85, so the width becomes 120 + 15
    // = 135. The label's text width then becomes 135 - 30 = 105. A child that fits changes
    // nothing; the container never shrinks here.
    const float fRight = pObject->GetXPos() + pObject->GetWidth();
    if (fRight > GetWidth() - fRoomX)
    {
        SetWidth(fRight + fRoomX);
        if (m_pLabel != nullptr)
            m_pLabel->SetTextWidth(GetWidth() - 2.0f * fRoomX);
    }
    // Height is checked on its own, so a child can enlarge one direction, both or neither. The
    // label's text width depends on the container's width alone and is left as it is.
    const float fBottom = pObject->GetYPos() + pObject->GetHeight();
    if (fBottom > GetHeight() - fRoomY)
        SetHeight(fBottom + fRoomY);
    return bAdded;
}

// --- drawing -----------------------------------------------------------------------------

bool CGUIGroupContainer::DoDraw()
{
    CGfxWrap* pGfx = Registry()->GetGfxWrap();
    const float fX1 = GetCurrentAbsXPos();
    const float fY1 = GetCurrentAbsYPos();
    const float fX2 = fX1 + GetCurrentWidth();
    const float fY2 = fY1 + GetCurrentHeight();
    const float fMx = m_fFrameMarginX;
    const float fMy = m_fFrameMarginY;
    // A line's end points are the corners of a rectangle.
    const auto line = [pGfx](float fFromX, float fFromY, float fToX, float fToY) {
        pGfx->Line(CGUIRect(fFromX, fFromY, fToX, fToY));
    };
    pGfx->SetForegroundColor(m_uiFrameColor);
    pGfx->SetLineWidth(1.0f);
    // Left, right and bottom lines, each moved inwards by the margins so that they meet at the
    // corners.
    line(fX1 + fMx, fY1 + fMy, fX1 + fMx, fY2 - fMy);
    line(fX2 - fMx, fY1 + fMy, fX2 - fMx, fY2 - fMy);
    line(fX1 + fMx, fY2 - fMy, fX2 - fMx, fY2 - fMy);
    if (m_pLabel == nullptr)
        return true;
    // The top line stops at the label and goes on after its text.
    float fTextWidth = 0.0f;
    float fTextHeight = 0.0f;
    // The call fills both values; the gap in the top line needs just the width.
    m_pLabel->GetTextSize(fTextWidth, fTextHeight);
    const float fLabelX = m_pLabel->GetTextXPos();
    // The label's text position is relative to the container. For a container at x 100, 200 wide,
    // with margin 10 and a text at 20 that is 50 wide, the top line runs from 110 to 120 and goes
    // on from 170 to 290.
    line(fX1 + fMx, fY1 + fMy, fX1 + fLabelX, fY1 + fMy);
    m_pLabel->DoDraw();
    // Drawing the label may leave another foreground colour set, so the frame colour is set again
    // for the rest of the line.
    pGfx->SetForegroundColor(m_uiFrameColor);
    line(fX1 + fLabelX + fTextWidth, fY1 + fMy, fX2 - fMx, fY1 + fMy);
    return true;
}

// --- streaming ---------------------------------------------------------------------------

void CGUIGroupContainer::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_GROUPCONTAINER, GROUP_CONTAINER_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIGroupContainer");
    pWriter->WriteFloat(m_fFrameMarginX, "FrameMarginX");
    pWriter->WriteFloat(m_fFrameMarginY, "FrameMarginY");
    pWriter->WriteHex(m_uiFrameColor, "FrameColor");
    pWriter->WriteBool(m_bAutoSize, "AutoSize");
    // The pointer passed is null when the container has no label.
    pWriter->WriteGUIText(m_pLabel.get());
    pWriter->WriteCommentTag("/GUIGroupContainer");
    WriteClassFooter(bWriteClassID);
}

void CGUIGroupContainer::ReadFromStream()
{
    // The returned version is not needed, since the block is read in one layout whatever the
    // version.
    ReadAndCheckClassVersion(GROUP_CONTAINER_CLASS_VERSION, 0);
    CGUICompositeObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUIGroupContainer");
    // The values go into locals and reach the members after the closing tag, so the frame settings
    // change together once the block has been read. The order has to match WriteToStream.
    const float fMarginX = pReader->ReadFloat("FrameMarginX");
    const float fMarginY = pReader->ReadFloat("FrameMarginY");
    const Qo_UInt32 uiFrameColor = pReader->ReadHex("FrameColor");
    const bool bAutoSize = pReader->ReadBool("AutoSize");
    m_pLabel.reset();
    // The unique_ptr takes ownership at once, so the loaded text is freed even if a later step
    // throws.
    std::unique_ptr<CGUIText> pLabel(Registry()->GetFactoryManager()->LoadTextFromStream());
    pReader->DeleteCommentTag("/GUIGroupContainer");
    m_fFrameMarginX = fMarginX;
    m_fFrameMarginY = fMarginY;
    m_uiFrameColor = uiFrameColor;
    m_bAutoSize = bAutoSize;
    m_pLabel = std::move(pLabel);
    // The text was loaded without reference to this container, so the owner is set here. A block
    // without a label yields null.
    if (m_pLabel != nullptr)
        m_pLabel->SetOwner(this);
    InvalidateArea();
}
