#ifndef SHELLFINDER_H
#define SHELLFINDER_H

#include <functional>
#include <utility>

namespace qev
{

// Where the model finds an object of the editor's interface through a face
// of its own (T): the shell sets the finder when it starts, the model asks
// it when it needs the object. Null while no finder is set or the finder
// finds nothing.
template <typename T>
class ShellFinder
{
public:
    using Finder_t = std::function<T*()>;

    ShellFinder() = delete;

    static T* Find()
    {
        const Finder_t& finder = Slot();
        return finder ? finder() : nullptr;
    }
    // Empty takes the finder away.
    static void Set(Finder_t finder) { Slot() = std::move(finder); }

private:
    static Finder_t& Slot()
    {
        static Finder_t finder;
        return finder;
    }
};

} // namespace qev

#endif
