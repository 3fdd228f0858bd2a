// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Screens.h"

#include <map>
#include <string>
#include <vector>

namespace ui {

namespace {
// The registry is a function-local static, so it exists on first use whatever the order in which
// static objects start. Screens are keyed by type.name().
std::map<std::string, QWidget*>& registry()
{
    static std::map<std::string, QWidget*> s;
    return s;
}
std::vector<std::string>& creationOrder()
{
    static std::vector<std::string> v;
    return v;
}
} // namespace

namespace detail {
// The map's operator[] inserts a null slot for a type it has not seen, so screenExists() also
// leaves an empty entry behind.
QWidget*& slot(const std::type_info& type) { return registry()[type.name()]; }
void remember(QWidget*, const std::type_info& type) { creationOrder().push_back(type.name()); }
} // namespace detail

void destroyScreens()
{
    // Deletion walks a copy of the order that was cleared first, so a screen created while others
    // are deleted is recorded afresh and does not disturb the walk.
    auto order = creationOrder();
    creationOrder().clear();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        QWidget* w = registry()[*it];
        // The slot is emptied before the delete, so a later screen<T>() creates a new screen
        // instead of returning the one being deleted.
        registry()[*it] = nullptr;
        delete w;
    }
}

} // namespace ui
