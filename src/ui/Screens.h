// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry of screens: each screen is created the first time it is referred to and then lives
// for the whole run. screen<Snap>() is the lazy accessor of every screen.
#include <QWidget>
#include <typeinfo>

namespace ui {

namespace detail {
QWidget*& slot(const std::type_info& type);
void remember(QWidget* w, const std::type_info& type);
} // namespace detail

template <class T>
T& screen()
{
    QWidget*& s = detail::slot(typeid(T));
    if (!s) {
        T* created = new T;
        detail::slot(typeid(T)) = created;
        detail::remember(created, typeid(T));
    }
    return *static_cast<T*>(detail::slot(typeid(T)));
}

template <class T>
bool screenExists()
{
    return detail::slot(typeid(T)) != nullptr;
}

// Deletes every screen, newest first, so that the next reference creates it afresh (tests).
void destroyScreens();

} // namespace ui
