#ifndef PROJECTSTATEOBSERVER_H
#define PROJECTSTATEOBSERVER_H

namespace qev
{

// Learns the state of the project: whether one is open, whether it differs
// from what was saved, and whether a dialog is selected in the dialog list.
class ProjectStateObserver
{
public:
    virtual ~ProjectStateObserver();

    virtual void OnProjectOpened() = 0;
    // The project differs from its saved state.
    virtual void OnProjectModified() = 0;
    // The project equals its saved state.
    virtual void OnProjectUnmodified() = 0;
    // No project is open.
    virtual void OnProjectClosed() = 0;
    virtual void OnDialogSelected() = 0;
    virtual void OnNoDialogSelected() = 0;

protected:
    ProjectStateObserver() = default;
    ProjectStateObserver(const ProjectStateObserver&) = default;
    ProjectStateObserver& operator=(const ProjectStateObserver&) = default;
};

} // namespace qev

#endif
