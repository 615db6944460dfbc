/*
 * Stores the links in one function-local map, built on the first call whichever function makes it.
 */
#include "HelpLinkMap.h"

#include <map>

namespace
{
std::map<ObjectHandle_t, Qo_String>& Links()
{
    static std::map<ObjectHandle_t, Qo_String> links;
    return links;
}
} // namespace

void HelpLinkMap::SetLink(const ObjectHandle_t& objectID, const Qo_String& link)
{
    Links()[objectID] = link;
}

bool HelpLinkMap::GetLink(const ObjectHandle_t& objectID, Qo_String& link)
{
    // Unlike operator[], find adds no empty entry for an unknown ID.
    const auto found = Links().find(objectID);
    if (found == Links().end())
        return false;
    link = found->second;
    return true;
}
