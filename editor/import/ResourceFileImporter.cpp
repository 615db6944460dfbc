#include "ResourceFileImporter.h"

#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamingException.h"
#include "CommonHelpers.h"
#include "IDManager.h"
#include "Qo_File.h"
#include "Workspace.h"

#include <cstdint>
#include <memory>

namespace qev
{

namespace
{
// Lets the reader go before the caller may free the file, whatever ends the
// reading.
class ReaderFileScope
{
public:
    ReaderFileScope(CGUIStreamReader& reader, Qo_File* pFile) : m_Reader(reader) { reader.SetStreamingFile(pFile); }
    ~ReaderFileScope() { m_Reader.ClearStreamingFile(); }
    ReaderFileScope(const ReaderFileScope&) = delete;
    ReaderFileScope& operator=(const ReaderFileScope&) = delete;

private:
    CGUIStreamReader& m_Reader;
};
} // namespace

ResourceFileImporter::ResourceFileImporter(const Kind_t& kind) : m_Kind(kind)
{
}

ResourceFileImporter::~ResourceFileImporter() = default;

void ResourceFileImporter::LogImportFailure(const Qo_String& sourceFile) const
{
    LogError(Qo_String(m_Kind.pClassName) + "::ImportFromFile: " + m_Kind.pImportFailure + sourceFile + "'\n");
}

void ResourceFileImporter::PrepareResourcesFromFile(const Qo_String& rootFolder, const Qo_String& listFile)
{
    const std::unique_ptr<Qo_File> pFile = CommonHelpers::OpenFileOfProjectSize(listFile);
    const Qo_String className(m_Kind.pClassName);
    try
    {
        ReadEntries(rootFolder, listFile, pFile.get());
    }
    catch (const CGUIStreamingException& exception)
    {
        SetError();
        LogError(className + "::PrepareResourcesFromFile: Caught a streaming exception." +
                 exception.GetDescription());
    }
    catch (...)
    {
        SetError();
        LogError(className + "::PrepareResourcesFromFile: Some error occurred.");
        throw;
    }
}

void ResourceFileImporter::ReadEntries(const Qo_String& rootFolder, const Qo_String& listFile, Qo_File* pFile)
{
    CGUIStreamReaderXML reader;
    ReaderFileScope scope(reader, pFile);
    const Qo_String className(m_Kind.pClassName);
    CGUIFileSysWrapWin* pFiles = FileSysWrap();

    reader.DeleteCommentTag(m_Kind.pGroupTag);
    const Qo_Int32 version = reader.ReadStreamingFileHeader();
    if (version != 1)
    {
        LogError(className + "::PrepareResourcesFromFile: Invalid file version " +
                 Qo_String(static_cast<int>(version)) + ".\n");
        throw CGUIStreamingException(Qo_String("File read error."), static_cast<int>(reader.GetLineNumber()),
                                     Qo_String(), Qo_String());
    }
    const std::int64_t firstID = reader.ReadInt(m_Kind.pFirstIDTag);
    const Qo_Int32 count = reader.ReadInt(m_Kind.pCountTag);
    const Qo_String entryTag(m_Kind.pEntryTag);
    // Every entry is read from the file before it counts, so a count larger
    // than what the file holds ends in the reader's failure, not in a loop
    // over nothing.
    for (Qo_Int32 k = 0; k < count; ++k)
    {
        reader.DeleteCommentTag(entryTag);
        const Qo_String path = pFiles->MakePlatformPath(reader.ReadString(m_Kind.pPathTag));
        ImportFileEntry entry;
        if (m_Kind.bHasFontFields)
        {
            entry.iFontSize = reader.ReadInt("FontSize");
            entry.iFontStyle = reader.ReadInt("FontStyle");
        }
        entry.bPermanent = reader.ReadBool("Permanent");
        reader.ReadString("Comment");
        reader.DeleteCommentTag("/" + entryTag);

        // IDs of 0 and below are the dummy and the framework's own resources.
        const std::int64_t id = firstID + k;
        if (id <= 0 || id > INT32_MAX || m_Entries.count(static_cast<Qo_Int32>(id)) != 0)
            continue;
        if (!IsInsideRoot(rootFolder, path, listFile))
            continue;
        entry.folder = rootFolder + pFiles->GetPathSeparator() + pFiles->GetDirectoryPart(path);
        entry.fileName = pFiles->GetFileName(path);
        m_Entries.emplace(static_cast<Qo_Int32>(id), entry);
    }
    reader.DeleteCommentTag("/" + Qo_String(m_Kind.pGroupTag));
}

bool ResourceFileImporter::IsInsideRoot(const Qo_String& rootFolder, const Qo_String& path,
                                        const Qo_String& listFile) const
{
    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    // A list names files of its own export: one that points anywhere else
    // would copy an outside file into the project.
    if (!pFiles->IsAbsolutePath(path) && !rootFolder.IsEmpty() &&
        CommonHelpers::IsInsideFolder(rootFolder + pFiles->GetPathSeparator() + path, rootFolder))
        return true;
    LogError(Qo_String(m_Kind.pClassName) + "::PrepareResourcesFromFile: The path '" + path + "' in '" + listFile +
             "' does not lie inside the root folder '" + rootFolder + "'; the entry is left out.\n");
    return false;
}

Qo_Int32 ResourceFileImporter::MapResourceID(Qo_Int32 sourceID)
{
    if (sourceID <= 0)
        return sourceID;
    const auto found = m_Entries.find(sourceID);
    if (found == m_Entries.end())
        return 0;
    ImportFileEntry& entry = found->second;
    if (entry.iNewID != 0)
        return entry.iNewID;

    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    const Qo_String sourceFile = entry.folder + pFiles->GetPathSeparator() + entry.fileName;
    Qo_Int32 newID = 0;
    m_pCurrentEntry = &entry;
    try
    {
        Workspace& workspace = OpenWorkspace();
        Qo_String kindFolder;
        workspace.GetPath(kindFolder, m_Kind.iFolderKind, true);
        newID = ApplyImportResource(sourceFile, kindFolder, Qo_String(m_Kind.pPrefix), GetIDManager(workspace));
    }
    catch (const CGUIException&)
    {
        // A source file that is missing or cannot be read, or no project:
        // the dialog gets the dummy ID, and a later reference tries again.
        LogImportFailure(sourceFile);
        newID = 0;
    }
    m_pCurrentEntry = nullptr;
    entry.iNewID = newID;
    return newID;
}

} // namespace qev
