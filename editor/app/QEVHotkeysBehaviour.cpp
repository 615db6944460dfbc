/*
 * Passes false to the framework's hot-key behaviour and adds nothing more.
 */
#include "QEVHotkeysBehaviour.h"

qev::QEVHotkeysBehaviour::QEVHotkeysBehaviour() : CGUIHotkeysBehaviour(false)
{
}

qev::QEVHotkeysBehaviour::~QEVHotkeysBehaviour() = default;
