#ifndef RESOURCEEXPORTER_H
#define RESOURCEEXPORTER_H

#include "NSmartPtrCGUIRefCntPtr.h"
#include "Qo_String.h"
#include "Qo_Types.h"
#include "ResourceCopier.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CGUIResourceCompiler;
class CGUIStreamWriter;

namespace qev
{
class ExportStatistics;
class ExportConfiguration;
class FileResourceProperties;
class IDManager;
class ProgressReport;
class Workspace;
} // namespace qev

// Turns the open project into the files the player runs, with the active
// export configuration, into one export directory. It is a step machine:
// Export performs one step per call and returns whether more follow, so that
// the export command can keep the editor alive and show progress between the
// steps, while the command-line export calls it in a loop and logs every
// status text. The configuration and the project settings are read when the
// exporter is made, so an exporter serves one export and is deleted after it.
// GUI thread only.
class ResourceExporter
{
public:
    // The steps that Export performs; every step at or above FAILURE_STEP
    // ends the export with the failure box.
    static constexpr Qo_Int32 FINAL_STEP = 18;
    static constexpr Qo_Int32 FAILURE_STEP = 19;

    // The warning of an export larger than the target's ROM is composed from
    // fragments: {1} the exported bytes, {2} the ROM size.
    static constexpr Qo_Int32 MEMORY_WARNING_TEXT = 458;
    static constexpr unsigned MEMORY_WARNING_FRAGMENTS = 2;

    // The categories of the statistics dialog's rows.
    enum FileCategory_t
    {
        CATEGORY_DIALOG = 0,
        CATEGORY_LIST = 1,
        CATEGORY_IMAGE = 2,
        CATEGORY_FONT = 3,
        CATEGORY_SOUND = 4,
        CATEGORY_GENERAL_RESOURCE = 5,
        CATEGORY_LANGUAGE = 6
    };

    ResourceExporter();
    ResourceExporter(const ResourceExporter&) = delete;
    ResourceExporter& operator=(const ResourceExporter&) = delete;
    ~ResourceExporter();

    // Starts an export into the directory: step 0, status text 437, the
    // statistics reset. Returns the number of progress steps the export
    // takes.
    Qo_Int32 Init(const Qo_String& exportDirectory, Qo_String& status);
    // Performs the current step; true while more steps follow, with the next
    // status text in status (or status as it was where a step keeps it).
    // False at once, doing nothing, without the progress window, before
    // Init, after Finish or while the progress window is cancelled.
    bool Export(Qo_String& status);
    // Ends an export that stops early: the final step runs (unless the
    // progress window is cancelled) and the exporter is no longer initialised.
    void Finish();
    // The whole export without the export command, every status logged; true
    // only when the final step was reached.
    bool CommandLineExport(const Qo_String& exportDirectory);
    // The log lines of an export, the same whichever way it runs: the status
    // of the step about to run, and the outcome.
    static void LogStep(const Qo_String& status);
    static void LogOutcome(const Qo_String& projectName, const Qo_String& exportDirectory, bool bExported);

    // A new export stream writer for the configuration's streaming mode (0
    // XML, 1 binary with the configuration's byte order and alignment); it is
    // the current writer while the holder lives. Empty for any other mode.
    NSmartPtr::CGUIRefCntPtr<CGUIStreamWriter> CreateStreamWriter(const Qo_String& name) const;

    // Enters a file (relative to the export directory) in the written-file
    // list, which the resource compiler packs; a name entered for the first
    // time is also reported to the statistics dialog with its size.
    void AddWrittenFile(const Qo_String& name, FileCategory_t category);
    const std::vector<Qo_String>& GetWrittenFiles() const { return m_WrittenFiles; }
    // From step 2 on an absolute path with a trailing separator.
    const Qo_String& GetExportDirectory() const { return m_ExportDirectory; }
    Qo_Int32 GetStep() const { return m_iStep; }
    // Between Init and Finish (or the end of the export).
    bool IsInitialized() const { return m_bInitialized; }
    // Whether the final step ran: the export succeeded.
    bool HasFinished() const { return m_bFinalStepReached; }
    // The dialogs the export meant to write and could not (in the order it
    // met them): each is skipped and the export goes on, but it fails at its
    // end. The start dialog is among them when it was not written.
    const std::vector<Qo_String>& GetFailedDialogs() const { return m_FailedDialogs; }
    // ".xml" or ".bin" by the configuration's streaming mode.
    Qo_String GetStreamSuffix() const;
    qev::ExportConfiguration& GetConfiguration() const;
    // The editor's progress window, which the export's steps and copiers
    // need; null without it.
    static qev::ProgressReport* FindProgressDialog();

    // The file names (without folder) under which standard resources of the
    // framework went out in this export, by their IDs; filled by the
    // standard-resource steps, read by the list writers.
    std::map<Qo_Int32, Qo_String>& GetStandardImageFiles() { return m_StandardImageFiles; }
    std::map<Qo_Int32, Qo_String>& GetStandardFontFiles() { return m_StandardFontFiles; }
    std::map<Qo_Int32, Qo_String>& GetStandardSoundFiles() { return m_StandardSoundFiles; }
    std::map<Qo_Int32, Qo_String>& GetStandardGeneralResourceFiles() { return m_StandardGeneralResourceFiles; }
    // The copier of kind 0 (images), 1 (fonts), 2 (sounds) or 5 (general
    // resources); any other kind is the general-resource copier's.
    ResourceCopier& GetCopier(Qo_Int32 iKind);

private:
    // One step; may throw, like the writers it calls.
    void RunStep(Qo_String& status);
    void RunFinalStep();
    void RunFailureStep();
    // The converters' scratch folder of an export that stopped before its
    // end goes with the exporter.
    static void RemoveScratchFolder() noexcept;
    // A dialog the export meant to write was not written, the project's
    // dialog list could not be read, or a used resource's file could not be
    // read or copied.
    bool IsIncomplete() const;
    // The words of what was left out, the log's own or the editor's texts
    // for the failure box.
    struct MissingWords_t
    {
        Qo_String listUnreadable;
        Qo_String dialogsNotExported;
        Qo_String resourcesNotExported;
        // The log names each resource's kind ("image 'IMG_LOGO'"); the box
        // only the ID.
        bool bKinds;
    };
    // The sentences that say what was left out and name it.
    Qo_String MissingText(const MissingWords_t& words) const;
    // The resources the copiers left out, in the order of the copy, each
    // ID quoted and, when asked, after its kind.
    std::vector<Qo_String> LeftOutResources(bool bWithKind) const;
    // After the dialogs: the start dialog counts among the failed ones when
    // its file was not written; an unreadable dialog list is noted.
    void NoteMissingDialogs();
    // "next n, text t".
    void Next(Qo_Int32 iStep, Qo_String& status, int iTextID);
    static Qo_String Text(int iTextID);

    // Step 2: the export directory, made absolute; false when it is missing.
    bool OpenExportDirectory();
    // Step 3.
    void CopySimulator();
    // Step 5: one dialog per call; true while dialogs remain.
    bool WriteDialogs(Qo_String& status);
    bool IsDialogExported(const Qo_String& name) const;
    // Whether a dialog of the open project was read with faults.
    static bool HasDialogWithSkippedData();
    // Drops the dialogs that the count kept for the dialog step.
    static void DropReadPassDialogs() noexcept;
    // Puts off the flush of the files written under the folder; false when
    // it cannot be.
    // With bWriteBehind its files start on their way to the disk as they are
    // written (for files that are kept).
    static bool DeferFlush(const Qo_String& folder, std::string& deferred, bool bWriteBehind = false);
    // Ends the deferral; with bFlush everything written there is on the
    // disk when it returns true.
    static bool EndDeferredFlush(std::string& deferred, bool bFlush);
    void WriteLanguageFiles();
    void WriteHeaders();
    void WriteResourceFiles();
    void WritePlayerConfiguration();
    // Step 8's own work before the sound copier.
    void PrepareStandardSounds();
    // Steps 7 to 10: the kind's standard files unless the configuration's
    // mode for them is 0, then the project's files of the kind.
    void CopyKind(Qo_Int32 iStandardMode, void (ResourceExporter::*pStandardStep)(), ResourceCopier& copier,
                  const char* pKindFolder);
    // Mode 0 the header pass, 1 the resource file; true when the mode has
    // finished. A failure of the compiler is logged, the compiler deleted and
    // the step becomes the failure step.
    bool RunResourceCompiler(int iMode);
    void RunScript(const Qo_String& scriptPath);

    // --- the standard resources (the framework's own files) ------------------
    void CopyImages();
    void ExportVeltraFonts();
    void ExportVeltraGeneralResources();

    // --- the resource lists and language files (ResourceExporterLists.cpp) ---
    // The tags, numbers and file-name prefix of one kind of list.
    struct ListFormat_t;
    // The list format of a kind of the export's set lists (0, 1, 2, 4, 5), or
    // of the data-pool file.
    static const ListFormat_t& ListFormatOf(Qo_Int32 iKind);
    static const ListFormat_t& DataPoolListFormat();
    // A set name becomes a file name: it must be one path component, else
    // it is logged and false, and the set's file is not written.
    static bool CheckFileName(const Qo_String& name);
    // One list file (prefix + set name + suffix, or the file name as it is
    // for an empty prefix): the root tag, the file header, the first ID, the
    // count, what writeEntries writes through the current writer and the
    // closing tag; then the file enters the written-file list.
    void WriteList(const ListFormat_t& format, const Qo_String& fileName, Qo_Int32 iFirstID, Qo_UInt32 uiCount,
                   const std::function<void()>& writeEntries);
    // One entry of a file list; a non-empty path enters the written-file
    // list with the kind's category. Fonts add their size and style.
    void WriteFileEntry(const ListFormat_t& format, const Qo_String& path, bool bPermanent, const Qo_String& comment,
                        Qo_Int32 iFontSize, Qo_Int32 iFontStyle);
    // One list per exported set of the kind whose set name is a file name;
    // standard entries unless bStandardEntries is false, then the project
    // entries of the set.
    void WriteSetLists(const ListFormat_t& format, const qev::IDManager& manager, bool bStandardEntries,
                       void (ResourceExporter::*pStandardEntries)(),
                       void (ResourceExporter::*pProjectEntries)(const Qo_String&));
    // The project entries of a file kind in one set: the path the copier
    // recorded for each ID in the set (empty when it was not copied) and the
    // set's record, which findRecord gives (null when the set has none).
    void WriteFileEntries(const ListFormat_t& format, const qev::IDManager& manager, const Qo_String& setName,
                          const ResourceCopier& copier,
                          const std::function<const qev::FileResourceProperties*(const Qo_String&)>& findRecord);
    // The standard entries: the format's first ID up to 0, each with the
    // file the standard-resource step exported for it, if any.
    void WriteStandardEntries(const ListFormat_t& format, const std::map<Qo_Int32, Qo_String>& files);
    void WriteStandardImageEntries();
    void WriteStandardFontEntries();
    void WriteStandardSoundEntries();
    void WriteStandardGeneralResourceEntries();
    // The framework's global properties -18 to 0 with their current values.
    void WriteStandardPropertyEntries();
    // The project entries of one set, every ID held in ascending order.
    void WriteImageEntries(const Qo_String& setName);
    void WriteFontEntries(const Qo_String& setName);
    void WriteSoundEntries(const Qo_String& setName);
    void WriteGeneralResourceEntries(const Qo_String& setName);
    void WritePropertyEntries(const Qo_String& setName);
    void WriteDataPoolEntries();
    void WriteLanguageFile(const Qo_String& setName);
    void WritePropertyXMLs();
    void WriteImageXMLs();
    void WriteFontXMLs();
    void WriteSoundXMLs();
    void WriteAnimations();
    void WriteGeneralResourceXMLs();
    void WriteDataPoolResourcesXML();

    static qev::Workspace& OpenWorkspace();

    Qo_String m_ExportDirectory;
    bool m_bInitialized = false;
    std::vector<Qo_String> m_WrittenFiles;
    Qo_Int32 m_iStep = 0;
    Qo_Int32 m_iCompilerState = 0;
    std::vector<Qo_String> m_DialogNames;
    std::size_t m_uiCurrentDialog = 0;
    std::vector<Qo_String> m_FailedDialogs;
    // Step 7 made the converters' scratch folder and step 17 has not
    // removed it yet.
    bool m_bScratchFolderMade = false;
    // Writes that met a full disk before this export began.
    Qo_UInt32 m_uiDiskFullAtInit = 0;
    // The project's dialog list could not be read when it was opened.
    bool m_bDialogListUnreadable = false;
    ResourceCopier m_ImageCopier;
    ResourceCopier m_SoundCopier;
    ResourceCopier m_FontCopier;
    ResourceCopier m_GeneralResourceCopier;
    std::map<Qo_Int32, Qo_String> m_StandardImageFiles;
    std::map<Qo_Int32, Qo_String> m_StandardFontFiles;
    std::map<Qo_Int32, Qo_String> m_StandardSoundFiles;
    std::map<Qo_Int32, Qo_String> m_StandardGeneralResourceFiles;
    std::unique_ptr<CGUIResourceCompiler> m_pResourceCompiler;
    Qo_UInt32 m_uiCompilerItemCount = 0;
    Qo_UInt32 m_uiCompilerCurrentItem = 0;
    Qo_UInt32 m_uiTotalSize = 0;
    qev::ExportStatistics* m_pStatistics = nullptr;
    bool m_bFinalStepReached = false;
    // The folders whose files are flushed to the disk together at the end
    // (the export directory) or never (the converters' scratch folder), as
    // system paths; empty while none is deferred.
    std::string m_DeferredExportFolder;
    std::string m_DeferredScratchFolder;
    // Whether the fragments of the memory warning's text are registered.
    bool m_bFragmentsRegistered = false;
};

#endif
