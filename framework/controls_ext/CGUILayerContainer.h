#ifndef CGUILAYERCONTAINER_H
#define CGUILAYERCONTAINER_H

#include "CGUICompositeObject.h"

// Puts its children on a display layer of the graphics environment instead
// of the main layer: it binds itself to the layer of its layer ID, switches
// the drawing of itself and its children to that layer with its own top-left
// corner at the layer's origin, and tells the environment which part of the
// layer is shown and whether the layer is enabled. Where no such layer
// exists it can draw a placeholder (the user-content flag).
class CGUILayerContainer : public CGUICompositeObject
{
public:
    CGUILayerContainer(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& objectID);
    CGUILayerContainer();
    // Disables the layer and clears its bound object.
    ~CGUILayerContainer() override;

    // Versions 1 to 3; the layer stays disabled until the next drawing.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Switches drawing to the layer; the placeholder where there is none.
    bool DoDraw() override;
    // Switches drawing back.
    bool DoPostDraw() override;
    // Tells the environment the shown part of the layer after painting.
    void Paint(const CGUIRect& clip) override;
    // Hiding the container disables its layer, showing enables it.
    void SetInvisible(const bool& bInvisible) override;
    using CGUICompositeObject::SetInvisible;

    // Registers the container for its layer when the environment has that
    // layer and it is not the default one.
    void BindLayer();
    // Unbinds the old layer first when the ID changes.
    void SetLayerID(int iLayerID);
    int GetLayerID() const { return m_iLayerID; }
    bool IsBound() const { return m_iBound != 0; }
    void SetUserContent(bool bUserContent) { m_bUserContent = bUserContent; }
    bool GetUserContent() const { return m_bUserContent; }
    void SetApplyClipping(bool bApply) { m_bApplyClipping = bApply; }
    bool GetApplyClipping() const { return m_bApplyClipping; }

private:
    void InitLayerContainer();
    // The placeholder of a container without its layer.
    void DrawLayerPlaceholder() const;

    int m_iBound;
    int m_iLayerID;
    bool m_bUserContent;
    bool m_bApplyClipping;
    float m_fSavedOriginX;
    float m_fSavedOriginY;
    Qo_UInt32 m_uiPreviousLayerID;
};

#endif // CGUILAYERCONTAINER_H
