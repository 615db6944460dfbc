#ifndef CGUIVIEWITEMGENERATORTEXT_H
#define CGUIVIEWITEMGENERATORTEXT_H

#ifndef VELTRA_PLAYER_BUILD

#include "CFntWrap.h"
#include "CGUIViewItemGenerator.h"
#include "Qo_Types.h"

// Makes text cells and, for editing, an input field over the cell. It
// holds the style of its cells, normal and selected; the setters only
// store, the cells read the style when they apply it.
class CGUIViewItemGeneratorText : public CGUIViewItemGenerator
{
public:
    CGUIViewItemGeneratorText();
    ~CGUIViewItemGeneratorText() override;

    CGUIViewItem* CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index) override;
    // Null for no item or an item without control; otherwise an input field
    // over the control, showing the cell's model value, already editing.
    CGUIObject* CreateEditor(CGUIViewItem* pItem) override;

    void SetSelectedStyle(Qo_UInt32 uiBackgroundColor, Qo_UInt32 uiTextColor, FontResource_t font);
    void SetBackgroundColor(Qo_UInt32 uiColor) { m_uiBackgroundColor = uiColor; }
    void SetTextColors(Qo_UInt32 uiStandard, Qo_UInt32 uiHighlighted, Qo_UInt32 uiGrayedOut, Qo_UInt32 uiPressed);
    void SetFont(FontResource_t font) { m_Font = font; }

    Qo_UInt32 GetSelectedBackgroundColor() const { return m_uiSelectedBackgroundColor; }
    Qo_UInt32 GetBackgroundColor() const { return m_uiBackgroundColor; }
    Qo_UInt32 GetSelectedTextColor() const { return m_uiSelectedTextColor; }
    // Standard, highlighted, grayed out, pressed (0 to 3).
    Qo_UInt32 GetTextColor(unsigned uiState) const { return m_uiTextColors[uiState & 3u]; }
    FontResource_t GetSelectedFont() const { return m_SelectedFont; }
    FontResource_t GetFont() const { return m_Font; }

private:
    Qo_UInt32 m_uiSelectedBackgroundColor;
    Qo_UInt32 m_uiBackgroundColor;
    Qo_UInt32 m_uiSelectedTextColor;
    Qo_UInt32 m_uiTextColors[4];
    FontResource_t m_SelectedFont;
    FontResource_t m_Font;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVIEWITEMGENERATORTEXT_H
