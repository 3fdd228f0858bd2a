// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Fortschritt": what a parent or teacher sees of a learner's record. How many words the child
// knows (the last three answers right), is learning, and has to practise (the last answer wrong),
// each word with its picture, topic and when it was last seen; a bar per topic of known, learning,
// to practise and not yet seen words, large enough to read across the room; the answers per day
// of the last four weeks and this week's summary; the record as CSV for a teacher's spreadsheet
// (one learner or all), and "Neu anfangen", which deletes one learner's record after asking and
// can be taken back with "Rückgängig" until the window closes.
//
// Row pictures are small thumbnails, decoded off the GUI thread at the size they are shown, only
// for the rows in view, and dropped when the window closes: a record may name thousands of
// photographs, and a picture path that is a pipe or a device is never opened.
#include <QCache>
#include <QComboBox>
#include <QHash>
#include <QPixmap>
#include <QStringList>
#include <QTableWidget>
#include <QThreadPool>
#include <QWidget>

#include "state/RecordReport.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

class TopicBars;
class DayChart;

class Progress : public QWidget {
    Q_OBJECT
public:
    Progress();
    ~Progress() override;

    ui::Label* Label1 = nullptr;   // "Spieler:"
    QComboBox* Learner = nullptr;  // the learners with a record
    ui::Label* Legend = nullptr;   // the three standings explained in English
    ui::Label* KnownCount = nullptr;
    ui::Label* LearningCount = nullptr;
    ui::Label* PractiseCount = nullptr;
    ui::Label* WeekLine = nullptr; // "Diese Woche: …"
    ui::Label* NoRecord = nullptr; // "Kein Fortschritt gespeichert: …", while no record is kept
    QTableWidget* WordTable = nullptr; // picture, word, topic, standing, last seen; to practise first
    DayChart* Chart = nullptr;
    TopicBars* Bars = nullptr;
    ui::Button* Command1 = nullptr; // "Als CSV speichern"
    ui::Button* Command5 = nullptr; // "Alle als CSV"
    ui::Button* Command2 = nullptr; // "Neu anfangen"
    ui::Button* Command4 = nullptr; // "Rückgängig"
    ui::Button* Command3 = nullptr; // "Schließen"
    ui::Timer* Timer1 = nullptr;    // start timer: fills the window from the record

    // Shows `learner`'s record (the window's choice of learner follows).
    void showLearner(const QString& learner);
    void exportClicked();
    void exportAllClicked();
    void startAgainClicked();
    void undoClicked();
    void closeClicked() { hide(); }

    // What the window shows, for tests and the benchmark.
    struct Counts {
        int known = 0, learning = 0, practise = 0;
    };
    Counts counts() const { return counts_; }
    // The thumbnail of a row's picture as decoded so far: null while it is not (yet) read, or
    // when the picture cannot be shown.
    QPixmap thumbnail(int row) const;
    // Thumbnails held, and whether one is being read or waits to be.
    int thumbnailsHeld() const { return int(thumbs_.count()); }
    bool readingThumbnails() const { return reading_ || !wanted_.isEmpty(); }

protected:
    void hideEvent(QHideEvent* e) override;

private:
    friend class PictureColumn;
    void opening();
    void learnerChosen(int index);
    void saveCsv(const QStringList& learners, const QString& suggestedName);
    void scaleTable();
    // The picture column asks for a row's thumbnail as it draws the row.
    const QPixmap* thumbnailFor(const QString& path);
    void readNextThumbnail();
    void thumbnailRead(const QString& path, const QImage& image, int generation);
    void dropThumbnails();

    Counts counts_;
    QString learner_;
    record::ReportSource source_;
    QHash<QString, record::Snapshot> deleted_; // by learner key, for "Rückgängig"
    QHash<QString, QString> deletedNames_;

    QCache<QString, QPixmap> thumbs_; // by path; a null pixmap for a picture that cannot be shown
    QStringList wanted_;              // paths of rows drawn without their thumbnail, newest last
    bool reading_ = false;
    int generation_ = 0; // a thumbnail read for an earlier size or sitting is not kept
    QThreadPool reader_;
};

// One bar a topic: known, learning, to practise and not yet seen words of the topic.
class TopicBars : public QWidget {
    Q_OBJECT
public:
    explicit TopicBars(QWidget* parent);
    struct Bar {
        QString topic;
        int known = 0, learning = 0, practise = 0, notSeen = 0;
    };
    void setBars(QList<Bar> bars);
    const QList<Bar>& bars() const { return bars_; }
    QSize sizeHint() const override;
    void fitToScale();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QList<Bar> bars_;
};

// The answers per day of the last four weeks, one column a day, today at the right.
class DayChart : public QWidget {
    Q_OBJECT
public:
    explicit DayChart(QWidget* parent);
    static constexpr int Days = 28;
    void setDays(const QDate& lastDay, QList<int> counts);
    const QList<int>& counts() const { return counts_; }
    QDate lastDay() const { return lastDay_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    QRect column(int day) const;
    QList<int> counts_;
    QDate lastDay_;
};
