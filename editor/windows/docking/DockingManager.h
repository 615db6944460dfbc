#ifndef DOCKINGMANAGER_H
#define DOCKINGMANAGER_H

#include "CGUICompositeObject.h"
#include "CGUIRect.h"
#include "CGUIRequestedImage.h"
#include "CSafeGUIObjectPtr.h"
#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

#include <utility>
#include <vector>

class CGUISplitContainer;

namespace qev
{
class DockableWindow;

// One node of the stored docking layout: the tree of split containers in
// pre-order (a container, then its first pane's records, then its second
// pane's).
struct DockLayoutRecord_t
{
    enum Type_t
    {
        TYPE_CONTAINER = 0,
        TYPE_PLACEHOLDER = 1,
        TYPE_WINDOW = 2
    };

    Qo_Int32 iType;
    // Containers: the split container's orientation; otherwise 0.
    Qo_Int32 iOrientation;
    // Containers: the splitter position; otherwise 0.
    float fPosition;
    // Windows and placeholders: the object ID; containers: 0.
    ObjectHandle_t objectID;
};

// The composite that covers the main window's working area and tiles it
// with the docked tool windows. Every tool window is its child while it
// floats; a docked one is a leaf of a tree of split containers whose root
// is the manager's child. A pane that lost its window keeps a placeholder
// (a plain empty composite). While a window is dragged by its bar the
// manager shows guides and a preview of where it would go; the drop asks
// Dock. The tree is stored in the user settings as a flat record list and
// rebuilt from it at start-up. GUI thread only.
class DockingManager : public CGUICompositeObject
{
public:
    // Where a drop puts the window: replace the target, beside the target,
    // or along an edge of the whole area.
    enum DockCode_t
    {
        DOCK_NONE = -1,
        DOCK_CENTER = 0,
        DOCK_LEFT = 1,
        DOCK_RIGHT = 2,
        DOCK_TOP = 3,
        DOCK_BOTTOM = 4,
        DOCK_AREA_LEFT = 5,
        DOCK_AREA_RIGHT = 6,
        DOCK_AREA_TOP = 7,
        DOCK_AREA_BOTTOM = 8
    };
    static constexpr Qo_UInt32 GUIDE_COUNT = 9;
    static constexpr float GUIDE_SIZE = 32.0f;
    // The most layout records a settings file may hold, and the most
    // floating-window titles: a tree built from more would nest deeper than
    // the editor's few tool windows ever need.
    static constexpr Qo_UInt32 MAX_LAYOUT_RECORDS = 256;

    DockingManager(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const ObjectHandle_t& objectID);
    // The windows in the tree forget the manager before it goes.
    ~DockingManager() override;

    // The docking block of the user settings file on the current reader
    // ("DockingManager", its "UndockedWindows" and "DockedWindows" parts).
    // The floating windows' titles are read and not used. A stream failure
    // or a record count above MAX_LAYOUT_RECORDS is thrown on and leaves the
    // stored layout as it was.
    void ReadFromStream() override;
    // The same block on the current writer: the titles of the children that
    // are no split container, then the tree's records, rebuilt from the tree.
    // A writer that dumps what runs gets the manager as a composite instead,
    // with its split containers, panes and windows.
    void WriteToStream(const bool& bWriteClassID) override;
    // The drop hint over the windows: the preview and the guides.
    bool DoPostDraw() override;
    // The tree follows the area, and the splitters move so that the docked
    // windows keep their minimum sizes.
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;

    // Shows or hides the drop hint; while it shows, finds the target and
    // the guide under the absolute point. The target and the code stay
    // after hiding, for Dock.
    void UpdateDropHint(bool bActive, const float& fX, const float& fY);
    // Puts the window where the last drop hint pointed; false when nothing
    // fits (no guide, the centre of a docked window). The window's docked
    // flag is left to the caller.
    bool Dock(DockableWindow* pWindow);
    // Takes the window out of the tree (its container collapses) and makes
    // it a floating child again, unlocked.
    void Undock(DockableWindow* pWindow);
    // Every docked window floats again.
    void UndockAll();
    // A split container in the parent that fills it, at the back, with the
    // docking splitter colours and cursor behaviour.
    CGUISplitContainer* CreateSplitContainer(CGUICompositeObject* pParent);
    // The smallest leaf under the absolute point; the manager itself while
    // nothing is docked; else null.
    CGUICompositeObject* FindDockTarget(const float& fX, const float& fY) const;
    // Appends the records of the container's subtree.
    void StoreDockLayout(CGUISplitContainer* pContainer, std::vector<DockLayoutRecord_t>& records) const;
    // Builds the tree from the stored layout; once, after the tool windows
    // were registered with the editor's dialog registry. A record whose
    // window is missing, or of an unknown type, leaves a placeholder, so
    // the records after it keep their places.
    void BuildDockLayout();
    // A window that goes leaves the leaves.
    void ForgetWindow(DockableWindow* pWindow);

    // The layout title of a tool window by object ID (empty for any other
    // ID) and back (0 for an unknown title).
    static Qo_String GetLayoutTitle(ObjectHandle_t objectID);
    static ObjectHandle_t GetLayoutObjectID(const Qo_String& title);

    // The leaves of the tree, smallest area first.
    const Qo_TListDoubleLinked<CGUICompositeObject*>& GetDockTargets() const { return m_DockTargets; }
    CGUICompositeObject* GetTarget() const;
    bool IsHintActive() const { return m_bHintActive; }
    Qo_Int32 GetDockCode() const { return m_iDockCode; }
    // Absolute, as last drawn; invalid until drawn.
    const CGUIRect& GetGuideRect(Qo_UInt32 uiCode) const { return m_GuideRects[uiCode % GUIDE_COUNT]; }
    const std::vector<DockLayoutRecord_t>& GetStoredLayout() const { return m_StoredLayout; }
    // The layout that BuildDockLayout builds, when the settings bring none.
    void SetStoredLayout(std::vector<DockLayoutRecord_t> layout) { m_StoredLayout = std::move(layout); }
    // The root of the tree: the first child that is a split container.
    CGUISplitContainer* GetRootContainer() const;
    // An empty pane: a leaf that is neither a window nor the manager.
    bool IsPlaceholder(const CGUIObject* pObject) const;

    // The room the docked windows in a pane of the tree need along one side
    // (the width or the height): a window its minimum, a placeholder
    // nothing, panes side by side their sum and the splitter, panes one
    // above the other the larger of theirs.
    static float MinimumExtent(const CGUIObject* pPane, bool bWidth);
    // Where the container's splitter may stand so that both panes keep that
    // room; false when the container is too small for both, and then the
    // place that shares the room in the ratio of their needs.
    static bool SplitterRange(const CGUISplitContainer& container, float& fLow, float& fHigh);
    // Moves the splitter of the container and of every container below it
    // into its range.
    static void KeepMinimumSizes(CGUISplitContainer* pContainer);

private:
    void AddTarget(CGUICompositeObject* pTarget);
    void RemoveTarget(CGUIObject* pTarget);
    void SortTargets();
    bool IsTarget(const CGUIObject* pObject) const;
    // A new empty pane in the parent (none: detached), filling it; a
    // target.
    CGUICompositeObject* NewPlaceholder(CGUICompositeObject* pParent);
    // Puts the object into a pane of the container, first or second, or
    // makes it the manager's top-level content filling the area.
    void PutInPlace(CGUICompositeObject* pParent, CGUIObject* pObject, bool bFirst);
    // Fills the manager with the object.
    void FillArea(CGUIObject* pObject);
    // The preview rectangle of the code; invalid when there is none.
    CGUIRect PreviewRect(Qo_Int32 iCode, const CGUIRect& target, const CGUIRect& area) const;

    Qo_TListDoubleLinked<CGUICompositeObject*> m_DockTargets;
    CSafeGUIObjectPtr m_pTarget;
    bool m_bHintActive;
    Qo_Int32 m_iDockCode;
    CGUIRect m_GuideRects[GUIDE_COUNT];
    std::vector<DockLayoutRecord_t> m_StoredLayout;
    // Up, down, left, right, centre.
    CGUIRequestedImage m_GuideImages[5];
};

} // namespace qev

#endif
