#include "QEVMenuBar.h"

namespace qev
{

QEVMenuBar::QEVMenuBar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIMenuBar(pParent, fX, fY, fWidth, fHeight, objectID)
{
}

QEVMenuBar::~QEVMenuBar() = default;

} // namespace qev
