#ifndef CGUIREQUESTEDFONT_H
#define CGUIREQUESTEDFONT_H

#include "CFntWrap.h"
#include "CGUIRequestedResource.h"

// A font ID that a control holds with its one request (see
// CGUIRequestedResource for the rule of reading).
class CGUIRequestedFont : public CGUIRequestedResource
{
public:
    CGUIRequestedFont() : CGUIRequestedResource(KIND_FONT) {}
};

#endif // CGUIREQUESTEDFONT_H
