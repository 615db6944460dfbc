#ifndef CGFXENVWIN_H
#define CGFXENVWIN_H

#include "CGfxEnv.h"
#include "Qo_Message.h"
#include "Qo_String.h"

#include <memory>
#include <vector>

class Qo_MemorySurface;
struct Qo_SurfaceFormat;

// The window environment of both programs: it opens the one top-level
// window, prepares it for drawing and presents finished frames. In OpenGL
// mode (0, the editor) the window gets an OpenGL context that stays current
// on the GUI thread; in memory mode (1, the player) the screen and every
// display layer get memory surfaces that the software back end draws into
// and that are copied to the window. It also holds the window procedure;
// input messages are translated by the window input media.
class CGfxEnvWin : public CGfxEnv
{
public:
    // The memory surfaces of one layer (record 0: the screen), with the
    // indices of the buffer shown and the buffer drawn.
    struct LayerBuffers_t
    {
        Qo_UInt32 uiCount = 0;
        Qo_UInt32 uiFront = 0;
        Qo_UInt32 uiBack = 0;
        std::vector<std::unique_ptr<Qo_MemorySurface>> surfaces;
    };

    // Opens the window (client area width x height) and prepares the
    // screen; throws CGUIException when no window can be made, and when the
    // memory surfaces cannot be made.
    CGfxEnvWin(Qo_UInt32 uiMode, Qo_UInt32 uiColorFormat, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
               Qo_UInt32 uiBufferCount, bool bResizable, const Qo_String& title);
    ~CGfxEnvWin() override;

    // Creates and registers the environment; false when one is registered
    // already.
    static bool CreateInstance(Qo_UInt32 uiMode, Qo_UInt32 uiColorFormat, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                               Qo_UInt32 uiBufferCount, bool bResizable, const Qo_String& title);

    int GetWindowX() override;
    int GetWindowY() override;
    Qo_UInt32 GetWindowWidth() override;
    Qo_UInt32 GetWindowHeight() override;
    // The pixels of the screen's buffers (memory mode).
    void** GetBuffers() override;
    // Copies the screen's back buffer into its front buffer when the two
    // differ; false for an area that is not valid.
    bool UpdateArea(const CGUIRect& area) override;
    void SetWindowTitle(const Qo_String& title) override;
    // Swaps the window's buffers (OpenGL mode); true when that succeeded.
    bool Present() override;
    // Stores the layer's current buffers (the back end's shown and drawn
    // ones) and, unless the back end merges the layers into the screen
    // itself, copies a visible layer that is not the default one onto the
    // screen.
    bool SetLayerBuffers(const LayerInfo_t& layer, void* pFront, void* pBack) override;
    Qo_Window* GetWindowHandle() override;

    // Copies the screen's front buffer to the window and, with two or more
    // buffers, moves on to the next buffer.
    virtual bool FlipScreen();
    // Creates (once) or clears the memory surfaces of a layer; false when
    // the layer ID is unknown.
    using CGfxEnv::CreateLayerBuffers;
    bool CreateLayerBuffers(const LayerInfo_t& layer) override;
#ifdef VELTRA_PLAYER_BUILD
    // The pixels of the layer's memory surfaces, in their order.
    Qo_UInt32 GetLayerSurfaces(Qo_UInt32 uiLayerID, void* apBuffers[LayerInfo_t::MAX_BUFFERS]) const override;
    // Copies the screen's shown buffer into the buffer drawn next when the
    // two differ, so that a partial redraw of the next frame starts from the
    // image on show (UpdateArea copies the other way).
    void ProcessInvalidatedRect(const CGUIRect& area) override;
#endif

    void CreateScreen();
    // Fills the record with count surfaces of the size and depth.
    void CreateMemoryDC(LayerBuffers_t& record, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight, Qo_UInt32 uiBitsPerPixel,
                        Qo_UInt32 uiBufferCount);
    // The layout of a memory surface: 8 bits or less with a grey palette,
    // 16 and 32 bits with channel masks. Throws for any other combination.
    static std::unique_ptr<Qo_SurfaceFormat> CreateBitmapInfoHeader(Qo_UInt32 uiBitsPerPixel,
                                                                    Qo_UInt32 uiCompression, Qo_Int32 iWidth,
                                                                    Qo_Int32 iHeight);

    // The window procedure: sizing, painting, activation and closing.
    static Qo_Int64 GfxEnvWndProc(const Qo_Message& message);

    const std::vector<LayerBuffers_t>& GetLayerBufferRecords() const { return m_LayerBuffers; }

private:
    void ReleaseScreen();
    // Whether the back end blends the layers into the screen's picture.
    bool LayersAreMerged() const;
    Qo_MemorySurface* FindSurface(Qo_UInt32 uiIndex, const void* pPixels) const;

    std::unique_ptr<Qo_Window> m_pWindow;
    bool m_bScreenCreated;
    std::vector<LayerBuffers_t> m_LayerBuffers;
    void* m_apScreenPixels[LayerInfo_t::MAX_BUFFERS];
};

#endif
