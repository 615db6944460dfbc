/*
 * Reads the configuration stream in one pass and keeps its values in members for the getters.
 * LoadConfiguration opens the file, attaches it to the reader and calls ReadElements, which takes
 * the file version first and then asks for the elements in file order, with helpers for the
 * layers, the profiling block and the back-end values. The order of the read calls is the file
 * format, so moving one breaks existing files. The stored version decides which elements are asked
 * for, and must be set before any of them.
 */
#include "Configurator.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIOpenResourceFile.h"
#include "CGUIServices.h"
#include "CGUIStreamReaderFileGuard.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamingException.h"
#include "CGUITrace.h"
#include "Qo_File.h"

namespace
{
// The file version from which an element is in the file.
constexpr Qo_Int32 VERSION_RESIZABLE = 2;
constexpr Qo_Int32 VERSION_ANIMATIONS = 3;
// From this version on the file has the group tags, the layers, the profiling flag with its block,
// and the back-end values.
constexpr Qo_Int32 VERSION_GROUPS = 5;
constexpr Qo_Int32 VERSION_PROFILER_FONT = 6;

// Both ends are included: 1 and 16384 pass, 0 and 16385 do not.
bool IsUsableConfiguredSide(Qo_UInt32 uiSide)
{
    return uiSide >= 1 && uiSide <= Configurator::MAX_LAYER_SIDE;
}
} // namespace

// Callers have two kinds of failure to handle: false for a file that does not open, an exception
// for content that cannot be used.
bool Configurator::LoadConfiguration(Qo_String fileName)
{
    if (fileName.IsEmpty())
        return true;
    // Declared in this order so that the file is detached before it goes
    // back to the handler, and the reader is popped last.
    CGUIStreamReaderXML reader;
    CGUIOpenResourceFile file(fileName, 2);
    if (file.Get() == nullptr || file.Get()->GetErrorCode() != 0)
    {
        LogError(Qo_String("Configurator::LoadConfiguration: Could not open file \"") + fileName + "\".\n");
        return false;
    }
    CGUIStreamReaderFileGuard attached(&reader, file.Get());
    try
    {
        ReadElements(reader, fileName);
    }
    catch (...)
    {
        // Whatever was thrown leaves as one exception type. The file is still attached here,
        // because the guard lives outside the try block, so the line number tells where reading
        // stopped.
        const CGUIStreamingException failure(fileName, static_cast<int>(reader.GetLineNumber()), Qo_String(),
                                             Qo_String());
        LogError(failure.GetDescription());
        LogError("Configurator::LoadConfiguration: Caught an exception while reading the configuration file.\n");
        throw failure;
    }
    return true;
}

void Configurator::ReadElements(CGUIStreamReader& reader, const Qo_String& fileName)
{
    reader.DeleteCommentTag("Configuration");
    m_iFileVersion = reader.ReadStreamingFileHeader();
    // Only newer files are refused: 7 throws, while 6 and below go on with the elements their
    // version has.
    if (m_iFileVersion > CURRENT_FILE_VERSION)
    {
        LogError(Qo_String("Configurator::LoadConfiguration: Invalid file version ") + Qo_String(m_iFileVersion) +
                 ".\n");
        throw CGUIStreamingException(fileName, static_cast<int>(reader.GetLineNumber()), Qo_String(), Qo_String());
    }
    // A version 4 file, for example, has the resizable setting and the animations list but no
    // tags, layers, profiling or back ends; those members keep the values they had.
    const bool bGroups = m_iFileVersion >= VERSION_GROUPS;

    if (bGroups)
        reader.DeleteCommentTag("Display");
    m_iScreenWidth = reader.ReadInt("ScreenWidth");
    m_iScreenHeight = reader.ReadInt("ScreenHeight");
    // Asking an older file for this element would fail, so each later addition is guarded by its
    // version.
    if (m_iFileVersion >= VERSION_RESIZABLE)
        m_bResizable = reader.ReadBool("Resizable");
    if (bGroups)
    {
        reader.DeleteCommentTag("/Display");
        ReadLayers(reader, fileName);
    }

    // The prefix stands in front of the Resources tag, not inside the group, so the tag must not
    // be consumed earlier.
    m_ResourcePathPrefix = reader.ReadString("ResourcePathPrefix");
    if (bGroups)
        reader.DeleteCommentTag("Resources");
    if (m_iFileVersion >= VERSION_ANIMATIONS)
        m_AnimationsFile = reader.ReadString("Animations");
    m_ImagesFile = reader.ReadString("Images");
    m_FontsFile = reader.ReadString("Fonts");
    m_SoundsFile = reader.ReadString("Sounds");
    m_GeneralResourcesFile = reader.ReadString("GeneralResources");
    m_DataPoolFile = reader.ReadString("DataPool");
    m_PropertiesFile = reader.ReadString("Properties");
    m_LanguageFile = reader.ReadString("Language");
    if (bGroups)
        reader.DeleteCommentTag("/Resources");

    m_bBackgroundEnabled = reader.ReadBool("BackgroundEnabled");
    m_uiBackgroundColor = reader.ReadHex("BackgroundColor");
    m_DialogName = reader.ReadString("Dialog");
    m_iStreamingMode = reader.ReadInt("StreamingMode");
    if (bGroups)
    {
        m_bProfilingActive = reader.ReadBool("ProfilingActive");
        // The block is in the file only when the flag is true. Asking for it otherwise would meet
        // the back-end values instead and fail.
        if (m_bProfilingActive)
            ReadProfiling(reader);
        ReadBackEnds(reader);
    }
    reader.DeleteCommentTag("/Configuration");
}

void Configurator::ReadLayers(CGUIStreamReader& reader, const Qo_String& fileName)
{
    reader.DeleteCommentTag("Layers");
    // The count is not trusted for any allocation: each block is read from
    // the file, so a count beyond the file ends at the first missing element.
    const Qo_UInt32 uiCount = reader.ReadUInt("LayerCount");
    // Appending keeps the file order, which is the index GetLayerConfig takes. A layer that throws
    // is not added, while those before it stay.
    for (Qo_UInt32 i = 0; i < uiCount; ++i)
        m_Layers.push_back(ReadLayer(reader, fileName));
    reader.DeleteCommentTag("/Layers");
}

LayerInfo_t Configurator::ReadLayer(CGUIStreamReader& reader, const Qo_String& fileName) const
{
    // Everything the file does not give is off or 0, the alpha opaque.
    LayerInfo_t layer;
    layer.bVisible = false;
    layer.ubAlpha = 255;
    reader.DeleteCommentTag("Layer");
    layer.uiLayerID = reader.ReadUInt("ID");
    layer.uiWidth = reader.ReadUInt("Width");
    layer.uiLineWidth = reader.ReadUInt("PaddedWidth");
    layer.uiHeight = reader.ReadUInt("Height");
    layer.uiColorFormat = reader.ReadUInt("ColorFormat");
    layer.uiBufferCount = reader.ReadUInt("BufferCount");
    // The block is read to its end before any check, so the error line can name all the sizes
    // together.
    reader.DeleteCommentTag("/Layer");
    // The player makes the layer's buffers in memory at these sizes.
    if (!IsUsableConfiguredSide(layer.uiWidth) || !IsUsableConfiguredSide(layer.uiHeight) ||
        !IsUsableConfiguredSide(layer.uiLineWidth) || layer.uiLineWidth < layer.uiWidth || layer.uiBufferCount < 1 ||
        layer.uiBufferCount > MAX_LAYER_BUFFERS)
    {
        // A width of 800 passes with a padded width of 832 but ends here with 512, as a padded row
        // must hold at least the visible pixels. A side of 0 or a buffer count of 0 ends here too.
        LogError(Qo_String("Configurator::LoadConfiguration: Layer ") + Qo_String(layer.uiLayerID) +
                 " cannot be made: width " + Qo_String(layer.uiWidth) + ", padded width " +
                 Qo_String(layer.uiLineWidth) + ", height " + Qo_String(layer.uiHeight) + ", buffer count " +
                 Qo_String(layer.uiBufferCount) + ".\n");
        throw CGUIStreamingException(fileName, static_cast<int>(reader.GetLineNumber()), Qo_String(), Qo_String());
    }
    return layer;
}

// Called only when the profiling flag was read as true.
void Configurator::ReadProfiling(CGUIStreamReader& reader)
{
    reader.DeleteCommentTag("Profiling");
    m_uiMemoryAvailable = reader.ReadUInt("MemoryAvailable");
    m_uiMemoryUsageWarning = reader.ReadUInt("MemoryUsageWarning");
    m_uiMemoryUsageAlert = reader.ReadUInt("MemoryUsageAlert");
    // A version 5 file has the block without a font, and the member keeps its default of 0.
    if (m_iFileVersion >= VERSION_PROFILER_FONT)
        m_iProfilerFont = reader.ReadInt("Font");
    reader.DeleteCommentTag("/Profiling");
}

// These four values follow the optional profiling block directly and have no group tag of their
// own.
void Configurator::ReadBackEnds(CGUIStreamReader& reader)
{
    m_uiGfxWrap = reader.ReadUInt("GfxWrap");
    m_uiFntWrap = reader.ReadUInt("FntWrap");
    m_uiFTCacheSize = reader.ReadUInt("FTCacheSize");
    m_uiFTMaxFaces = reader.ReadUInt("FTMaxFaces");
}

const LayerInfo_t* Configurator::GetLayerConfig(Qo_UInt32 uiIndex) const
{
    // With 2 layers, 0 and 1 pass and 2 throws; with no layers every index throws.
    if (uiIndex >= m_Layers.size())
    {
        LogError("Configurator::GetLayerConfig: requested index is out of bounds.\n");
        throw CGUIException();
    }
    // The pointer leads into the vector, so it holds only while this object lives and no further
    // layer is added.
    return &m_Layers[uiIndex];
}
