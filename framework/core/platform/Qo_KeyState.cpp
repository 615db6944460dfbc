#include "Qo_KeyState.h"

#include "Qo_Message.h"

#include <atomic>

namespace
{
// Written by the GUI thread's pump, read by the translation on the same
// thread; atomic so that a reader elsewhere never sees a torn value.
std::atomic<bool> s_Down[256];
}

Qo_UInt32 Qo_KeyState::GenericKeyOf(Qo_UInt32 uiKey)
{
    switch (uiKey)
    {
    case QO_VK_LSHIFT:
    case QO_VK_RSHIFT:
        return QO_VK_SHIFT;
    case QO_VK_LCONTROL:
    case QO_VK_RCONTROL:
        return QO_VK_CONTROL;
    case QO_VK_LMENU:
    case QO_VK_RMENU:
        return QO_VK_MENU;
    default:
        return uiKey;
    }
}

bool Qo_KeyState::IsKeyDown(Qo_UInt32 uiVirtualKey)
{
    return uiVirtualKey < 256 && s_Down[uiVirtualKey].load();
}

void Qo_KeyState::SetKeyDown(Qo_UInt32 uiVirtualKey, bool bDown)
{
    if (uiVirtualKey >= 256)
        return;
    s_Down[uiVirtualKey] = bDown;
    const Qo_UInt32 uiGeneric = GenericKeyOf(uiVirtualKey);
    if (uiGeneric == uiVirtualKey)
        return;
    // The generic code stays held while the key of the other side is.
    const Qo_UInt32 uiLeft = uiGeneric == QO_VK_SHIFT ? QO_VK_LSHIFT : uiGeneric == QO_VK_CONTROL ? QO_VK_LCONTROL
                                                                                                  : QO_VK_LMENU;
    s_Down[uiGeneric] = s_Down[uiLeft].load() || s_Down[uiLeft + 1].load();
}

void Qo_KeyState::ReleaseAll()
{
    for (std::atomic<bool>& key : s_Down)
        key = false;
}
