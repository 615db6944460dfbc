#ifndef CGUIFILESYSWRAP_H
#define CGUIFILESYSWRAP_H

#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

#include <string>

class CGUIDirInfo;
class CGUIDirectory;
class Qo_File;

// The framework's one place for path text and file-system queries. Paths are
// Qo_String in the platform form that MakePlatformPath gives: the platform's
// separator only, no trailing separator. Failures are logged as "ERROR: "
// lines and reported by the result (false, empty text, -1, 0xFFFFFFFF, null);
// nothing throws. The platform's implementation derives from this class.
//
// An absolute path's root has no name on this platform ("/a" where another
// system writes "C:\a"). The path algorithms treat it like a drive name: a
// component of its own in front of the leading separator, so that "/a/.."
// keeps the root ("/") while ".." right below the root removes it.
class CGUIFileSysWrap
{
public:
    CGUIFileSysWrap(const CGUIFileSysWrap&) = delete;
    CGUIFileSysWrap& operator=(const CGUIFileSysWrap&) = delete;
    // Deletes the drive entries.
    virtual ~CGUIFileSysWrap();

    // The program file's directory, with a trailing separator.
    virtual Qo_String GetExecutablePath() const = 0;
    // Rebuilds the drive list and returns it; the wrapper keeps owning it,
    // and the next call deletes the entries handed out now.
    virtual Qo_TListDoubleLinked<CGUIDirInfo*>& GetDrives() = 0;
    virtual Qo_String GetHomeDirectory() const = 0;
    virtual Qo_String GetDefaultDrive() const = 0;
    virtual Qo_String GetPathSeparator() const = 0;
    // Changes the process's working directory and the stored current path.
    virtual bool SetCurrentPath(const Qo_String& path) = 0;
    // New directory objects; the caller owns them.
    virtual CGUIDirectory* NewDirectory(const Qo_String& path, const Qo_TListDoubleLinked<Qo_String>& filters,
                                        int listingOptions, int sortKey, Qo_UByte flag) = 0;
    virtual CGUIDirectory* NewDirectory(const Qo_String& path, const Qo_String& filter) = 0;
    virtual Qo_String MakePlatformPath(const Qo_String& path) const = 0;
    // Resolves "." and ".." components of the platform form. False, with out
    // unchanged, only when the separator is not one 7-bit character.
    virtual bool NormalizePath(const Qo_String& path, Qo_String& out) const;
    // The relative path that leads from the base directory to the target;
    // false, with out unchanged, when the two share no leading component.
    virtual bool MakeRelativePath(const Qo_String& base, const Qo_String& target, Qo_String& out) const;
    // Appends the separator unless the path is empty or ends in it already.
    virtual Qo_String AddTrailingSeparator(const Qo_String& path) const;
    virtual bool IsAbsolutePath(const Qo_String& path) const = 0;
    virtual bool IsDrive(const Qo_String& path) const = 0;
    virtual bool CpFile(const Qo_String& source, const Qo_String& destination, bool overwrite, bool force) const = 0;
    // A new platform file with the Qo_File mode bits; the caller owns it and
    // tests IsOpen. Null only when memory runs out. A file to read that is
    // not a regular file of at most 4 GiB stays closed, with a line naming
    // the path.
    virtual Qo_File* OpenPlatformFile(const Qo_String& path, unsigned mode) const;
    // A new file to write that takes the place of the one at the path only
    // when it is complete (a Qo_ReplacingFile): a stopped writer leaves the
    // old file or the whole new one. The caller owns it and tests IsOpen;
    // a write-protected file or a folder leaves it closed. Null only when
    // memory runs out.
    virtual Qo_File* OpenReplacingFile(const Qo_String& path) const;
    virtual bool Exists(const Qo_String& path) const = 0;
    virtual bool IsFile(const Qo_String& path) const = 0;
    virtual bool IsDirectory(const Qo_String& path) const = 0;
    // Seconds since 1970; -1 when unknown.
    virtual Qo_Int64 GetModificationTime(const Qo_String& path) const;
    // Bytes; 0xFFFFFFFF when unknown.
    virtual Qo_UInt32 GetFileSize(const Qo_String& path) const;
    virtual bool RemoveFile(const Qo_String& path) const = 0;

    // Splits the text at the first (first set) or last occurrence of the
    // separator into the text before and after it. Without an occurrence left
    // is the whole text and right is empty.
    static void SeparateString(const Qo_String& text, Qo_String& left, Qo_String& right, const Qo_String& separator,
                               bool first);
    // The platform form's part after its last separator; a path without a
    // separator is returned as passed.
    Qo_String GetFileName(const Qo_String& path) const;
    // The file name up to its last "." (all of it without a ".").
    Qo_String GetFileNameWithoutExtension(const Qo_String& path) const;
    // The file name after its last "." (empty without a ".").
    Qo_String GetFileExtension(const Qo_String& path) const;
    // A drive as passed; otherwise the platform form before its last
    // separator (the root for an entry right below it), or empty.
    Qo_String GetDirectoryPart(const Qo_String& path) const;
    // An absolute path is copied unchanged; a relative one is read against the
    // current path and normalised.
    bool MakeAbsolutePath(const Qo_String& path, Qo_String& out) const;
    // The separators in the 8-bit text; -1 when the separator is not one
    // 7-bit character.
    int CountSeparators(const char* text) const;
    // Deletes the drive entries.
    void ClearDrives();
    // The process's working directory as the wrapper last read or set it.
    Qo_String GetCurrentPath() const { return m_CurrentPath; }

protected:
    CGUIFileSysWrap();

    // One "ERROR: " line on the framework trace.
    static void LogError(const Qo_String& message);
    // Texts cross into the system as UTF-8.
    static std::string ToSystemText(const Qo_String& text);
    // False when the system's bytes are no UTF-8 text; the text is then empty.
    static bool FromSystemText(const std::string& bytes, Qo_String& text);
    // The directory and the name with one separator between them, also when
    // the directory is the root, which ends in the separator already.
    Qo_String JoinPath(const Qo_String& directory, const Qo_String& name) const;

    Qo_String m_CurrentPath;
    Qo_TListDoubleLinked<CGUIDirInfo*> m_Drives;

private:
    // The separator as one 7-bit character; false for any other separator.
    bool GetSeparatorChar(char& separator) const;
};

#endif
