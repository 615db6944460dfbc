#ifndef FILERESOURCEPROPERTIES_H
#define FILERESOURCEPROPERTIES_H

#include "BaseResourceProperties.h"
#include "Qo_String.h"

namespace qev
{

// The part every file resource's record shares: the resource's file in the
// kind's folder of the project and the two flags. The export file name is
// the name the export gave the file; it is never stored, and assigning a
// record keeps the one the target had, so that a change of the record's
// stored fields never loses it. Only the kinds' records are made.
class FileResourceProperties : public BaseResourceProperties
{
public:
    const Qo_String& GetFileName() const { return m_FileName; }
    // Only the file changes; the flags and the export file name stay.
    void SetFileName(const Qo_String& fileName) { m_FileName = fileName; }
    bool IsPermanent() const { return m_bPermanent; }
    bool IsMarkedAsUsed() const { return m_bMarkedAsUsed; }
    const Qo_String& GetStoredExportFileName() const { return m_ExportFileName; }
    // The name of the file the export produced for the record.
    void SetExportFileName(const Qo_String& name) { m_ExportFileName = name; }
    // The export path: the resource's path relative to the kind's folder,
    // for fonts and images with the exported file's name.
    virtual Qo_String GetExportFileName() const = 0;

protected:
    FileResourceProperties();
    FileResourceProperties(const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed);
    FileResourceProperties(const FileResourceProperties&) = default;
    FileResourceProperties& operator=(const FileResourceProperties& other);
    ~FileResourceProperties() = default;

    // The kind's resource folder of the open project with its trailing
    // separator (the workspace's path of that folder kind); empty without an
    // application.
    static Qo_String ResourceFolder(int folderKind);
    // A name read from a project file, made the path in the kind's folder;
    // an empty name stays empty. A name that would lead out of the folder
    // (absolute, with a drive, or with a ".." component) is logged and
    // gives an empty name, so that a project file never makes the editor
    // read or export files elsewhere.
    static Qo_String PathInFolder(int folderKind, const Qo_String& storedName);
    // The file name without the folder's length of leading characters: the
    // form the project files keep. bOnlyWhenLonger keeps a name that is not
    // longer than the folder whole, else it becomes empty.
    Qo_String StoredName(int folderKind, bool bOnlyWhenLonger) const;
    // The file name without the folder's length of leading characters, the
    // export file name's last component in place of its own: the export
    // path of fonts and images.
    Qo_String ExportPathWithExportName(int folderKind) const;
    // The "MarkedAsUsed" element from that record class version on, else
    // false.
    static bool ReadMarkedAsUsed(int version, int since);
    // The "FileName", "Permanent" and "MarkedAsUsed" elements of the records
    // that keep just these three in this order (images before their format).
    void ReadFileFields(int folderKind, int version, int markedSince);
    void WriteFileFields(int folderKind) const;

    Qo_String m_FileName;
    bool m_bPermanent;
    bool m_bMarkedAsUsed;
    Qo_String m_ExportFileName;
};

} // namespace qev

#endif
