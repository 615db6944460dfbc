#ifndef MANAGERESOURCESLISTITEM_H
#define MANAGERESOURCESLISTITEM_H

#include "CGUIListItem.h"
#include "ImageResource_t.h"
#include "Qo_Types.h"

namespace qev
{

// One entry of a resource management list: it stands for a resource ID
// (above 0 the project's resources, 0 the entry for no resource, below 0 the
// framework's standard resources) and can show the used-resource marker at
// its right. Its colours follow the editor's colour properties.
class ManageResourcesListItem : public CGUIListItem
{
public:
    // The editor's images and colour properties of every entry.
    static constexpr ImageResource_t MARKER_IMAGE = 759;
    static constexpr Qo_Int32 BACKGROUND_COLOR_PROPERTY = 23;
    // An entry that no dialog uses, while unreferenced entries are marked.
    static constexpr Qo_Int32 UNREFERENCED_COLOR_PROPERTY = 25;
    static constexpr Qo_Int32 LABEL_STANDARD_COLOR_PROPERTY = 27;
    static constexpr Qo_Int32 LABEL_HIGHLIGHTED_COLOR_PROPERTY = 28;
    static constexpr Qo_Int32 LABEL_GRAYED_OUT_COLOR_PROPERTY = 29;
    static constexpr Qo_Int32 LABEL_PRESSED_COLOR_PROPERTY = 30;
    static constexpr Qo_UInt32 SELECTED_COLOR = 0xFF363636u;
    // The marker's left edge lies this far left of the entry's right edge.
    static constexpr float MARKER_RIGHT_DISTANCE = 48.0f;

    // The list box may be null: the dialogs add the entry themselves.
    ManageResourcesListItem(CGUIListBox* pListBox, const float& fX, const float& fY, const float& fWidth,
                            const float& fHeight, const Qo_String& text, Qo_Int32 resourceID, bool bMultiLine,
                            const float& fIconX, const float& fIconY, ImageResource_t backgroundImage,
                            const ObjectHandle_t& objectID);
    // Gives the marker image back.
    ~ManageResourcesListItem() override;

    // As a list entry, then the marker, centred vertically, when marked.
    bool DoDraw() override;

    Qo_Int32 GetResourceID() const { return m_ResourceID; }
    float GetMarkerHeight() const { return m_fMarkerHeight; }

    // Set by the dialogs after construction and on every refresh.
    bool m_bMarked;

protected:
    // The marker's ID while this entry holds a request on it, else 0 (the
    // editor's resources have not registered it).
    ImageResource_t MarkerImage() const { return m_Marker; }

private:
    Qo_Int32 m_ResourceID;
    float m_fMarkerHeight;
    ImageResource_t m_Marker;
};

} // namespace qev

#endif
