#ifndef UNDOMANAGER_H
#define UNDOMANAGER_H

namespace qev
{

// The project's history of undoable actions. So far it holds no actions.
class UndoManager
{
public:
    UndoManager();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;
    virtual ~UndoManager();
};

} // namespace qev

#endif
