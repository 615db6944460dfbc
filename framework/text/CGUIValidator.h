#ifndef CGUIVALIDATOR_H
#define CGUIVALIDATOR_H

#ifndef VELTRA_PLAYER_BUILD

class Qo_String;

// Checks the text of an input field when editing ends and puts a refused
// text right; the field owns its validator.
class CGUIValidator
{
  public:
    CGUIValidator() = default;
    virtual ~CGUIValidator();
    CGUIValidator(const CGUIValidator&) = delete;
    CGUIValidator& operator=(const CGUIValidator&) = delete;

    virtual bool IsValid(const Qo_String& text) = 0;
    // Changes the text in place into one the validator accepts.
    virtual void Correct(Qo_String& text) = 0;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVALIDATOR_H
