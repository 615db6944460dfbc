/*
 * Outlines one object on the selection pane with a two-colour dashed border and, if asked, resize
 * handles and a coordinate text. The object holds the true geometry: Refresh copies it into the
 * frame, and ResizeBy changes the object first and then calls Refresh. A drag runs as BeginResize,
 * which picks the handle under the pointer, ResizeBy for each step, and EndResize, which drops the
 * handle again. HitHandle and DrawHandles each work out the handle places from the image sizes, so
 * a change to one needs the same change in the other.
 */
#include "SelectionFrame.h"

#include "CGUICompositeObject.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIServices.h"
#include "CGfxWrap.h"
#include "MyGUI.h"
#include "QEVMouseCursorManager.h"
#include "Qo_String.h"
#include "SelectionPane.h"
#include "ToolTip.h"
#include "UserSettings.h"

#include <cmath>

namespace
{
constexpr ImageResource_t IMG_HANDLE_TOP_LEFT = 467;
constexpr ImageResource_t IMG_HANDLE_TOP_RIGHT = 468;
constexpr ImageResource_t IMG_HANDLE_BOTTOM_LEFT = 469;
constexpr ImageResource_t IMG_HANDLE_BOTTOM_RIGHT = 470;
constexpr ImageResource_t IMG_HANDLE_HORIZONTAL = 471;
constexpr ImageResource_t IMG_HANDLE_VERTICAL = 472;
constexpr FontResource_t COORDINATES_FONT = 6;
constexpr float COORDINATES_PADDING = 8.0f;
constexpr Qo_UInt32 COORDINATES_BACKGROUND = 0x80FFFFFFu;
constexpr Qo_UInt32 COORDINATES_TEXT = 0x80000000u;

// The fraction is cut, not rounded: 12.7 shows as 12.
Qo_String FrameNumberText(float fValue)
{
    return Qo_String(static_cast<int>(fValue));
}
} // namespace

qev::SelectionFrame::SelectionFrame(SelectionPane* pPane, const float& fX, const float& fY, const float& fWidth,
                                    const float& fHeight, bool bWithHandles, CGUIObject* pObject,
                                    const ObjectHandle_t& objectID)
    : CGUIObject(pPane, fX, fY, fWidth, fHeight, objectID), m_pPane(pPane), m_bWithHandles(bWithHandles),
      m_iDashLength(DASH_LENGTH), m_iDashPhase(0), m_pObject(pObject), m_fLineWidth(1.0f),
      m_uiColorA(DEFAULT_COLOR_A), m_uiColorB(DEFAULT_COLOR_B), m_uiHoverColor(HOVER_COLOR),
      m_iActiveHandle(HANDLE_NONE), m_bHovered(false)
{
    m_TopLeft.Set(IMG_HANDLE_TOP_LEFT);
    m_TopRight.Set(IMG_HANDLE_TOP_RIGHT);
    m_BottomLeft.Set(IMG_HANDLE_BOTTOM_LEFT);
    m_BottomRight.Set(IMG_HANDLE_BOTTOM_RIGHT);
    m_Horizontal.Set(IMG_HANDLE_HORIZONTAL);
    m_Vertical.Set(IMG_HANDLE_VERTICAL);
    // On a pane this replaces the geometry passed in by the object's, or hides the frame when
    // there is no object, so both pointers must be set by now.
    Refresh();
}

qev::SelectionFrame::~SelectionFrame() = default;

Qo_Int32 qev::SelectionFrame::CursorOfHandle(Qo_Int32 iHandle)
{
    switch (iHandle)
    {
    case HANDLE_TOP:
    case HANDLE_BOTTOM:
        return QEVMouseCursorManager::CURSOR_SIZE_NS;
    case HANDLE_LEFT:
    case HANDLE_RIGHT:
        return QEVMouseCursorManager::CURSOR_SIZE_WE;
    case HANDLE_TOP_LEFT:
    case HANDLE_BOTTOM_RIGHT:
        return QEVMouseCursorManager::CURSOR_SIZE_NWSE;
    case HANDLE_TOP_RIGHT:
    case HANDLE_BOTTOM_LEFT:
        return QEVMouseCursorManager::CURSOR_SIZE_NESW;
    default:
        return QEVMouseCursorManager::CURSOR_ARROW;
    }
}

// The frame is a child of the pane while its object may sit deep in nested composites, so the
// positions of the parents between are added up. An object at 5,5 in a group at 20,10 that lies
// directly in the canvas puts the frame at 25,15.
void qev::SelectionFrame::Refresh()
{
    if (m_pPane == nullptr)
        return;
    if (m_pObject == nullptr)
    {
        // Its object is gone: the frame outlines nothing.
        InvalidateArea();
        SetInvisible(true);
        return;
    }
    // The area is marked twice: here at the old place, at the end at the new one.
    InvalidateArea();
    float fX = m_pObject->GetXPos();
    float fY = m_pObject->GetYPos();
    const CGUIObject* pCanvas = m_pPane->GetDialogParent();
    for (const CGUIObject* pAncestor = m_pObject->GetParent();
         pAncestor != nullptr && pAncestor != m_pPane && pAncestor != pCanvas; pAncestor = pAncestor->GetParent())
    {
        fX += pAncestor->GetXPos();
        fY += pAncestor->GetYPos();
    }
    SetXPos(fX);
    SetYPos(fY);
    SetWidth(m_pObject->GetWidth());
    SetHeight(m_pObject->GetHeight());
    SetInvisible(false);
    InvalidateArea();
}

void qev::SelectionFrame::SetObject(CGUIObject* pObject)
{
    m_pObject = pObject;
    if (pObject != nullptr)
    {
        Refresh();
    }
    else
    {
        InvalidateArea();
        SetInvisible(true);
    }
    // The tool tip follows the frame's object and is told of null too; with a GUI that is no MyGUI
    // this step is left out.
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pEditor != nullptr && pEditor->GetToolTip() != nullptr)
        pEditor->GetToolTip()->SetHoveredObject(pObject);
}

void qev::SelectionFrame::SetDashColors(Qo_UInt32 uiColorA, Qo_UInt32 uiColorB)
{
    m_uiColorA = uiColorA;
    m_uiColorB = uiColorB;
    InvalidateArea();
}

// An area takes its left and top edge but not its right and bottom one: from 10 to 18, a pointer
// at 10 hits and one at 18 misses. A frame without extent hits nowhere.
bool qev::SelectionFrame::HitsArea(const CGUIRect& area, const float& fX, const float& fY) const
{
    const CGUIRect own = GetAbsRect();
    if (!(own.x1 < own.x2 && own.y1 < own.y2))
        return false;
    return fX >= area.x1 && fX < area.x2 && fY >= area.y1 && fY < area.y2;
}

// The first area that matches wins, so where handles overlap on a small frame the top-left corner
// goes before the rest.
Qo_Int32 qev::SelectionFrame::HitHandle(const float& fX, const float& fY) const
{
    const float fHandleWidth = static_cast<float>(m_TopLeft.GetWidth());
    const float fHandleHeight = static_cast<float>(m_TopLeft.GetHeight());
    // Half the way from corner to corner: a frame 108 wide with a middle image 8 wide steps by 50,
    // so the areas along the top start at 0, 50 and 100.
    const float fDx = (GetWidth() - static_cast<float>(m_Horizontal.GetWidth())) * 0.5f;
    const float fDy = (GetHeight() - static_cast<float>(m_Vertical.GetHeight())) * 0.5f;
    // The handles clockwise from the top-left corner, each test area one
    // step on from the one before.
    struct Step
    {
        float fDx;
        float fDy;
        Qo_Int32 iHandle;
    };
    const Step steps[] = {{0.0f, 0.0f, HANDLE_TOP_LEFT},    {fDx, 0.0f, HANDLE_TOP},     {fDx, 0.0f, HANDLE_TOP_RIGHT},
                          {0.0f, fDy, HANDLE_RIGHT},        {0.0f, fDy, HANDLE_BOTTOM_RIGHT},
                          {-fDx, 0.0f, HANDLE_BOTTOM},      {-fDx, 0.0f, HANDLE_BOTTOM_LEFT},
                          {0.0f, -fDy, HANDLE_LEFT}};
    const float fX0 = GetAbsXPos();
    const float fY0 = GetAbsYPos();
    CGUIRect area(fX0, fY0, fX0 + fHandleWidth, fY0 + fHandleHeight);
    for (const Step& step : steps)
    {
        area.x1 += step.fDx;
        area.x2 += step.fDx;
        area.y1 += step.fDy;
        area.y2 += step.fDy;
        if (HitsArea(area, fX, fY))
            return step.iHandle;
    }
    return HANDLE_NONE;
}

bool qev::SelectionFrame::IsOnBorder(const float& fX, const float& fY) const
{
    // The bands lie inside the frame and are as thick as the horizontal handle image is high.
    const float fBand = static_cast<float>(m_Horizontal.GetHeight());
    const float fX0 = GetAbsXPos();
    const float fY0 = GetAbsYPos();
    const float fW = GetWidth();
    const float fH = GetHeight();
    const CGUIRect bands[] = {
        CGUIRect(fX0, fY0, fX0 + fW, fY0 + fBand),
        CGUIRect(fX0, fY0 + fH - fBand, fX0 + fW, fY0 + fH),
        CGUIRect(fX0, fY0, fX0 + fBand, fY0 + fH),
        CGUIRect(fX0 + fW - fBand, fY0, fX0 + fW, fY0 + fH),
    };
    for (const CGUIRect& band : bands)
        if (HitsArea(band, fX, fY))
            return true;
    return false;
}

// Keeps the handle for the ResizeBy calls that follow. False means the pointer hit none, and
// ResizeBy then refuses.
bool qev::SelectionFrame::BeginResize(const float& fX, const float& fY)
{
    m_iActiveHandle = HitHandle(fX, fY);
    QEVMouseCursorManager::SetEditorCursor(CursorOfHandle(m_iActiveHandle));
    return m_iActiveHandle != HANDLE_NONE;
}

// The deltas are added to the object's present geometry, so each call must bring the way since the
// last accepted one, not since the start of the drag. False leaves the object as it was.
bool qev::SelectionFrame::ResizeBy(const float& fDx, const float& fDy)
{
    if (m_pObject == nullptr)
        return false;
    float fX = m_pObject->GetXPos();
    float fY = m_pObject->GetYPos();
    float fW = m_pObject->GetWidth();
    float fH = m_pObject->GetHeight();
    const bool bTop = m_iActiveHandle == HANDLE_TOP || m_iActiveHandle == HANDLE_TOP_LEFT ||
                      m_iActiveHandle == HANDLE_TOP_RIGHT;
    const bool bBottom = m_iActiveHandle == HANDLE_BOTTOM || m_iActiveHandle == HANDLE_BOTTOM_LEFT ||
                         m_iActiveHandle == HANDLE_BOTTOM_RIGHT;
    const bool bLeft = m_iActiveHandle == HANDLE_LEFT || m_iActiveHandle == HANDLE_TOP_LEFT ||
                       m_iActiveHandle == HANDLE_BOTTOM_LEFT;
    const bool bRight = m_iActiveHandle == HANDLE_RIGHT || m_iActiveHandle == HANDLE_TOP_RIGHT ||
                        m_iActiveHandle == HANDLE_BOTTOM_RIGHT;
    if (!bTop && !bBottom && !bLeft && !bRight)
        return false;
    // A top or left handle moves the origin and takes the same amount from the size, which holds
    // the far edge still: Y 10 and height 100 with a delta of 5 become 15 and 95, bottom still at
    // 110.
    if (bTop)
    {
        fY += fDy;
        fH -= fDy;
    }
    if (bBottom)
        fH += fDy;
    if (bLeft)
    {
        fX += fDx;
        fW -= fDx;
    }
    if (bRight)
        fW += fDx;
    // A step that would turn a side negative is dropped whole, also for the other axis of a
    // corner; a size of zero is allowed.
    if (fW < 0.0f || fH < 0.0f)
        return false;
    const CGUIEvent* pEvent = Registry()->GetEventHandler()->GetCurrentEvent();
    // The equality wants Shift and nothing else. The width then takes the height, so 80 by 50
    // becomes 50 by 50.
    if (pEvent != nullptr && pEvent->GetModifiers() == CGUIEvent::MOD_SHIFT)
        fW = fH;
    m_pObject->InvalidateArea();
    m_pObject->SetWidth(fW);
    m_pObject->SetHeight(fH);
    m_pObject->SetXPos(fX);
    m_pObject->SetYPos(fY);
    m_pObject->InvalidateArea();
    Refresh();
    return true;
}

void qev::SelectionFrame::EndResize()
{
    m_iActiveHandle = HANDLE_NONE;
    QEVMouseCursorManager::SetEditorCursor(QEVMouseCursorManager::CURSOR_ARROW);
}

bool qev::SelectionFrame::OnPointerMove(const float& fX, const float& fY)
{
    const bool bWasHovered = m_bHovered;
    // Both tests must agree: a handle's area may reach further into the frame than the border
    // band, and that inner part does not count as hovered.
    const Qo_Int32 iHandle = IsOnBorder(fX, fY) ? HitHandle(fX, fY) : static_cast<Qo_Int32>(HANDLE_NONE);
    m_bHovered = iHandle != HANDLE_NONE;
    if (m_bHovered)
        QEVMouseCursorManager::SetEditorCursor(CursorOfHandle(iHandle));
    if (m_bHovered != bWasHovered)
        InvalidateArea();
    return false;
}

bool qev::SelectionFrame::OnPointerLeave()
{
    // A frame that the running drag belongs to keeps showing its handle.
    if (Registry()->GetEventHandler()->GetDragObject() != this)
        m_bHovered = false;
    QEVMouseCursorManager::SetEditorCursor(QEVMouseCursorManager::CURSOR_ARROW);
    return false;
}

// fA and fB run along the line, fC is its fixed coordinate on the other axis. A solid line goes
// down first and the dashes over it, so the gaps show the first colour.
void qev::SelectionFrame::DrawDashedLine(float fA, float fB, float fC, bool bHorizontal, Qo_Int32 iPhase,
                                         Qo_UInt32 uiDashColor) const
{
    CGfxWrap* pGfx = Gfx();
    const auto line = [&](float fFrom, float fTo) {
        pGfx->Line(bHorizontal ? CGUIRect(fFrom, fC, fTo, fC) : CGUIRect(fC, fFrom, fC, fTo));
    };
    pGfx->SetForegroundColor(m_uiColorA);
    line(fA, fB);
    pGfx->SetForegroundColor(uiDashColor);
    // Every second slot gets a dash: 40 pixels at a dash length of 4 are 10 slots and 5 dashes,
    // starting 8 apart. The dash length must not be zero, and a line shorter than one dash stays
    // solid.
    const Qo_Int32 iCount = static_cast<Qo_Int32>(fB - fA) / m_iDashLength;
    for (Qo_Int32 i = 0; i < iCount; i += 2)
    {
        const float fStart = fA + static_cast<float>(iPhase + i * m_iDashLength);
        line(fStart, fStart + static_cast<float>(m_iDashLength));
    }
}

bool qev::SelectionFrame::DoDraw()
{
    CGfxWrap* pGfx = Gfx();
    const Qo_UInt32 uiDashColor = m_bHovered ? m_uiHoverColor : m_uiColorB;
    m_fLineWidth = 1.0f;
    pGfx->SetLineWidth(m_fLineWidth);
    const CGUIRect area = GetCurrentAbsRect();
    const float fX = area.x1;
    const float fY = area.y1;
    const float fX2 = fX + GetCurrentWidth();
    const float fY2 = fY + GetCurrentHeight();
    // The pattern repeats after two dash lengths, so this offset runs backwards as the phase
    // grows: with a length of 4 and a phase of 3 it is 5. Top and right advance, bottom and left
    // go back, and the dashes circle clockwise.
    const Qo_Int32 iOpposite = 2 * m_iDashLength - m_iDashPhase;
    DrawDashedLine(fX, fX2, fY, true, m_iDashPhase, uiDashColor);
    DrawDashedLine(fX, fX2, fY2 - m_fLineWidth, true, iOpposite, uiDashColor);
    DrawDashedLine(fY, fY2, fX2 - m_fLineWidth, false, m_iDashPhase, uiDashColor);
    DrawDashedLine(fY, fY2, fX, false, iOpposite, uiDashColor);
    if (!m_bWithHandles)
        return true;
    const UserSettings* pSettings = UserSettings::GetInstance();
    if (pSettings->GetShowCoordinates())
        DrawCoordinates(area);
    // Drawn after the coordinates, whose box starts at the same corner as the top-left handle and
    // would cover it.
    DrawHandles(area);
    return true;
}

// Builds a text such as 25,15 (15,10) 100x40: place on the pane, place in the shown dialog, size.
// These numbers come from a frame at 225,115, a pane at 200,100 and a dialog at 210,105.
void qev::SelectionFrame::DrawCoordinates(const CGUIRect& area) const
{
    float fRelativeX = GetXPos();
    float fRelativeY = GetYPos();
    if (m_pPane != nullptr)
    {
        fRelativeX = area.x1 - m_pPane->GetCurrentAbsXPos();
        fRelativeY = area.y1 - m_pPane->GetCurrentAbsYPos();
    }
    // Relative to the shown dialog when the pane shows one, else the
    // object's own position.
    float fRootX = m_pObject != nullptr ? m_pObject->GetXPos() : 0.0f;
    float fRootY = m_pObject != nullptr ? m_pObject->GetYPos() : 0.0f;
    const CGUICompositeObject* pCanvas = m_pPane != nullptr ? m_pPane->GetDialogParent() : nullptr;
    const CGUIObject* pRoot = pCanvas != nullptr ? pCanvas->GetChild(0) : nullptr;
    if (pRoot != nullptr)
    {
        fRootX = area.x1 - pRoot->GetCurrentAbsXPos();
        fRootY = area.y1 - pRoot->GetCurrentAbsYPos();
    }
    const Qo_String text = FrameNumberText(fRelativeX) + Qo_String(",") + FrameNumberText(fRelativeY) +
                           Qo_String(" (") + FrameNumberText(fRootX) + Qo_String(",") + FrameNumberText(fRootY) +
                           Qo_String(")") + Qo_String(" ") + FrameNumberText(GetWidth()) + Qo_String("x") +
                           FrameNumberText(GetHeight());
    CGfxWrap* pGfx = Gfx();
    pGfx->SetFont(COORDINATES_FONT);
    pGfx->SetFontSpacing(0.0f);
    float fTextWidth = 0.0f;
    float fTextHeight = 0.0f;
    // The measured size decides the box, with padding on both sides: a text of 90 by 12 gets 106
    // by 28.
    pGfx->GetTextSize(text, fTextWidth, fTextHeight);
    pGfx->SetForegroundColor(COORDINATES_BACKGROUND);
    pGfx->FilledRect(CGUIRect(area.x1, area.y1, area.x1 + fTextWidth + 2.0f * COORDINATES_PADDING,
                              area.y1 + fTextHeight + 2.0f * COORDINATES_PADDING));
    pGfx->SetForegroundColor(COORDINATES_TEXT);
    pGfx->Text(area.x1 + COORDINATES_PADDING, area.y1 + COORDINATES_PADDING, text);
}

void qev::SelectionFrame::DrawHandles(const CGUIRect& area) const
{
    CGfxWrap* pGfx = Gfx();
    const float fX = area.x1;
    const float fY = area.y1;
    const float fW = GetCurrentWidth();
    const float fH = GetCurrentHeight();
    const auto width = [](const CGUIRequestedImage& image) { return static_cast<float>(image.GetWidth()); };
    const auto height = [](const CGUIRequestedImage& image) { return static_cast<float>(image.GetHeight()); };
    pGfx->BlitImgExt(m_TopLeft.Get(), fX, fY);
    pGfx->BlitImgExt(m_TopRight.Get(), fX + fW - width(m_TopRight), fY);
    pGfx->BlitImgExt(m_BottomLeft.Get(), fX, fY + fH - height(m_BottomLeft));
    pGfx->BlitImgExt(m_BottomRight.Get(), fX + fW - width(m_BottomRight), fY + fH - height(m_BottomRight));
    // The offset is rounded down to a whole pixel: a width of 101 with an image of 8 gives 46.5,
    // drawn at 46.
    const float fMiddleX = fX + std::floor((GetWidth() - width(m_Horizontal)) * 0.5f);
    pGfx->BlitImgExt(m_Horizontal.Get(), fMiddleX, fY);
    pGfx->BlitImgExt(m_Horizontal.Get(), fMiddleX, fY + fH - height(m_Horizontal));
    const float fMiddleY = fY + std::floor((GetHeight() - height(m_Vertical)) * 0.5f);
    pGfx->BlitImgExt(m_Vertical.Get(), fX, fMiddleY);
    pGfx->BlitImgExt(m_Vertical.Get(), fX + fW - width(m_Vertical), fMiddleY);
}
