#ifndef RESOURCEFILEIMPORTER_H
#define RESOURCEFILEIMPORTER_H

#include "ImportFileEntry.h"
#include "ResourceImporter.h"

#include <map>

class Qo_File;

namespace qev
{

// What the importers of the four file kinds share: the reading of the
// export's list of the kind and the mapping of its IDs, which brings each
// file in on its first reference. The kinds differ in their list's tags,
// their ID prefix, project folder and ID manager, and in how a file is
// added.
class ResourceFileImporter : public ResourceImporter
{
public:
    ~ResourceFileImporter() override;

    void PrepareResourcesFromFile(const Qo_String& rootFolder, const Qo_String& listFile) override;
    Qo_Int32 MapResourceID(Qo_Int32 sourceID) override;

    // The entries read, by source ID.
    const std::map<Qo_Int32, ImportFileEntry>& GetEntries() const { return m_Entries; }

protected:
    // The tags of the kind's list, and the words of its log lines.
    struct Kind_t
    {
        // "CResourceImageImporter", as the log lines name the reader.
        const char* pClassName;
        const char* pGroupTag;
        const char* pFirstIDTag;
        const char* pCountTag;
        const char* pEntryTag;
        const char* pPathTag;
        bool bHasFontFields;
        // "Image import failed: '", the failure text of ImportFromFile.
        const char* pImportFailure;
        const char* pPrefix;
        int iFolderKind;
    };

    explicit ResourceFileImporter(const Kind_t& kind);

    // The kind's ID manager of the open project.
    virtual IDManager& GetIDManager(Workspace& workspace) const = 0;
    // The entry whose file is being brought in; null otherwise.
    const ImportFileEntry& CurrentEntry() const { return *m_pCurrentEntry; }
    // The log line of a failed ImportFromFile.
    void LogImportFailure(const Qo_String& sourceFile) const;
    const Kind_t& GetKind() const { return m_Kind; }

private:
    // Reads the entries after the header.
    void ReadEntries(const Qo_String& rootFolder, const Qo_String& listFile, Qo_File* pFile);
    // Whether a path of the list stays inside the export's root folder.
    bool IsInsideRoot(const Qo_String& rootFolder, const Qo_String& path, const Qo_String& listFile) const;

    const Kind_t& m_Kind;
    std::map<Qo_Int32, ImportFileEntry> m_Entries;
    const ImportFileEntry* m_pCurrentEntry = nullptr;
};

} // namespace qev

#endif
