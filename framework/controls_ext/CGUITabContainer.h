#ifndef CGUITABCONTAINER_H
#define CGUITABCONTAINER_H

#include "CGUICompositeObject.h"
#include "CGUINinePatch.h"
#include "ColorOrProperty_t.h"
#include "ImageResource_t.h"
#include "Qo_Types.h"

class CGUIRadioButtonGroup;
class CGUITabClientArea;

// Shows one of several pages at a time, with a row or column of tab
// buttons on one edge to choose between them. The container owns exactly
// two children: the button box, a radio button group with one button per
// page, and the client area that holds the pages. It keeps the number of
// buttons equal to the number of pages and dresses every button (place,
// size, images, borders, caption, font, text colours) from its own
// settings. Objects added to the container once both parts exist become
// pages.
class CGUITabContainer : public CGUICompositeObject
{
  public:
    // The edge that carries the buttons.
    enum Alignment_t
    {
        ALIGN_TOP = 0,
        ALIGN_BOTTOM = 1,
        ALIGN_LEFT = 2,
        ALIGN_RIGHT = 3
    };
    // The button images, in the order of SetButtonImages.
    enum ButtonImage_t
    {
        NOT_SELECTED_STANDARD = 0,
        NOT_SELECTED_HIGHLIGHTED,
        NOT_SELECTED_PRESSED,
        NOT_SELECTED_FOCUSSED,
        NOT_SELECTED_GRAYED_OUT,
        SELECTED_STANDARD,
        SELECTED_HIGHLIGHTED,
        SELECTED_PRESSED,
        SELECTED_FOCUSSED,
        SELECTED_GRAYED_OUT,
        BUTTON_IMAGE_COUNT
    };
    // The text colours, in the order of SetTextColors.
    enum TextColor_t
    {
        TEXT_STANDARD = 0,
        TEXT_HIGHLIGHTED,
        TEXT_PRESSED,
        TEXT_GRAYED_OUT,
        TEXT_COLOR_COUNT
    };

    CGUITabContainer(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming; it has its two parts already.
    CGUITabContainer();

    // Reads the parts and pages anew, then the settings, and re-dresses.
    void ReadFromStream() override;
    // Takes the buttons' behaviours off first; the next button update makes
    // them again.
    void WriteToStream(const bool& bWriteClassID) override;
    // A changed size lays the parts out and re-dresses the buttons.
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // Once both parts exist and are the only children, an object becomes a
    // page (only tab items are taken).
    bool AddObject(CGUIObject* pObject) override;
    // Taking a part out forgets it; taking a page out takes its button too.
    bool RemoveObject(CGUIObject* pObject) override;

    // --- new virtual operation ---------------------------------------------

    // The object becomes a page, without the type check; false for null.
    virtual bool AddTab(CGUIObject* pObject);

    // Shows the page and hides the others; nothing without such a page.
    // The buttons' selection is left as it is.
    void SetActiveTab(int iIndex);
    int GetActiveTabIndex() const { return m_iActiveTabIndex; }
    void SetButtonSize(float fWidth, float fHeight);
    void SetMaxButtonSize(float fWidth, float fHeight);
    void SetAutoSizeButtons(bool bAutoSize);
    void SetCenterButtons(bool bCenter);
    void SetAlignment(int iAlignment);
    void SetButtonImages(const ImageResource_t (&images)[BUTTON_IMAGE_COUNT]);
    void SetTextColors(const ColorOrProperty_t (&colors)[TEXT_COLOR_COUNT]);
    void SetFontID(int iFontID);
    // Changed in place; UpdateTabs applies the change.
    CGUINinePatch& GetNinePatch() { return m_NinePatch; }
    // One button per page, each dressed again.
    void UpdateTabs();

    int GetAlignment() const { return m_iAlignment; }
    float GetButtonWidth() const { return m_fButtonWidth; }
    float GetButtonHeight() const { return m_fButtonHeight; }
    bool GetAutoSizeButtons() const { return m_bAutoSizeButtons; }
    bool GetCenterButtons() const { return m_bCenterButtons; }
    int GetFontID() const { return m_iFontID; }
    ImageResource_t GetButtonImage(ButtonImage_t image) const { return m_ButtonImages[image]; }
    const ColorOrProperty_t& GetTextColor(TextColor_t color) const { return m_TextColors[color]; }
    CGUIRadioButtonGroup* GetButtonBox() const { return m_pButtonBox; }
    CGUITabClientArea* GetClientArea() const { return m_pClientArea; }

  private:
    void Init();
    // Finds or makes the button box and the client area.
    void CreateParts();
    // One button per page: surplus buttons are deleted from the end,
    // missing ones appended.
    void SynchronizeButtons();
    // Places the two parts on the container's edges.
    void LayoutParts();
    // Dresses every button from the settings and shows the active page.
    void UpdateButtons();
    // The container's children 0 and 1 as the parts, when they are.
    void AdoptReadParts();
    void AdoptClientArea(CGUITabClientArea* pArea);

    int m_iAlignment;
    int m_iActiveTabIndex;
    float m_fButtonWidth;
    float m_fButtonHeight;
    float m_fMaxButtonWidth;
    float m_fMaxButtonHeight;
    bool m_bAutoSizeButtons;
    bool m_bCenterButtons;
    ImageResource_t m_ButtonImages[BUTTON_IMAGE_COUNT];
    CGUINinePatch m_NinePatch;
    int m_iFontID;
    ColorOrProperty_t m_TextColors[TEXT_COLOR_COUNT];
    CGUIRadioButtonGroup* m_pButtonBox;
    CGUITabClientArea* m_pClientArea;
    Qo_UInt32 m_uiKnownTabCount;
    bool m_bRebuilding;
};

#endif // CGUITABCONTAINER_H
