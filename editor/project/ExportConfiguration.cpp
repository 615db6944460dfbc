/*
 * Holds the settings of one export configuration, with a list of sets and their exported flags for
 * each kind, and moves them to and from the shared stream writer and reader. SynchronizeSets
 * brings the rows in line with the project's names; flags can be set only on rows that exist, so
 * Read synchronizes before it reads any flags. Write produces the newest layout, while Read
 * follows the version given by its caller to find older keys in their old places. Neither opens or
 * closes a stream, so the caller has to have it ready.
 */
#include "ExportConfiguration.h"

#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITrace.h"
#include "QEVDialogManager.h"
#include "Workspace.h"

#include <algorithm>

namespace qev
{

namespace
{
// The name under which the export writes the data pool; stored for the
// player, never read back.
const char* const DATA_POOL_SET_NAME = "DataPool";
// Kept as text, the form in which the file stores it.
const char* const DEFAULT_BACKGROUND_COLOR = "0xFF000000";

// The exported-sets group: its sub-groups in file order with their kinds.
struct SetGroup_t
{
    // The tags that open and close the group in the file, without their brackets.
    const char* tag;
    const char* endTag;
    int kind;
};
// Writing and reading both walk this table, so they cannot drift apart. A changed order or tag
// would no longer fit the files already written. Dialogs are absent because they have a block of
// their own further on.
constexpr SetGroup_t SET_GROUPS[] = {
    {"Images", "/Images", EXPORT_SET_IMAGES},
    {"Fonts", "/Fonts", EXPORT_SET_FONTS},
    {"Sounds", "/Sounds", EXPORT_SET_SOUNDS},
    {"GenRes", "/GenRes", EXPORT_SET_GENERAL_RESOURCES},
    {"Languages", "/Languages", EXPORT_SET_LANGUAGES},
    {"Properties", "/Properties", EXPORT_SET_PROPERTIES},
};

// The start-set keys of the block, in file order, and the data pool's place
// among them.
struct StartSetKey_t
{
    const char* tag;
    // Has to be tested before it is used as an index into the start sets.
    int kind;  // -1: the data pool
};
// The tags here are not those of the groups above: GeneralResources stands beside GenRes, and
// Language beside Languages. The order is the file's and is shared by Write and Read.
constexpr StartSetKey_t START_SET_KEYS[] = {
    {"Images", EXPORT_SET_IMAGES},         {"Fonts", EXPORT_SET_FONTS},
    {"Sounds", EXPORT_SET_SOUNDS},         {"GeneralResources", EXPORT_SET_GENERAL_RESOURCES},
    {"DataPool", -1},                      {"Properties", EXPORT_SET_PROPERTIES},
    {"Language", EXPORT_SET_LANGUAGES},
};

// Each key belongs to the entry of m_iExportVeltra with the same index, so the two must keep the
// same order.
const char* const STANDARD_RESOURCE_KEYS[4] = {"ExportVeltraImages", "ExportVeltraFonts", "ExportVeltraSounds",
                                               "ExportVeltraGeneralResources"};

CGUIStreamWriter* Writer()
{
    return CGUIStreamWriter::GetInstance();
}

CGUIStreamReader* Reader()
{
    return CGUIStreamReader::GetInstance();
}

} // namespace

ExportConfiguration::ExportConfiguration()
{
    Reset();
}

ExportConfiguration::~ExportConfiguration() = default;

// Sets the defaults, which the constructor uses too. They matter for reading as well: Read does
// not call this, and a key that an older file lacks leaves its field as it was.
void ExportConfiguration::Reset()
{
    for (SetModel_t& model : m_SetModels)
        model.clear();
    for (Qo_String& name : m_StartSets)
        name = Qo_String();
    m_AnimationSet = Qo_String();
    m_iScreenWidth = 240;
    m_iScreenHeight = 320;
    m_bResizable = false;
    m_bBackgroundEnabled = true;
    m_BackgroundColor = Qo_String(DEFAULT_BACKGROUND_COLOR);
    m_ResourcePathPrefix = Qo_String();
    // The value 1 is also what Read stores for a true in files older than version 8, which kept
    // these settings as yes or no.
    std::fill(std::begin(m_iExportVeltra), std::end(m_iExportVeltra), 1);
    m_bExportFile = false;
    m_bExportHeader = false;
    m_uiSegmentSize = 0;
    m_iStreamingMode = 0;
    m_iFileEndianess = 0;
    m_iFileAlignment = 2;
    m_uiROM = 0;
    m_uiRAM = 0;
    m_bProfilingActive = false;
    m_uiMemoryUsageWarning = 0;
    m_uiMemoryUsageAlert = 0;
    m_iProfilingFont = 0;
    m_uiGfxWrap = 1;
    m_uiFntWrap = 0;
    m_uiFTCacheSize = 0;
    m_uiFTMaxFaces = 0;
    m_iDefaultImageExportFormat = 1;
    m_iDefaultFontExportFormat = 1;
    m_bExportAllGlyphs = false;
    m_iExportQuality = 2;
    m_bPreferROM = true;
    std::fill(std::begin(m_bScriptEnabled), std::end(m_bScriptEnabled), false);
    for (Qo_String& path : m_ScriptPaths)
        path = Qo_String();
    m_Layers.clear();
}

// --- sets --------------------------------------------------------------------

ExportConfiguration::SetModel_t* ExportConfiguration::GetSetModel(int kind)
{
    // A kind outside the range gives null instead of an access past the array; the callers check
    // for it.
    return kind >= 0 && kind < EXPORT_SET_KIND_COUNT ? &m_SetModels[kind] : nullptr;
}

const ExportConfiguration::SetModel_t* ExportConfiguration::GetSetModel(int kind) const
{
    return kind >= 0 && kind < EXPORT_SET_KIND_COUNT ? &m_SetModels[kind] : nullptr;
}

// The names the project has now, against which the rows are compared. An empty list leaves a kind
// without rows.
std::vector<Qo_String> ExportConfiguration::ProjectSetNames(int kind)
{
    // The resource kinds' sets live in their ID managers, which hold no
    // sets yet: until they do, those lists are empty.
    if (kind != EXPORT_SET_DIALOGS)
        return {};
    return Workspace::GetOpenWorkspace()->GetDialogManager()->GetDialogNames();
}

// Brings the rows in line with the names. Rows still listed keep their place and flag, a renamed
// row takes the new name, others are dropped, and new names are appended. Take A exported and B
// not, with the names A and C. If B is renamed to C, its row becomes C, still not exported.
// Without a rename, B is dropped and C is added with the flag bMarkNew.
void ExportConfiguration::SynchronizeModel(SetModel_t& model, const std::vector<Qo_String>& names, bool bMarkNew,
                                           const Qo_String& oldName, const Qo_String& newName)
{
    auto listed = [&names](const Qo_String& name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    // The loop has no step of its own: the branches move on themselves, as erase already gives the
    // row after the one removed.
    for (auto it = model.begin(); it != model.end();)
    {
        if (listed(it->name))
        {
            // Marks rows that were there before too, not just new ones. Without it the user's
            // choice is kept.
            if (bMarkNew)
                it->bExported = true;
            ++it;
        }
        else if (!oldName.IsEmpty() && it->name == oldName)
        {
            it->name = newName;
            ++it;
        }
        else
            it = model.erase(it);
    }
    for (const Qo_String& name : names)
    {
        // Rows added in this loop are searched as well, so a name that occurs twice gets one row.
        // A renamed row counts as held under its new name.
        const bool bHeld = std::any_of(model.begin(), model.end(), [&name](const SetRow_t& row) { return row.name == name; });
        if (!bHeld)
            model.push_back(SetRow_t{name, bMarkNew});
    }
}

// Updates the rows of the kinds below and then checks the start set of each. Empty old and new
// names mean that nothing was renamed.
void ExportConfiguration::SynchronizeSets(bool bMarkNew, const Qo_String& oldName, const Qo_String& newName)
{
    static constexpr int ORDER[] = {EXPORT_SET_IMAGES,    EXPORT_SET_FONTS,      EXPORT_SET_SOUNDS,
                                    EXPORT_SET_GENERAL_RESOURCES, EXPORT_SET_LANGUAGES, EXPORT_SET_PROPERTIES,
                                    EXPORT_SET_DIALOGS};
    for (int kind : ORDER)
    {
        const std::vector<Qo_String> names = ProjectSetNames(kind);
        SynchronizeModel(m_SetModels[kind], names, bMarkNew, oldName, newName);
        // A start set the project no longer has is replaced by the first exported one. With the
        // rows A, not exported, and B, exported, that is B. If none is exported, the old name
        // stays.
        if (std::find(names.begin(), names.end(), m_StartSets[kind]) == names.end())
        {
            const std::vector<Qo_String> exported = GetExportedSetNames(kind);
            if (!exported.empty())
                m_StartSets[kind] = exported.front();
        }
    }
}

// Changes an existing row and never adds one, so the rows must have been synchronized first.
void ExportConfiguration::SetSetExported(int kind, const Qo_String& name, bool bExported)
{
    SetModel_t* pModel = GetSetModel(kind);
    if (pModel == nullptr)
    {
        LogError("Model not set up for requested resource-type: " + Qo_String(kind) + "\n");
        return;
    }
    // A kind without rows is passed over without a message. So reading a file that lists sets of
    // such a kind does not fill the log.
    if (pModel->empty())
        return;
    for (SetRow_t& row : *pModel)
    {
        if (row.name == name)
        {
            row.bExported = bExported;
            return;
        }
    }
    LogError("Set not found: " + name + "\n");
}

// An unknown kind or name counts as not exported and, unlike in SetSetExported, is not logged.
bool ExportConfiguration::IsSetExported(int kind, const Qo_String& name) const
{
    const SetModel_t* pModel = GetSetModel(kind);
    if (pModel == nullptr)
        return false;
    for (const SetRow_t& row : *pModel)
        if (row.name == name)
            return row.bExported;
    return false;
}

unsigned ExportConfiguration::CountExportedSets(int kind) const
{
    return static_cast<unsigned>(GetExportedSetNames(kind).size());
}

// The names come in the order of the rows; SynchronizeSets takes the first as the new start set.
// An invalid kind gives an empty list.
std::vector<Qo_String> ExportConfiguration::GetExportedSetNames(int kind) const
{
    std::vector<Qo_String> names;
    if (const SetModel_t* pModel = GetSetModel(kind))
        for (const SetRow_t& row : *pModel)
            if (row.bExported)
                names.push_back(row.name);
    return names;
}

// Makes sure that a prefix ends with the path separator, so that a file name can be appended
// directly. With / as separator, res becomes res/ and res/ stays. An empty prefix stays empty: a
// separator alone would point to the root. Testing for empty first also keeps the index of the
// last character valid.
void ExportConfiguration::SetResourcePathPrefix(const Qo_String& prefix)
{
    const Qo_String separator = CGUIFileSysWrapWin::GetInstance()->GetPathSeparator();
    if (prefix.IsEmpty() || prefix.GetCharAt(prefix.GetLength() - 1) == separator)
        m_ResourcePathPrefix = prefix;
    else
        m_ResourcePathPrefix = prefix + separator;
}

LayerInfo_t ExportConfiguration::GetLayer(unsigned index) const
{
    // An index past the end gives a default layer, so the caller cannot tell it from a stored
    // layer with default values.
    return index < m_Layers.size() ? m_Layers[index] : LayerInfo_t();
}

// --- writing -----------------------------------------------------------------

void ExportConfiguration::Write() const
{
    // The order of the calls is the file format: Read takes the keys in this same order, so a key
    // added here needs its counterpart there, behind a check for a new version. The version itself
    // is not written here.
    CGUIStreamWriter* pWriter = Writer();
    pWriter->WriteCommentTag("Configuration");
    pWriter->WriteInt(m_iScreenWidth, "ScreenWidth");
    pWriter->WriteInt(m_iScreenHeight, "ScreenHeight");
    pWriter->WriteBool(m_bResizable, "Resizable");
    pWriter->WriteString(m_ResourcePathPrefix, "ResourcePathPrefix");
    // The data pool has no entry in the start sets; its fixed name is written in its place.
    for (const StartSetKey_t& key : START_SET_KEYS)
        pWriter->WriteString(key.kind < 0 ? Qo_String(DATA_POOL_SET_NAME) : m_StartSets[key.kind], key.tag);
    WriteExportedSets();
    pWriter->WriteBool(m_bBackgroundEnabled, "BackgroundEnabled");
    pWriter->WriteString(m_BackgroundColor, "BackgroundColor");
    pWriter->WriteCommentTag("Dialogs");
    const SetModel_t& dialogs = m_SetModels[EXPORT_SET_DIALOGS];
    // The count comes before the rows because ReadDialogs uses it to know how many pairs of name
    // and flag to read.
    pWriter->WriteInt(static_cast<Qo_Int32>(dialogs.size()), "NumberOfDialogs");
    for (const SetRow_t& row : dialogs)
    {
        pWriter->WriteString(row.name, "DialogName");
        pWriter->WriteBool(row.bExported, "Exported");
    }
    pWriter->WriteCommentTag("/Dialogs");
    pWriter->WriteString(m_StartSets[EXPORT_SET_DIALOGS], "Dialog");
    pWriter->WriteBool(m_bExportHeader, "ExportHeader");
    pWriter->WriteBool(m_bExportFile, "ExportFile");
    pWriter->WriteUInt(m_uiSegmentSize, "SegmentSize");
    for (int i = 0; i < 4; ++i)
        pWriter->WriteInt(m_iExportVeltra[i], STANDARD_RESOURCE_KEYS[i]);
    pWriter->WriteInt(m_iStreamingMode, "StreamingMode");
    pWriter->WriteInt(m_iFileEndianess, "FileEndianess");
    pWriter->WriteInt(m_iFileAlignment, "FileAlignment");
    pWriter->WriteBool(m_bScriptEnabled[0], "PreProcessingEnabled");
    pWriter->WriteString(m_ScriptPaths[0], "PreProcessingScriptPath");
    pWriter->WriteBool(m_bScriptEnabled[1], "PostProcessingEnabled");
    pWriter->WriteString(m_ScriptPaths[1], "PostProcessingScriptPath");
    pWriter->WriteBool(m_bScriptEnabled[2], "FlashingScriptEnabled");
    pWriter->WriteString(m_ScriptPaths[2], "FlashingScriptPath");
    pWriter->WriteUInt(m_uiROM, "ROM");
    pWriter->WriteUInt(m_uiRAM, "RAM");
    pWriter->WriteBool(m_bProfilingActive, "ProfilingActive");
    // Written just while profiling is active. Read checks the flag it has just read in the same
    // way, so both conditions have to change together.
    if (m_bProfilingActive)
    {
        pWriter->WriteUInt(m_uiMemoryUsageWarning, "MemoryUsageWarning");
        pWriter->WriteUInt(m_uiMemoryUsageAlert, "MemoryUsageAlert");
        pWriter->WriteFontID(m_iProfilingFont, "Font");
    }
    pWriter->WriteUInt(m_uiGfxWrap, "GfxWrap");
    pWriter->WriteUInt(m_uiFntWrap, "FntWrap");
    pWriter->WriteUInt(m_uiFTCacheSize, "FTCacheSize");
    pWriter->WriteUInt(m_uiFTMaxFaces, "FTMaxFaces");
    pWriter->WriteInt(m_iDefaultImageExportFormat, "DefaultImageExportFormat");
    pWriter->WriteInt(m_iDefaultFontExportFormat, "DefaultFontExportFormat");
    pWriter->WriteBool(m_bExportAllGlyphs, "ExportAllGlyphs");
    pWriter->WriteInt(m_iExportQuality, "ExportQuality");
    pWriter->WriteBool(m_bPreferROM, "PreferROM");
    // The count has to match the blocks that follow, as reading depends on it and not on an end
    // mark.
    pWriter->WriteUInt(static_cast<Qo_UInt32>(m_Layers.size()), "LayerCount");
    for (const LayerInfo_t& layer : m_Layers)
    {
        pWriter->WriteCommentTag("Layer");
        pWriter->WriteUInt(layer.uiLayerID, "ID");
        pWriter->WriteUInt(layer.uiWidth, "Width");
        pWriter->WriteUInt(layer.uiLineWidth, "PaddedWidth");
        pWriter->WriteUInt(layer.uiHeight, "Height");
        pWriter->WriteUInt(layer.uiColorFormat, "ColorFormat");
        pWriter->WriteUInt(layer.uiBufferCount, "BufferCount");
        pWriter->WriteCommentTag("/Layer");
    }
    pWriter->WriteCommentTag("/Configuration");
}

// Writes one block for each group, even without rows: the tags and a count of 0 are still there,
// and ReadExportedSets expects them.
void ExportConfiguration::WriteExportedSets() const
{
    CGUIStreamWriter* pWriter = Writer();
    pWriter->WriteCommentTag("ExportedSets");
    for (const SetGroup_t& group : SET_GROUPS)
    {
        const SetModel_t& model = m_SetModels[group.kind];
        pWriter->WriteCommentTag(group.tag);
        pWriter->WriteInt(static_cast<Qo_Int32>(model.size()), "NumberOfSets");
        for (const SetRow_t& row : model)
        {
            pWriter->WriteString(row.name, "SetName");
            pWriter->WriteBool(row.bExported, "Exported");
        }
        pWriter->WriteCommentTag(group.endTag);
    }
    pWriter->WriteCommentTag("/ExportedSets");
}

// --- reading -----------------------------------------------------------------

void ExportConfiguration::Read(Qo_Int32 version)
{
    CGUIStreamReader* pReader = Reader();
    pReader->DeleteCommentTag("Configuration");
    // Files of version 1 have a version key inside the block. Its value is not needed, but it has
    // to be read so that the next key is in its turn.
    if (version == 1)
        pReader->ReadInt("FileVersion");
    m_iScreenWidth = pReader->ReadInt("ScreenWidth");
    m_iScreenHeight = pReader->ReadInt("ScreenHeight");
    m_bResizable = pReader->ReadBool("Resizable");
    // Goes through the setter, so a stored prefix without its separator gets one.
    SetResourcePathPrefix(pReader->ReadString("ResourcePathPrefix"));
    for (const StartSetKey_t& key : START_SET_KEYS)
    {
        // Read for the data pool too, although the name is dropped, so that the reading stays in
        // step with the file.
        const Qo_String name = pReader->ReadString(key.tag);
        if (key.kind >= 0)
            m_StartSets[key.kind] = name;
    }
    // Has to come before the flags are read, as they can be set only on existing rows. With false,
    // sets that are new to the configuration start as not exported until the file says otherwise.
    SynchronizeSets(false, Qo_String(), Qo_String());
    ReadExportedSets();
    m_bBackgroundEnabled = pReader->ReadBool("BackgroundEnabled");
    m_BackgroundColor = pReader->ReadString("BackgroundColor");
    // Files before version 9 do not list the dialogs. For them every dialog of the project is
    // marked as exported.
    if (version >= 9)
        ReadDialogs();
    else
        SynchronizeModel(m_SetModels[EXPORT_SET_DIALOGS], ProjectSetNames(EXPORT_SET_DIALOGS), true, Qo_String(),
                         Qo_String());
    // Read after the synchronizing, so the name from the file replaces a start dialog chosen
    // there.
    m_StartSets[EXPORT_SET_DIALOGS] = pReader->ReadString("Dialog");
    m_bExportHeader = pReader->ReadBool("ExportHeader");
    m_bExportFile = pReader->ReadBool("ExportFile");
    if (version >= 7)
        m_uiSegmentSize = pReader->ReadUInt("SegmentSize");
    // Three layouts end in the same four numbers. Version 8 and later store numbers; versions 5 to
    // 7 store a yes or no for each, so true, false, true, true becomes 1, 0, 1, 1. Older files
    // have a single yes or no, which is used for all four.
    if (version >= 8)
    {
        for (int i = 0; i < 4; ++i)
            m_iExportVeltra[i] = pReader->ReadInt(STANDARD_RESOURCE_KEYS[i]);
    }
    else if (version >= 5)
    {
        for (int i = 0; i < 4; ++i)
            m_iExportVeltra[i] = pReader->ReadBool(STANDARD_RESOURCE_KEYS[i]) ? 1 : 0;
    }
    else
    {
        const Qo_Int32 iMode = pReader->ReadBool("ExportStandardResources") ? 1 : 0;
        std::fill(std::begin(m_iExportVeltra), std::end(m_iExportVeltra), iMode);
    }
    m_iStreamingMode = pReader->ReadInt("StreamingMode");
    ReadScriptsAndProfiling(version);
    pReader->DeleteCommentTag("/Configuration");
}

// Reads the rest of the block after the streaming mode. The version checks mirror where keys stood
// in older files, so their order must not be changed.
void ExportConfiguration::ReadScriptsAndProfiling(Qo_Int32 version)
{
    CGUIStreamReader* pReader = Reader();
    // From version 2 on, each script's flag is followed by its path. Version 1 has the three flags
    // first, then the three paths, and lacks the two file keys; those fields keep their values.
    if (version >= 2)
    {
        m_iFileEndianess = pReader->ReadInt("FileEndianess");
        m_iFileAlignment = pReader->ReadInt("FileAlignment");
        m_bScriptEnabled[0] = pReader->ReadBool("PreProcessingEnabled");
        m_ScriptPaths[0] = pReader->ReadString("PreProcessingScriptPath");
        m_bScriptEnabled[1] = pReader->ReadBool("PostProcessingEnabled");
        m_ScriptPaths[1] = pReader->ReadString("PostProcessingScriptPath");
        m_bScriptEnabled[2] = pReader->ReadBool("FlashingScriptEnabled");
        m_ScriptPaths[2] = pReader->ReadString("FlashingScriptPath");
    }
    else
    {
        m_bScriptEnabled[0] = pReader->ReadBool("PreProcessingEnabled");
        m_bScriptEnabled[1] = pReader->ReadBool("PostProcessingEnabled");
        m_bScriptEnabled[2] = pReader->ReadBool("FlashingScriptEnabled");
        m_ScriptPaths[0] = pReader->ReadString("PreProcessingScriptPath");
        m_ScriptPaths[1] = pReader->ReadString("PostProcessingScriptPath");
        m_ScriptPaths[2] = pReader->ReadString("FlashingScriptPath");
    }
    // Before version 6 the default formats stand directly after the scripts; later they follow the
    // font cache keys. One of the two places is read for a given version, never both. The glyph
    // flag joined them with version 3.
    if (version < 6)
    {
        m_iDefaultImageExportFormat = pReader->ReadInt("DefaultImageExportFormat");
        m_iDefaultFontExportFormat = pReader->ReadInt("DefaultFontExportFormat");
        if (version >= 3)
            m_bExportAllGlyphs = pReader->ReadBool("ExportAllGlyphs");
    }
    // The block of such a file has no more keys. The fields below, the layers among them, stay as
    // they were.
    if (version < 5)
        return;
    m_uiROM = pReader->ReadUInt("ROM");
    m_uiRAM = pReader->ReadUInt("RAM");
    m_bProfilingActive = pReader->ReadBool("ProfilingActive");
    // The limits are in the file just when profiling was active, and the font joined them with
    // version 10.
    if (m_bProfilingActive)
    {
        m_uiMemoryUsageWarning = pReader->ReadUInt("MemoryUsageWarning");
        m_uiMemoryUsageAlert = pReader->ReadUInt("MemoryUsageAlert");
        if (version >= 10)
            m_iProfilingFont = pReader->ReadFontID("Font");
    }
    m_uiGfxWrap = pReader->ReadUInt("GfxWrap");
    m_uiFntWrap = pReader->ReadUInt("FntWrap");
    m_uiFTCacheSize = pReader->ReadUInt("FTCacheSize");
    m_uiFTMaxFaces = pReader->ReadUInt("FTMaxFaces");
    if (version >= 6)
    {
        m_iDefaultImageExportFormat = pReader->ReadInt("DefaultImageExportFormat");
        m_iDefaultFontExportFormat = pReader->ReadInt("DefaultFontExportFormat");
        m_bExportAllGlyphs = pReader->ReadBool("ExportAllGlyphs");
        m_iExportQuality = pReader->ReadInt("ExportQuality");
        m_bPreferROM = pReader->ReadBool("PreferROM");
    }
    const Qo_UInt32 uiLayers = pReader->ReadUInt("LayerCount");
    // Emptied first, so that reading into a configuration already in use does not add to its old
    // layers.
    m_Layers.clear();
    // Each layer is read before it is kept, so a count larger than the file
    // ends in the reader's refusal, not in a large allocation.
    for (Qo_UInt32 i = 0; i < uiLayers; ++i)
    {
        LayerInfo_t layer;
        pReader->DeleteCommentTag("Layer");
        layer.uiLayerID = pReader->ReadUInt("ID");
        layer.uiWidth = pReader->ReadUInt("Width");
        layer.uiLineWidth = pReader->ReadUInt("PaddedWidth");
        layer.uiHeight = pReader->ReadUInt("Height");
        layer.uiColorFormat = pReader->ReadUInt("ColorFormat");
        layer.uiBufferCount = pReader->ReadUInt("BufferCount");
        pReader->DeleteCommentTag("/Layer");
        m_Layers.push_back(layer);
    }
}

// Sets the flags of rows that SynchronizeSets has made. A set that the project lacks gets no row
// from the file.
void ExportConfiguration::ReadExportedSets()
{
    CGUIStreamReader* pReader = Reader();
    pReader->DeleteCommentTag("ExportedSets");
    for (const SetGroup_t& group : SET_GROUPS)
    {
        pReader->DeleteCommentTag(group.tag);
        // A count of 0 or less skips the loop, and the end tag is expected next.
        const Qo_Int32 iCount = pReader->ReadInt("NumberOfSets");
        for (Qo_Int32 i = 0; i < iCount; ++i)
        {
            // Read into a variable first, because C++ does not fix the order in which arguments
            // are evaluated and the name stands before the flag in the file. The flag is read even
            // for an unknown set, which keeps the reading in step.
            const Qo_String name = pReader->ReadString("SetName");
            SetSetExported(group.kind, name, pReader->ReadBool("Exported"));
        }
        pReader->DeleteCommentTag(group.endTag);
    }
    pReader->DeleteCommentTag("/ExportedSets");
}

// Works like ReadExportedSets, for the dialogs' own block. A dialog of the project that the file
// does not name keeps the flag it had after synchronizing.
void ExportConfiguration::ReadDialogs()
{
    CGUIStreamReader* pReader = Reader();
    pReader->DeleteCommentTag("Dialogs");
    const Qo_Int32 iCount = pReader->ReadInt("NumberOfDialogs");
    for (Qo_Int32 i = 0; i < iCount; ++i)
    {
        // Taken before the flag for the same reason as the set names above.
        const Qo_String name = pReader->ReadString("DialogName");
        SetSetExported(EXPORT_SET_DIALOGS, name, pReader->ReadBool("Exported"));
    }
    pReader->DeleteCommentTag("/Dialogs");
}

} // namespace qev
