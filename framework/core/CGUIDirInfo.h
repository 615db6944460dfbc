#ifndef CGUIDIRINFO_H
#define CGUIDIRINFO_H

#include "Qo_String.h"
#include "Qo_Types.h"

// A point in time as the entry queries report it: the system's file time
// (100 ns units since 1601-01-01 00:00 UTC) in two halves, and the same time
// broken down in UTC. The no-time record has high part 0 and every other
// field -1.
struct FileDate_t
{
    Qo_UInt32 fileTimeHigh;
    Qo_UInt32 fileTimeLow;
    Qo_Int32 year;
    Qo_Int32 month;       // 1 to 12
    Qo_Int32 day;         // 1 to 31
    Qo_Int32 hour;
    Qo_Int32 minute;
    Qo_Int32 second;
    Qo_Int32 dayOfWeek;   // 0 = Sunday

    static FileDate_t NoTime();
    // The file time broken down in UTC.
    static FileDate_t FromFileTime(Qo_UInt64 fileTime);
};

// One entry of the file system (a file, a directory, a drive or the parent
// marker ".."), described by its path and the directory a relative path is
// read against. The platform classes answer the queries.
class CGUIDirInfo
{
public:
    CGUIDirInfo(const CGUIDirInfo&) = delete;
    CGUIDirInfo& operator=(const CGUIDirInfo&) = delete;
    virtual ~CGUIDirInfo();

    virtual bool IsAbsolute() const;
    virtual FileDate_t& GetCreationTime(FileDate_t& date) const = 0;
    virtual FileDate_t& GetLastWriteTime(FileDate_t& date) const = 0;
    virtual FileDate_t& GetLastAccessTime(FileDate_t& date) const = 0;
    virtual bool Exists() const = 0;
    virtual bool IsDir() const = 0;
    // Neither a link nor a directory.
    virtual bool IsFile() const = 0;
    // A shortcut file: the extension is exactly "lnk".
    virtual bool IsLink() const = 0;
    virtual bool IsHidden() const = 0;
    virtual bool IsSystem() const = 0;
    virtual bool IsExecutable() const = 0;
    virtual bool IsReadable() const = 0;
    virtual bool IsWritable() const = 0;
    // Bytes; 0 for a drive, "..", a directory or a missing entry.
    virtual Qo_UInt64 GetSize() const = 0;
    virtual bool IsDriveRoot() const = 0;
    // Kind 0 creation, 1 last write, 2 last access; another kind gives the
    // time 0 (1 January 1601). Returns the out record.
    virtual FileDate_t& GetEntryTime(FileDate_t& date, int kind) const = 0;

    Qo_String GetName() const;
    Qo_String GetExtension() const;
    // The stored path, in platform form.
    Qo_String GetPath() const { return m_Path; }
    // The path read against the base path, normalised when possible.
    Qo_String GetAbsolutePath() const;
    // The absolute directory that holds the entry, normalised when possible.
    Qo_String GetDirectoryPath() const;

protected:
    // The path is brought into platform form; an empty base path takes the
    // file-system wrapper's current path, another is brought into platform form.
    CGUIDirInfo(const Qo_String& path, const Qo_String& basePath);

    // The part is read against the base path unless absolute is set.
    Qo_String Absolute(const Qo_String& part, bool absolute) const;

    Qo_String m_Path;
    Qo_String m_BasePath;
};

#endif
