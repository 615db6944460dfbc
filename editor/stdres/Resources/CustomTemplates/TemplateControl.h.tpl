#ifndef <*>HEADER_DEFINE<*>
#define <*>HEADER_DEFINE<*>

#include "CGUIObject.h"

// The class ID under which the project's dialogs name this control, and the
// version of its stream data.
constexpr Qo_Int32 <*>CONTROL_CLASS_ID_NAME<*> = <*>CONTROL_CLASS_GENERATED_ID<*>;
constexpr Qo_UInt32 <*>CONTROL_CLASS_VERSION_NAME<*> = <*>CONTROL_CLASS_VERSION<*>;

// A control of the project. It has no data of its own yet and draws as a
// plain object: give it members, stream them in ReadFromStream and
// WriteToStream (raising the version when the stream changes) and draw it in
// DoDraw.
class <*>CONTROL_CLASS_NAME<*> : public CGUIObject
{
public:
    // No parent, (0, 0), 100 x 100, ID 0.
    <*>CONTROL_CLASS_NAME<*>();
    ~<*>CONTROL_CLASS_NAME<*>() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoDraw() override;
};

#endif
