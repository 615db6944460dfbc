/*
 * Draws a single line, ellipse, rectangle, arc or ring inside the object's area and streams its
 * settings. Both constructors go through Init; the two colours live in the base class's colour
 * slots. DoDraw works out the full area and a rectangle inset by half the line thickness, sets the
 * fill colour and line width, and leaves the choice of calls to DrawShape. Fillings use the full
 * area, outlines the inset one. The half thickness is a derived value, so code that sets
 * m_fThickness has to call UpdateHalfThickness afterwards, as Init and ReadFromStream do.
 */
#include "CGUIGeometryObject.h"

#include "CGUIComponentRegistry.h"
#include "CGUILineWidthScope.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "ColorOrProperty_t.h"
#include "ControlClassID.h"

namespace
{
// Version 3 brought separate border and fill colours, version 4 the angles and version 5 the ring
// width, as the branches in ReadFromStream show.
constexpr unsigned GEOMETRY_CLASS_VERSION = 5;
constexpr Qo_UInt32 GEOMETRY_OPAQUE_BLACK = 0xFF000000u;
constexpr Qo_UInt32 OPAQUE_WHITE = 0xFFFFFFFFu;
// With the start angle of 0 this spans a quarter of a circle. Objects read from a version 3 stream
// get it too.
constexpr float DEFAULT_END_ANGLE = 90.0f;
constexpr float DEFAULT_RING_WIDTH = 20.0f;

} // namespace

CGUIGeometryObject::CGUIGeometryObject(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                       const float& fWidth, const float& fHeight, Qo_UInt32 uiFillColor, int iShape,
                                       float fThickness, bool bFilled, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    Init(uiFillColor, iShape, fThickness, bFilled);
}

CGUIGeometryObject::CGUIGeometryObject() : CGUIObject()
{
    // Shows as a thin black frame: the rectangle is not filled, so its fill colour is not seen.
    Init(GEOMETRY_OPAQUE_BLACK, RECTANGLE, 1.0f, false);
}

void CGUIGeometryObject::Init(Qo_UInt32 uiFillColor, int iShape, float fThickness, bool bFilled)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIGeometryObject");
    SetClassTagName(ClassTagName);
    m_bFocussable = false;
    SetColorEntry(BORDER_COLOR, false, GEOMETRY_OPAQUE_BLACK, 0);
    SetColorEntry(FILL_COLOR, false, OPAQUE_WHITE, 0);
    // The border starts black whatever fill colour was passed; SetBorderColor changes it later.
    SetColor(BORDER_COLOR, GEOMETRY_OPAQUE_BLACK);
    SetColor(FILL_COLOR, uiFillColor);
    m_iShape = iShape;
    m_fThickness = fThickness;
    m_bFilled = bFilled;
    m_fStartAngle = 0.0f;
    m_fEndAngle = DEFAULT_END_ANGLE;
    m_fRotationAngle = 0.0f;
    m_fRingWidth = DEFAULT_RING_WIDTH;
    // Has to follow the assignment of m_fThickness, from which the value comes.
    UpdateHalfThickness();
}

bool CGUIGeometryObject::IsInteractive()
{
    return false;
}

void CGUIGeometryObject::OnColorPropertyChange()
{
    // A redraw is enough, because drawing asks GetColor for the colours each time.
    InvalidateArea();
}

void CGUIGeometryObject::SetBorderColor(Qo_UInt32 uiColor)
{
    SetColor(BORDER_COLOR, uiColor);
    InvalidateArea();
}

void CGUIGeometryObject::SetFillColor(Qo_UInt32 uiColor)
{
    SetColor(FILL_COLOR, uiColor);
    InvalidateArea();
}

void CGUIGeometryObject::SetFillColorProperty(Qo_Int32 iPropertyID)
{
    SetColorProperty(FILL_COLOR, iPropertyID);
    InvalidateArea();
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIGeometryObject::DoDraw()
{
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    const CGUIRect area(fX, fY, fX + GetCurrentWidth(), fY + GetCurrentHeight());
    // An outline runs along the middle of its line, so it is moved inwards by half its thickness.
    // For an area from 10 to 110 and a thickness of 4 the inset runs from 12 to 108, and the line
    // at 12 covers 10 to 14, staying inside the area.
    const float fInset = m_fHalfThickness;
    const CGUIRect inset(area.x1 + fInset, area.y1 + fInset, area.x2 - fInset, area.y2 - fInset);
    CGfxWrap* pGfx = Gfx();
    // Fillings rely on this colour, and so do the four line shapes, which never switch to the
    // border colour.
    pGfx->SetForegroundColor(GetColor(FILL_COLOR));
    // A named object, so that it lives until DoDraw returns and the width holds throughout
    // DrawShape.
    CGUILineWidthScope lineWidth(pGfx, m_fThickness);
    DrawShape(area, inset);
    return true;
}

void CGUIGeometryObject::DrawShape(const CGUIRect& area, const CGUIRect& inset)
{
    CGfxWrap* pGfx = Gfx();
    // Thickness 0 means no outline. The line shapes then draw nothing at all, whatever m_bFilled
    // says.
    const bool bOutline = m_fThickness != 0.0f;
    const auto useBorderColor = [&] { pGfx->SetForegroundColor(GetColor(BORDER_COLOR)); };
    // Lines are given by the corners of a rectangle: its two end points.
    switch (m_iShape)
    {
    // Runs from the top left to the bottom right corner; the second diagonal swaps the y values
    // and so runs from the bottom left to the top right.
    case DIAGONAL_LINE_1:
        if (bOutline)
            pGfx->Line(inset);
        break;
    case DIAGONAL_LINE_2:
        if (bOutline)
            pGfx->Line(CGUIRect(inset.x1, inset.y2, inset.x2, inset.y1));
        break;
    case VERTICAL_LINE:
    {
        // Between 10 and 110 the line stands at 59.5. It spans the full height of the area, since
        // its thickness spreads only sideways and needs no inset at the ends.
        const float fLineX = (area.x1 + area.x2) / 2 - 0.5f;
        if (bOutline)
            pGfx->Line(CGUIRect(fLineX, area.y1, fLineX, area.y2));
        break;
    }
    case HORIZONTAL_LINE:
    {
        const float fLineY = (area.y1 + area.y2) / 2 - 0.5f;
        if (bOutline)
            pGfx->Line(CGUIRect(area.x1, fLineY, area.x2, fLineY));
        break;
    }
    case ELLIPSE:
        // The filling comes first, in the colour DoDraw has set; the outline then changes the
        // colour and is drawn over the filling's edge. Either can be drawn without the other.
        // Rectangle, arc and ring keep the same order.
        if (m_bFilled)
            pGfx->Ellipse(area, true);
        if (bOutline)
        {
            useBorderColor();
            pGfx->Ellipse(inset, false);
        }
        break;
    case RECTANGLE:
        if (m_bFilled)
            pGfx->FilledRect(area);
        if (bOutline)
        {
            useBorderColor();
            pGfx->Rect(inset);
        }
        break;
    case ARC:
        // Filling and outline get the same three angles, so that they cover the same section.
        if (m_bFilled)
            pGfx->Arc(area, m_fStartAngle, m_fEndAngle, m_fRotationAngle, true);
        if (bOutline)
        {
            useBorderColor();
            pGfx->Arc(inset, m_fStartAngle, m_fEndAngle, m_fRotationAngle, false);
        }
        break;
    case RING:
        if (m_bFilled)
            pGfx->Ring(area, m_fRingWidth, m_fStartAngle, m_fEndAngle, m_fRotationAngle, true);
        if (bOutline)
        {
            useBorderColor();
            pGfx->Ring(inset, m_fRingWidth, m_fStartAngle, m_fEndAngle, m_fRotationAngle, false);
        }
        break;
    // m_iShape is a plain int from the caller or the stream, so an unknown value arrives here.
    // Nothing is drawn, and each draw logs the message again.
    default:
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ", "CGUIGeometryObject::DoDraw: Illegal shape. \n", "", "");
        break;
    }
}

// --- streaming -------------------------------------------------------------------------

void CGUIGeometryObject::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_GEOMETRYOBJECT, GEOMETRY_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIGeometryObject");
    pWriter->WriteInt(m_iShape, "PrimitiveShape");
    pWriter->WriteFloat(m_fThickness, "Thickness");
    // Written as colour or property, so a slot that refers to a property still does so after
    // reading.
    pWriter->WriteColor(GetColorOrProperty(BORDER_COLOR), "BorderColor");
    pWriter->WriteColor(GetColorOrProperty(FILL_COLOR), "FillColor");
    pWriter->WriteBool(m_bFilled, "Filled");
    pWriter->WriteFloat(m_fStartAngle, "StartAngle");
    pWriter->WriteFloat(m_fEndAngle, "EndAngle");
    pWriter->WriteFloat(m_fRotationAngle, "RotationAngle");
    pWriter->WriteFloat(m_fRingWidth, "RingWidth");
    pWriter->WriteCommentTag("/GUIGeometryObject");
    WriteClassFooter(bWriteClassID);
}

void CGUIGeometryObject::ReadFromStream()
{
    // Streams from version 0 on are accepted; the branches below sort them by layout.
    const uint32_t uiVersion = ReadAndCheckClassVersion(GEOMETRY_CLASS_VERSION, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();

    // The values of the block, taken over once it was read whole.
    ColorOrProperty_t border = GetColorOrProperty(BORDER_COLOR);
    ColorOrProperty_t fill = GetColorOrProperty(FILL_COLOR);
    // Shape, thickness and filled flag are read in every version, so these starting values never
    // survive. The colours, angles and ring width start with the object's own values, because some
    // older versions lack them.
    int iShape = 0;
    float fThickness = 0.0f;
    bool bFilled = false;
    float fStartAngle = m_fStartAngle;
    float fEndAngle = m_fEndAngle;
    float fRotationAngle = m_fRotationAngle;
    float fRingWidth = m_fRingWidth;
    // These two fields follow each other in all versions; only their place within the block
    // differs.
    const auto readShape = [&] {
        iShape = pReader->ReadInt("PrimitiveShape");
        fThickness = pReader->ReadFloat("Thickness");
    };
    if (uiVersion >= 3)
    {
        CGUIObject::ReadFromStream();
        pReader->DeleteCommentTag("GUIGeometryObject");
        readShape();
        border = pReader->ReadColor("BorderColor");
        fill = pReader->ReadColor("FillColor");
        bFilled = pReader->ReadBool("Filled");
        if (uiVersion >= 4)
        {
            fStartAngle = pReader->ReadFloat("StartAngle");
            fEndAngle = pReader->ReadFloat("EndAngle");
            fRotationAngle = pReader->ReadFloat("RotationAngle");
        }
        else
        {
            // Version 3 resets the angles to the defaults, while versions below 3 leave the
            // object's current ones.
            fStartAngle = 0.0f;
            fEndAngle = DEFAULT_END_ANGLE;
            fRotationAngle = 0.0f;
        }
        // Versions 3 and 4 keep the ring width the object already has.
        if (uiVersion >= 5)
            fRingWidth = pReader->ReadFloat("RingWidth");
        pReader->DeleteCommentTag("/GUIGeometryObject");
    }
    else if (uiVersion == 2)
    {
        // One colour for both slots.
        CGUIObject::ReadFromStream();
        pReader->DeleteCommentTag("GUIGeometryObject");
        fill = ColorOrProperty_t{0, pReader->ReadHex("Color")};
        border = fill;
        readShape();
        bFilled = pReader->ReadBool("Filled");
        pReader->DeleteCommentTag("/GUIGeometryObject");
    }
    else
    {
        // Versions 0 and 1: the fill colour only, before the object block.
        fill = ColorOrProperty_t{0, pReader->ReadHex("Color")};
        readShape();
        bFilled = pReader->ReadBool("Filled");
        // Read last because these versions stored the base class's data after the shape's; the
        // calls have to follow the order in the stream.
        CGUIObject::ReadFromStream();
    }

    SetColorOrProperty(BORDER_COLOR, border);
    SetColorOrProperty(FILL_COLOR, fill);
    m_iShape = iShape;
    m_fThickness = fThickness;
    m_bFilled = bFilled;
    m_fStartAngle = fStartAngle;
    m_fEndAngle = fEndAngle;
    m_fRotationAngle = fRotationAngle;
    m_fRingWidth = fRingWidth;
    // The half thickness is not streamed, so it is worked out again from the thickness just taken
    // over, before the next draw uses it for the inset.
    UpdateHalfThickness();
    InvalidateArea();
}
