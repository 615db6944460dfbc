#ifndef UNDOMANAGER_H
#define UNDOMANAGER_H

namespace qev
{

// The project's history of undoable actions. So far it holds no actions,
// only the limit of how many it keeps and whether changes are recorded.
class UndoManager
{
public:
    UndoManager();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;
    virtual ~UndoManager();

    void SetMaxUndoActions(unsigned uiMax) { m_uiMaxUndoActions = uiMax; }
    unsigned GetMaxUndoActions() const { return m_uiMaxUndoActions; }

    // Switching recording on empties the history.
    void SetRecording(bool bRecording) { m_bRecording = bRecording; }
    bool IsRecording() const { return m_bRecording; }
    void ClearUndoList(bool /*bNotify*/) {}
    // The snapshot of the shown dialog that the next change is measured
    // against.
    void StoreDialogState() {}

private:
    unsigned m_uiMaxUndoActions = 100;
    bool m_bRecording = false;
};

} // namespace qev

#endif
