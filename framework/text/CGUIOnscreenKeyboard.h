#ifndef CGUIONSCREENKEYBOARD_H
#define CGUIONSCREENKEYBOARD_H

#include "CGUIColorPropertyObserver.h"
#include "CGUINinePatch.h"
#include "CGUIObject.h"
#include "CGUIOnscreenKeyboardLayout.h"
#include "CGUIRequestedFont.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"
#include "ObjectHandle_t.h"
#include "Qo_Types.h"

#include <memory>

class CGUIEdit;
class Qo_File;
class Qo_String;

// A keyboard that draws a keyboard layout key by key and types the pressed
// keys into an edit: the target object, or the focussed object, or the
// inner edit of an input field. A long press repeats backspace or opens a
// popup of the key's sub-keys (growing the keyboard upwards when the popup
// would not fit above the key); the pressed character can show enlarged
// above its key; switch keys change between the pages of the layout. The
// keys always sit at the bottom of the object; they fill its height except
// while it is grown for a popup.
class CGUIOnscreenKeyboard : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    enum ColorSlot_t
    {
        FONT_COLOR = 0,
        FONT_COLOR_SELECTED = 1,
        BACKGROUND_COLOR = 2,
        BACKGROUND_COLOR_SELECTED = 3,
        BACKGROUND_COLOR_OVERLAY = 4
    };
    // The long press opens the popup or starts the backspace repeat.
    static constexpr unsigned LONG_PRESS_INTERVAL = 500;
    static constexpr unsigned BACKSPACE_REPEAT_INTERVAL = 250;

    // For streaming; both constructors leave the keyboard without layout.
    CGUIOnscreenKeyboard();
    CGUIOnscreenKeyboard(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& objectID);
    CGUIOnscreenKeyboard(const CGUIOnscreenKeyboard&) = delete;
    CGUIOnscreenKeyboard& operator=(const CGUIOnscreenKeyboard&) = delete;
    ~CGUIOnscreenKeyboard() override;

    // Gives back the font, the images and the layout, reads versions 1 to
    // 3, returns to page 0 and loads the layout resource read.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoButtonUp(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    bool DoDraw() override;
    // The long press.
    void DoAnimate(const float& factor) override;

    // Stores the layout general resource and loads it; 0 loads nothing.
    void SetLayoutID(Qo_Int32 layoutID);
    Qo_Int32 GetLayoutID() const { return m_LayoutID; }
    // Reads a layout file in the form its extension names into the layout
    // (made when there is none) and fits it to the object; always false.
    bool LoadLayout(Qo_File* pFile, const Qo_String& extension);
    // Takes the layout (the keyboard deletes it when it is destroyed or read
    // from a stream). A layout held before is left to whoever handed it in:
    // the keyboard editor hands its own layout in again and again.
    void SetLayout(CGUIOnscreenKeyboardLayout* pLayout);
    CGUIOnscreenKeyboardLayout* GetLayout() const { return m_pLayout.get(); }
    // A page index not below the page count changes nothing.
    void SetPage(Qo_UByte ubIndex);
    Qo_UByte GetPage() const { return m_ubPageIndex; }
    // 0 types into the focussed object.
    void SetTargetObject(const ObjectHandle_t& target);
    ObjectHandle_t GetTargetObject() const { return m_TargetObject; }
    void SetAllowSubChars(bool bAllow) { m_bAllowSubChars = bAllow; }
    bool GetAllowSubChars() const { return m_bAllowSubChars; }
    void SetUseOverlay(bool bUse) { m_bUseOverlay = bUse; }
    bool GetUseOverlay() const { return m_bUseOverlay; }
    // A fixed colour; the matching button image gives way, so that the
    // colour shows.
    void SetBackgroundColor(Qo_UInt32 uiColor);
    void SetBackgroundColorSelected(Qo_UInt32 uiColor);
    void SetFont(FontResource_t font) { m_Font.Set(font); }
    FontResource_t GetFont() const { return m_Font.Get(); }
    void SetButtonImage(ImageResource_t image) { m_ButtonImage.Set(image); }
    ImageResource_t GetButtonImage() const { return m_ButtonImage.Get(); }
    void SetButtonImageSelected(ImageResource_t image) { m_ButtonImageSelected.Set(image); }
    ImageResource_t GetButtonImageSelected() const { return m_ButtonImageSelected.Get(); }
    void SetOverlayImage(ImageResource_t image) { m_OverlayImage.Set(image); }
    ImageResource_t GetOverlayImage() const { return m_OverlayImage.Get(); }
    const CGUINinePatch& GetNinePatchBorders() const { return m_NinePatch; }
    void SetNinePatchBorders(const CGUINinePatch& borders) { m_NinePatch = borders; }

    // The height of the area the keys occupy.
    float GetLayoutHeight() const { return m_fLayoutHeight; }
    bool IsPopupShown() const { return m_bPopupShown; }
    const CGUIRect& GetPopupRect() const { return m_PopupRect; }
    // The key pressed (or dragged onto), null when none.
    CGUIOnscreenKeyboardLayout::Key_t* GetSelectedKey() const;
    // The sub-key selected in the popup, null when none.
    CGUIOnscreenKeyboardLayout::Key_t* GetSelectedSubKey() const;

    // What a screen position hits: a key of the current page or, while the
    // popup is shown, a sub-key of the selected key.
    struct Hit_t
    {
        enum Kind_t
        {
            NONE,
            KEY,
            SUB_KEY
        };
        Kind_t kind = NONE;
        Qo_UInt32 row = 0;
        Qo_UInt32 key = 0;
        Qo_UInt32 subKey = 0;
    };
    Hit_t GetKeyAt(float fX, float fY) const;

    // Sends the selected sub-key or key: a character or editing key into the
    // target edit, or a page switch.
    void SendSelectedKey();

protected:
    // The selected-key look on a screen rectangle: the selected-button image
    // as nine-patch, or a fill in the selected background colour.
    virtual void DrawSelectedKeyBackground(const CGUIRect& area);
    // Grows the object upwards to the height, keeping its bottom edge; the
    // first growth saves the position and height that the release restores.
    void GrowForPopup(float fHeight);

private:
    void Init();
    // Where layout coordinates (0, 0) lie on the screen.
    float LayoutOriginX() const;
    float LayoutOriginY() const;
    // A key's layout rectangle on the screen.
    CGUIRect ToScreen(const CGUIRect& layoutRect) const;
    CGUIOnscreenKeyboardLayout::Page_t* CurrentPage() const;
    void ClearSelection();
    void InvalidateSelectedKey();
    void InvalidatePopup();
    // The edit that keys go into; null when the target is none.
    CGUIEdit* FindTargetEdit();
    // The layout fitted to the object's width and the layout height.
    void FitLayout();
    void DrawCentredText(const Qo_String& text, const CGUIRect& area, float fTextHeight);
    void DrawPopup(const CGUIOnscreenKeyboardLayout::Key_t& key, float fTextHeight);
    void DrawOverlay(const CGUIOnscreenKeyboardLayout::Key_t& key, const CGUIRect& keyArea, float fTextHeight);

    Qo_Int32 m_LayoutID;
    CGUIRequestedFont m_Font;
    CGUIRequestedImage m_ButtonImage;
    CGUIRequestedImage m_ButtonImageSelected;
    CGUIRequestedImage m_OverlayImage;
    CGUINinePatch m_NinePatch;
    ObjectHandle_t m_TargetObject;
    // The edit found when the last key was sent; not owned.
    CGUIEdit* m_pCachedEdit;
    Qo_UByte m_ubPageIndex;
    std::unique_ptr<CGUIOnscreenKeyboardLayout> m_pLayout;
    bool m_bPopupShown;
    CGUIRect m_PopupRect;
    bool m_bKeySelected;
    Qo_UInt32 m_uiSelectedRow;
    Qo_UInt32 m_uiSelectedKey;
    bool m_bSubKeySelected;
    Qo_UInt32 m_uiSelectedSubKey;
    bool m_bUseOverlay;
    bool m_bAllowSubChars;
    bool m_bGrown;
    float m_fSavedYPos;
    float m_fSavedHeight;
    float m_fLayoutHeight;
    bool m_bLongPressFired;
};

#endif // CGUIONSCREENKEYBOARD_H
