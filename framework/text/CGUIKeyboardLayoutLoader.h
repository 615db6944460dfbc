#ifndef CGUIKEYBOARDLAYOUTLOADER_H
#define CGUIKEYBOARDLAYOUTLOADER_H

#include "Qo_Types.h"

#include <functional>

class Qo_File;
class Qo_String;

// The loading of a keyboard layout that both keyboard controls share: the
// layout general resource requested, handed to the control's interpreter
// and freed again, and the layout file read through the reader its
// extension calls for.
class CGUIKeyboardLayoutLoader
{
public:
    CGUIKeyboardLayoutLoader() = delete;

    // For a layout ID other than 0: requests the general resource and, when
    // it has a path, calls apply with the ID and the path's extension, which
    // runs the control's interpreter over the resource; the request is freed
    // before the call returns. A path-less resource logs "layout file not
    // found!". A failure of the resource manager (already logged) is not
    // passed on, so that the control stays usable without its layout.
    static void LoadResource(Qo_Int32 layoutID,
                             const std::function<void(Qo_Int32 layoutID, const Qo_String& extension)>& apply);

    // Makes the XML reader current for the extension "xml" in any letter
    // case (the keyboard editor writes XML under ".XML" as well), the binary
    // reader otherwise; for a file, attaches it and runs read, logging a
    // streaming exception or any other failure under the class name given
    // ("CGUIOnscreenKeyboard" and the like) without passing it on. In every
    // case the file is detached and closed and the reader removed. The
    // result is read's, false without a file or after a failure.
    static bool ReadLayoutFile(Qo_File* pFile, const Qo_String& extension, const char* pClassName,
                               const std::function<bool()>& read);

    // The extension names the XML form.
    static bool IsXmlExtension(const Qo_String& extension);
    // A line with the error prefix, for every message of layout loading.
    static void LogError(const Qo_String& message);
};

#endif // CGUIKEYBOARDLAYOUTLOADER_H
