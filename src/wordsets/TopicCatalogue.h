// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in topics: German title (also the key of its record in words_d.txt), English tool
// tip, and the place of its label in the topic chooser (column and row, from 1). Entry 78,
// "Andere", stands for a user's own word file.
#include <QString>

namespace TopicCatalogue {

constexpr int TopicCount = 78;
constexpr int EntryCount = 79;
constexpr int OtherEntry = 78;

struct Entry {
    const char* title; // UTF-8
    const char* tip;
    int column;
    int row;
};

const Entry& entry(int index);
QString title(int index);
QString tip(int index);
// The index of a title, or -1.
int indexOf(const QString& title);

} // namespace TopicCatalogue
