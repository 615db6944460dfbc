#ifndef EXAMPLETEXTTYPE_H
#define EXAMPLETEXTTYPE_H

#include "CGUIText.h"

// The example of a project's own text type: a standard text that, once
// read, is red and centred in its object whatever the stream said.
// Registered with the custom-extension factory when the program starts.
class ExampleTextType : public CGUIText
{
public:
    static constexpr Qo_Int32 CLASS_ID = 0x1337DEAD;

    // The single-line literal text "sample text", owned by no object.
    ExampleTextType();
    ~ExampleTextType() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
};

#endif
