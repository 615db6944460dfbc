#ifndef CGUIREQUESTEDRESOURCE_H
#define CGUIREQUESTEDRESOURCE_H

#include "Qo_Types.h"

// A resource ID that a control holds, together with the one request at the
// resource manager that every held non-zero ID carries: requested when set,
// freed when replaced, released and destroyed. CGUIRequestedImage and
// CGUIRequestedFont are its two kinds.
//
// The rule for reading a control's resources: release every held ID before
// the block is read, so that the IDs are 0 at once, read the new IDs into
// locals and Set them once the whole block was read. A read that fails part
// way then leaves no ID that a later free would free a second time.
class CGUIRequestedResource
{
public:
    // A copy would free the request twice.
    CGUIRequestedResource(const CGUIRequestedResource&) = delete;
    CGUIRequestedResource& operator=(const CGUIRequestedResource&) = delete;

    // The same ID changes nothing; otherwise the held one is freed and the
    // new one stored and requested.
    void Set(Qo_Int32 id);
    // Frees the request; the ID becomes 0.
    void Release();
    Qo_Int32 Get() const { return m_ID; }

protected:
    enum Kind_t
    {
        KIND_IMAGE,
        KIND_FONT
    };
    explicit CGUIRequestedResource(Kind_t kind) : m_Kind(kind) {}
    // Frees the request.
    ~CGUIRequestedResource();

private:
    Kind_t m_Kind;
    Qo_Int32 m_ID = 0;
};

#endif // CGUIREQUESTEDRESOURCE_H
