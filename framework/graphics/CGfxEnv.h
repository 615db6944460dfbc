#ifndef CGFXENV_H
#define CGFXENV_H

#include "CGUIRect.h"
#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

#include <vector>

class CGfxWrap;
class CGUIObject;
class Qo_Window;

// One display layer: a separate screen that the layer container binds to an
// object. The default layer is the screen itself.
struct LayerInfo_t
{
    // The size of the buffer array of every layer.
    static constexpr Qo_UInt32 MAX_BUFFERS = 4;

    Qo_UInt32 uiLayerID = 0;
    bool bIsDefault = false;
    Qo_UInt32 uiColorFormat = 0;
    Qo_UInt32 uiBufferCount = 0;
    void* apBuffers[MAX_BUFFERS] = {nullptr, nullptr, nullptr, nullptr};
    Qo_Int32 iX = 0;
    Qo_Int32 iY = 0;
    Qo_UInt32 uiWidth = 0;
    Qo_UInt32 uiHeight = 0;
    // Pixels per buffer line.
    Qo_UInt32 uiLineWidth = 0;
    Qo_UByte ubAlpha = 255;
    bool bVisible = true;
    // Scroll offset and size of the visible part inside the layer.
    Qo_Int32 iOffsetX = 0;
    Qo_Int32 iOffsetY = 0;
    Qo_UInt32 uiVisibleWidth = 0;
    Qo_UInt32 uiVisibleHeight = 0;
    // Bound by the layer container; not owned.
    CGUIObject* pObject = nullptr;
    // Set when the layer was activated with its mark-used flag.
    bool bUsed = false;
};

// The output surface on which the graphics back end draws: its kind (a
// window drawn by OpenGL, or memory screens copied to the window), colour
// format, size, memory buffers and display layers. One environment is
// registered in the component registry; the graphics back end and the
// environment point at each other.
class CGfxEnv
{
public:
    // Surface modes.
    static constexpr Qo_UInt32 SURFACE_OPENGL = 0;
    static constexpr Qo_UInt32 SURFACE_MEMORY = 1;
    // Change codes of LayerChanged.
    static constexpr Qo_UInt32 LAYER_CHANGED_VISIBILITY = 1;
    static constexpr Qo_UInt32 LAYER_CHANGED_VIEW = 6;

    // Adds the default layer 0 with the environment's format, buffers and
    // size. At most MAX_BUFFERS buffers are taken over.
    CGfxEnv(Qo_UInt32 uiSurfaceMode, Qo_UInt32 uiColorFormat, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
            Qo_UInt32 uiBufferCount, void** ppBuffers, bool bResizable);
    CGfxEnv(const CGfxEnv&) = delete;
    CGfxEnv& operator=(const CGfxEnv&) = delete;

    // --- virtual operations -------------------------------------------------

    // CGfxWrap::SetScreenSize forwards here; nothing to do in the base.
    virtual void SetScreenSize(int iWidth, int iHeight);
    // Stores and returns the option.
    virtual bool SetOption(bool bOption);
    virtual Qo_UInt32 GetSurfaceMode();
    virtual Qo_UInt32 GetColorFormat();
    // The window's position on the screen and the size of its client area;
    // the base has no window and gives 0 and the surface size.
    virtual int GetWindowX();
    virtual int GetWindowY();
    virtual Qo_UInt32 GetWindowWidth();
    virtual Qo_UInt32 GetWindowHeight();
    virtual Qo_UByte GetBitsPerPixel();
    virtual bool IsResizable();
    virtual bool IsPlainEnvironment();
    virtual bool IsWindowEnvironment();
    virtual Qo_UInt32 GetBufferCount();
    virtual void GetName(Qo_String& name);
    virtual void** GetBuffers();
    virtual bool GetOption();
    // UpdateArea for every rectangle, in order.
    virtual bool UpdateAreas(const Qo_TListDoubleLinked<CGUIRect>& areas);
    // Copies a finished area to the visible screen; nothing in the base.
    virtual bool UpdateArea(const CGUIRect& area);
    virtual void SetWindowTitle(const Qo_String& title);
    // Shows the finished frame; false in the base, which has nothing to show.
    virtual bool Present();
    // Stores the third and fourth buffer of the layer with the record's ID.
    virtual bool SetLayerBuffers(const LayerInfo_t& layer, void* pThirdBuffer, void* pFourthBuffer);
    // Told about a changed visibility (1) or view (6) of a layer.
    virtual void LayerChanged(const LayerInfo_t& layer, Qo_UInt32 uiChange);
    virtual bool IsNullEnvironment();
    virtual Qo_Window* GetWindowHandle();
    virtual ~CGfxEnv();
    // Makes (once) or clears the buffers of the layer with the record's ID
    // and stores their pixels in the layer's record; the base has no
    // buffers to make and gives false.
    virtual bool CreateLayerBuffers(const LayerInfo_t& layer);

    // --- layers -------------------------------------------------------------

    // False when a layer with the ID exists; the first default layer added
    // becomes the default layer.
    bool AddLayer(const LayerInfo_t& layer);
    bool GetLayerInfo(Qo_UInt32 uiLayerID, LayerInfo_t& layer) const;
    bool FindLayerIndex(const LayerInfo_t& layer, Qo_UInt32& uiIndex) const;
    Qo_UInt32 GetLayerCount() const { return static_cast<Qo_UInt32>(m_Layers.size()); }
    bool IsDefaultLayer(Qo_UInt32 uiLayerID) const;
    Qo_UInt32 GetCurrentLayerID() const { return m_uiCurrentLayerID; }
    Qo_UInt32 GetCurrentLayerIndex() const { return m_uiCurrentLayerIndex; }
    Qo_Int32 GetDefaultLayerID() const { return m_iDefaultLayerID; }
    // Makes the layer current and tells the graphics back end; an unknown
    // ID falls back to the default layer and gives false.
    bool ActivateLayer(Qo_UInt32 uiLayerID, bool bMarkUsed);
    bool SetLayerVisible(Qo_UInt32 uiLayerID, bool bVisible);
    // Negative values leave their coordinate as it is.
    bool SetLayerOffset(Qo_UInt32 uiLayerID, int iX, int iY);
    // A value beyond the layer's size leaves its dimension as it is.
    bool SetLayerVisibleSize(Qo_UInt32 uiLayerID, int iWidth, int iHeight);
    void SetLayerAlpha(const Qo_UByte& ubAlpha) { m_ubLayerAlpha = ubAlpha; }
    Qo_UByte GetLayerAlpha() const { return m_ubLayerAlpha; }
    // Binds an object to a layer, or unbinds with null; a second object is
    // refused with a log line.
    void SetObjectForLayerID(Qo_UInt32 uiLayerID, CGUIObject* pObject);
    // Moves every bound non-default layer to its object's absolute position.
    void UpdateLayerPositions();

#ifdef VELTRA_PLAYER_BUILD
    // --- the player's layer set-up ------------------------------------------

    // Copies the record at that position of the layer list; false when the
    // index is not below the layer count.
    bool GetLayerInfoByIndex(Qo_UInt32 uiIndex, LayerInfo_t& layer) const;
    // Makes the layer the default one when none is set yet and the ID is not
    // -1.
    void SetDefaultLayerIfUnset(Qo_Int32 iLayerID);
    // The buffers of every layer, in list order.
    void CreateLayerBuffers();
    // The environment's opacity times the alpha, divided by 255 (integer
    // division): the alpha with which a layer is merged.
    Qo_UByte ScaleAlpha(Qo_UByte ubAlpha) const;
    // The pixels of every buffer of the layer with the ID, at most
    // MAX_BUFFERS; returns how many. The base has only the record's own
    // buffer pointers.
    virtual Qo_UInt32 GetLayerSurfaces(Qo_UInt32 uiLayerID, void* apBuffers[LayerInfo_t::MAX_BUFFERS]) const;

    // How the software back end ends a frame: whether it merges the other
    // layers into the main one (on after construction), and whether every
    // buffer keeps what was drawn into it rather than starting from the
    // image on show (off).
    bool GetMergeLayers() const { return m_bMergeLayers; }
    void SetMergeLayers(bool bMerge) { m_bMergeLayers = bMerge; }
    bool GetKeepBuffers() const { return m_bKeepBuffers; }
    void SetKeepBuffers(bool bKeep) { m_bKeepBuffers = bKeep; }
    // After a frame was shown: ProcessInvalidatedRect for every area that
    // was painted, in order.
    void ProcessInvalidatedRects(const Qo_TListDoubleLinked<CGUIRect>& areas);
    // Nothing in the base.
    virtual void ProcessInvalidatedRect(const CGUIRect& area);
#endif

    void SetGfxWrap(CGfxWrap* pGfxWrap) { m_pGfxWrap = pGfxWrap; }
    CGfxWrap* GetGfxWrap() const { return m_pGfxWrap; }

    // Bytes per pixel of a colour format code; 0 for an unknown code.
    static Qo_UByte BytesPerPixelOfFormat(Qo_UInt32 uiColorFormat);
    // Deletes the registered environment (last at shut-down).
    static void DeleteInstance();

protected:
    LayerInfo_t* FindLayer(Qo_UInt32 uiLayerID);
    const LayerInfo_t* FindLayer(Qo_UInt32 uiLayerID) const;
    // The layer for the moving and hiding operations: never the default one.
    LayerInfo_t* FindMovableLayer(Qo_UInt32 uiLayerID);
    void MakeCurrent(Qo_UInt32 uiIndex, bool bMarkUsed);

    Qo_UInt32 m_uiSurfaceMode;
    Qo_UInt32 m_uiColorFormat;
    Qo_UInt32 m_uiWidth;
    Qo_UInt32 m_uiHeight;
    Qo_UByte m_ubBitsPerPixel;
    Qo_UInt32 m_uiBufferCount;
    void** m_ppBuffers;
    bool m_bResizable;
    bool m_bPlain;
    bool m_bWindow;
    Qo_String m_Name;
    std::vector<LayerInfo_t> m_Layers;
    Qo_UInt32 m_uiCurrentLayerID;
    Qo_UInt32 m_uiCurrentLayerIndex;
    CGfxWrap* m_pGfxWrap;
    Qo_Int32 m_iDefaultLayerID;
    Qo_UByte m_ubLayerAlpha;
    bool m_bOption;
#ifdef VELTRA_PLAYER_BUILD
    bool m_bMergeLayers = true;
    bool m_bKeepBuffers = false;
#endif
};

#endif
