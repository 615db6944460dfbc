// The workspace's resource files and the count of the resources the dialogs
// use: the members of Workspace declared in the block "resource files and
// usage counts" of Workspace.h.

#include "Workspace.h"

#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "ChangeStateManager.h"
#include "CommonHelpers.h"
#include "FileException.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "MemFile.h"
#include "MessageBoxCmd.h"
#include "ObjectIDManager.h"
#include "ProgressReport.h"
#include "PropertyIDManager.h"
#include "QEVDialogManager.h"
#include "QEVFixedNames.h"
#include "RefCountStreamReaderXML.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "WorkspaceNotInitializedException.h"
#include "WorkspaceStreamReaderXML.h"

#include <exception>
#include <iterator>
#include <vector>

namespace qev
{

namespace workspace_resources
{
// Texts of the editor's language file.
constexpr int TEXT_RESET_FORMATS_TITLE = 602;
constexpr int TEXT_RESET_FORMATS_MESSAGE = 603;
constexpr int TEXT_COUNT_TITLE = 862;
constexpr int TEXT_COUNT_TEXT = 863;
const char* const COLLECT_STEP_TEXT = "Collect Resources from Dialogs";

// The managers whose counters a usage count sets back to 0.
constexpr IDManagerKind_t COUNTED_KINDS[] = {KIND_OBJECT, KIND_IMAGE, KIND_FONT,    KIND_SOUND,
                                             KIND_GENERAL_RESOURCE, KIND_TEXT, KIND_PROPERTY};

// The resource ID files that a reload reads, with their root tags.
struct ResourceIDFile_t
{
    // fileKind finds the file in memory and managerKind the manager that reads its IDs, so both
    // must name the same sort of resource in a row.
    int fileKind;
    IDManagerKind_t managerKind;
    const char* rootTag;
};
// Both passes of ReloadResourceIDFiles go over this table, so a new row is read from disk and
// handed to its manager without further code.
constexpr ResourceIDFile_t RESOURCE_ID_FILES[] = {
    {WORKSPACE_IMAGE_PROPERTIES, KIND_IMAGE, "ImageProperties"},
    {WORKSPACE_FONT_PROPERTIES, KIND_FONT, "FontProperties"},
    {WORKSPACE_SOUND_PROPERTIES, KIND_SOUND, "SoundProperties"},
    {WORKSPACE_GENERAL_RESOURCE_PROPERTIES, KIND_GENERAL_RESOURCE, "GeneralResourceProperties"},
};

// The kind is used directly as an index, so it must be a valid position in WORKSPACE_FILE_NAMES.
Qo_String FolderName(int folderKind)
{
    return Qo_String(WORKSPACE_FILE_NAMES[folderKind]);
}

// The name of what ended a count, for its log line.
Qo_String DescribeCurrentException()
{
    // May only be called while an exception is being handled: the bare throw raises that one again
    // to sort it by type, and with none current it would end the program.
    try
    {
        throw;
    }
    catch (const CGUIException& exception)
    {
        return exception.GetDescription();
    }
    catch (const std::exception& exception)
    {
        return Qo_String(exception.what());
    }
    catch (...)
    {
        return Qo_String("an exception of unknown type");
    }
}

// Every record of every set of the manager whose own export format is not 0
// gets format 0, through the change operation, without a new registration
// of its file. The sets are visited in the manager's order and the active
// one is made active again; the number of records changed.
template <typename TManager, typename TRecord, typename TReset>
unsigned ResetExportFormats(TManager& manager, TReset resetRecord)
{
    // Changes go through the selected set, so each set is selected in turn and the active one is
    // noted beforehand. If the records of a set have the own formats 0, 2 and 5, two of them are
    // changed and add 2 to the result.
    const std::vector<Qo_String> setNames = manager.GetSetNames();
    const Qo_String activeSet = manager.GetActiveSetName();
    unsigned uiChanged = 0;
    for (const Qo_String& setName : setNames)
    {
        manager.SelectSet(setName);
        std::vector<Qo_String> names;
        for (const auto& record : manager.GetPropertyMap(setName))
            names.push_back(record.first);
        // The names were collected first because resetRecord changes the manager; doing that while
        // walking its map could upset the iteration.
        for (const Qo_String& name : names)
        {
            TRecord record;
            if (manager.HasName(name) && manager.GetProperties(name, record) && record.GetOwnExportFormat() != 0)
            {
                resetRecord(name, record);
                ++uiChanged;
            }
        }
    }
    manager.SelectSet(activeSet);
    return uiChanged;
}

// The number is appended to the text, and the box also appears for 0, so the user sees that the
// reset ran.
void ShowResetResult(unsigned uiChanged)
{
    MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(TEXT_RESET_FORMATS_TITLE),
                         MessageBoxCmd::Text(TEXT_RESET_FORMATS_MESSAGE) + Qo_String(uiChanged));
}
} // namespace workspace_resources

namespace wr = workspace_resources;

// Deleting needs the complete reader class, which is included here. Code that merely holds the
// pointer can do with a forward declaration.
void Workspace::CountingReaderDeleter::operator()(RefCountStreamReaderXML* pReader) const
{
    delete pReader;
}

// --- resource files ------------------------------------------------------------

namespace workspace_resources
{
// The steps the four add operations share: the copy into the kind's folder,
// then the change of a known name or the addition of a new one.
template <typename TManager, typename TAdd, typename TChange>
int AddFromFile(Workspace& workspace, TManager& manager, int folderKind, const Qo_String& name,
                const Qo_String& sourceFolder, const Qo_String& fileName, const bool& bOverwrite, TAdd add,
                TChange change)
{
    // Checked before the copy, so that without an open project no file is written.
    if (workspace.IsUninitialized())
        throw WorkspaceNotInitializedException();
    // A result of 0 tells the caller that no resource was added or changed; a refused or failed
    // copy ends here before the manager is touched.
    if (!workspace.CopyWorkspaceFile(sourceFolder, fileName, FolderName(folderKind), bOverwrite))
        return 0;
    Qo_String path;
    workspace.GetPath(path, folderKind, true);
    path += fileName;
    // A known name keeps its ID: if it has ID 17, a successful change returns 17, and what refers
    // to that ID now gets the new file. Only an unknown name goes on to add.
    if (manager.HasName(name))
        return change(path) ? manager.GetID(name, false) : 0;
    return add(path);
}
} // namespace workspace_resources

// The two lambdas capture the parameters by reference, which holds because AddFromFile calls them
// before it returns. ChangeImage gets true as its last argument, since the file behind the name
// may be a new one; ResetImageExportFormats passes false because it leaves the file alone.
int Workspace::AddImageFromFile(const Qo_String& name, const Qo_String& sourceFolder, const Qo_String& fileName,
                                bool bPermanent, bool bMarkedAsUsed, int iExportFormat, const bool& bOverwrite)
{
    ImageIDManager* pImages = GetImageIDM();
    return wr::AddFromFile(
        *this, *pImages, WORKSPACE_IMAGES_FOLDER, name, sourceFolder, fileName, bOverwrite,
        [&](const Qo_String& path) { return pImages->AddImage(name, path, bPermanent, bMarkedAsUsed, iExportFormat); },
        [&](const Qo_String& path)
        { return pImages->ChangeImage(name, path, bPermanent, bMarkedAsUsed, iExportFormat, true); });
}

// This method takes size before style, but AddFont and ChangeFont take style before size. Both are
// integers, so a swap would compile without an error.
int Workspace::AddFontFromFile(const Qo_String& name, const Qo_String& sourceFolder, const Qo_String& fileName,
                               unsigned uiSize, int iStyle, bool bPermanent, bool bMarkedAsUsed, int iExportFormat,
                               const bool& bOverwrite)
{
    FontIDManager* pFonts = GetFontIDM();
    return wr::AddFromFile(
        *this, *pFonts, WORKSPACE_FONTS_FOLDER, name, sourceFolder, fileName, bOverwrite,
        [&](const Qo_String& path)
        { return pFonts->AddFont(name, path, iStyle, uiSize, bPermanent, bMarkedAsUsed, iExportFormat); },
        [&](const Qo_String& path)
        { return pFonts->ChangeFont(name, path, iStyle, uiSize, bPermanent, bMarkedAsUsed, iExportFormat, true); });
}

// Sounds carry no export format, so unlike images and fonts they have none to pass on and no reset
// operation here.
int Workspace::AddSoundFromFile(const Qo_String& name, const Qo_String& sourceFolder, const Qo_String& fileName,
                                bool bPermanent, bool bMarkedAsUsed, const bool& bOverwrite)
{
    SoundIDManager* pSounds = GetSoundIDM();
    return wr::AddFromFile(
        *this, *pSounds, WORKSPACE_SOUNDS_FOLDER, name, sourceFolder, fileName, bOverwrite,
        [&](const Qo_String& path) { return pSounds->AddSound(name, path, bPermanent, bMarkedAsUsed); },
        [&](const Qo_String& path) { return pSounds->ChangeSound(name, path, bPermanent, bMarkedAsUsed); });
}

// Takes the same path as the sounds, with the folder for other resources as the target of the
// copy.
int Workspace::AddGeneralResourceFromFile(const Qo_String& name, const Qo_String& sourceFolder,
                                          const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed,
                                          const bool& bOverwrite)
{
    GeneralResourceIDManager* pResources = GetGenResIDM();
    return wr::AddFromFile(
        *this, *pResources, WORKSPACE_OTHER_RESOURCES_FOLDER, name, sourceFolder, fileName, bOverwrite,
        [&](const Qo_String& path) { return pResources->AddResource(name, path, bPermanent, bMarkedAsUsed); },
        [&](const Qo_String& path) { return pResources->ChangeResource(name, path, bPermanent, bMarkedAsUsed); });
}

// There are three ways out. True comes with outPath set; false means that a different file of that
// name is already there and bOverwrite is not set, and leaves outPath untouched; a failed copy is
// logged and thrown as FileException.
bool Workspace::TryImportWorkspaceResourceFile(const Qo_String& filePath, const Qo_String& subFolder,
                                               Qo_String& outPath, const bool& bOverwrite)
{
    const Qo_String platformPath = FileSysWrap()->MakePlatformPath(filePath);
    const Qo_String fileName = FileSysWrap()->GetFileName(platformPath);
    Qo_String folder = FileSysWrap()->GetDirectoryPart(platformPath);
    // A bare file name has no directory part and is taken to lie in the current directory.
    if (folder.IsEmpty())
        folder = FileSysWrap()->GetCurrentPath();
    const Qo_String separator = FileSysWrap()->GetPathSeparator();
    // The two parts are joined without a separator, so m_ProjectFolder has to end with one.
    const Qo_String targetFolder = m_ProjectFolder + subFolder;
    const Qo_String targetPath = targetFolder + separator + fileName;

    // A path is inside the project only by its components, never because
    // the folder's name appears somewhere in its text: the project must not
    // keep a path that leads out of its folder.
    if (HasProjectFolder() && CommonHelpers::IsInsideFolder(folder, targetFolder))
    {
        outPath = filePath;
        return true;
    }
    if (CommonHelpers::PathExists(targetFolder + separator, fileName))
    {
        // A file with the same content counts as imported already. The project's copy is used
        // without copying, whatever bOverwrite says.
        if (CommonHelpers::GetFileMD5(platformPath) == CommonHelpers::GetFileMD5(targetPath))
        {
            outPath = targetPath;
            return true;
        }
        if (!bOverwrite)
            return false;
    }
    if (!CopyWorkspaceFile(folder, fileName, subFolder, bOverwrite))
    {
        LogError("Workspace::TryImportWorkspaceResourceFile: '" + filePath + "' failed to copy to workspace.\n");
        throw FileException(filePath, Qo_String("Error copying file to workspace."));
    }
    outPath = targetPath;
    return true;
}

void Workspace::ReloadResourceIDFiles()
{
    // All files are read from disk before the first manager parses one, so no manager works on new
    // contents while another file is still the old one. Files that the project does not have are
    // skipped in both passes.
    for (const wr::ResourceIDFile_t& file : wr::RESOURCE_ID_FILES)
        if (MemFile* pFile = GetMemFile(file.fileKind))
            pFile->ReadFromDisk(pFile->GetName());
    {
        // The reader is not used by name: it only has to exist while ReadIDs runs. The inner block
        // ends its life before the observers are told.
        WorkspaceStreamReaderXML reader;
        const Qo_String header(WORKSPACE_FILE_NAMES[WORKSPACE_XML_COMMENT]);
        for (const wr::ResourceIDFile_t& file : wr::RESOURCE_ID_FILES)
            if (MemFile* pFile = GetMemFile(file.fileKind))
                GetIDManager(file.managerKind)->ReadIDs(pFile, Qo_String(file.rootTag), header);
    }
    NotifyProjectStateObservers();
}

void Workspace::ResetFontExportFormats(const bool& bShowResult)
{
    FontIDManager* pFonts = GetFontIDM();
    // Each record is written back with its own values and only the export format replaced by 0.
    // The last argument false leaves the font file's registration as it is.
    const unsigned uiChanged = wr::ResetExportFormats<FontIDManager, FontResourceProperties>(
        *pFonts,
        [pFonts](const Qo_String& name, const FontResourceProperties& record)
        {
            pFonts->ChangeFont(name, record.GetFileName(), record.GetStyle(), record.GetSize(), record.IsPermanent(),
                               record.IsMarkedAsUsed(), 0, false);
        });
    if (bShowResult)
        wr::ShowResetResult(uiChanged);
}

void Workspace::ResetImageExportFormats(const bool& bShowResult)
{
    ImageIDManager* pImages = GetImageIDM();
    const unsigned uiChanged = wr::ResetExportFormats<ImageIDManager, ImageResourceProperties>(
        *pImages,
        [pImages](const Qo_String& name, const ImageResourceProperties& record)
        {
            // The file name is the one the record already has, so only the format changes and the
            // final false spares a new registration.
            pImages->ChangeImage(name, record.GetFileName(), record.IsPermanent(), record.IsMarkedAsUsed(), 0,
                                 false);
        });
    if (bShowResult)
        wr::ShowResetResult(uiChanged);
}

// --- usage counts ----------------------------------------------------------------

void Workspace::PrepareResourceUsageCount()
{
    // The count reads the dialogs and ID files from memory, so unsaved
    // changes must be written there first.
    if (GetStateManager()->IsModified())
        WriteToMemFiles();
    // Counters left from an earlier count would otherwise be added to. This comes after the write
    // to memory, so that it is the last step before the dialogs are read.
    for (IDManagerKind_t kind : wr::COUNTED_KINDS)
        GetIDManager(kind)->ResetReferenceCounts();
}

// Does the whole count in one call, while BeginResourceUsageCount, CollectResourcesFromDialogs and
// EndResourceUsageCount spread it over many. After false the managers hold only what was counted
// up to the failure.
bool Workspace::CountResourceUsage(const bool& bShowProgress)
{
    PrepareResourceUsageCount();
    ProgressReport* pProgress = bShowProgress ? FindProgressDialog() : nullptr;
    if (pProgress != nullptr)
        pProgress->Show(MessageBoxCmd::Text(wr::TEXT_COUNT_TITLE), MessageBoxCmd::Text(wr::TEXT_COUNT_TITLE),
                        MessageBoxCmd::Text(wr::TEXT_COUNT_TEXT), GetDialogManager()->GetNumberOfDialogs(), false);
    bool bComplete = true;
    try
    {
        // Needed only for its lifetime, during which the dialogs are read. An exception destroys
        // it before the handler below runs.
        RefCountStreamReaderXML reader;
        GetDialogManager()->ReadAllDialogs();
    }
    catch (...)
    {
        LogError("Workspace::CountResourceUsage: The count ended early: " + wr::DescribeCurrentException() +
                 ".\n");
        bComplete = false;
    }
    // Reached after success and failure alike, because the handler lets no exception from the
    // reading out; the progress box does not stay open after a failed count.
    if (pProgress != nullptr)
        pProgress->Hide();
    return bComplete;
}

// Starts a count that the caller drives: CollectResourcesFromDialogs is then called once per step,
// and EndResourceUsageCount closes it. The reader stays in a member because it must live across
// those calls.
void Workspace::BeginResourceUsageCount(const bool& bExportOnly, bool bKeepDialogs, bool bFromOpen)
{
    PrepareResourceUsageCount();
    // A count begun again replaces the one under way; the old reader goes
    // first, so that the one before both is current again in between.
    m_pCountingReader.reset();
    // A single reset with the new reader would construct it while the old one still lives, and
    // destroy the old one afterwards; hence the separate reset before it.
    m_pCountingReader.reset(new RefCountStreamReaderXML());
    GetDialogManager()->BeginReadPass(bExportOnly, bKeepDialogs, bFromOpen);
    if (ProgressReport* pProgress = FindProgressDialog())
        pProgress->Show(MessageBoxCmd::Text(wr::TEXT_COUNT_TITLE), MessageBoxCmd::Text(wr::TEXT_COUNT_TITLE),
                        MessageBoxCmd::Text(wr::TEXT_COUNT_TEXT), GetDialogManager()->GetNumberOfDialogs(), false);
}

// Handles one step per call and passes on the dialog manager's answer. False also comes back when
// no count was begun, so a loop over this method ends at once in that case.
bool Workspace::CollectResourcesFromDialogs()
{
    // Without a count begun there is no reader to count with.
    if (m_pCountingReader == nullptr)
        return false;
    if (ProgressReport* pProgress = FindProgressDialog())
    {
        pProgress->Step();
        pProgress->SetStepText(Qo_String(wr::COLLECT_STEP_TEXT));
    }
    return GetDialogManager()->ReadNextDialog();
}

// Only the reader and the progress box go; the counts stay in the managers, where
// GetResourceUsageCount finds them. Without a count begun, the reset does nothing.
void Workspace::EndResourceUsageCount()
{
    m_pCountingReader.reset();
    if (ProgressReport* pProgress = FindProgressDialog())
        pProgress->Hide();
}

Qo_Int32 Workspace::GetResourceUsageCount(const Qo_Int32& kind, const Qo_UInt32& id) const
{
    // The order of this table defines the kind numbers callers pass: 0 is images, 3 is texts, 5 is
    // general resources. Moving an entry would change what existing callers ask for.
    static constexpr IDManagerKind_t MANAGERS_BY_KIND[] = {KIND_IMAGE, KIND_FONT,     KIND_SOUND,
                                                           KIND_TEXT,  KIND_PROPERTY, KIND_GENERAL_RESOURCE};
    // Kinds outside 0 to 5, such as -1 or 6, yield 0 and so look like a resource that is not used.
    // The size is cast to the signed type so that both comparisons are signed.
    if (kind < 0 || kind >= static_cast<Qo_Int32>(std::size(MANAGERS_BY_KIND)))
        return 0;
    return GetIDManager(MANAGERS_BY_KIND[kind])->GetReferenceCount(static_cast<int>(id));
}

} // namespace qev
