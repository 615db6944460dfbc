#ifndef MYGUIRESOURCES_H
#define MYGUIRESOURCES_H

#include "ImageResource_t.h"

class Qo_String;

// The resources that the editor's own user interface is built from, each
// with an ID fixed in the editor. Their files lie below the editor's
// Resources directory.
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

    MyGUIResources() = delete;

    // Registers the built-in resources with the resource manager as permanent
    // resources (the editor's images, the framework's two standard fonts, the
    // editor's fonts 1 to 7 and the custom-extension templates as general
    // resources 1 to 10) and the global properties. No file is
    // checked: the resource manager reports a missing one when it loads it.
    static void RegisterBuiltInResources();
    // Registers the standard control images from the controls pack's folder
    // (the standard images for the empty name). So far the standard
    // controls draw without images of a pack, so there is nothing to
    // register.
    static void RegisterControlsPackImages(const Qo_String& packFolderName);
};

#endif
