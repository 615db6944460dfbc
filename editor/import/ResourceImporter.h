#ifndef RESOURCEIMPORTER_H
#define RESOURCEIMPORTER_H

#include "Qo_String.h"
#include "Qo_Types.h"

namespace qev
{
class IDManager;
class Workspace;

// Translates the IDs of one resource kind that dialogs of another project's
// export hold into IDs of the open project. It learns from the export's list
// what stands behind each source ID and brings a resource in (copied into
// the project folder of its kind and registered) the first time a dialog
// names it; later references get the same project ID.
class ResourceImporter
{
public:
    ResourceImporter();
    virtual ~ResourceImporter();

    ResourceImporter(const ResourceImporter&) = delete;
    ResourceImporter& operator=(const ResourceImporter&) = delete;

    // Reads the kind's list of the export whose root folder is given. A list
    // that cannot be opened throws FileNotFoundException; a bad one sets the
    // error flag and keeps what was read before the fault.
    virtual void PrepareResourcesFromFile(const Qo_String& rootFolder, const Qo_String& listFile) = 0;
    // The project ID for a source ID: negative IDs (the framework's own
    // resources) stay, anything that cannot be brought in becomes 0.
    virtual Qo_Int32 MapResourceID(Qo_Int32 sourceID) = 0;
    // Copies the file into the project and registers it under the name; 0 on
    // failure, after a log line.
    virtual Qo_Int32 ImportFromFile(const Qo_String& sourceFile, const Qo_String& idName);
    // Registers a file that already lies in the project under the name.
    virtual Qo_Int32 RegisterExistingFile(const Qo_String& projectFile, const Qo_String& idName);
    // The file the framework holds for a project ID of the kind.
    virtual Qo_String GetResourcePath(Qo_Int32 id);
    // Whether several IDs may name one file.
    virtual bool AllowsSharedFiles() const;

    // Brings one file in: under a fresh ID name derived from its base name;
    // a file of that name and content already in the kind folder is
    // registered, not copied again; a namesake of other content makes a copy
    // "<base><n>.<extension>" beside it. The source is never written to.
    Qo_Int32 ApplyImportResource(const Qo_String& sourceFile, const Qo_String& kindFolder, const Qo_String& prefix,
                                 IDManager& idManager);

    // Set once reading the list went wrong; never cleared.
    bool HasError() const { return m_bError; }

protected:
    void SetError() { m_bError = true; }
    static void LogError(const Qo_String& message);
    // The open project; CGUIException without the editor or a project.
    static Workspace& OpenWorkspace();

private:
    bool m_bError;
};

// A new importer for a kind code of ImportResourceType; null for any other
// code. The caller owns it.
ResourceImporter* CreateResourceImporter(Qo_Int32 type);

} // namespace qev

#endif
