#pragma once

#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"

namespace tessaly::toolkit {

enum class ProgressFormat { Percent, Fraction };

// Shows a value through the width of its child "bar" and the text of its child "title"; either may be missing.
class ProgressBar : public Component {
public:
    [[nodiscard]] double Value() const { return value; }
    void SetValue(double newValue);
    [[nodiscard]] double Max() const { return max; }
    void SetMax(double newMax);
    // From 0 to 1, whatever the value and the maximum.
    [[nodiscard]] float Share() const;
    void SetFormat(ProgressFormat newFormat);

protected:
    void ConstructFromXML() override;
    void OnResized(Vec2 growth) override;

private:
    void Refresh();

    double value = 0;
    double max = 100;
    ProgressFormat format = ProgressFormat::Percent;
    Ref<Element> bar;
    float barMargins = 0;  // How much narrower than the component a full bar is.
};

}  // namespace tessaly::toolkit
