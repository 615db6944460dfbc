#ifndef CGUIDIRINFOWIN_H
#define CGUIDIRINFOWIN_H

#include "CGUIDirInfo.h"

struct Qo_FindData_t;

// The file-system entry of this platform. The queries search for the
// absolute path each time they are asked; nothing is cached.
class CGUIDirInfoWin : public CGUIDirInfo
{
public:
    explicit CGUIDirInfoWin(const Qo_String& path, const Qo_String& basePath = Qo_String());
    ~CGUIDirInfoWin() override;

    FileDate_t& GetCreationTime(FileDate_t& date) const override;
    FileDate_t& GetLastWriteTime(FileDate_t& date) const override;
    FileDate_t& GetLastAccessTime(FileDate_t& date) const override;
    bool Exists() const override;
    // Logs when the entry cannot be found.
    bool IsDir() const override;
    bool IsFile() const override;
    bool IsLink() const override;
    bool IsHidden() const override;
    bool IsSystem() const override;
    bool IsExecutable() const override;
    bool IsReadable() const override;
    bool IsWritable() const override;
    Qo_UInt64 GetSize() const override;
    // The root, which stands for a drive here.
    bool IsDriveRoot() const override;
    FileDate_t& GetEntryTime(FileDate_t& date, int kind) const override;

private:
    bool IsParentMarker() const;
    // One search for exactly the path; false when nothing is found.
    static bool Find(const Qo_String& path, Qo_FindData_t& data);
};

#endif
