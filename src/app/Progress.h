// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Fortschritt": what a parent or teacher sees of a learner's record. How many words the child
// knows (the last three answers right), is learning, and has to practise (the last answer wrong),
// each word with its picture, topic and when it was last seen; a bar per topic of known, learning
// and not yet seen words, large enough to read across the room; the record as CSV for a teacher's
// spreadsheet, and "Neu anfangen", which deletes one learner's record after asking.
#include <QComboBox>
#include <QTableWidget>
#include <QWidget>

#include "state/Record.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

class TopicBars;

class Progress : public QWidget {
    Q_OBJECT
public:
    Progress();

    ui::Label* Label1 = nullptr;   // "Spieler:"
    QComboBox* Learner = nullptr;  // the learners with a record
    ui::Label* KnownCount = nullptr;
    ui::Label* LearningCount = nullptr;
    ui::Label* PractiseCount = nullptr;
    QTableWidget* WordTable = nullptr; // picture, word, topic, last seen; words to practise first
    TopicBars* Bars = nullptr;
    ui::Button* Command1 = nullptr; // "Als CSV speichern"
    ui::Button* Command2 = nullptr; // "Neu anfangen"
    ui::Button* Command3 = nullptr; // "Schließen"
    ui::Timer* Timer1 = nullptr;    // start timer: fills the window from the record

    // Shows `learner`'s record (the window's choice of learner follows).
    void showLearner(const QString& learner);
    void exportClicked();
    void startAgainClicked();
    void closeClicked() { hide(); }

    // What the window shows, for tests and the benchmark.
    struct Counts {
        int known = 0, learning = 0, practise = 0;
    };
    Counts counts() const { return counts_; }

private:
    void opening();
    void learnerChosen(int index);
    Counts counts_;
    QString learner_;
};

// One bar a topic: known, learning and not yet seen words of the topic.
class TopicBars : public QWidget {
    Q_OBJECT
public:
    explicit TopicBars(QWidget* parent);
    struct Bar {
        QString topic;
        int known = 0, learning = 0, notSeen = 0;
    };
    void setBars(QList<Bar> bars);
    const QList<Bar>& bars() const { return bars_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QList<Bar> bars_;
};
