#ifndef RESOURCECOPIER_H
#define RESOURCECOPIER_H

#include "Qo_String.h"
#include "Qo_Types.h"

#include <map>
#include <utility>

class ResourceExporter;

// Brings the resources of one file-based kind (images, sounds, fonts,
// general resources) that the project uses into the kind's folder of the
// export. The conversion and copying of the files are not there yet: Copy
// leaves the export without the kind's files, which the export survives
// (the lists then name no files of the kind).
class ResourceCopier
{
public:
    // The kind numbers of the export's set lists (0 images, 1 fonts, 2
    // sounds, 5 general resources) and the kind's name for messages.
    ResourceCopier(Qo_Int32 iKind, const char* pName);
    ResourceCopier(const ResourceCopier&) = delete;
    ResourceCopier& operator=(const ResourceCopier&) = delete;
    ~ResourceCopier();

    // Every used resource of the exported sets into the export directory's
    // kind folder ("images", "sounds", "fonts" or "other_resources").
    void Copy(ResourceExporter& exporter, const Qo_String& kindFolder);

    Qo_Int32 GetKind() const { return m_iKind; }
    const Qo_String& GetName() const { return m_Name; }

    // The path, relative to the export directory, under which a resource of
    // a set was copied; a duplicate records the path of the first copy of its
    // content. The lists name exactly these paths, so they never name a file
    // the export does not hold.
    void RecordCopiedPath(const Qo_String& setName, Qo_Int32 iID, const Qo_String& exportPath);
    // Null when the resource was not copied.
    const Qo_String* FindCopiedPath(const Qo_String& setName, Qo_Int32 iID) const;
    void ClearCopiedPaths() { m_CopiedPaths.clear(); }

private:
    Qo_Int32 m_iKind;
    Qo_String m_Name;
    std::map<std::pair<Qo_String, Qo_Int32>, Qo_String> m_CopiedPaths;
};

#endif
