/*
 * Builds the catalogue of controls that the editor offers. Each control starts as a prototype
 * object, which AddTemplate registers and streams into a memory file; the icon button made for it
 * later carries a command that holds this file. The groups in m_Groups join the two halves: adding
 * templates fills their entries, and creating the views reads them. The order is therefore groups,
 * then their templates, then CreateControlList. After that a single group can be emptied with
 * ClearTemplateGroup, given new templates and shown again with RefreshTemplateGroup.
 */
#include "ControlsWindow.h"

#include "AttributeManager.h"
#include "CGUI.h"
#include "CGUIAnimatedImage.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseRadioButton.h"
#include "CGUIBlendButton.h"
#include "CGUIButton.h"
#include "CGUICalendar.h"
#include "CGUICarousel.h"
#include "CGUICenterFocusContainer.h"
#include "CGUIChart.h"
#include "CGUICheckBox.h"
#include "CGUICircularSlider.h"
#include "CGUIClock.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "CGUIEdit.h"
#include "CGUIException.h"
#include "CGUIExpandingComposite.h"
#include "CGUIFragmentContainer.h"
#include "CGUIGauge.h"
#include "CGUIGeometryObject.h"
#include "CGUIGraph.h"
#include "CGUIGroupContainer.h"
#include "CGUIIconButton.h"
#include "CGUIImage.h"
#include "CGUIImageStack.h"
#include "CGUIInputField.h"
#include "CGUIKnob.h"
#include "CGUILayerContainer.h"
#include "CGUILayoutUtils.h"
#include "CGUILayouter.h"
#include "CGUILayouterAnchor.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIOnscreenKeyboard.h"
#include "CGUIPageContainer.h"
#include "CGUIPlot.h"
#include "CGUIPrimitiveButton.h"
#include "CGUIProgressBar.h"
#include "CGUIProperties.h"
#include "CGUIRadialProgressBar.h"
#include "CGUIRadialSlider.h"
#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIRangeSlider.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIResourceManager.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUIScrollingTextField.h"
#include "CGUISegmentBar.h"
#include "CGUIServices.h"
#include "CGUIShape.h"
#include "CGUISlider.h"
#include "CGUISplitContainer.h"
#include "CGUIStreamWriterXML.h"
#include "CGUITabContainer.h"
#include "CGUITabItem.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "CGUITouchScrollView.h"
#include "CGUIVideo.h"
#include "CGUIWheel.h"
#include "CGUIWheelContainer.h"
#include "CScrollViewListLayouter.h"
#include "ControlAttributeManager.h"
#include "ControlHelpers.h"
#include "ControlsFilterObserver.h"
#include "CreateControlBehaviour.h"
#include "CreateControlCmd.h"
#include "DockingManager.h"
#include "ExtensionManager.h"
#include "HelpLinkMap.h"
#include "MemFile.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "ToolTip.h"
#include "UserSettings.h"
#include "Window.h"

#include <algorithm>
#include <cmath>

namespace controls_window
{
const char* const HELP_LINK = "qev-manual/windows/controls";
constexpr Qo_Int32 TITLE_TEXT_ID = 270;
constexpr Qo_Int32 FILTER_TOOL_TIP_TEXT_ID = 829;
constexpr Qo_Int32 SEARCH_ICON = 95;
constexpr Qo_Int32 ARROW_COLLAPSED_IMAGE = 26;
constexpr Qo_Int32 ARROW_EXPANDED_IMAGE = 28;
constexpr float MARGIN = 2.0f;
constexpr float SEARCH_ICON_SIZE = 22.0f;
constexpr float MIN_SIZE = 100.0f;
constexpr float GROUP_VIEW_HEIGHT = 20.0f;
constexpr Qo_UInt32 GROUP_ANIMATION_DURATION = 125;
constexpr int LAYOUT_REASON = 4;
// Below the icon an entry has 8 above it, the label's 22 and 8 below.
constexpr float ENTRY_ICON_Y = 8.0f;
constexpr float ENTRY_EXTRA_HEIGHT = 38.0f;
constexpr float ENTRY_LABEL_HEIGHT = 22.0f;
constexpr float ENTRY_GAP = 15.0f;
// Free on either side of an entry's label.
constexpr float ENTRY_LABEL_MARGIN = 4.0f;
constexpr float GROUP_GAP = 5.0f;
constexpr int EXPAND_BUTTON_LAYOUT = 3;
constexpr FontResource_t EXPAND_BUTTON_FONT = 5;
constexpr Qo_Int32 GRAYED_TEXT_COLOUR_PROPERTY = 33;
constexpr ObjectHandle_t FIRST_PROTOTYPE_ID = 6;
constexpr ObjectHandle_t LAST_PROTOTYPE_ID = 59;
// Both the headline the user sees and the key of the group: FindGroup compares names exactly, so
// templates for this group must be added under the same text.
const char* const CUSTOM_EXTENSIONS_GROUP = "Custom Extensions";

// One template of the standard catalogue in table order: the prototype is
// made before the list and deleted after it.
struct StandardTemplate_t
{
    const char* pGroup;
    const char* pName;
    CGUIObject* pPrototype;
    Qo_Int32 iconID;
    Qo_Int32 classID;
};

// Reaches the manager through the running editor. Outside the editor it logs and throws;
// AddTemplate calls it inside its try block, so the exception ends there and marks the template
// set as broken.
qev::ControlAttributeManager* ControlAttributes()
{
    auto* pEditor = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    if (pEditor == nullptr)
    {
        LogError(Qo_String("ControlsWindow::AddTemplate: NULL.\n"));
        throw CGUIException();
    }
    return pEditor->GetQEVController()->GetAttributeManager()->GetControlAttributeManager();
}

// The editor's own image files arrive with its standard resources; an image
// that has no file registered yet is shown as none (0) rather than requested
// in vain.
ImageResource_t RegisteredEditorImage(Qo_Int32 id)
{
    return Registry()->GetResourceManager()->GetImagePath(id).IsEmpty() ? 0 : ImageResource_t(id);
}

// A Window has an inner area beside its frame, any other composite serves as its own client area.
// The result is null when the main object is null or neither of the two, and callers that go on to
// use it have to test for that.
CGUICompositeObject* ClientArea(CGUIObject* pMainObject)
{
    if (auto* pWindow = dynamic_cast<qev::Window*>(pMainObject))
        return pWindow->GetClientArea();
    return dynamic_cast<CGUICompositeObject*>(pMainObject);
}

// Colour properties arrive as signed numbers; the cast keeps the bits, so -1 becomes 0xFFFFFFFF. A
// null label is accepted, which lets callers pass the result of GetLabel directly.
void SetLabelTextGrayedOutColor(CGUIText* pLabel, Qo_Int32 iColor)
{
    if (pLabel != nullptr)
        pLabel->SetTextColorGrayedOut(static_cast<Qo_UInt32>(iColor));
}

// A label of the given size, vertically centred.
void PlaceCheckBoxLabel(CGUIBaseCheckBox* pBox, const Qo_String& label, float fWidth, float fHeight)
{
    pBox->SetLabel(label);
    if (CGUIText* pText = pBox->GetLabel())
    {
        pText->SetTextWidth(fWidth);
        pText->SetTextHeight(fHeight);
        pText->SetVerticalAlignment(CGUIText::V_CENTERED);
    }
}
} // namespace controls_window

// Creates the frame, the search icon, the filter field and the scroll view in this order, since
// each is placed by the one before it. Without a client area it ends early and m_pScrollView stays
// null; CreateControlList and RefreshTemplateGroup test for that before they touch the views.
qev::ControlsWindow::ControlsWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                    const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID),
      m_bTemplateError(false),
      m_pScrollView(nullptr),
      m_fNextGroupY(0.0f),
      m_fArrowWidth(0.0f),
      m_fArrowHeight(0.0f)
{
    using namespace controls_window;
    CreateDockableMainObject(false, TITLE_TEXT_ID);
    if (auto* pWindow = dynamic_cast<Window*>(m_pMainObject))
    {
        // A first lower limit only. FitEntryWidth later raises the least client width once the
        // labels are known.
        pWindow->SetMinWidth(MIN_SIZE);
        pWindow->SetMinHeight(MIN_SIZE);
    }
    // The expanded arrow is measured once, and its size becomes the icon rectangle of every
    // group's headline button, for the collapsed arrow too.
    ControlHelpers::GetImageSize(RegisteredEditorImage(ARROW_EXPANDED_IMAGE), m_fArrowWidth, m_fArrowHeight);
    HelpLinkMap::SetLink(dialogID, Qo_String(HELP_LINK));

    CGUICompositeObject* pClient = ClientArea(m_pMainObject);
    if (pClient == nullptr)
        return;
    const float fClientWidth = pClient->GetWidth();
    const float fClientHeight = pClient->GetHeight();
    auto* pIcon = new CGUIImage(pClient, MARGIN, MARGIN, RegisteredEditorImage(SEARCH_ICON), 0);
    pIcon->SetWidth(SEARCH_ICON_SIZE);
    pIcon->SetHeight(SEARCH_ICON_SIZE);

    // The field starts right after the icon, at 2 + 22 = 24. The 26 taken off its width are those
    // 24 and a margin of 2 on the right: in a client area 200 wide the field is 174 wide and ends
    // at 198.
    const float fFilterX = pIcon->GetXPos() + pIcon->GetWidth();
    // The editor's skinned field: its line as high as the text, in the
    // editor's colours. It stays at the top when the window's height
    // changes.
    CGUIInputField* pFilter = ControlHelpers::CreateInputField(pClient, fFilterX, MARGIN, fClientWidth - 26.0f,
                                                               FILTER_FIELD_ID, Qo_String());
    ToolTip::RegisterToolTip(FILTER_FIELD_ID, FILTER_TOOL_TIP_TEXT_ID);
    auto* pFilterAnchor = new CGUILayouterAnchor(pFilter);
    pFilterAnchor->SetAnchors(true, false, true, true);

    // The view begins 8 below the field and ends 2 above the bottom of the client area. With the
    // field's bottom at 26 and a client height of 400 it starts at 34, is 364 high and ends at
    // 398.
    const float fFilterBottom = pFilter->GetYPos() + pFilter->GetHeight();
    m_pScrollView = new CGUIScrollView(pClient, MARGIN, fFilterBottom + 8.0f, fClientWidth - 4.0f,
                                       fClientHeight - (fFilterBottom + 2.0f + 8.0f), CATALOGUE_VIEW_ID);
    m_pScrollView->SetScrollingInertia(1.0f);
    if (CGUICompositeObject* pContainer = m_pScrollView->GetScrolledContainer())
        pContainer->SetObjectID(CATALOGUE_CONTAINER_ID);

    // Made after the scroll view, because it takes that pointer. The field is given a bare
    // pointer, so the observer stays the window's to delete.
    m_pFilterObserver = std::make_unique<ControlsFilterObserver>(m_pScrollView);
    pFilter->AddEditObserver(m_pFilterObserver.get());
    auto* pViewAnchor = new CGUILayouterAnchor(m_pScrollView);
    // All four anchors are set here while the field above leaves one free, so it is the view that
    // takes up a change of the window's height.
    pViewAnchor->SetAnchors(true, true, true, true);
}

// The group and entry records go with their vectors; the views go with the
// GUI tree, the template files with the last command that refers to them.
qev::ControlsWindow::~ControlsWindow() = default;

void qev::ControlsWindow::AddTemplateGroup(const Qo_String& name)
{
    // The null view marks a group that is not shown yet; CreateGroupView and RefreshTemplateGroup
    // test for it. Adding a group can move the records in memory, so a pointer from FindGroup must
    // not be kept across this call. Names are not checked for duplicates.
    m_Groups.push_back(TemplateGroup_t{name, {}, nullptr});
}

// Gives the first group of that name, or null. When two groups share a name, the later one is
// never found, so templates, clearing and refreshing all go to the first.
qev::ControlsWindow::TemplateGroup_t* qev::ControlsWindow::FindGroup(const Qo_String& name)
{
    for (TemplateGroup_t& group : m_Groups)
    {
        if (group.name == name)
            return &group;
    }
    return nullptr;
}

// Registers the control with the attribute manager, streams the prototype into a memory file and
// appends an entry to the group, in that order. The entry is stored last, so a group holds only
// templates that were written completely. The prototype is only needed during the call.
void qev::ControlsWindow::AddTemplate(const Qo_String& groupName, const Qo_String& templateName,
                                      CGUIObject* pPrototype, Qo_Int32 iconID, Qo_Int32 classID,
                                      bool bCustomExtension)
{
    TemplateGroup_t* pGroup = FindGroup(groupName);
    if (pGroup == nullptr)
    {
        LogError(Qo_String("ControlsWindow::AddTemplate: No Template-Group created for '") + templateName + "'.\n");
        return;
    }
    // A class ID of 0 leaves the template out quietly, without marking the set as broken.
    if (classID == 0)
        return;
    try
    {
        // A refusal is no error either: nothing is streamed, no entry is made and the rest of the
        // catalogue still appears.
        if (!controls_window::ControlAttributes()->AddControl(classID, templateName, pPrototype, bCustomExtension))
            return;
        // Shared, because both the entry and the command on its button refer to the same file.
        auto pFile = std::make_shared<MemFile>(templateName);
        {
            CGUIStreamWriterXML writer;
            // A failed write is thrown into the catch below, so it is treated like an exception
            // from the streaming itself. The inner block also ends the writer's life before the
            // entry is stored.
            if (!Registry()->GetResourceManager()->WriteDialogToStream(pFile.get(), pPrototype))
                throw CGUIException();
        }
        pGroup->entries.push_back(TemplateEntry_t{templateName, pFile, iconID});
    }
    catch (...)
    {
        // The remaining templates are still made; the catalogue refuses to
        // show a set with a broken template.
        m_bTemplateError = true;
    }
}

// Turns the collected groups into views. It belongs after the templates have been added and is
// meant to run once, as each call makes a new view for every group and a new layouter. One failed
// template is enough to leave the whole catalogue empty, with a log entry.
void qev::ControlsWindow::CreateControlList()
{
    if (m_bTemplateError)
    {
        LogError(Qo_String("ControlsWindow::CreateControlList: One or more ControlTemplates may have invalid "
                           "content. Control Catalog is not filled.\n"));
        return;
    }
    if (m_pScrollView == nullptr)
        return;
    for (unsigned i = 0; i < m_Groups.size(); ++i)
        CreateGroupView(i, m_Groups[i]);
    if (CGUILayouter* pLayouter = m_pScrollView->GetLayouter())
        pLayouter->DoLayout(controls_window::LAYOUT_REASON);
    m_pScrollView->AdjustScrollBars();
    CGUICompositeObject* pContainer = m_pScrollView->GetScrolledContainer();
    if (pContainer == nullptr)
        return;
    // Attached once the groups are in the container. Until then they stand at the positions
    // CreateGroupView gave them; from here on LayoutCatalogue arranges them through the
    // container's layouter.
    new CScrollViewListLayouter(pContainer, CGUILayoutUtils::LIST_ALIGN_VERTICAL);
    // The widths are settled before the last layout, so that positions and scroll bars are worked
    // out from the final sizes.
    FitEntryWidth();
    LayoutCatalogue();
}

// Widens the whole catalogue to its longest label in two passes: the first finds the width needed,
// the second applies it to each group view, its content and its entries. Last, the window's least
// width follows. It uses m_pScrollView without a test, so the caller must have checked it.
void qev::ControlsWindow::FitEntryWidth()
{
    using namespace controls_window;
    // Starting from the present width means the entries can grow but never shrink.
    float fNeeded = m_fEntryWidth;
    for (const TemplateGroup_t& group : m_Groups)
    {
        if (group.pGroupView == nullptr)
            continue;
        // A headline counts with its label width as it is, an entry with 4 more on either side: a
        // label of 126.4 asks for 134.4, which is rounded up to 135 below.
        fNeeded = std::max(fNeeded, ControlHelpers::LabelWidth(group.pGroupView->GetExpandButton()));
        if (CGUICompositeObject* pContent = group.pGroupView->GetContainer())
            for (CGUIObject* pEntry : pContent->GetChildrenInOrder())
                fNeeded = std::max(fNeeded, ControlHelpers::LabelWidth(pEntry) + 2.0f * ENTRY_LABEL_MARGIN);
    }
    fNeeded = std::ceil(fNeeded);
    if (fNeeded != m_fEntryWidth)
    {
        m_fEntryWidth = fNeeded;
        for (const TemplateGroup_t& group : m_Groups)
        {
            CGUIExpandingComposite* pView = group.pGroupView;
            if (pView == nullptr)
                continue;
            pView->SetWidth(m_fEntryWidth);
            CGUICompositeObject* pContent = pView->GetContainer();
            if (pContent == nullptr)
                continue;
            pContent->SetWidth(m_fEntryWidth);
            for (CGUIObject* pEntry : pContent->GetChildrenInOrder())
            {
                // Half of the growth, taken before the new width is set, as afterwards the
                // difference would be 0. Going from 120 to 135 gives 7.5, cut to 7, and moving the
                // icon by that much keeps it centred on whole pixels.
                const float fShift = std::floor((m_fEntryWidth - pEntry->GetWidth()) * 0.5f);
                pEntry->SetWidth(m_fEntryWidth);
                if (auto* pButton = dynamic_cast<CGUIIconButton*>(pEntry))
                {
                    pButton->SetIconPos(pButton->GetIconX() + fShift, pButton->GetIconY());
                    if (CGUIText* pLabel = pButton->GetLabel())
                        pLabel->SetTextWidth(m_fEntryWidth);
                }
            }
        }
    }
    // The catalogue's entries side by side with its vertical bar, inside the
    // client area; the window adds its frame, docked or floating.
    auto* pWindow = dynamic_cast<Window*>(m_pMainObject);
    const CGUIScrollBar* pBar = m_pScrollView->GetVerticalScrollBar();
    if (pWindow != nullptr && pWindow->GetClientArea() != nullptr)
    {
        // What the client area holds beside the view: 4 with the constructor's margins. With
        // entries 135 wide and a bar of 15, the client area needs at least 154.
        const float fAround = pWindow->GetClientWidth() - m_pScrollView->GetWidth();
        // The larger value wins, so a limit that is already higher stays.
        pWindow->SetMinClientWidth(std::max(pWindow->GetMinClientWidth(),
                                            m_fEntryWidth + (pBar != nullptr ? pBar->GetWidth() : 0.0f) + fAround));
        // Runs after the new limit is set, so that the docked windows are checked from the root
        // against the raised value. Without an editor or a docking manager there is nothing to do.
        if (auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance()); pGui != nullptr && pGui->GetDockingManager())
            DockingManager::KeepMinimumSizes(pGui->GetDockingManager()->GetRootContainer());
    }
}

// The groups are placed first and the scroll bars adjusted after them, since the range to scroll
// depends on where the last group ends. The scroll view must exist; both callers test it
// beforehand.
void qev::ControlsWindow::LayoutCatalogue()
{
    CGUICompositeObject* pContainer = m_pScrollView->GetScrolledContainer();
    if (pContainer != nullptr && pContainer->GetLayouter() != nullptr)
        pContainer->GetLayouter()->DoLayout(controls_window::LAYOUT_REASON);
    m_pScrollView->AdjustScrollBars();
}

// Makes the view of one group, restores its open or closed state and fills it with entries. The
// index is the group's position in m_Groups and serves only to look up that stored state.
void qev::ControlsWindow::CreateGroupView(unsigned uiIndex, TemplateGroup_t& group)
{
    using namespace controls_window;
    auto* pView = new CGUIExpandingComposite(m_pScrollView, 0.0f, m_fNextGroupY, m_fEntryWidth, GROUP_VIEW_HEIGHT,
                                             group.name, 0);
    // Stored before the group is looked up by name below: the test there sees that this view
    // exists, and the function does not call itself again for the same group.
    group.pGroupView = pView;
    // The content re-arranges its visible entries when the filter changes;
    // it keeps them as far apart as the catalogue places them.
    if (CGUIRepositionCompositeObject* pContent = pView->GetContainer())
        pContent->SetGapBetweenChildren(ENTRY_GAP);
    pView->SetAnimated(true);
    pView->SetAnimationDurations(GROUP_ANIMATION_DURATION, GROUP_ANIMATION_DURATION);
    pView->SetImages(RegisteredEditorImage(ARROW_COLLAPSED_IMAGE), RegisteredEditorImage(ARROW_EXPANDED_IMAGE));
    UserSettings* pSettings = UserSettings::GetInstance();
    // ToggleExpansion only flips the state, hence the test that the view is still open. The
    // settings know a group by its position, not its name, so inserting a group ahead of others
    // shifts which stored state each of them gets.
    if (pSettings != nullptr && !pSettings->IsControlGroupExpanded(uiIndex) && pView->IsExpanded())
        pView->ToggleExpansion();
    if (CGUICheckBox* pButton = pView->GetExpandButton())
    {
        pButton->SetCheckBoxLayout(EXPAND_BUTTON_LAYOUT);
        // The rectangle has the arrow's own size, so the image is neither stretched nor cut.
        pButton->SetIconRect(CGUIRect(0.0f, 0.0f, m_fArrowWidth, m_fArrowHeight));
        if (CGUIText* pText = pButton->GetLabel())
        {
            pText->SetFont(EXPAND_BUTTON_FONT);
            pText->SetTextColorsProperty(39, 40, 41, 42);
        }
        pButton->SetFocussable(false);
    }

    // For a name used once this is the group itself. For a repeated name it is the first group,
    // the one that received all the entries, so that one is filled.
    TemplateGroup_t* pFirst = FindGroup(group.name);
    // Needed only when the first group of the name has no view yet. Its index is its distance from
    // the start of the vector: the third record gives 2.
    if (pFirst->pGroupView == nullptr)
        CreateGroupView(static_cast<unsigned>(pFirst - m_Groups.data()), *pFirst);
    // The content takes the height of its entries before UpdateHeight is called, so that the view
    // is measured against the new content and not against the old one.
    const float fContentHeight = FillGroupView(*pFirst);
    if (CGUICompositeObject* pContent = pFirst->pGroupView->GetContainer())
        pContent->SetHeight(fContentHeight);
    // The view holds its headline and its entries.
    pFirst->pGroupView->UpdateHeight();
    if (CGUILayouter* pLayouter = m_pScrollView->GetLayouter())
        pLayouter->DoLayout(LAYOUT_REASON);
    m_pScrollView->AdjustScrollBars();
}

// Rebuilds the entries of a group from its records and returns the height they take, 0 for a group
// without entries. The group's view must exist. The caller passes the height on to the content and
// then updates the view.
float qev::ControlsWindow::FillGroupView(TemplateGroup_t& group)
{
    using namespace controls_window;
    CGUIExpandingComposite* pView = group.pGroupView;
    CGUICompositeObject* pContent = pView->GetContainer();
    if (pContent != nullptr)
    {
        // Old buttons go first, so that refilling never doubles an entry. A deleted child leaves
        // its parent, which lowers the count and ends the loop.
        while (pContent->GetChildCount() > 0)
            delete pContent->GetChild(pContent->GetChildCount() - 1);
    }
    // Two running values: fY is where the next entry starts, gap included, and fContentHeight is
    // the bottom of the last one without the gap. Icons 32 high give entries of 32 + 38 = 70, at 0
    // and 85; after two of them fContentHeight is 155 and fY is 170.
    float fY = 0.0f;
    float fContentHeight = 0.0f;
    for (const TemplateEntry_t& entry : group.entries)
    {
        float fIconWidth = 0.0f;
        float fIconHeight = 0.0f;
        const ImageResource_t icon = RegisteredEditorImage(entry.iconID);
        ControlHelpers::GetImageSize(icon, fIconWidth, fIconHeight);
        // The editor's skinned icon button: its label takes the editor's
        // text font and colours, legible on the window's dark background.
        CGUIIconButton* pButton = ControlHelpers::CreateIconButton(
            pView, 0.0f, fY, m_fEntryWidth, fIconHeight + ENTRY_EXTRA_HEIGHT, 0, 0, entry.name,
            NSmartPtr::SharedPtr<CGUICommand>());
        fContentHeight = fY + fIconHeight + ENTRY_EXTRA_HEIGHT;
        // Neither the entries nor the group headlines take the keyboard focus.
        pButton->SetFocussable(false);
        // Centred across the entry and rounded down to a whole pixel: in an entry 120 wide an icon
        // of 32 lies at 44, one of 33 at 43.
        pButton->SetIconPos(std::floor((m_fEntryWidth - fIconWidth) * 0.5f), ENTRY_ICON_Y);
        // The same image in all five places, so the icon looks alike in every state of the button.
        pButton->SetIcons(icon, icon, icon, icon, icon);
        // The button itself was made with an empty command; creating a control is left to this
        // behaviour. Its command is given the shared template file, so the template can outlast
        // the entry when ClearTemplateGroup removes it.
        new CreateControlBehaviour(pButton, entry.iconID,
                                   NSmartPtr::SharedPtr<CGUICommand>(
                                       new CreateControlCmd(entry.name, entry.pTemplateFile)));
        if (CGUIText* pLabel = pButton->GetLabel())
        {
            // The label begins directly below the icon: with an icon 32 high it runs from 40 to 62
            // and leaves 8 free at the bottom of the 70.
            pLabel->SetTextYPos(fIconHeight + ENTRY_ICON_Y);
            pLabel->SetTextHeight(ENTRY_LABEL_HEIGHT);
            pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
        }
        fY = fY + pButton->GetHeight() + ENTRY_GAP;
        pView->SetHeight(fY);
        // Brought up to date after each entry, so that after the last one it lies 5 below this
        // view, where CreateGroupView puts the next group.
        m_fNextGroupY = pView->GetYPos() + pView->GetHeight() + GROUP_GAP;
    }
    return fContentHeight;
}

// Empties a group but keeps its record and its view, so that templates can be added under the same
// name again. Nothing is laid out here; RefreshTemplateGroup does that once the group has its new
// entries. An unknown name changes nothing.
void qev::ControlsWindow::ClearTemplateGroup(const Qo_String& name)
{
    TemplateGroup_t* pGroup = FindGroup(name);
    if (pGroup == nullptr)
        return;
    if (pGroup->pGroupView != nullptr)
    {
        if (CGUICompositeObject* pContent = pGroup->pGroupView->GetContainer())
        {
            while (pContent->GetChildCount() > 0)
                delete pContent->GetChild(pContent->GetChildCount() - 1);
        }
    }
    pGroup->entries.clear();
}

// Shows a group's present entries after they changed. A group added after the catalogue was built
// gets its view here. An unknown name or a window without scroll view is ignored.
void qev::ControlsWindow::RefreshTemplateGroup(const Qo_String& name)
{
    TemplateGroup_t* pGroup = FindGroup(name);
    if (pGroup == nullptr || m_pScrollView == nullptr)
        return;
    if (pGroup->pGroupView == nullptr)
    {
        // Creating a view fills it already.
        CreateGroupView(static_cast<unsigned>(pGroup - m_Groups.data()), *pGroup);
    }
    else
    {
        const float fContentHeight = FillGroupView(*pGroup);
        if (CGUICompositeObject* pContent = pGroup->pGroupView->GetContainer())
            pContent->SetHeight(fContentHeight);
    }
    pGroup->pGroupView->UpdateHeight();
    // The group's height may have changed, so the groups below it have to move and the scroll bars
    // have to follow.
    LayoutCatalogue();
}

// Makes the prototypes, turns them into templates and lets them go again when the function ends.
// The views are not touched; CreateControlList has to be called afterwards to show the result.
void qev::ControlsWindow::CreateStandardTemplates()
{
    using namespace controls_window;
    const Qo_Int32 iGrayedTextColor = Properties()->GetGlobalPropertyInt(GRAYED_TEXT_COLOUR_PROPERTY);
    // The prototypes live on the client area while they are streamed (some
    // classes look at their parents); the templates outlive them in their
    // files. Deleting the holder takes it off the client area again.
    auto pHolder = std::make_unique<CGUICompositeObject>(ClientArea(m_pMainObject), 0.0f, 0.0f, 100.0f, 100.0f, 0);
    // Made without a parent, so the holder does not delete it; it needs an owner of its own for as
    // long as the templates are written.
    auto pTabItem = std::make_unique<CGUITabItem>(0.0f, 0.0f, 100.0f, 100.0f, Qo_String("TabItem"), 0);
    MakeStandardTemplates(pHolder.get(), pTabItem.get(), iGrayedTextColor);
    // Added empty and after the standard groups, which puts it at the end of the catalogue. Having
    // the group ready matters because AddTemplate refuses a template whose group does not exist.
    AddTemplateGroup(Qo_String(CUSTOM_EXTENSIONS_GROUP));
    // Both ends are included: 6 to 59 are 54 IDs, all leading to the window's own help page.
    for (ObjectHandle_t id = FIRST_PROTOTYPE_ID; id <= LAST_PROTOTYPE_ID; ++id)
        HelpLinkMap::SetLink(id, Qo_String(HELP_LINK));
}

// Works in three steps: it creates the prototypes, lists them in a table with group, name, icon
// and class, and hands each row to AddTemplate. What is set on a prototype before the table is
// reached is what its template file records, so changes to a control's starting look belong in the
// first step.
void qev::ControlsWindow::MakeStandardTemplates(CGUICompositeObject* pHolder, CGUIObject* pTabItem,
                                                Qo_Int32 iGrayedTextColor)
{
    using namespace controls_window;
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
    CGUICompositeObject* const p = pHolder;

    auto* pGeometry = new CGUIGeometryObject(p, 0.0f, 0.0f, 100.0f, 100.0f, 0xFF000000u,
                                             CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
    auto* pShape = new CGUIShape(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pImage = new CGUIImage(p, 0.0f, 0.0f, 100.0f, 100.0f, -36, true, 0);
    pImage->SetGrayedOut(false);
    auto* pAnimated = new CGUIAnimatedImage(p, 0.0f, 0.0f, 100.0f, 100.0f, true, 100, 0);
    auto* pImageStack = new CGUIImageStack(p, 0.0f, 0.0f, 100.0f, 100.0f, 500, 0);

    auto* pBaseButton = new CGUIBaseButton(p, 0.0f, 0.0f, 100.0f, 50.0f, Qo_String("button"), Command_t(), 0);
    auto* pBaseCheckBox = new CGUIBaseCheckBox(p, 0.0f, 0.0f, 100.0f, 24.0f, false, 0);
    pBaseCheckBox->SetLabel(Qo_String("checkbox"));
    if (CGUIText* pText = pBaseCheckBox->GetLabel())
        pText->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_LEFT);
    auto* pBaseInput =
        new CGUIBaseInputField(p, 0.0f, 0.0f, 165.0f, 22.0f, Qo_String("input field"), CGUIEdit::AC_ALL, 0);
    // Only the parent of the two radio button prototypes, with no row in the table. The template
    // for a radio button group is pGroup further down.
    auto* pRadioGroup = new CGUIRadioButtonGroup(p, 10.0f, 50.0f, 100.0f, 100.0f, 0);
    auto* pBaseRadio = new CGUIBaseRadioButton(pRadioGroup, 0.0f, 0.0f, 100.0f, 20.0f, false, 0);
    PlaceCheckBoxLabel(pBaseRadio, Qo_String("RadioButton"), 80.0f, 20.0f);
    // The icon's 20 and the label's 80 together fill the button's width of 100.
    pBaseRadio->SetIconRect(CGUIRect(0.0f, 0.0f, 20.0f, 20.0f));

    auto* pTextField = new CGUITextField(p, 0.0f, 0.0f, 165.0f, 22.0f, Qo_String("text field"), 0, 0);
    if (CGUIText* pText = pTextField->GetLabel())
        pText->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
    auto* pScrollingText = new CGUIScrollingTextField(p, 0.0f, 0.0f, 100.0f, 100.0f,
                                                      Qo_String("scrolling text field"), true, false, false, 0, 0, 0, 0);
    auto* pInput = new CGUIInputField(p, 0.0f, 0.0f, 165.0f, 22.0f, Qo_String("input field"), CGUIEdit::AC_ALL, 0);
    auto* pComboBox = new CGUIComboBox(p, 0.0f, 0.0f, 150.0f, 22.0f, 22.0f, 0);
    pComboBox->SetButtonImages(-64, -62, -63, -61, -60);
    auto* pListBox = new CGUIListBox(p, 0.0f, 0.0f, 100.0f, 100.0f, 0, false, 0);
    // A list item is created inside a list box, so the list box has to come first.
    auto* pListItem =
        new CGUIListItem(pListBox, 0.0f, 0.0f, 100.0f, 20.0f, Qo_String("ListItem"), false, 0.0f, 0.0f, 0, 0);

    auto* pButton = new CGUIButton(p, 0.0f, 0.0f, 128.0f, 32.0f, Qo_String("button"), Command_t(), 0);
    if (CGUIText* pText = pButton->GetLabel())
        pText->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
    auto* pIconButton =
        new CGUIIconButton(p, 0.0f, 0.0f, 200.0f, 30.0f, 5.0f, 5.0f, Qo_String("icon button"), Command_t(), 0);
    pIconButton->SetIcons(-17, -18, -19, -16, -20);
    SetLabelTextGrayedOutColor(pIconButton->GetLabel(), iGrayedTextColor);
    auto* pBlendButton = new CGUIBlendButton(p, 0.0f, 0.0f, 100.0f, 100.0f, Qo_String("BlendButton"), Command_t(), 0);
    SetLabelTextGrayedOutColor(pBlendButton->GetLabel(), iGrayedTextColor);
    auto* pCheckBox = new CGUICheckBox(p, 0.0f, 0.0f, 100.0f, 24.0f, true, 0);
    PlaceCheckBoxLabel(pCheckBox, Qo_String("CheckBox"), 80.0f, 24.0f);
    pCheckBox->SetIconRect(CGUIRect(0.0f, 0.0f, 24.0f, 24.0f));
    auto* pRadio = new CGUIRadioButton(pRadioGroup, 0.0f, 0.0f, 100.0f, 24.0f, true, 0);
    PlaceCheckBoxLabel(pRadio, Qo_String("RadioButton"), 80.0f, 24.0f);
    pRadio->SetIconRect(CGUIRect(0.0f, 0.0f, 24.0f, 24.0f));
    auto* pPrimitive = new CGUIPrimitiveButton(p, 0.0f, 0.0f, 100.0f, 100.0f, Qo_String("button"), Command_t(), 0);

    // This constructor takes no width or height, so both are set afterwards: 200 by 20 for the
    // horizontal bar, 20 by 200 for the vertical one.
    auto* pHorizontalBar = new CGUIScrollBar(p, nullptr, 10, 0, CGUIBaseSlider::HORIZONTAL, 0);
    pHorizontalBar->SetWidth(200.0f);
    pHorizontalBar->SetHeight(20.0f);
    auto* pVerticalBar = new CGUIScrollBar(p, nullptr, 10, 0, CGUIBaseSlider::VERTICAL, 0);
    pVerticalBar->SetWidth(20.0f);
    pVerticalBar->SetHeight(200.0f);
    auto* pProgress = new CGUIProgressBar(p, 0.0f, 0.0f, 200.0f, 20.0f, -51, -50, 0);
    auto* pSegments = new CGUISegmentBar(p, 0.0f, 0.0f, 160.0f, 32.0f, 0);
    auto* pRadialProgress = new CGUIRadialProgressBar(p, 0.0f, 0.0f, 200.0f, 200.0f, 0);

    auto* pHorizontalSlider =
        new CGUISlider(p, 0.0f, 0.0f, 200.0f, 30.0f, 50, 0, 100, 1, 0, CGUIBaseSlider::HORIZONTAL, 0);
    auto* pVerticalSlider =
        new CGUISlider(p, 0.0f, 0.0f, 30.0f, 200.0f, 50, 0, 100, 1, 0, CGUIBaseSlider::VERTICAL, 0);
    auto* pRadialSlider = new CGUIRadialSlider(p, 0.0f, 0.0f, 200.0f, 200.0f, 0);
    auto* pCircular =
        new CGUICircularSlider(p, 0.0f, 0.0f, 150.0f, 150.0f, 50.0f, -135.0f, 135.0f, 0, 0, 100, 1, 0, 0);
    auto* pKnob = new CGUIKnob(p, 0.0f, 0.0f, 150.0f, 150.0f, -135.0f, 135.0f, 0, 0, 10, 1, 0, 0);
    auto* pRange = new CGUIRangeSlider(p, 0.0f, 0.0f, 200.0f, 100.0f);

    auto* pComposite = new CGUICompositeObject(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pGroup = new CGUIRadioButtonGroup(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pReposition = new CGUIRepositionCompositeObject(p, 0.0f, 0.0f, 100.0f, 100.0f, 0, 0.0f, 0);
    auto* pCenterFocus = new CGUICenterFocusContainer(p, 0.0f, 0.0f, 100.0f, 100.0f, 50.0f, 50.0f, 0);
    auto* pScrollView = new CGUIScrollView(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pTouchScroll = new CGUITouchScrollView(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pCarousel = new CGUICarousel(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);

    auto* pTabs = new CGUITabContainer(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pSplit = new CGUISplitContainer(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pWheelContainer = new CGUIWheelContainer(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pPages = new CGUIPageContainer(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pFragments = new CGUIFragmentContainer(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pLayers = new CGUILayerContainer(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pExpanding = new CGUIExpandingComposite(p, 0.0f, 0.0f, 100.0f, 100.0f, Qo_String("Headline"), 0);
    pExpanding->SetImages(-58, -56);
    auto* pGroupBox = new CGUIGroupContainer(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    pGroupBox->SetLabel(Qo_String("Group"));
    // The label is placed by hand, 15 from the left and 50 by 15 in size, once SetLabel has given
    // it its text.
    if (CGUIText* pText = pGroupBox->GetLabel())
    {
        pText->SetTextXPos(15.0f);
        pText->SetTextWidth(50.0f);
        pText->SetTextHeight(15.0f);
    }
    pGroupBox->SetFrameMargins(5.0f, 8.0f);

    auto* pChart = new CGUIChart(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pPlot = new CGUIPlot(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pGraph = new CGUIGraph(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pCalendar = new CGUICalendar(p, 0.0f, 0.0f, 180.0f, 180.0f, 0);
    auto* pClock = new CGUIClock(p, 0.0f, 0.0f, 150.0f, 150.0f, 0);
    auto* pGauge = new CGUIGauge(p, 0.0f, 0.0f, 121.0f, 117.0f, 0, 100, 0.0f, 180.0f, -46, -47, 0);
    auto* pWheel = new CGUIWheel(p, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    auto* pKeyboard = new CGUIOnscreenKeyboard(p, 0.0f, 0.0f, 300.0f, 100.0f, 0);
    auto* pVideo = new CGUIVideo(p, 0.0f, 0.0f, 100.0f, 100.0f);

    // Rows of one group must stand together, because the loop below opens a group whenever the
    // name changes; a stray row would add a second group with the same headline. The order here is
    // the order in the catalogue. A class may appear twice, as -4 does for the two scroll bars,
    // with a different name and prototype.
    const StandardTemplate_t templates[] = {
        {"Primitives", "GeometryObject", pGeometry, 635, -11},
        {"Primitives", "Shape", pShape, 662, -23},
        {"Images", "Image", pImage, 641, -18},
        {"Images", "AnimatedImage", pAnimated, 620, -41},
        {"Images", "Imagestack", pImageStack, 642, -46},
        {"Basic", "BaseButton", pBaseButton, 622, -19},
        {"Basic", "BaseCheckBox", pBaseCheckBox, 627, -10},
        {"Basic", "BaseInputField", pBaseInput, 643, -8},
        {"Basic", "BaseRadioButton", pBaseRadio, 655, -15},
        {"Standard", "Textfield", pTextField, 666, -43},
        {"Standard", "Scrolling Textfield", pScrollingText, 659, -47},
        {"Standard", "Inputfield", pInput, 643, -40},
        {"Standard", "Combobox", pComboBox, 630, -32},
        {"Standard", "ListBox", pListBox, 647, -35},
        {"Standard", "ListItem", pListItem, 648, -34},
        {"Buttons", "Button", pButton, 622, -20},
        {"Buttons", "Iconbutton", pIconButton, 640, -2},
        {"Buttons", "BlendButton", pBlendButton, 621, -27},
        {"Buttons", "Checkbox", pCheckBox, 627, -25},
        {"Buttons", "Radiobutton", pRadio, 655, -14},
        {"Buttons", "PrimitiveButton", pPrimitive, 651, -50},
        {"Bars", "HorizontalScrollbar", pHorizontalBar, 638, -4},
        {"Bars", "VerticalScrollbar", pVerticalBar, 668, -4},
        {"Bars", "Progressbar", pProgress, 652, -1},
        {"Bars", "Segment Bar", pSegments, 661, -57},
        {"Bars", "Radial Progressbar", pRadialProgress, 653, -68},
        {"Sliders", "HorizontalSlider", pHorizontalSlider, 639, -16},
        {"Sliders", "VerticalSlider", pVerticalSlider, 669, -16},
        {"Sliders", "Radial Slider", pRadialSlider, 654, -69},
        {"Sliders", "Circular Slider", pCircular, 628, -6},
        {"Sliders", "Knob", pKnob, 645, -56},
        {"Sliders", "Range Slider", pRange, 657, -60},
        {"Container", "CompositeObject", pComposite, 631, -21},
        {"Container", "Radiobutton-Group", pGroup, 656, -24},
        {"Container", "RepositionComposite", pReposition, 658, -3},
        {"Container", "Center-Focus-Container", pCenterFocus, 625, -30},
        {"Container", "Scrollview", pScrollView, 660, -29},
        {"Container", "Touch-Scrollview", pTouchScroll, 667, -48},
        {"Container", "Carousel", pCarousel, 623, -42},
        {"Advanced Container", "TabContainer", pTabs, 664, -51},
        {"Advanced Container", "TabItem", pTabItem, 665, -53},
        {"Advanced Container", "SplitContainer", pSplit, 663, -52},
        {"Advanced Container", "WheelContainer", pWheelContainer, 671, -62},
        {"Advanced Container", "PageContainer", pPages, 649, -63},
        {"Advanced Container", "Fragment Container", pFragments, 633, -55},
        {"Advanced Container", "LayerContainer", pLayers, 646, -65},
        {"Advanced Container", "ExpandingComposite", pExpanding, 631, -26},
        {"Advanced Container", "GroupContainer", pGroupBox, 637, -61},
        {"Data", "Chart", pChart, 626, -54},
        {"Data", "Plot", pPlot, 650, -9},
        {"Data", "Graph", pGraph, 636, -66},
        {"Miscellaneous", "Calendar", pCalendar, 624, -58},
        {"Miscellaneous", "Clock", pClock, 629, -59},
        {"Miscellaneous", "Gauge", pGauge, 634, -12},
        {"Miscellaneous", "Wheel", pWheel, 670, -49},
        {"Miscellaneous", "Onscreen Keyboard", pKeyboard, 644, -70},
        {"Miscellaneous", "Video", pVideo, 620, -64},
    };
    const char* pCurrentGroup = nullptr;
    for (const StandardTemplate_t& entry : templates)
    {
        // Compared as strings, since equal literals need not share an address. The first row finds
        // null and opens "Primitives", the second stays in it and the third opens "Images".
        if (pCurrentGroup == nullptr || Qo_String(pCurrentGroup) != Qo_String(entry.pGroup))
        {
            pCurrentGroup = entry.pGroup;
            // The group has to exist before its first template, which AddTemplate would otherwise
            // log and drop.
            AddTemplateGroup(Qo_String(pCurrentGroup));
        }
        AddTemplate(Qo_String(entry.pGroup), Qo_String(entry.pName), entry.pPrototype, entry.iconID, entry.classID,
                    false);
    }
}

// The extension manager fills its catalogue through the face it keeps; the
// catalogue set there is always this window.
qev::ControlsWindow* ExtensionManager::GetControlsWindow() const
{
    // Gives null when no catalogue is set, or when the face belongs to another class, so callers
    // have to test the result.
    return dynamic_cast<qev::ControlsWindow*>(m_pControlsWindow);
}
