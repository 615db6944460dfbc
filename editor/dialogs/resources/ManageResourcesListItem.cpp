/*
 * A list entry that carries a resource ID and, when marked, draws an image near its right edge.
 * The constructor requests that image and measures it once, DoDraw places it by the stored height,
 * and the destructor gives the request back. An image ID of 0 stands for no request, so all three
 * test for it.
 */
#include "ManageResourcesListItem.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "CGUIText.h"
#include "CGfxWrap.h"
#include "ControlHelpers.h"

namespace manage_resources_list_item
{
// The label keeps this much room on each side.
constexpr float LABEL_MARGIN = 5.0f;
} // namespace manage_resources_list_item

qev::ManageResourcesListItem::ManageResourcesListItem(CGUIListBox* pListBox, const float& fX, const float& fY,
                                                      const float& fWidth, const float& fHeight,
                                                      const Qo_String& text, Qo_Int32 resourceID, bool bMultiLine,
                                                      const float& fIconX, const float& fIconY,
                                                      ImageResource_t backgroundImage, const ObjectHandle_t& objectID)
    : CGUIListItem(pListBox, fX, fY, fWidth, fHeight, text, bMultiLine, fIconX, fIconY, backgroundImage, objectID),
      m_bMarked(false),
      m_ResourceID(resourceID),
      m_fMarkerHeight(0.0f),
      m_Marker(ControlHelpers::RegisteredImage(MARKER_IMAGE))
{
    using namespace manage_resources_list_item;
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (m_Marker != 0)
    {
        // Requested before it is measured, so the height comes from an image this entry holds.
        pRegistry->GetResourceManager()->RequestImageResource(m_Marker);
        m_fMarkerHeight = static_cast<float>(pRegistry->GetGfxWrap()->GetImgHeight(m_Marker));
    }
    SetBackgroundColorProperty(BACKGROUND_COLOR_PROPERTY);
    SetSelectedColor(SELECTED_COLOR);
    if (CGUIText* pLabel = GetLabel())
    {
        pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_LEFT);
        // The margin comes off once for each side: an entry 200 wide gets a label 190 wide that
        // starts at 5.
        pLabel->SetTextWidth(fWidth - 2.0f * LABEL_MARGIN);
        pLabel->SetTextXPos(LABEL_MARGIN);
        pLabel->SetTextColorsProperty(LABEL_STANDARD_COLOR_PROPERTY, LABEL_HIGHLIGHTED_COLOR_PROPERTY,
                                      LABEL_GRAYED_OUT_COLOR_PROPERTY, LABEL_PRESSED_COLOR_PROPERTY);
    }
    SetFocussable(true);
}

qev::ManageResourcesListItem::~ManageResourcesListItem()
{
    if (m_Marker != 0)
        CGUIComponentRegistry::GetInstance()->GetResourceManager()->FreeImageResource(m_Marker);
}

bool qev::ManageResourcesListItem::DoDraw()
{
    CGUIListItem::DoDraw();
    // Drawn after the base entry. In an entry 300 wide and 22 high, a marker 16 high starts 252
    // from the left and 3 from the top.
    if (m_bMarked && m_Marker != 0)
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgExt(
            m_Marker, GetCurrentAbsXPos() + GetWidth() - MARKER_RIGHT_DISTANCE,
            GetCurrentAbsYPos() + (GetHeight() - m_fMarkerHeight) / 2.0f);
    return true;
}
