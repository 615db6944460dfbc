#ifndef UNDOSTACKOBSERVER_H
#define UNDOSTACKOBSERVER_H

namespace qev
{

// Learns after every change of the undo history whether a step back and a
// step forward are possible.
class UndoStackObserver
{
public:
    virtual ~UndoStackObserver();

    virtual void OnUndoPossible(bool bPossible) = 0;
    virtual void OnRedoPossible(bool bPossible) = 0;

protected:
    UndoStackObserver() = default;
    UndoStackObserver(const UndoStackObserver&) = default;
    UndoStackObserver& operator=(const UndoStackObserver&) = default;
};

} // namespace qev

#endif
