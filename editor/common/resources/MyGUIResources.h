#ifndef MYGUIRESOURCES_H
#define MYGUIRESOURCES_H

#include "ImageResource_t.h"
#include "Qo_Types.h"

#include <span>
#include <string>
#include <vector>

class Qo_String;

// The resources that the editor's own user interface is built from, each
// with an ID fixed in the editor, and the framework's standard images and
// keyboard layouts. Their files lie below the editor's Resources directory.
class MyGUIResources
{
public:
    // The menu-bar background and the logo.
    static constexpr ImageResource_t IMAGE_MENU_BAR_BACKGROUND = 45;
    static constexpr ImageResource_t IMAGE_LOGO = 672;
    // The transparency checkerboard behind previews of images.
    static constexpr ImageResource_t IMAGE_BACKGROUND_ALPHA = 757;
    // The colour of the main window's background.
    static constexpr int PROPERTY_WINDOW_BACKGROUND = 1;

    // The folder of the controls packs below the Resources directory; the
    // folder itself holds the default pack.
    static constexpr const char* CONTROLS_PACKS_FOLDER = "VeltraResources";

    // A standard resource of the framework: its ID, its symbolic name and
    // its file in a controls pack's folder.
    struct StandardFile_t
    {
        Qo_Int32 id;
        const char* pName;
        const char* pFile;
    };

    // One of the framework's global properties: its ID, its symbolic name,
    // the value type it is set with and its value.
    struct StandardProperty_t
    {
        int id;
        const char* pName;
        int iValueType;
        double dValue;
    };

    // An editor image with its path below "Images/Default/".
    struct BuiltInImage_t
    {
        ImageResource_t id;
        std::string path;
    };

    MyGUIResources() = delete;

    // The standard-control images -77 to -1 and the keyboard layouts -4 to
    // -1, in ascending ID order.
    static std::span<const StandardFile_t> GetStandardControlImages();
    static std::span<const StandardFile_t> GetStandardKeyboardLayouts();
    // The framework's global properties -18 to 0 (the last one the dummy
    // property), in ascending ID order.
    static std::span<const StandardProperty_t> GetStandardProperties();
    // The editor's images 1 to 764 in ascending ID order; several IDs may
    // share a file.
    static std::vector<BuiltInImage_t> GetBuiltInImages();

    // Registers everything the editor starts with: the standard-control
    // images and keyboard layouts of the default pack, the global
    // properties, and as permanent resources the editor's images, fonts,
    // custom-extension templates and sounds, then its colours. Only the
    // standard files are checked for existence (and reported); the resource
    // manager reports any other missing file when it loads it.
    static void RegisterBuiltInResources();
    // Registers the standard-control images from the controls pack's folder
    // (the default pack for the empty name), each missing one from the
    // default pack's folder instead; the user is told which were missing.
    static void RegisterControlsPackImages(const Qo_String& packFolderName);
    // The same for the standard keyboard layouts.
    static void RegisterStandardResources(const Qo_String& folderName);
    // One standard image or layout from the folder (with its trailing
    // separator), else from the default pack's folder; allFound is cleared
    // when the folder lacks the file. ID 0 is passed over.
    static void TryToRegisterStandardImage(const Qo_String& folder, const Qo_String& fileName, ImageResource_t id,
                                           bool& allFound);
    static void TryToRegisterStandardResources(const Qo_String& folder, const Qo_String& fileName, int id,
                                               bool& allFound);
};

#endif
