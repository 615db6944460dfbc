#ifndef CONTROLTEMPLATES_H
#define CONTROLTEMPLATES_H

#include "Qo_String.h"
#include "Qo_Types.h"
#include "ShellFinder.h"

#include <utility>

class CGUIObject;

namespace qev
{

// The catalogue of control templates as the extension manager fills it: the
// standard controls once at start-up, and the group of a project's custom
// controls as its plug-ins come and go. The editor's controls window is
// it; the shell says, when it starts, where it is found.
class ControlTemplates
{
public:
    using Finder_t = ShellFinder<ControlTemplates>::Finder_t;
    // Null while there is no such window.
    static ControlTemplates* Find() { return ShellFinder<ControlTemplates>::Find(); }
    // Set by the shell when it starts; empty takes it away.
    static void SetFinder(Finder_t finder) { ShellFinder<ControlTemplates>::Set(std::move(finder)); }

    // The icon of a custom control's entry.
    static constexpr Qo_Int32 CUSTOM_EXTENSION_ICON = 632;

    virtual ~ControlTemplates() = default;

    // Called once each, in this order: the templates (while the framework's
    // standard images are switched on), then the visible catalogue.
    virtual void CreateStandardTemplates() = 0;
    virtual void CreateControlList() = 0;
    // Streams the prototype (which stays the caller's) into a new template
    // of the group.
    virtual void AddTemplate(const Qo_String& groupName, const Qo_String& templateName, CGUIObject* pPrototype,
                             Qo_Int32 iconID, Qo_Int32 classID, bool bCustomExtension) = 0;
    // Empties the group's entries; the group stays.
    virtual void ClearTemplateGroup(const Qo_String& name) = 0;
    // Shows the group with its current entries.
    virtual void RefreshTemplateGroup(const Qo_String& name) = 0;
};

} // namespace qev

#endif
