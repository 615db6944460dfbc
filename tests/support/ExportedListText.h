#ifndef EXPORTEDLISTTEXT_H
#define EXPORTEDLISTTEXT_H

// A resource list of the export (streaming mode 0) as an XML parser of its
// own reads it: the lists must be well-formed XML, and the tests check what
// they hold without the framework's readers.

#include <tinyxml2.h>

#include <string>
#include <utility>
#include <vector>

// One entry: its tag under "", then its elements in order.
struct ListEntryText
{
    std::vector<std::pair<std::string, std::string>> fields;
    std::string Field(const std::string& tag) const
    {
        for (const auto& field : fields)
            if (field.first == tag)
                return field.second;
        return "<none>";
    }
};
struct ListText
{
    bool wellFormed = false;
    std::string root;
    std::vector<std::pair<std::string, std::string>> head;
    std::vector<ListEntryText> entries;
    std::string Head(const std::string& tag) const
    {
        for (const auto& field : head)
            if (field.first == tag)
                return field.second;
        return "<none>";
    }
};

inline ListText ParseList(const std::string& path)
{
    ListText list;
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || document.RootElement() == nullptr)
        return list;
    list.wellFormed = true;
    list.root = document.RootElement()->Name();
    for (const tinyxml2::XMLElement* pChild = document.RootElement()->FirstChildElement(); pChild != nullptr;
         pChild = pChild->NextSiblingElement())
    {
        if (pChild->FirstChildElement() == nullptr)
        {
            list.head.emplace_back(pChild->Name(), pChild->GetText() != nullptr ? pChild->GetText() : "");
            continue;
        }
        ListEntryText entry;
        entry.fields.emplace_back("", pChild->Name());
        for (const tinyxml2::XMLElement* pField = pChild->FirstChildElement(); pField != nullptr;
             pField = pField->NextSiblingElement())
        {
            // Nested blocks (a data-pool entry's observers) count their
            // elements.
            std::string text = pField->GetText() != nullptr ? pField->GetText() : "";
            for (const tinyxml2::XMLElement* pInner = pField->FirstChildElement(); pInner != nullptr;
                 pInner = pInner->NextSiblingElement())
                text += std::string(text.empty() ? "" : ",") + (pInner->GetText() != nullptr ? pInner->GetText() : "");
            entry.fields.emplace_back(pField->Name(), text);
        }
        list.entries.push_back(entry);
    }
    return list;
}

#endif
