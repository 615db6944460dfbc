#ifndef FILERESOURCEIDMANAGER_H
#define FILERESOURCEIDMANAGER_H

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CommonHelpers.h"
#include "IDHeaderWriter.h"
#include "IDSetManager.h"
#include "IllegalResourceIDException.h"

#include <map>
#include <vector>

namespace qev
{

// What the four managers of file resources (fonts, images, sounds, general
// resources) share: each project ID is a dynamic resource of the framework's
// resource manager, registered with the file of the active set's record and
// requested once by the manager, and the ID file carries the record class
// version once, ahead of the sets. The kinds say how their records reach the
// framework.
template <typename T>
class FileResourceIDManager : public IDSetManager<T>
{
public:
    FileResourceIDManager(int lowestID, int userStartTagID, IDManagerKind_t kind, const char* classVersionTag,
                          int classVersion)
        : IDSetManager<T>(lowestID, userStartTagID, kind), m_ClassVersionTag(classVersionTag),
          m_iClassVersion(classVersion), m_iReadClassVersion(classVersion)
    {
    }

    int GetPropertiesClassVersion() const override { return m_iClassVersion; }

    // Closing a project: every project resource is released so that the
    // framework can unload it and forget its path (the paths are not kept
    // meanwhile); the standard IDs stay with their requests.
    void Reset() override
    {
        SetKeepPaths(false);
        try
        {
            for (const int id : HeldIDs())
            {
                if (id <= this->GetUserStartTagID())
                    continue;
                MakeReleasable(id);
                FreeEveryRequest(id);
            }
            IDSetManager<T>::Reset();
        }
        catch (...)
        {
            SetKeepPaths(true);
            throw;
        }
        SetKeepPaths(true);
    }

    void WriteClassData() override
    {
        CGUIStreamWriter::GetInstance()->WriteInt(m_iClassVersion, m_ClassVersionTag);
        IDSetManager<T>::WriteClassData();
    }

    // The records are read with the class version the file names; the
    // framework then holds an entry for each ID read, which the next set
    // selection fills. The IDs that a failing read leaves get theirs too.
    int ReadClassData(int version) override
    {
        m_iReadClassVersion = CGUIStreamReader::GetInstance()->ReadInt(m_ClassVersionTag);
        int count = 0;
        try
        {
            count = IDSetManager<T>::ReadClassData(version);
        }
        catch (...)
        {
            ReserveEntries(static_cast<int>(this->GetNumberOfUserIDs()));
            throw;
        }
        ReserveEntries(count);
        return count;
    }

    void ReadSubclassSpecificData(int id, int /*fileVersion*/) override
    {
        IDSetManager<T>::ReadSubclassSpecificData(id, m_iReadClassVersion);
    }

    // Every record of the set goes to the framework under its ID, and with
    // bRequest each ID is requested once.
    void ActivateSet(typename IDSetManager<T>::PropertyMap_t& set, const bool& bRequest) override
    {
        for (const auto& record : set)
        {
            const int id = this->GetID(record.first, true);
            RegisterRecord(record.second, id);
            if (bRequest)
                RequestResource(id);
        }
    }

    // The caller's record gets the active set's record of the name (its
    // export file name stays). A name without one throws InvalidIDException,
    // as the set's look-up does.
    bool GetProperties(const Qo_String& name, T& record) const
    {
        record = this->GetIDProperties(name);
        return true;
    }
    bool GetProperties(int id, T& record) const { return GetProperties(this->GetIDName(id), record); }

protected:
    // The kind's header: each entry holds the name, the export path of the
    // active set's record (with "/" for "\\") as a C string, the kind's
    // fields and the permanent flag. With bMayShareFiles and the workspace's
    // "ReplaceDuplicates" on, a record whose file has the same contents as an
    // earlier ID's takes that ID's file name for its path (an unreadable file
    // throws FileNotFoundException). A user ID without a record in the
    // active set throws InvalidIDException.
    void WriteFileHeader(const Qo_String& path, const char* guardMacro, const char* tableMacro,
                         IDHeaderWriter::Layout_t layout, bool bMayShareFiles)
    {
        const bool bShareFiles = bMayShareFiles && IDManager::ReplacesDuplicateFiles();
        std::map<Qo_String, Qo_String> fileByDigest;
        this->WriteHeader(path, guardMacro, tableMacro, layout,
                          [&](const IDManager::IDTableEntry_t& entry)
                          {
                              T record = this->GetIDProperties(entry.second.name);
                              if (bShareFiles)
                              {
                                  const Qo_String digest = CommonHelpers::GetFileMD5(record.GetFileName());
                                  const auto first = fileByDigest.emplace(digest, record.GetFileName());
                                  if (!first.second)
                                      record.SetFileName(first.first->second);
                              }
                              return IDHeaderWriter::QuotedPath(record.GetExportFileName()) + HeaderFields(record) +
                                     (record.IsPermanent() ? ", true" : ", false");
                          });
    }
    // What a header entry holds between the path and the permanent flag,
    // each field led by ", "; nothing unless the kind says so.
    virtual Qo_String HeaderFields(const T& /*record*/) const { return Qo_String(); }

    // The framework's registration of the record's file under the ID, one
    // request of the ID and one release.
    virtual void RegisterRecord(const T& record, int id) = 0;
    virtual void RequestResource(int id) = 0;
    virtual void FreeResource(int id) = 0;
    // How often the framework counts the ID requested; -1 for a kind whose
    // count the framework does not tell.
    virtual int GetRequestCount(int /*id*/) { return -1; }
    // A permanent framework entry is registered again as not permanent,
    // with what it holds, so that its last release unloads it.
    virtual void MakeReleasable(int id) = 0;
    // A new dynamic framework entry under the placeholder path; 0 when the
    // framework has none to give.
    virtual int ReserveEntry(const Qo_String& placeholder) = 0;
    virtual void SetKeepPaths(bool bKeep) = 0;
    // The release of a removed ID: the manager's own request.
    virtual void ReleaseRemoved(int id) { FreeResource(id); }

    // One framework entry for each ID just read. Each reservation names a
    // placeholder path of its own: an entry without a path counts as free,
    // so reservations without one would all get the same entry.
    virtual void ReserveEntries(int count)
    {
        for (int i = 0; i < count; ++i)
            if (ReserveEntry(NextPlaceholder()) == 0)
                return;
    }

    // A path that names no file and no other reservation's entry; the set
    // selection replaces it with the record's file.
    static Qo_String NextPlaceholder()
    {
        return Qo_String("<reserved project entry ") + Qo_String(++s_uiPlaceholders) + ">";
    }

    // Every request the framework counts for the ID goes; a kind without a
    // count loses one. A release that does not lower the count ends the
    // loop, so that an entry the framework will not free cannot hold it.
    void FreeEveryRequest(int id)
    {
        int count = GetRequestCount(id);
        if (count < 0)
        {
            FreeResource(id);
            return;
        }
        while (count > 0)
        {
            FreeResource(id);
            const int after = GetRequestCount(id);
            if (after >= count)
                return;
            count = after;
        }
    }

    // The standard ID of a built-in resource: requested once and added
    // with notification; it has no records. An ID above the standard range
    // is refused with the kind's line before anything is requested.
    void AddStandardResource(const Qo_String& name, int id, const char* refusal)
    {
        if (id >= this->GetUserStartTagID())
        {
            IDManager::LogError(Qo_String(refusal));
            throw IllegalResourceIDException();
        }
        RequestResource(id);
        AddRequested(id, [&]() { IDManager::AddID(id, name, true); });
    }

    // A new project ID from the framework with the record in every set; the
    // ID is requested once before it is added.
    int AddFileResource(int id, const Qo_String& name, const T& record)
    {
        RequestResource(id);
        AddRequestedFileResource(id, name, record);
        return id;
    }

    // The addition of an ID that is requested already. When the ID manager
    // refuses the ID or the name, the request goes again before the
    // exception passes on, so that the framework does not keep a resource
    // loaded for an ID nobody holds.
    void AddRequestedFileResource(int id, const Qo_String& name, const T& record)
    {
        AddRequested(id, [&]() { IDSetManager<T>::AddID(id, name, record); });
    }

    // The active set's record of the name is replaced; with bRegister the
    // framework gets the new file at once. A name without an ID is refused
    // before any set changes (IDNotFoundException), so that no set ever
    // holds a record without an ID.
    bool ChangeFileResource(const Qo_String& name, const T& record, bool bRegister)
    {
        const int id = this->GetID(name, true);
        this->ChangeText(name, record);
        if (bRegister)
            RegisterRecord(record, id);
        return true;
    }

    // The ID goes with its records of every set, and the framework loses
    // the manager's request. Any refusal (an unknown name, a standard ID) is
    // the kind's line after the ID manager's, and false.
    bool RemoveFileResource(const Qo_String& name, const char* failure)
    {
        try
        {
            const int id = IDManager::RemoveID(name, true);
            for (auto& set : this->m_Sets)
                set.second.erase(name);
            MakeReleasable(id);
            ReleaseRemoved(id);
            return true;
        }
        catch (...)
        {
            IDManager::LogError(Qo_String(failure));
            return false;
        }
    }

    // For the kinds' destructors: one release of every ID, standard IDs
    // included, for the request each add made. Nothing escapes.
    void ReleaseEveryID() noexcept
    {
        try
        {
            for (const int id : HeldIDs())
                FreeResource(id);
        }
        catch (...)
        {
            // The framework has logged what it refused.
        }
    }

private:
    template <typename TAdd>
    void AddRequested(int id, TAdd add)
    {
        try
        {
            add();
        }
        catch (...)
        {
            FreeResource(id);
            throw;
        }
    }

    // Every ID held, in ascending order.
    std::vector<int> HeldIDs() const
    {
        std::vector<Qo_String> names;
        this->GetIDNamesByID(names);
        std::vector<int> ids;
        ids.reserve(names.size());
        for (const Qo_String& name : names)
            ids.push_back(this->GetID(name, false));
        return ids;
    }

    static inline unsigned s_uiPlaceholders = 0;

    const char* m_ClassVersionTag;
    int m_iClassVersion;
    // The class version of the file being read.
    int m_iReadClassVersion;
};

} // namespace qev

#endif
