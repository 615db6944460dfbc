#ifndef CGUIFILESYSWRAPWIN_H
#define CGUIFILESYSWRAPWIN_H

#include "CGUIFileSysWrap.h"

struct Qo_FileStatus_t;

// The file-system wrapper of this platform; one instance serves the whole
// process. The separator is "/", and "\" written by other systems (project
// files made elsewhere) is read as a separator too: MakePlatformPath turns it
// into "/". A path is absolute when it begins with a separator. There are no
// drive letters: the one drive is the root "/".
class CGUIFileSysWrapWin : public CGUIFileSysWrap
{
public:
    // Created on the first call, destroyed at process exit.
    static CGUIFileSysWrapWin* GetInstance();

    ~CGUIFileSysWrapWin() override;

    Qo_String GetExecutablePath() const override;
    Qo_TListDoubleLinked<CGUIDirInfo*>& GetDrives() override;
    // $HOME; the default drive when it is empty.
    Qo_String GetHomeDirectory() const override;
    Qo_String GetDefaultDrive() const override;
    Qo_String GetPathSeparator() const override;
    bool SetCurrentPath(const Qo_String& path) override;
    CGUIDirectory* NewDirectory(const Qo_String& path, const Qo_TListDoubleLinked<Qo_String>& filters,
                                int listingOptions, int sortKey, Qo_UByte flag) override;
    CGUIDirectory* NewDirectory(const Qo_String& path, const Qo_String& filter) override;
    Qo_String MakePlatformPath(const Qo_String& path) const override;
    bool IsAbsolutePath(const Qo_String& path) const override;
    bool IsDrive(const Qo_String& path) const override;
    // Copies the source onto the destination (into it, when it is a
    // directory). Without force a target with the source's modification time
    // and size counts as copied already. Without overwrite an existing target
    // is refused and left untouched.
    bool CpFile(const Qo_String& source, const Qo_String& destination, bool overwrite, bool force) const override;
    // As CpFile with overwrite, but the source is renamed onto the target
    // where the two share a file system (it is then gone), which spares
    // writing its bytes again; the log lines are CpFile's.
    bool MoveFileOver(const Qo_String& source, const Qo_String& destination, bool force) const;
    // The file at the path's platform form.
    Qo_File* OpenPlatformFile(const Qo_String& path, unsigned mode) const override;
    Qo_File* OpenReplacingFile(const Qo_String& path) const override;
    bool Exists(const Qo_String& path) const override;
    bool IsFile(const Qo_String& path) const override;
    bool IsDirectory(const Qo_String& path) const override;
    Qo_Int64 GetModificationTime(const Qo_String& path) const override;
    // A size beyond 32 bits is unknown (0xFFFFFFFF) rather than cut short.
    Qo_UInt32 GetFileSize(const Qo_String& path) const override;
    // Deletes a file (never a directory).
    bool RemoveFile(const Qo_String& path) const override;
    // The entry itself is a symbolic link (to a folder, a file or nothing),
    // also when the path ends in a separator. Walks of a folder tree enter
    // no such entry: a link back up the tree would make them endless.
    bool IsSymbolicLink(const Qo_String& path) const;

    // Reads the process's working directory into the current path and
    // returns it; empty when the system cannot tell.
    Qo_String GetCurrentWorkingDir();
    // The value of an environment variable; empty when it is not set.
    Qo_String GetEnvStr(const Qo_String& name) const;
    // The entry's attribute bits (Qo_FileAttribute_t); false, with 0, when
    // there is no such entry.
    bool QueryAttributes(const Qo_String& path, Qo_UInt32& attributes) const;

private:
    bool TransferFile(const Qo_String& source, const Qo_String& destination, bool overwrite, bool force,
                      bool move) const;
    CGUIFileSysWrapWin();

    // The system's status of the platform form of the path.
    bool QueryStatus(const Qo_String& path, Qo_FileStatus_t& status) const;
};

// The wrapper as the directory classes reach it.
inline CGUIFileSysWrapWin* FileSysWrap()
{
    return CGUIFileSysWrapWin::GetInstance();
}

#endif
