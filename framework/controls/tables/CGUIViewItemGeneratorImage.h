#ifndef CGUIVIEWITEMGENERATORIMAGE_H
#define CGUIVIEWITEMGENERATORIMAGE_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIViewItemGenerator.h"
#include "Qo_Types.h"

// Makes image cells, which show the model value as an image ID; they
// cannot be edited.
class CGUIViewItemGeneratorImage : public CGUIViewItemGenerator
{
public:
    CGUIViewItemGeneratorImage(Qo_UByte ubAlpha, bool bStretch);
    ~CGUIViewItemGeneratorImage() override;

    CGUIViewItem* CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index) override;
    // Null: image cells have no editor.
    CGUIObject* CreateEditor(CGUIViewItem* pItem) override;

    Qo_UByte GetAlpha() const { return m_ubAlpha; }
    bool GetStretch() const { return m_bStretch; }

private:
    Qo_UByte m_ubAlpha;
    bool m_bStretch;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVIEWITEMGENERATORIMAGE_H
