#ifndef DOCKABLEWINDOW_H
#define DOCKABLEWINDOW_H

#include "Window.h"

namespace qev
{
class DockingManager;

// A tool window: a child of the docking manager while it floats, a leaf of
// the manager's tree of split containers while docked. Dragging its bar
// further than DOCK_DRAG_THRESHOLD pixels starts a dock drag (a docked
// window floats again at the pointer); the drop docks it where the
// manager's drop hint points. Docked it has a plain frame, a close button
// and a lock box, and neither resizes, minimises nor maximises; floating it
// is a resizable window with all bar buttons. Its title is the text of a
// text ID.
class DockableWindow : public Window
{
public:
    static constexpr Qo_UInt32 FLOATING_FLAGS = 0x371;
    static constexpr Qo_UInt32 DOCKED_FLAGS = 0x291;
    // The pointer travel, in each direction, that a bar drag needs before
    // the window moves or undocks.
    static constexpr float DOCK_DRAG_THRESHOLD = 10.0f;

    DockableWindow(DockingManager* pDockingManager, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, Qo_Int32 iTitleTextID, Qo_UInt32 uiFlags, const ObjectHandle_t& objectID);
    // Leaves the manager's leaves.
    ~DockableWindow() override;

    // Notes where on the window the pointer went down; a floating window
    // comes to the front. Consumed.
    bool DoButtonDown(const float& fX, const float& fY) override;
    // Border resizing, only while floating; a docked window takes the drag
    // and does nothing.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    // Ends a dock drag with the drop. Consumed while docked.
    bool DoDragEnd(const float& fX, const float& fY) override;
    bool DoMouseLeave(const float& fX, const float& fY) override;
    bool DoMouseMove(const float& fX, const float& fY) override;
    // Docked: exactly the pane's size, no minimum.
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;

    // The bar's move: the dock drag.
    void MoveBy(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    // Nothing while docked.
    void Minimize() override;
    void Maximize() override;
    // A docked window floats again at its floating size first, below its
    // bar's centre.
    void Close() override;

    bool IsDocked() const { return m_bDocked; }
    // Sets the window flags of the state.
    void SetDocked(bool bDocked);
    // Floats a docked window again at its floating size, centred on the
    // absolute point by its bar; nothing for a floating one.
    void UndockAt(const float& fX, const float& fY);

    DockingManager* GetDockingManager() const { return m_pDockingManager; }
    float GetFloatingWidth() const { return m_fFloatingWidth; }
    float GetFloatingHeight() const { return m_fFloatingHeight; }
    bool IsDockDragActive() const { return m_bDockDrag; }

private:
    DockingManager* m_pDockingManager;
    float m_fFloatingWidth;
    float m_fFloatingHeight;
    float m_fPressOffsetX;
    float m_fPressOffsetY;
    bool m_bDockDrag;
    bool m_bDocked;
};

} // namespace qev

#endif
