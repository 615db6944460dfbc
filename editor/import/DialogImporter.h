#ifndef DIALOGIMPORTER_H
#define DIALOGIMPORTER_H

#include "Qo_String.h"

#include <map>
#include <memory>

class CGUICompositeObject;

namespace qev
{
class ResourceImportHandler;

// One import of dialogs that another project exported as XML: the dialogs
// the user chose, under the names they get in the project, and the
// importers that remap their IDs. One process-wide object from the first
// GetInstance to DeleteInstance. Failures that end the import as asked are
// DialogImporterException.
class DialogImporter
{
public:
    static DialogImporter* GetInstance();
    // Ends the import: the importers and the list go; the resources and
    // dialogs brought in stay in the project.
    static void DeleteInstance();

    DialogImporter(const DialogImporter&) = delete;
    DialogImporter& operator=(const DialogImporter&) = delete;

    // Refuses an empty name, one already listed and one of a project dialog.
    void AddDialog(const Qo_String& path, const Qo_String& name);
    // Refuses a name that is not listed.
    Qo_String GetDialogPath(const Qo_String& name) const;
    void RemoveDialog(const Qo_String& name);
    // The listed dialogs by name, in the order they are imported.
    const std::map<Qo_String, Qo_String>& GetDialogs() const { return m_Dialogs; }

    // Reads the export's lists of the kinds whose path is not empty, and the
    // export's animations file when the root folder holds one; a missing
    // list throws its FileNotFoundException, a list that fails to read (any
    // importer's error flag) DialogImporterException. May run again in the
    // same import: what was read before stays.
    bool PrepareResources(const Qo_String& rootFolder, const Qo_String& imageList, const Qo_String& fontList,
                          const Qo_String& soundList, const Qo_String& generalResourceList,
                          const Qo_String& languageFile);
    // Loads every listed dialog in name order and adds it to the project,
    // the last one shown.
    void ImportDialogs();
    // The dialog of the file with its IDs remapped (the caller owns it), or
    // null after the log lines; a file that cannot be opened throws
    // FileNotFoundException.
    CGUICompositeObject* LoadDialog(const Qo_String& path);

    // The name of the listed dialog that ImportDialogs is loading; empty
    // between the dialogs.
    const Qo_String& GetLoadingDialogName() const { return m_LoadingName; }

    // The importers; made empty when no preparation made them.
    ResourceImportHandler& GetHandler();
    bool HasHandler() const { return m_pHandler != nullptr; }

private:
    DialogImporter();
    ~DialogImporter();

    static void LogError(const Qo_String& message);

    std::unique_ptr<ResourceImportHandler> m_pHandler;
    std::map<Qo_String, Qo_String> m_Dialogs;
    Qo_String m_LoadingName;

    static DialogImporter* s_pInstance;
};

} // namespace qev

#endif
