#pragma once

#include <string>

namespace tessaly::toolkit {

class Component;

// A named switch of a component. The layout says what each of its pages shows.
class Controller {
public:
    Controller(Component& component, int position);

    [[nodiscard]] const std::string& Name() const;
    [[nodiscard]] int PageCount() const;
    [[nodiscard]] int SelectedIndex() const { return page; }
    // A page that does not exist is logged as an error and changes nothing.
    void SetSelectedIndex(int value);

private:
    Component& owner;
    int index;
    int page;
};

}  // namespace tessaly::toolkit
