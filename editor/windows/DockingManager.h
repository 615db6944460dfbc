#ifndef DOCKINGMANAGER_H
#define DOCKINGMANAGER_H

#include "CGUICompositeObject.h"
#include "Qo_String.h"

namespace qev
{

// The composite that covers the main window's working area and arranges the
// docked tool windows. The application object creates it without a parent;
// the main window adopts it. So far it holds no windows and no split
// containers: its layout block lists its children as floating windows.
class DockingManager : public CGUICompositeObject
{
public:
    DockingManager(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const ObjectHandle_t& objectID);
    ~DockingManager() override;

    // The docking block of the user settings file on the current reader or
    // writer ("DockingManager" with its "UndockedWindows" and "DockedWindows"
    // parts). Stream failures are thrown on.
    virtual void ReadLayout();
    virtual void WriteLayout(bool bWriteClassID);

    // The layout title of a tool window by object ID (empty for any other
    // ID) and back (0 for an unknown title).
    static Qo_String GetLayoutTitle(ObjectHandle_t objectID);
    static ObjectHandle_t GetLayoutObjectID(const Qo_String& title);
};

} // namespace qev

#endif
