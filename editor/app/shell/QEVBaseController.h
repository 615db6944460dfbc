#ifndef QEVBASECONTROLLER_H
#define QEVBASECONTROLLER_H

namespace qev
{

// The common base of the editor's controllers, which form a small tree under
// the top controller: a controller knows its parent and finds the top of its
// tree through it.
class QEVBaseController
{
public:
    QEVBaseController() = default;
    QEVBaseController(const QEVBaseController&) = delete;
    QEVBaseController& operator=(const QEVBaseController&) = delete;
    virtual ~QEVBaseController();

    // Start-up and shut-down hooks; empty here.
    virtual void Init();
    virtual void DeInit();
    // Not owned.
    virtual void SetParentController(QEVBaseController* pParent);
    // The root of the tree, never null: the controller itself without a
    // parent.
    virtual QEVBaseController* GetTopController();

    QEVBaseController* GetParentController() const { return m_pParent; }

private:
    QEVBaseController* m_pParent = nullptr;
};

} // namespace qev

#endif
