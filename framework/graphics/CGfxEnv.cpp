/*
 * Keeps the list of layer records behind a drawing surface and tells the attached wrapper object
 * which layer is current. The constructor seeds the list with layer 0 as the default, and AddLayer
 * appends further ones under unique IDs. Setters look a record up by ID, refuse default layers,
 * change the stored record and, for visibility, offset and visible size, pass it on to
 * LayerChanged. The window, drawing and buffer-creation hooks do nothing here beyond returning
 * fixed values.
 */
#include "CGfxEnv.h"

#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"

#include <algorithm>

// The bit depth comes from the top byte of the colour format, taken as bytes per pixel: 0x4000000
// >> 24 is 4, which gives 32 bits.
CGfxEnv::CGfxEnv(Qo_UInt32 uiSurfaceMode, Qo_UInt32 uiColorFormat, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                 Qo_UInt32 uiBufferCount, void** ppBuffers, bool bResizable)
    : m_uiSurfaceMode(uiSurfaceMode), m_uiColorFormat(uiColorFormat), m_uiWidth(uiWidth), m_uiHeight(uiHeight),
      m_ubBitsPerPixel(static_cast<Qo_UByte>((uiColorFormat >> 24) * 8)), m_uiBufferCount(uiBufferCount),
      m_ppBuffers(ppBuffers), m_bResizable(bResizable), m_bPlain(true), m_bWindow(false), m_Name("Default"),
      m_uiCurrentLayerID(0), m_uiCurrentLayerIndex(0), m_pGfxWrap(nullptr), m_iDefaultLayerID(-1),
      m_ubLayerAlpha(255), m_bOption(true)
{
    LayerInfo_t layer;
    layer.uiLayerID = 0;
    layer.bIsDefault = true;
    layer.uiColorFormat = uiColorFormat;
    // The count is stored unclamped even when fewer pointers are copied below, so readers of
    // apBuffers must clamp it themselves, as GetLayerSurfaces does.
    layer.uiBufferCount = uiBufferCount;
    // A layer holds at most MAX_BUFFERS buffers; more would be written past
    // the record's array.
    const Qo_UInt32 uiCopied = ppBuffers != nullptr ? std::min(uiBufferCount, LayerInfo_t::MAX_BUFFERS) : 0u;
    for (Qo_UInt32 i = 0; i < uiCopied; ++i)
        layer.apBuffers[i] = ppBuffers[i];
    layer.uiWidth = layer.uiLineWidth = layer.uiVisibleWidth = uiWidth;
    layer.uiHeight = layer.uiVisibleHeight = uiHeight;
    // m_iDefaultLayerID is still -1 at this point, so AddLayer adopts layer 0 as the default. That
    // also matches the initial current ID and index of 0.
    AddLayer(layer);
}

CGfxEnv::~CGfxEnv()
{
    // A registry entry must never outlive the environment it names.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // Both links are cut only if they still name this object, so an environment that has since
    // taken its place stays registered.
    if (pRegistry->HasGfxEnv() && pRegistry->GetGfxEnv() == this)
        pRegistry->SetGfxEnv(nullptr);
    if (m_pGfxWrap != nullptr && m_pGfxWrap->GetGfxEnv() == this)
        m_pGfxWrap->SetGfxEnv(nullptr);
}

void CGfxEnv::SetScreenSize(int, int)
{
}

// Returns the value just stored, not the previous one and not a success flag.
bool CGfxEnv::SetOption(bool bOption)
{
    m_bOption = bOption;
    return m_bOption;
}

Qo_UInt32 CGfxEnv::GetSurfaceMode() { return m_uiSurfaceMode; }
Qo_UInt32 CGfxEnv::GetColorFormat() { return m_uiColorFormat; }
int CGfxEnv::GetWindowX() { return 0; }
int CGfxEnv::GetWindowY() { return 0; }
Qo_UInt32 CGfxEnv::GetWindowWidth() { return m_uiWidth; }
Qo_UInt32 CGfxEnv::GetWindowHeight() { return m_uiHeight; }
Qo_UByte CGfxEnv::GetBitsPerPixel() { return m_ubBitsPerPixel; }
bool CGfxEnv::IsResizable() { return m_bResizable; }
bool CGfxEnv::IsPlainEnvironment() { return m_bPlain; }
bool CGfxEnv::IsWindowEnvironment() { return m_bWindow; }
Qo_UInt32 CGfxEnv::GetBufferCount() { return m_uiBufferCount; }
void CGfxEnv::GetName(Qo_String& name) { name = m_Name; }
void** CGfxEnv::GetBuffers() { return m_ppBuffers; }
bool CGfxEnv::GetOption() { return m_bOption; }

// Returns true whatever UpdateArea answers for the single rectangles, and for an empty list too.
bool CGfxEnv::UpdateAreas(const Qo_TListDoubleLinked<CGUIRect>& areas)
{
    for (auto* pNode = areas.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        UpdateArea(pNode->m_Element);
    return true;
}

bool CGfxEnv::UpdateArea(const CGUIRect&) { return false; }
void CGfxEnv::SetWindowTitle(const Qo_String&) {}
bool CGfxEnv::Present() { return false; }

// Only the ID of the passed record is read. The pointers go into slots 2 and 3 of the stored
// record, while the caller's copy and the stored buffer count stay as they are.
bool CGfxEnv::SetLayerBuffers(const LayerInfo_t& layer, void* pThirdBuffer, void* pFourthBuffer)
{
    LayerInfo_t* pLayer = FindLayer(layer.uiLayerID);
    if (pLayer == nullptr)
        return false;
    pLayer->apBuffers[2] = pThirdBuffer;
    pLayer->apBuffers[3] = pFourthBuffer;
    return true;
}

void CGfxEnv::LayerChanged(const LayerInfo_t&, Qo_UInt32) {}
bool CGfxEnv::IsNullEnvironment() { return false; }
Qo_Window* CGfxEnv::GetWindowHandle() { return nullptr; }
bool CGfxEnv::CreateLayerBuffers(const LayerInfo_t&) { return false; }

// The result points into the list itself, so writes through it change the stored record. Don't
// keep it across AddLayer, which appends to the same container.
LayerInfo_t* CGfxEnv::FindLayer(Qo_UInt32 uiLayerID)
{
    for (LayerInfo_t& layer : m_Layers)
        if (layer.uiLayerID == uiLayerID)
            return &layer;
    return nullptr;
}

const LayerInfo_t* CGfxEnv::FindLayer(Qo_UInt32 uiLayerID) const
{
    // The cast selects the non-const overload, which only reads; without it this function would
    // call itself forever.
    return const_cast<CGfxEnv*>(this)->FindLayer(uiLayerID);
}

// Gives null for a default layer as well as for an unknown ID, so the setters built on it treat
// both alike.
LayerInfo_t* CGfxEnv::FindMovableLayer(Qo_UInt32 uiLayerID)
{
    LayerInfo_t* pLayer = FindLayer(uiLayerID);
    return (pLayer != nullptr && !pLayer->bIsDefault) ? pLayer : nullptr;
}

bool CGfxEnv::AddLayer(const LayerInfo_t& layer)
{
    if (FindLayer(layer.uiLayerID) != nullptr)
        return false;
    // The first default layer wins. ID 0xFFFFFFFF is left out because as a signed value it would
    // be -1, the marker for no default.
    if (layer.bIsDefault && layer.uiLayerID != 0xFFFFFFFFu && m_iDefaultLayerID == -1)
        m_iDefaultLayerID = static_cast<Qo_Int32>(layer.uiLayerID);
    m_Layers.push_back(layer);
    return true;
}

bool CGfxEnv::GetLayerInfo(Qo_UInt32 uiLayerID, LayerInfo_t& layer) const
{
    const LayerInfo_t* pLayer = FindLayer(uiLayerID);
    if (pLayer == nullptr)
        return false;
    layer = *pLayer;
    return true;
}

// Only the ID of the passed record matters. On failure uiIndex keeps its old value.
bool CGfxEnv::FindLayerIndex(const LayerInfo_t& layer, Qo_UInt32& uiIndex) const
{
    for (Qo_UInt32 i = 0; i < m_Layers.size(); ++i)
    {
        if (m_Layers[i].uiLayerID == layer.uiLayerID)
        {
            uiIndex = i;
            return true;
        }
    }
    return false;
}

bool CGfxEnv::IsDefaultLayer(Qo_UInt32 uiLayerID) const
{
    const LayerInfo_t* pLayer = FindLayer(uiLayerID);
    return pLayer != nullptr && pLayer->bIsDefault;
}

// The caller must ensure that uiIndex is in range and m_pGfxWrap is set; neither is checked here.
void CGfxEnv::MakeCurrent(Qo_UInt32 uiIndex, bool bMarkUsed)
{
    LayerInfo_t& layer = m_Layers[uiIndex];
    m_uiCurrentLayerID = layer.uiLayerID;
    m_uiCurrentLayerIndex = uiIndex;
    m_pGfxWrap->ActivateLayer(layer.uiLayerID);
    if (bMarkUsed)
        layer.bUsed = true;
}

// Returns true only if the requested layer was found and made current. Asking for the layer that
// is already current returns false and does not mark it used.
bool CGfxEnv::ActivateLayer(Qo_UInt32 uiLayerID, bool bMarkUsed)
{
    if (m_pGfxWrap == nullptr || uiLayerID == m_uiCurrentLayerID)
        return false;
    LayerInfo_t probe;
    probe.uiLayerID = uiLayerID;
    Qo_UInt32 uiIndex = 0;
    if (FindLayerIndex(probe, uiIndex))
    {
        MakeCurrent(uiIndex, bMarkUsed);
        return true;
    }
    // An unknown ID falls back to the default layer but still reports false. With layers 0 and 5
    // and 5 current, a request for 9 makes 0 current and returns false.
    if (m_iDefaultLayerID != -1)
    {
        probe.uiLayerID = static_cast<Qo_UInt32>(m_iDefaultLayerID);
        if (FindLayerIndex(probe, uiIndex))
            MakeCurrent(uiIndex, bMarkUsed);
    }
    return false;
}

bool CGfxEnv::SetLayerVisible(Qo_UInt32 uiLayerID, bool bVisible)
{
    LayerInfo_t* pLayer = FindMovableLayer(uiLayerID);
    if (pLayer == nullptr || pLayer->bVisible == bVisible)
        return false;
    pLayer->bVisible = bVisible;
    LayerChanged(*pLayer, LAYER_CHANGED_VISIBILITY);
    return true;
}

// A negative coordinate leaves that axis alone: (-1, 20) changes only the vertical offset.
// LayerChanged is called either way.
bool CGfxEnv::SetLayerOffset(Qo_UInt32 uiLayerID, int iX, int iY)
{
    LayerInfo_t* pLayer = FindMovableLayer(uiLayerID);
    if (pLayer == nullptr)
        return false;
    if (iX >= 0)
        pLayer->iOffsetX = iX;
    if (iY >= 0)
        pLayer->iOffsetY = iY;
    LayerChanged(*pLayer, LAYER_CHANGED_VIEW);
    return true;
}

// Each axis is judged on its own. For an 800x480 layer, 1024x240 keeps the visible width, sets the
// height to 240 and still returns true.
bool CGfxEnv::SetLayerVisibleSize(Qo_UInt32 uiLayerID, int iWidth, int iHeight)
{
    LayerInfo_t* pLayer = FindMovableLayer(uiLayerID);
    if (pLayer == nullptr)
        return false;
    // A negative size is no size; it is refused like one beyond the layer.
    if (iWidth >= 0 && static_cast<Qo_UInt32>(iWidth) <= pLayer->uiWidth)
        pLayer->uiVisibleWidth = static_cast<Qo_UInt32>(iWidth);
    if (iHeight >= 0 && static_cast<Qo_UInt32>(iHeight) <= pLayer->uiHeight)
        pLayer->uiVisibleHeight = static_cast<Qo_UInt32>(iHeight);
    LayerChanged(*pLayer, LAYER_CHANGED_VIEW);
    return true;
}

void CGfxEnv::SetObjectForLayerID(Qo_UInt32 uiLayerID, CGUIObject* pObject)
{
    LayerInfo_t* pLayer = FindMovableLayer(uiLayerID);
    if (pLayer == nullptr)
        return;
    // Passing null always detaches. A new object is refused while one is held, so replacing it
    // takes a call with null first.
    if (pObject != nullptr && pLayer->pObject != nullptr)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ",
            Qo_String("CGfxEnv::SetObjectForLayerID: already registered object for layer-id: ") +
                Qo_String(uiLayerID) + "\n",
            "", "");
        return;
    }
    pLayer->pObject = pObject;
}

// Copies the objects' absolute positions into their layers without calling LayerChanged. Layers
// with no object keep their last position.
void CGfxEnv::UpdateLayerPositions()
{
    for (LayerInfo_t& layer : m_Layers)
    {
        if (layer.bIsDefault || layer.pObject == nullptr)
            continue;
        layer.iX = static_cast<Qo_Int32>(layer.pObject->GetAbsXPos());
        layer.iY = static_cast<Qo_Int32>(layer.pObject->GetAbsYPos());
    }
}

#ifdef VELTRA_PLAYER_BUILD
bool CGfxEnv::GetLayerInfoByIndex(Qo_UInt32 uiIndex, LayerInfo_t& layer) const
{
    if (uiIndex >= m_Layers.size())
        return false;
    layer = m_Layers[uiIndex];
    return true;
}

void CGfxEnv::SetDefaultLayerIfUnset(Qo_Int32 iLayerID)
{
    if (m_iDefaultLayerID == -1 && iLayerID != -1)
        m_iDefaultLayerID = iLayerID;
}

void CGfxEnv::CreateLayerBuffers()
{
    // By index: the records are copied, since making buffers writes into the
    // list's own record.
    for (Qo_UInt32 i = 0; i < m_Layers.size(); ++i)
    {
        const LayerInfo_t layer = m_Layers[i];
        // The result is ignored, so one layer failing does not stop the rest.
        CreateLayerBuffers(layer);
    }
}

Qo_UByte CGfxEnv::ScaleAlpha(Qo_UByte ubAlpha) const
{
    // Widened to 32 bits before multiplying, then rounded down: 128 * 128 / 255 gives 64. A layer
    // alpha of 255 returns ubAlpha unchanged.
    return static_cast<Qo_UByte>(static_cast<Qo_UInt32>(m_ubLayerAlpha) * ubAlpha / 255u);
}

// Returns how many pointers were written, 0 for an unknown layer. Slots past that count are left
// untouched, so the caller must not read them.
Qo_UInt32 CGfxEnv::GetLayerSurfaces(Qo_UInt32 uiLayerID, void* apBuffers[LayerInfo_t::MAX_BUFFERS]) const
{
    const LayerInfo_t* pLayer = FindLayer(uiLayerID);
    if (pLayer == nullptr)
        return 0;
    const Qo_UInt32 uiCount = std::min(pLayer->uiBufferCount, LayerInfo_t::MAX_BUFFERS);
    for (Qo_UInt32 i = 0; i < uiCount; ++i)
        apBuffers[i] = pLayer->apBuffers[i];
    return uiCount;
}

void CGfxEnv::ProcessInvalidatedRects(const Qo_TListDoubleLinked<CGUIRect>& areas)
{
    for (auto* pNode = areas.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        ProcessInvalidatedRect(pNode->m_Element);
}

void CGfxEnv::ProcessInvalidatedRect(const CGUIRect&) {}
#endif

// The size does not always equal the format's top byte: 0x2000004 takes 3 bytes, not 2. Unlisted
// formats give 0, which callers must check before dividing by it.
Qo_UByte CGfxEnv::BytesPerPixelOfFormat(Qo_UInt32 uiColorFormat)
{
    if (uiColorFormat >= 0x1000000u && uiColorFormat <= 0x1000003u)
        return 1;
    if (uiColorFormat >= 0x2000000u && uiColorFormat <= 0x2000003u)
        return 2;
    if (uiColorFormat == 0x2000004u || uiColorFormat == 0x3000000u || uiColorFormat == 0x3000001u)
        return 3;
    if (uiColorFormat >= 0x4000000u && uiColorFormat <= 0x4000004u)
        return 4;
    return 0;
}

// Acts on whichever environment the registry holds, which need not be this object.
void CGfxEnv::DeleteInstance()
{
    CGUIComponentRegistry::GetInstance()->DeleteGfxEnv();
}
