/*
 * Redirects the drawing of a container and its children to a display layer chosen by m_iLayerID.
 * DoDraw saves the current layer and origin in members and switches over, and DoPostDraw switches
 * back from those members, so the two have to run as a pair. Paint wraps this and then tells the
 * environment how much of the layer to show. The environment holds a plain pointer to the
 * container, which BindLayer sets and which SetLayerID and the destructor clear.
 */
#include "CGUILayerContainer.h"

#include "CGUIComponentRegistry.h"
#include "CGUIControlFrame.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGfxEnv.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"

#include <cstdint>

namespace
{
constexpr unsigned LAYER_CONTAINER_CLASS_VERSION = 3;
// Apply clipping came with version 2, the comment tags with version 3.
constexpr unsigned LAYER_CONTAINER_CLIPPING_VERSION = 2;
constexpr unsigned LAYER_CONTAINER_FRAMED_VERSION = 3;

CGfxEnv* LayerContainerEnv()
{
    return CGUIComponentRegistry::GetInstance()->GetGfxEnv();
}

CGfxWrap* LayerContainerGfx()
{
    return CGUIComponentRegistry::GetInstance()->GetGfxWrap();
}

// An ARGB colour with the alpha of the object being painted.
Qo_UInt32 LayerContainerColor(Qo_UInt32 uiRgb)
{
    // The factor is scaled to a byte and truncated: 0.5 gives 127, so 0x888888 becomes 0x7F888888.
    // The top byte of uiRgb has to be 0, as the alpha is merged in by OR.
    const int iAlpha = static_cast<int>(LayerContainerGfx()->GetCurrentAlphaFactor() * 255.0f);
    return (static_cast<Qo_UInt32>(iAlpha & 0xFF) << 24) | uiRgb;
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUILayerContainer::CGUILayerContainer(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                       const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitLayerContainer();
}

CGUILayerContainer::CGUILayerContainer() : CGUICompositeObject()
{
    InitLayerContainer();
}

// The members are set before BindLayer, which reads m_iLayerID and may set m_iBound. A new
// container thus tries for layer 0 at once.
void CGUILayerContainer::InitLayerContainer()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUILayerContainer");
    SetClassTagName(ClassTagName);
    m_iBound = 0;
    m_iLayerID = 0;
    m_bUserContent = false;
    m_bApplyClipping = false;
    m_fSavedOriginX = 0.0f;
    m_fSavedOriginY = 0.0f;
    m_uiPreviousLayerID = 0;
    BindLayer();
}

CGUILayerContainer::~CGUILayerContainer()
{
    CGfxEnv* pEnv = LayerContainerEnv();
    if (pEnv == nullptr)
        return;
    const Qo_UInt32 uiLayerID = static_cast<Qo_UInt32>(m_iLayerID);
    pEnv->SetLayerVisible(uiLayerID, false);
    // Whichever object holds the layer: a container that outlives a
    // refused registration must not leave a dangling one either way.
    pEnv->SetObjectForLayerID(uiLayerID, nullptr);
}

// --- the layer -------------------------------------------------------------------------

void CGUILayerContainer::BindLayer()
{
    CGfxEnv* pEnv = LayerContainerEnv();
    if (pEnv == nullptr || pEnv->IsNullEnvironment())
        return;
    LayerInfo_t layer;
    const Qo_UInt32 uiLayerID = static_cast<Qo_UInt32>(m_iLayerID);
    // The default layer is never taken over: it carries the drawing of other objects too.
    if (!pEnv->GetLayerInfo(uiLayerID, layer) || layer.bIsDefault)
        return;
    // DoDraw reads this flag when it decides about the placeholder.
    m_iBound = 1;
    pEnv->SetObjectForLayerID(uiLayerID, this);
}

void CGUILayerContainer::SetLayerID(int iLayerID)
{
    // An unchanged ID keeps the present registration and does not try to bind again.
    if (iLayerID == m_iLayerID)
        return;
    CGfxEnv* pEnv = LayerContainerEnv();
    // Has to happen before m_iLayerID is overwritten, because that member is the sole record of
    // which layer points here.
    if (pEnv != nullptr)
        pEnv->SetObjectForLayerID(static_cast<Qo_UInt32>(m_iLayerID), nullptr);
    m_iLayerID = iLayerID;
    BindLayer();
}

// Paint returns early for an invisible container and so never reaches the layer. Without the call
// here the layer would go on showing its last content.
void CGUILayerContainer::SetInvisible(const bool& bInvisible)
{
    CGUICompositeObject::SetInvisible(bInvisible);
    CGfxEnv* pEnv = LayerContainerEnv();
    if (pEnv != nullptr)
        pEnv->SetLayerVisible(static_cast<Qo_UInt32>(m_iLayerID), !bInvisible);
}

// --- painting --------------------------------------------------------------------------

void CGUILayerContainer::Paint(const CGUIRect& clip)
{
    if (IsInvisible())
        return;
    CGfxEnv* pEnv = LayerContainerEnv();
    const Qo_UInt32 uiLayerID = static_cast<Qo_UInt32>(m_iLayerID);
    const CGUIRect own = GetCurrentAbsRect();
    // Without clipping the children are painted for the container's full rectangle, and the layer
    // is shown at that size with no offset.
    if (!m_bApplyClipping)
    {
        // The layer shows the whole container, whatever its ancestors cut.
        CGUICompositeObject::Paint(own);
        // The default layer keeps its size and offset, since it does not belong to this container.
        if (pEnv == nullptr || pEnv->IsDefaultLayer(uiLayerID))
            return;
        pEnv->SetLayerVisibleSize(uiLayerID, static_cast<int>(GetCurrentWidth()),
                                  static_cast<int>(GetCurrentHeight()));
        pEnv->SetLayerOffset(uiLayerID, 0, 0);
        return;
    }
    CGUICompositeObject::Paint(clip);
    if (pEnv == nullptr)
        return;
    // The shown part is what remains of the container after cutting it with each ancestor in turn.
    // A container from x 100 to 300 in a parent from 150 to 400 leaves 150 to 300.
    CGUIRect shown = own;
    for (const CGUIObject* pAncestor = GetParent(); pAncestor != nullptr; pAncestor = pAncestor->GetParent())
        shown.Intersect(pAncestor->GetCurrentAbsRect());
    // Nothing remains when an ancestor does not overlap the container; size 0 then hides the
    // layer's content without disabling the layer.
    if (!shown.valid)
    {
        pEnv->SetLayerVisibleSize(uiLayerID, 0, 0);
        return;
    }
    pEnv->SetLayerVisibleSize(uiLayerID, static_cast<int>(shown.GetWidth()), static_cast<int>(shown.GetHeight()));
    // The offset is counted from the container's own corner: in the example above 150 - 100 = 50,
    // with a width of 150.
    pEnv->SetLayerOffset(uiLayerID, static_cast<int>(shown.x1 - own.x1), static_cast<int>(shown.y1 - own.y1));
}

bool CGUILayerContainer::DoDraw()
{
    CGfxEnv* pEnv = LayerContainerEnv();
    CGfxWrap* pGfx = LayerContainerGfx();
    // Layer and origin are saved even if the activation below fails, because DoPostDraw restores
    // both unconditionally.
    m_uiPreviousLayerID = pEnv->GetCurrentLayerID();
    pGfx->GetOrigin(m_fSavedOriginX, m_fSavedOriginY);
    const Qo_UInt32 uiLayerID = static_cast<Qo_UInt32>(m_iLayerID);
    // If the layer cannot be activated, origin and alpha stay as they are and the children are
    // drawn at their usual place on the current layer. Otherwise a container at (100, 40) gets the
    // origin (-100, -40), which puts a child at (110, 50) onto (10, 10) of the layer.
    if (pEnv->ActivateLayer(uiLayerID, true))
    {
        pEnv->SetLayerVisible(uiLayerID, true);
        // The layer is merged into the screen at the container's opacity:
        // what goes onto the layer is drawn opaque, or that opacity would
        // count twice. The painting restores the alpha after the children.
        pEnv->SetLayerAlpha(pGfx->m_ubCurrentAlpha);
        // Overwritten only after SetLayerAlpha has read it. Byte and factor stand for the same
        // opacity and are changed together.
        pGfx->m_ubCurrentAlpha = 255;
        pGfx->m_fCurrentAlphaFactor = 1.0f;
        // The container's top-left corner lands on the layer's origin.
        pGfx->SetOrigin(-GetCurrentAbsXPos(), -GetCurrentAbsYPos());
    }
    if (m_bUserContent && (m_iBound == 0 || pEnv->IsNullEnvironment()))
        DrawLayerPlaceholder();
    return CGUICompositeObject::DoDraw();
}

// A filled grey area with a red diagonal from corner to corner, both at the current alpha.
void CGUILayerContainer::DrawLayerPlaceholder() const
{
    CGfxWrap* pGfx = LayerContainerGfx();
    const CGUIRect area = GetCurrentAbsRect();
    pGfx->SetForegroundColor(LayerContainerColor(0x888888u));
    pGfx->FilledRect(area);
    pGfx->SetForegroundColor(LayerContainerColor(0xFF0000u));
    pGfx->Line(area);
}

// Without this step whatever is painted next would still go to the container's layer and be
// shifted by its origin.
bool CGUILayerContainer::DoPostDraw()
{
    LayerContainerEnv()->ActivateLayer(m_uiPreviousLayerID, false);
    LayerContainerGfx()->SetOrigin(m_fSavedOriginX, m_fSavedOriginY);
    return CGUICompositeObject::DoPostDraw();
}

// --- streaming -------------------------------------------------------------------------

void CGUILayerContainer::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_LAYERCONTAINER, LAYER_CONTAINER_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUILayerContainer");
    pWriter->WriteInt(m_iLayerID, "LayerID");
    pWriter->WriteBool(m_bUserContent, "UserContent");
    pWriter->WriteBool(m_bApplyClipping, "ApplyClipping");
    pWriter->WriteCommentTag("/GUILayerContainer");
    WriteClassFooter(bWriteClassID);
}

void CGUILayerContainer::ReadFromStream()
{
    // Version 1 holds the layer ID and the user-content flag; the later additions are read only
    // where the version has them, or the reads after them would be out of step.
    const uint32_t uiVersion = ReadAndCheckClassVersion(LAYER_CONTAINER_CLASS_VERSION, 0);
    CGUICompositeObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    if (uiVersion >= LAYER_CONTAINER_FRAMED_VERSION)
        pReader->DeleteCommentTag("GUILayerContainer");
    const int iLayerID = pReader->ReadInt("LayerID");
    const bool bUserContent = pReader->ReadBool("UserContent");
    // An older block has no such field and leaves the present setting.
    bool bApplyClipping = m_bApplyClipping;
    if (uiVersion >= LAYER_CONTAINER_CLIPPING_VERSION)
        bApplyClipping = pReader->ReadBool("ApplyClipping");
    if (uiVersion >= LAYER_CONTAINER_FRAMED_VERSION)
        pReader->DeleteCommentTag("/GUILayerContainer");
    // Goes through the setter so that the old layer is released and the new one bound.
    SetLayerID(iLayerID);
    m_bUserContent = bUserContent;
    m_bApplyClipping = bApplyClipping;
    // Uses the ID just read. DoDraw enables the layer again once there is something on it.
    LayerContainerEnv()->SetLayerVisible(static_cast<Qo_UInt32>(m_iLayerID), false);
}
