/*
 * Gives the editor its shared groundwork: opening and writing files, walking folders, checking and
 * converting text, searching object trees, drawing objects into pictures and running programs.
 * File access goes mostly through FileSysWrap() and drawing through Gfx(), while text bound for C
 * or system functions is first copied to Latin-1 or UTF-8. A project file is saved by WriteToDisk,
 * which compares it with the disk, then hands it to the running ProjectSaveJournal or replaces it
 * directly; RefuseWrite reports a failure. The folder functions that append a name without adding
 * a separator need a folder text that already ends with one. The annotation colour and the picture
 * number are kept in file-wide counters that run on from call to call.
 */
#include "CommonHelpers.h"

#include "CGUIBitmapPlane.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIDirectory.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIObject.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "FileException.h"
#include "DiskFullException.h"
#include "FileNotFoundException.h"
#include "FileNotWritableException.h"
#include "MD5Digest.h"
#include "MemFile.h"
#include "ProjectSaveJournal.h"
#include "Qo_CaseMapping.h"
#include "Qo_ClassName.h"
#include "Qo_File.h"
#include "Qo_FileSystem.h"
#include "Qo_Format.h"
#include "Qo_LocalTime.h"
#include "Qo_Process.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
// What Find is compared with when the text does not hold the part looked for.
constexpr unsigned HELPERS_NOT_FOUND = 0xFFFFFFFFu;
// Four steps for each of red, green and blue: 4 * 4 * 4 colours, after which AnnotationColor would
// repeat itself.
constexpr unsigned ANNOTATION_COLOR_COUNT = 64;
// The file header and the information header together, 54 bytes; this is also the offset at which
// the pixels begin.
constexpr Qo_UInt32 BMP_HEADER_SIZE = 14 + 40;

// The next entry of the annotation colours and the next picture number, for
// the whole run.
unsigned g_uiAnnotationIndex = 0;
unsigned g_uiPictureCounter = 0;

// The caller owns the listing. Callers test both the pointer and Exists(), as an object alone does
// not mean that the folder is there.
std::unique_ptr<CGUIDirectory> OpenDirectory(const Qo_String& path)
{
    return std::unique_ptr<CGUIDirectory>(FileSysWrap()->NewDirectory(path, Qo_String("")));
}

// The text as 8-bit characters; units of 256 and above are left out.
std::string EightBit(const Qo_String& text)
{
    // The copy belongs to this function. The string is built from a plain pointer, so it ends at
    // the first zero character, and a null copy becomes an empty string.
    const std::unique_ptr<char[]> pCopy(text.ToLatin1Copy());
    return pCopy != nullptr ? std::string(pCopy.get()) : std::string();
}

// Used for paths and words given to the system functions. As in EightBit, a zero unit ends the
// result and a null copy gives an empty string.
std::string Utf8(const Qo_String& text)
{
    const std::unique_ptr<char[]> pCopy(text.ToUTF8Copy());
    return pCopy != nullptr ? std::string(pCopy.get()) : std::string();
}

// Letters and digits as the C locale knows them: ASCII only.
bool IsLetter(Qo_UInt32 c)
{
    // Plain ranges take a whole UTF-16 unit, whereas the C library's isalpha is defined only for
    // unsigned char values and EOF.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(Qo_UInt32 c)
{
    return c >= '0' && c <= '9';
}

// The working directory in platform form; empty stays empty (the current one).
Qo_String PlatformDirectory(const Qo_String& directory)
{
    return directory.IsEmpty() ? directory : FileSysWrap()->MakePlatformPath(directory);
}

// The words of a parameter text: blanks separate them, and double quotes
// group blanks into a word (the quotes themselves are dropped).
std::vector<std::string> SplitParameters(const Qo_String& parameters)
{
    // Example: the text -o "my dir"/a "" gives three words: -o, then my dir/a, then an empty one.
    // A quote may open or close in the middle of a word without ending it.
    std::vector<std::string> words;
    std::u16string word;
    bool bInWord = false;
    bool bQuoted = false;
    const char16_t* pUnits = parameters.GetBuffer();
    for (unsigned i = 0; i < parameters.GetLength(); ++i)
    {
        const char16_t unit = pUnits[i];
        if (unit == u'"')
        {
            bQuoted = !bQuoted;
            // A quote starts a word even if nothing follows inside it; that is how "" reaches the
            // program as an empty argument.
            bInWord = true;
        }
        else if ((unit == u' ' || unit == u'\t') && !bQuoted)
        {
            // Several blanks in a row end one word only: after the first, bInWord is false and the
            // others add nothing.
            if (bInWord)
                words.push_back(Utf8(Qo_String(word.c_str(), static_cast<unsigned>(word.size()))));
            word.clear();
            bInWord = false;
        }
        else
        {
            // A backslash is an ordinary character here, so a quote cannot be escaped and cannot
            // become part of a word.
            word += unit;
            bInWord = true;
        }
    }
    // The last word has no blank behind it and is added here. If a quote was never closed, the
    // rest of the text with its blanks is part of this word.
    if (bInWord)
        words.push_back(Utf8(Qo_String(word.c_str(), static_cast<unsigned>(word.size()))));
    return words;
}

// Shifts the value instead of copying its memory, so the byte order does not depend on the
// machine. Bits above the lowest 16 are cut off, which PutLittleEndian32 relies on.
void PutLittleEndian16(Qo_UByte* pBytes, Qo_UInt32 value)
{
    pBytes[0] = static_cast<Qo_UByte>(value);
    pBytes[1] = static_cast<Qo_UByte>(value >> 8);
}

void PutLittleEndian32(Qo_UByte* pBytes, Qo_UInt32 value)
{
    // Low half first: 0x12345678 is stored as 78 56 34 12.
    PutLittleEndian16(pBytes, value);
    PutLittleEndian16(pBytes + 2, value >> 16);
}

// Entry i of the annotation colours: two bits each of red, green and blue
// from i, alpha 0.
Qo_UInt32 AnnotationColor(unsigned index)
{
    // Example: index 27 is binary 01 10 11, so red is 0x40, green 0x80 and blue 0xC0, together
    // 0x004080C0. The brightest value of a channel is 0xC0.
    const Qo_UInt32 red = ((index >> 4) & 3) * 0x40;
    const Qo_UInt32 green = ((index >> 2) & 3) * 0x40;
    const Qo_UInt32 blue = (index & 3) * 0x40;
    return red << 16 | green << 8 | blue;
}

void SetColor(CGfxWrap* pGfx, Qo_UInt32 argb)
{
    // The packed value has alpha in its top byte, but the call takes red, green and blue first and
    // alpha last.
    pGfx->SetForegroundColorImpl(static_cast<Qo_UByte>(argb >> 16), static_cast<Qo_UByte>(argb >> 8),
                                 static_cast<Qo_UByte>(argb), static_cast<Qo_UByte>(argb >> 24));
}
} // namespace

// --- files -------------------------------------------------------------------

void CommonHelpers::LogError(const Qo_String& message)
{
    ::LogError(message);
}

std::unique_ptr<Qo_File> CommonHelpers::OpenFile(const Qo_String& path)
{
    // A folder opens as a stream here but holds no bytes to read, as on
    // systems where it cannot be opened at all.
    std::unique_ptr<Qo_File> pFile;
    if (!FileSysWrap()->IsDirectory(path))
        pFile.reset(FileSysWrap()->OpenPlatformFile(path, Qo_File::MODE_READ));
    // A folder was not opened at all, so its null pointer ends here too and is reported like a
    // missing file. Callers therefore never get a null or closed file back.
    if (pFile == nullptr || !pFile->IsOpen())
    {
        LogError(Qo_String("CommonHelpers::OpenFile: Can not open file '") + path + "'.\n");
        throw FileNotFoundException(path);
    }
    return pFile;
}

std::unique_ptr<Qo_File> CommonHelpers::OpenFileOfProjectSize(const Qo_String& path)
{
    std::unique_ptr<Qo_File> pFile = OpenFile(path);
    // The same limit as in WriteToDisk, so a file that was allowed to be written there can also be
    // read here; a file of exactly the limit passes in both.
    if (pFile->GetFileSize() > qev::MemFile::MaxDiskFileSize)
    {
        LogError(Qo_String("CommonHelpers::OpenFile: The file '") + path + "' is larger than " +
                 Qo_String(static_cast<unsigned>(qev::MemFile::MaxDiskFileSize)) + " bytes: it is not read.\n");
        throw FileException(path, Qo_String("File too large"));
    }
    return pFile;
}

// Opens the file for a moment and closes it again on return. Failure is an ordinary answer here:
// nothing is logged and no FileNotFoundException is thrown, unlike in OpenFile.
bool CommonHelpers::IsReadableFile(const Qo_String& path)
{
    const std::unique_ptr<Qo_File> pFile(FileSysWrap()->OpenPlatformFile(path, Qo_File::MODE_READ));
    return pFile != nullptr && pFile->IsOpen();
}

std::unique_ptr<Qo_File> CommonHelpers::CreatePlatformFile(const Qo_String& path, const Qo_String& firstLine)
{
    // The file takes the old one's place only when it is complete: a writer
    // that stops half way leaves the old file, never a cut one.
    std::unique_ptr<Qo_File> pFile(FileSysWrap()->OpenReplacingFile(path));
    // A failed creation throws, so the caller can write to the returned file without testing it.
    if (pFile == nullptr || !pFile->IsOpen())
    {
        LogError(Qo_String("CommonHelpers::CreatePlatformFile: Unable to create file '") + path + "'.\n");
        throw FileException(path, Qo_String("Unable to create file"));
    }
    // An empty first line writes nothing, not even the line end, so the file then starts with what
    // the caller writes.
    if (!firstLine.IsEmpty())
    {
        pFile->WriteString(firstLine);
        pFile->WriteString("\n", false);
    }
    return pFile;
}

// Reads the whole file into memory before the digest is made. A file that cannot be opened ends in
// OpenFile's FileNotFoundException, which passes through to the caller.
Qo_String CommonHelpers::GetFileMD5(const Qo_String& path)
{
    const std::unique_ptr<Qo_File> pFile = OpenFile(path);
    std::vector<Qo_UByte> bytes(pFile->GetFileSize());
    // A file that shrank meanwhile gives the bytes that were really there.
    const unsigned uiRead = bytes.empty() ? 0 : pFile->Read(bytes.data(), static_cast<unsigned>(bytes.size()));
    MD5Digest digest;
    return Qo_String(digest.DigestMemory(bytes.data(), uiRead));
}

// True means that the content was written or staged, false that the disk already held the same
// bytes. Failure is not a return value: it goes out as an exception.
bool CommonHelpers::WriteToDisk(qev::MemFile& file, const Qo_String& path)
{
    // The name is set before any check, so the MemFile keeps the new path even when the write is
    // refused below.
    file.SetName(path);
    const Qo_String platformPath = FileSysWrap()->MakePlatformPath(path);
    const std::string systemPath = Utf8(platformPath);
    const Qo_UInt32 uiSize = file.GetFileSize();
    // The next open would refuse the file: it is not written, and the old
    // one stays.
    if (uiSize > qev::MemFile::MaxDiskFileSize)
    {
        LogError(Qo_String("CommonHelpers::WriteToDisk: The file '") + path + "' would be larger than " +
                 Qo_String(static_cast<unsigned>(qev::MemFile::MaxDiskFileSize)) +
                 " bytes, more than the editor reads of a project's file: it is not written.\n");
        throw FileException(path, Qo_String("File too large"));
    }
    // Sizes first: the digests are worked out only for a file that may be equal.
    if (FileSysWrap()->IsFile(platformPath) && FileSysWrap()->GetFileSize(platformPath) == uiSize)
    {
        MD5Digest onDisk;
        MD5Digest inMemory;
        if (std::strcmp(onDisk.DigestFile(systemPath.c_str()), inMemory.DigestMemory(file.GetDataPtr(), uiSize)) == 0)
        {
            // What is on the disk is the content now, whoever wrote it.
            file.NoteDiskState();
            return false;
        }
    }
    // Taken before the write, so that RefuseWrite can tell a disk that filled up during this write
    // from one that was full at some earlier write.
    const Qo_UInt32 uiFullBefore = Qo_GetDiskFullFailures().count;
    // A whole-project save puts all of its files in place together.
    if (qev::ProjectSaveJournal* pSave = qev::ProjectSaveJournal::Current())
    {
        const qev::ProjectSaveJournal::Staging_t staging = pSave->Stage(systemPath, file.GetDataPtr(), uiSize);
        // NoteDiskState is left out on this way: the bytes lie in a staged file, and the target
        // keeps its old content until the journal's Commit renames it.
        if (staging == qev::ProjectSaveJournal::STAGING_DONE)
            return true;
        // The remaining answer, STAGING_NOT_TAKEN, falls through to the direct replacement; this
        // happens for a file outside the project folder itself or for a symbolic link.
        if (staging == qev::ProjectSaveJournal::STAGING_FAILED)
            RefuseWrite(path, uiFullBefore);
    }
    // The old file stays whole until the new one is: a failed or interrupted
    // save never leaves a broken project file behind.
    if (!Qo_ReplaceFile(systemPath.c_str(), file.GetDataPtr(), uiSize))
        RefuseWrite(path, uiFullBefore);
    file.NoteDiskState();
    return true;
}

// Logs the cause and then lets ThrowForFailedWrite raise the exception. WriteToDisk counts on not
// getting control back: after a return, a failed staging would go on to the direct write, and a
// failed replacement would be noted as the state on the disk.
void CommonHelpers::RefuseWrite(const Qo_String& path, Qo_UInt32 uiFullBefore)
{
    if (DiskFullException::HasDiskFilledUp(uiFullBefore))
        LogError(Qo_String("CommonHelpers::WriteToDisk: Can not write to file. File ") + path +
                 ": the disk is full (" + Qo_ErrorName(Qo_GetDiskFullFailures().lastError).c_str() + "). \n");
    else
        LogError(Qo_String("CommonHelpers::WriteToDisk: Can not write to file. File ") + path +
                 " is write protected. \n");
    DiskFullException::ThrowForFailedWrite(path, uiFullBefore);
}

bool CommonHelpers::IsFileAbsentOrEqual(const Qo_String& sourcePath, const Qo_String& targetDirectory)
{
    // Only the file name of the source counts; its folder is dropped. The target folder must end
    // with a separator: "images/" and "a.png" are simply joined to "images/a.png".
    const Qo_String name = FileSysWrap()->GetFileName(FileSysWrap()->MakePlatformPath(sourcePath));
    // An absent target answers at once, without opening the source, so a missing source goes
    // unnoticed in that case. Otherwise both files are read, and either can throw from OpenFile.
    if (!PathExists(targetDirectory, name))
        return true;
    return GetFileMD5(sourcePath) == GetFileMD5(targetDirectory + name);
}

bool CommonHelpers::PathExists(const Qo_String& directory, const Qo_String& name)
{
    return FileSysWrap()->Exists(directory + name);
}

// --- directories -------------------------------------------------------------

Qo_String CommonHelpers::NormalisedPath(const Qo_String& path)
{
    // Each step has a fallback: without an absolute path the platform form is used, and without a
    // normalised one the absolute form. The result is thus a path to compare with, not proof that
    // the file exists.
    Qo_String absolute;
    if (!FileSysWrap()->MakeAbsolutePath(FileSysWrap()->MakePlatformPath(path), absolute))
        absolute = FileSysWrap()->MakePlatformPath(path);
    Qo_String normalised;
    return FileSysWrap()->NormalizePath(absolute, normalised) ? normalised : absolute;
}

bool CommonHelpers::IsInsideFolder(const Qo_String& path, const Qo_String& folder)
{
    Qo_String below;
    // The folder counts as inside itself. GetPathBelowFolder refuses that case, so equality is
    // tested separately.
    return NormalisedPath(path) == NormalisedPath(folder) || GetPathBelowFolder(path, folder, below);
}

bool CommonHelpers::GetPathBelowFolder(const Qo_String& path, const Qo_String& folder, Qo_String& below)
{
    const Qo_String normalisedPath = NormalisedPath(path);
    // The separator at the end keeps neighbours apart: without it "/a/project2" would count as
    // lying below "/a/project".
    const Qo_String prefix = FileSysWrap()->AddTrailingSeparator(NormalisedPath(folder));
    // The path must be longer than the prefix, so the folder itself is no match. Example:
    // "/a/b/c.txt" and the prefix "/a/b/" leave "c.txt". On failure the caller's text is not
    // touched.
    if (normalisedPath.GetLength() <= prefix.GetLength() ||
        normalisedPath.GetSubString(0, prefix.GetLength()) != prefix)
        return false;
    below = normalisedPath.GetSubString(prefix.GetLength(), 0);
    return true;
}

// Searches depth first: matches in the folder itself come before those in its subfolders, and the
// first one in listing order wins. The output is set only when the result is true.
bool CommonHelpers::FindFileBelow(const Qo_String& pattern, const Qo_String& folder, Qo_String& found)
{
    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    const std::unique_ptr<CGUIDirectory> pListing(pFiles->NewDirectory(folder, pattern));
    if (pListing == nullptr || !pListing->Exists())
        return false;
    const Qo_TListDoubleLinked<Qo_String> names = pListing->GetEntryNames();
    if (names.GetCount() > 0)
    {
        found = pFiles->AddTrailingSeparator(pListing->GetAbsolutePath()) + names.GetFirstNode()->m_Element;
        return true;
    }
    // The same listing object now serves for the subfolders; the file pattern has to go first, or
    // it would be applied to folder names too.
    pListing->SetFileFilter(Qo_String());
    pListing->SetListingOption(LISTING_ALL_DIRECTORIES);
    const Qo_TListDoubleLinked<Qo_String> paths = pListing->GetEntryPaths();
    for (auto* pNode = paths.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const std::string path = Utf8(pNode->m_Element);
        // Links are not followed, as one that points back up the tree would make the recursion
        // endless.
        if (Qo_IsSymbolicLink(path.c_str()) || !pFiles->IsDirectory(pNode->m_Element))
            continue;
        if (FindFileBelow(pattern, pNode->m_Element, found))
            return true;
    }
    return false;
}

bool CommonHelpers::CreateSubdir(const Qo_String& parent, const Qo_String& name)
{
    // Makes one level only: the parent must exist already, and a missing one is logged and
    // refused.
    const std::unique_ptr<CGUIDirectory> pParent = OpenDirectory(parent);
    if (pParent == nullptr || !pParent->Exists())
    {
        LogError(Qo_String("CommonHelpers::CreateSubdir: the directory '") + parent + " does not exist!\n");
        return false;
    }
    const Qo_String path = parent + FileSysWrap()->GetPathSeparator() + name;
    // An existing folder is a success, which lets CopySubdir merge into a tree that is partly
    // there.
    if (FileSysWrap()->IsDirectory(path))
        return true;
    if (!pParent->CreateSubDir(name))
    {
        LogError(Qo_String("CommonHelpers::CreateSubdir: could not create sub directory '") + path + ".\n");
        return false;
    }
    return true;
}

// Repeats the folder structure only; files are not copied. Both paths must end with a separator
// because names are appended to them directly.
bool CommonHelpers::CopySubdir(const Qo_String& source, const Qo_String& target, bool bRecursive)
{
    const std::unique_ptr<CGUIDirectory> pSource = OpenDirectory(source);
    // A missing source has nothing to copy and is a success, while a missing target is a failure.
    if (pSource == nullptr || !pSource->Exists())
        return true;
    const std::unique_ptr<CGUIDirectory> pTarget = OpenDirectory(target);
    if (pTarget == nullptr || !pTarget->Exists())
        return false;

    const Qo_String separator = FileSysWrap()->GetPathSeparator();
    pSource->SetListingOption(LISTING_ALL_DIRECTORIES);
    pSource->Refresh();
    const Qo_TListDoubleLinked<Qo_String> names = pSource->GetEntryNames();
    for (auto* pNode = names.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const Qo_String& name = pNode->m_Element;
        // A link to a folder belongs to no tree: one back up the tree (such
        // as "images/up" -> "..") would repeat it without end.
        if (FileSysWrap()->IsSymbolicLink(source + name))
            continue;
        // The order matters: the folder is made first, since the recursive call returns false for
        // a target that does not exist.
        const bool bCopied = CreateSubdir(target, name) &&
                             (!bRecursive || CopySubdir(source + name + separator, target + name + separator, true));
        if (!bCopied)
        {
            LogError(Qo_String("CommonHelpers::CopySubdir: Could not copy a subdirectory of directory '") + source +
                     "'!\n");
            // The first failure ends the copy, and folders made up to then stay.
            return false;
        }
    }
    return true;
}

// Removes the folders below the path, not the folder at the path itself. The path must end with a
// separator. After a failure it goes on with the next folder and returns false at the end.
bool CommonHelpers::RemoveSubdir(const Qo_String& path, bool bRecursive, bool bKeepNonEmpty)
{
    const std::unique_ptr<CGUIDirectory> pDirectory = OpenDirectory(path);
    if (pDirectory == nullptr || !pDirectory->Exists())
    {
        LogError(Qo_String("CommonHelpers::RemoveSubdir: source directory to path '") + path + "' does not exist!\n");
        return false;
    }

    const Qo_String separator = FileSysWrap()->GetPathSeparator();
    pDirectory->SetListingOption(LISTING_ALL_DIRECTORIES);
    // Names first: every removal makes the listing read again.
    const Qo_TListDoubleLinked<Qo_String> names = pDirectory->GetEntryNames();
    bool bAllRemoved = true;
    for (auto* pNode = names.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const Qo_String& name = pNode->m_Element;
        // A link to a folder stays as a file does: neither it nor what it
        // points to is a folder of this tree.
        if (FileSysWrap()->IsSymbolicLink(path + name))
            continue;
        const Qo_String child = path + name + separator;
        // Works from the bottom up: the child's own subfolders go before the child, which is left
        // alone if one of them could not be removed.
        bool bResult = bRecursive ? RemoveSubdir(child, bRecursive, bKeepNonEmpty) : true;
        if (bResult)
        {
            const std::unique_ptr<CGUIDirectory> pChild = OpenDirectory(child);
            if (pChild == nullptr || !pChild->Exists())
            {
                LogError(Qo_String("CommonHelpers::RemoveSubdir: directory to path '") + child + "' does not exist!\n");
                bResult = false;
            }
            else
            {
                pChild->SetListingOption(LISTING_NO_FILTER);
                // A folder that is kept is no failure. Example: with a file in a/b, b stays
                // because of the file and a stays because of b, yet the result is true.
                if (bKeepNonEmpty && pChild->GetEntryNames().GetCount() > 0)
                    continue;
                bResult = pDirectory->RemoveSubDir(name, false);
            }
        }
        if (!bResult)
        {
            LogError(Qo_String("CommonHelpers::RemoveSubdir: Could not removing a subdirectory from directory '") +
                     path + "'!\n");
            bAllRemoved = false;
        }
    }
    return bAllRemoved;
}

// --- names and numbers -------------------------------------------------------

Qo_String CommonHelpers::CreateValidIDName(const Qo_String& prefix, const Qo_String& name)
{
    // Example: "ID_" and "my-btn 2" give "ID_MY_BTN_2". A digit in first place becomes an
    // underscore too. Units of 256 and above vanish in EightBit instead of being replaced.
    // Different names can meet in one ID, as "a-b" and "a b" do, so uniqueness is up to the
    // caller.
    std::string text = EightBit(prefix + name);
    for (size_t i = 0; i < text.size(); ++i)
    {
        const Qo_UInt32 c = static_cast<unsigned char>(text[i]);
        if (!IsLetter(c) && (i == 0 || !IsDigit(c)))
            text[i] = '_';
        else if (c >= 'a' && c <= 'z')
            text[i] = static_cast<char>(c - 'a' + 'A');
    }
    return Qo_String(text.c_str());
}

bool CommonHelpers::IsValidCIdentifier(const Qo_String& text)
{
    // The units themselves are checked: a unit without an 8-bit form must not
    // vanish from the test and leave a valid-looking rest.
    const char16_t* pUnits = text.GetBuffer();
    const unsigned uiLength = text.GetLength();
    if (uiLength == 0)
        return false;
    for (unsigned i = 0; i < uiLength; ++i)
    {
        const Qo_UInt32 c = pUnits[i];
        // A digit is allowed from the second character on. Only the form is tested, so a C keyword
        // such as "int" passes.
        if (!IsLetter(c) && c != '_' && (i == 0 || !IsDigit(c)))
            return false;
    }
    return true;
}

bool CommonHelpers::IsPathComponent(const Qo_String& text)
{
    // These names stand for the folder itself and its parent, so joined to a folder they would not
    // name an entry in it.
    if (text.IsEmpty() || text == Qo_String(".") || text == Qo_String(".."))
        return false;
    const char16_t* pUnits = text.GetBuffer();
    for (unsigned i = 0; i < text.GetLength(); ++i)
    {
        const char16_t c = pUnits[i];
        // Both kinds of slash are refused on any platform. A zero unit is refused because the
        // 8-bit and UTF-8 copies end there, and the text would then name another file than the one
        // tested.
        if (c == u'/' || c == u'\\' || c == u'\0')
            return false;
    }
    return true;
}

Qo_String CommonHelpers::ToForwardSlashes(const Qo_String& path)
{
    Qo_String slashed;
    const char16_t* pUnits = path.GetBuffer();
    for (unsigned i = 0; i < path.GetLength(); ++i)
        slashed += pUnits[i] == u'\\' ? u'/' : pUnits[i];
    return slashed;
}

// Looks at single characters only: "." and ".." pass here but not in IsPathComponent, while "a:b"
// passes there but not here.
bool CommonHelpers::IsValidFileName(const Qo_String& text)
{
    if (text.IsEmpty())
        return false;
    const char16_t* pUnits = text.GetBuffer();
    for (unsigned i = 0; i < text.GetLength(); ++i)
    {
        switch (pUnits[i])
        {
        case u'\\':
        case u'/':
        case u':':
        case u'?':
        case u'<':
        case u'>':
        case u'|':
            return false;
        default:
            break;
        }
    }
    return true;
}

Qo_Int32 CommonHelpers::StringToInt(const Qo_String& text)
{
    // Stays 0 when the scan finds no number, so the caller cannot tell such a text from "0".
    int value = 0;
    Qo_Sscanf(EightBit(text).c_str(), "%d", &value);
    return value;
}

Qo_String CommonHelpers::ToHexString(Qo_UInt32 value)
{
    // The text has a fixed width of ten characters and fits with its end mark: 255 becomes
    // "0x000000FF".
    char text[16];
    Qo_Snprintf(text, sizeof(text), "0x%08X", value);
    return Qo_String(text);
}

Qo_String CommonHelpers::ToLower(const Qo_String& text)
{
    return Qo_ToLower(text);
}

ColorOrProperty_t CommonHelpers::ParseColorText(const Qo_String& text)
{
    ColorOrProperty_t result;
    // Hexadecimal is tried before the plain number. Only a plain number sets kind to 1; a
    // hexadecimal text leaves the kind as the type sets it up, and a text that is neither returns
    // the result unchanged.
    if (HoldsHexNumber(text))
    {
        // The scan reads hexadecimal whatever the conversion letter.
        int value = 0;
        Qo_Sscanf(EightBit(text).c_str(), "%d", &value);
        result.value = static_cast<Qo_UInt32>(value);
        return result;
    }
    int number = 0;
    if (text.ToInt(number))
    {
        result.kind = 1;
        // The cast keeps the bit pattern of a negative number: -1 becomes 0xFFFFFFFF.
        result.value = static_cast<Qo_UInt32>(number);
    }
    return result;
}

bool CommonHelpers::HoldsHexNumber(const Qo_String& text)
{
    // The mark may stand anywhere in the text, not just at its start, and what follows it is not
    // looked at.
    return text.Find(Qo_String("0x")) != HELPERS_NOT_FOUND || text.Find(Qo_String("0X")) != HELPERS_NOT_FOUND;
}

UUID_t CommonHelpers::StringToUUID(const Qo_String& text)
{
    UUID_t uuid;
    // The length letters must match the fields: %X fills 32 bits, %hX 16 and %hhX a single byte. A
    // wider conversion would write over the neighbouring field.
    Qo_Sscanf(EightBit(text).c_str(), "%08X-%04hX-%04hX-%04hX-%02hhX%02hhX%02hhX%02hhX%02hhX%02hhX", &uuid.data1,
              &uuid.data2, &uuid.data3, &uuid.data4, &uuid.data5[0], &uuid.data5[1], &uuid.data5[2], &uuid.data5[3],
              &uuid.data5[4], &uuid.data5[5]);
    return uuid;
}

Qo_String CommonHelpers::UUIDToString(const UUID_t& uuid)
{
    // 8, 4, 4, 4 and 12 digits with four dashes make 36 characters, and the end mark still fits.
    // Leading zeros are kept, so StringToUUID can read the text back.
    char text[40];
    Qo_Snprintf(text, sizeof(text), "%08X-%04X-%04X-%04X-%02X%02X%02X%02X%02X%02X", uuid.data1, uuid.data2,
                uuid.data3, uuid.data4, uuid.data5[0], uuid.data5[1], uuid.data5[2], uuid.data5[3], uuid.data5[4],
                uuid.data5[5]);
    return Qo_String(text);
}

// --- object trees ------------------------------------------------------------

CGUIObject* CommonHelpers::FindObjectByUUID(const UUID_t& uuid, CGUIObject* pRoot)
{
    if (pRoot == nullptr)
        return nullptr;
    // The object is tested before its children, depth first, so with duplicate UUIDs the first one
    // in this order is returned. A null child simply gives no match.
    if (pRoot->GetUUID() == uuid)
        return pRoot;
    // This test is what makes the cast below valid: an object that is not composite must not be
    // read as one.
    if (!pRoot->IsComposite())
        return nullptr;
    const CGUICompositeObject* pComposite = static_cast<const CGUICompositeObject*>(pRoot);
    for (Qo_UInt32 i = 0; i < pComposite->GetChildCount(); ++i)
    {
        if (CGUIObject* pFound = FindObjectByUUID(uuid, pComposite->GetChild(i)))
            return pFound;
    }
    return nullptr;
}

void CommonHelpers::RenewUUIDs(CGUIObject* pObject)
{
    if (pObject == nullptr)
        return;
    // Renews the parent before its children. UUIDs noted earlier for this tree no longer lead to
    // its objects through FindObjectByUUID.
    pObject->SetUUID(CreateUUID());
    if (!pObject->IsComposite())
        return;
    const CGUICompositeObject* pComposite = static_cast<const CGUICompositeObject*>(pObject);
    for (Qo_UInt32 i = 0; i < pComposite->GetChildCount(); ++i)
        RenewUUIDs(pComposite->GetChild(i));
}

// The caller owns the plane behind the returned number and has to delete it, as
// TakeAnnotatedScreenshot does. The object must not be null.
Qo_UInt32 CommonHelpers::RenderObjectToBitmapPlane(CGUIObject* pObject)
{
    CGfxWrap* pGfx = Gfx();
    const Qo_UInt32 uiPlaneID = pGfx->CreateBitmapPlane(pObject, pObject->GetWidth(), pObject->GetHeight());
    pGfx->GetBitmapPlane(uiPlaneID)->Clear(255, 255, 255, 0);
    pObject->DrawIntoBitmapPlane(uiPlaneID, 0.0f, 0.0f);
    return uiPlaneID;
}

void CommonHelpers::DrawBitmapPlaneScaled(CGUIBitmapPlane& plane, const float& fX, const float& fY,
                                          const float& fWidth, const float& fHeight)
{
    // Also when the drawing throws.
    struct OwnSize
    {
        // The plane is held by reference but the sizes by value, so the destructor still has the
        // old size after the plane was changed.
        CGUIBitmapPlane& plane;
        const float fWidth;
        const float fHeight;
        ~OwnSize()
        {
            plane.SetWidth(fWidth, true);
            plane.SetHeight(fHeight, true);
        }
    } ownSize{plane, plane.GetWidth(), plane.GetHeight()};
    // ownSize must exist before this line, or it would keep the scaled size. Only width and height
    // are put back at the end; the position set below stays.
    plane.SetWidth(fWidth, true);
    plane.SetHeight(fHeight, true);
    plane.SetPosition(fX, fY);
    plane.DoDraw();
}

// --- screenshots and processes -----------------------------------------------

void CommonHelpers::TakeAnnotatedScreenshot(CGUIObject* pObject, bool bAnnotate)
{
    if (pObject == nullptr)
        return;
    CGfxWrap* pGfx = Gfx();
    const Qo_UInt32 uiPlaneID = RenderObjectToBitmapPlane(pObject);
    // The annotations go into whichever plane is active, so the one in use is remembered and the
    // new one put in its place for the time of drawing.
    const Qo_UInt32 uiPrevious = pGfx->GetActiveBitmapPlane();
    pGfx->ActivateBitmapPlane(uiPlaneID);
    AnnotateObjectTree(pObject, bAnnotate, pObject->GetAbsXPos(), pObject->GetAbsYPos());
    // Switched back before the plane is deleted, so that the deleted plane is not left as the
    // active one.
    pGfx->ActivateBitmapPlane(uiPrevious);
    SaveBitmapPlaneAsBMP(uiPlaneID, Qo_String("AnnotatedScreenshot"));
    pGfx->DeleteBitmapPlane(uiPlaneID);
}

void CommonHelpers::AnnotateObjectTree(CGUIObject* pObject, bool bAnnotate, float fOriginX, float fOriginY)
{
    if (bAnnotate)
    {
        CGfxWrap* pGfx = Gfx();
        const CGUIRect absolute = pObject->GetAbsRect();
        // The plane begins at the root object's corner, so absolute positions are moved by it:
        // with a root at (100, 50), a child at (120, 60) gets its box at (20, 10).
        const CGUIRect box(absolute.x1 - fOriginX, absolute.y1 - fOriginY, absolute.x2 - fOriginX,
                           absolute.y2 - fOriginY);
        const Qo_UInt32 color = AnnotationColor(g_uiAnnotationIndex);
        // The colour has alpha 0, so the addition changes the top byte alone: 0x20 of 255, a thin
        // tint that lets the object show through.
        SetColor(pGfx, color + 0x20000000u);
        pGfx->FilledRect(box);
        pGfx->SetFont(-1);
        // Inverting turns alpha 0 into 255 and gives a contrasting colour: 0x004080C0 becomes
        // 0xFFBF7F3F.
        SetColor(pGfx, ~color);
        pGfx->Text(box.x1, box.y1, Qo_GetClassName(typeid(*pObject)));
    }
    // Moves on for each object visited, even when nothing is drawn, and goes from 63 back to 0. It
    // is not reset between screenshots.
    g_uiAnnotationIndex = (g_uiAnnotationIndex + 1) % ANNOTATION_COLOR_COUNT;

    if (!pObject->IsComposite())
        return;
    const CGUICompositeObject* pComposite = static_cast<const CGUICompositeObject*>(pObject);
    for (Qo_UInt32 i = 0; i < pComposite->GetChildCount(); ++i)
    {
        CGUIObject* pChild = pComposite->GetChild(i);
        // Only visible composite children are followed, so simple children get no box of their
        // own. The root is not tested this way: it is annotated whatever its kind.
        if (pChild != nullptr && pChild->IsComposite() && !pChild->IsInvisible())
            AnnotateObjectTree(pChild, bAnnotate, fOriginX, fOriginY);
    }
}

void CommonHelpers::SaveBitmapPlaneAsBMP(Qo_UInt32 uiPlaneID, const Qo_String& baseName)
{
    Qo_LocalTime_t now;
    Qo_GetLocalTime(now);
    char stamp[64];
    // The counter keeps pictures of the same second apart, where the time alone would give the
    // same name twice.
    Qo_Snprintf(stamp, sizeof(stamp), "_%04d%02d%02d_%02d%02d%02d_%u.bmp", now.year, now.month, now.day, now.hour,
                now.minute, now.second, g_uiPictureCounter++);

    CGfxWrap* pGfx = Gfx();
    const CGUIBitmapPlane* pPlane = pGfx->GetBitmapPlane(uiPlaneID);
    const float fWidth = pPlane->GetWidth();
    const float fHeight = pPlane->GetHeight();
    const std::unique_ptr<PixelBuffer_t> pPixels = pGfx->ReadBitmapPlanePixels(uiPlaneID);
    // Converting a negative float to an unsigned type is undefined in C++, so such a size becomes
    // 0. Fractions are cut: 99.9 gives 99.
    WriteBMP(baseName + stamp, *pPixels, fWidth > 0.0f ? static_cast<Qo_UInt32>(fWidth) : 0,
             fHeight > 0.0f ? static_cast<Qo_UInt32>(fHeight) : 0);
}

void CommonHelpers::WriteBMP(const Qo_String& fileName, PixelBuffer_t& pixels, Qo_UInt32 uiWidth,
                             Qo_UInt32 uiHeight)
{
    // Multiplied in 64 bits: 65536 x 16384 pixels of 4 bytes make 2^32, which would be 0 in 32
    // bits and pass the checks below.
    const Qo_UInt64 ullPixelBytes = static_cast<Qo_UInt64>(uiWidth) * uiHeight * 4;
    // The file size field has 32 bits; the buffer must hold every pixel the
    // header announces.
    if (ullPixelBytes > pixels.uiSize || ullPixelBytes > 0xFFFFFFFFull - BMP_HEADER_SIZE)
    {
        LogError(Qo_String("CommonHelpers::WriteBMP: Too few pixels for a bitmap of ") + Qo_String(uiWidth) + " x " +
                 Qo_String(uiHeight) + " in file '" + fileName + "'.\n");
        return;
    }
    const Qo_UInt32 uiPixelBytes = static_cast<Qo_UInt32>(ullPixelBytes);
    Qo_UByte* pData = pixels.pData.get();
    // A bitmap stores blue first, so red and blue change places. This happens in the caller's
    // buffer, which stays swapped after the call; writing the same buffer again would swap them
    // back.
    for (Qo_UInt32 i = 0; i < uiPixelBytes; i += 4)
    {
        const Qo_UByte red = pData[i];
        pData[i] = pData[i + 2];
        pData[i + 2] = red;
    }

    const std::unique_ptr<Qo_File> pFile(FileSysWrap()->OpenPlatformFile(fileName, Qo_File::MODE_WRITE));
    if (pFile == nullptr || !pFile->IsOpen())
    {
        LogError(Qo_String("CommonHelpers::WriteBMP: Can not open file '") + fileName + "'.\n");
        return;
    }
    // Starts as zeros, so the fields that are not set below, such as the reserved words and the
    // compression, need no code.
    Qo_UByte header[BMP_HEADER_SIZE] = {};
    // File header: "BM", file size, two reserved words, pixel offset.
    header[0] = 'B';
    header[1] = 'M';
    PutLittleEndian32(header + 2, BMP_HEADER_SIZE + uiPixelBytes);
    PutLittleEndian32(header + 10, BMP_HEADER_SIZE);
    // Information header: its size, width, height (positive: rows bottom-up),
    // one plane, 32 bits per pixel, no compression, the image size; the
    // resolutions and colour counts stay 0.
    PutLittleEndian32(header + 14, 40);
    PutLittleEndian32(header + 18, uiWidth);
    PutLittleEndian32(header + 22, uiHeight);
    PutLittleEndian16(header + 26, 1);
    PutLittleEndian16(header + 28, 32);
    PutLittleEndian32(header + 34, uiPixelBytes);
    pFile->Write(header, BMP_HEADER_SIZE);
    // Rows of 4-byte pixels already end on the 4-byte boundary the format asks for, so the buffer
    // goes out in one piece without padding. A picture of size 0 consists of the headers alone.
    if (uiPixelBytes > 0)
        pFile->Write(pData, uiPixelBytes);
}

bool CommonHelpers::RunProcessAndWait(const Qo_String& program, const Qo_String& workingDirectory,
                                      const Qo_String& parameters)
{
    const Qo_String programPath = FileSysWrap()->MakePlatformPath(program);
    const Qo_String directory = PlatformDirectory(workingDirectory);
    // The parameter text is split into words here, so blanks inside an argument need double
    // quotes. A caller that needs the program's exit code to be 0 uses ExecuteAndWait instead.
    if (!Qo_RunAndWait(Utf8(programPath), Utf8(directory), SplitParameters(parameters)))
    {
        LogError(Qo_String("CommonHelpers::RunProcessAndWait: Could not start '") + programPath + "' in '" +
                 directory + "'.\n");
        return false;
    }
    return true;
}

// Splits the parameters as RunProcessAndWait does, but logs nothing on failure: the result is the
// only sign, and the caller has to report it.
bool CommonHelpers::StartProcess(const Qo_String& program, const Qo_String& workingDirectory,
                                 const Qo_String& parameters)
{
    return Qo_StartProgramIn(Utf8(FileSysWrap()->MakePlatformPath(program)), Utf8(PlatformDirectory(workingDirectory)),
                             SplitParameters(parameters));
}

bool CommonHelpers::ExecuteAndWait(const Qo_String& program, const Qo_String& workingDirectory,
                                   const std::vector<Qo_String>& arguments)
{
    // The arguments come as separate words and do not pass through SplitParameters, so blanks and
    // quotes in them are kept as they are.
    std::vector<std::string> words;
    words.reserve(arguments.size());
    for (const Qo_String& argument : arguments)
        words.push_back(Utf8(argument));
    // True only for exit code 0; a program that ran but returned another code counts as failed,
    // and nothing is logged here.
    return Qo_RunAndWaitForExitCode(Utf8(FileSysWrap()->MakePlatformPath(program)),
                                    Utf8(PlatformDirectory(workingDirectory)), words) == 0;
}
