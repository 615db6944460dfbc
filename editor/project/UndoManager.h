#ifndef UNDOMANAGER_H
#define UNDOMANAGER_H

namespace qev
{

// The project's history of undoable actions. So far it holds no actions,
// only the limit of how many it keeps.
class UndoManager
{
public:
    UndoManager();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;
    virtual ~UndoManager();

    void SetMaxUndoActions(unsigned uiMax) { m_uiMaxUndoActions = uiMax; }
    unsigned GetMaxUndoActions() const { return m_uiMaxUndoActions; }

private:
    unsigned m_uiMaxUndoActions = 100;
};

} // namespace qev

#endif
