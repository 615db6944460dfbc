/*
 * Fills the controls of an export configuration from a table that pairs control IDs with functions
 * reading the values. Small templates turn the configuration's getters into plain functions of a
 * few fixed signatures, whose addresses fit into the table's entries. Values builds that table
 * once, and FillValues walks through it, picking the function pointer by the entry's kind. The set
 * combo boxes and the streaming mode's buttons lie outside the table and are handled separately.
 * BuildLayerTable stands apart and creates the layer view with its model and columns.
 */
#include "ExportConfigurationControls.h"

#include "CGUIBaseRadioButton.h"
#include "CGUIComboBox.h"
#include "CGUIGeometryObject.h"
#include "CGUITableModel.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "LayerConfigView.h"
#include "SettingsControls.h"
#include "SettingsExportPage.h"
#include "Workspace.h"

// Compiled in one batch with the other dialogs' sources: the names of this
// file stay in a namespace of its own.
namespace ExportConfigurationControlsFile
{
using Config_t = qev::ExportConfiguration;
using Page_t = qev::SettingsExportPage;
using Workspace_t = const qev::Workspace*;
using Value_t = qev::ExportConfigurationControls::Value_t;
using ID_t = qev::ExportConfigurationControls::ControlID_t;

// The item of the code; a code without an item selects the fallback's.
Qo_String ByCode(const std::vector<Qo_String>& items, Qo_Int64 code, size_t fallback)
{
    // With three items and a fallback of 1, code 2 selects items[2], while -1 and 3 both select
    // items[1]. The fallback itself is not checked, so it must be below items.size() and the list
    // must not be empty.
    const bool bKnown = code >= 0 && static_cast<Qo_UInt64>(code) < items.size();
    return items[bKnown ? static_cast<size_t>(code) : fallback];
}

// Gives a list function without parameters the signature of pItems; the workspace is ignored.
template <std::vector<Qo_String> (*Items)()>
std::vector<Qo_String> ItemsOf(Workspace_t)
{
    return Items();
}

// The rows of the table read the configuration through its getters.
template <auto Getter>
Qo_UInt32 NumberOf(const Config_t& config)
{
    // The getter is a template argument, not a captured value, so each instance is an ordinary
    // function whose address fits into pNumber. The cast brings the getters' different return
    // types to one type.
    return static_cast<Qo_UInt32>((config.*Getter)());
}

template <auto Getter>
bool BoxOf(const Config_t& config)
{
    return (config.*Getter)();
}

// The unused workspace parameter is there because pText is shared with ProfilingFontName, which
// needs it.
template <auto Getter>
Qo_String TextOf(const Config_t& config, Workspace_t)
{
    return (config.*Getter)();
}

// Fetches the items anew on each call, so the text comes from the list as it is at that time.
template <auto Getter, std::vector<Qo_String> (*Items)(), size_t Fallback>
Qo_String ItemOfCode(const Config_t& config, Workspace_t)
{
    return ByCode(Items(), (config.*Getter)(), Fallback);
}

// Sets the one pointer that FillValues calls for this kind; the others keep their null defaults.
// Designated initializers must follow the member order of Value_t, so reordering its members
// breaks these helpers.
template <auto Getter>
Value_t Number(ID_t id, const char* pName)
{
    return {.kind = Value_t::NUMBER, .id = id, .pName = pName, .pNumber = NumberOf<Getter>};
}

template <auto Getter>
Value_t Box(ID_t id, const char* pName)
{
    return {.kind = Value_t::BOX, .id = id, .pName = pName, .pBox = BoxOf<Getter>};
}

template <auto Getter>
Value_t Text(ID_t id, const char* pName)
{
    return {.kind = Value_t::TEXT, .id = id, .pName = pName, .pText = TextOf<Getter>};
}

// Without pShownText the read-only window shows the result of pText, the same text that the combo
// box selects.
Value_t Choice(ID_t id, const char* pName, Qo_String (*pText)(const Config_t&, Workspace_t),
               std::vector<Qo_String> (*pItems)(Workspace_t), Qo_String (*pShownText)(const Config_t&) = nullptr)
{
    return {.kind = Value_t::CHOICE, .id = id, .pName = pName, .pText = pText, .pItems = pItems,
            .pShownText = pShownText};
}

// A choice whose stored code is the index of its item.
template <auto Getter, std::vector<Qo_String> (*Items)(), size_t Fallback>
Value_t Coded(ID_t id, const char* pName, Qo_String (*pShownText)(const Config_t&) = nullptr)
{
    // The selected text and the list come from the same Items function, so the selection is one of
    // the combo box's items, even for an unknown code.
    return Choice(id, pName, ItemOfCode<Getter, Items, Fallback>, ItemsOf<Items>, pShownText);
}

// Without a workspace the text is empty, in step with FontNames, which then returns an empty list.
Qo_String ProfilingFontName(const Config_t& config, Workspace_t pWorkspace)
{
    return pWorkspace != nullptr ? pWorkspace->GetFontIDM()->GetIDName(config.GetProfilingFont()) : Qo_String();
}

// The format lists take an argument, so ItemsOf cannot wrap them and they get functions of their
// own.
std::vector<Qo_String> ImageFormatNames(Workspace_t)
{
    return Config_t::GetImageExportFormatNames(false);
}

std::vector<Qo_String> FontFormatNames(Workspace_t)
{
    return Config_t::GetFontExportFormatNames(false);
}

// pShownText has no workspace parameter, so TextOf does not fit here.
Qo_String EndianessText(const Config_t& config)
{
    return config.GetFileEndianessText();
}

Qo_String AlignmentText(const Config_t& config)
{
    return config.GetFileAlignmentText();
}

std::vector<Qo_String> FontNames(Workspace_t pWorkspace)
{
    std::vector<Qo_String> fonts;
    if (pWorkspace != nullptr)
        pWorkspace->GetFontIDM()->GetIDNamesByID(fonts);
    return fonts;
}

} // namespace ExportConfigurationControlsFile

const std::vector<qev::ExportConfigurationControls::Value_t>& qev::ExportConfigurationControls::Values()
{
    using namespace ExportConfigurationControlsFile;
    using C = Config_t;
    using P = Page_t;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The number in a Coded entry is the index of the item selected for an unknown code: 1
    // is the second item, and QUALITY_ID falls back on the third. It has to exist in the list
    // named beside it.
    static const std::vector<Value_t> VALUES = {
        Number<&C::GetScreenWidth>(SCREEN_WIDTH_ID, "width input field"),
        Number<&C::GetScreenHeight>(SCREEN_HEIGHT_ID, "height input field"),
        Box<&C::GetBackgroundEnabled>(BACKGROUND_ENABLED_ID, "background check box"),
        Text<&C::GetBackgroundColor>(BACKGROUND_COLOR_ID, "background colour input field"),
        Text<&C::GetResourcePathPrefix>(PREFIX_ID, "resource path prefix input field"),
        Coded<&C::GetExportVeltraImages, P::StandardResourceModeNames, 1>(VELTRA_IMAGES_ID,
                                                                          "standard images combo box"),
        Coded<&C::GetExportVeltraFonts, P::StandardResourceModeNames, 1>(VELTRA_FONTS_ID, "standard fonts combo box"),
        Coded<&C::GetExportVeltraSounds, P::StandardResourceModeNames, 1>(VELTRA_SOUNDS_ID,
                                                                          "standard sounds combo box"),
        Coded<&C::GetExportVeltraGeneralResources, P::StandardResourceModeNames, 1>(
            VELTRA_GENERAL_RESOURCES_ID, "standard general resources combo box"),
        Box<&C::GetExportHeader>(EXPORT_HEADER_ID, "resource header check box"),
        Box<&C::GetExportFile>(EXPORT_FILE_ID, "resource file check box"),
        Number<&C::GetSegmentSize>(SEGMENT_SIZE_ID, "segment size input field"),
        Coded<&C::GetFileEndianess, P::EndianessNames, 0>(ENDIANESS_ID, "endianess combo box", EndianessText),
        Coded<&C::GetFileAlignment, P::AlignmentNames, 0>(ALIGNMENT_ID, "alignment combo box", AlignmentText),
        Number<&C::GetROM>(ROM_ID, "rom"),
        Number<&C::GetRAM>(RAM_ID, "ram"),
        Box<&C::GetProfilingActive>(PROFILING_ID, "profiling check box"),
        Number<&C::GetMemoryUsageWarning>(MEMORY_WARNING_ID, "memory warning"),
        Number<&C::GetMemoryUsageAlert>(MEMORY_ALERT_ID, "memory alert"),
        Choice(PROFILING_FONT_ID, "profiling font combo box", ProfilingFontName, FontNames),
        Coded<&C::GetGfxWrap, P::GraphicsWrapperNames, 1>(GRAPHICS_WRAPPER_ID, "graphics wrapper combo box"),
        Coded<&C::GetFntWrap, P::FontWrapperNames, 0>(FONT_WRAPPER_ID, "font wrapper combo box"),
        Number<&C::GetFTCacheSize>(CACHE_SIZE_ID, "cache size"),
        Number<&C::GetFTMaxFaces>(MAX_FACES_ID, "max faces"),
        Choice(IMAGE_FORMAT_ID, "image-format combo box", TextOf<&C::GetDefaultImageExportFormatName>,
               ImageFormatNames),
        Choice(FONT_FORMAT_ID, "font-format combo box", TextOf<&C::GetDefaultFontExportFormatName>, FontFormatNames),
        Box<&C::GetExportAllGlyphs>(ALL_GLYPHS_ID, "export all glyphs check box"),
        Coded<&C::GetExportQuality, P::QualityNames, 2>(QUALITY_ID, "quality combo box"),
        Box<&C::GetPreferROM>(PREFER_ROM_ID, "prefer ROM check box"),
        Box<&C::GetPreProcessingEnabled>(PRE_SCRIPT_ENABLED_ID, "pre-processing check box"),
        Box<&C::GetPostProcessingEnabled>(POST_SCRIPT_ENABLED_ID, "post-processing check box"),
        Box<&C::GetFlashingScriptEnabled>(FLASH_SCRIPT_ENABLED_ID, "flashing check box"),
        Text<&C::GetPreProcessingScriptPath>(PRE_SCRIPT_ID, "pre-processing input field"),
        Text<&C::GetPostProcessingScriptPath>(POST_SCRIPT_ID, "post-processing input field"),
        Text<&C::GetFlashingScriptPath>(FLASH_SCRIPT_ID, "flashing input field"),
    };
    return VALUES;
}

void qev::ExportConfigurationControls::FillValues(CGUICompositeObject& window, const ExportConfiguration& config,
                                                  const Workspace* pWorkspace, bool bEditable)
{
    using namespace SettingsControls;
    // The configuration fills these boxes itself, one call for each kind of set, and does so
    // whether or not bEditable is set.
    for (const int iKind : {EXPORT_SET_IMAGES, EXPORT_SET_FONTS, EXPORT_SET_SOUNDS, EXPORT_SET_GENERAL_RESOURCES,
                            EXPORT_SET_LANGUAGES, EXPORT_SET_PROPERTIES, EXPORT_SET_DIALOGS})
        config.FillSetComboBox(&window, iKind);
    for (const Value_t& value : Values())
    {
        // The pointer for the entry's kind is called without a null check, so a new entry should
        // come from Number, Box, Text, Choice or Coded, which set the matching one.
        switch (value.kind)
        {
        case Value_t::NUMBER:
            SetNumber(window, value.id, value.pName, value.pNumber(config));
            break;
        case Value_t::BOX:
            SetBox(window, value.id, value.pName, value.pBox(config));
            break;
        case Value_t::TEXT:
            SetFieldText(window, value.id, value.pName, value.pText(config, pWorkspace));
            break;
        // The same ID belongs to a combo box in one window and to a text in the other, so
        // bEditable must match the window passed in. For an endianess code without an item, the
        // combo box selects item 0, while the read-only text comes from GetFileEndianessText.
        case Value_t::CHOICE:
            if (bEditable)
                ControlHelpers::FillComboBox(&Control<CGUIComboBox>(window, value.id, value.pName),
                                             value.pItems(pWorkspace), value.pText(config, pWorkspace));
            else
                SetFieldText(window, value.id, value.pName,
                             value.pShownText != nullptr ? value.pShownText(config) : value.pText(config, pWorkspace));
            break;
        }
    }
    // A button is looked up just for its own mode, so a missing XML button goes unnoticed while
    // the mode is 1.
    if (config.GetStreamingMode() == 0)
        Control<CGUIBaseRadioButton>(window, STREAM_XML_ID, "XML radio button").SelectInGroup();
    else if (config.GetStreamingMode() == 1)
        Control<CGUIBaseRadioButton>(window, STREAM_BINARY_ID, "binary radio button").SelectInGroup();
}

// Returns the view without any layers; the model has columns but no rows yet.
qev::LayerConfigView* qev::ExportConfigurationControls::BuildLayerTable(CGUICompositeObject& parent, float fX,
                                                                        float fY, float fWidth,
                                                                        const DialogControlBuilder& build)
{
    // Has the same position and size as the table created after it, so it forms the table's
    // background.
    new CGUIGeometryObject(&parent, fX, fY, fWidth, LAYER_TABLE_HEIGHT, LAYER_TABLE_BACKGROUND,
                           CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
    auto* pTable = new LayerConfigView(&parent, fX, fY, fWidth, LAYER_TABLE_HEIGHT, LAYER_TABLE_ID);
    auto* pModel = new CGUITableModel();
    // The header texts are consecutive IDs, 354 to 359 for the six columns.
    for (Qo_UInt32 column = 0; column < LAYER_COLUMN_COUNT; ++column)
        pModel->AddColumn(CGUITableModel::TextID_t(FIRST_LAYER_HEADER_TEXT + static_cast<Qo_Int32>(column)));
    pTable->SetLayerModel(pModel);
    // The widths add up to 1 + 2 + 2 + 2 + 2 + 1 = 10 tenths. A width of 500 gives 50, four times
    // 100, and 50.
    const float fTenth = fWidth / 10.0f;
    const float fFifth = 2.0f * fTenth;
    // The list needs one width for each of the model's LAYER_COLUMN_COUNT columns, so a change to
    // that constant has to be made here as well.
    SettingsControls::AddTextColumns(*pTable, {fTenth, fFifth, fFifth, fFifth, fFifth, fTenth}, build);
    return pTable;
}
