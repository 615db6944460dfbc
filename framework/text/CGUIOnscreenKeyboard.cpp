/*
 * Draws a keyboard from a loaded layout and turns presses on its keys into codes for an edit. A
 * press on a key selects it by row and index and starts a timer; a drag moves the selection, and
 * the release sends the selected key and clears the selection. When the timer fires, backspace
 * repeats, or a popup with the key's sub-keys opens and the object grows upward to make room. The
 * keys' rectangles are relative to the layout's origin, but the popup and its cells are in screen
 * coordinates, which drawing sets and hit testing reads.
 */
#include "CGUIOnscreenKeyboard.h"

#include "CGUIBaseInputField.h"
#include "CGUIBitmapPlane.h"
#include "CGUIComponentRegistry.h"
#include "CGUIControlFrame.h"
#include "CGUIEdit.h"
#include "CGUIEventHandler.h"
#include "CGUIGeneralResourceManager.h"
#include "CGUIKeyboardBehaviour.h"
#include "CGUIKeyboardLayoutLoader.h"
#include "CGUIObjectLookup.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "OnScreenKeyboardLayoutInterpreter.h"
#include "Qo_String.h"
#include "StandardImageID.h"

#include <cmath>

namespace
{
// WriteToStream puts this number into the class header. A new streamed field needs a higher number
// here and a version check in ReadFromStream, or streams written before it would be read out of
// step.
constexpr unsigned KEYBOARD_CLASS_VERSION = 3;
constexpr unsigned KEYBOARD_OLDEST_VERSION = 1;
// From here on the stream has the overlay; from the last on the sub-key
// switch.
constexpr unsigned KEYBOARD_OVERLAY_VERSION = 2;
constexpr unsigned KEYBOARD_SUBCHARS_VERSION = 3;
constexpr FontResource_t DEFAULT_KEYBOARD_FONT = -2;
constexpr Qo_UInt32 DEFAULT_OVERLAY_COLOR = 0xFFFFFFFFu;
constexpr Qo_UInt32 KEYBOARD_POPUP_OUTLINE = 0xFF000000u;
constexpr Qo_UByte KEYBOARD_OPAQUE = 255;
// The popup and the overlay keep this far inside the object's sides.
constexpr float KEYBOARD_SIDE_MARGIN = 5.0f;
constexpr Qo_UInt32 KEYBOARD_BACKSPACE_CODE = 8;

using OskLayout = CGUIOnscreenKeyboardLayout;


// Both the type and the code must match: a normal key with code 8 does not repeat when held.
bool IsBackspaceKey(const OskLayout::Key_t& key)
{
    return key.type == OskLayout::KEY_SPECIAL && key.code == KEYBOARD_BACKSPACE_CODE;
}

// Popup code relies on this test before it touches the sub-keys: it covers both a key without a
// sub-key list and one whose list is empty.
bool KeyHasSubKeys(const OskLayout::Key_t& key)
{
    return key.subKeys && !key.subKeys->keys.empty();
}

// Left and top edges inside, right and bottom outside.
bool KeyRectContains(const CGUIRect& rect, float fX, float fY)
{
    return rect.valid && fX >= rect.x1 && fX < rect.x2 && fY >= rect.y1 && fY < rect.y2;
}

// The page a switch key shows; 0 for any other key.
Qo_UInt32 SwitchKeyPageType(Qo_UInt32 keyType)
{
    // SendSelectedKey takes 0 as "no switch key", so this works only as long as no page type has
    // the value 0.
    switch (keyType)
    {
    case OskLayout::KEY_TO_UPPER_CASE:
        return OskLayout::PAGE_UPPER_CASE;
    case OskLayout::KEY_TO_LOWER_CASE:
        return OskLayout::PAGE_LOWER_CASE;
    case OskLayout::KEY_TO_NUMBERS:
        return OskLayout::PAGE_NUMBERS;
    case OskLayout::KEY_TO_SYMBOLS:
        return OskLayout::PAGE_SYMBOLS;
    default:
        return 0;
    }
}
} // namespace

// --- construction ------------------------------------------------------------------------

CGUIOnscreenKeyboard::CGUIOnscreenKeyboard() : CGUIObject()
{
    Init();
}

CGUIOnscreenKeyboard::CGUIOnscreenKeyboard(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                           const float& fWidth, const float& fHeight,
                                           const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    Init();
}

// The font and the images give back their requests; the layout goes with
// the keyboard.
CGUIOnscreenKeyboard::~CGUIOnscreenKeyboard()
{
    CGUIControlFrame::StopTimer(this);
}

// Shared by both constructors, which have run the base constructor before, so the height is
// already known here.
void CGUIOnscreenKeyboard::Init()
{
    static const Qo_String& ClassTagName = MakeClassTagName("OnScreenKeyboard");
    SetClassTagName(ClassTagName);
    m_LayoutID = 0;
    m_Font.Set(DEFAULT_KEYBOARD_FONT);
    m_ButtonImage.Set(IMG_STDCTRL_KEYBOARDBTN_STANDARD);
    m_ButtonImageSelected.Set(IMG_STDCTRL_KEYBOARDBTN_PRESSED);
    m_OverlayImage.Set(IMG_STDCTRL_KEYBOARDBTN_PRESSED);
    m_NinePatch = CGUINinePatch(5, 5, 5, 5);
    m_TargetObject = 0;
    m_pCachedEdit = nullptr;
    m_ubPageIndex = 0;
    m_bPopupShown = false;
    m_PopupRect = CGUIRect();
    m_bKeySelected = false;
    m_uiSelectedRow = 0;
    m_uiSelectedKey = 0;
    m_bSubKeySelected = false;
    m_uiSelectedSubKey = 0;
    m_bUseOverlay = false;
    m_bAllowSubChars = false;
    m_bGrown = false;
    m_fSavedYPos = 0.0f;
    m_fSavedHeight = 0.0f;
    // The height the keys fill. It is kept apart from the object's height because the two differ
    // while the object is grown for a popup.
    m_fLayoutHeight = GetHeight();
    m_bLongPressFired = false;
    SetColorEntry(FONT_COLOR, false, 0xFF000000u, 0);
    SetColorEntry(FONT_COLOR_SELECTED, false, 0xFF000000u, 0);
    SetColorEntry(BACKGROUND_COLOR, false, 0xFFCCCCCCu, 0);
    SetColorEntry(BACKGROUND_COLOR_SELECTED, false, 0xFF888888u, 0);
    SetColorEntry(BACKGROUND_COLOR_OVERLAY, false, DEFAULT_OVERLAY_COLOR, 0);
    // The keyboard must not take the focus: without a target object, FindTargetEdit sends the keys
    // to the object that has it.
    SetFocussable(false);
}

// --- layout ------------------------------------------------------------------------------

void CGUIOnscreenKeyboard::SetLayoutID(Qo_Int32 layoutID)
{
    m_LayoutID = layoutID;
    // The callback captures this keyboard, so the keyboard has to exist when it runs.
    CGUIKeyboardLayoutLoader::LoadResource(layoutID, [this](Qo_Int32 id, const Qo_String& extension) {
        OnScreenKeyboardLayoutInterpreter interpreter(this, extension);
        CGUIComponentRegistry::GetInstance()->GetGeneralResourceManager()->ApplyInterpreter(id, &interpreter);
    });
}

// Reads through the loader's callback, which makes the layout object if there is none and
// otherwise reads into the present one. Afterwards the keys are fitted to the object's present
// height. The result is false in every case.
bool CGUIOnscreenKeyboard::LoadLayout(Qo_File* pFile, const Qo_String& extension)
{
    CGUIKeyboardLayoutLoader::ReadLayoutFile(pFile, extension, "CGUIOnscreenKeyboard", [this]() {
        if (!m_pLayout)
            m_pLayout = std::make_unique<CGUIOnscreenKeyboardLayout>();
        m_pLayout->ReadFromStream();
        return false;
    });
    m_fLayoutHeight = GetHeight();
    FitLayout();
    return false;
}

// From here on the keyboard owns the layout passed in, so the caller must not delete it. Null is
// allowed: FitLayout then does nothing, and DoDraw shows a notice instead of keys.
void CGUIOnscreenKeyboard::SetLayout(CGUIOnscreenKeyboardLayout* pLayout)
{
    // Not deleted here: see the declaration.
    (void)m_pLayout.release();
    m_pLayout.reset(pLayout);
    m_fLayoutHeight = GetHeight();
    FitLayout();
    InvalidateArea();
}

// Uses the layout height and not GetHeight(), so that keys are not stretched over the extra room
// of a grown object.
void CGUIOnscreenKeyboard::FitLayout()
{
    if (!m_pLayout)
        return;
    float fWidth = GetWidth();
    float fHeight = m_fLayoutHeight;
    m_pLayout->CalculateGeometry(fWidth, fHeight);
}

// An index beyond the last page, or a call without a layout, is ignored and the old page stays.
void CGUIOnscreenKeyboard::SetPage(Qo_UByte ubIndex)
{
    if (m_pLayout && ubIndex < m_pLayout->GetPageCount())
        m_ubPageIndex = ubIndex;
}

void CGUIOnscreenKeyboard::SetTargetObject(const ObjectHandle_t& target)
{
    m_TargetObject = target;
    m_pCachedEdit = nullptr;
}

// The image has to go as well: DoDraw fills with this colour only where no button image is set, so
// the new colour would otherwise not show on the keys.
void CGUIOnscreenKeyboard::SetBackgroundColor(Qo_UInt32 uiColor)
{
    SetColor(BACKGROUND_COLOR, uiColor);
    m_ButtonImage.Release();
}

void CGUIOnscreenKeyboard::SetBackgroundColorSelected(Qo_UInt32 uiColor)
{
    SetColor(BACKGROUND_COLOR_SELECTED, uiColor);
    m_ButtonImageSelected.Release();
}

void CGUIOnscreenKeyboard::SetWidth(const float& fWidth)
{
    CGUIObject::SetWidth(fWidth);
    if (!m_pLayout)
        return;
    float fNewWidth = GetWidth();
    float fHeight = GetHeight();
    m_pLayout->CalculateGeometry(fNewWidth, fHeight);
}

// Sets the key height too. Code that wants a taller object with unchanged keys has to call the
// base setter, as GrowForPopup and DoButtonUp do.
void CGUIOnscreenKeyboard::SetHeight(const float& fHeight)
{
    CGUIObject::SetHeight(fHeight);
    m_fLayoutHeight = GetHeight();
    FitLayout();
}

// --- geometry and hits -------------------------------------------------------------------

float CGUIOnscreenKeyboard::LayoutOriginX() const
{
    return GetCurrentAbsXPos();
}

// The keys stand at the bottom of the object. With a layout height of 200 and an object grown to
// 300, the origin lies 100 below the object's top. As growing also moves that top up by 100, the
// keys stay in place on the screen.
float CGUIOnscreenKeyboard::LayoutOriginY() const
{
    return GetCurrentAbsYPos() + GetCurrentHeight() - m_fLayoutHeight;
}

// For keys and rows only. The popup and the sub-key rectangles are already in screen coordinates
// and would be shifted twice.
CGUIRect CGUIOnscreenKeyboard::ToScreen(const CGUIRect& layoutRect) const
{
    CGUIRect rect = layoutRect;
    rect.Move(LayoutOriginX(), LayoutOriginY());
    return rect;
}

CGUIOnscreenKeyboardLayout::Page_t* CGUIOnscreenKeyboard::CurrentPage() const
{
    return m_pLayout ? m_pLayout->GetPage(m_ubPageIndex) : nullptr;
}

CGUIOnscreenKeyboardLayout::Key_t* CGUIOnscreenKeyboard::GetSelectedKey() const
{
    // The indexes are checked each time: the layout may have been edited or
    // replaced since the key was pressed.
    const OskLayout::Page_t* pPage = CurrentPage();
    if (!m_bKeySelected || pPage == nullptr || m_uiSelectedRow >= pPage->rows.size())
        return nullptr;
    const OskLayout::Row_t& row = *pPage->rows[m_uiSelectedRow];
    return m_uiSelectedKey < row.keys.size() ? row.keys[m_uiSelectedKey].get() : nullptr;
}

// Depends on the selected key being valid and does not ask whether the popup is shown. DoButtonUp
// needs this, since it hides the popup before it sends the key.
CGUIOnscreenKeyboardLayout::Key_t* CGUIOnscreenKeyboard::GetSelectedSubKey() const
{
    const OskLayout::Key_t* pKey = GetSelectedKey();
    if (!m_bSubKeySelected || pKey == nullptr || !KeyHasSubKeys(*pKey) ||
        m_uiSelectedSubKey >= pKey->subKeys->keys.size())
        return nullptr;
    return pKey->subKeys->keys[m_uiSelectedSubKey].get();
}

// Takes a point in screen coordinates. The popup is tested first, as it lies over the keys: a
// point inside it finds a sub-key or nothing, but not the key beneath. For the keys, the row comes
// from the height and only that row's rectangles are searched.
CGUIOnscreenKeyboard::Hit_t CGUIOnscreenKeyboard::GetKeyAt(float fX, float fY) const
{
    Hit_t hit;
    if (!m_pLayout)
        return hit;
    if (m_bPopupShown && KeyRectContains(m_PopupRect, fX, fY))
    {
        const OskLayout::Key_t* pKey = GetSelectedKey();
        // The popup's cells belong to the selected key, so without one that has sub-keys there is
        // nothing to hit.
        if (pKey == nullptr || !KeyHasSubKeys(*pKey))
            return hit;
        const auto& subKeys = pKey->subKeys->keys;
        for (size_t i = 0; i < subKeys.size(); ++i)
        {
            if (KeyRectContains(subKeys[i]->rect, fX, fY))
            {
                hit.kind = Hit_t::SUB_KEY;
                hit.row = m_uiSelectedRow;
                hit.key = m_uiSelectedKey;
                hit.subKey = static_cast<Qo_UInt32>(i);
                return hit;
            }
        }
        return hit;
    }
    const OskLayout::Page_t* pPage = CurrentPage();
    // Without rows the division below would be by zero, and the last row's index would wrap. The
    // negated comparison also turns away a layout height that is not a number.
    if (pPage == nullptr || pPage->rows.empty() || !(m_fLayoutHeight > 0.0f))
        return hit;
    const float fLocalY = fY - LayoutOriginY();
    // All rows count as equally high here. With a layout height of 200 and 4 rows, each has 50, so
    // a local y of 120 gives 2.4 and thus row 2.
    const float fRow = std::floor(fLocalY / (m_fLayoutHeight / static_cast<float>(pPage->rows.size())));
    // Taken unsigned: a point above the keys wraps and lands on the last
    // row, as a point below does.
    Qo_UInt32 uiRow = 0xFFFFFFFFu;
    // Converting a float outside the unsigned range is undefined in C++, so such values, and those
    // that are not a number, keep the large start value and become the last row below.
    if (fRow >= 0.0f && fRow < 4294967296.0f)
        uiRow = static_cast<Qo_UInt32>(fRow);
    if (uiRow >= pPage->rows.size())
        uiRow = static_cast<Qo_UInt32>(pPage->rows.size() - 1);
    const float fLocalX = fX - GetCurrentAbsXPos();
    const auto& keys = pPage->rows[uiRow]->keys;
    for (size_t k = 0; k < keys.size(); ++k)
    {
        // The row alone makes no hit. A point above or below the keys was given the last row, but
        // still has to lie within one of its key rectangles.
        if (KeyRectContains(keys[k]->rect, fLocalX, fLocalY))
        {
            hit.kind = Hit_t::KEY;
            hit.row = uiRow;
            hit.key = static_cast<Qo_UInt32>(k);
            return hit;
        }
    }
    return hit;
}

// --- input -------------------------------------------------------------------------------

void CGUIOnscreenKeyboard::ClearSelection()
{
    m_bKeySelected = false;
    m_uiSelectedRow = 0;
    m_uiSelectedKey = 0;
    m_bSubKeySelected = false;
    m_uiSelectedSubKey = 0;
}

// Works on the selection as it is now, so a change of key needs two calls: one before the indexes
// change, for the old key, and one after, for the new.
void CGUIOnscreenKeyboard::InvalidateSelectedKey()
{
    const OskLayout::Key_t* pKey = GetSelectedKey();
    if (pKey != nullptr)
        Gfx()->InvalidateRect(ToScreen(pKey->rect));
}

void CGUIOnscreenKeyboard::InvalidatePopup()
{
    Gfx()->InvalidateRect(m_PopupRect);
}

// A hit on a key starts the long-press timer, a miss drops the selection, and a sub-key hit
// changes nothing, since sub-keys are chosen by dragging.
bool CGUIOnscreenKeyboard::DoButtonDown(const float& fX, const float& fY)
{
    const Hit_t hit = GetKeyAt(fX, fY);
    if (hit.kind == Hit_t::KEY)
    {
        m_bKeySelected = true;
        m_uiSelectedRow = hit.row;
        m_uiSelectedKey = hit.key;
        m_bLongPressFired = false;
        CGUIControlFrame::StartTimer(this, LONG_PRESS_INTERVAL);
        InvalidateSelectedKey();
    }
    else if (hit.kind == Hit_t::NONE)
    {
        ClearSelection();
    }
    return true;
}

// Follows the pointer while the button is down. Reaching another key restarts the long press and
// closes the popup. Coming back to the held key itself changes nothing, so an open popup and the
// sub-key chosen in it stay. Leaving the keys clears the selection, so a release there sends
// nothing.
bool CGUIOnscreenKeyboard::DoDrag(const float&, const float&, const float& fX, const float& fY)
{
    const Hit_t hit = GetKeyAt(fX, fY);
    if (hit.kind == Hit_t::NONE)
    {
        ClearSelection();
    }
    else if (hit.kind == Hit_t::SUB_KEY)
    {
        if (!m_bSubKeySelected || hit.subKey != m_uiSelectedSubKey)
            InvalidatePopup();
        m_bSubKeySelected = true;
        m_uiSelectedSubKey = hit.subKey;
    }
    else if (!m_bKeySelected || hit.row != m_uiSelectedRow || hit.key != m_uiSelectedKey)
    {
        CGUIControlFrame::StartTimer(this, LONG_PRESS_INTERVAL);
        InvalidatePopup();
        InvalidateSelectedKey();
        // A grown object stays grown until the button is released.
        m_bPopupShown = false;
        m_bSubKeySelected = false;
        m_uiSelectedSubKey = 0;
        m_bKeySelected = true;
        m_uiSelectedRow = hit.row;
        m_uiSelectedKey = hit.key;
        InvalidateSelectedKey();
    }
    InvalidateArea();
    return true;
}

// The timer's callback, which ends the long press. The timer is stopped first and started again
// only for backspace, with the repeat interval. After a drag off the keys the timer may still fire
// once; it then finds no selected key and stays stopped.
void CGUIOnscreenKeyboard::DoAnimate(const float&)
{
    // Tells DoButtonUp that a held backspace has already been sent, so that the release does not
    // delete one more character.
    m_bLongPressFired = true;
    CGUIControlFrame::StopTimer(this);
    const OskLayout::Key_t* pKey = GetSelectedKey();
    if (pKey == nullptr)
        return;
    if (IsBackspaceKey(*pKey))
    {
        SendSelectedKey();
        CGUIControlFrame::StartTimer(this, BACKSPACE_REPEAT_INTERVAL);
        return;
    }
    if (!m_bAllowSubChars)
        return;
    m_bPopupShown = true;
    if (KeyHasSubKeys(*pKey))
    {
        const float fPopupHeight = pKey->rect.GetHeight() * static_cast<float>(pKey->subKeys->popupRows);
        // Grows only when the rows above the key are too low for the popup. With keys 50 high and
        // 2 popup rows the popup needs 100: a key at y 50 makes the object grow by 100, a key at y
        // 100 does not.
        if (pKey->rect.y1 < fPopupHeight)
            GrowForPopup(m_fLayoutHeight + fPopupHeight);
    }
    InvalidateArea();
}

// Makes the object taller while its bottom edge stays. At y 500 and height 200, a new height of
// 300 moves it to y 400, and the bottom remains at 700. DoButtonUp restores the saved position and
// height.
void CGUIOnscreenKeyboard::GrowForPopup(float fHeight)
{
    if (GetHeight() == fHeight)
        return;
    // Saved only on the first growth of a press. A drag to another key can grow the object again,
    // and saving then would keep the grown size for good.
    if (!m_bGrown)
    {
        m_fSavedYPos = GetYPos();
        m_fSavedHeight = GetHeight();
        m_bGrown = true;
    }
    // Invalidated before and after the change, so that both the old and the new area are redrawn.
    InvalidateArea();
    // The position comes first, because the step is computed from the old height.
    SetYPos(GetYPos() - (fHeight - GetHeight()));
    // The base setter: the keys keep their height.
    CGUIObject::SetHeight(fHeight);
    InvalidateArea();
}

// The key is sent before the selection is cleared, because SendSelectedKey reads key and sub-key
// from it. The object shrinks back last.
bool CGUIOnscreenKeyboard::DoButtonUp(const float&, const float&)
{
    CGUIControlFrame::StopTimer(this);
    if (m_bPopupShown)
    {
        m_bPopupShown = false;
        InvalidateArea();
    }
    const OskLayout::Key_t* pKey = GetSelectedKey();
    if (pKey != nullptr)
    {
        InvalidateSelectedKey();
        if (!(IsBackspaceKey(*pKey) && m_bLongPressFired))
            SendSelectedKey();
    }
    ClearSelection();
    if (m_bGrown)
    {
        InvalidateArea();
        SetYPos(m_fSavedYPos);
        CGUIObject::SetHeight(m_fSavedHeight);
        InvalidateArea();
        m_bGrown = false;
    }
    return true;
}

// A target of 0 stands for the object with the focus. Either an edit itself or an input field that
// holds one will do; anything else, null included, gives null, and the key is dropped.
CGUIEdit* CGUIOnscreenKeyboard::FindTargetEdit()
{
    CGUIObject* pTarget = m_TargetObject != 0
                              ? CGUIObjectLookup::InApplication(m_TargetObject)
                              : CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetFocussedObject();
    CGUIEdit* pEdit = dynamic_cast<CGUIEdit*>(pTarget);
    if (pEdit == nullptr)
    {
        CGUIBaseInputField* pField = dynamic_cast<CGUIBaseInputField*>(pTarget);
        if (pField != nullptr)
            pEdit = pField->GetEdit();
    }
    m_pCachedEdit = pEdit;
    return pEdit;
}

// A selected sub-key takes the place of its key. Switch keys change the page and send nothing; the
// others send their code to the edit, which is looked up anew for each key, so a change of focus
// between two keys counts.
void CGUIOnscreenKeyboard::SendSelectedKey()
{
    const OskLayout::Key_t* pKey = GetSelectedKey();
    if (pKey == nullptr)
        return;
    const OskLayout::Key_t* pSubKey = GetSelectedSubKey();
    if (pSubKey != nullptr)
        pKey = pSubKey;
    const Qo_UInt32 pageType = SwitchKeyPageType(pKey->type);
    if (pageType != 0)
    {
        Qo_UByte ubIndex = 0;
        // A key has been found, so the layout exists here. If it has no page of the wanted type,
        // the present page and the selection stay.
        if (m_pLayout->GetPageIndexByType(pageType, ubIndex))
        {
            m_ubPageIndex = ubIndex;
            // The row and key indexes belong to the old page and would point at some other key on
            // the new one.
            ClearSelection();
            InvalidateArea();
        }
        return;
    }
    // Separators and other key types have no code to send.
    if (pKey->type != OskLayout::KEY_NORMAL && pKey->type != OskLayout::KEY_SPECIAL)
        return;
    const int iCode = static_cast<int>(pKey->code);
    CGUIEdit* pEdit = FindTargetEdit();
    if (pEdit != nullptr)
        CGUIKeyboardBehaviour::SendCode(pEdit, iCode);
}

// --- drawing -----------------------------------------------------------------------------

void CGUIOnscreenKeyboard::DrawCentredText(const Qo_String& text, const CGUIRect& area, float fTextHeight)
{
    CGfxWrap* pGfx = Gfx();
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    pGfx->GetTextSize(text, fWidth, fHeight);
    pGfx->Text(area.x1 + (area.GetWidth() - fWidth) / 2.0f, area.y1 + (area.GetHeight() - fTextHeight) / 2.0f,
               text);
}

void CGUIOnscreenKeyboard::DrawSelectedKeyBackground(const CGUIRect& area)
{
    if (m_ButtonImageSelected.Get() != 0)
        Gfx()->BlitImgNinePatch(m_ButtonImageSelected.Get(), area, m_NinePatch, KEYBOARD_OPAQUE);
    else
        CGUIControlFrame::FillRect(area, GetColor(BACKGROUND_COLOR_SELECTED));
}

// Draws the page's keys first and the selected key's popup, overlay or highlight after them, so
// that these lie over the neighbouring keys.
bool CGUIOnscreenKeyboard::DoDraw()
{
    CGfxWrap* pGfx = Gfx();
    pGfx->SetFont(m_Font.Get());
    const CGUIRect object = GetCurrentAbsRect();
    if (!m_pLayout || m_pLayout->GetPageCount() == 0)
    {
        CGUIControlFrame::FillRect(object, GetColor(BACKGROUND_COLOR));
        pGfx->SetForegroundColor(GetColor(FONT_COLOR));
        DrawCentredText(Qo_String("No Layout Loaded"), object,
                        static_cast<float>(pGfx->GetFontAscent() - pGfx->GetFontDescent()));
        return true;
    }
    const float fTextHeight = static_cast<float>(pGfx->GetFontAscent() - pGfx->GetFontDescent());
    if (m_ButtonImage.Get() == 0)
        CGUIControlFrame::FillRect(CGUIRect(LayoutOriginX(), LayoutOriginY(), object.x2, object.y2),
                                   GetColor(BACKGROUND_COLOR));

    // Keys wholly outside the surface are skipped. That surface is the virtual screen or, while a
    // bitmap plane is active, that plane with its own size.
    CGUIRect surface(0.0f, 0.0f, static_cast<float>(pGfx->GetVirtualScreenWidth()),
                     static_cast<float>(pGfx->GetVirtualScreenHeight()));
    if (pGfx->GetActiveBitmapPlane() != 0)
    {
        const CGUIBitmapPlane* pPlane = pGfx->GetBitmapPlane(pGfx->GetActiveBitmapPlane());
        surface = CGUIRect(0.0f, 0.0f, pPlane->GetWidth(), pPlane->GetHeight());
    }
    const OskLayout::Key_t* pSelected = GetSelectedKey();
    const OskLayout::Page_t* pPage = CurrentPage();
    if (pPage != nullptr)
    {
        for (const auto& pRow : pPage->rows)
        {
            for (const auto& pKey : pRow->keys)
            {
                const CGUIRect area = ToScreen(pKey->rect);
                if (!area.Overlaps(surface))
                    continue;
                if (pKey.get() == pSelected)
                    DrawSelectedKeyBackground(area);
                else if (m_ButtonImage.Get() != 0)
                    pGfx->BlitImgNinePatch(m_ButtonImage.Get(), area, m_NinePatch, KEYBOARD_OPAQUE);
                pGfx->SetForegroundColor(GetColor(FONT_COLOR));
                // The label is centred in the row's height, not the key's, so that all labels of a
                // row line up even where key heights differ.
                const CGUIRect rowArea = ToScreen(pRow->rect);
                DrawCentredText(pKey->text, CGUIRect(area.x1, rowArea.y1, area.x2, rowArea.y2), fTextHeight);
            }
        }
    }
    if (pSelected == nullptr)
        return true;
    const CGUIRect keyArea = ToScreen(pSelected->rect);
    switch (pSelected->type)
    {
    case OskLayout::KEY_NORMAL:
        if (m_bPopupShown && KeyHasSubKeys(*pSelected))
            DrawPopup(*pSelected, fTextHeight);
        else if (m_bUseOverlay)
            DrawOverlay(*pSelected, keyArea, fTextHeight);
        else
        {
            DrawSelectedKeyBackground(keyArea);
            pGfx->SetForegroundColor(GetColor(FONT_COLOR_SELECTED));
            DrawCentredText(pSelected->text, keyArea, fTextHeight);
        }
        break;
    case OskLayout::KEY_SEPARATOR:
        break;
    // Special and switch keys are only highlighted in place, with neither overlay nor popup.
    default:
        DrawSelectedKeyBackground(keyArea);
        pGfx->SetForegroundColor(GetColor(FONT_COLOR_SELECTED));
        DrawCentredText(pSelected->text, keyArea, fTextHeight);
        break;
    }
    return true;
}

// Lays out the popup and draws it. This also sets m_PopupRect and the sub-keys' rectangles, which
// GetKeyAt reads, so sub-keys can be hit only after a draw. The key must have at least one
// sub-key, or the column count would be 0 and used as a divisor.
void CGUIOnscreenKeyboard::DrawPopup(const OskLayout::Key_t& key, float fTextHeight)
{
    CGfxWrap* pGfx = Gfx();
    const auto& subKeys = key.subKeys->keys;
    const Qo_UInt32 uiRows = key.subKeys->popupRows != 0 ? key.subKeys->popupRows : 1;
    const Qo_UInt32 uiCount = static_cast<Qo_UInt32>(subKeys.size());
    // Rounded up so that every sub-key finds a cell: 7 sub-keys in 2 rows give (7 + 2 - 1) / 2 = 4
    // columns, with 3 cells used in the second row.
    const Qo_UInt32 uiColumns = (uiCount + uiRows - 1) / uiRows;
    const float fObjectWidth = GetCurrentWidth();
    const float fKeyWidth = key.rect.GetWidth();
    const float fKeyHeight = key.rect.GetHeight();
    float fCellWidth = fKeyWidth;
    // Cells are as wide as the key unless the row would not fit. In an object 320 wide, 4 cells of
    // 100 exceed 310, so each shrinks to 77.5.
    if (static_cast<float>(uiColumns) * fKeyWidth > fObjectWidth - 2.0f * KEYBOARD_SIDE_MARGIN)
        fCellWidth = (fObjectWidth - 2.0f * KEYBOARD_SIDE_MARGIN) / static_cast<float>(uiColumns);
    const float fPopupWidth = std::ceil(static_cast<float>(uiColumns) * fCellWidth);
    const float fPopupHeight = std::ceil(fKeyHeight * static_cast<float>(uiRows));
    // Centred over the key, then pushed inside the margins: for a key from 0 to 30 and a popup 120
    // wide the centred x is -45, which becomes 5.
    float fPopupX = std::floor((key.rect.x1 + key.rect.x2) / 2.0f - fPopupWidth / 2.0f);
    if (fPopupX < KEYBOARD_SIDE_MARGIN)
        fPopupX = KEYBOARD_SIDE_MARGIN;
    if (fPopupX > fObjectWidth - KEYBOARD_SIDE_MARGIN - fPopupWidth)
        fPopupX = fObjectWidth - KEYBOARD_SIDE_MARGIN - fPopupWidth;
    // The popup reaches 5 down into the key, so a drag from the key into it crosses no gap. A key
    // at y 100 with one row of 50 gives a popup from 55 to 105.
    const float fPopupY = std::floor(key.rect.y1 - fPopupHeight + KEYBOARD_SIDE_MARGIN);
    m_PopupRect = ToScreen(CGUIRect(fPopupX, fPopupY, fPopupX + fPopupWidth, fPopupY + fPopupHeight));

    CGUIControlFrame::FillRect(m_PopupRect, GetColor(BACKGROUND_COLOR));
    pGfx->SetForegroundColor(KEYBOARD_POPUP_OUTLINE);
    pGfx->Rect(m_PopupRect);
    const OskLayout::Key_t* pSelectedSubKey = GetSelectedSubKey();
    for (Qo_UInt32 i = 0; i < uiCount; ++i)
    {
        OskLayout::Key_t& subKey = *subKeys[i];
        // Cells fill row by row: with 4 columns, index 5 goes to column 1 of row 1.
        const float fX = m_PopupRect.x1 + static_cast<float>(i % uiColumns) * fCellWidth;
        const float fY = m_PopupRect.y1 + static_cast<float>(i / uiColumns) * fKeyHeight;
        subKey.rect = CGUIRect(fX, fY, fX + fCellWidth, fY + fKeyHeight);
        if (&subKey == pSelectedSubKey)
        {
            CGUIControlFrame::FillRect(subKey.rect, GetColor(BACKGROUND_COLOR_SELECTED));
            pGfx->SetForegroundColor(GetColor(FONT_COLOR_SELECTED));
        }
        else
        {
            pGfx->SetForegroundColor(GetColor(FONT_COLOR));
        }
        DrawCentredText(subKey.text, subKey.rect, fTextHeight);
    }
}

// The overlay covers the key and the same height above it, with the label in the upper half. It is
// moved sideways to stay within the margins but not limited upward, so for the top row it reaches
// above the keys.
void CGUIOnscreenKeyboard::DrawOverlay(const OskLayout::Key_t& key, const CGUIRect& keyArea, float fTextHeight)
{
    const float fKeyHeight = keyArea.GetHeight();
    CGUIRect overlay(keyArea.x1, keyArea.y1 - fKeyHeight, keyArea.x2, keyArea.y2);
    const float fLeftLimit = GetCurrentAbsXPos() + KEYBOARD_SIDE_MARGIN;
    const float fRightLimit = GetCurrentAbsXPos() + GetCurrentWidth() - KEYBOARD_SIDE_MARGIN;
    if (overlay.x1 < fLeftLimit)
        overlay.Move(fLeftLimit - overlay.x1, 0.0f);
    if (overlay.x2 > fRightLimit)
        overlay.Move(fRightLimit - overlay.x2, 0.0f);
    if (m_OverlayImage.Get() != 0)
        Gfx()->BlitImgNinePatch(m_OverlayImage.Get(), overlay, m_NinePatch, KEYBOARD_OPAQUE);
    else
        CGUIControlFrame::FillRect(overlay, GetColor(BACKGROUND_COLOR_OVERLAY));
    Gfx()->SetForegroundColor(GetColor(FONT_COLOR_SELECTED));
    DrawCentredText(key.text, CGUIRect(overlay.x1, overlay.y1, overlay.x2, overlay.y1 + fKeyHeight), fTextHeight);
}

// --- streaming ---------------------------------------------------------------------------

void CGUIOnscreenKeyboard::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_ONSCREEN_KEYBOARD, KEYBOARD_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIOnscreenKeyboard");
    pWriter->WriteGeneralResourceID(m_LayoutID, "Layout");
    pWriter->WriteFontID(m_Font.Get(), "Font");
    CGUIControlFrame::WriteColor(*this, FONT_COLOR, "FontColor");
    CGUIControlFrame::WriteColor(*this, FONT_COLOR_SELECTED, "FontColorSelected");
    pWriter->WriteImageID(m_ButtonImage.Get(), "ButtonImage");
    CGUIControlFrame::WriteColor(*this, BACKGROUND_COLOR, "BackgroundColor");
    pWriter->WriteImageID(m_ButtonImageSelected.Get(), "ButtonImageSelected");
    CGUIControlFrame::WriteColor(*this, BACKGROUND_COLOR_SELECTED, "BackgroundColorSelected");
    pWriter->WriteImageID(m_OverlayImage.Get(), "OverlayImage");
    CGUIControlFrame::WriteColor(*this, BACKGROUND_COLOR_OVERLAY, "BackgroundColorOverlay");
    pWriter->WriteBool(m_bUseOverlay, "UseOverlay");
    pWriter->WriteBool(m_bAllowSubChars, "AllowSubChars");
    m_NinePatch.WriteToStream();
    pWriter->WriteObjectID(m_TargetObject, "TargetObject");
    pWriter->WriteCommentTag("/GUIOnscreenKeyboard");
    WriteClassFooter(bWriteClassID);
}

// Gives up the old resources, reads all fields into locals in stream order and only then applies
// them.
void CGUIOnscreenKeyboard::ReadFromStream()
{
    CGUIControlFrame::StopTimer(this);
    m_Font.Release();
    m_ButtonImage.Release();
    m_ButtonImageSelected.Release();
    m_OverlayImage.Release();
    m_pLayout.reset();
    const uint32_t uiVersion = ReadAndCheckClassVersion(KEYBOARD_CLASS_VERSION, KEYBOARD_OLDEST_VERSION);
    CGUIObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUIOnscreenKeyboard");
    const Qo_Int32 layoutID = pReader->ReadGeneralResourceID("Layout");
    const FontResource_t font = pReader->ReadFontID("Font");
    const ColorOrProperty_t fontColor = CGUIControlFrame::ReadColor("FontColor", true);
    const ColorOrProperty_t fontColorSelected = CGUIControlFrame::ReadColor("FontColorSelected", true);
    const ImageResource_t buttonImage = pReader->ReadImageID("ButtonImage");
    const ColorOrProperty_t background = CGUIControlFrame::ReadColor("BackgroundColor", true);
    const ImageResource_t buttonImageSelected = pReader->ReadImageID("ButtonImageSelected");
    const ColorOrProperty_t backgroundSelected = CGUIControlFrame::ReadColor("BackgroundColorSelected", true);
    ImageResource_t overlayImage = 0;
    ColorOrProperty_t overlayColor;
    overlayColor.value = DEFAULT_OVERLAY_COLOR;
    // Streams older than these two switches get both turned on, unlike a newly constructed
    // keyboard, where Init turns them off.
    bool bUseOverlay = true;
    bool bAllowSubChars = true;
    if (uiVersion >= KEYBOARD_OVERLAY_VERSION)
    {
        overlayImage = pReader->ReadImageID("OverlayImage");
        overlayColor = CGUIControlFrame::ReadColor("BackgroundColorOverlay", true);
        bUseOverlay = pReader->ReadBool("UseOverlay");
    }
    if (uiVersion >= KEYBOARD_SUBCHARS_VERSION)
        bAllowSubChars = pReader->ReadBool("AllowSubChars");
    CGUINinePatch ninePatch = m_NinePatch;
    ninePatch.ReadFromStream();
    const ObjectHandle_t target = pReader->ReadObjectID("TargetObject");
    pReader->DeleteCommentTag("/GUIOnscreenKeyboard");

    m_LayoutID = layoutID;
    m_Font.Set(font);
    SetColorOrProperty(FONT_COLOR, fontColor);
    SetColorOrProperty(FONT_COLOR_SELECTED, fontColorSelected);
    m_ButtonImage.Set(buttonImage);
    SetColorOrProperty(BACKGROUND_COLOR, background);
    m_ButtonImageSelected.Set(buttonImageSelected);
    SetColorOrProperty(BACKGROUND_COLOR_SELECTED, backgroundSelected);
    m_OverlayImage.Set(overlayImage);
    SetColorOrProperty(BACKGROUND_COLOR_OVERLAY, overlayColor);
    m_bUseOverlay = bUseOverlay;
    m_bAllowSubChars = bAllowSubChars;
    m_NinePatch = ninePatch;
    m_TargetObject = target;

    m_pCachedEdit = nullptr;
    m_ubPageIndex = 0;
    m_bPopupShown = false;
    ClearSelection();
    m_fSavedYPos = GetYPos();
    // Has to follow the base class's read, which brings the height, and precede the loading of the
    // layout, whose keys are fitted to it.
    m_fLayoutHeight = GetHeight();
    SetFocussable(false);
    // Last, because loading the layout works on the keyboard's new size and state.
    SetLayoutID(m_LayoutID);
}
