#ifndef WORKSPACENOTEMPTYEXCEPTION_H
#define WORKSPACENOTEMPTYEXCEPTION_H

namespace qev
{

// A project is to be created while another one is open.
// It carries nothing: the log line written before the throw tells the rest.
class WorkspaceNotEmptyException
{
public:
    WorkspaceNotEmptyException() = default;
    WorkspaceNotEmptyException(const WorkspaceNotEmptyException&) = default;
    WorkspaceNotEmptyException& operator=(const WorkspaceNotEmptyException&) = default;
    virtual ~WorkspaceNotEmptyException();
};

} // namespace qev

#endif
