#ifndef IMPORTWINDOW_H
#define IMPORTWINDOW_H

#include "ObjectHandle_t.h"
#include "Qo_String.h"

#include <string>

class CGUICommand;
class CGUICompositeObject;
class CGUIObject;

namespace qev
{
class Workspace;

// How the import's commands reach the controls of their windows: by object
// ID inside the window, since several windows share control IDs (the PSD
// import and processing windows both have a file field 535). A missing
// window or control is logged under its name and throws CGUIException.
class ImportWindow
{
public:
    ImportWindow() = delete;

    // The registered window; with bPrepare its show hook runs first, which
    // builds the window's controls when it was never shown.
    static CGUICompositeObject& Find(ObjectHandle_t dialogID, const char* pName, bool bPrepare);
    // The control inside the window, of the class asked for.
    template <typename T>
    static T& Control(CGUICompositeObject& window, ObjectHandle_t objectID, const char* pName)
    {
        T* pControl = dynamic_cast<T*>(FindControl(window, objectID, pName));
        if (pControl == nullptr)
            Fail(objectID, pName);
        return *pControl;
    }
    static void LogError(const Qo_String& message);
    // Gives the window's browse button a file dialog of one file type (the
    // description's text ID and the pattern) that starts in the project's
    // import folder, or in the folder of the path that the field holds, and
    // writes the chosen file into the field.
    static void SetBrowseCommand(CGUICompositeObject& window, ObjectHandle_t buttonID, ObjectHandle_t fieldID,
                                 ObjectHandle_t dialogID, int iDescriptionTextID, const char* pPattern);
    // Queued with the framework's command handler, which owns it then.
    static void Queue(CGUICommand* pCommand);
    // The open project; null without the editor or before a project is
    // open.
    static Workspace* FindProject();
    static std::string Utf8(const Qo_String& text);

private:
    static CGUIObject* FindControl(CGUICompositeObject& window, ObjectHandle_t objectID, const char* pName);
    [[noreturn]] static void Fail(ObjectHandle_t objectID, const char* pName);
};

} // namespace qev

#endif
