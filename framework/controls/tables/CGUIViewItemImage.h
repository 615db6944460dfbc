#ifndef CGUIVIEWITEMIMAGE_H
#define CGUIVIEWITEMIMAGE_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIViewItem.h"

class CGUIViewItemGeneratorImage;

// An image cell: the model value is the image ID. The image keeps its size
// and is centred in the cell.
class CGUIViewItemImage : public CGUIViewItem
{
public:
    CGUIViewItemImage(CGUIViewItemGeneratorImage* pGenerator, const CGUIViewIndex& index, CGUITableView* pTableView);
    ~CGUIViewItemImage() override;

    void SetValue(const CGUIValue& value) override;
    CGUIObject* CreateObject() override;
    bool HandlesEditing() override;
    void InitObject() override;

private:
    CGUIViewItemGeneratorImage* m_pGenerator;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVIEWITEMIMAGE_H
