#ifndef SELECTIONOBSERVER_H
#define SELECTIONOBSERVER_H

namespace qev
{
class SelectionSubject;

// Told after a selection changed; it reads the subject's list itself, so one
// observer can follow several subjects.
class SelectionObserver
{
public:
    virtual ~SelectionObserver() = default;
    virtual void SelectionChanged(SelectionSubject* pSubject) = 0;
};

} // namespace qev

#endif
