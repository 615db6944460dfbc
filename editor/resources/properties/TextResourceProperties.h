#ifndef TEXTRESOURCEPROPERTIES_H
#define TEXTRESOURCEPROPERTIES_H

#include "BaseResourceProperties.h"
#include "Qo_String.h"

namespace qev
{

// One text ID's text in one language set. A record made without a text (a
// new language set without a template, an entry a file brings for a set)
// holds "text not set", so that an untranslated text shows as such.
class TextResourceProperties : public BaseResourceProperties
{
public:
    TextResourceProperties();
    explicit TextResourceProperties(const Qo_String& text);
    TextResourceProperties(const TextResourceProperties&) = default;
    TextResourceProperties& operator=(const TextResourceProperties&) = default;
    ~TextResourceProperties() = default;

    // "Text", whatever the record class version.
    void ReadFromStream(int version) override;
    void WriteToStream() override;

    const Qo_String& GetText() const { return m_Text; }
    void SetText(const Qo_String& text) { m_Text = text; }

private:
    Qo_String m_Text;
};

} // namespace qev

#endif
