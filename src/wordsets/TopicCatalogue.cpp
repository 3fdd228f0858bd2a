// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordsets/TopicCatalogue.h"

namespace TopicCatalogue {

namespace {
// Entries stand in index order, not in the order of the chooser; column and row alone place each
// label. The last one, "Andere" (index 78, OtherEntry), sits at column 5, row 12. A title must
// match its record key in words_d.txt exactly, character for character, since the record is found
// by plain string equality.
const Entry Entries[EntryCount] = {
    {"Adjektive (1)", " Adjectives (1) ", 1, 1},
    {"Adjektive (2)", " Adjectives (2) ", 1, 2},
    {"Adjektive (3)", " Adjectives (3) ", 1, 3},
    {"Berufe (1)", " Jobs (1) ", 1, 8},
    {"Sport (2)", " Sport (2)", 4, 8},
    {"die Musik (Orchester)", " Music (orchestra) ", 4, 1},
    {"Besitztümer", " Possessions ", 1, 13},
    {"die Zahlen 10 bis 18", " Numbers 10 - 18 ", 5, 7},
    {"Werkzeuge", " Tools ", 5, 4},
    {"Das Wetter", "Weather ", 5, 5},
    {"die Zahlen 1 bis 9", " Numbers 1 - 9 ", 5, 6},
    {"das Auto", " car ", 1, 4},
    {"Blumen", " Flowers ", 1, 14},
    {"Obst (1)", " Fruit (1) ", 4, 2},
    {"Berufe (5)", " Jobs (5) ", 1, 12},
    {"das Reisen", " Travel ", 4, 5},
    {"Obst (2)", " Fruit (2) ", 4, 3},
    {"Berufe (2)", " Jobs (2) ", 1, 9},
    {"die Familie", " Family ", 2, 2},
    {"die Farben", " Colours ", 2, 3},
    {"Formen", " Shapes ", 2, 4},
    {"die Landschaft", " Landscapes ", 3, 14},
    {"Freizeit (2)", " Hobbies (2) ", 2, 6},
    {"der Garten", " Garden ", 2, 7},
    {"der Körper", " Body ", 3, 10},
    {"Gemüse (1)", " Vegetables (1) ", 2, 9},
    {"der Tag", " The day ", 4, 12},
    {"Gebäude", " Buildings ", 2, 8},
    {"Imbisse", " Snacks ", 3, 1},
    {"Haustiere", " Pets ", 2, 17},
    {"das Jahr", " The year ", 3, 2},
    {"Junge Tiere", " Young animals ", 3, 3},
    {"das Kinderzimmer", " Nursery ", 3, 4},
    {"das Büro", " Office ", 1, 15},
    {"Richtungen", " Directions ", 4, 6},
    {"das Haus (draußen)", " House (outside) ", 2, 13},
    {"das Haus (drinnen)", " House (inside) ", 2, 14},
    {"Krankheit", " Illness ", 3, 11},
    {"die Küche", " Kitchen ", 3, 12},
    {"Länder", " Countries ", 3, 13},
    {"Möbel", " Furniture ", 3, 15},
    {"die Monate", " Months ", 3, 16},
    {"die Musik (Band)", " Music (band) ", 3, 17},
    {"Berufe (4)", " Jobs (4) ", 1, 11},
    {"Kleider (1)", " Clothes (1) ", 3, 5},
    {"Kleider (2)", " Clothes (2) ", 3, 6},
    {"Kleider (3)", " Clothes (3) ", 3, 7},
    {"Kleider und mehr", " Clothes and more ", 3, 8},
    {"der Kopf", " Head ", 3, 9},
    {"Berufe (3)", " Jobs (3) ", 1, 10},
    {"das Badezimmer", " bathroom ", 1, 5},
    {"Behälter", " containers ", 1, 7},
    {"Sport (1)", " Sport (1)", 4, 7},
    {"das Essen", " Food ", 1, 17},
    {"der Computer", " Computer ", 1, 16},
    {"das Haus (Utensilien 2)", " House (utensils 2) ", 2, 16},
    {"Freizeit (1)", " Hobbies (1)", 2, 5},
    {"das Haus (Utensilien 1)", " House (utensils 1) ", 2, 15},
    {"Fahrzeuge", " Vehicles ", 2, 1},
    {"der Schrecken", " Horror ", 4, 9},
    {"die Schule", " School ", 4, 10},
    {"die Schulfächer", " School subjects ", 4, 11},
    {"Gemüse (2)", " Vegetables (2) ", 2, 10},
    {"der Bauernhof", " farm ", 1, 6},
    {"Positionen", " Positions ", 4, 4},
    {"Verben (1)", " Verbs (1) ", 4, 14},
    {"die Zahlen 20 bis 100", " Numbers 20 - 100 ", 5, 8},
    {"Geschäfte", " Shops ", 2, 11},
    {"Getränke", " Drinks ", 2, 12},
    {"Verben (2)", " Verbs (2) ", 4, 15},
    {"Verben (3)", " Verbs (3) ", 4, 16},
    {"Verben (zu Hause)", " Verbs (at home) ", 4, 17},
    {"Verben (Spielen)", " Verbs (playing) ", 5, 1},
    {"Vögel", " Birds ", 5, 3},
    {"Verkehrsmittel", " Transport ", 5, 2},
    {"der Tisch", " Table ", 4, 13},
    {"der Zoo (1)", " Zoo (1) ", 5, 9},
    {"der Zoo (2)", " Zoo (2) ", 5, 10},
    {"Andere", " Other ", 5, 12},
};
} // namespace

// The array is indexed directly, so index must lie in 0 to EntryCount - 1; 78 gives the "Andere"
// entry.
const Entry& entry(int index) { return Entries[index]; }

// Titles such as "Gemüse (1)" or "Möbel" hold non-ASCII letters written as UTF-8 literals, so they
// are decoded with fromUtf8. Each call builds a new QString.
QString title(int index) { return QString::fromUtf8(Entries[index].title); }

// Tips are returned with their surrounding blanks as written; some have a blank on both sides,
// others on one side only.
QString tip(int index) { return QString::fromUtf8(Entries[index].tip); }

// The search is linear over all 79 entries, "Andere" included, and the first equal title wins. The
// comparison is exact and case-sensitive, so "die küche" finds "die Küche" nowhere and gives -1.
int indexOf(const QString& t)
{
    for (int i = 0; i < EntryCount; ++i)
        if (title(i) == t)
            return i;
    // Reached for any title not in the table, the empty string among them.
    return -1;
}

} // namespace TopicCatalogue
