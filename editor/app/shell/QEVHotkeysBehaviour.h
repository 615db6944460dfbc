#ifndef QEVHOTKEYSBEHAVIOUR_H
#define QEVHOTKEYSBEHAVIOUR_H

#include "CGUIHotkeysBehaviour.h"

namespace qev
{

// The behaviour of the application object that turns the editor's key
// combinations into clicks on menu entries and hidden buttons of the main
// window. On top of the framework's hot keys: a key is dead while a modal
// dialog that does not hold the application object is open, and while any
// entry it would act on is grayed out, so the menu state governs the hot keys
// as it governs the entries; and a key that has a mapping closes the open
// menu of the main menu bar first, whether it then acts or not.
class QEVHotkeysBehaviour : public CGUIHotkeysBehaviour
{
public:
    // The main menu bar, whose open menu a hot key closes.
    static constexpr ObjectHandle_t MAIN_MENU_BAR_ID = 131;

    QEVHotkeysBehaviour();
    ~QEVHotkeysBehaviour() override;

    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    bool DoKeyUp(const int& iKey, const int& iModifiers) override;

    // False while a modal dialog blocks the application object or a target
    // of the key is grayed out.
    bool IsGateOpen(int iKey, int iModifiers) const;

private:
    static bool Matches(const HotKeyMap_t& mapping, int iKey, int iModifiers);
    bool HasMapping(int iKey, int iModifiers) const;
    void CloseMainMenu() const;
};

} // namespace qev

#endif
