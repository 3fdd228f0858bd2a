// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/alltopic/RandomTopic.h"

#include <QStringList>
#include <algorithm>

#include "games/alltopic/Practice.h"
#include "state/AppState.h"
#include "ui/Random.h"
#include "wordsets/TopicCatalogue.h"
#include "wordsets/WordSet.h"

bool PickRandomTopic(bool avoidRepeats, int16_t& lastTopicIndex)
{
    AppState& s = appState();
    // Only built-in topics are drawn here, so the flag for a user file is cleared before loading.
    s.UserFileInUse = false;
    ui::seedRandomFromClock();
    // With practice on the word is drawn first, among all; its topic is played.
    int a = practice::topicToPractise(avoidRepeats ? lastTopicIndex : -1);
    if (a < 0) {
        a = ui::randomBelow(TopicCatalogue::TopicCount);
        // The draw is repeated until it differs from the previous topic; without avoidRepeats the
        // first draw stands.
        while (avoidRepeats && a == lastTopicIndex)
            a = ui::randomBelow(TopicCatalogue::TopicCount);
    }
    s.TopicTitle = TopicCatalogue::title(a);
    // The index is kept alongside the title; wordToPractise compares it with the topic of the
    // drawn word.
    s.TopicIndex = int16_t(a); // the record names the set by its full title
    // The caller's last topic changes only when repeats are avoided; the overload without it
    // passes a local that is then discarded.
    if (avoidRepeats)
        lastTopicIndex = int16_t(a);
    LoadTopic();
    // A load counts as successful only if the set has a first word and a positive word count.
    return !s.Words[0].isEmpty() && s.WordCount > 0;
}

bool PickRandomTopic()
{
    int16_t unused = -1;
    return PickRandomTopic(false, unused);
}

int RandomWordIndex()
{
    const int practised = practice::wordToPractise();
    // A word from practice takes precedence; otherwise every index from 0 to WordCount-1 is
    // equally likely.
    return practised >= 0 ? practised : ui::randomBelow(appState().WordCount);
}

QString ShortTopicTitle(const QString& title, bool extended)
{
    // Example: for "Tiere (2)", the last three characters "(2)" match, and dropping four
    // characters removes " (2)" to give "Tiere".
    const QString last3 = title.right(3);
    static const QStringList numbered = {QStringLiteral("(1)"), QStringLiteral("(2)"), QStringLiteral("(3)"),
                                         QStringLiteral("(4)"), QStringLiteral("(5)")};
    if (title.size() >= 3 && numbered.contains(last3))
        return title.left(std::max<qsizetype>(0, title.size() - 4)); // Qt's left() keeps all for a negative count
    // Example: for "Verben (Teil 1)", the final " 1)" is replaced by ")" to give "Verben (Teil)".
    // This check comes before the extended rules, so such titles never reach them.
    if (title.size() >= 3 && (last3 == QStringLiteral(" 1)") || last3 == QStringLiteral(" 2)")))
        return title.left(title.size() - 3) + QLatin1Char(')');
    if (title.startsWith(QStringLiteral("die Zahlen")))
        return QStringLiteral("Die Zahlen");
    if (extended) {
        if (title.startsWith(QStringLiteral("Verben")))
            return QStringLiteral("Verben");
        if (title.startsWith(QStringLiteral("die Musik")))
            return QStringLiteral("die Musik");
        if (title == QStringLiteral("das Kinderzimmer"))
            return QStringLiteral("Kinderzimmer");
    }
    return title;
}
