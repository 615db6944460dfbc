#ifndef FILERESOURCEIDMANAGER_H
#define FILERESOURCEIDMANAGER_H

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "IDSetManager.h"

namespace qev
{

// What the four managers of file resources (fonts, images, sounds, general
// resources) share: each project ID is a dynamic resource of the framework's
// resource manager, registered with the file of the active set's record, and
// the ID file carries the record class version once, ahead of the sets. The
// kinds say how their records reach the framework.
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

    void WriteClassData() override
    {
        CGUIStreamWriter::GetInstance()->WriteInt(m_iClassVersion, m_ClassVersionTag);
        IDSetManager<T>::WriteClassData();
    }

    // The records are read with the class version the file names; the
    // framework then holds an entry for each ID read, which the next set
    // selection fills.
    int ReadClassData(int version) override
    {
        m_iReadClassVersion = CGUIStreamReader::GetInstance()->ReadInt(m_ClassVersionTag);
        const int count = IDSetManager<T>::ReadClassData(version);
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
    // The framework's registration of the record's file under the ID, and
    // one request of the ID.
    virtual void RegisterRecord(const T& record, int id) = 0;
    virtual void RequestResource(int id) = 0;
    // Framework entries for IDs just read from a file.
    virtual void ReserveEntries(int count) = 0;

    // A new project ID from the framework with the record in every set; the
    // ID is requested once before it is added.
    int AddFileResource(int id, const Qo_String& name, const T& record)
    {
        RequestResource(id);
        IDSetManager<T>::AddID(id, name, record);
        return id;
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

private:
    const char* m_ClassVersionTag;
    int m_iClassVersion;
    // The class version of the file being read.
    int m_iReadClassVersion;
};

} // namespace qev

#endif
