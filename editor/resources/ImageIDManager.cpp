/*
 * Ties the project's image IDs to the images the framework holds. AddImage lets the framework
 * choose the number, requests the image and enters the ID with its record once the image is found
 * to exist, so a refused or unloadable file queues a warning, gives 0 and leaves no ID behind. The
 * overrides at the end pass registration, requests and the reserving of entries on to the
 * framework.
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
    // Set here, before this manager registers its first image.
    ImageResources()->SetKeepImagePaths(true);
}

ImageIDManager::~ImageIDManager() = default;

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
    // A registered file can still fail to load, so the image is looked up after the request. On
    // failure the resource is freed again before the warning is queued.
    if (!Gfx()->ImageExists(id))
    {
        ImageResources()->FreeImageResource(id);
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(IMAGE_NOT_LOADED_TITLE),
                             MessageBoxCmd::Text(IMAGE_NOT_LOADED_MESSAGE));
        return 0;
    }
    IDSetManager::AddID(id, name, ImageResourceProperties(fileName, bPermanent, bMarkedAsUsed, iExportFormat));
    return id;
}

bool ImageIDManager::ChangeImage(const Qo_String& name, const Qo_String& fileName, bool bPermanent,
                                 bool bMarkedAsUsed, int iExportFormat, bool bRegister)
{
    return ChangeFileResource(name, ImageResourceProperties(fileName, bPermanent, bMarkedAsUsed, iExportFormat),
                          bRegister);
}

// The number is given here, unlike in AddImage, where the framework picks it.
void ImageIDManager::RegisterRecord(const ImageResourceProperties& record, int id)
{
    ImageResources()->RegisterImage(record.GetFileName(), id, record.IsPermanent());
}

void ImageIDManager::RequestResource(int id)
{
    ImageResources()->RequestImageResource(id);
}

// Each round registers one dynamic image without a file; the IDs returned are dropped, and a count
// of 0 does nothing.
void ImageIDManager::ReserveEntries(int count)
{
    for (int i = 0; i < count; ++i)
        ImageResources()->RegisterDynamicImage(Qo_String(), false);
}

} // namespace qev
