/*
 * Keeps a project's settings and export configurations and moves them to and from a versioned,
 * tagged stream. The settings file and the in-memory snapshot share one block writer and one block
 * reader, so the order of keys must agree between the two, version by version. Values owned by the
 * workspace's managers are fetched from there on writing, and some values read are passed on to
 * managers at once, unless m_bHandOn is false. A snapshot is read into a scratch object with that
 * flag off, and its contents are taken over only after the whole read has succeeded.
 */
#include "WorkspaceSettings.h"

#include "AttributeProvider.h"
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamingException.h"
#include "CGUITrace.h"
#include "ControlsPackManager.h"
#include "EditedDialogList.h"
#include "EditorStreamReader.h"
#include "EditorStreamWriter.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "ObjectIDManager.h"
#include "PropertyIDManager.h"
#include "QEVDialogManager.h"
#include "Qo_File.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "ModelUserSettings.h"
#include "WindowTitle.h"
#include "Workspace.h"

#include <algorithm>
#include <iterator>

namespace qev
{

namespace
{
// Serves both as the first key in the configuration map and as the first active name, so the two
// agree from the start.
const char* const SETTINGS_DEFAULT_CONFIGURATION_NAME = "Default";
const Qo_UInt32 SETTINGS_DEFAULT_RECENT_COLOR = 0xFF000000u;
// The workspace view, which draws the grid.
const ObjectHandle_t SETTINGS_WORKSPACE_VIEW_ID = 345;

// The trace takes four strings; the last two are passed empty.
void SettingsLog(const char* prefix, const Qo_String& message)
{
    const Qo_String none;
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String(prefix), message, none, none);
}

// Detaches the file from the current reader however the reading ends.
class SettingsReaderFileGuard
{
public:
    // Takes the reader once and keeps the pointer, so the destructor clears the same reader the
    // file was given to, also when a read throws.
    explicit SettingsReaderFileGuard(Qo_File* pFile) : m_pReader(CGUIStreamReader::GetInstance())
    {
        m_pReader->SetStreamingFile(pFile);
    }
    ~SettingsReaderFileGuard() { m_pReader->ClearStreamingFile(); }
    SettingsReaderFileGuard(const SettingsReaderFileGuard&) = delete;
    SettingsReaderFileGuard& operator=(const SettingsReaderFileGuard&) = delete;

private:
    CGUIStreamReader* m_pReader;
};

// The current reader is detached when the settings block ends, read whole
// or not.
class SettingsReaderDetach
{
public:
    SettingsReaderDetach() = default;
    ~SettingsReaderDetach() { CGUIStreamReader::GetInstance()->ClearStreamingFile(); }
    // A copy would detach the reader a second time, at the end of its own life.
    SettingsReaderDetach(const SettingsReaderDetach&) = delete;
    SettingsReaderDetach& operator=(const SettingsReaderDetach&) = delete;
};

// May return null, so the caller tests the result before using it.
EditedDialogList* SettingsDialogListController()
{
    return EditedDialogList::Find();
}
} // namespace

// Live settings start with m_bHandOn true, so changes reach the managers and the view. The ID
// generation flags start false because nothing has been read that waits to be passed on.
WorkspaceSettings::WorkspaceSettings(Workspace* pWorkspace)
    : m_pWorkspace(pWorkspace),
      m_bHandOn(true),
      m_LanguageSeparator(";"),
      m_bOverwriteLanguages(false),
      m_bDetectCorruptedDialogs(true),
      m_uiGridXSize(20),
      m_uiGridYSize(20),
      m_iSnapDistanceX(10),
      m_iSnapDistanceY(10),
      m_bCopyIdenticalFiles(true),
      m_bOverwriteRavelrun(false),
      m_bCopySimulator(false),
      m_bReplaceDuplicates(false),
      m_bShowExportStatistics(false),
      m_bUseCustomizedSimulator(false),
      m_ActiveExportConfigurationName(SETTINGS_DEFAULT_CONFIGURATION_NAME),
      m_bOlderVersion(false),
      m_bDialogsRepaired(false),
      m_RecentColors(RECENT_COLOR_COUNT, SETTINGS_DEFAULT_RECENT_COLOR),
      m_bReadIDGeneration(false),
      m_iReadIDGenerationMode(0),
      m_bReadIDGenerationRule(false)
{
    // The active name has an entry from the beginning. RemoveExportConfiguration and TakeOver keep
    // the map from becoming empty as well.
    m_ExportConfigurations[Qo_String(SETTINGS_DEFAULT_CONFIGURATION_NAME)] = std::make_unique<ExportConfiguration>();
}

// The delegated constructor passes nothing on, so clearing the flag after it is early enough. From
// then on the object only collects what it reads and leaves the managers alone.
WorkspaceSettings::WorkspaceSettings(Workspace* pWorkspace, ScratchTag_t) : WorkspaceSettings(pWorkspace)
{
    m_bHandOn = false;
}

// Defined here, where ExportConfiguration is a complete type, as the unique_ptr members of the map
// need for deletion.
WorkspaceSettings::~WorkspaceSettings() = default;

// --- plain operations with effects ---------------------------------------------

void WorkspaceSettings::SetBackgroundImage(const Qo_String& path)
{
    m_BackgroundImage = path;
    HandOnBackgroundImage();
}

// Kept apart from the setter so that ReadLaterKeys can store the path it reads and then use the
// same step. Scratch settings, or settings without a workspace, only keep the path.
void WorkspaceSettings::HandOnBackgroundImage()
{
    if (m_bHandOn && m_pWorkspace != nullptr)
        m_pWorkspace->GetDialogManager()->SetBackgroundImage(m_BackgroundImage);
}

void WorkspaceSettings::SetGridSize(Qo_UInt32 uiX, Qo_UInt32 uiY)
{
    // An unchanged size ends here and spares the view a repaint.
    if (uiX == m_uiGridXSize && uiY == m_uiGridYSize)
        return;
    ApplyGridSize(uiX, uiY);
    if (!m_bHandOn)
        return;
    // The view draws the grid, so it is invalidated after the new size is stored. Without an
    // application or a view the size is still kept.
    if (CGUI* pApplication = CGUI::GetInstance())
        if (CGUIObject* pView = pApplication->GetObjectByID(SETTINGS_WORKSPACE_VIEW_ID, false))
            pView->InvalidateArea();
}

// Each axis is judged by itself: with a grid of 20 by 20, a call with 1 and 30 leaves X at 20 and
// sets Y to 30.
void WorkspaceSettings::ApplyGridSize(Qo_UInt32 uiX, Qo_UInt32 uiY)
{
    // A grid of one pixel or none would make the snapping meaningless.
    if (uiX > 1)
        m_uiGridXSize = uiX;
    if (uiY > 1)
        m_uiGridYSize = uiY;
}

void WorkspaceSettings::AddRecentColor(Qo_UInt32 uiColor)
{
    // Choosing the newest colour again must not push an older one out.
    if (!m_RecentColors.empty() && m_RecentColors.front() == uiColor)
        return;
    m_RecentColors.push_front(uiColor);
    // Trims the oldest colour off the back and keeps the length at RECENT_COLOR_COUNT. The writer
    // stores the whole queue while the reader expects exactly that many, so the length is part of
    // the stream's format.
    m_RecentColors.resize(RECENT_COLOR_COUNT, SETTINGS_DEFAULT_RECENT_COLOR);
}

Qo_UInt32 WorkspaceSettings::GetRecentColor(Qo_UInt32 uiIndex) const
{
    // An index past the end gives 0 rather than the default colour.
    return uiIndex < m_RecentColors.size() ? m_RecentColors[uiIndex] : 0;
}

void WorkspaceSettings::SetActiveDialog(const Qo_String& name)
{
    if (name != m_ActiveDialog)
        m_ActiveDialog = name;
    // Runs even when the name is unchanged, so the dialog list is told again.
    MarkStartDialog();
}

void WorkspaceSettings::MarkStartDialog()
{
    // An empty name leaves whatever mark the dialog list has, and scratch settings must not move
    // the mark of the open project.
    if (!m_bHandOn || m_ActiveDialog.IsEmpty())
        return;
    if (EditedDialogList* pController = SettingsDialogListController())
        pController->SetStartDialog(m_ActiveDialog);
}

// Live settings switch the pack at once. Scratch settings park the name in m_ReadControlsPack, and
// TakeOver passes it on after the snapshot has been read completely.
void WorkspaceSettings::HandOnControlsPack(const Qo_String& folderName)
{
    if (!m_bHandOn)
    {
        m_ReadControlsPack = folderName;
        return;
    }
    if (m_pWorkspace != nullptr)
        m_pWorkspace->GetControlsPackManager()->SetControlsPack(folderName);
}

// Applies the mode and rule that reading left pending, each only if its flag is set. Scratch
// settings return before the flags are cleared, so TakeOver can still carry them over.
void WorkspaceSettings::HandOnIDGeneration()
{
    if (!m_bHandOn || m_pWorkspace == nullptr)
        return;
    ObjectIDManager* pObjects = m_pWorkspace->GetObjectIDM();
    if (m_bReadIDGeneration)
        pObjects->SetIDGenerationMode(m_iReadIDGenerationMode);
    // A rule the manager refuses leaves the project with no rule rather
    // than with the one of the project opened before.
    if (m_bReadIDGenerationRule && !pObjects->SetIDGenerationRule(m_ReadIDGenerationRule))
        pObjects->SetIDGenerationRule(Qo_String());
    // Clearing the flags makes a further call do nothing until something new has been read.
    m_bReadIDGeneration = false;
    m_bReadIDGenerationRule = false;
}

// --- export configurations -----------------------------------------------------

void WorkspaceSettings::SetActiveExportConfigurationName(const Qo_String& name)
{
    // Naming the active configuration again has no effect at all: no synchronizing, no new start
    // dialog, no title update.
    if (name == m_ActiveExportConfigurationName)
        return;
    m_ActiveExportConfigurationName = name;
    // Scratch settings record only the name; TakeOver repeats the call on the live object, where
    // the effects below take place.
    if (!m_bHandOn)
        return;
    // A name without an entry gets a fresh configuration here, so the map should already hold the
    // wanted one when this method is called.
    ExportConfiguration& config = GetActiveExportConfiguration();
    config.SynchronizeSets(false, Qo_String(), Qo_String());
    // The active dialog follows the configuration: switching to one with another start dialog
    // replaces m_ActiveDialog before the dialog list is marked.
    if (config.GetStartDialog() != m_ActiveDialog)
        m_ActiveDialog = config.GetStartDialog();
    MarkStartDialog();
    if (Workspace::FindOpenWorkspace() != nullptr)
        WindowTitle::Update();
}

bool WorkspaceSettings::HasExportConfiguration(const Qo_String& name) const
{
    // Looks up without inserting, unlike GetExportConfiguration, which would create the entry it
    // was asked about.
    return m_ExportConfigurations.find(name) != m_ExportConfigurations.end();
}

// Finds or creates. The reference points to an object held by unique_ptr, so it survives other
// insertions and a move of the map, but not the removal or replacement of its own entry or a
// clearing of the map.
ExportConfiguration& WorkspaceSettings::GetExportConfiguration(const Qo_String& name)
{
    // Indexing inserts a null pointer for an unknown name, which the test below turns into a
    // default configuration.
    std::unique_ptr<ExportConfiguration>& pConfiguration = m_ExportConfigurations[name];
    if (pConfiguration == nullptr)
        pConfiguration = std::make_unique<ExportConfiguration>();
    return *pConfiguration;
}

ExportConfiguration& WorkspaceSettings::GetActiveExportConfiguration()
{
    return GetExportConfiguration(m_ActiveExportConfigurationName);
}

std::vector<Qo_String> WorkspaceSettings::GetExportConfigurationNames() const
{
    std::vector<Qo_String> names;
    for (const auto& entry : m_ExportConfigurations)
        names.push_back(entry.first);
    return names;
}

// Copies the configuration named copyName, or synchronizes a new one with its sets if there is no
// such name. An existing entry called name is replaced.
void WorkspaceSettings::AddExportConfiguration(const Qo_String& name, const Qo_String& copyName)
{
    auto pConfiguration = std::make_unique<ExportConfiguration>();
    const auto source = m_ExportConfigurations.find(copyName);
    if (source != m_ExportConfigurations.end())
        *pConfiguration = *source->second;
    else
        pConfiguration->SynchronizeSets(true, Qo_String(), Qo_String());
    // Stored only after the copy is finished, so the source is still intact even if name and
    // copyName are the same.
    m_ExportConfigurations[name] = std::move(pConfiguration);
    // An existing active configuration stays active; the new one is chosen only if none was named.
    if (m_ActiveExportConfigurationName.IsEmpty())
        SetActiveExportConfigurationName(name);
}

void WorkspaceSettings::RemoveExportConfiguration(const Qo_String& name)
{
    const auto found = m_ExportConfigurations.find(name);
    // The last configuration is never removed here, which also guarantees that begin() below has
    // an entry to offer.
    if (found == m_ExportConfigurations.end() || m_ExportConfigurations.size() == 1)
        return;
    // Erased before a successor is picked, as begin() could otherwise be the entry being removed.
    m_ExportConfigurations.erase(found);
    if (name == m_ActiveExportConfigurationName)
        SetActiveExportConfigurationName(m_ExportConfigurations.begin()->first);
}

void WorkspaceSettings::RenameExportConfiguration(const Qo_String& oldName, const Qo_String& newName)
{
    const auto found = m_ExportConfigurations.find(oldName);
    if (found == m_ExportConfigurations.end())
        return;
    // The object is moved out before its entry is erased, which would otherwise delete it. It
    // keeps its address under the new name, and an entry already using that name is replaced.
    std::unique_ptr<ExportConfiguration> pConfiguration = std::move(found->second);
    m_ExportConfigurations.erase(found);
    m_ExportConfigurations[newName] = std::move(pConfiguration);
    // The switch follows the insertion: done earlier, it would not find newName and would create
    // an empty configuration for it.
    if (oldName == m_ActiveExportConfigurationName)
        SetActiveExportConfigurationName(newName);
}

void WorkspaceSettings::SetSetExportedInAllConfigurations(int kind, const Qo_String& setName, bool bExported)
{
    for (auto& entry : m_ExportConfigurations)
        entry.second->SetSetExported(kind, setName, bExported);
}

void WorkspaceSettings::SynchronizeAllExportConfigurations(const Qo_String& oldName, const Qo_String& newName)
{
    // Each configuration is given both names. The active one then gets the same call with empty
    // names that SetActiveExportConfigurationName makes on a switch.
    for (auto& entry : m_ExportConfigurations)
        entry.second->SynchronizeSets(false, oldName, newName);
    GetActiveExportConfiguration().SynchronizeSets(false, Qo_String(), Qo_String());
}

// --- the export configuration list ---------------------------------------------

void WorkspaceSettings::WriteExportConfigurations(Qo_File* pFile)
{
    // The list replaces the file's content from its start, so writing must not begin wherever the
    // file was last left.
    pFile->Rewind();
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->SetStreamingFile(pFile);
    pWriter->WriteCommentTag("ExportConfigurations");
    // The blocks carry no version of their own; this one number is passed to each configuration's
    // Read when the list is loaded.
    pWriter->WriteInt(ExportConfiguration::RECORD_VERSION, "FileVersion");
    pWriter->WriteInt(static_cast<Qo_Int32>(m_ExportConfigurations.size()), "ExportConfigurationsCount");
    for (const auto& entry : m_ExportConfigurations)
    {
        // The name stands before its block because the reader must know whether it is a duplicate
        // before it reads the block.
        pWriter->WriteString(entry.first, "ExportConfigurationName");
        entry.second->Write();
    }
    pWriter->WriteCommentTag("/ExportConfigurations");
}

void WorkspaceSettings::ReadExportConfigurations(Qo_File* pFile)
{
    // Attaches the file before the first read and must live until the last one; a throw from any
    // read below still detaches it.
    const SettingsReaderFileGuard guard(pFile);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("ExportConfigurations");
    // A newer version reads as the newest this reader knows.
    const Qo_Int32 version = pReader->ReadInt("FileVersion");
    const Qo_Int32 count = pReader->ReadInt("ExportConfigurationsCount");
    ReadConfigurationBlocks(count, version);
    pReader->DeleteCommentTag("/ExportConfigurations");
}

// Replaces the whole map with count blocks, each a name followed by a configuration. For the names
// A, B, A the map ends with the first A and B. A count of zero or less leaves it empty, and the
// active configuration is then created when next asked for.
void WorkspaceSettings::ReadConfigurationBlocks(Qo_Int32 count, Qo_Int32 version)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    m_ExportConfigurations.clear();
    // Every configuration is read before the next is made, so a count
    // larger than the file ends in the reader's refusal.
    for (Qo_Int32 i = 0; i < count; ++i)
    {
        const Qo_String name = pReader->ReadString("ExportConfigurationName");
        // A null pointer here means the name is new, since every name met before already has its
        // object.
        std::unique_ptr<ExportConfiguration>& pConfiguration = m_ExportConfigurations[name];
        if (pConfiguration == nullptr)
        {
            pConfiguration = std::make_unique<ExportConfiguration>();
            pConfiguration->Read(version);
        }
        else
        {
            // A name given twice keeps its first block: the second is read
            // past into a scratch configuration and dropped, so that the
            // next name is met where it stands.
            ExportConfiguration scratch;
            scratch.Read(version);
        }
    }
}

// --- the settings file -----------------------------------------------------------

void WorkspaceSettings::WriteToStream(const bool& /*bWriteClassID*/)
{
    // The class ID flag makes no difference to what is written.
    WriteSettingsBlock();
}

namespace
{
// The keys whose values the open decides: the active sets, the preview
// fonts, the active dialog.
const char* const HELD_KEYS[] = {"ActiveImageSet",       "ActiveTextLanguageSet", "ActiveTextRefLanguageSet",
                                 "ActiveTextFontSet",    "ActiveTextRefFontSet",  "ActiveFontSet",
                                 "ActiveSoundSet",       "ActiveGenResSet",       "ActivePropertySet",
                                 "ActiveDialog"};
} // namespace

// Fills the ten values in the order of HELD_KEYS, which m_FileValues and m_OpenedValues share by
// index. The fields come first; with a workspace, entries 0 to 8 are then overwritten from the
// managers. A new key must get the same place in every one of these lists.
void WorkspaceSettings::CurrentHeldValues(Qo_String (&values)[HELD_VALUE_COUNT], bool bLookUpFonts) const
{
    // The active sets are the managers' own, not what the file said.
    const Qo_String fields[HELD_VALUE_COUNT] = {
        m_ActiveImageSet,  m_ActiveTextLanguageSet, m_ActiveTextRefLanguageSet, m_ActiveTextFontSet,
        m_ActiveTextRefFontSet, m_ActiveFontSet,    m_ActiveSoundSet,           m_ActiveGenResSet,
        m_ActivePropertySet, m_ActiveDialog};
    std::copy(std::begin(fields), std::end(fields), std::begin(values));
    if (m_pWorkspace == nullptr)
        return;
    TextIDManager* pTexts = m_pWorkspace->GetTextIDM();
    values[0] = m_pWorkspace->GetImageIDM()->GetActiveSetName();
    values[1] = pTexts->GetActiveSetName();
    values[2] = pTexts->GetReferenceLanguage();
    // The caller chooses between the stored font names, used for comparing, and those from
    // GetActiveFont, used for writing.
    values[3] = bLookUpFonts ? pTexts->GetActiveFont(TextIDManager::LANGUAGE_PRIMARY)
                             : pTexts->GetStoredFont(TextIDManager::LANGUAGE_PRIMARY);
    values[4] = bLookUpFonts ? pTexts->GetActiveFont(TextIDManager::LANGUAGE_REFERENCE)
                             : pTexts->GetStoredFont(TextIDManager::LANGUAGE_REFERENCE);
    values[5] = m_pWorkspace->GetFontIDM()->GetActiveSetName();
    values[6] = m_pWorkspace->GetSoundIDM()->GetActiveSetName();
    values[7] = m_pWorkspace->GetGenResIDM()->GetActiveSetName();
    // Entry 9, the active dialog, has no manager and stays as taken from m_ActiveDialog.
    values[8] = m_pWorkspace->GetPropertyIDM()->GetActiveSetName();
}

// Records the state the open settled on, the baseline for later saves, so it has to run after the
// managers have their sets. It reads the stored fonts, as the comparison in WriteSettingsBlock
// does; mixing the two ways could make an untouched font look changed.
void WorkspaceSettings::HoldFileValues()
{
    CurrentHeldValues(m_OpenedValues, false);
    m_bHoldsFileValues = true;
}

// Keeps an open and save from altering values the user left alone. If the file named image set A
// and the open settled on B, a save that still finds B writes A again, while a switch to C writes
// C.
void WorkspaceSettings::WriteSettingsBlock()
{
    Qo_String values[HELD_VALUE_COUNT];
    if (m_bHoldsFileValues)
    {
        // Only what the user changed since the open is the project's own.
        CurrentHeldValues(values, false);
        Qo_String looked[HELD_VALUE_COUNT];
        bool bLooked = false;
        for (int i = 0; i < HELD_VALUE_COUNT; ++i)
        {
            // Unchanged since the open, so the file's own value goes back, even where the open had
            // to settle on another.
            if (values[i] == m_OpenedValues[i])
            {
                values[i] = m_FileValues[i];
                continue;
            }
            // The fonts are looked up at most once, and not at all if nothing has changed.
            if (!bLooked)
                CurrentHeldValues(looked, true);
            bLooked = true;
            values[i] = looked[i];
        }
    }
    else
        CurrentHeldValues(values, true);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    // From here the order is the file format: it must match what ReadSettingsBlock and
    // ReadLaterKeys ask for at FILE_VERSION. A new key needs a higher version and a matching test
    // in the reader.
    pWriter->WriteCommentTag("Settings");
    pWriter->WriteInt(FILE_VERSION, "FileVersion");
    pWriter->WriteString(m_WorkspaceName, "WorkspaceName");
    for (int i = 0; i < HELD_VALUE_COUNT; ++i)
        pWriter->WriteString(values[i], HELD_KEYS[i]);
    pWriter->WriteString(m_ExportPath, "ExportPath");
    pWriter->WriteString(m_ImportPath, "ImportPath");
    // The pack is asked of its manager, so the stream gets the one in use; without a workspace an
    // empty name keeps the key in place.
    pWriter->WriteString(m_pWorkspace != nullptr ? m_pWorkspace->GetControlsPackManager()->GetCurrentPack() : Qo_String(),
                         "ControlsPackFolderName");
    pWriter->WriteString(m_LanguageSeparator, "LanguageSeparator");
    pWriter->WriteBool(m_bOverwriteLanguages, "OverwriteLanguages");
    pWriter->WriteBool(m_bDetectCorruptedDialogs, "DetectCorruptedDialogs");
    pWriter->WriteInt(static_cast<Qo_Int32>(m_uiGridXSize), "GridXSize");
    pWriter->WriteInt(static_cast<Qo_Int32>(m_uiGridYSize), "GridYSize");
    pWriter->WriteBool(m_bCopyIdenticalFiles, "CopyIdenticalFiles");
    pWriter->WriteBool(m_bReplaceDuplicates, "ReplaceDuplicates");
    pWriter->WriteCommentTag("RecentColors");
    // No count is written; the reader relies on RECENT_COLOR_COUNT entries.
    for (Qo_UInt32 uiColor : m_RecentColors)
        pWriter->WriteHex(uiColor, "Color");
    pWriter->WriteCommentTag("/RecentColors");
    pWriter->WriteBool(m_bShowExportStatistics, "ShowExportStatistics");
    // Mode and rule belong to the object ID manager. Without a workspace, 0 and an empty rule are
    // written so that the following keys stay where the reader expects them.
    const ObjectIDManager* pObjects = m_pWorkspace != nullptr ? m_pWorkspace->GetObjectIDM() : nullptr;
    pWriter->WriteInt(pObjects != nullptr ? pObjects->GetIDGenerationMode() : 0, "IDGenerationMode");
    pWriter->WriteString(pObjects != nullptr ? pObjects->GetIDGenerationRule() : Qo_String(), "IDGenerationRule");
    pWriter->WriteString(m_SimulatorSourcePath, "SimulatorSourcePath");
    pWriter->WriteBool(m_bUseCustomizedSimulator, "UseCustomizedSimulator");
    pWriter->WriteString(m_CustomizedSimulator, "CustomizedSimulator");
    pWriter->WriteString(m_SimulatorParameters, "SimulatorParameters");
    pWriter->WriteString(m_BackgroundImage, "BackgroundImage");
    // Last of the keys, because reading it switches the active configuration, and that should
    // follow everything else in the block.
    pWriter->WriteString(m_ActiveExportConfigurationName, "ActiveExportConfigurationName");
    pWriter->WriteCommentTag("/Settings");
}

// Takes no file, so the current reader must have one attached before the call; it is detached on
// return.
void WorkspaceSettings::ReadFromStream()
{
    const SettingsReaderDetach detach;
    ReadSettingsBlock();
}

// Reads the keys in stream order, with version tests for those that came or went. A key must be
// read even when its value is of no use, or the next read would meet the wrong one.
void WorkspaceSettings::ReadSettingsBlock()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("Settings");
    Qo_Int32 version = pReader->ReadInt("FileVersion");
    if (version > FILE_VERSION)
    {
        SettingsLog("ERROR: ", "Workspace::ReadSettings: Incompatible file version. Current version: " +
                                   Qo_String(FILE_VERSION) + ", read version: " + Qo_String(version) + ".\n");
        // A newer stream is logged and then read by the rules of the newest version known here.
        version = FILE_VERSION;
    }
    else if (version < OLDEST_FILE_VERSION)
    {
        SettingsLog("ERROR: ", "Workspace::ReadSettings: Incompatible file version!Versions before " +
                                   Qo_String(OLDEST_FILE_VERSION) + " are not supported anymore. Current version is " +
                                   Qo_String(FILE_VERSION) + ", read version is " + Qo_String(version) +
                                   ".\nTo solve this problem, please run the QEV converter.\n");
        // Thrown before any setting has been changed. For a snapshot, ReadAttributes catches it
        // and keeps the live settings.
        throw CGUIStreamingException(Qo_String(), static_cast<int>(pReader->GetLineNumber()), Qo_String(),
                                     Qo_String());
    }
    else if (version < FILE_VERSION)
        m_bOlderVersion = true;

    m_WorkspaceName = pReader->ReadString("WorkspaceName");
    // The configuration active at this point receives the sets and, for versions below 33, the
    // export options that used to be plain settings.
    ExportConfiguration& config = GetActiveExportConfiguration();
    m_ActiveImageSet = pReader->ReadString("ActiveImageSet");
    config.SetImageSet(m_ActiveImageSet);
    m_ActiveTextLanguageSet = pReader->ReadString("ActiveTextLanguageSet");
    config.SetLanguageSet(m_ActiveTextLanguageSet);
    // The reference language and the two text fonts are kept in the settings only; they are not
    // passed to the configuration.
    m_ActiveTextRefLanguageSet = pReader->ReadString("ActiveTextRefLanguageSet");
    m_ActiveTextFontSet = pReader->ReadString("ActiveTextFontSet");
    m_ActiveTextRefFontSet = pReader->ReadString("ActiveTextRefFontSet");
    m_ActiveFontSet = pReader->ReadString("ActiveFontSet");
    config.SetFontSet(m_ActiveFontSet);
    m_ActiveSoundSet = pReader->ReadString("ActiveSoundSet");
    config.SetSoundSet(m_ActiveSoundSet);
    m_ActiveGenResSet = pReader->ReadString("ActiveGenResSet");
    config.SetGeneralResourceSet(m_ActiveGenResSet);
    m_ActivePropertySet = pReader->ReadString("ActivePropertySet");
    config.SetPropertySet(m_ActivePropertySet);
    // The workspace takes the active dialog from the active configuration;
    // the file's is kept for the save.
    const Qo_String fileValues[HELD_VALUE_COUNT] = {
        m_ActiveImageSet,  m_ActiveTextLanguageSet, m_ActiveTextRefLanguageSet, m_ActiveTextFontSet,
        m_ActiveTextRefFontSet, m_ActiveFontSet,    m_ActiveSoundSet,           m_ActiveGenResSet,
        m_ActivePropertySet, pReader->ReadString("ActiveDialog")};
    // The tenth entry comes straight from the reader, so m_ActiveDialog is left as it was. The
    // order is that of HELD_KEYS, by which WriteSettingsBlock puts unchanged values back.
    std::copy(std::begin(fileValues), std::end(fileValues), std::begin(m_FileValues));
    m_ExportPath = pReader->ReadString("ExportPath");
    m_ImportPath = pReader->ReadString("ImportPath");
    HandOnControlsPack(pReader->ReadString("ControlsPackFolderName"));
    m_LanguageSeparator = pReader->ReadString("LanguageSeparator");
    m_bOverwriteLanguages = pReader->ReadBool("OverwriteLanguages");
    if (version < 33)
        ReadOlderExportOptions(version);
    m_bDetectCorruptedDialogs = pReader->ReadBool("DetectCorruptedDialogs");
    if (version < 25)
    {
        // Read in scratch mode too, to get past the key; only live settings pass it to the user
        // settings.
        const bool bGrid = pReader->ReadBool("GridEnabled");
        if (m_bHandOn)
            if (ModelUserSettings* pUser = ModelUserSettings::GetInstance())
                pUser->SetShowGrid(bGrid);
    }
    // Two separate statements fix the order of the reads, which function arguments would not. The
    // values stay signed until checked: -5 cast directly to 32 unsigned bits would be 4294967291
    // and pass the test in ApplyGridSize.
    const Qo_Int32 iGridX = pReader->ReadInt("GridXSize");
    const Qo_Int32 iGridY = pReader->ReadInt("GridYSize");
    // Negative sizes read as ignored ones, like 0 and 1.
    ApplyGridSize(iGridX > 0 ? static_cast<Qo_UInt32>(iGridX) : 0, iGridY > 0 ? static_cast<Qo_UInt32>(iGridY) : 0);
    if (version < 33)
    {
        config.SetScreenWidth(pReader->ReadInt("ScreenWidthSize"));
        config.SetScreenHeight(pReader->ReadInt("ScreenHeightSize"));
    }
    m_bCopyIdenticalFiles = pReader->ReadBool("CopyIdenticalFiles");
    // These two keys lasted one version longer than the other export options. In version 33 their
    // values are dropped when ReadEmbeddedConfigurations clears the map, but they still have to be
    // read past.
    if (version >= 21 && version <= 33)
    {
        config.SetFileEndianess(pReader->ReadInt("FileEndianess"));
        config.SetFileAlignment(pReader->ReadInt("FileAlignment"));
    }
    if (version < 33)
    {
        config.SetPreProcessingEnabled(pReader->ReadBool("PreProcessingEnabled"));
        config.SetPostProcessingEnabled(pReader->ReadBool("PostProcessingEnabled"));
        config.SetFlashingScriptEnabled(pReader->ReadBool("FlashingScriptEnabled"));
        config.SetPreProcessingScriptPath(pReader->ReadString("PreProcessingScriptPath"));
        config.SetPostProcessingScriptPath(pReader->ReadString("PostProcessingScriptPath"));
        config.SetFlashingScriptPath(pReader->ReadString("FlashingScriptPath"));
    }
    // Read only to step over the key in versions 22 to 26.
    if (version >= 22 && version <= 26)
        pReader->ReadBool("ConvertForRuneSetZBM");
    if (version >= 23)
        m_bReplaceDuplicates = pReader->ReadBool("ReplaceDuplicates");
    if (version >= 24)
    {
        pReader->DeleteCommentTag("RecentColors");
        // Read whole before they replace the queue.
        std::deque<Qo_UInt32> colors;
        // The count is fixed, and a throw on the way leaves the present colours untouched.
        for (unsigned i = 0; i < RECENT_COLOR_COUNT; ++i)
            colors.push_back(pReader->ReadHex("Color"));
        m_RecentColors = std::move(colors);
        pReader->DeleteCommentTag("/RecentColors");
    }
    // For version 33 this clears the configuration map, so config must not be used after the call.
    if (version >= 26)
        ReadLaterKeys(version);
    pReader->DeleteCommentTag("/Settings");
}

void WorkspaceSettings::ReadOlderExportOptions(Qo_Int32 /*version*/)
{
    // Files before the export configurations kept these here.
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    ExportConfiguration& config = GetActiveExportConfiguration();
    config.SetExportHeader(pReader->ReadBool("ExportHeader"));
    // The two simulation values are read past and dropped, as nothing here takes them.
    pReader->ReadBool("ExportHeaderSimulation");
    config.SetExportFile(pReader->ReadBool("ExportFile"));
    pReader->ReadBool("ExportFileSimulation");
    config.SetStreamingMode(pReader->ReadInt("DefaultExportStreamingMode"));
    config.SetResourcePathPrefix(pReader->ReadString("ExportResourcePathPrefix"));
    config.SetBackgroundColor(pReader->ReadString("ExportBackgroundColor"));
    config.SetBackgroundEnabled(pReader->ReadBool("ExportBackgroundEnabled"));
    // One old switch becomes four settings: true gives mode 1 for images, fonts, sounds and
    // general resources, false gives 0.
    const Qo_Int32 iMode = pReader->ReadBool("StandardResourcesEnabled") ? 1 : 0;
    config.SetExportVeltraImages(iMode);
    config.SetExportVeltraFonts(iMode);
    config.SetExportVeltraSounds(iMode);
    config.SetExportVeltraGeneralResources(iMode);
}

// Continues the block for version 26 and later. Several keys exist only within a range of
// versions, so each test stands where its key stands in the stream.
void WorkspaceSettings::ReadLaterKeys(Qo_Int32 version)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    if (version < 33)
        GetActiveExportConfiguration().SetDefaultImageExportFormat(pReader->ReadInt("DefaultImageExportFormat"));
    if (version >= 29 && version <= 32)
        GetActiveExportConfiguration().SetDefaultFontExportFormat(pReader->ReadInt("DefaultFontExportFormat"));
    if (version >= 28)
        m_bShowExportStatistics = pReader->ReadBool("ShowExportStatistics");
    if (version >= 30)
    {
        m_iReadIDGenerationMode = pReader->ReadInt("IDGenerationMode");
        m_bReadIDGeneration = true;
        // Version 30 has no rule, so the mode goes out alone. From 31 on it waits for the rule
        // below and both are passed on in one call.
        if (version < 31)
            HandOnIDGeneration();
    }
    if (version >= 31)
    {
        m_ReadIDGenerationRule = pReader->ReadString("IDGenerationRule");
        m_bReadIDGenerationRule = true;
        HandOnIDGeneration();
    }
    if (version >= 32)
    {
        m_SimulatorSourcePath = pReader->ReadString("SimulatorSourcePath");
        m_bUseCustomizedSimulator = pReader->ReadBool("UseCustomizedSimulator");
        m_CustomizedSimulator = pReader->ReadString("CustomizedSimulator");
        // Versions 32 to 35 lack this key; the parameters are then emptied so that no earlier
        // value remains.
        m_SimulatorParameters = version >= 36 ? pReader->ReadString("SimulatorParameters") : Qo_String();
    }
    if (version >= 35)
    {
        m_BackgroundImage = pReader->ReadString("BackgroundImage");
        HandOnBackgroundImage();
    }
    // Only version 33 holds the configurations inside the settings block. Later versions keep just
    // the active name here.
    if (version == 33)
        ReadEmbeddedConfigurations();
    if (version >= 34)
        SetActiveExportConfigurationName(pReader->ReadString("ActiveExportConfigurationName"));
    // Up to version 32 there were no configuration blocks, so the one filled from the plain
    // settings is synchronized as AddExportConfiguration does for a new one.
    if (version <= 32)
        GetActiveExportConfiguration().SynchronizeSets(true, Qo_String(), Qo_String());
}

void WorkspaceSettings::ReadEmbeddedConfigurations()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("ExportConfigurations");
    // In this version the name precedes the blocks. On live settings the switch may create an
    // entry for it, which the clearing in ReadConfigurationBlocks removes again; the name itself
    // stays.
    SetActiveExportConfigurationName(pReader->ReadString("ActiveExportConfigurationName"));
    const Qo_Int32 count = pReader->ReadInt("ExportConfigurationsCount");
    // The embedded list has no version number of its own, so its blocks are read as version 1.
    ReadConfigurationBlocks(count, 1);
    pReader->DeleteCommentTag("/ExportConfigurations");
}

// --- the snapshot ----------------------------------------------------------------

void WorkspaceSettings::SetAttribute(const Qo_String& tag, const Qo_String& value, int type)
{
    // Records keep the order of the calls, which matters because reading asks for the keys in the
    // order they were written.
    m_Attributes.push_back(AttributeRecord{tag, value, type, -1});
}

void WorkspaceSettings::WriteAttributes()
{
    // Records of an earlier snapshot must not stand in front of the new ones.
    m_Attributes.clear();
    // Made before WriteSettingsBlock, which is given no writer and fetches its own through
    // CGUIStreamWriter::GetInstance.
    EditorStreamWriter writer(this);
    WriteSettingsBlock();
    // The configurations follow the settings directly, without the comment tags and version of the
    // list file; ReadAttributes must expect the same layout.
    writer.WriteUInt(static_cast<Qo_UInt32>(m_ExportConfigurations.size()), "Count");
    for (const auto& entry : m_ExportConfigurations)
    {
        writer.WriteString(entry.first, "ExportConfigurationName");
        entry.second->Write();
    }
}

void WorkspaceSettings::ReadAttributes(const AttributeVector& records)
{
    // Read into settings of their own first: a snapshot that breaks off
    // must not leave the project half restored.
    WorkspaceSettings read(m_pWorkspace, ScratchTag_t{});
    try
    {
        // Declared before the reader that points to it, so it is destroyed after the reader.
        AttributeProvider provider(records);
        EditorStreamReader reader(&provider);
        read.ReadSettingsBlock();
        const Qo_UInt32 uiCount = reader.ReadUInt("Count");
        // The scratch object already has a default configuration, which the settings block has
        // filled. It must go, or it would join the restored ones.
        read.m_ExportConfigurations.clear();
        // Each block is read before the next name: a count beyond the
        // records ends in the reader's refusal.
        for (Qo_UInt32 i = 0; i < uiCount; ++i)
        {
            const Qo_String name = reader.ReadString("ExportConfigurationName");
            auto pConfiguration = std::make_unique<ExportConfiguration>();
            // No version is stored with the snapshot's blocks: WriteAttributes and this method
            // share RECORD_VERSION.
            pConfiguration->Read(ExportConfiguration::RECORD_VERSION);
            read.m_ExportConfigurations[name] = std::move(pConfiguration);
        }
    }
    catch (...)
    {
        SettingsLog("ERROR: ", Qo_String("WorkspaceSettings::ReadAttributes: failed to restore settings.\n"));
        // TakeOver has not run, so the settings and the managers are as before the call; the log
        // entry is the only sign of the failure.
        return;
    }
    TakeOver(read);
}

// Copies the plain values first, moves the configurations, and only then calls what acts on
// managers and dialogs. Members the stream does not carry, such as m_bCopySimulator, keep their
// values, and so do m_FileValues and m_OpenedValues. A setting newly added to the stream has to be
// copied here too.
void WorkspaceSettings::TakeOver(WorkspaceSettings& read)
{
    // The snapshot holds no configuration only when it was made so; the
    // settings always keep one.
    if (read.m_ExportConfigurations.empty())
        read.m_ExportConfigurations[read.m_ActiveExportConfigurationName] = std::make_unique<ExportConfiguration>();
    m_WorkspaceName = read.m_WorkspaceName;
    m_ActiveImageSet = read.m_ActiveImageSet;
    m_ActiveTextLanguageSet = read.m_ActiveTextLanguageSet;
    m_ActiveTextRefLanguageSet = read.m_ActiveTextRefLanguageSet;
    m_ActiveTextFontSet = read.m_ActiveTextFontSet;
    m_ActiveTextRefFontSet = read.m_ActiveTextRefFontSet;
    m_ActiveFontSet = read.m_ActiveFontSet;
    m_ActiveSoundSet = read.m_ActiveSoundSet;
    m_ActiveGenResSet = read.m_ActiveGenResSet;
    m_ActivePropertySet = read.m_ActivePropertySet;
    m_ExportPath = read.m_ExportPath;
    m_ImportPath = read.m_ImportPath;
    m_LanguageSeparator = read.m_LanguageSeparator;
    m_bOverwriteLanguages = read.m_bOverwriteLanguages;
    m_bDetectCorruptedDialogs = read.m_bDetectCorruptedDialogs;
    // Goes through the setter so that the view is repainted if the size differs.
    SetGridSize(read.m_uiGridXSize, read.m_uiGridYSize);
    m_bCopyIdenticalFiles = read.m_bCopyIdenticalFiles;
    m_bReplaceDuplicates = read.m_bReplaceDuplicates;
    m_RecentColors = read.m_RecentColors;
    m_bShowExportStatistics = read.m_bShowExportStatistics;
    m_SimulatorSourcePath = read.m_SimulatorSourcePath;
    m_bUseCustomizedSimulator = read.m_bUseCustomizedSimulator;
    m_CustomizedSimulator = read.m_CustomizedSimulator;
    m_SimulatorParameters = read.m_SimulatorParameters;
    // Only ever raised: restoring a snapshot in the current version does not erase that the
    // project was read from an older file.
    if (read.m_bOlderVersion)
        m_bOlderVersion = true;
    // The previous configurations are destroyed here, so references to them from before the
    // restore no longer hold.
    m_ExportConfigurations = std::move(read.m_ExportConfigurations);

    // Then what reading hands on, in the order of the file.
    HandOnControlsPack(read.m_ReadControlsPack);
    // The flags come along with the values, so HandOnIDGeneration applies just what the snapshot
    // contained.
    m_bReadIDGeneration = read.m_bReadIDGeneration;
    m_iReadIDGenerationMode = read.m_iReadIDGenerationMode;
    m_bReadIDGenerationRule = read.m_bReadIDGenerationRule;
    m_ReadIDGenerationRule = read.m_ReadIDGenerationRule;
    HandOnIDGeneration();
    SetBackgroundImage(read.m_BackgroundImage);
    // Comes after the move of the map: the switch looks the name up there, and in the old map it
    // might find a stale configuration or create an empty one.
    SetActiveExportConfigurationName(read.m_ActiveExportConfigurationName);
}

} // namespace qev
