#ifndef <*>HEADER_DEFINE<*>
#define <*>HEADER_DEFINE<*>

#include "CGUIText.h"

// The text type ID under which the project's dialogs name this text, and the
// version of its stream data.
constexpr Qo_Int32 <*>TEXTTYPE_CLASS_ID_NAME<*> = <*>TEXTTYPE_CLASS_GENERATED_ID<*>;
constexpr Qo_UInt32 <*>TEXTTYPE_CLASS_VERSION_NAME<*> = <*>TEXTTYPE_CLASS_VERSION<*>;

// A text type of the project. It reads, writes and draws as a standard text
// so far: give it members, stream them in ReadFromStream and WriteToStream
// (raising the version when the stream changes) and override what it does
// differently.
class <*>TEXTTYPE_CLASS_NAME<*> : public CGUIText
{
public:
    // An empty single-line text, owned by no object.
    <*>TEXTTYPE_CLASS_NAME<*>();
    ~<*>TEXTTYPE_CLASS_NAME<*>() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
};

#endif
