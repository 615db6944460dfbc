#ifndef HELPLINKMAP_H
#define HELPLINKMAP_H

#include "ObjectHandle_t.h"
#include "Qo_String.h"

// The relative manual link of each window that has a page, by the window's
// object ID; one map for the whole process, empty at start. GUI thread only.
class HelpLinkMap
{
public:
    HelpLinkMap() = delete;

    // A later link for the same ID replaces the earlier one.
    static void SetLink(const ObjectHandle_t& objectID, const Qo_String& link);
    // False, leaving the output alone, for an ID without link.
    static bool GetLink(const ObjectHandle_t& objectID, Qo_String& link);
};

#endif
