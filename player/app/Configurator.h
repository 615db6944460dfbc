#ifndef CONFIGURATOR_H
#define CONFIGURATOR_H

#include "CGfxEnv.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

class CGUIStreamReader;

// The player's configuration file ("RavelrunConfig.xml" unless the command
// line names another), read once at start-up: the screen size, the display
// layers, the names of the exported resource lists, the start dialog, the
// streaming format of the exported files, the background and the profiler
// settings. The editor's export writes it as an XML stream; files up to
// version 6 are read, each version with the elements it has.
class Configurator
{
public:
    // The newest file version this player reads.
    static constexpr Qo_Int32 CURRENT_FILE_VERSION = 6;
    // The largest side of a layer; its buffers are made in memory.
    static constexpr Qo_UInt32 MAX_LAYER_SIDE = 16384;
    static constexpr Qo_UInt32 MAX_LAYER_BUFFERS = LayerInfo_t::MAX_BUFFERS;

    Configurator() = default;
    Configurator(const Configurator&) = delete;
    Configurator& operator=(const Configurator&) = delete;

    // True when the file was read, and at once for an empty name (all values
    // keep their defaults). False (after a log line) when the file cannot be
    // opened. A version above 6, a missing or misplaced element, a value the
    // reader cannot convert and a layer the player cannot make are logged
    // and thrown as CGUIStreamingException; what was read before stays.
    bool LoadConfiguration(Qo_String fileName);

    // The layer at that index of the file; logs and throws CGUIException for
    // an index not below the layer count.
    const LayerInfo_t* GetLayerConfig(Qo_UInt32 uiIndex) const;

    Qo_Int32 GetFileVersion() const { return m_iFileVersion; }
    Qo_Int32 GetScreenWidth() const { return m_iScreenWidth; }
    Qo_Int32 GetScreenHeight() const { return m_iScreenHeight; }
    bool IsResizable() const { return m_bResizable; }
    Qo_UInt32 GetLayerCount() const { return static_cast<Qo_UInt32>(m_Layers.size()); }
    const Qo_String& GetResourcePathPrefix() const { return m_ResourcePathPrefix; }
    const Qo_String& GetAnimationsFile() const { return m_AnimationsFile; }
    const Qo_String& GetImagesFile() const { return m_ImagesFile; }
    const Qo_String& GetFontsFile() const { return m_FontsFile; }
    const Qo_String& GetSoundsFile() const { return m_SoundsFile; }
    const Qo_String& GetGeneralResourcesFile() const { return m_GeneralResourcesFile; }
    const Qo_String& GetDataPoolFile() const { return m_DataPoolFile; }
    const Qo_String& GetPropertiesFile() const { return m_PropertiesFile; }
    const Qo_String& GetLanguageFile() const { return m_LanguageFile; }
    bool IsBackgroundEnabled() const { return m_bBackgroundEnabled; }
    Qo_UInt32 GetBackgroundColor() const { return m_uiBackgroundColor; }
    Qo_String GetDialogName() const { return m_DialogName; }
    Qo_Int32 GetStreamingMode() const { return m_iStreamingMode; }
    bool IsProfilingActive() const { return m_bProfilingActive; }
    Qo_UInt32 GetMemoryAvailable() const { return m_uiMemoryAvailable; }
    Qo_UInt32 GetMemoryUsageWarning() const { return m_uiMemoryUsageWarning; }
    Qo_UInt32 GetMemoryUsageAlert() const { return m_uiMemoryUsageAlert; }
    Qo_Int32 GetProfilerFont() const { return m_iProfilerFont; }
    // Read and kept; the player chooses its back ends itself.
    Qo_UInt32 GetGfxWrap() const { return m_uiGfxWrap; }
    Qo_UInt32 GetFntWrap() const { return m_uiFntWrap; }
    Qo_UInt32 GetFTCacheSize() const { return m_uiFTCacheSize; }
    Qo_UInt32 GetFTMaxFaces() const { return m_uiFTMaxFaces; }

private:
    // The elements in their file order; throws on the first failure.
    void ReadElements(CGUIStreamReader& reader, const Qo_String& fileName);
    void ReadLayers(CGUIStreamReader& reader, const Qo_String& fileName);
    // One Layer block into a fresh record.
    LayerInfo_t ReadLayer(CGUIStreamReader& reader, const Qo_String& fileName) const;
    void ReadProfiling(CGUIStreamReader& reader);
    void ReadBackEnds(CGUIStreamReader& reader);

    Qo_Int32 m_iFileVersion = 0;
    Qo_Int32 m_iScreenWidth = 0;
    Qo_Int32 m_iScreenHeight = 0;
    bool m_bResizable = false;
    Qo_String m_ResourcePathPrefix;
    Qo_String m_AnimationsFile;
    Qo_String m_ImagesFile;
    Qo_String m_FontsFile;
    Qo_String m_SoundsFile;
    Qo_String m_GeneralResourcesFile;
    Qo_String m_DataPoolFile;
    Qo_String m_PropertiesFile;
    Qo_String m_LanguageFile;
    bool m_bBackgroundEnabled = false;
    Qo_UInt32 m_uiBackgroundColor = 0xFF000000u;
    Qo_String m_DialogName;
    Qo_Int32 m_iStreamingMode = 0;
    bool m_bProfilingActive = false;
    Qo_UInt32 m_uiMemoryAvailable = 0;
    Qo_UInt32 m_uiMemoryUsageWarning = 0;
    Qo_UInt32 m_uiMemoryUsageAlert = 0;
    Qo_Int32 m_iProfilerFont = 0;
    Qo_UInt32 m_uiGfxWrap = 1;
    Qo_UInt32 m_uiFntWrap = 0;
    Qo_UInt32 m_uiFTCacheSize = 0;
    Qo_UInt32 m_uiFTMaxFaces = 0;
    std::vector<LayerInfo_t> m_Layers;
};

#endif
