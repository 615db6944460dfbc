#ifndef CGUIANIMATEDATTRIBUTE_H
#define CGUIANIMATEDATTRIBUTE_H

// One attribute of an object that an animation drives: which attribute
// (0 x position, 1 y position, 2 width, 3 height, 4 alpha; -1 none), the
// easing curve (0 = EASE_NONE, for most animation kinds "not animated") and
// the values at the start and at the end of the duration. Copied by value.
class CGUIAnimatedAttribute
{
public:
    CGUIAnimatedAttribute();
    CGUIAnimatedAttribute(const int& iTargetAttribute, const int& iEasingType, const float& fStartValue,
                          const float& fTargetValue);

    int GetTargetAttribute() const { return m_iTargetAttribute; }
    int GetEasingType() const { return m_iEasingType; }
    float GetStartValue() const { return m_fStartValue; }
    float GetTargetValue() const { return m_fTargetValue; }

    void SetTargetAttribute(const int& iTargetAttribute) { m_iTargetAttribute = iTargetAttribute; }
    void SetEasingType(const int& iEasingType) { m_iEasingType = iEasingType; }
    void SetStartValue(const float& fStartValue) { m_fStartValue = fStartValue; }
    void SetTargetValue(const float& fTargetValue) { m_fTargetValue = fTargetValue; }

private:
    int m_iTargetAttribute;
    int m_iEasingType;
    float m_fStartValue;
    float m_fTargetValue;
};

#endif // CGUIANIMATEDATTRIBUTE_H
