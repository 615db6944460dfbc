#ifndef CFNTWRAPNULL_H
#define CFNTWRAPNULL_H

// Only the editor runs without a window.
#ifndef VELTRA_PLAYER_BUILD

#include "CFntWrap.h"

// The font back end of runs without a window (the editor's command-line
// export): it draws and measures nothing, so every text has the size 0 and
// every metric is 0. The font count can be set, so that resource lists of
// any size can be registered; font selection is the base's.
class CFntWrapNull : public CFntWrap
{
public:
    CFntWrapNull();
    ~CFntWrapNull() override;

    void Text(const float& fX, const float& fY, const Qo_String& text) override;
    // Both sizes 0.
    void GetCharMetrics(char character, float afSize[2]) override;
    // Width and height 0.
    void GetTextSize(const Qo_String& text, float& fWidth, float& fHeight) override;
    void LoadFont(const FontResource_t& id) override;
    void UnloadFont(const FontResource_t& id) override;
    // Stores the count; always true.
    bool SetFontCount(unsigned uiCount) override;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CFNTWRAPNULL_H
