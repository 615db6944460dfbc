#ifndef EXPORTCONFIGURATION_H
#define EXPORTCONFIGURATION_H

#include "CGUIStreamableObject.h"
#include "CGfxEnv.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>
#include <vector>

class CGUICompositeObject;
class CGUITableModel;

namespace qev
{

// The kinds of set an export configuration lists, numbered as every set
// operation takes them.
enum ExportSetKind_t
{
    EXPORT_SET_IMAGES = 0,
    EXPORT_SET_FONTS = 1,
    EXPORT_SET_SOUNDS = 2,
    EXPORT_SET_LANGUAGES = 3,
    EXPORT_SET_PROPERTIES = 4,
    EXPORT_SET_GENERAL_RESOURCES = 5,
    EXPORT_SET_DIALOGS = 6,
    EXPORT_SET_KIND_COUNT = 7
};

// One named set of export options of a project: screen, start sets and
// start dialog, which sets and dialogs are exported, output formats, scripts,
// the player's back ends, profiling and the display layers. The per-kind set
// lists are kept in step with the project by SynchronizeSets. It is stored as
// a block of the export configuration list; Read takes the block's record
// version, so that blocks of every older layout still read.
class ExportConfiguration : public CGUIStreamableObject
{
public:
    // A set list: one row per set of the project, column 0 the exported
    // check (a bool a table view may toggle), column 1 the set's name.
    using SetModel_t = CGUITableModel;
    static constexpr Qo_UInt32 SET_COLUMN_EXPORTED = 0;
    static constexpr Qo_UInt32 SET_COLUMN_NAME = 1;

    // The record version Write writes.
    static constexpr Qo_Int32 RECORD_VERSION = 10;

    ExportConfiguration();
    // Copies every field, the rows of every set list (as new items) and the
    // layers.
    ExportConfiguration(const ExportConfiguration& other);
    ExportConfiguration& operator=(const ExportConfiguration& other);
    ~ExportConfiguration() override;

    // A configuration is read and written only as a block of a given record
    // version (Read, Write): the plain streaming does nothing.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    // The export formats of images and fonts by name, for the combo boxes
    // and tool tips. An unknown image name is 0 ("default"), an unknown
    // image code "unsupported"; an unknown font name or code is "native".
    static Qo_Int32 ImageExportFormatFromString(const Qo_String& name);
    static Qo_String ImageExportFormatToString(Qo_Int32 iFormat);
    static Qo_Int32 FontExportFormatFromString(const Qo_String& name);
    static Qo_String FontExportFormatToString(Qo_Int32 iFormat);
    // The names offered; "default" first only when asked for.
    static std::vector<Qo_String> GetImageExportFormatNames(bool bWithDefault);
    static std::vector<Qo_String> GetFontExportFormatNames(bool bWithDefault);
    // The name of the configuration's default format; "native" for a code
    // without a name of its own.
    Qo_String GetDefaultImageExportFormatName() const;
    Qo_String GetDefaultFontExportFormatName() const;
    // "None" for 0, "Used" for 2, "All" for anything else.
    Qo_String GetExportVeltraImagesText() const;
    Qo_String GetExportVeltraFontsText() const;
    Qo_String GetExportVeltraSoundsText() const;
    Qo_String GetExportVeltraGeneralResourcesText() const;
    // "unknown" for a code without a text.
    Qo_String GetFileEndianessText() const;
    Qo_String GetFileAlignmentText() const;

    // Empties every set list and the layers; every field takes its default.
    void Reset();

    // The set list of a kind; null for any other number.
    SetModel_t* GetSetModel(int kind);
    const SetModel_t* GetSetModel(int kind) const;
    // Brings every set list in line with the open project's sets and dialogs
    // and keeps each start set valid. New rows are exported when bMarkNew is
    // set, which also marks every existing row; a row named oldName is
    // renamed to newName and keeps its check.
    void SynchronizeSets(bool bMarkNew, const Qo_String& oldName, const Qo_String& newName);
    // An unknown kind or name is logged and changes nothing.
    void SetSetExported(int kind, const Qo_String& name, bool bExported);
    bool IsSetExported(int kind, const Qo_String& name) const;
    unsigned CountExportedSets(int kind) const;
    std::vector<Qo_String> GetExportedSetNames(int kind) const;
    // Fills the kind's combo box below the parent (invisible ones included)
    // with the names of the exported sets and selects the start set, or the
    // first exported set when the start set is not exported. Nothing for a
    // null parent, a missing combo box or an unknown kind; the configuration
    // itself is not changed.
    void FillSetComboBox(CGUICompositeObject* pParent, int kind) const;

    // Writes one configuration block to the current stream writer.
    void Write() const;
    void WriteExportedSets() const;
    // Writes the player's configuration file, "RavelrunConfig.xml", to the
    // current stream writer: display, layers, resource path and start sets,
    // background, start dialog, streaming mode, profiling and back ends. A
    // profiling font of the project is written with its export number, for
    // which the open project's font IDs are asked.
    void WritePlayerConfiguration() const;
    // Reads one block of that record version from the current stream reader.
    void Read(Qo_Int32 version);
    void ReadExportedSets();
    void ReadDialogs();
    // Marks the row of a name the file lists and moves it behind the rows
    // read before it (place counts them), so that the rows keep the file's
    // order and a save writes them back as they were.
    void ReadSetRow(int kind, const Qo_String& name, bool bExported, Qo_UInt32& uiPlace);

    Qo_Int32 GetScreenWidth() const { return m_iScreenWidth; }
    void SetScreenWidth(Qo_Int32 iWidth) { m_iScreenWidth = iWidth; }
    Qo_Int32 GetScreenHeight() const { return m_iScreenHeight; }
    void SetScreenHeight(Qo_Int32 iHeight) { m_iScreenHeight = iHeight; }
    bool GetBackgroundEnabled() const { return m_bBackgroundEnabled; }
    void SetBackgroundEnabled(bool bEnabled) { m_bBackgroundEnabled = bEnabled; }
    Qo_String GetBackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const Qo_String& color) { m_BackgroundColor = color; }
    // The start sets have setters only; the writers read them directly.
    void SetImageSet(const Qo_String& name) { m_StartSets[EXPORT_SET_IMAGES] = name; }
    void SetFontSet(const Qo_String& name) { m_StartSets[EXPORT_SET_FONTS] = name; }
    void SetSoundSet(const Qo_String& name) { m_StartSets[EXPORT_SET_SOUNDS] = name; }
    void SetGeneralResourceSet(const Qo_String& name) { m_StartSets[EXPORT_SET_GENERAL_RESOURCES] = name; }
    void SetPropertySet(const Qo_String& name) { m_StartSets[EXPORT_SET_PROPERTIES] = name; }
    void SetLanguageSet(const Qo_String& name) { m_StartSets[EXPORT_SET_LANGUAGES] = name; }
    void SetAnimationSet(const Qo_String& name) { m_AnimationSet = name; }
    Qo_String GetStartDialog() const { return m_StartSets[EXPORT_SET_DIALOGS]; }
    void SetStartDialog(const Qo_String& name) { m_StartSets[EXPORT_SET_DIALOGS] = name; }
    Qo_String GetResourcePathPrefix() const { return m_ResourcePathPrefix; }
    // A prefix that is not empty always ends in the path separator.
    void SetResourcePathPrefix(const Qo_String& prefix);
    // Standard-resource modes: 0 none, 1 all, 2 the used ones.
    Qo_Int32 GetExportVeltraImages() const { return m_iExportVeltra[0]; }
    void SetExportVeltraImages(Qo_Int32 iMode) { m_iExportVeltra[0] = iMode; }
    Qo_Int32 GetExportVeltraFonts() const { return m_iExportVeltra[1]; }
    void SetExportVeltraFonts(Qo_Int32 iMode) { m_iExportVeltra[1] = iMode; }
    Qo_Int32 GetExportVeltraSounds() const { return m_iExportVeltra[2]; }
    void SetExportVeltraSounds(Qo_Int32 iMode) { m_iExportVeltra[2] = iMode; }
    Qo_Int32 GetExportVeltraGeneralResources() const { return m_iExportVeltra[3]; }
    void SetExportVeltraGeneralResources(Qo_Int32 iMode) { m_iExportVeltra[3] = iMode; }
    bool GetExportFile() const { return m_bExportFile; }
    void SetExportFile(bool bExport) { m_bExportFile = bExport; }
    bool GetExportHeader() const { return m_bExportHeader; }
    void SetExportHeader(bool bExport) { m_bExportHeader = bExport; }
    Qo_UInt32 GetSegmentSize() const { return m_uiSegmentSize; }
    void SetSegmentSize(Qo_UInt32 uiSize) { m_uiSegmentSize = uiSize; }
    Qo_Int32 GetStreamingMode() const { return m_iStreamingMode; }
    void SetStreamingMode(Qo_Int32 iMode) { m_iStreamingMode = iMode; }
    Qo_Int32 GetFileEndianess() const { return m_iFileEndianess; }
    void SetFileEndianess(Qo_Int32 iEndianess) { m_iFileEndianess = iEndianess; }
    Qo_Int32 GetFileAlignment() const { return m_iFileAlignment; }
    void SetFileAlignment(Qo_Int32 iAlignment) { m_iFileAlignment = iAlignment; }
    Qo_UInt32 GetROM() const { return m_uiROM; }
    void SetROM(Qo_UInt32 uiSize) { m_uiROM = uiSize; }
    Qo_UInt32 GetRAM() const { return m_uiRAM; }
    void SetRAM(Qo_UInt32 uiSize) { m_uiRAM = uiSize; }
    bool GetProfilingActive() const { return m_bProfilingActive; }
    void SetProfilingActive(bool bActive) { m_bProfilingActive = bActive; }
    Qo_UInt32 GetMemoryUsageWarning() const { return m_uiMemoryUsageWarning; }
    void SetMemoryUsageWarning(Qo_UInt32 uiLimit) { m_uiMemoryUsageWarning = uiLimit; }
    Qo_UInt32 GetMemoryUsageAlert() const { return m_uiMemoryUsageAlert; }
    void SetMemoryUsageAlert(Qo_UInt32 uiLimit) { m_uiMemoryUsageAlert = uiLimit; }
    Qo_Int32 GetProfilingFont() const { return m_iProfilingFont; }
    void SetProfilingFont(Qo_Int32 iFont) { m_iProfilingFont = iFont; }
    Qo_UInt32 GetGfxWrap() const { return m_uiGfxWrap; }
    void SetGfxWrap(Qo_UInt32 uiWrap) { m_uiGfxWrap = uiWrap; }
    Qo_UInt32 GetFntWrap() const { return m_uiFntWrap; }
    void SetFntWrap(Qo_UInt32 uiWrap) { m_uiFntWrap = uiWrap; }
    Qo_UInt32 GetFTCacheSize() const { return m_uiFTCacheSize; }
    void SetFTCacheSize(Qo_UInt32 uiSize) { m_uiFTCacheSize = uiSize; }
    Qo_UInt32 GetFTMaxFaces() const { return m_uiFTMaxFaces; }
    void SetFTMaxFaces(Qo_UInt32 uiFaces) { m_uiFTMaxFaces = uiFaces; }
    Qo_Int32 GetDefaultImageExportFormat() const { return m_iDefaultImageExportFormat; }
    void SetDefaultImageExportFormat(Qo_Int32 iFormat) { m_iDefaultImageExportFormat = iFormat; }
    Qo_Int32 GetDefaultFontExportFormat() const { return m_iDefaultFontExportFormat; }
    void SetDefaultFontExportFormat(Qo_Int32 iFormat) { m_iDefaultFontExportFormat = iFormat; }
    bool GetExportAllGlyphs() const { return m_bExportAllGlyphs; }
    void SetExportAllGlyphs(bool bAll) { m_bExportAllGlyphs = bAll; }
    Qo_Int32 GetExportQuality() const { return m_iExportQuality; }
    void SetExportQuality(Qo_Int32 iQuality) { m_iExportQuality = iQuality; }
    bool GetPreferROM() const { return m_bPreferROM; }
    void SetPreferROM(bool bPrefer) { m_bPreferROM = bPrefer; }
    bool GetPreProcessingEnabled() const { return m_bScriptEnabled[0]; }
    void SetPreProcessingEnabled(bool bEnabled) { m_bScriptEnabled[0] = bEnabled; }
    bool GetPostProcessingEnabled() const { return m_bScriptEnabled[1]; }
    void SetPostProcessingEnabled(bool bEnabled) { m_bScriptEnabled[1] = bEnabled; }
    bool GetFlashingScriptEnabled() const { return m_bScriptEnabled[2]; }
    void SetFlashingScriptEnabled(bool bEnabled) { m_bScriptEnabled[2] = bEnabled; }
    Qo_String GetPreProcessingScriptPath() const { return m_ScriptPaths[0]; }
    void SetPreProcessingScriptPath(const Qo_String& path) { m_ScriptPaths[0] = path; }
    Qo_String GetPostProcessingScriptPath() const { return m_ScriptPaths[1]; }
    void SetPostProcessingScriptPath(const Qo_String& path) { m_ScriptPaths[1] = path; }
    Qo_String GetFlashingScriptPath() const { return m_ScriptPaths[2]; }
    void SetFlashingScriptPath(const Qo_String& path) { m_ScriptPaths[2] = path; }

    unsigned GetLayerCount() const { return static_cast<unsigned>(m_Layers.size()); }
    // A default record for an index at or beyond the count.
    LayerInfo_t GetLayer(unsigned index) const;
    void SetLayers(const std::vector<LayerInfo_t>& layers) { m_Layers = layers; }

private:
    // The names of the project's sets of a kind, in the project's order.
    static std::vector<Qo_String> ProjectSetNames(int kind);
    static void SynchronizeModel(SetModel_t& model, const std::vector<Qo_String>& names, bool bMarkNew,
                                 const Qo_String& oldName, const Qo_String& newName);
    void ReadScriptsAndProfiling(Qo_Int32 version);

    // Appends a row of a set with the cells' flags of a new row.
    static void AppendSetRow(SetModel_t& model, const Qo_String& name, bool bExported);
    void CopyFrom(const ExportConfiguration& other);

    std::unique_ptr<SetModel_t> m_SetModels[EXPORT_SET_KIND_COUNT];
    // By set kind; the dialogs' entry is the start dialog.
    Qo_String m_StartSets[EXPORT_SET_KIND_COUNT];
    Qo_String m_AnimationSet;
    Qo_Int32 m_iScreenWidth;
    Qo_Int32 m_iScreenHeight;
    bool m_bResizable;
    bool m_bBackgroundEnabled;
    Qo_String m_BackgroundColor;
    Qo_String m_ResourcePathPrefix;
    // Images, fonts, sounds, general resources.
    Qo_Int32 m_iExportVeltra[4];
    bool m_bExportFile;
    bool m_bExportHeader;
    Qo_UInt32 m_uiSegmentSize;
    Qo_Int32 m_iStreamingMode;
    Qo_Int32 m_iFileEndianess;
    Qo_Int32 m_iFileAlignment;
    Qo_UInt32 m_uiROM;
    Qo_UInt32 m_uiRAM;
    bool m_bProfilingActive;
    Qo_UInt32 m_uiMemoryUsageWarning;
    Qo_UInt32 m_uiMemoryUsageAlert;
    Qo_Int32 m_iProfilingFont;
    Qo_UInt32 m_uiGfxWrap;
    Qo_UInt32 m_uiFntWrap;
    Qo_UInt32 m_uiFTCacheSize;
    Qo_UInt32 m_uiFTMaxFaces;
    Qo_Int32 m_iDefaultImageExportFormat;
    Qo_Int32 m_iDefaultFontExportFormat;
    bool m_bExportAllGlyphs;
    Qo_Int32 m_iExportQuality;
    bool m_bPreferROM;
    // Pre-processing, post-processing, flashing.
    bool m_bScriptEnabled[3];
    Qo_String m_ScriptPaths[3];
    std::vector<LayerInfo_t> m_Layers;
};

} // namespace qev

#endif
