#ifndef DOCKINGMANAGER_H
#define DOCKINGMANAGER_H

#include "CGUICompositeObject.h"

namespace qev
{

// The composite that covers the main window's working area and arranges the
// docked tool windows. The application object creates it without a parent;
// the main window adopts it. So far it holds no windows.
class DockingManager : public CGUICompositeObject
{
public:
    DockingManager(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const ObjectHandle_t& objectID);
    ~DockingManager() override;
};

} // namespace qev

#endif
