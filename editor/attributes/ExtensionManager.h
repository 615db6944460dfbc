#ifndef EXTENSIONMANAGER_H
#define EXTENSIONMANAGER_H

namespace qev
{
class AttributeManager;
}

// Fills the attribute vocabulary that the attribute manager holds and makes
// the classes of a project's plug-ins loadable. The top controller creates
// it right after the attribute manager and deletes it first, before the
// attribute manager it was given. GUI thread only.
class ExtensionManager
{
public:
    // Not owned. Adds the custom-extension factory to the framework's factory
    // manager, so that dialogs loaded anywhere in the editor can build the
    // classes that plug-ins put into that factory.
    explicit ExtensionManager(qev::AttributeManager* pAttributeManager);
    ExtensionManager(const ExtensionManager&) = delete;
    ExtensionManager& operator=(const ExtensionManager&) = delete;
    ~ExtensionManager();

    // Runs once, when the top controller starts after the main window and
    // its tool windows exist.
    void Init();

    qev::AttributeManager* GetAttributeManager() const { return m_pAttributeManager; }

private:
    qev::AttributeManager* m_pAttributeManager;
};

#endif
