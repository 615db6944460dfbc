/*
 * Ties the ID bookkeeping of the file resource base class to the framework's image table. Unlike a
 * plain registration, adding a project image also requests it at once and asks the graphics back
 * end whether it really exists, so an image that cannot be loaded never gets an ID in the project.
 * Changes, removals and the header go through the base class, which comes back to the framework
 * through the protected overrides. The class keeps no fields of its own.
 */
#include "ImageIDManager.h"

#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGfxWrap.h"
#include "MessageBoxCmd.h"

namespace qev
{

namespace
{
// Texts of the editor's language file: the framework refused the file, or
// the image could not be loaded.
constexpr int IMAGE_NOT_REGISTERED_TITLE = 596;
constexpr int IMAGE_NOT_REGISTERED_MESSAGE = 597;
constexpr int IMAGE_NOT_LOADED_TITLE = 598;
constexpr int IMAGE_NOT_LOADED_MESSAGE = 599;

CGUIResourceManager* ImageResources()
{
    return Registry()->GetResourceManager();
}
} // namespace

ImageIDManager::ImageIDManager()
    : FileResourceIDManager(-78, 765, KIND_IMAGE, "ImageResourcePropertiesClassVersion", 3)
{
    ImageResources()->SetKeepImagePaths(true);
}

ImageIDManager::~ImageIDManager()
{
    // Has to run while this object is still an ImageIDManager, as the virtual release calls would
    // not reach its overrides from a base destructor.
    ReleaseEveryID();
}

void ImageIDManager::AddImage(const Qo_String& name, int id)
{
    AddStandardResource(name, id,
                        "ImageIDManager::AddImage(name, ID): This method must not be called for non-standard image IDs. "
                        "Use AddImage(file, permanent, name) instead.\n");
}

int ImageIDManager::AddImage(const Qo_String& name, const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed,
                             int iExportFormat)
{
    const ImageResource_t id = ImageResources()->RegisterDynamicImage(fileName, bPermanent);
    ImageResources()->RequestImageResource(id);
    if (id == 0)
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(IMAGE_NOT_REGISTERED_TITLE),
                             MessageBoxCmd::Text(IMAGE_NOT_REGISTERED_MESSAGE));
        return 0;
    }
    // A registered ID alone does not show that the file could be read, so the test comes after the
    // request.
    if (!Gfx()->ImageExists(id))
    {
        // Gives back the request made above, so that the count tested next holds only the requests
        // of others.
        ImageResources()->FreeImageResource(id);
        // The entry this add took lets go of the file again unless another ID holds the same file: with the paths
        // kept, every image that could not be loaded took a further entry for good.
        if (ImageResources()->GetImageRequestCount(id) == 0)
            ImageResources()->RegisterImage(Qo_String(), id, false);
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(IMAGE_NOT_LOADED_TITLE),
                             MessageBoxCmd::Text(IMAGE_NOT_LOADED_MESSAGE));
        return 0;
    }
    // The request made for the loading test stays as the manager's own. Adding the image in the
    // way that requests it again would count it twice, and a single release would then not free
    // it.
    AddRequestedFileResource(id, name, ImageResourceProperties(fileName, bPermanent, bMarkedAsUsed, iExportFormat));
    return id;
}

bool ImageIDManager::ChangeImage(const Qo_String& name, const Qo_String& fileName, bool bPermanent,
                                 bool bMarkedAsUsed, int iExportFormat, bool bRegister)
{
    return ChangeFileResource(name, ImageResourceProperties(fileName, bPermanent, bMarkedAsUsed, iExportFormat),
                          bRegister);
}

bool ImageIDManager::RemoveImage(const Qo_String& name)
{
    return RemoveFileResource(name, "ImageIDManager::RemoveImage: Caught an exception. Wrong ID?\n");
}

void ImageIDManager::RegisterRecord(const ImageResourceProperties& record, int id)
{
    ImageResources()->RegisterImage(record.GetFileName(), id, record.IsPermanent());
}

void ImageIDManager::RequestResource(int id)
{
    ImageResources()->RequestImageResource(id);
}

void ImageIDManager::FreeResource(int id)
{
    ImageResources()->FreeImageResource(id);
}

int ImageIDManager::GetRequestCount(int id)
{
    return ImageResources()->GetImageRequestCount(id);
}

void ImageIDManager::ReleaseRemoved(int id)
{
    // Fonts and general resources leave this step to the base class and lose just the manager's
    // request. Here the requests of other holders go as well.
    FreeEveryRequest(id);
}

void ImageIDManager::MakeReleasable(int id)
{
    CGUIResourceManager* pResources = ImageResources();
    // Registers the image again with its own path and ID, so that only the permanent flag is
    // dropped.
    if (pResources->IsImagePermanent(id))
        pResources->RegisterImage(pResources->GetImagePath(id), id, false);
}

int ImageIDManager::ReserveEntry(const Qo_String& placeholder)
{
    return ImageResources()->RegisterDynamicImage(placeholder, false);
}

void ImageIDManager::SetKeepPaths(bool bKeep)
{
    ImageResources()->SetKeepImagePaths(bKeep);
}

void ImageIDManager::WriteHeaderFile(const Qo_String& path)
{
    WriteFileHeader(path, "USER_IMAGE_RESOURCE_H", "USER_IMAGE_TABLE", IDHeaderWriter::LAYOUT_LIST, true);
}

} // namespace qev
