/*
 * Keeps a file resource's name and two flags, and converts the name between the full path held in
 * memory and the folder-relative one in the stream. Reading puts the workspace folder in front,
 * writing cuts the same length off again, so both must be given the same folder kind.
 */
#include "FileResourceProperties.h"

#include "CGUI.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "MyGUI.h"
#include "Workspace.h"

namespace qev
{

FileResourceProperties::FileResourceProperties() : m_bPermanent(false), m_bMarkedAsUsed(false) {}

FileResourceProperties::FileResourceProperties(const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed)
    : m_FileName(fileName), m_bPermanent(bPermanent), m_bMarkedAsUsed(bMarkedAsUsed)
{
}

FileResourceProperties& FileResourceProperties::operator=(const FileResourceProperties& other)
{
    m_FileName = other.m_FileName;
    m_bPermanent = other.m_bPermanent;
    m_bMarkedAsUsed = other.m_bMarkedAsUsed;
    return *this;
}

// Without an application object or a workspace the result is empty, and names then go through
// without a folder.
Qo_String FileResourceProperties::ResourceFolder(int folderKind)
{
    const MyGUI* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Qo_String folder;
    if (pApplication != nullptr && pApplication->GetWorkspace() != nullptr)
        pApplication->GetWorkspace()->GetPath(folder, folderKind, true);
    return folder;
}

Qo_String FileResourceProperties::PathInFolder(int folderKind, const Qo_String& storedName)
{
    // An empty name stays empty; otherwise a record without a file would turn into the bare folder
    // path.
    if (storedName.IsEmpty())
        return storedName;
    return ResourceFolder(folderKind) + FileSysWrap()->MakePlatformPath(storedName);
}

// Only lengths are compared, not the text: with a folder of 10 characters, a path of 25 loses its
// first 10. A name no longer than the folder comes back whole with the flag, empty without it.
Qo_String FileResourceProperties::StoredName(int folderKind, bool bOnlyWhenLonger) const
{
    const Qo_UInt32 uiFolderLength = ResourceFolder(folderKind).GetLength();
    if (m_FileName.GetLength() > uiFolderLength)
        return m_FileName.GetSubString(uiFolderLength, 0);
    return bOnlyWhenLonger ? m_FileName : Qo_String();
}

bool FileResourceProperties::ReadMarkedAsUsed(int version, int since)
{
    // The version is tested first, so for older files the key is not read at all and the flag is
    // false.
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
