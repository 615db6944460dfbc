#ifndef QEVDIALOGMANAGER_H
#define QEVDIALOGMANAGER_H

namespace qev
{

// The project's dialog list: every dialog with its name, its object, its
// memory file and its preview. So far it holds no dialogs.
class QEVDialogManager
{
public:
    QEVDialogManager();
    QEVDialogManager(const QEVDialogManager&) = delete;
    QEVDialogManager& operator=(const QEVDialogManager&) = delete;
    virtual ~QEVDialogManager();
};

} // namespace qev

#endif
