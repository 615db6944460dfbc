#ifndef ATTRIBUTESELECTIONKEEPER_H
#define ATTRIBUTESELECTIONKEEPER_H

#include "CSafeGUIObjectPtr.h"
#include "UUID_t.h"

class CGUIObject;

namespace qev
{

// Keeps the attribute manager from holding an object that a restore or a
// removal deletes: while it lives, the attribute manager shows nothing when
// the object it showed lies in the given tree; at its end the object of the
// same UUID in that tree, when the tree still exists and holds one, is shown
// again. Objects outside the tree are left alone. GUI thread only.
class AttributeSelectionKeeper
{
public:
    explicit AttributeSelectionKeeper(CGUIObject* pRoot);
    AttributeSelectionKeeper(const AttributeSelectionKeeper&) = delete;
    AttributeSelectionKeeper& operator=(const AttributeSelectionKeeper&) = delete;
    ~AttributeSelectionKeeper();

private:
    CSafeGUIObjectPtr m_Root;
    UUID_t m_UUID;
    bool m_bReleased;
};

} // namespace qev

#endif
