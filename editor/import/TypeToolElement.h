#ifndef TYPETOOLELEMENT_H
#define TYPETOOLELEMENT_H

#include <memory>
#include <string>
#include <vector>

namespace qev
{

// One key of a text layer's engine data: its name, its values (a scalar, the
// items of a number array or the text of a string) and the keys it holds, in
// the order in which they occur. Several children may carry one name (the
// entries of an array of dictionaries). The root is named "ROOT".
class TypeToolElement
{
public:
    explicit TypeToolElement(const std::string& name, TypeToolElement* pParent = nullptr);
    // Engine data may nest deeper than the stack allows recursion: the
    // subtree goes level by level.
    virtual ~TypeToolElement();
    TypeToolElement(const TypeToolElement&) = delete;
    TypeToolElement& operator=(const TypeToolElement&) = delete;

    // A new child of this name at the end of the children; owned here.
    TypeToolElement* AddChild(const std::string& name);

    // Names are compared byte for byte; case matters.
    bool HasChild(const std::string& name) const;
    // The index counts the children of that name only; null when there is
    // no such child.
    TypeToolElement* GetChild(const std::string& name, unsigned index = 0) const;
    unsigned GetChildCount(const std::string& name) const;

    TypeToolElement* GetParent() const { return m_pParent; }
    const std::string& GetName() const { return m_Name; }
    std::vector<std::string>& GetValues() { return m_Values; }
    const std::vector<std::string>& GetValues() const { return m_Values; }
    const std::vector<std::unique_ptr<TypeToolElement>>& GetChildren() const { return m_Children; }
    // A string value with every character, as UTF-16: the values keep only
    // the characters up to U+00FF. Empty for keys of other values.
    const std::u16string& GetText() const { return m_Text; }
    void SetText(const std::u16string& text) { m_Text = text; }

private:
    TypeToolElement* m_pParent;
    std::string m_Name;
    std::vector<std::string> m_Values;
    std::u16string m_Text;
    std::vector<std::unique_ptr<TypeToolElement>> m_Children;
};

} // namespace qev

#endif
