#ifndef WINDOWTITLE_H
#define WINDOWTITLE_H

#include <functional>

namespace qev
{

// The editor window's title names the open project, its export
// configuration and whether it is modified. The model says when one of them
// changed; the interface, which owns the window, writes the title and sets
// itself up as the writer when it starts. Outside the editor nothing
// happens.
class WindowTitle
{
public:
    using Writer_t = std::function<void()>;

    WindowTitle() = delete;

    static void Update();
    // Empty takes the writer away.
    static void SetWriter(Writer_t writer);
};

} // namespace qev

#endif
