#ifndef RESOURCECOPIER_H
#define RESOURCECOPIER_H

#include "Qo_String.h"
#include "Qo_Types.h"

#include <map>
#include <vector>
#include <memory>
#include <utility>

class ResourceExporter;

namespace qev
{
class ExportConfiguration;
class FileResourceProperties;
class ProgressReport;
class ResourceConverter;
} // namespace qev

// Brings the resources of one file-based kind (images, sounds, fonts,
// general resources) that the project uses into the kind's folder of the
// export: each resource's file goes through the converter of its export
// format (a format without one keeps the file as it is), the record learns
// the converted file, and the result is copied into the export under the
// sub-folder the resource has in the project. Failures are logged and the
// export goes on without the resource. GUI thread only.
class ResourceCopier
{
public:
    // The kind numbers of the export's set lists (0 images, 1 fonts, 2
    // sounds, 5 general resources) and the kind's name for messages.
    ResourceCopier(Qo_Int32 iKind, const char* pName);
    ResourceCopier(const ResourceCopier&) = delete;
    ResourceCopier& operator=(const ResourceCopier&) = delete;
    ~ResourceCopier();

    // The kind's converters by export format, made with the configuration's
    // targets and quality: images and fonts have tables, sounds and general
    // resources none. The configuration's "ExportAllGlyphs" is read here.
    void CreateConverters(const qev::ExportConfiguration& config);
    // Owned from now on; a converter given for a format already held
    // replaces it.
    void SetConverter(Qo_Int32 iFormat, std::unique_ptr<qev::ResourceConverter> pConverter);
    // Null for a format without conversion.
    qev::ResourceConverter* GetConverter(Qo_Int32 iFormat) const;

    // Runs the source through the format's converter; converted is the
    // converter's file, or the source itself when the format has no
    // converter or the converter failed (logged). False for an empty source
    // and for a source that is not there (logged with the ID and the set).
    bool Convert(Qo_Int32 iFormat, Qo_UInt32 uiParameter, const Qo_String& idName, const Qo_String& setName,
                 const Qo_String& source, Qo_String& converted);

    // Every used resource of the exported sets into the export directory's
    // kind folder ("images", "sounds", "fonts" or "other_resources").
    void Copy(ResourceExporter& exporter, const Qo_String& kindFolder);
    // The ID names, in the order met, of the used resources whose files the
    // last Copy could not read or copy: each was left out (and logged) and
    // the copy went on, but the export is incomplete without them.
    const std::vector<Qo_String>& GetLeftOut() const { return m_LeftOut; }

    Qo_Int32 GetKind() const { return m_iKind; }
    const Qo_String& GetName() const { return m_Name; }

    // The path, relative to the export directory, under which a resource of
    // a set was copied; a duplicate records the path of the first copy of its
    // content. The lists name exactly these paths, so they never name a file
    // the export does not hold.
    void RecordCopiedPath(const Qo_String& setName, Qo_Int32 iID, const Qo_String& exportPath);
    // A converter wrote the file into its scratch folder (it is not the
    // resource's own file).
    static bool IsScratchFile(const Qo_String& converted, const Qo_String& source);
    // Null when the resource was not copied.
    const Qo_String* FindCopiedPath(const Qo_String& setName, Qo_Int32 iID) const;
    void ClearCopiedPaths() { m_CopiedPaths.clear(); }

private:
    // The sets of the kind's manager, each exported set's IDs in ID order.
    template <class TManager>
    void CopySets(TManager& manager, const Qo_String& kindFolder, const Qo_String& targetTree,
                  qev::ProgressReport& progress);
    void CopyResource(qev::FileResourceProperties& record, Qo_Int32 iID, const Qo_String& idName,
                      const Qo_String& setName, const Qo_String& kindFolder, const Qo_String& targetTree,
                      qev::ProgressReport& progress);

    Qo_Int32 m_iKind;
    Qo_String m_Name;
    std::map<Qo_Int32, std::unique_ptr<qev::ResourceConverter>> m_Converters;
    bool m_bExportAllGlyphs = false;
    // Per set: the MD5 digest of each file copied to the export-relative
    // path it went under.
    std::map<Qo_String, Qo_String> m_CopiedDigests;
    std::map<std::pair<Qo_String, Qo_Int32>, Qo_String> m_CopiedPaths;
    std::vector<Qo_String> m_LeftOut;
    void NoteLeftOut(const Qo_String& idName);
};

#endif
