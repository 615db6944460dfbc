#ifndef CGUIINTVALIDATOR_H
#define CGUIINTVALIDATOR_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIValidator.h"

// Accepts whole decimal numbers from a minimum to a maximum, both included;
// a refused text becomes the nearest number of the range.
class CGUIIntValidator : public CGUIValidator
{
  public:
    CGUIIntValidator(int iMinimum, int iMaximum);

    // Leading blanks and tabs, an optional sign, digits and nothing behind
    // them, within 32 bits and within the range.
    bool IsValid(const Qo_String& text) override;
    // The number the text starts with (0 when it starts with none; digits
    // beyond 32 bits count as the largest or, after a minus, the smallest
    // number), clamped to the range, in decimal.
    void Correct(Qo_String& text) override;

    int GetMinimum() const { return m_iMinimum; }
    int GetMaximum() const { return m_iMaximum; }

  private:
    int m_iMinimum;
    int m_iMaximum;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIINTVALIDATOR_H
