#ifndef RESOURCEFONTIMPORTER_H
#define RESOURCEFONTIMPORTER_H

#include "ResourceFileImporter.h"

namespace qev
{

// The dialog import's importer of fonts: the export's list "Fonts", files
// copied into the project's folder of the kind under the prefix "FONT_".
// One font file serves several sizes and styles, so several IDs may name
// it.
class ResourceFontImporter : public ResourceFileImporter
{
public:
    ResourceFontImporter();
    ~ResourceFontImporter() override;

    Qo_Int32 ImportFromFile(const Qo_String& sourceFile, const Qo_String& idName) override;
    Qo_Int32 RegisterExistingFile(const Qo_String& projectFile, const Qo_String& idName) override;
    Qo_String GetResourcePath(Qo_Int32 id) override;
    bool AllowsSharedFiles() const override;

protected:
    IDManager& GetIDManager(Workspace& workspace) const override;

private:
    static const Kind_t KIND;
};

} // namespace qev

#endif
