/*
 * Holds a project's export settings and streams them in two forms: the full block, which Read
 * takes back, and the smaller configuration of the player. Each set kind, and the dialogs, has a
 * table model whose rows pair an exported check with a name. Read first matches the models to the
 * open project, then applies the stored checks and order to the rows found. Write emits one
 * layout, while Read branches on the version to accept older ones. Reset, CopyFrom, Write and Read
 * name the fields one by one, so a new stored field needs a place in each.
 */
#include "ExportConfiguration.h"

#include "CGUIComboBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIModelItem.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITableModel.h"
#include "CGUITrace.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "ListRowHelpers.h"
#include "PropertyIDManager.h"
#include "QEVDialogManager.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "Workspace.h"

#include <algorithm>

namespace qev
{

namespace
{
// The name under which the export writes the data pool; stored for the
// player, never read back.
const char* const DATA_POOL_SET_NAME = "DataPool";
// The color is held and streamed as text; nothing here parses it.
const char* const DEFAULT_BACKGROUND_COLOR = "0xFF000000";

// The exported-sets group: its sub-groups in file order with their kinds.
struct SetGroup_t
{
    const char* tag;
    const char* endTag;
    int kind;
};
// WriteExportedSets and ReadExportedSets both walk this table, so moving or adding a row changes
// the layout that existing files have. The dialogs are streamed as a group of their own and have
// no row here.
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
    int kind;  // -1: the data pool
};
// Tags and order differ from SET_GROUPS: general resources are "GenRes" there and
// "GeneralResources" here, and the properties come before the language here but after it there.
// For the -1 row a fixed name is written, and Read takes that string off the stream and drops it,
// which keeps the keys after it in step.
constexpr StartSetKey_t START_SET_KEYS[] = {
    {"Images", EXPORT_SET_IMAGES},         {"Fonts", EXPORT_SET_FONTS},
    {"Sounds", EXPORT_SET_SOUNDS},         {"GeneralResources", EXPORT_SET_GENERAL_RESOURCES},
    {"DataPool", -1},                      {"Properties", EXPORT_SET_PROPERTIES},
    {"Language", EXPORT_SET_LANGUAGES},
};

// The index here is the index into m_iExportVeltra: images, fonts, sounds, general resources. Read
// uses the same keys for the older boolean form and the newer integer form.
const char* const STANDARD_RESOURCE_KEYS[4] = {"ExportVeltraImages", "ExportVeltraFonts", "ExportVeltraSounds",
                                               "ExportVeltraGeneralResources"};

// The export formats: code and name, in the order the combo boxes offer
// them; "default" leads and is offered only on request.
struct ExportFormatName_t
{
    Qo_Int32 code;
    const char* name;
};
// A position in this table is not a code: with the default included, RLE is at position 6 but has
// code 3. A chosen combo box entry therefore has to be converted through its name.
constexpr ExportFormatName_t IMAGE_EXPORT_FORMATS[] = {
    {0, "default"}, {1, "native"}, {2, "RAW"}, {6, "RAW565"}, {7, "RAW4444"},
    {8, "RAW8"},    {3, "RLE"},    {4, "ZBM"}, {255, "AUTO"},
};
constexpr ExportFormatName_t FONT_EXPORT_FORMATS[] = {
    {0, "default"}, {1, "native"}, {2, "RUNESET_A4"}, {3, "RUNESET_A8"}, {255, "AUTO"},
};

// The code of a name, or the fallback for a name the table does not hold.
template <size_t N>
Qo_Int32 ExportFormatCode(const ExportFormatName_t (&formats)[N], const Qo_String& name, Qo_Int32 iFallback)
{
    for (const ExportFormatName_t& format : formats)
        if (name == Qo_String(format.name))
            return format.code;
    return iFallback;
}

// The name of a code, or the fallback for a code the table does not hold.
template <size_t N>
Qo_String ExportFormatText(const ExportFormatName_t (&formats)[N], Qo_Int32 iCode, const char* fallback)
{
    for (const ExportFormatName_t& format : formats)
        if (format.code == iCode)
            return Qo_String(format.name);
    return Qo_String(fallback);
}

// Keeps the table order. Only the entry with code 0 can drop out, so the fonts give five names
// with the default and four without it, and every later name moves up by one position.
template <size_t N>
std::vector<Qo_String> ExportFormatNameList(const ExportFormatName_t (&formats)[N], bool bWithDefault)
{
    std::vector<Qo_String> names;
    for (const ExportFormatName_t& format : formats)
        if (format.code != 0 || bWithDefault)
            names.push_back(Qo_String(format.name));
    return names;
}

// Any value other than 0 and 2 reads as "All", so 1 and a stray number such as 7 give the same
// text.
Qo_String StandardResourceModeText(Qo_Int32 iMode)
{
    return Qo_String(iMode == 0 ? "None" : iMode == 2 ? "Used" : "All");
}

// The columns of a set list: the exported check and the set's name, headed
// by editor texts.
constexpr Qo_Int32 EXPORT_SET_COLUMN_EXPORTED_TEXT_ID = 428;
constexpr Qo_Int32 EXPORT_SET_COLUMN_NAME_TEXT_ID = 429;
// Aliases of the class's public column numbers, so the helpers here and other users of the models
// address the same cells.
constexpr Qo_UInt32 EXPORT_SET_COLUMN_EXPORTED = ExportConfiguration::SET_COLUMN_EXPORTED;
constexpr Qo_UInt32 EXPORT_SET_COLUMN_NAME = ExportConfiguration::SET_COLUMN_NAME;

// The name cell is the only key a row has; lookups, renames and streaming all identify a set by
// it. The row must exist and have both cells, as AppendSetRow makes it.
Qo_String ExportSetRowName(const CGUITableModel& model, Qo_UInt32 uiRow)
{
    return model.GetRow(uiRow)->GetItem(EXPORT_SET_COLUMN_NAME)->GetValue().ToString();
}

// The check lives in the cell alone, so there is no second flag to keep in step when the editable
// cell is changed.
bool ExportSetRowExported(const CGUITableModel& model, Qo_UInt32 uiRow)
{
    return model.GetRow(uiRow)->GetItem(EXPORT_SET_COLUMN_EXPORTED)->GetValue().ToBool();
}

// The first row of the name; the row count when there is none.
Qo_UInt32 FindExportSetRow(const CGUITableModel& model, const Qo_String& name)
{
    // On an empty model the loop does not run and the result is 0, which equals the row count and
    // so still means "not found".
    for (Qo_UInt32 uiRow = 0; uiRow < model.GetRowCount(); ++uiRow)
        if (ExportSetRowName(model, uiRow) == name)
            return uiRow;
    return model.GetRowCount();
}

// The file version of the player's configuration file; the player refuses
// a higher one.
constexpr Qo_Int32 PLAYER_CONFIGURATION_FILE_VERSION = 6;
// The font ID manager's user start tag. The project's fonts lie above it;
// the IDs below it (the standard fonts, which are negative, and the dummy 0)
// are the player's own numbers.
constexpr Qo_Int32 FONT_USER_START_TAG = 7;

// The number under which the export writes a font: an ID below the user
// start tag as it is, a project font densely numbered from 1 in ascending ID
// order, as the export's stream writers number fonts.
Qo_Int32 ExportedFontNumber(Qo_Int32 iFontID)
{
    // The workspace is not asked on this path, so an ID such as -3 or 0 is returned even when no
    // project is open.
    if (iFontID < FONT_USER_START_TAG)
        return iFontID;
    // With no unused ID below it, font 8 becomes 8 - 7 - 0 = 1. With one unused ID below it, font
    // 10 becomes 10 - 7 - 1 = 2, which closes the gap. A workspace must be open here.
    return iFontID - FONT_USER_START_TAG -
           Workspace::GetOpenWorkspace()->GetFontIDM()->GetNumberOfUnusedIDsBelow(iFontID);
}

// The writer is one shared instance, so a helper such as WriteLayerRecords goes on where its
// caller stopped. The order of the calls is the layout of the file.
CGUIStreamWriter* Writer()
{
    return CGUIStreamWriter::GetInstance();
}

// The layer count and one group per layer, as both the list file and the
// player's configuration file hold them.
void WriteLayerRecords(const std::vector<LayerInfo_t>& layers)
{
    CGUIStreamWriter* pWriter = Writer();
    // The count comes first because the reading side loops by it. It is written for an empty list
    // too, so that the reader finds its key.
    pWriter->WriteUInt(static_cast<Qo_UInt32>(layers.size()), "LayerCount");
    for (const LayerInfo_t& layer : layers)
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
}

// Shared like the writer. The reads have to follow the order of the writes, entry by entry, with
// the comment tags included.
CGUIStreamReader* Reader()
{
    return CGUIStreamReader::GetInstance();
}

} // namespace

ExportConfiguration::ExportConfiguration()
{
    // The models are made once and live as long as the object; later changes only touch their
    // rows. They have to exist before Reset, which dereferences each of them.
    for (std::unique_ptr<SetModel_t>& pModel : m_SetModels)
    {
        pModel = std::make_unique<SetModel_t>();
        pModel->AddColumn(SetModel_t::TextID_t(EXPORT_SET_COLUMN_EXPORTED_TEXT_ID));
        pModel->AddColumn(SetModel_t::TextID_t(EXPORT_SET_COLUMN_NAME_TEXT_ID));
    }
    Reset();
}

// Delegates to the default constructor so that the models exist when CopyFrom fills them. The
// models are held by unique_ptr, so the compiler could not supply a copy constructor.
ExportConfiguration::ExportConfiguration(const ExportConfiguration& other) : ExportConfiguration()
{
    CopyFrom(other);
}

ExportConfiguration& ExportConfiguration::operator=(const ExportConfiguration& other)
{
    // Without this test, copying an object onto itself would empty each model first and then find
    // no rows left to copy.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

void ExportConfiguration::CopyFrom(const ExportConfiguration& other)
{
    // The base part is assigned here because the copy constructor only default-constructs it.
    CGUIStreamableObject::operator=(other);
    for (int kind = 0; kind < EXPORT_SET_KIND_COUNT; ++kind)
    {
        SetModel_t& model = *m_SetModels[kind];
        const SetModel_t& source = *other.m_SetModels[kind];
        // The model object stays and its rows are rebuilt with new items. The two configurations
        // so share no cells, and a pointer obtained from GetSetModel stays usable after an
        // assignment.
        model.RemoveAllRows();
        for (Qo_UInt32 uiRow = 0; uiRow < source.GetRowCount(); ++uiRow)
            AppendSetRow(model, ExportSetRowName(source, uiRow), ExportSetRowExported(source, uiRow));
    }
    std::copy(std::begin(other.m_StartSets), std::end(other.m_StartSets), std::begin(m_StartSets));
    m_AnimationSet = other.m_AnimationSet;
    m_iScreenWidth = other.m_iScreenWidth;
    m_iScreenHeight = other.m_iScreenHeight;
    m_bResizable = other.m_bResizable;
    m_bBackgroundEnabled = other.m_bBackgroundEnabled;
    m_BackgroundColor = other.m_BackgroundColor;
    m_ResourcePathPrefix = other.m_ResourcePathPrefix;
    std::copy(std::begin(other.m_iExportVeltra), std::end(other.m_iExportVeltra), std::begin(m_iExportVeltra));
    m_bExportFile = other.m_bExportFile;
    m_bExportHeader = other.m_bExportHeader;
    m_uiSegmentSize = other.m_uiSegmentSize;
    m_iStreamingMode = other.m_iStreamingMode;
    m_iFileEndianess = other.m_iFileEndianess;
    m_iFileAlignment = other.m_iFileAlignment;
    m_uiROM = other.m_uiROM;
    m_uiRAM = other.m_uiRAM;
    m_bProfilingActive = other.m_bProfilingActive;
    m_uiMemoryUsageWarning = other.m_uiMemoryUsageWarning;
    m_uiMemoryUsageAlert = other.m_uiMemoryUsageAlert;
    m_iProfilingFont = other.m_iProfilingFont;
    m_uiGfxWrap = other.m_uiGfxWrap;
    m_uiFntWrap = other.m_uiFntWrap;
    m_uiFTCacheSize = other.m_uiFTCacheSize;
    m_uiFTMaxFaces = other.m_uiFTMaxFaces;
    m_iDefaultImageExportFormat = other.m_iDefaultImageExportFormat;
    m_iDefaultFontExportFormat = other.m_iDefaultFontExportFormat;
    m_bExportAllGlyphs = other.m_bExportAllGlyphs;
    m_iExportQuality = other.m_iExportQuality;
    m_bPreferROM = other.m_bPreferROM;
    std::copy(std::begin(other.m_bScriptEnabled), std::end(other.m_bScriptEnabled), std::begin(m_bScriptEnabled));
    std::copy(std::begin(other.m_ScriptPaths), std::end(other.m_ScriptPaths), std::begin(m_ScriptPaths));
    m_Layers = other.m_Layers;
}

// Builds a complete row: the check can be edited, the name cannot, and neither cell is selectable.
// Both cells must be set, because the row helpers read them without testing for a missing item.
void ExportConfiguration::AppendSetRow(SetModel_t& model, const Qo_String& name, bool bExported)
{
    const Qo_UInt32 uiRow = model.AddRow();
    model.SetItem(uiRow, EXPORT_SET_COLUMN_EXPORTED, new CGUIModelItem(CGUIValue(bExported), true, false));
    model.SetItem(uiRow, EXPORT_SET_COLUMN_NAME, new CGUIModelItem(CGUIValue(name, CGUIValue::STRING), false, false));
}

ExportConfiguration::~ExportConfiguration() = default;

// The base class's streaming calls do nothing for this type. Read, which needs the file version as
// an argument, and Write do the work.
void ExportConfiguration::ReadFromStream() {}

void ExportConfiguration::WriteToStream(const bool& /*bWriteClassID*/) {}

// --- format names and texts ----------------------------------------------------

Qo_Int32 ExportConfiguration::ImageExportFormatFromString(const Qo_String& name)
{
    // An unknown image format name becomes 0, the default entry, whereas an unknown font format
    // name becomes 1, native.
    return ExportFormatCode(IMAGE_EXPORT_FORMATS, name, 0);
}

Qo_String ExportConfiguration::ImageExportFormatToString(Qo_Int32 iFormat)
{
    // A code the table lacks, such as 5, shows as "unsupported". Passing that text to
    // ImageExportFormatFromString gives 0, so the way there and back does not restore the code.
    return ExportFormatText(IMAGE_EXPORT_FORMATS, iFormat, "unsupported");
}

Qo_Int32 ExportConfiguration::FontExportFormatFromString(const Qo_String& name)
{
    return ExportFormatCode(FONT_EXPORT_FORMATS, name, 1);
}

Qo_String ExportConfiguration::FontExportFormatToString(Qo_Int32 iFormat)
{
    // An unknown code shows as native, in line with FontExportFormatFromString, which turns an
    // unknown name into native's code 1.
    return ExportFormatText(FONT_EXPORT_FORMATS, iFormat, "native");
}

std::vector<Qo_String> ExportConfiguration::GetImageExportFormatNames(bool bWithDefault)
{
    return ExportFormatNameList(IMAGE_EXPORT_FORMATS, bWithDefault);
}

std::vector<Qo_String> ExportConfiguration::GetFontExportFormatNames(bool bWithDefault)
{
    return ExportFormatNameList(FONT_EXPORT_FORMATS, bWithDefault);
}

// "default" as the default would point at itself: it shows as native.
Qo_String ExportConfiguration::GetDefaultImageExportFormatName() const
{
    // A code outside the table also shows as native here, while ImageExportFormatToString calls
    // the same code "unsupported".
    return m_iDefaultImageExportFormat != 0 ? ExportFormatText(IMAGE_EXPORT_FORMATS, m_iDefaultImageExportFormat, "native")
                                            : Qo_String("native");
}

Qo_String ExportConfiguration::GetDefaultFontExportFormatName() const
{
    return m_iDefaultFontExportFormat != 0 ? ExportFormatText(FONT_EXPORT_FORMATS, m_iDefaultFontExportFormat, "native")
                                           : Qo_String("native");
}

Qo_String ExportConfiguration::GetExportVeltraImagesText() const
{
    // Index 0 is the images, as in STANDARD_RESOURCE_KEYS; the fonts, sounds and general resources
    // follow as 1 to 3.
    return StandardResourceModeText(m_iExportVeltra[0]);
}

Qo_String ExportConfiguration::GetExportVeltraFontsText() const
{
    return StandardResourceModeText(m_iExportVeltra[1]);
}

Qo_String ExportConfiguration::GetExportVeltraSoundsText() const
{
    return StandardResourceModeText(m_iExportVeltra[2]);
}

Qo_String ExportConfiguration::GetExportVeltraGeneralResourcesText() const
{
    return StandardResourceModeText(m_iExportVeltra[3]);
}

Qo_String ExportConfiguration::GetFileEndianessText() const
{
    // Read takes the number from the file as it stands, so a value other than 0 and 1 can occur
    // and shows as "unknown".
    return Qo_String(m_iFileEndianess == 0 ? "Big Endian" : m_iFileEndianess == 1 ? "Little Endian" : "unknown");
}

Qo_String ExportConfiguration::GetFileAlignmentText() const
{
    static const char* const TEXTS[] = {"Alignment 8-Bit", "Alignment 16-Bit", "Alignment 32-Bit", "Alignment 64-Bit"};
    // Index n stands for 8 << n bits, so the 2 that Reset sets gives 8 << 2 = 32. The range is
    // tested first because the value is signed and serves as an array index.
    return Qo_String(m_iFileAlignment >= 0 && m_iFileAlignment < 4 ? TEXTS[m_iFileAlignment] : "unknown");
}

void ExportConfiguration::Reset()
{
    // Only the rows go. The models and the columns added by the constructor stay in use.
    for (std::unique_ptr<SetModel_t>& pModel : m_SetModels)
        pModel->RemoveAllRows();
    for (Qo_String& name : m_StartSets)
        name = Qo_String();
    m_AnimationSet = Qo_String();
    m_iScreenWidth = 240;
    m_iScreenHeight = 320;
    m_bResizable = false;
    m_bBackgroundEnabled = true;
    m_BackgroundColor = Qo_String(DEFAULT_BACKGROUND_COLOR);
    m_ResourcePathPrefix = Qo_String();
    // Mode 1 is the one StandardResourceModeText shows as "All", here for all four kinds of
    // standard resources.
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
    // Both default formats start at 1, native. Code 0 means "use the default" and could not serve
    // as the default itself.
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
    // An unknown kind gives null, and callers such as SetSetExported and ReadSetRow test for that
    // instead of checking the range themselves.
    return kind >= 0 && kind < EXPORT_SET_KIND_COUNT ? m_SetModels[kind].get() : nullptr;
}

const ExportConfiguration::SetModel_t* ExportConfiguration::GetSetModel(int kind) const
{
    return kind >= 0 && kind < EXPORT_SET_KIND_COUNT ? m_SetModels[kind].get() : nullptr;
}

std::vector<Qo_String> ExportConfiguration::ProjectSetNames(int kind)
{
    // A workspace must be open, since the pointer is used without a test. Read and SynchronizeSets
    // depend on this method and so have the same precondition.
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    switch (kind)
    {
    case EXPORT_SET_IMAGES:
        return pWorkspace->GetImageIDM()->GetSetNames();
    case EXPORT_SET_FONTS:
        return pWorkspace->GetFontIDM()->GetSetNames();
    case EXPORT_SET_SOUNDS:
        return pWorkspace->GetSoundIDM()->GetSetNames();
    case EXPORT_SET_LANGUAGES:
        return pWorkspace->GetTextIDM()->GetSetNames();
    case EXPORT_SET_PROPERTIES:
        return pWorkspace->GetPropertyIDM()->GetSetNames();
    case EXPORT_SET_GENERAL_RESOURCES:
        return pWorkspace->GetGenResIDM()->GetSetNames();
    default:
        // There is no case for the dialogs: their kind, like any value not named above, ends here.
        return pWorkspace->GetDialogManager()->GetDialogNames();
    }
}

// Fits the rows to the names and keeps the order and checks of the rows that remain. Rows A, B, C
// with the names A, D and a rename from B to D become A, D: A is listed, B takes the new name
// along with its old check, and C is removed. Empty old and new names mean that nothing was
// renamed.
void ExportConfiguration::SynchronizeModel(SetModel_t& model, const std::vector<Qo_String>& names, bool bMarkNew,
                                           const Qo_String& oldName, const Qo_String& newName)
{
    auto listed = [&names](const Qo_String& name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    // The index advances only when the row stays. After a removal the next row has moved to the
    // same index and still has to be looked at.
    for (Qo_UInt32 uiRow = 0; uiRow < model.GetRowCount();)
    {
        const Qo_String name = ExportSetRowName(model, uiRow);
        if (listed(name))
        {
            // With bMarkNew the rows already present are checked as well, not only the ones
            // appended below.
            if (bMarkNew)
                model.SetValue(uiRow, EXPORT_SET_COLUMN_EXPORTED, CGUIValue(true));
            ++uiRow;
        }
        else if (!oldName.IsEmpty() && name == oldName)
        {
            // Only the name cell is replaced, so a renamed set keeps its check, whatever bMarkNew
            // says.
            model.SetItem(uiRow, EXPORT_SET_COLUMN_NAME, new CGUIModelItem(CGUIValue(newName, CGUIValue::STRING), false, false));
            ++uiRow;
        }
        else
            model.RemoveRow(uiRow);
    }
    // Runs after the renaming, so a new name that took over an old row is found and not added a
    // second time. Names without a row go to the end in the project's order.
    for (const Qo_String& name : names)
        if (FindExportSetRow(model, name) == model.GetRowCount())
            AppendSetRow(model, name, bMarkNew);
}

// Brings all models in line with the open project and then repairs the start sets. The two names
// describe a rename and are applied to every kind, because the caller does not say which kind was
// renamed.
void ExportConfiguration::SynchronizeSets(bool bMarkNew, const Qo_String& oldName, const Qo_String& newName)
{
    static constexpr int ORDER[] = {EXPORT_SET_IMAGES,    EXPORT_SET_FONTS,      EXPORT_SET_SOUNDS,
                                    EXPORT_SET_GENERAL_RESOURCES, EXPORT_SET_LANGUAGES, EXPORT_SET_PROPERTIES,
                                    EXPORT_SET_DIALOGS};
    for (int kind : ORDER)
    {
        const std::vector<Qo_String> names = ProjectSetNames(kind);
        SynchronizeModel(*m_SetModels[kind], names, bMarkNew, oldName, newName);
        // The start set is compared with the project's sets, not with the exported ones, so a
        // start set that is not exported stays. One that is gone gives way to the first exported
        // set; if nothing is exported, the old name is kept.
        if (std::find(names.begin(), names.end(), m_StartSets[kind]) == names.end())
        {
            // Has to come after SynchronizeModel, because the exported names are read from the
            // rows it has just updated.
            const std::vector<Qo_String> exported = GetExportedSetNames(kind);
            if (!exported.empty())
                m_StartSets[kind] = exported.front();
        }
    }
}

void ExportConfiguration::SetSetExported(int kind, const Qo_String& name, bool bExported)
{
    SetModel_t* pModel = GetSetModel(kind);
    if (pModel == nullptr)
    {
        LogError("Model not set up for requested resource-type: " + Qo_String(kind) + "\n");
        return;
    }
    // A model without rows is left without a message; a name missing from a filled model is logged
    // below.
    if (pModel->GetRowCount() == 0)
        return;
    const Qo_UInt32 uiRow = FindExportSetRow(*pModel, name);
    if (uiRow == pModel->GetRowCount())
    {
        LogError("Set not found: " + name + "\n");
        return;
    }
    // The new item takes over both flags of the old one, so changing the check does not alter
    // whether the cell can be edited or selected.
    const CGUIModelItem* pOld = pModel->GetRow(uiRow)->GetItem(EXPORT_SET_COLUMN_EXPORTED);
    pModel->SetItem(uiRow, EXPORT_SET_COLUMN_EXPORTED, new CGUIModelItem(CGUIValue(bExported), pOld->editable, pOld->selectable));
}

bool ExportConfiguration::IsSetExported(int kind, const Qo_String& name) const
{
    const SetModel_t* pModel = GetSetModel(kind);
    if (pModel == nullptr)
        return false;
    const Qo_UInt32 uiRow = FindExportSetRow(*pModel, name);
    // The row is tested before its cell is read: for an unknown name FindExportSetRow returns the
    // row count, which is one past the last row. Such a name counts as not exported.
    return uiRow < pModel->GetRowCount() && ExportSetRowExported(*pModel, uiRow);
}

unsigned ExportConfiguration::CountExportedSets(int kind) const
{
    // Counted from the rows on each call, so the figure follows every change of a check.
    return static_cast<unsigned>(GetExportedSetNames(kind).size());
}

// The names come in row order. That decides which set SynchronizeSets and FillSetComboBox take as
// a substitute, since both use the first one. An unknown kind gives an empty list.
std::vector<Qo_String> ExportConfiguration::GetExportedSetNames(int kind) const
{
    std::vector<Qo_String> names;
    if (const SetModel_t* pModel = GetSetModel(kind))
        for (Qo_UInt32 uiRow = 0; uiRow < pModel->GetRowCount(); ++uiRow)
            if (ExportSetRowExported(*pModel, uiRow))
                names.push_back(ExportSetRowName(*pModel, uiRow));
    return names;
}

void ExportConfiguration::SetResourcePathPrefix(const Qo_String& prefix)
{
    const Qo_String separator = CGUIFileSysWrapWin::GetInstance()->GetPathSeparator();
    // The separator is added only when it is missing, so setting the stored prefix again changes
    // nothing. An empty prefix stays empty, because a lone separator would be a different path.
    if (prefix.IsEmpty() || prefix.GetCharAt(prefix.GetLength() - 1) == separator)
        m_ResourcePathPrefix = prefix;
    else
        m_ResourcePathPrefix = prefix + separator;
}

LayerInfo_t ExportConfiguration::GetLayer(unsigned index) const
{
    // An index past the end gives a default-constructed record instead of reading outside the
    // vector.
    return index < m_Layers.size() ? m_Layers[index] : LayerInfo_t();
}

// --- writing -----------------------------------------------------------------

void ExportConfiguration::Write() const
{
    // The entries stand in the order in which Read takes them from version 10 on. An entry added
    // here needs the same place in Read, behind a version test, or older files can no longer be
    // read.
    CGUIStreamWriter* pWriter = Writer();
    pWriter->WriteCommentTag("Configuration");
    pWriter->WriteInt(m_iScreenWidth, "ScreenWidth");
    pWriter->WriteInt(m_iScreenHeight, "ScreenHeight");
    pWriter->WriteBool(m_bResizable, "Resizable");
    pWriter->WriteString(m_ResourcePathPrefix, "ResourcePathPrefix");
    // The kind is tested before it is used as an index, since the data pool's -1 has no slot in
    // m_StartSets.
    for (const StartSetKey_t& key : START_SET_KEYS)
        pWriter->WriteString(key.kind < 0 ? Qo_String(DATA_POOL_SET_NAME) : m_StartSets[key.kind], key.tag);
    WriteExportedSets();
    pWriter->WriteBool(m_bBackgroundEnabled, "BackgroundEnabled");
    pWriter->WriteString(m_BackgroundColor, "BackgroundColor");
    pWriter->WriteCommentTag("Dialogs");
    const SetModel_t& dialogs = *m_SetModels[EXPORT_SET_DIALOGS];
    // All dialogs are written, the unchecked ones too, in row order; ReadDialogs restores both the
    // checks and that order.
    pWriter->WriteInt(static_cast<Qo_Int32>(dialogs.GetRowCount()), "NumberOfDialogs");
    for (Qo_UInt32 uiRow = 0; uiRow < dialogs.GetRowCount(); ++uiRow)
    {
        pWriter->WriteString(ExportSetRowName(dialogs, uiRow), "DialogName");
        pWriter->WriteBool(ExportSetRowExported(dialogs, uiRow), "Exported");
    }
    pWriter->WriteCommentTag("/Dialogs");
    // The start dialog is written on its own because START_SET_KEYS has no row for the dialogs.
    pWriter->WriteString(m_StartSets[EXPORT_SET_DIALOGS], "Dialog");
    pWriter->WriteBool(m_bExportHeader, "ExportHeader");
    pWriter->WriteBool(m_bExportFile, "ExportFile");
    pWriter->WriteUInt(m_uiSegmentSize, "SegmentSize");
    for (int i = 0; i < 4; ++i)
        pWriter->WriteInt(m_iExportVeltra[i], STANDARD_RESOURCE_KEYS[i]);
    pWriter->WriteInt(m_iStreamingMode, "StreamingMode");
    pWriter->WriteInt(m_iFileEndianess, "FileEndianess");
    pWriter->WriteInt(m_iFileAlignment, "FileAlignment");
    // Script 0 runs under the pre-processing keys, 1 under post-processing and 2 under flashing.
    // Each flag is followed by its path, the order Read expects from version 2 on.
    pWriter->WriteBool(m_bScriptEnabled[0], "PreProcessingEnabled");
    pWriter->WriteString(m_ScriptPaths[0], "PreProcessingScriptPath");
    pWriter->WriteBool(m_bScriptEnabled[1], "PostProcessingEnabled");
    pWriter->WriteString(m_ScriptPaths[1], "PostProcessingScriptPath");
    pWriter->WriteBool(m_bScriptEnabled[2], "FlashingScriptEnabled");
    pWriter->WriteString(m_ScriptPaths[2], "FlashingScriptPath");
    pWriter->WriteUInt(m_uiROM, "ROM");
    pWriter->WriteUInt(m_uiRAM, "RAM");
    pWriter->WriteBool(m_bProfilingActive, "ProfilingActive");
    // The flag written just above tells the reader whether these three entries follow, so both
    // sides must use the same condition. With profiling off, the limits and the font are not
    // stored.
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
    WriteLayerRecords(m_Layers);
    pWriter->WriteCommentTag("/Configuration");
}

void ExportConfiguration::WriteExportedSets() const
{
    CGUIStreamWriter* pWriter = Writer();
    pWriter->WriteCommentTag("ExportedSets");
    // The row position carries meaning: ReadSetRow rebuilds the order of the list from the order
    // in the file. The rows are therefore written as they stand, exported or not.
    for (const SetGroup_t& group : SET_GROUPS)
    {
        const SetModel_t& model = *m_SetModels[group.kind];
        pWriter->WriteCommentTag(group.tag);
        pWriter->WriteInt(static_cast<Qo_Int32>(model.GetRowCount()), "NumberOfSets");
        for (Qo_UInt32 uiRow = 0; uiRow < model.GetRowCount(); ++uiRow)
        {
            pWriter->WriteString(ExportSetRowName(model, uiRow), "SetName");
            pWriter->WriteBool(ExportSetRowExported(model, uiRow), "Exported");
        }
        pWriter->WriteCommentTag(group.endTag);
    }
    pWriter->WriteCommentTag("/ExportedSets");
}

void ExportConfiguration::WritePlayerConfiguration() const
{
    // The player's form holds the start sets and the start dialog but not the lists of sets, the
    // scripts or the export formats. Its FileVersion is counted separately from the version that
    // Read receives.
    CGUIStreamWriter* pWriter = Writer();
    pWriter->WriteCommentTag("Configuration");
    pWriter->WriteInt(PLAYER_CONFIGURATION_FILE_VERSION, "FileVersion");
    pWriter->WriteCommentTag("Display");
    pWriter->WriteInt(m_iScreenWidth, "ScreenWidth");
    pWriter->WriteInt(m_iScreenHeight, "ScreenHeight");
    pWriter->WriteBool(m_bResizable, "Resizable");
    pWriter->WriteCommentTag("/Display");
    pWriter->WriteCommentTag("Layers");
    WriteLayerRecords(m_Layers);
    pWriter->WriteCommentTag("/Layers");
    pWriter->WriteString(m_ResourcePathPrefix, "ResourcePathPrefix");
    pWriter->WriteCommentTag("Resources");
    pWriter->WriteString(m_AnimationSet, "Animations");
    // The same table as in Write, so a new start-set key appears in both files at once.
    for (const StartSetKey_t& key : START_SET_KEYS)
        pWriter->WriteString(key.kind < 0 ? Qo_String(DATA_POOL_SET_NAME) : m_StartSets[key.kind], key.tag);
    pWriter->WriteCommentTag("/Resources");
    pWriter->WriteBool(m_bBackgroundEnabled, "BackgroundEnabled");
    pWriter->WriteString(m_BackgroundColor, "BackgroundColor");
    pWriter->WriteString(m_StartSets[EXPORT_SET_DIALOGS], "Dialog");
    pWriter->WriteInt(m_iStreamingMode, "StreamingMode");
    pWriter->WriteBool(m_bProfilingActive, "ProfilingActive");
    if (m_bProfilingActive)
    {
        pWriter->WriteCommentTag("Profiling");
        // The RAM figure goes out under another key here and only with profiling on, while Write
        // stores it in every case as "RAM".
        pWriter->WriteUInt(m_uiRAM, "MemoryAvailable");
        pWriter->WriteUInt(m_uiMemoryUsageWarning, "MemoryUsageWarning");
        pWriter->WriteUInt(m_uiMemoryUsageAlert, "MemoryUsageAlert");
        // The font is written under its export number, for which a project font needs an open
        // workspace. Write stores the font through WriteFontID instead.
        pWriter->WriteInt(ExportedFontNumber(m_iProfilingFont), "Font");
        pWriter->WriteCommentTag("/Profiling");
    }
    pWriter->WriteUInt(m_uiGfxWrap, "GfxWrap");
    pWriter->WriteUInt(m_uiFntWrap, "FntWrap");
    pWriter->WriteUInt(m_uiFTCacheSize, "FTCacheSize");
    pWriter->WriteUInt(m_uiFTMaxFaces, "FTMaxFaces");
    pWriter->WriteCommentTag("/Configuration");
}

// --- reading -----------------------------------------------------------------

void ExportConfiguration::Read(Qo_Int32 version)
{
    // Nothing is reset first: a field that an older version does not have keeps the value the
    // object held before, such as the segment size below version 7.
    CGUIStreamReader* pReader = Reader();
    pReader->DeleteCommentTag("Configuration");
    // Version 1 has a version entry inside the block. Its value is not used, but it has to be
    // taken off the stream before the screen width.
    if (version == 1)
        pReader->ReadInt("FileVersion");
    m_iScreenWidth = pReader->ReadInt("ScreenWidth");
    m_iScreenHeight = pReader->ReadInt("ScreenHeight");
    m_bResizable = pReader->ReadBool("Resizable");
    // Goes through the setter, so a stored prefix without a trailing separator gets one.
    SetResourcePathPrefix(pReader->ReadString("ResourcePathPrefix"));
    for (const StartSetKey_t& key : START_SET_KEYS)
    {
        // The string is read for every key before the kind is tested. Skipping the read for the
        // data pool would leave its entry in the way of the next key.
        const Qo_String name = pReader->ReadString(key.tag);
        if (key.kind >= 0)
            m_StartSets[key.kind] = name;
    }
    // Gives the models a row for each set of the open project, which ReadExportedSets needs
    // because it only changes rows that exist. A row added here starts unchecked, so a set the
    // project has but the file does not list stays unexported.
    SynchronizeSets(false, Qo_String(), Qo_String());
    ReadExportedSets();
    m_bBackgroundEnabled = pReader->ReadBool("BackgroundEnabled");
    m_BackgroundColor = pReader->ReadString("BackgroundColor");
    // Files below version 9 have no list of dialogs, so all dialogs of the project are marked as
    // exported.
    if (version >= 9)
        ReadDialogs();
    else
        SynchronizeModel(*m_SetModels[EXPORT_SET_DIALOGS], ProjectSetNames(EXPORT_SET_DIALOGS), true, Qo_String(),
                         Qo_String());
    // Comes after SynchronizeSets, which may have put a substitute into this slot; the name from
    // the file replaces it.
    m_StartSets[EXPORT_SET_DIALOGS] = pReader->ReadString("Dialog");
    m_bExportHeader = pReader->ReadBool("ExportHeader");
    m_bExportFile = pReader->ReadBool("ExportFile");
    if (version >= 7)
        m_uiSegmentSize = pReader->ReadUInt("SegmentSize");
    // Three layouts exist: from version 8 on a mode number for each kind, in versions 5 to 7 a
    // boolean for each kind, and before that a single boolean for all four.
    if (version >= 8)
    {
        for (int i = 0; i < 4; ++i)
            m_iExportVeltra[i] = pReader->ReadInt(STANDARD_RESOURCE_KEYS[i]);
    }
    else if (version >= 5)
    {
        // True becomes mode 1, "All", and false mode 0, "None". Mode 2, "Used", cannot come from a
        // file of these versions.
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

void ExportConfiguration::ReadScriptsAndProfiling(Qo_Int32 version)
{
    CGUIStreamReader* pReader = Reader();
    // Version 1 stores the three flags first and then the three paths, while later versions pair
    // each flag with its path. It has no byte order or alignment either, so those two fields keep
    // their values.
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
    // Before version 6 the default formats stand here, ahead of the memory figures; from version 6
    // on they follow the FTMaxFaces entry. A version 5 file takes them here, with the glyph flag,
    // and passes the later block by.
    if (version < 6)
    {
        m_iDefaultImageExportFormat = pReader->ReadInt("DefaultImageExportFormat");
        m_iDefaultFontExportFormat = pReader->ReadInt("DefaultFontExportFormat");
        if (version >= 3)
            m_bExportAllGlyphs = pReader->ReadBool("ExportAllGlyphs");
    }
    // In older files the block ends after the formats. The memory, profiling, cache and layer
    // fields then keep what they held.
    if (version < 5)
        return;
    m_uiROM = pReader->ReadUInt("ROM");
    m_uiRAM = pReader->ReadUInt("RAM");
    m_bProfilingActive = pReader->ReadBool("ProfilingActive");
    if (m_bProfilingActive)
    {
        m_uiMemoryUsageWarning = pReader->ReadUInt("MemoryUsageWarning");
        m_uiMemoryUsageAlert = pReader->ReadUInt("MemoryUsageAlert");
        // Files of versions 5 to 9 have no font entry even with profiling on, so the font keeps
        // its value, which is 0 after a Reset.
        if (version >= 10)
            m_iProfilingFont = pReader->ReadFontID("Font");
    }
    m_uiGfxWrap = pReader->ReadUInt("GfxWrap");
    m_uiFntWrap = pReader->ReadUInt("FntWrap");
    m_uiFTCacheSize = pReader->ReadUInt("FTCacheSize");
    m_uiFTMaxFaces = pReader->ReadUInt("FTMaxFaces");
    // The export quality and the ROM preference exist only from version 6 on; a version 5 file
    // goes straight on to the layers.
    if (version >= 6)
    {
        m_iDefaultImageExportFormat = pReader->ReadInt("DefaultImageExportFormat");
        m_iDefaultFontExportFormat = pReader->ReadInt("DefaultFontExportFormat");
        m_bExportAllGlyphs = pReader->ReadBool("ExportAllGlyphs");
        m_iExportQuality = pReader->ReadInt("ExportQuality");
        m_bPreferROM = pReader->ReadBool("PreferROM");
    }
    const Qo_UInt32 uiLayers = pReader->ReadUInt("LayerCount");
    // The records are appended below, so the layers of an earlier read have to go first.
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

void ExportConfiguration::ReadExportedSets()
{
    CGUIStreamReader* pReader = Reader();
    pReader->DeleteCommentTag("ExportedSets");
    for (const SetGroup_t& group : SET_GROUPS)
    {
        pReader->DeleteCommentTag(group.tag);
        const Qo_Int32 iCount = pReader->ReadInt("NumberOfSets");
        // Starts at 0 again for each group, as it is a row index into that group's model.
        Qo_UInt32 uiPlace = 0;
        for (Qo_Int32 i = 0; i < iCount; ++i)
        {
            // The name is read in a statement of its own because it precedes the flag in the file,
            // and C++ does not fix the order in which the arguments of one call are evaluated.
            const Qo_String name = pReader->ReadString("SetName");
            ReadSetRow(group.kind, name, pReader->ReadBool("Exported"), uiPlace);
        }
        pReader->DeleteCommentTag(group.endTag);
    }
    pReader->DeleteCommentTag("/ExportedSets");
}

void ExportConfiguration::ReadDialogs()
{
    // The records have the form of a set group under tags of their own. The dialog rows must exist
    // already, which SynchronizeSets has seen to in Read.
    CGUIStreamReader* pReader = Reader();
    pReader->DeleteCommentTag("Dialogs");
    const Qo_Int32 iCount = pReader->ReadInt("NumberOfDialogs");
    Qo_UInt32 uiPlace = 0;
    for (Qo_Int32 i = 0; i < iCount; ++i)
    {
        const Qo_String name = pReader->ReadString("DialogName");
        ReadSetRow(EXPORT_SET_DIALOGS, name, pReader->ReadBool("Exported"), uiPlace);
    }
    pReader->DeleteCommentTag("/Dialogs");
}

void ExportConfiguration::ReadSetRow(int kind, const Qo_String& name, bool bExported, Qo_UInt32& uiPlace)
{
    // Sets the check and then moves the row to the next place. With rows A, B, C and a file that
    // lists C, X, A, C moves to place 0, X is logged and uses no place, and A goes to place 1. The
    // result is C, A, B: sets the file does not list end up last. For a name listed twice the
    // later check counts.
    SetSetExported(kind, name, bExported);
    SetModel_t* pModel = GetSetModel(kind);
    if (pModel == nullptr)
        return;
    const Qo_UInt32 uiRow = FindExportSetRow(*pModel, name);
    // A name the project does not have, or one the file lists twice, keeps
    // its place.
    if (uiRow == pModel->GetRowCount() || uiRow < uiPlace)
        return;
    // Rows before uiPlace are already in file order, so the place advances only when a row has
    // been put there.
    pModel->MoveRow(uiRow, uiPlace);
    ++uiPlace;
}

// The combo boxes of the export dialog that show each kind's start set.
constexpr ObjectHandle_t SET_COMBO_BOX_IDS[EXPORT_SET_KIND_COUNT] = {435, 437, 439, 443, 445, 441, 447};

void ExportConfiguration::FillSetComboBox(CGUICompositeObject* pParent, int kind) const
{
    if (pParent == nullptr || kind < 0 || kind >= EXPORT_SET_KIND_COUNT)
        return;
    // The ID table is indexed by kind, so its order must follow the EXPORT_SET values, and the
    // range test above has to come first. A missing object, or one that is no combo box, gives
    // null and the method leaves without a change.
    auto* pComboBox = dynamic_cast<CGUIComboBox*>(pParent->GetObjectByID(SET_COMBO_BOX_IDS[kind], false));
    if (pComboBox == nullptr || GetSetModel(kind) == nullptr)
        return;
    pComboBox->RemoveAllItems();
    const std::vector<Qo_String> names = GetExportedSetNames(kind);
    Qo_String selection = m_StartSets[kind];
    // The first exported set is only shown as the selection; m_StartSets keeps its name, as the
    // method is const. When nothing is exported, the stored name is passed on as it is.
    if (!names.empty() && std::find(names.begin(), names.end(), selection) == names.end())
        selection = names.front();
    ListRowHelpers::FillComboBox(pComboBox, names, selection);
}

} // namespace qev
