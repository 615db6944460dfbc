/*
 * Keeps a tree of named elements, each owning its children and holding a plain pointer to its
 * parent. Children may share a name and are then told apart by their order of adding.
 */
#include "TypeToolElement.h"

namespace qev
{

TypeToolElement::TypeToolElement(const std::string& name, TypeToolElement* pParent)
    : m_pParent(pParent), m_Name(name)
{
}

TypeToolElement::~TypeToolElement()
{
    // Every descendant is taken over into one list before any is destroyed,
    // so that no destructor below this one has children left to recurse into.
    std::vector<std::unique_ptr<TypeToolElement>> pending;
    pending.swap(m_Children);
    // Runs by index because the list grows while it is walked, which would invalidate iterators.
    for (size_t i = 0; i < pending.size(); ++i)
    {
        std::vector<std::unique_ptr<TypeToolElement>>& children = pending[i]->m_Children;
        // The reference stays good when the list reallocates, as it leads into the element on the
        // heap.
        for (std::unique_ptr<TypeToolElement>& pChild : children)
            pending.push_back(std::move(pChild));
        children.clear();
    }
}

TypeToolElement* TypeToolElement::AddChild(const std::string& name)
{
    m_Children.push_back(std::make_unique<TypeToolElement>(name, this));
    // The pointer survives later additions, since only the owning pointers move.
    return m_Children.back().get();
}

bool TypeToolElement::HasChild(const std::string& name) const
{
    return GetChild(name, 0) != nullptr;
}

TypeToolElement* TypeToolElement::GetChild(const std::string& name, unsigned index) const
{
    for (const std::unique_ptr<TypeToolElement>& pChild : m_Children)
    {
        if (pChild->m_Name != name)
            continue;
        // The index counts only children of that name: among "a", "b", "a", index 1 of "a" is the
        // third child.
        if (index == 0)
            return pChild.get();
        --index;
    }
    return nullptr;
}

unsigned TypeToolElement::GetChildCount(const std::string& name) const
{
    unsigned count = 0;
    for (const std::unique_ptr<TypeToolElement>& pChild : m_Children)
    {
        if (pChild->m_Name == name)
            ++count;
    }
    return count;
}

} // namespace qev
