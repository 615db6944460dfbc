#ifndef RESOURCEIMAGEIMPORTER_H
#define RESOURCEIMAGEIMPORTER_H

#include "ResourceFileImporter.h"

namespace qev
{

// The dialog import's importer of images: the export's list
// "Images", files copied into the project's folder of the kind under
// the prefix "IMG_".
class ResourceImageImporter : public ResourceFileImporter
{
public:
    ResourceImageImporter();
    ~ResourceImageImporter() override;

    Qo_Int32 ImportFromFile(const Qo_String& sourceFile, const Qo_String& idName) override;
    Qo_Int32 RegisterExistingFile(const Qo_String& projectFile, const Qo_String& idName) override;
    Qo_String GetResourcePath(Qo_Int32 id) override;

protected:
    IDManager& GetIDManager(Workspace& workspace) const override;

private:
    static const Kind_t KIND;
};

} // namespace qev

#endif
