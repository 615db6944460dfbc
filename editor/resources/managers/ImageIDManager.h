#ifndef IMAGEIDMANAGER_H
#define IMAGEIDMANAGER_H

#include "FileResourceIDManager.h"
#include "ImageResourceProperties.h"

namespace qev
{

// The project's image IDs; the first one the project may use is 766. Each
// is a dynamic image of the framework with the active set's file.
class ImageIDManager : public FileResourceIDManager<ImageResourceProperties>
{
public:
    // The framework keeps the paths of project images whose last request
    // goes.
    ImageIDManager();
    // One release of every ID held, standard IDs included.
    ~ImageIDManager() override;

    // A standard image name (IDs up to 764): the framework image is
    // requested once and the ID added without a record. A larger ID is
    // refused with IllegalResourceIDException, requesting nothing.
    void AddImage(const Qo_String& name, int id);
    // A new project image of the file: registered, requested and added with
    // the same record in every set. A file the framework refuses, or one
    // the graphics back end holds no image for after the request, queues a
    // warning box and gives 0, adding nothing.
    int AddImage(const Qo_String& name, const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed,
                 int iExportFormat);
    // The active set's record of the name; with bRegister the framework
    // shows the new file at once. Callers that change only the export
    // format pass false.
    bool ChangeImage(const Qo_String& name, const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed,
                     int iExportFormat, bool bRegister);
    bool GetImageProperties(const Qo_String& name, ImageResourceProperties& record) const
    {
        return GetProperties(name, record);
    }
    bool GetImageProperties(int id, ImageResourceProperties& record) const { return GetProperties(id, record); }
    // The image goes from every set and the framework loses every request
    // it counts, so that the image is unloaded even where dialogs hold it.
    // An unknown name or a standard image is logged and false.
    bool RemoveImage(const Qo_String& name);

    // Every project ID with its path and permanent flag; files of equal
    // contents may share one path.
    void WriteHeaderFile(const Qo_String& path) override;

protected:
    void RegisterRecord(const ImageResourceProperties& record, int id) override;
    void RequestResource(int id) override;
    void FreeResource(int id) override;
    int GetRequestCount(int id) override;
    void ReleaseRemoved(int id) override;
    void MakeReleasable(int id) override;
    int ReserveEntry(const Qo_String& placeholder) override;
    void SetKeepPaths(bool bKeep) override;
};

} // namespace qev

#endif
