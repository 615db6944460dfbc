#ifndef QEV_CONTROLSWINDOW_H
#define QEV_CONTROLSWINDOW_H

#include "ControlTemplates.h"
#include "Dialog.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>
#include <vector>

class CGUICompositeObject;
class CGUIExpandingComposite;
class CGUIObject;
class CGUIScrollView;

namespace qev
{

class ControlsFilterObserver;
class MemFile;

// The tool window that offers the controls to place on the canvas: a filter
// field above the control catalogue, whose groups open and close and hold one
// entry per control template. A template is a prototype of a control class
// streamed once into a memory file; placing a control reads that file back.
class ControlsWindow : public Dialog, public ControlTemplates
{
public:
    // One template: its name (also the entry's label and the name the
    // create-control command gets), the streamed prototype and the icon.
    // The file is shared with the entry button's command, which may outlive
    // the entry.
    struct TemplateEntry_t
    {
        Qo_String name;
        std::shared_ptr<MemFile> pTemplateFile;
        Qo_Int32 iconID;
    };
    // The group view is null until the group is shown; the GUI tree owns it.
    struct TemplateGroup_t
    {
        Qo_String name;
        std::vector<TemplateEntry_t> entries;
        CGUIExpandingComposite* pGroupView;
    };

    static constexpr ObjectHandle_t FILTER_FIELD_ID = 3;
    static constexpr ObjectHandle_t CATALOGUE_VIEW_ID = 4;
    static constexpr ObjectHandle_t CATALOGUE_CONTAINER_ID = 5;
    // The width of the groups and their entries, unless a name needs more.
    static constexpr float ENTRY_WIDTH = 130.0f;

    ControlsWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const ObjectHandle_t& dialogID);
    ~ControlsWindow() override;

    // Called once each, in this order, by the attribute vocabulary's set-up
    // at start-up: the first builds the control templates (while the
    // framework's standard images are switched on), the second the visible
    // catalogue from them.
    void CreateStandardTemplates() override;
    void CreateControlList() override;

    // Appends an empty group; names may repeat, lookups take the first.
    void AddTemplateGroup(const Qo_String& name);
    // Registers the class with the control attribute manager and streams the
    // prototype (which stays the caller's) into a new template of the group.
    // A missing group is logged, class ID 0 is skipped; a failure while
    // registering or streaming sets the template error flag.
    void AddTemplate(const Qo_String& groupName, const Qo_String& templateName, CGUIObject* pPrototype,
                     Qo_Int32 iconID, Qo_Int32 classID, bool bCustomExtension) override;
    // Deletes the entry buttons and the entries of the first group of that
    // name; the group and its view stay.
    void ClearTemplateGroup(const Qo_String& name) override;
    // Shows the first group of that name (its view made when missing) with
    // its current entries.
    void RefreshTemplateGroup(const Qo_String& name) override;

    const std::vector<TemplateGroup_t>& GetTemplateGroups() const { return m_Groups; }
    float GetEntryWidth() const { return m_fEntryWidth; }
    bool HasTemplateError() const { return m_bTemplateError; }
    CGUIScrollView* GetCatalogueView() const { return m_pScrollView; }

private:
    TemplateGroup_t* FindGroup(const Qo_String& name);
    void CreateGroupView(unsigned uiIndex, TemplateGroup_t& group);
    // Builds the entry buttons; the content height, 0 for no entries.
    float FillGroupView(TemplateGroup_t& group);
    void LayoutCatalogue();
    // Widens the groups and their entries to the longest name or headline
    // shown whole, and the window's minimum width to them beside the
    // catalogue's bar.
    void FitEntryWidth();
    void MakeStandardTemplates(CGUICompositeObject* pHolder, CGUIObject* pTabItem, Qo_Int32 iGrayedTextColor);

    std::vector<TemplateGroup_t> m_Groups;
    bool m_bTemplateError;
    CGUIScrollView* m_pScrollView;
    float m_fNextGroupY;
    float m_fArrowWidth;
    float m_fArrowHeight;
    float m_fEntryWidth = ENTRY_WIDTH;
    std::unique_ptr<ControlsFilterObserver> m_pFilterObserver;
};

} // namespace qev

#endif
