/*
 * Builds, paints and moves the small panel that asks for a folder name. The constructor only sets
 * the size and null pointers; CreateControls must run before the getters return a control.
 * Painting covers the frame, the body and the two texts, while a press records whether it hit the
 * title strip and later drag calls rely on that flag. What the buttons do is left to the panel's
 * user.
 */
#include "QEVNewFolderDialog.h"

#include "CGUIButton.h"
#include "CGUIInputField.h"
#include "CGUIServices.h"
#include "CGUIText.h"
#include "CGfxWrap.h"
#include "ControlHelpers.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int NEW_FOLDER_TITLE_TEXT = 889;
constexpr int NEW_FOLDER_CAPTION_TEXT = 890;
constexpr int NEW_FOLDER_CREATE_TEXT = 6;
constexpr int NEW_FOLDER_CANCEL_TEXT = 3;
constexpr FontResource_t NEW_FOLDER_TITLE_FONT = 6;
// Standard, highlighted, greyed out, pressed.
constexpr Qo_Int32 NEW_FOLDER_TITLE_COLORS = 35;
constexpr float NEW_FOLDER_FRAME = 2.0f;
constexpr float NEW_FOLDER_FIELD_X = 60.0f;
constexpr float NEW_FOLDER_FIELD_Y = 69.0f;
// The field leaves this much of the panel's width to the buttons.
constexpr float NEW_FOLDER_FIELD_GAP = 153.0f;
// Between the caption and its field.
constexpr float NEW_FOLDER_CAPTION_GAP = 8.0f;
constexpr float NEW_FOLDER_BUTTON_INSET = 83.0f;
constexpr float NEW_FOLDER_BUTTON_WIDTH = 73.0f;
constexpr float NEW_FOLDER_BUTTON_HEIGHT = 16.0f;

} // namespace

qev::QEVNewFolderDialog::QEVNewFolderDialog(CGUICompositeObject* pParent, const float& fX, const float& fY)
    : CGUICompositeObject(pParent, fX, fY, PANEL_WIDTH, PANEL_HEIGHT, 0),
      m_pNameField(nullptr),
      m_pCreateButton(nullptr),
      m_pCancelButton(nullptr),
      m_bDragging(false)
{
}

qev::QEVNewFolderDialog::~QEVNewFolderDialog() = default;

void qev::QEVNewFolderDialog::CreateControls()
{
    const float fWidth = PANEL_WIDTH;
    SetWidth(fWidth);
    SetHeight(PANEL_HEIGHT);
    m_pTitle = std::make_unique<CGUIText>(this, NEW_FOLDER_TITLE_TEXT, 10.0f, 3.0f, true);
    m_pTitle->SetFont(NEW_FOLDER_TITLE_FONT);
    // The four colours are consecutive indices, here 35 to 38, one for each state of the text.
    m_pTitle->SetTextColorsProperty(NEW_FOLDER_TITLE_COLORS, NEW_FOLDER_TITLE_COLORS + 1, NEW_FOLDER_TITLE_COLORS + 2,
                                    NEW_FOLDER_TITLE_COLORS + 3);
    m_pCaption = std::make_unique<CGUIText>(this, NEW_FOLDER_CAPTION_TEXT, 10.0f, 70.0f, true);
    // The caption stands on the panel's grey body, where only the light
    // colours of the editor's labels read.
    m_pCaption->SetTextColorsProperty(NEW_FOLDER_TITLE_COLORS, NEW_FOLDER_TITLE_COLORS + 1,
                                      NEW_FOLDER_TITLE_COLORS + 2, NEW_FOLDER_TITLE_COLORS + 3);
    // The field begins right of its caption and ends where it always does.
    float fCaptionWidth = 0.0f;
    float fCaptionHeight = 0.0f;
    m_pCaption->GetSingleLineSize(fCaptionWidth, fCaptionHeight);
    // The larger value wins, so a long translated caption pushes the field right instead of
    // running under it. With the text at 10 and 70.5 wide, 10 + 70.5 + 8 = 88.5 is rounded up to
    // 89; a caption 30 wide gives 48, and the field stays at 60.
    const float fFieldX =
        std::max(NEW_FOLDER_FIELD_X, std::ceil(m_pCaption->GetTextXPos() + fCaptionWidth + NEW_FOLDER_CAPTION_GAP));
    // The right edge is fixed at 60 + 360 - 153 = 267, so moving the start only narrows the field:
    // 207 wide from 60, 178 wide from 89. The buttons start at 360 - 83 = 277, which leaves 10
    // between them and the field.
    const float fFieldRight = NEW_FOLDER_FIELD_X + fWidth - NEW_FOLDER_FIELD_GAP;
    m_pNameField = ControlHelpers::CreateInputField(this, fFieldX, NEW_FOLDER_FIELD_Y, fFieldRight - fFieldX, 0,
                                                    Qo_String());
    // Both buttons get an empty command here; whoever uses the panel reaches them through the
    // getters.
    m_pCreateButton = ControlHelpers::CreateButton(this, fWidth - NEW_FOLDER_BUTTON_INSET, 39.0f,
                                                   NEW_FOLDER_BUTTON_WIDTH, NEW_FOLDER_BUTTON_HEIGHT,
                                                   NEW_FOLDER_CREATE_TEXT, 0, Qo_String(), ControlHelpers::Command_t());
    m_pCancelButton = ControlHelpers::CreateButton(this, fWidth - NEW_FOLDER_BUTTON_INSET, 69.0f,
                                                   NEW_FOLDER_BUTTON_WIDTH, NEW_FOLDER_BUTTON_HEIGHT,
                                                   NEW_FOLDER_CANCEL_TEXT, 0, Qo_String(), ControlHelpers::Command_t());
}

bool qev::QEVNewFolderDialog::DoDraw()
{
    CGfxWrap* pGfx = Gfx();
    if (pGfx == nullptr)
        return true;
    // Both colours' alpha is scaled by the back end's current alpha.
    const CGUIRect area = GetCurrentAbsRect();
    pGfx->SetForegroundColor(FRAME_COLOR);
    pGfx->FilledRect(area);
    // The body is painted over the full frame rectangle, so the frame colour remains as a border
    // of 2 and a strip of 15 + 2 = 17 at the top, on which the title stands. The texts must
    // therefore be drawn last.
    const CGUIRect body(area.x1 + NEW_FOLDER_FRAME, area.y1 + TITLE_STRIP_HEIGHT + NEW_FOLDER_FRAME,
                        area.x2 - NEW_FOLDER_FRAME, area.y2 - NEW_FOLDER_FRAME);
    pGfx->SetForegroundColor(BODY_COLOR);
    pGfx->FilledRect(body);
    if (m_pTitle != nullptr)
        m_pTitle->DoDraw();
    if (m_pCaption != nullptr)
        m_pCaption->DoDraw();
    return true;
}

bool qev::QEVNewFolderDialog::DoButtonDown(const float& /*fX*/, const float& fY)
{
    const CGUIRect area = GetCurrentAbsRect();
    // The press is compared in absolute coordinates and the lower edge is excluded: with the
    // panel's top at 200, a press at 214.9 drags and one at 215 does not.
    m_bDragging = fY >= area.y1 && fY < area.y1 + TITLE_STRIP_HEIGHT;
    return true;
}

bool qev::QEVNewFolderDialog::DoDrag(const float& fDx, const float& fDy, const float& /*fX*/, const float& /*fY*/)
{
    if (!m_bDragging)
        return false;
    CGUICompositeObject* pParent = GetParent();
    // Without a parent the upper limit is the wanted position itself, so only the limit at 0
    // remains.
    const float fMaxX = pParent != nullptr ? pParent->GetWidth() - GetWidth() : GetXPos() + fDx;
    const float fMaxY = pParent != nullptr ? pParent->GetHeight() - GetHeight() : GetYPos() + fDy;
    // The limit at 0 is applied last and wins if the parent is smaller than the panel. In a parent
    // 800 wide the largest x is 440, so 430 moved by 20 ends at 440.
    const float fX = std::max(0.0f, std::min(GetXPos() + fDx, fMaxX));
    const float fY = std::max(0.0f, std::min(GetYPos() + fDy, fMaxY));
    // Invalidated before and after the move, so that both the place it leaves and the new one are
    // repainted.
    InvalidateArea();
    SetXPos(fX);
    SetYPos(fY);
    InvalidateArea();
    return true;
}

// The three control pointers do not own their objects, so they are cleared before the base class
// takes the object out; otherwise the getters would hand out a control that has left the panel.
bool qev::QEVNewFolderDialog::RemoveObject(CGUIObject* pObject)
{
    if (pObject == m_pNameField)
        m_pNameField = nullptr;
    if (pObject == m_pCreateButton)
        m_pCreateButton = nullptr;
    if (pObject == m_pCancelButton)
        m_pCancelButton = nullptr;
    return CGUICompositeObject::RemoveObject(pObject);
}
