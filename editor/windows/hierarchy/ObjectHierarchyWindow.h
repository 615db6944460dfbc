#ifndef QEV_OBJECTHIERARCHYWINDOW_H
#define QEV_OBJECTHIERARCHYWINDOW_H

#include "CGUICommand.h"
#include "CGUIObserver.h"
#include "Dialog.h"
#include "HierarchyManagerViews.h"

#include <memory>

class CGUICompositeObject;
class CGUIObject;

namespace qev
{
class HierarchyManager;
class HierarchyView;
class ObjectHierarchyWindow;

// Hands every text typed into the filter field to the window, lower-cased.
class HierarchyFilterObserver : public CGUIObserver
{
public:
    explicit HierarchyFilterObserver(ObjectHierarchyWindow* pWindow) : m_pWindow(pWindow) {}
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

private:
    ObjectHierarchyWindow* m_pWindow;
};

// The clear button's command: empties the filter field (not owned).
class ClearFilterCmd : public CGUICommand
{
public:
    explicit ClearFilterCmd(CGUIObject* pField) : CGUICommand(0, 0, true), m_pField(pField) {}
    void Do() override;

private:
    CGUIObject* m_pField;
};

// The tool window that shows the object tree of the edited dialog: a filter
// field above the hierarchy view and a tool bar of z-order, focus, expand
// and detail buttons below it, with the label the view shows while rows
// are dragged. The hierarchy manager of the open project
// drives the view; this window builds the controls and grays the z-order
// buttons while a filter is typed.
class ObjectHierarchyWindow : public Dialog, public HierarchyWindowView
{
public:
    static constexpr Qo_Int32 TITLE_TEXT = 215;
    static constexpr float MIN_SIZE = 200.0f;
    static constexpr ObjectHandle_t FILTER_FIELD_ID = 751;
    static constexpr ObjectHandle_t CLEAR_FILTER_BUTTON_ID = 752;
    static constexpr ObjectHandle_t HIERARCHY_VIEW_ID = 65;
    static constexpr ObjectHandle_t RAISE_BUTTON_ID = 753;
    static constexpr ObjectHandle_t LOWER_BUTTON_ID = 754;

    ObjectHierarchyWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                          const float& fHeight, const ObjectHandle_t& dialogID);
    ~ObjectHierarchyWindow() override;

    // Empties the filter field.
    void ClearFilter() override;
    // Enables or grays the filter field.
    void EnableFilter(bool bEnable) override;
    // The lower-cased filter text goes to the view; the raise and lower
    // buttons are grayed while it is not empty.
    void FilterChanged(const Qo_String& text);

    // Builds the hierarchy view below the filter field once, with the drag
    // label, and hands it to the manager; the constructor calls it.
    HierarchyView* CreateHierarchyView();
    HierarchyView* GetHierarchyView() const { return m_pHierarchyView; }
    // The manager calls it when it goes before the window.
    void ForgetHierarchyManager() override { m_pManager = nullptr; }

private:
    CGUICompositeObject* Content() const;
    CGUIObject* FindInContent(ObjectHandle_t objectID, const char* pDescription) const;

    HierarchyView* m_pHierarchyView;
    HierarchyManager* m_pManager;
    CGUIObject* m_pDragLabel;
    float m_fViewY;
    std::unique_ptr<HierarchyFilterObserver> m_pFilterObserver;
};

} // namespace qev

#endif
