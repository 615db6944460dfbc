#ifndef CGUIDIRECTORYWIN_H
#define CGUIDIRECTORYWIN_H

#include "CGUIDirectory.h"

// The directory of this platform, listed by system directory searches.
class CGUIDirectoryWin : public CGUIDirectory
{
public:
    // One filter (none for an empty text), no filtering of entries, sorted
    // by name.
    CGUIDirectoryWin(const Qo_String& path, const Qo_String& filter);
    CGUIDirectoryWin(const Qo_String& path, const Qo_TListDoubleLinked<Qo_String>& filters, int listingOptions,
                     int sortKey, Qo_UByte flag);
    ~CGUIDirectoryWin() override;

    bool Exists() const override;
    bool IsReadable() const override;
    // The root, which stands for a drive here.
    bool IsDriveRoot() const override;
    // Logs why the directory could not be made.
    bool CreateSubDir(const Qo_String& name) override;
    bool RemoveFile(const Qo_String& name) override;
    // An existing new name is refused.
    bool Rename(const Qo_String& oldName, const Qo_String& newName) override;
    // With recursive the contents go first. A symbolic link is removed
    // itself and never followed, so nothing outside the tree is touched.
    bool RemoveSubDir(const Qo_String& name, bool recursive) override;
    void UpdateEntries() override;
};

#endif
