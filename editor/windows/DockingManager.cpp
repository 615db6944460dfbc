#include "DockingManager.h"

qev::DockingManager::DockingManager(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                    const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
}

qev::DockingManager::~DockingManager() = default;
