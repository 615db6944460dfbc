#ifndef CGUIREQUESTEDFONT_H
#define CGUIREQUESTEDFONT_H

#include "CFntWrap.h"

// A font ID that a control holds, with the one request at the resource
// manager that every held non-zero ID carries: requested when set, freed
// when replaced, released and destroyed. Fonts follow the read rule of
// CGUIRequestedImage: release before the block is read, Set once the whole
// block was read.
class CGUIRequestedFont
{
public:
    CGUIRequestedFont() = default;
    // Frees the request.
    ~CGUIRequestedFont();
    // A copy would free the request twice.
    CGUIRequestedFont(const CGUIRequestedFont&) = delete;
    CGUIRequestedFont& operator=(const CGUIRequestedFont&) = delete;

    // The same ID changes nothing; otherwise the held one is freed and the
    // new one stored and requested.
    void Set(FontResource_t id);
    // Frees the request; the ID becomes 0.
    void Release();
    FontResource_t Get() const { return m_ID; }

private:
    FontResource_t m_ID = 0;
};

#endif // CGUIREQUESTEDFONT_H
