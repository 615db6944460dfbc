/*
 * Converts between the full path a record holds in memory and the folder-relative name a project
 * file keeps. Reading checks the name and puts the kind's folder in front; writing and exporting
 * cut the folder's length off again. The folder is looked up at each call, so reading and writing
 * need the same project open.
 */
#include "ResourceProject.h"
#include "FileResourceProperties.h"

#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace qev
{

FileResourceProperties::FileResourceProperties() : m_bPermanent(false), m_bMarkedAsUsed(false) {}

FileResourceProperties::FileResourceProperties(const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed)
    : m_FileName(fileName), m_bPermanent(bPermanent), m_bMarkedAsUsed(bMarkedAsUsed)
{
}

// m_ExportFileName is left out on purpose, while the copy constructor does copy it. A new field
// must be added here by hand.
FileResourceProperties& FileResourceProperties::operator=(const FileResourceProperties& other)
{
    m_FileName = other.m_FileName;
    m_bPermanent = other.m_bPermanent;
    m_bMarkedAsUsed = other.m_bMarkedAsUsed;
    return *this;
}

Qo_String FileResourceProperties::ResourceFolder(int folderKind)
{
    const ResourceProject* pWorkspace = ResourceProject::Find();
    return pWorkspace != nullptr ? pWorkspace->ResourceFolder(folderKind) : Qo_String();
}

namespace
{
bool IsFileResourceSeparator(char16_t c)
{
    return c == u'/' || c == u'\\';
}

// Absolute in either form, a Windows drive, or a ".." component between
// separators of either kind.
bool LeavesResourceFolder(const Qo_String& name)
{
    const char16_t* pText = name.GetBuffer();
    const unsigned uiLength = name.GetLength();
    if (uiLength == 0)
        return false;
    if (IsFileResourceSeparator(pText[0]))
        return true;
    const bool bLetter = (pText[0] >= u'A' && pText[0] <= u'Z') || (pText[0] >= u'a' && pText[0] <= u'z');
    if (uiLength >= 2 && bLetter && pText[1] == u':')
        return true;
    unsigned uiStart = 0;
    // Runs one step past the end so that a last component is tested too: in "a/.." the check at i
    // = 4 sees the two characters from 2 on. A name such as "..a" has three and passes.
    for (unsigned i = 0; i <= uiLength; ++i)
    {
        if (i < uiLength && !IsFileResourceSeparator(pText[i]))
            continue;
        if (i - uiStart == 2 && pText[uiStart] == u'.' && pText[uiStart + 1] == u'.')
            return true;
        uiStart = i + 1;
    }
    return false;
}
} // namespace

Qo_String FileResourceProperties::PathInFolder(int folderKind, const Qo_String& storedName)
{
    // Without this an empty name would become the path of the folder itself.
    if (storedName.IsEmpty())
        return storedName;
    if (LeavesResourceFolder(storedName))
    {
        LogError(Qo_String("FileResourceProperties::ReadFromStream: File name '") + storedName +
                 "' leaves the resource folder.\n");
        // Reading goes on after this; the record stays, without a file.
        return Qo_String();
    }
    return ResourceFolder(folderKind) + FileSysWrap()->MakePlatformPath(storedName);
}

Qo_String FileResourceProperties::StoredName(int folderKind, bool bOnlyWhenLonger) const
{
    // Only lengths count here: with a folder of 20 characters, a path of 28 gives its last 8.
    // Without a project the length is 0 and the name stays whole.
    const Qo_UInt32 uiFolderLength = ResourceFolder(folderKind).GetLength();
    if (m_FileName.GetLength() > uiFolderLength)
        return m_FileName.GetSubString(uiFolderLength, 0);
    return bOnlyWhenLonger ? m_FileName : Qo_String();
}

Qo_String FileResourceProperties::ExportPathWithExportName(int folderKind) const
{
    const Qo_String baseName = FileSysWrap()->GetFileName(m_ExportFileName.IsEmpty() ? m_FileName : m_ExportFileName);
    // The subfolder comes from the resource's own path, never from the export name: "sub/a.png"
    // exported as "a_1.raw" gives "sub", the separator and "a_1.raw".
    const Qo_String directory = FileSysWrap()->GetDirectoryPart(StoredName(folderKind, false));
    if (directory.IsEmpty())
        return baseName;
    return directory + FileSysWrap()->GetPathSeparator() + baseName;
}

bool FileResourceProperties::ReadMarkedAsUsed(int version, int since)
{
    // The version is tested first, so an older file is not asked for an element it lacks.
    return version >= since && CGUIStreamReader::GetInstance()->ReadBool("MarkedAsUsed");
}

void FileResourceProperties::ReadFileFields(int folderKind, int version, int markedSince)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    m_FileName = PathInFolder(folderKind, pReader->ReadString("FileName"));
    m_bPermanent = pReader->ReadBool("Permanent");
    m_bMarkedAsUsed = ReadMarkedAsUsed(version, markedSince);
}

void FileResourceProperties::WriteFileFields(int folderKind) const
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteString(StoredName(folderKind, false), "FileName");
    pWriter->WriteBool(m_bPermanent, "Permanent");
    pWriter->WriteBool(m_bMarkedAsUsed, "MarkedAsUsed");
}

} // namespace qev
