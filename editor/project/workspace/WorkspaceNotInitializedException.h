#ifndef WORKSPACENOTINITIALIZEDEXCEPTION_H
#define WORKSPACENOTINITIALIZEDEXCEPTION_H

namespace qev
{

// An operation needs an open project and none is open, or creating one failed.
// It carries nothing: the log line written before the throw tells the rest.
class WorkspaceNotInitializedException
{
public:
    WorkspaceNotInitializedException() = default;
    WorkspaceNotInitializedException(const WorkspaceNotInitializedException&) = default;
    WorkspaceNotInitializedException& operator=(const WorkspaceNotInitializedException&) = default;
    virtual ~WorkspaceNotInitializedException();
};

} // namespace qev

#endif
