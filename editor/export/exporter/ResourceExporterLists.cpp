// The resource lists and language files the player reads, written in export
// steps 6 and 12. Each list gives the ID of its first entry and the number
// of entries; the entries follow in ID order without gaps, because the
// player numbers them by position: the framework's standard resources first
// (negative IDs and a placeholder for ID 0), then every project ID the
// kind's manager holds, which the export numbers densely from 1. A project
// entry names the file the copier brought into the export for it, and only
// that, so a list never names a file the export does not hold.
#include "ResourceExporter.h"

#include "CGUIAnimationHandler.h"
#include "CGUIDataPool.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUIStreamWriter.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "CommonHelpers.h"
#include "DataPoolIDManager.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "LanguageFileWriter.h"
#include "PropertyIDManager.h"
#include "Qo_File.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <memory>

// Writes one list file per exported set of images, fonts, sounds, properties and general
// resources, plus single files for the data pool and the animations and a language file per set
// name. ListFormat_t holds what differs between the kinds. WriteSetLists works out the first ID
// and the count, and WriteList writes the frame and calls the entry writers back in between. These
// fetch the stream writer through GetInstance, so they belong inside that callback. The copiers
// and the standard file maps are only looked up here and must be filled beforehand. Finished files
// and the paths named in entries are recorded with AddWrittenFile.
struct ResourceExporter::ListFormat_t
{
    // The kind of the export's set lists.
    Qo_Int32 iKind;
    // The file name's prefix and the stream writer's name.
    const char* pPrefix;
    const char* pWriterName;
    // Stored without a slash: WriteList puts "/" in front of it for the closing tag. The entry's
    // end tag below, in contrast, is stored with its slash.
    const char* pRootTag;
    Qo_Int32 iVersion;
    // Only the tag. The value is handed to WriteList separately, because it depends on whether the
    // standard entries are written.
    const char* pFirstIDTag;
    const char* pCountTag;
    // The lowest standard ID; the standard entries run from it up to 0.
    Qo_Int32 iFirstStandardID;
    // File lists only: the entry's tags, the standard entries' comment, the
    // kind folder and the category of the files the entries name.
    const char* pEntryTag;
    const char* pEntryEndTag;
    const char* pPathTag;
    const char* pStandardComment;
    const char* pKindFolder;
    // Also decides which of the resource manager's queries WriteStandardEntries uses for the
    // permanent flag.
    FileCategory_t category;
    // Adds FontSize and FontStyle to the entry; without it WriteFileEntry ignores the two font
    // arguments.
    bool bFont;
};

namespace
{
// The record of the ID's name in the set, or null (then logged: the entry
// still goes out, so that the entries after it keep their IDs).
template <class TMap>
const typename TMap::mapped_type* FindListRecord(const TMap& records, const Qo_String& idName, const Qo_String& setName,
                                                 const char* pOperation)
{
    // The result points into the map, so it holds only as long as the map and that record stay in
    // place.
    const auto found = records.find(idName);
    if (found != records.end())
        return &found->second;
    LogError(Qo_String("ResourceExporter::") + pOperation + ": ID '" + idName + "' has no record in the set '" +
                 setName + "'; its entry stays empty.\n");
    return nullptr;
}

// One property entry: the value's own streaming and the comment.
void WriteListPropertyEntry(CGUIValue& value, const Qo_String& comment)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    // The entry tags are spelled out here. Those in the properties' row of ListFormatOf are not
    // read for property entries, so a change of the tag has to be made in this function.
    pWriter->WriteCommentTag("GlobalProp");
    value.WriteToStream(false);
    pWriter->WriteString(comment, "Comment");
    pWriter->WriteCommentTag("/GlobalProp");
}
} // namespace

// --- the frame of a list --------------------------------------------------------------

bool ResourceExporter::CheckFileName(const Qo_String& name)
{
    // Set names become part of a file name by plain concatenation, so a name must be a single path
    // component. The callers pass the bare set name, without prefix or suffix, and skip the set
    // when this returns false.
    if (CommonHelpers::IsPathComponent(name))
        return true;
    LogError("ResourceExporter::CheckFileName: '" + name + "' is not a valid file name.\n");
    return false;
}

// The count goes out ahead of the entries and is not compared with what writeEntries then writes.
// The caller must therefore pass a first ID and a count that match the callback's entries exactly,
// or the player's numbering by position shifts.
void ResourceExporter::WriteList(const ListFormat_t& format, const Qo_String& fileName, Qo_Int32 iFirstID,
                                 Qo_UInt32 uiCount, const std::function<void()>& writeEntries)
{
    // Held until the function returns. writeEntries is not given this writer; the entry writers
    // ask CGUIStreamWriter::GetInstance for theirs, so the writer has to be created before the
    // callback runs.
    NSmartPtr::CGUIRefCntPtr<CGUIStreamWriter> writer = CreateStreamWriter(Qo_String(format.pWriterName));
    if (!writer)
    {
        LogError("ResourceExporter::WriteList: No stream writer for streaming mode " +
                     Qo_String(GetConfiguration().GetStreamingMode()) + "; '" + fileName + "' is not written.\n");
        return;
    }
    {
        // The inner block ends the file object's life before the list is recorded below. The
        // writer is declared outside it and outlives the file, which is why the writer's pointer
        // to the file has to be cleared on both ways out.
        std::unique_ptr<Qo_File> pFile = CommonHelpers::CreatePlatformFile(m_ExportDirectory + fileName, Qo_String());
        CGUIStreamWriter* pWriter = writer.Get();
        pWriter->SetStreamingFile(pFile.get());
        try
        {
            pWriter->WriteCommentTag(format.pRootTag);
            pWriter->WriteStreamingFileHeader(format.iVersion);
            pWriter->WriteInt(iFirstID, format.pFirstIDTag);
            pWriter->WriteInt(static_cast<int32_t>(uiCount), format.pCountTag);
            writeEntries();
            pWriter->WriteCommentTag(Qo_String("/") + format.pRootTag);
        }
        catch (...)
        {
            // Unwinding destroys the file before the writer, so the pointer is cleared first to
            // keep the writer from holding a dangling one. The rethrow also skips AddWrittenFile,
            // so a list that broke off is not recorded as written.
            pWriter->SetStreamingFile(nullptr);
            throw;
        }
        pWriter->SetStreamingFile(nullptr);
    }
    AddWrittenFile(fileName, CATEGORY_LIST);
}

void ResourceExporter::WriteFileEntry(const ListFormat_t& format, const Qo_String& path, bool bPermanent,
                                      const Qo_String& comment, Qo_Int32 iFontSize, Qo_Int32 iFontStyle)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag(format.pEntryTag);
    pWriter->WriteString(path, format.pPathTag);
    if (format.bFont)
    {
        pWriter->WriteInt(iFontSize, "FontSize");
        pWriter->WriteInt(iFontStyle, "FontStyle");
    }
    pWriter->WriteBool(bPermanent, "Permanent");
    pWriter->WriteString(comment, "Comment");
    pWriter->WriteCommentTag(format.pEntryEndTag);
    // An empty path still yields a complete entry, which keeps the IDs after it in place, but
    // there is no file to record. Standard files are recorded again for every exported set, since
    // each set's list repeats them.
    if (!path.IsEmpty())
        AddWrittenFile(path, format.category);
}

// --- standard entries -----------------------------------------------------------------

void ResourceExporter::WriteStandardEntries(const ListFormat_t& format, const std::map<Qo_Int32, Qo_String>& files)
{
    CGUIResourceManager* pResources = Registry()->GetResourceManager();
    // Runs upwards and includes 0, so a first ID of -4 gives the five entries -4, -3, -2, -1 and
    // 0. An ID may not be skipped even if it has no file, as WriteSetLists has already counted it.
    for (Qo_Int32 id = format.iFirstStandardID; id <= 0; ++id)
    {
        const auto file = files.find(id);
        // An ID that is missing from the map and one with an empty file name are treated alike:
        // the entry gets an empty path. Otherwise the path is built from the kind folder, so
        // "a.png" of the images becomes "images/Standard/a.png".
        const Qo_String path = file == files.end() || file->second.IsEmpty()
                                   ? Qo_String()
                                   : CommonHelpers::ToForwardSlashes(Qo_String(format.pKindFolder) + "/Standard/" + file->second);
        const Qo_String comment = Qo_String(format.pStandardComment) + Qo_String(id);
        // The permanent flag comes from the resource manager, which has a separate query for each
        // kind. Only fonts have a size and a style; the other kinds pass zeros that WriteFileEntry
        // does not write.
        switch (format.category)
        {
        case CATEGORY_IMAGE:
            WriteFileEntry(format, path, pResources->IsImagePermanent(id), comment, 0, 0);
            break;
        case CATEGORY_FONT:
            WriteFileEntry(format, path, pResources->IsFontPermanent(id), comment, pResources->GetFontSize(id),
                           pResources->GetFontStyle(id));
            break;
        case CATEGORY_SOUND:
            WriteFileEntry(format, path, pResources->IsSoundPermanent(id), comment, 0, 0);
            break;
        // General resources end up here, and so would any category added without a case of its
        // own.
        default:
            WriteFileEntry(format, path, pResources->IsGeneralResourcePermanent(id), comment, 0, 0);
            break;
        }
    }
}

void ResourceExporter::WriteStandardImageEntries()
{
    WriteStandardEntries(ListFormatOf(qev::EXPORT_SET_IMAGES), m_StandardImageFiles);
}

void ResourceExporter::WriteStandardFontEntries()
{
    WriteStandardEntries(ListFormatOf(qev::EXPORT_SET_FONTS), m_StandardFontFiles);
}

void ResourceExporter::WriteStandardSoundEntries()
{
    // The framework has no standard sounds: only ID 0 is written, without a
    // path.
    WriteStandardEntries(ListFormatOf(qev::EXPORT_SET_SOUNDS), std::map<Qo_Int32, Qo_String>());
}

void ResourceExporter::WriteStandardGeneralResourceEntries()
{
    WriteStandardEntries(ListFormatOf(qev::EXPORT_SET_GENERAL_RESOURCES), m_StandardGeneralResourceFiles);
}

void ResourceExporter::WriteStandardPropertyEntries()
{
    CGUIProperties* pProperties = Properties();
    // Properties have no files, so this loop replaces WriteStandardEntries and takes the values
    // straight from the framework. From -18 to 0 it writes 19 entries, the number WriteSetLists
    // adds to the count.
    for (Qo_Int32 id = ListFormatOf(qev::EXPORT_SET_PROPERTIES).iFirstStandardID; id <= 0; ++id)
    {
        WriteListPropertyEntry(pProperties->GetGlobalProperty(id), Qo_String("PropID ") + Qo_String(id));
    }
}

// --- project entries ------------------------------------------------------------------

namespace
{
// The set's records, found by ID name for the entry writers.
template <class TMap>
std::function<const qev::FileResourceProperties*(const Qo_String&)> ListRecordFinder(const TMap& records,
                                                                                    const Qo_String& setName,
                                                                                    const char* pOperation)
{
    // The map is captured by reference and must outlive the returned function, while the set name
    // is copied. The callers create the finder as an argument of WriteFileEntries and it is used
    // only during that call. The return type turns each kind's record into the common base, which
    // lets one entry writer serve all file kinds.
    return [&records, setName, pOperation](const Qo_String& idName) -> const qev::FileResourceProperties*
    { return FindListRecord(records, idName, setName, pOperation); };
}

// Calls entry(id, name, running number) for every ID the manager holds from
// the first ID on; the running number counts the entries, so it is the
// entry's exported ID.
template <class TEntry>
void ForEachListedID(const qev::IDManager& manager, int iFirstID, TEntry entry)
{
    // Gaps in the project's IDs are skipped and do not use up a number: with the IDs 1, 2 and 5
    // the entries get the running numbers 1, 2 and 3. The number of calls must equal the manager's
    // GetNumberOfUserIDs, because the lists' counts are taken from there.
    Qo_Int32 iRunning = 0;
    const int iHighest = manager.GetHighestID();
    for (int id = iFirstID; id <= iHighest; ++id)
    {
        if (manager.HasID(id))
            entry(id, manager.GetIDName(id), ++iRunning);
    }
}
} // namespace

void ResourceExporter::WriteFileEntries(
    const ListFormat_t& format, const qev::IDManager& manager, const Qo_String& setName, const ResourceCopier& copier,
    const std::function<const qev::FileResourceProperties*(const Qo_String&)>& findRecord)
{
    ForEachListedID(manager, manager.GetFirstUserID(),
                    [&](int id, const Qo_String& name, Qo_Int32 iRunning)
                    {
                        // The comment carries the exported ID, not the project's. If ID 5 is the
                        // third one held, its comment ends in 3.
                        const Qo_String comment = name + " " + Qo_String(iRunning);
                        const qev::FileResourceProperties* pRecord = findRecord(name);
                        // Without a record neither the flag nor the font values are known, so the
                        // entry goes out with an empty path and neutral values. Leaving it out
                        // would move every later entry down by one ID.
                        if (pRecord == nullptr)
                        {
                            WriteFileEntry(format, Qo_String(), false, comment, 0, 0);
                            return;
                        }
                        // The copier is asked with the project's ID, not the running number. If it
                        // has no path for this set and ID, the path stays empty, but the permanent
                        // flag and the font values are still taken from the record.
                        const Qo_String* pCopied = copier.FindCopiedPath(setName, id);
                        const Qo_String path =
                            pCopied != nullptr ? CommonHelpers::ToForwardSlashes(*pCopied) : Qo_String();
                        // The cast gives null for images, sounds and general resources, which then
                        // pass zeros for size and style.
                        const auto* pFont = dynamic_cast<const qev::FontResourceProperties*>(pRecord);
                        WriteFileEntry(format, path, pRecord->IsPermanent(), comment,
                                       pFont != nullptr ? static_cast<Qo_Int32>(pFont->GetSize()) : 0,
                                       pFont != nullptr ? pFont->GetStyle() : 0);
                    });
}

void ResourceExporter::WriteImageEntries(const Qo_String& setName)
{
    qev::ImageIDManager& manager = *OpenWorkspace().GetImageIDM();
    WriteFileEntries(ListFormatOf(qev::EXPORT_SET_IMAGES), manager, setName, m_ImageCopier,
                     ListRecordFinder(manager.GetPropertyMap(setName), setName, "WriteImageEntries"));
}

void ResourceExporter::WriteFontEntries(const Qo_String& setName)
{
    qev::FontIDManager& manager = *OpenWorkspace().GetFontIDM();
    WriteFileEntries(ListFormatOf(qev::EXPORT_SET_FONTS), manager, setName, m_FontCopier,
                     ListRecordFinder(manager.GetPropertyMap(setName), setName, "WriteFontEntries"));
}

void ResourceExporter::WriteSoundEntries(const Qo_String& setName)
{
    qev::SoundIDManager& manager = *OpenWorkspace().GetSoundIDM();
    WriteFileEntries(ListFormatOf(qev::EXPORT_SET_SOUNDS), manager, setName, m_SoundCopier,
                     ListRecordFinder(manager.GetPropertyMap(setName), setName, "WriteSoundEntries"));
}

void ResourceExporter::WriteGeneralResourceEntries(const Qo_String& setName)
{
    qev::GeneralResourceIDManager& manager = *OpenWorkspace().GetGenResIDM();
    WriteFileEntries(ListFormatOf(qev::EXPORT_SET_GENERAL_RESOURCES), manager, setName, m_GeneralResourceCopier,
                     ListRecordFinder(manager.GetPropertyMap(setName), setName, "WriteGeneralResourceEntries"));
}

void ResourceExporter::WritePropertyEntries(const Qo_String& setName)
{
    qev::PropertyIDManager& manager = *OpenWorkspace().GetPropertyIDM();
    const auto& records = manager.GetPropertyMap(setName);
    // The comment names the property's ID in the project, not its exported
    // one: the properties' header keeps the project's numbers.
    ForEachListedID(manager, manager.GetFirstUserID(),
                    [&](int id, const Qo_String& name, Qo_Int32 /*iRunning*/)
                    {
                        const qev::PropertyResourceProperties* pRecord =
                            FindListRecord(records, name, setName, "WritePropertyEntries");
                        // A local value is needed because WriteListPropertyEntry takes a non-const
                        // reference. Without a record a default value is streamed, so the entry
                        // keeps its position.
                        CGUIValue value = pRecord != nullptr ? pRecord->GetValue() : CGUIValue();
                        WriteListPropertyEntry(value, name + " " + Qo_String(id));
                    });
}

void ResourceExporter::WriteDataPoolEntries()
{
    const qev::DataPoolIDManager& manager = *OpenWorkspace().GetDataPoolIDM();
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    // The manager only supplies the IDs and their order. Observers, size and values are read from
    // CGUIDataPool, so the list shows what the pool holds at the time of the export.
    ForEachListedID(manager, manager.GetFirstUserID(),
                    [&](int id, const Qo_String& /*name*/, Qo_Int32 /*iRunning*/)
                    {
                        pWriter->WriteCommentTag("DataPoolEntry");
                        const Qo_TListDoubleLinked<ObjectHandle_t> observers = CGUIDataPool::GetRegisteredObjects(id);
                        // The number goes out before the observers themselves. Both come from the
                        // same list object fetched above, so they agree.
                        pWriter->WriteInt(static_cast<int32_t>(observers.GetCount()), "NumberOfObservers");
                        pWriter->WriteCommentTag("Observers");
                        for (const auto* pNode = observers.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
                            pWriter->WriteObjectID(pNode->m_Element, "ObserverObjectID");
                        pWriter->WriteCommentTag("/Observers");
                        unsigned uiColumns = 0;
                        unsigned uiRows = 0;
                        // Columns come first in the pool's calls, while the file gives the row
                        // count first. Keep the two orders apart when changing this part.
                        CGUIDataPool::GetMaxSize(id, uiColumns, uiRows);
                        pWriter->WriteUInt(uiRows, "RowCount");
                        pWriter->WriteUInt(uiColumns, "ColumnCount");
                        CGUIValue value;
                        // The values go out row by row. With 2 rows and 3 columns, the three
                        // columns of row 0 come first, then those of row 1, six values in all. If
                        // either size is 0, no value is written and the entry ends after the
                        // counts.
                        for (unsigned row = 0; row < uiRows; ++row)
                        {
                            for (unsigned column = 0; column < uiColumns; ++column)
                            {
                                CGUIDataPool::Get(id, value, column, row);
                                value.WriteToStream(false);
                            }
                        }
                        pWriter->WriteCommentTag("/DataPoolEntry");
                    });
}

// --- the lists ------------------------------------------------------------------------

const ResourceExporter::ListFormat_t& ResourceExporter::ListFormatOf(Qo_Int32 iKind)
{
    // The standard entries' counts are those of the framework's tables: 78
    // images, 3 fonts, 1 sound (ID 0 alone), 5 general resources, 19 global
    // properties.
    static const ListFormat_t s_Formats[] = {
        {qev::EXPORT_SET_IMAGES, "images_", "ImageResources", "Images", 1, "IDofFirstImage", "ImageCount", -77,
         "Image", "/Image", "ImagePath", "ImageID ", "images", CATEGORY_IMAGE, false},
        {qev::EXPORT_SET_FONTS, "fonts_", "Fonts", "Fonts", 1, "IDofFirstFont", "FontCount", -2, "Font", "/Font",
         "FontPath", "FontID ", "fonts", CATEGORY_FONT, true},
        {qev::EXPORT_SET_SOUNDS, "sounds_", "Sounds", "Sounds", 1, "IDofFirstSound", "SoundCount", 0, "Sound",
         "/Sound", "SoundPath", "SoundID ", "sounds", CATEGORY_SOUND, false},
        {qev::EXPORT_SET_PROPERTIES, "properties_", "Properties", "Properties", 2, "IDofFirstProp", "PropertyCount",
         -18, "GlobalProp", "/GlobalProp", "", "PropID ", "", CATEGORY_LIST, false},
        {qev::EXPORT_SET_GENERAL_RESOURCES, "other_resources_", "GeneralResources", "GeneralResources", 1,
         "IDofFirstResource", "ResourceCount", -4, "Resource", "/Resource", "ResourcePath", "ResourceID ",
         "other_resources", CATEGORY_GENERAL_RESOURCE, false},
    };
    // The rows are found by their kind, so their order does not matter, except that the first one
    // also answers for a kind that is not in the table. The table is static, so the returned
    // reference stays valid after the call.
    for (const ListFormat_t& format : s_Formats)
    {
        if (format.iKind == iKind)
            return format;
    }
    return s_Formats[0];
}

const ResourceExporter::ListFormat_t& ResourceExporter::DataPoolListFormat()
{
    // The data pool has neither sets nor standard entries. Only the writer name, the root tag, the
    // version and the two header tags are used by WriteList; the other fields are fillers.
    static const ListFormat_t s_Format = {-1, "", "Datapool", "DataPool", 3, "IDofFirstEntry", "NumberOfEntries", 1,
                                          "", "", "", "", "", CATEGORY_LIST, false};
    return s_Format;
}

ResourceCopier& ResourceExporter::GetCopier(Qo_Int32 iKind)
{
    switch (iKind)
    {
    case qev::EXPORT_SET_IMAGES:
        return m_ImageCopier;
    case qev::EXPORT_SET_FONTS:
        return m_FontCopier;
    case qev::EXPORT_SET_SOUNDS:
        return m_SoundCopier;
    // Properties have no copier, but their kind would also arrive here, so callers should ask only
    // for kinds that have files.
    default:
        return m_GeneralResourceCopier;
    }
}

// Common to the five kinds that have sets. The two member pointers select the kind's entry
// writers, and both must write as many entries as are counted here. The project writer gets the
// set name, since records and copied files differ from set to set; the standard writer needs none.
void ResourceExporter::WriteSetLists(const ListFormat_t& format, const qev::IDManager& manager, bool bStandardEntries,
                                     void (ResourceExporter::*pStandardEntries)(),
                                     void (ResourceExporter::*pProjectEntries)(const Qo_String&))
{
    const Qo_UInt32 uiUserIDs = manager.GetNumberOfUserIDs();
    const Qo_Int32 iFirstID = bStandardEntries ? format.iFirstStandardID : 1;
    // The standard entries include ID 0, hence the 1. For images from -77 that makes 78, so with
    // 10 project images the list starts at -77 and counts 88 entries, the last being -77 + 88 - 1
    // = 10. Without standard entries it starts at 1 and counts 10.
    const Qo_UInt32 uiCount = uiUserIDs + (bStandardEntries ? static_cast<Qo_UInt32>(1 - format.iFirstStandardID) : 0);
    for (const Qo_String& setName : manager.GetSetNames())
    {
        // The configuration is asked first, so an unusable name is logged only for a set that
        // would be exported. Such a set is skipped and the remaining ones are still written.
        if (!GetConfiguration().IsSetExported(format.iKind, setName) || !CheckFileName(setName))
            continue;
        WriteList(format, Qo_String(format.pPrefix) + setName + GetStreamSuffix(), iFirstID, uiCount,
                  [&]()
                  {
                      // The standard entries must come first: they fill the positions up to ID 0,
                      // so that the first project entry falls on ID 1.
                      if (bStandardEntries)
                          (this->*pStandardEntries)();
                      (this->*pProjectEntries)(setName);
                  });
    }
}

void ResourceExporter::WritePropertyXMLs()
{
    // The global properties of the framework are always listed: the player
    // reads every property from the list.
    WriteSetLists(ListFormatOf(qev::EXPORT_SET_PROPERTIES), *OpenWorkspace().GetPropertyIDM(), true,
                  &ResourceExporter::WriteStandardPropertyEntries, &ResourceExporter::WritePropertyEntries);
}

void ResourceExporter::WriteImageXMLs()
{
    // With the option off, the list starts at ID 1 and holds only the project's images. First ID
    // and count follow the same flag in WriteSetLists, so the two cannot drift apart. Fonts,
    // sounds and general resources work alike.
    WriteSetLists(ListFormatOf(qev::EXPORT_SET_IMAGES), *OpenWorkspace().GetImageIDM(),
                  GetConfiguration().GetExportVeltraImages() != 0, &ResourceExporter::WriteStandardImageEntries,
                  &ResourceExporter::WriteImageEntries);
}

void ResourceExporter::WriteFontXMLs()
{
    WriteSetLists(ListFormatOf(qev::EXPORT_SET_FONTS), *OpenWorkspace().GetFontIDM(),
                  GetConfiguration().GetExportVeltraFonts() != 0, &ResourceExporter::WriteStandardFontEntries,
                  &ResourceExporter::WriteFontEntries);
}

void ResourceExporter::WriteSoundXMLs()
{
    WriteSetLists(ListFormatOf(qev::EXPORT_SET_SOUNDS), *OpenWorkspace().GetSoundIDM(),
                  GetConfiguration().GetExportVeltraSounds() != 0, &ResourceExporter::WriteStandardSoundEntries,
                  &ResourceExporter::WriteSoundEntries);
}

void ResourceExporter::WriteGeneralResourceXMLs()
{
    WriteSetLists(ListFormatOf(qev::EXPORT_SET_GENERAL_RESOURCES), *OpenWorkspace().GetGenResIDM(),
                  GetConfiguration().GetExportVeltraGeneralResources() != 0,
                  &ResourceExporter::WriteStandardGeneralResourceEntries, &ResourceExporter::WriteGeneralResourceEntries);
}

void ResourceExporter::WriteAnimations()
{
    const Qo_String fileName = Qo_String("animations_Default") + GetStreamSuffix();
    // The animation handler opens its file itself by name and is not given this writer, which is
    // kept until the function returns. Without a writer the handler is not called, nothing is
    // recorded and the configuration gets an empty set name.
    NSmartPtr::CGUIRefCntPtr<CGUIStreamWriter> writer = CreateStreamWriter(Qo_String("Animations"));
    const bool bWritten =
        writer && Registry()->GetAnimationHandler()->WriteAnimationsToFile(m_ExportDirectory + fileName);
    // The player's configuration names the set only when its file is there.
    GetConfiguration().SetAnimationSet(bWritten ? Qo_String("Default") : Qo_String());
    if (bWritten)
        AddWrittenFile(fileName, CATEGORY_LIST);
}

void ResourceExporter::WriteDataPoolResourcesXML()
{
    // The first ID is always 1, as there are no standard entries, and the count comes from the
    // same manager that WriteDataPoolEntries walks through.
    WriteList(DataPoolListFormat(), Qo_String("DataPool") + GetStreamSuffix(), 1,
              OpenWorkspace().GetDataPoolIDM()->GetNumberOfUserIDs(), [this]() { WriteDataPoolEntries(); });
}

void ResourceExporter::WriteLanguageFile(const Qo_String& setName)
{
    // The set name alone forms the file name, with a fixed extension instead of the stream suffix.
    // Language files do not go through WriteList, so the name has to be checked here.
    if (!CheckFileName(setName))
        return;
    const Qo_String fileName = setName + ".lng";
    qev::LanguageFileWriter::WriteLanguage(m_ExportDirectory + fileName, *OpenWorkspace().GetTextIDM(), setName,
                                           "ResourceExporter::WriteLanguageFile");
    AddWrittenFile(fileName, CATEGORY_LANGUAGE);
}
