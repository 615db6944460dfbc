#ifndef EXTENSIONMANAGER_H
#define EXTENSIONMANAGER_H

#include "CustomExtensions.h"
#include "Qo_String.h"

#include <memory>
#include <vector>

class PluginManager;
struct CustomEnumMapping_t;
struct CustomRepetition_t;

namespace qev
{
class AttributeManager;
class ControlTemplates;
class ControlsWindow;
} // namespace qev

// Fills the attribute vocabulary that the attribute manager holds and makes
// the classes of a project's plug-ins loadable. The top controller creates
// it right after the attribute manager and deletes it first, before the
// attribute manager it was given. GUI thread only.
class ExtensionManager : public qev::CustomExtensions
{
public:
    // Not owned. Adds the custom-extension factory to the framework's factory
    // manager, so that dialogs loaded anywhere in the editor can build the
    // classes that plug-ins put into that factory.
    explicit ExtensionManager(qev::AttributeManager* pAttributeManager);
    ExtensionManager(const ExtensionManager&) = delete;
    ExtensionManager& operator=(const ExtensionManager&) = delete;
    // Deletes the plug-in manager, which releases the loaded plug-ins.
    ~ExtensionManager() override;

    // Runs once, when the top controller starts after the main window and
    // its tool windows exist: makes an empty plug-in manager, lets the
    // controls window (registered under dialog ID 2) build its templates
    // with the framework's standard images switched on and then its
    // catalogue, and registers the built-in vocabulary, which stays for the
    // whole run. Catches nothing. Without a controls window it logs and
    // throws CGUIException.
    void Init();

    // The built-in classes of each pluggable kind, each with a prototype
    // whose streaming gives the class's default attributes.
    void RegisterStandardExtensions();
    // The descriptions and ranges of the base attributes of every object.
    void RegisterAttributeValueMappings();
    // The names of the framework's enumerations, by attribute tag.
    void RegisterEnumMappings();
    // The attribute groups that repeat behind a count attribute.
    void RegisterRepetitions();

    // Opening a project whose code the workspace lets run: the plug-in
    // manager lists the directory (the project's folder with a trailing
    // separator), empties the custom-extension factory, loads the plug-ins
    // and lets this manager register what they brought. Nothing without a
    // plug-in manager (before Init). Exceptions of a create function or a
    // kind manager pass to the caller.
    void LoadCustomExtensions(const Qo_String& directory) override;
    // Enters what the custom-extension factory and the loaded plug-ins hold
    // into the vocabulary: the classes of each kind, then the enum mappings
    // and the repeated groups.
    void RegisterCustomExtensions();
    // Each kind's entries of the factory, in table order, with the default
    // records of an object that the entry's create function makes. Custom
    // controls and texts whose create function gives null are skipped; the
    // other kinds register the class without default records.
    void RegisterCustomAnimations();
    void RegisterCustomBehaviours();
    void RegisterCustomCommands();
    // Also shows the "Custom Extensions" group of the controls window anew,
    // with or without custom controls.
    void RegisterCustomControls();
    void RegisterCustomLayouters();
    void RegisterCustomTexts();
    // The enum mappings and repetition records of the loaded plug-ins; only
    // with a plug-in manager.
    void RegisterCustomEnumMappings();
    // Adds each mapping unless its value is mapped already (logged, the
    // existing name stays), then registers the repetition records.
    void RegisterCustomEnumMappings(const std::vector<CustomEnumMapping_t>& mappings,
                                    const std::vector<CustomRepetition_t>& repetitions);
    // Consecutive records with one title tag form a group; a record with an
    // empty title tag ends the group before it and belongs to none. A group
    // whose title tag has a group already is logged and ignored whole.
    void RegisterCustomRepetitions(const std::vector<CustomRepetition_t>& repetitions);

    // Closing a project: takes its custom extensions out of the vocabulary
    // and the custom-extension factory, then releases its plug-ins. The
    // built-in vocabulary stays as it was.
    void UnloadCustomExtensions() override;
    // The attribute managers forget every class with an ID above 0, the
    // factory's six tables lose every entry, the controls window's custom
    // templates go, and the enum maps and repeated groups without the
    // built-in flag go; values that custom mappings added to built-in maps
    // stay.
    void UnregisterCustomExtensions();

    qev::AttributeManager* GetAttributeManager() const { return m_pAttributeManager; }
    // Null before Init.
    // Defined with the window, which is the only kind of catalogue set here.
    qev::ControlsWindow* GetControlsWindow() const;
    PluginManager* GetPluginManager() const { return m_pPluginManager.get(); }

private:
    qev::AttributeManager* m_pAttributeManager;
    qev::ControlTemplates* m_pControlsWindow;
    std::unique_ptr<PluginManager> m_pPluginManager;
};

#endif
