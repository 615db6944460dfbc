#ifndef QEVMENUBAR_H
#define QEVMENUBAR_H

#include "CGUIMenuBar.h"

namespace qev
{

// The editor's main menu bar: the framework's bar as a type of its own.
class QEVMenuBar : public CGUIMenuBar
{
public:
    QEVMenuBar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
               const float& fHeight, const ObjectHandle_t& objectID);
    ~QEVMenuBar() override;
};

} // namespace qev

#endif // QEVMENUBAR_H
