/*
 * Draws a polygon whose points are given relative to the control's top-left corner, and streams
 * it. The given points are kept unchanged; UpdateScreenPoints resolves relative steps, applies the
 * optional transform and adds the control's position, which yields the flat x, y list that the
 * drawing calls take. DoDraw rebuilds that list each time, so a changed setting or a moved control
 * takes effect with the next drawing. ReadFromStream has to read the fields in exactly the order
 * in which WriteToStream writes them.
 */
#include "CGUIShape.h"

#include "CGUIComponentRegistry.h"
#include "CGUIControlFrame.h"
#include "CGUILineWidthScope.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"

#include <cmath>

namespace
{
constexpr unsigned SHAPE_CLASS_VERSION = 1;
// Pi / 180: the rotation is kept in degrees, while std::cos and std::sin take radians.
constexpr float SHAPE_RADIANS_PER_DEGREE = 0.017453292f;
constexpr Qo_UInt32 DEFAULT_BORDER_COLOR = 0xFF000000;
constexpr Qo_UInt32 DEFAULT_FILL_COLOR = 0xFFFFFFFF;
} // namespace

CGUIShape::CGUIShape(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitShape();
}

CGUIShape::CGUIShape() : CGUIObject()
{
    InitShape();
}

// Both constructors come through here and set no members themselves, so a new plain member needs
// its default here. With the transform inactive, the points show where they were given.
void CGUIShape::InitShape()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIShape");
    SetClassTagName(ClassTagName);
    SetColorEntry(BORDER_COLOR, false, DEFAULT_BORDER_COLOR, 0);
    SetColorEntry(FILL_COLOR, false, DEFAULT_FILL_COLOR, 0);
    m_fLineWidth = 1.0f;
    m_bRelative = false;
    m_bFilled = false;
    m_bActive = false;
    m_fScaleX = 1.0f;
    m_fScaleY = 1.0f;
    m_fRotation = 0.0f;
    m_fTranslateX = 0.0f;
    m_fTranslateY = 0.0f;
}

CGUIShape::~CGUIShape() = default;

void CGUIShape::SetPoints(const std::vector<CGUIPoint>& points)
{
    m_Points = points;
    // Brings the list up to date at once, so that GetScreenPoints matches the new points even
    // before the next drawing.
    UpdateScreenPoints();
    InvalidateArea();
}

// Stores the values and asks for a redraw; the screen points keep the old transform until DoDraw
// works them out again. With bActive false the other values are kept but have no effect.
void CGUIShape::SetTransform(bool bActive, float fScaleX, float fScaleY, float fRotation, float fTranslateX,
                             float fTranslateY)
{
    m_bActive = bActive;
    m_fScaleX = fScaleX;
    m_fScaleY = fScaleY;
    m_fRotation = fRotation;
    m_fTranslateX = fTranslateX;
    m_fTranslateY = fTranslateY;
    InvalidateArea();
}

void CGUIShape::UpdateScreenPoints()
{
    // Two floats per point. Without points the list becomes empty, which is what DoDraw tests.
    m_ScreenPoints.resize(2 * m_Points.size());
    const float cx = GetCurrentWidth() * 0.5f;
    const float cy = GetCurrentHeight() * 0.5f;
    const float a = m_fRotation * SHAPE_RADIANS_PER_DEGREE;
    const float fCos = static_cast<float>(std::cos(static_cast<double>(a)));
    const float fSin = static_cast<float>(std::sin(static_cast<double>(a)));
    // These carry the untransformed position from one point to the next. The first point is
    // absolute even in relative mode: (10, 10), (5, 0), (0, 5) become (10, 10), (15, 10), (15,
    // 15).
    float x = 0.0f;
    float y = 0.0f;
    for (size_t i = 0; i < m_Points.size(); ++i)
    {
        // Steps add up untransformed.
        if (m_bRelative && i > 0)
        {
            x += m_Points[i].x;
            y += m_Points[i].y;
        }
        else
        {
            x = m_Points[i].x;
            y = m_Points[i].y;
        }
        float fScreenX = x;
        float fScreenY = y;
        if (m_bActive)
        {
            // Scaling comes first, about the top-left corner; then the centre is taken off, so
            // that the turn goes about it, and added back. In a 100 by 100 control at scale 1, a
            // turn of 90 degrees takes (100, 50) to o = 50, u = 0 and so to (50, 100).
            const float o = x * m_fScaleX - cx;
            const float u = y * m_fScaleY - cy;
            fScreenX = fCos * o - fSin * u + cx + m_fTranslateX;
            fScreenY = fSin * o + fCos * u + cy + m_fTranslateY;
        }
        // The control's position goes on last, so that neither scale nor rotation affects it.
        m_ScreenPoints[2 * i] = GetCurrentAbsXPos() + fScreenX;
        m_ScreenPoints[2 * i + 1] = GetCurrentAbsYPos() + fScreenY;
    }
}

bool CGUIShape::DoDraw()
{
    UpdateScreenPoints();
    if (m_ScreenPoints.empty())
        return true;
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    const Qo_UInt32 uiCount = static_cast<Qo_UInt32>(m_Points.size());
    if (m_bFilled)
    {
        // The fill is drawn before the outline, which would otherwise be partly covered by it.
        pGfx->SetForegroundColor(GetColor(FILL_COLOR));
        pGfx->Polygon(m_ScreenPoints.data(), uiCount, true);
    }
    pGfx->SetForegroundColor(GetColor(BORDER_COLOR));
    // Put back afterwards, so that the lines other objects draw keep theirs.
    CGUILineWidthScope lineWidth(pGfx, m_fLineWidth);
    if (uiCount > 2)
        pGfx->Polygon(m_ScreenPoints.data(), uiCount, false);
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIShape::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_SHAPE, SHAPE_CLASS_VERSION);
    // The base part is written without a class header, since this class has written the header for
    // the whole object.
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIShape");
    CGUIControlFrame::WriteColor(*this, BORDER_COLOR, "BorderColor");
    CGUIControlFrame::WriteColor(*this, FILL_COLOR, "FillColor");
    pWriter->WriteFloat(m_fLineWidth, "LineWidth");
    pWriter->WriteCommentTag("Points");
    pWriter->WriteBool(m_bRelative, "Relative");
    // The count goes ahead of the points because the reader needs it to know how many X, Y pairs
    // follow.
    pWriter->WriteInt(static_cast<int32_t>(m_Points.size()), "PointCount");
    for (const CGUIPoint& point : m_Points)
    {
        pWriter->WriteFloat(point.x, "X");
        pWriter->WriteFloat(point.y, "Y");
    }
    pWriter->WriteCommentTag("/Points");
    pWriter->WriteBool(m_bFilled, "Filled");
    pWriter->WriteCommentTag("Transform");
    pWriter->WriteBool(m_bActive, "Active");
    pWriter->WriteFloat(m_fScaleX, "ScaleX");
    pWriter->WriteFloat(m_fScaleY, "ScaleY");
    pWriter->WriteFloat(m_fRotation, "Rotation");
    pWriter->WriteFloat(m_fTranslateX, "TranslateX");
    pWriter->WriteFloat(m_fTranslateY, "TranslateY");
    pWriter->WriteCommentTag("/Transform");
    pWriter->WriteCommentTag("/GUIShape");
    WriteClassFooter(bWriteClassID);
}

// The base part is read straight into the object, but the shape's own fields go into locals and
// are assigned only after the last read, so a failure halfway cannot leave a mix of old and new
// settings.
void CGUIShape::ReadFromStream()
{
    ReadAndCheckClassVersion(SHAPE_CLASS_VERSION, 0);
    CGUIObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUIShape");
    const ColorOrProperty_t border = pReader->ReadColor("BorderColor");
    const ColorOrProperty_t fill = pReader->ReadColor("FillColor");
    const float fLineWidth = pReader->ReadFloat("LineWidth");
    pReader->DeleteCommentTag("Points");
    const bool bRelative = pReader->ReadBool("Relative");
    const int32_t iCount = pReader->ReadInt("PointCount");
    // Grows only with the points really read, so a count beyond the data
    // ends in the reader's exception and leaves the shape as it was.
    std::vector<CGUIPoint> points;
    for (int32_t i = 0; i < iCount; ++i)
    {
        const float fX = pReader->ReadFloat("X");
        const float fY = pReader->ReadFloat("Y");
        points.emplace_back(fX, fY);
    }
    pReader->DeleteCommentTag("/Points");
    const bool bFilled = pReader->ReadBool("Filled");
    pReader->DeleteCommentTag("Transform");
    const bool bActive = pReader->ReadBool("Active");
    const float fScaleX = pReader->ReadFloat("ScaleX");
    const float fScaleY = pReader->ReadFloat("ScaleY");
    const float fRotation = pReader->ReadFloat("Rotation");
    const float fTranslateX = pReader->ReadFloat("TranslateX");
    const float fTranslateY = pReader->ReadFloat("TranslateY");
    pReader->DeleteCommentTag("/Transform");
    pReader->DeleteCommentTag("/GUIShape");

    SetColorOrProperty(BORDER_COLOR, border);
    SetColorOrProperty(FILL_COLOR, fill);
    m_fLineWidth = fLineWidth;
    m_bRelative = bRelative;
    m_bFilled = bFilled;
    m_bActive = bActive;
    m_fScaleX = fScaleX;
    m_fScaleY = fScaleY;
    m_fRotation = fRotation;
    m_fTranslateX = fTranslateX;
    m_fTranslateY = fTranslateY;
    m_Points = std::move(points);
    // Has to come last, since it uses the points, the relative flag and the transform assigned
    // above.
    UpdateScreenPoints();
}
